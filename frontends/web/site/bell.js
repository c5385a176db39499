// The door bell: the game's bell rendered to audio at build time, silent until
// the player's first click or key, as browsers allow.
'use strict';

const Bell = {
  audio: null,
  buffer: null,
  source: null,

  unlock() {
    if (Bell.audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    Bell.audio = new Context();
    fetch(Build.url('bell.ogg')).then((r) => r.arrayBuffer()).then((b) => Bell.audio.decodeAudioData(b))
      .then((buffer) => { Bell.buffer = buffer; }).catch(() => {});
  },

  ring() {
    if (!Bell.audio || !Bell.buffer) return;
    if (Bell.source) { try { Bell.source.stop(); } catch (e) { /* already over */ } }
    const source = Bell.audio.createBufferSource();
    source.buffer = Bell.buffer;
    source.connect(Bell.audio.destination);
    source.start();
    Bell.source = source;
  },
};

window.addEventListener('pointerdown', Bell.unlock, { capture: true });
window.addEventListener('keydown', Bell.unlock, { capture: true });
