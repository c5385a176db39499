// The page's side of the game: elements for the controls, the modal question
// and error boxes, the heartbeat's timer, the bell, and the save slot kept in
// the browser. Everything here draws or waits; what to show comes from the
// game (web/page_view.cpp).
'use strict';

const Kind = { Label: 0, Button: 1, Panel: 2, Image: 3, ListBox: 4, RadioButton: 5, ProgressBar: 6 };
const SLOT_FILE = '/slot/data.dat';

function css(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }

// The lit and shaded edges of a raised face: the face made 1.5 times lighter
// and 1.6 times darker in value, as the desktop window draws its panels.
function edges(rgb) {
  const r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  const scale = (f) => {
    let [R, G, B] = [r * f, g * f, b * f];
    const top = Math.max(R, G, B);
    if (top > 255) {  // past white: the overflow whitens the other channels
      const spill = top - 255;
      [R, G, B] = [R, G, B].map((c) => Math.min(255, c + spill));
    }
    return (Math.round(Math.min(R, 255)) << 16) | (Math.round(Math.min(G, 255)) << 8) | Math.round(Math.min(B, 255));
  };
  return [scale(1.5), scale(1 / 1.6)];
}

const Page = {
  game: null,
  els: [],
  kinds: [],
  pending: {},  // children made before their parent, by parent index
  pictures: [],
  lists: [],
  colors: null,
  timerId: null,
  shut: false,  // the window was closed ("終了")
  suspended: false,  // the program waits in a question: nothing may call it
  waiter: null,
  answer: null,
  tickDue: false,
  boxClosedLater: false,
  audio: null,
  bellBuffer: null,
  bellSource: null,
  syncing: false,
  syncAgain: false,
  ready: false,

  scheme(s) {
    Page.colors = s;
    Page.game = document.getElementById('game');
    Page.game.style.background = css(s.winbg);
  },

  title(caption) { document.title = caption; },

  create(index, name, kind, parent, font, color, background, lineHeight) {
    let el;
    const caption = () => { const s = document.createElement('span'); s.className = 'caption'; el.appendChild(s); return s; };
    switch (kind) {
      case Kind.Label:
        el = document.createElement('div');
        el.className = 'label';
        break;
      case Kind.Button:
        el = document.createElement('div');
        el.className = 'button';
        caption();
        el.addEventListener('click', () => Page.call('_web_click', index));
        break;
      case Kind.Panel: {
        el = document.createElement('div');
        el.className = 'panel';
        if (background >= 0) {
          const [lit, shade] = edges(background);
          el.style.boxShadow = `inset 1px 1px 0 ${css(lit)}, inset -1px -1px 0 ${css(shade)}`;
        }
        caption();
        break;
      }
      case Kind.Image:
        el = document.createElement('canvas');
        el.className = 'image';
        el.width = 0;
        el.height = 0;
        break;
      case Kind.ListBox: {
        el = document.createElement('div');
        el.className = 'list';
        el.style.background = css(Page.colors.listbg);
        el.style.setProperty('--line', lineHeight + 'px');
        const row = (e) => {
          const top = el.getBoundingClientRect().top + el.clientTop;
          return Math.floor((e.clientY - top + el.scrollTop) / lineHeight);
        };
        // Only the lines count, not the scroll bar beside them.
        const onLines = (e) => e.button === 0 && e.offsetX < el.clientWidth;
        el.addEventListener('mousedown', (e) => { if (onLines(e)) Page.call('_web_line_click', index, row(e)); });
        el.addEventListener('dblclick', (e) => { if (onLines(e)) Page.call('_web_line_double_click', index, row(e)); });
        Page.lists[index] = { selected: -1 };
        break;
      }
      case Kind.RadioButton:
        el = document.createElement('div');
        el.className = 'radio';
        el.appendChild(Object.assign(document.createElement('span'), { className: 'dot' }));
        caption();
        el.addEventListener('click', () => Page.call('_web_click', index));
        break;
      case Kind.ProgressBar:
        el = document.createElement('div');
        el.className = 'bar';
        el.appendChild(Object.assign(document.createElement('div'), { className: 'fill' }));
        el.firstChild.style.background = css(Page.colors.hi);
        break;
      default:
        return;  // the timer and the media player have no element
    }
    el.dataset.control = name;
    el.style.font = font;
    el.style.color = css(color);
    if (background >= 0) el.style.background = css(background);
    el.style.display = 'none';
    Page.els[index] = el;
    Page.kinds[index] = kind;
    const host = parent < 0 ? Page.game : Page.els[parent];
    if (host) {
      host.appendChild(el);
    } else {
      (Page.pending[parent] = Page.pending[parent] || []).push(el);
    }
    for (const child of Page.pending[index] || []) el.appendChild(child);
    delete Page.pending[index];
  },

  box(index, left, top, width, height) {
    const el = Page.els[index];
    if (!el) return;
    el.style.display = width > 0 ? '' : 'none';  // Width 0 hides
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = Math.max(width, 0) + 'px';
    el.style.height = Math.max(height, 0) + 'px';
    if (Page.kinds[index] === Kind.Image && (el.width !== width || el.height !== height)) {
      el.width = Math.max(width, 0);
      el.height = Math.max(height, 0);
      Page.drawPicture(index);
    }
  },

  enabled(index, on) { if (Page.els[index]) Page.els[index].classList.toggle('disabled', !on); },

  caption(index, text) {
    const el = Page.els[index];
    if (!el) return;
    if (Page.kinds[index] === Kind.Label) el.textContent = text;
    else if (el.querySelector('.caption')) el.querySelector('.caption').textContent = text;
  },

  checked(index, on) { if (Page.els[index]) Page.els[index].classList.toggle('checked', on); },

  items(index, joined) {
    const el = Page.els[index];
    if (!el) return;
    el.textContent = '';
    if (joined.length === 0) return;
    const frag = document.createDocumentFragment();
    for (const line of joined.split('\n')) {
      const div = document.createElement('div');
      div.className = 'line';
      div.textContent = line;
      frag.appendChild(div);
    }
    el.appendChild(frag);
    Page.lists[index].selected = -1;
  },

  selection(index, row) {
    const el = Page.els[index];
    if (!el) return;
    const list = Page.lists[index];
    const old = el.children[list.selected];
    if (old) { old.classList.remove('selected'); old.style.background = ''; old.style.color = ''; }
    list.selected = row;
    const now = el.children[row];
    if (now) {
      now.classList.add('selected');
      now.style.background = css(Page.colors.hi);
      now.style.color = css(Page.colors.hitext);
      const top = now.offsetTop, bottom = top + now.offsetHeight;
      if (top < el.scrollTop) el.scrollTop = top;
      else if (bottom > el.scrollTop + el.clientHeight) el.scrollTop = bottom - el.clientHeight;
    }
  },

  progress(index, min, max, position) {
    const el = Page.els[index];
    if (!el) return;
    const share = max > min ? (position - min) / (max - min) : 0;
    el.firstChild.style.width = (share * 100) + '%';
  },

  picture(index, width, height, rgb) {
    if (width <= 0 || height <= 0) { Page.pictures[index] = null; Page.drawPicture(index); return; }
    const data = new ImageData(width, height);
    const out = data.data;
    for (let i = 0, o = 0; i < rgb.length; i += 3, o += 4) {
      out[o] = rgb[i]; out[o + 1] = rgb[i + 1]; out[o + 2] = rgb[i + 2]; out[o + 3] = 255;
    }
    Page.pictures[index] = data;
    Page.drawPicture(index);
  },

  // At its own size from the top-left corner, clipped to the image's box.
  drawPicture(index) {
    const el = Page.els[index];
    if (!el || el.width === 0 || el.height === 0) return;
    const ctx = el.getContext('2d');
    ctx.clearRect(0, 0, el.width, el.height);
    if (Page.pictures[index]) ctx.putImageData(Page.pictures[index], 0, 0);
  },

  timer(interval) {
    if (Page.timerId !== null) clearInterval(Page.timerId);
    Page.timerId = null;
    if (interval > 0 && !Page.shut) Page.timerId = setInterval(Page.onTick, interval);
  },

  // True while the program is suspended anywhere: in a question, or in
  // Emscripten's own wait for a save to reach IndexedDB.
  asleep() { return Page.suspended || (typeof Asyncify !== 'undefined' && !!Asyncify.currData); },

  onTick() {
    if (Page.shut) return;
    if (!Page.suspended && Page.asleep()) return;  // a save in progress: the next tick comes soon
    if (Page.suspended) {
      // The question's wait runs the tick itself.
      if (Page.waiter) { const w = Page.waiter; Page.waiter = null; w(2); } else Page.tickDue = true;
      return;
    }
    Page.call('_web_tick');
  },

  // Calls the game unless it waits in a question (then the page is covered
  // by the question anyway).
  call(name, ...args) {
    if (!Page.ready || Page.asleep() || Page.shut) return undefined;
    if (Page.boxClosedLater) { Page.boxClosedLater = false; Module._web_error_box_closed(); }
    return Module[name](...args);
  },

  measure(font, text) {
    const ctx = Page.measureCtx || (Page.measureCtx = document.createElement('canvas').getContext('2d'));
    ctx.font = font;
    const m = ctx.measureText(text);
    const height = (m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0);
    return [Math.ceil(m.width), Math.ceil(height)];
  },

  modal(title, text, buttons) {
    const cover = document.createElement('div');
    cover.className = 'cover';
    const box = document.createElement('div');
    box.className = 'dialog';
    box.setAttribute('role', 'dialog');
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    bar.textContent = title;
    const body = document.createElement('div');
    body.className = 'message';
    body.textContent = text;
    const row = document.createElement('div');
    row.className = 'choices';
    for (const [label, action] of buttons) {
      const b = document.createElement('button');
      b.className = 'choice';
      b.textContent = label;
      b.addEventListener('click', action);
      row.appendChild(b);
    }
    box.append(bar, body, row);
    cover.appendChild(box);
    document.body.appendChild(cover);
    row.firstChild.focus();
    return cover;
  },

  questionOpen(text, caption) {
    Page.answer = null;
    Page.tickDue = false;
    const give = (value) => {
      if (Page.waiter) { const w = Page.waiter; Page.waiter = null; w(value); } else Page.answer = value;
    };
    Page.question = Page.modal(caption, text, [['はい', () => give(1)], ['いいえ', () => give(0)]]);
    Page.question.id = 'question';
    Page.question.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); give(1); }
      else if (e.key === 'Escape') { e.preventDefault(); give(0); }
    });
  },

  questionWait() {
    Page.suspended = true;
    return new Promise((resolve) => {
      if (Page.answer !== null) { const a = Page.answer; Page.answer = null; resolve(a); }
      else if (Page.tickDue) { Page.tickDue = false; resolve(2); }
      else Page.waiter = resolve;
    }).then((value) => { Page.suspended = false; return value; });
  },

  questionClose() {
    if (Page.question) Page.question.remove();
    Page.question = null;
    // An error box closed during the question is told to the game once it runs.
    setTimeout(() => {
      if (Page.boxClosedLater && !Page.asleep()) { Page.boxClosedLater = false; Module._web_error_box_closed(); }
    }, 0);
  },

  errorBox(title, message) {
    const box = Page.modal(title, message, [['OK', () => {
      box.remove();
      if (Page.asleep()) Page.boxClosedLater = true;
      else Module._web_error_box_closed();
    }]]);
    box.classList.add('error');
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === 'Escape') { e.preventDefault(); box.querySelector('button').click(); }
    });
  },

  // Silent until the player's first click: browsers refuse sound before one.
  unlockSound() {
    if (Page.audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    Page.audio = new Context();
    fetch('bell.ogg').then((r) => r.arrayBuffer()).then((b) => Page.audio.decodeAudioData(b))
      .then((buffer) => { Page.bellBuffer = buffer; }).catch(() => {});
  },

  bell() {
    if (!Page.audio || !Page.bellBuffer) return;
    if (Page.bellSource) { try { Page.bellSource.stop(); } catch (e) { /* already over */ } }
    const source = Page.audio.createBufferSource();
    source.buffer = Page.bellBuffer;
    source.connect(Page.audio.destination);
    source.start();
    Page.bellSource = source;
  },

  closed() {
    Page.shut = true;
    Page.timer(0);
    Page.game.textContent = '';
  },

  keepSlot() {
    Page.updateExport();
    if (Page.syncing) { Page.syncAgain = true; return; }
    Page.syncing = true;
    FS.syncfs(false, (err) => {
      Page.syncing = false;
      if (err) console.error('magicshop: ' + err);
      if (Page.syncAgain) { Page.syncAgain = false; Page.keepSlot(); }
      else document.body.dataset.slotKept = String(Date.now());
    });
  },

  slotBytes() {
    try { return FS.readFile(SLOT_FILE); } catch (e) { return null; }
  },

  updateExport() {
    const button = document.getElementById('export');
    if (button) button.disabled = Page.slotBytes() === null;
  },

  exportSlot() {
    const bytes = Page.slotBytes();
    if (!bytes) return;
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = Object.assign(document.createElement('a'), { href: url, download: 'data.dat' });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  },

  importSlot(file) {
    file.arrayBuffer().then((buffer) => {
      if (!Page.ready || Page.asleep()) return;
      const bytes = new Uint8Array(buffer);
      const at = Module._malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, at);
      Module._web_import(at, bytes.length);
      Page.updateExport();
    });
  },
};

// The slot's folder lives in IndexedDB; it is read back before the game starts.
var Module = {
  preRun: [() => {
    FS.mkdir('/slot');
    FS.mount(IDBFS, {}, '/slot');
    addRunDependency('slot');
    FS.syncfs(true, (err) => {
      if (err) console.error('magicshop: ' + err);
      removeRunDependency('slot');
    });
  }],
  // The title is built by now; its first frame is the page's start-up time.
  postRun: [() => requestAnimationFrame(() => performance.mark('magicshop-title'))],
  onRuntimeInitialized() {
    Page.ready = true;
    Page.updateExport();
    document.fonts.ready.then(() => Page.call('_web_fonts_changed'));
    document.body.dataset.started = '1';
  },
};

window.addEventListener('pointerdown', Page.unlockSound, { capture: true });
window.addEventListener('keydown', Page.unlockSound, { capture: true });
document.addEventListener('DOMContentLoaded', () => {
  document.getElementById('export').addEventListener('click', Page.exportSlot);
  const input = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', () => { if (!Page.suspended) input.click(); });
  input.addEventListener('change', () => {
    if (input.files.length > 0) Page.importSlot(input.files[0]);
    input.value = '';
  });
});
