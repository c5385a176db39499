// The switches under the game, beside the language switch: the bell on or
// off, kept in this browser under the program's name for it and given to the
// program at start; and pause, whose cover lies over the game while the
// program says it is paused. A click on the cover, or any key, goes on with
// the game: the program ends the pause on the input and spends it.
//
// Pause is not kept over a reload: a reload is the player at the page, and
// the game waiting for them under a cover they did not ask for this time
// would only look stuck.
'use strict';

const Switches = {
  stored: 'magicshop-' + Setting.Sound,
  paused: false,

  // On unless the player turned it off; the program's own words for it.
  soundKept() {
    try { return localStorage.getItem(Switches.stored) !== 'false'; } catch (e) { return true; }
  },

  tellSound() { Heartbeat.call('_web_set_sound', document.getElementById('sound').checked ? 1 : 0); },

  // What the program said: the cover shows or goes, and the switch follows.
  showPaused(paused) {
    Switches.paused = paused;
    document.getElementById('pause').checked = paused;
    document.getElementById('paused').hidden = !paused;
    if (paused) Tooltip.hide();
  },

  resume() { if (Switches.paused) Heartbeat.call('_web_set_paused', 0); },

  // A key on the page's own buttons and switches works them (Tab moves on,
  // Space turns a switch); any other key, wherever the focus is, resumes. A key
  // the game took has resumed it already.
  onKey(e) {
    if (!Switches.paused || ['Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
    const own = e.target.closest && e.target.closest('#controls, #ledger');
    if (own && (e.target.closest('#ledger') || ['Tab', ' ', 'Enter', 'ArrowUp', 'ArrowDown'].includes(e.key))) return;
    e.preventDefault();
    Switches.resume();
  },

  setUp() {
    const sound = document.getElementById('sound');
    sound.checked = Switches.soundKept();
    Switches.tellSound();  // before the game's first tick: the program waits for it
    sound.addEventListener('change', () => {
      try { localStorage.setItem(Switches.stored, String(sound.checked)); } catch (e) { /* kept for this visit only */ }
      Heartbeat.whenAwake(Switches.tellSound);
    });
    const pause = document.getElementById('pause');
    pause.addEventListener('change', () => {
      const wanted = pause.checked;
      // Checked only once the program has paused: while a question waits it
      // does not, and the switch must not say otherwise.
      pause.checked = Switches.paused;
      Heartbeat.call('_web_set_paused', wanted ? 1 : 0);
    });
    document.getElementById('paused').addEventListener('click', Switches.resume);
    document.addEventListener('keydown', Switches.onKey);
  },
};
