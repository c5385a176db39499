// The game's pictures (img/) come in a pack of their own after the title: the
// title needs only the window's stored pictures, which come with the program.
// A rule reads a picture as it shows it, and a save or a load the slot's
// folder, so until the pack is in the game's folder and the slot has been
// read back (slot.js) the player's input and the heartbeat wait here, in
// order, and run once they are.
'use strict';

const Pack = {
  script: 'img.js',
  pictures: false,  // the pack is in
  ready: false,  // and the slot has been read
  waiting: [],

  load() {
    const done = Module.monitorRunDependencies;
    Module.monitorRunDependencies = (left) => {
      if (done) done(left);
      if (left === 0 && !Pack.pictures) {
        Pack.pictures = true;
        document.body.dataset.pictures = '1';
        Pack.check();
      }
    };
    const tag = document.createElement('script');
    tag.src = Pack.script;
    tag.onerror = () => console.error('magicshop: ' + Pack.script + ' did not load');
    document.body.appendChild(tag);
  },

  check() { if (Pack.pictures && Slot.read && !Pack.ready) Pack.arrived(); },

  arrived() {
    Pack.ready = true;
    const waiting = Pack.waiting;
    Pack.waiting = [];
    for (const call of waiting) call();
  },

  // Runs `call` now, or once the pictures and the slot are in.
  whenIn(call) { if (Pack.ready) call(); else Pack.waiting.push(call); },
};
