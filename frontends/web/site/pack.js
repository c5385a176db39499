// The game's pictures (img/) come in a pack of their own after the title: the
// title needs only the window's stored pictures, which come with the program.
// A rule reads a picture as it shows it, so until the pack is in the game's
// folder the player's input and the heartbeat wait here, in order, and run
// once it is.
'use strict';

const Pack = {
  script: 'img.js',
  ready: false,
  waiting: [],

  load() {
    const done = Module.monitorRunDependencies;
    Module.monitorRunDependencies = (left) => {
      if (done) done(left);
      if (left === 0 && !Pack.ready) Pack.arrived();
    };
    const tag = document.createElement('script');
    tag.src = Pack.script;
    tag.onerror = () => console.error('magicshop: ' + Pack.script + ' did not load');
    document.body.appendChild(tag);
  },

  arrived() {
    Pack.ready = true;
    document.body.dataset.pictures = '1';
    const waiting = Pack.waiting;
    Pack.waiting = [];
    for (const call of waiting) call();
  },

  // Runs `call` now, or once the pictures are in.
  whenIn(call) { if (Pack.ready) call(); else Pack.waiting.push(call); },
};
