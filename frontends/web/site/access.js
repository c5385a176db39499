// The keyboard and screen readers on the page: the game decides which control
// has the focus and what each is (role, name, states); this puts that on the
// elements as ARIA attributes, moves the browser's focus after the game's,
// draws the focus rectangle and hands the keys to the game.
'use strict';

// The game's roles (Role, page_names.js) as ARIA roles; the others have none.
const AriaRole = {
  [Role.Button]: 'button', [Role.ListBox]: 'listbox', [Role.RadioButton]: 'radio', [Role.ProgressBar]: 'progressbar',
  [Role.Image]: 'img',
};
// The browser's keys that the game answers, as its keys (Key, page_names.js);
// Shift turns Tab into BackTab.
const GameKey = {
  Tab: Key.Tab, Enter: Key.Enter, ' ': Key.Space, ArrowUp: Key.Up, ArrowDown: Key.Down, ArrowLeft: Key.Left,
  ArrowRight: Key.Right,
};

const Access = {
  focused: -1,
  inGame: false,  // the browser's focus was last inside the game
  tabbed: null,  // a Tab being pressed on the page: its direction
  ring: null,
  inset: 0,

  init() {
    const game = Controls.game || document.getElementById('game');
    if (Access.ring) return game;
    Controls.game = game;
    game.setAttribute('role', 'region');
    game.tabIndex = -1;  // a click on a label or a picture keeps the keys in the game
    Access.ring = Object.assign(document.createElement('div'), { className: 'focus-ring' });
    Access.ring.setAttribute('aria-hidden', 'true');
    Access.ring.hidden = true;
    // The browser moves the focus for Tab right after the key's events, so
    // the Tab is forgotten at the next task.
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'Tab') return;
      Access.tabbed = { back: e.shiftKey };
      setTimeout(() => { Access.tabbed = null; }, 0);
    }, true);
    document.addEventListener('focusin', Access.onFocusIn);
    game.addEventListener('keydown', Access.onKey);
    return game;
  },

  title(caption) { Access.init().setAttribute('aria-label', caption); },

  set(el, name, value) {
    if (value === null) { if (el.hasAttribute(name)) el.removeAttribute(name); }
    else if (el.getAttribute(name) !== String(value)) el.setAttribute(name, value);
  },

  show(index, role, name, exposed, enabled, checked, selection, min, max, value, live) {
    Access.init();
    const el = Controls.els[index];
    if (!el) return;
    // Hidden or under a cover: neither seen nor read (the eye misses nothing).
    if (el.hidden === exposed) el.hidden = !exposed;
    const aria = AriaRole[role] || null;
    Access.set(el, 'role', aria);
    Access.set(el, 'aria-label', name || null);  // given only to what shows no text of its own
    const takesKeys = aria === 'button' || aria === 'listbox' || aria === 'radio';
    Access.set(el, 'aria-disabled', takesKeys && !enabled ? 'true' : null);
    if (takesKeys && el.tabIndex !== (index === Access.focused ? 0 : -1)) el.tabIndex = index === Access.focused ? 0 : -1;
    Access.set(el, 'aria-checked', aria === 'radio' ? String(checked) : null);
    if (aria === 'progressbar') {
      Access.set(el, 'aria-valuemin', min);
      Access.set(el, 'aria-valuemax', max);
      Access.set(el, 'aria-valuenow', value);
    }
    Access.set(el, 'aria-live', live ? 'polite' : null);
    if (aria === 'listbox') Access.lines(index);
    if (index === Access.focused) Access.placeRing();
  },

  // A list's lines are its options; the selected one is the active one.
  lines(index) {
    const el = Controls.els[index];
    if (!el || Controls.kinds[index] !== Kind.ListBox) return;
    const selected = Controls.lists[index].selected;
    for (let row = 0; row < el.children.length; ++row) {
      const line = el.children[row];
      if (!line.id) { line.id = `${el.dataset.control}-${row}`; line.setAttribute('role', 'option'); }
      Access.set(line, 'aria-selected', String(row === selected));
    }
    Access.set(el, 'aria-activedescendant', el.children[selected] ? el.children[selected].id : null);
  },

  focus(index, inset, dark, light) {
    const game = Access.init();
    const old = Controls.els[Access.focused];
    if (old) old.tabIndex = -1;
    Access.focused = index;
    Access.inset = inset;
    game.style.setProperty('--ring-dark', css(dark));
    game.style.setProperty('--ring-light', css(light));
    const el = Controls.els[index];
    if (el) el.tabIndex = 0;
    // With no control holding the focus (it waits on one that went), the game
    // itself is the Tab stop, so Tab from the page still comes in.
    game.tabIndex = el ? -1 : 0;
    Access.placeRing();
    Access.refocus();
  },

  // The browser's focus follows the game's while the player is in the game.
  refocus() {
    if (!Access.inGame) return;
    const active = document.activeElement;
    const el = Controls.els[Access.focused];
    const target = el && !el.hidden ? el : Controls.game;
    if (active !== target) target.focus({ preventScroll: true });
  },

  // The rectangle lies over the focused control, in its parent.
  placeRing() {
    const ring = Access.ring;
    const el = Controls.els[Access.focused];
    // Nothing to show on a control that is hidden, or gone with the window after 終了.
    if (!el || !el.parentNode || el.hidden || el.style.display === 'none') { ring.hidden = true; return; }
    if (ring.parentNode !== el.parentNode || el.parentNode.lastChild !== ring) el.parentNode.appendChild(ring);
    const px = (v) => parseInt(v, 10) || 0;
    const inset = Access.inset;
    ring.style.left = (px(el.style.left) + inset) + 'px';
    ring.style.top = (px(el.style.top) + inset) + 'px';
    ring.style.width = Math.max(px(el.style.width) - 2 * inset, 0) + 'px';
    ring.style.height = Math.max(px(el.style.height) - 2 * inset, 0) + 'px';
    ring.hidden = false;
  },

  // Tab from the page into the game lands on its first control (Shift+Tab on
  // its last), as it would in a window, not where the focus was left.
  onFocusIn(e) {
    const game = Controls.game;
    const entering = game.contains(e.target) && !(e.relatedTarget && game.contains(e.relatedTarget));
    Access.inGame = game.contains(e.target);
    const tab = Access.tabbed;
    if (!entering || !tab) return;
    Access.tabbed = null;
    Heartbeat.call('_web_wrap_focus', tab.back ? 1 : 0);
  },

  onKey(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || !(e.key in GameKey)) return;
    const key = e.key === 'Tab' && e.shiftKey ? Key.BackTab : GameKey[e.key];
    // Only Tab can leave the game (past its last control, to the page's own
    // buttons); the others would scroll the page.
    if (e.key !== 'Tab') e.preventDefault();
    Access.inGame = true;
    const taken = Heartbeat.call('_web_key', key);
    if (e.key === 'Tab' && taken) e.preventDefault();
    Access.refocus();
  },
};
