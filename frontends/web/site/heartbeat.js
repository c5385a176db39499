// The heartbeat's timer, and the one way into the game: while the program
// waits (in a question, or for a save to reach the browser's storage) nothing
// may call it, and after "終了" nothing does.
'use strict';

const Heartbeat = {
  timerId: null,
  ready: false,  // the program has started
  shut: false,   // the window was closed
  suspended: false,  // the program waits in a question
  tickWaits: false,  // a tick waits for the pictures
  early: [],  // calls made before the program started, in order
  waiting: [],  // what was for the program while it could not hear it, in order

  set(interval) {
    if (Heartbeat.timerId !== null) clearInterval(Heartbeat.timerId);
    Heartbeat.timerId = null;
    if (interval > 0 && !Heartbeat.shut) Heartbeat.timerId = setInterval(Heartbeat.onTick, interval);
  },

  // True while the program is suspended anywhere: in a question, or in
  // Emscripten's own wait for a save to reach IndexedDB.
  asleep() { return Heartbeat.suspended || (typeof Asyncify !== 'undefined' && !!Asyncify.currData); },

  onTick() {
    if (Heartbeat.shut) return;
    if (Heartbeat.suspended) { Dialogs.tickDue(); return; }  // the question's wait runs the tick itself
    if (Heartbeat.asleep()) return;  // a save in progress: the next tick comes soon
    if (!Pack.open()) {  // one tick waits with the input for the pictures; more would only pile up
      if (!Heartbeat.tickWaits) {
        Heartbeat.tickWaits = true;
        Pack.whenIn(() => { Heartbeat.tickWaits = false; Heartbeat.call('_web_tick'); });
      }
      return;
    }
    Heartbeat.call('_web_tick');
  },

  // Calls the game unless it cannot take a call now (then the page is covered
  // by a question anyway); until the pictures are in, the call waits for them,
  // and until the program has started (on the page's drawing of the title),
  // for that.
  call(name, ...args) {
    if (!Heartbeat.ready && !Heartbeat.shut) { Heartbeat.early.push([name, args]); return undefined; }
    if (Heartbeat.asleep() || Heartbeat.shut) return undefined;
    if (!Pack.open()) { Pack.whenIn(() => Heartbeat.call(name, ...args)); return undefined; }
    Heartbeat.catchUp();
    return Module[name](...args);
  },

  // `told` runs now when the program can hear it, or else as soon as it can
  // (an error box closed, or a language chosen, while a question waits).
  whenAwake(told) {
    Heartbeat.waiting.push(told);
    if (Heartbeat.ready && !Heartbeat.asleep()) Heartbeat.catchUp();
  },

  catchUp() {
    if (Heartbeat.shut || Heartbeat.asleep()) return;
    const waiting = Heartbeat.waiting;
    Heartbeat.waiting = [];
    for (const told of waiting) told();
  },

  // The program has drawn its first frame: what the player did before goes in.
  started() {
    const early = Heartbeat.early;
    Heartbeat.early = [];
    for (const [name, args] of early) Heartbeat.call(name, ...args);
  },

  close() {
    Heartbeat.shut = true;
    Heartbeat.set(0);
    Controls.clear();
    Page.ended();
  },
};
