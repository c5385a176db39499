// The hints on the window's controls, drawn by the page itself: a small box
// after a short hover with the mouse, or after a long press on a touch screen.
// The game hands the hints over (again in another language) and says where
// the box goes once it is measured: beside its control, never over the
// counter's message line.
'use strict';

const Tooltip = {
  delay: 500,       // ms of hover or press before the hint shows
  touchShown: 4000, // ms a hint from a long press stays
  gap: 4,
  box: null,
  timer: 0,
  hideTimer: 0,
  showing: -1,
  // A screen whose pointer is a finger: the game's hints then speak of taps.
  touch: matchMedia('(pointer: coarse)'),

  tellPointer() { Heartbeat.call('_web_set_touch', Tooltip.touch.matches ? 1 : 0); },

  // The hint of control `index`; the game hands them over again in another
  // language.
  set(index, text) {
    const el = Controls.els[index];
    if (!el || !text) return;
    const known = 'hint' in el.dataset;
    el.dataset.hint = text;
    if (known) return;
    el.addEventListener('mouseenter', () => Tooltip.later(index));
    el.addEventListener('mouseleave', () => Tooltip.hide());
    el.addEventListener('mousedown', () => Tooltip.hide());
    el.addEventListener('touchstart', () => Tooltip.later(index, Tooltip.touchShown), { passive: true });
    el.addEventListener('touchmove', () => Tooltip.cancel(), { passive: true });
    // A press long enough for the hint was for reading, not a click: the hint
    // stays a while after the finger lifts, and the control is not pressed.
    el.addEventListener('touchend', (e) => {
      Tooltip.cancel();
      if (Tooltip.showing === index) e.preventDefault();
    });
    // The long press is the hint's, not the browser's menu.
    el.addEventListener('contextmenu', (e) => { if (Tooltip.showing === index) e.preventDefault(); });
  },

  later(index, stay) {
    Tooltip.hide();
    Tooltip.timer = setTimeout(() => {
      Tooltip.show(index);
      if (stay) Tooltip.hideTimer = setTimeout(() => Tooltip.hide(), stay);
    }, Tooltip.delay);
  },

  // A press let go before the hint showed only clicks.
  cancel() { clearTimeout(Tooltip.timer); },

  show(index) {
    const el = Controls.els[index];
    if (!el || el.style.display === 'none') return;
    if (!Tooltip.box) {
      Tooltip.box = document.createElement('div');
      Tooltip.box.id = 'tooltip';
      Tooltip.box.setAttribute('role', 'tooltip');
      document.body.appendChild(Tooltip.box);
    }
    const box = Tooltip.box;
    box.textContent = el.dataset.hint;
    box.style.visibility = 'hidden';  // until the game has placed it
    box.style.display = 'block';
    box.style.left = '0px';
    box.style.top = '0px';
    Tooltip.showing = index;
    const size = box.getBoundingClientRect();
    Heartbeat.call('_web_place_hint', index, size.width, size.height);
  },

  // Where the game put the box of control `index`'s hint, unless the hint is gone.
  at(index, left, top) {
    const box = Tooltip.box;
    if (!box || Tooltip.showing !== index) return;
    box.style.left = left + 'px';
    box.style.top = top + 'px';
    box.style.visibility = 'visible';
  },

  // Control `index`'s element in the page's view, when it is drawn.
  rect(index) {
    const el = Controls.els[index];
    return el && el.style.display !== 'none' ? el.getBoundingClientRect() : null;
  },

  hide() {
    clearTimeout(Tooltip.timer);
    clearTimeout(Tooltip.hideTimer);
    if (Tooltip.box) Tooltip.box.style.display = 'none';
    Tooltip.showing = -1;
  },
};
