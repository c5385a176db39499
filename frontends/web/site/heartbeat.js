// The heartbeat's timer, and the one way into the game: while the program
// waits (in a question, or for a save to reach the browser's storage) nothing
// may call it, and after "終了" nothing does.
'use strict';

const Heartbeat = {
  timerId: null,
  ready: false,  // the program has started
  shut: false,   // the window was closed
  suspended: false,  // the program waits in a question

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
    Heartbeat.call('_web_tick');
  },

  // Calls the game unless it cannot take a call now (then the page is covered
  // by a question anyway).
  call(name, ...args) {
    if (!Heartbeat.ready || Heartbeat.asleep() || Heartbeat.shut) return undefined;
    Dialogs.tellClosedBox();
    return Module[name](...args);
  },

  close() {
    Heartbeat.shut = true;
    Heartbeat.set(0);
    Controls.clear();
  },
};
