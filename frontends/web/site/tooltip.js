// The hints on the window's controls, drawn by the page itself: a small box
// after a short hover with the mouse, or after a long press on a touch screen.
// It is placed beside its control where it fits, and never over the counter's
// message line (Label3), where a waiting customer's request stands.
'use strict';

const Tooltip = {
  delay: 500,       // ms of hover or press before the hint shows
  touchShown: 4000, // ms a hint from a long press stays
  gap: 4,
  box: null,
  timer: 0,
  hideTimer: 0,
  showing: -1,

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
    box.style.display = 'block';
    box.style.left = '0px';
    box.style.top = '0px';
    Tooltip.showing = index;
    const at = Tooltip.place(el.getBoundingClientRect(), box.getBoundingClientRect());
    box.style.left = at.left + 'px';
    box.style.top = at.top + 'px';
  },

  hide() {
    clearTimeout(Tooltip.timer);
    clearTimeout(Tooltip.hideTimer);
    if (Tooltip.box) Tooltip.box.style.display = 'none';
    Tooltip.showing = -1;
  },

  // Below, above, right of, left of the control: the first place inside the
  // page's view that keeps clear of the message line while it shows a line.
  place(control, size) {
    const g = Tooltip.gap;
    const w = size.width, h = size.height;
    const left = Math.max(g, Math.min(control.left, window.innerWidth - w - g));
    const top = Math.max(g, Math.min(control.top, window.innerHeight - h - g));
    const places = [
      { left, top: control.bottom + g },
      { left, top: control.top - h - g },
      { left: control.right + g, top },
      { left: control.left - w - g, top },
    ];
    const line = Controls.els[Controls.els.findIndex((e) => e && e.dataset.control === 'Label3')];
    const kept = line && line.style.display !== 'none' && line.textContent ? line.getBoundingClientRect() : null;
    const fits = (p) => p.left >= 0 && p.top >= 0 && p.left + w <= window.innerWidth && p.top + h <= window.innerHeight;
    const clear = (p) => !kept || p.left + w <= kept.left || p.left >= kept.right || p.top + h <= kept.top ||
      p.top >= kept.bottom;
    return places.find((p) => fits(p) && clear(p)) || places.find(clear) || places[0];
  },
};
