// The game's pictures (img/) come in a pack of their own after the title: the
// title needs only the window's stored pictures, which come with the program.
// A rule reads a picture as it shows it, and a save or a load the slot's
// folder, so until the pack is in the game's folder and the slot has been
// read back (slot.js) the player's input and the heartbeat wait here, in
// order, and run once they are.
'use strict';

const Pack = {
  script: 'img.js',
  // The pictures' larger drawings, only for a screen with more than one pixel
  // to a point: the others never download them.
  larger: 'img2x.js',
  dense: false,  // the larger drawings come too
  pictures: false,  // the pack is in
  ready: false,  // and the slot has been read
  waiting: [],
  inTurn: false,  // a call that waited is going in

  load() {
    Pack.dense = (window.devicePixelRatio || 1) > 1;
    const scripts = Pack.dense ? [Pack.script, Pack.larger] : [Pack.script];
    // In only when every pack's script has run (each adds its file to the
    // dependencies) and no dependency is left.
    let running = scripts.length, left = 1;
    const inNow = () => {
      if (running > 0 || left > 0 || Pack.pictures) return;
      Pack.pictures = true;
      document.body.dataset.pictures = '1';
      Pack.check();
    };
    const done = Module.monitorRunDependencies;
    Module.monitorRunDependencies = (count) => {
      if (done) done(count);
      left = count;
      inNow();
    };
    for (const script of scripts) {
      const tag = document.createElement('script');
      tag.src = Build.url(script);
      tag.async = false;  // in order: the pictures before their larger drawings
      tag.onload = () => { running -= 1; inNow(); };
      tag.onerror = () => console.error('magicshop: ' + script + ' did not load');
      document.body.appendChild(tag);
    }
  },

  check() { if (Pack.pictures && Slot.read && !Pack.ready) Pack.arrived(); },

  arrived() {
    Pack.ready = true;
    if (Pack.dense) Module._web_larger_pictures();
    Pack.next();
  },

  // The calls that waited go in one to a task, in order, so that the page
  // answers between them (the fonts measured again, the pictures under the
  // title's cover, a tick: together they would hold it for long); a call
  // made meanwhile waits behind them.
  next() {
    const call = Pack.waiting.shift();
    if (!call) return;
    Pack.inTurn = true;
    try {
      call();
    } finally {
      Pack.inTurn = false;
      if (Pack.waiting.length) setTimeout(Pack.next);
    }
  },

  // Whether a call goes in now: the pack and the slot are in, and no call
  // that waited for them is still to go in before it.
  open() { return Pack.ready && (Pack.inTurn || Pack.waiting.length === 0); },

  // Runs `call` now, or in its turn once the pictures and the slot are in.
  whenIn(call) { if (Pack.open()) call(); else Pack.waiting.push(call); },
};
