// Starts the game's program on the page: the save slot's folder is read back
// first, and the first frame of the title is the page's start-up time.
'use strict';

var Module = {
  preRun: [() => Slot.mount()],
  postRun: [() => requestAnimationFrame(() => performance.mark('magicshop-title'))],
  onRuntimeInitialized() {
    Heartbeat.ready = true;
    document.fonts.ready.then(() => {
      Controls.fontsChanged();
      Heartbeat.call('_web_fonts_changed');
    });
    document.body.dataset.started = '1';
  },
};
