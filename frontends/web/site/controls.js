// The window's controls as elements: made once from the game's table, then
// changed where the game says. Colours come from the game's scheme, set here
// as CSS variables that index.html's styles use.
// Kinds are the program's (Kind, page_names.js).
'use strict';

function css(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }

const Controls = {
  game: null,
  els: [],
  kinds: [],
  pending: {},  // children made before their parent, by parent index
  pictures: [],  // each image's picture at its own size, on a canvas of its own
  drawn: [],  // whether anything has been drawn on each image's canvas since it was sized
  recent: new Map(),  // the pictures put on canvases last, by file and size, the latest last
  recentSize: 16,
  lists: [],
  texts: [],  // the element that holds each caption's text, by index
  boxes: [],  // the place and size last written to each element's style, by index
  fonts: [],  // each control's CSS font, by index
  measureFont: null,  // the font last given to the measuring canvas
  measured: new Map(),  // font and text to their size; cleared when fonts load
  doubleTap: 500,  // ms between the taps of a double tap

  schemeColor(name, rgb) { document.documentElement.style.setProperty('--' + name, css(rgb)); },

  title(caption) { document.title = caption; },

  create(index, name, kind, parent, font, color, background, lineHeight, lit, shade) {
    Controls.game = Controls.game || document.getElementById('game');
    let el;
    const caption = () => {
      const s = document.createElement('span');
      s.className = 'caption';
      el.appendChild(s);
      Controls.texts[index] = s;
      return s;
    };
    switch (kind) {
      case Kind.Label:
        el = document.createElement('div');
        el.className = 'label';
        break;
      case Kind.Button:
        el = document.createElement('div');
        el.className = 'button';
        caption();
        el.addEventListener('click', () => Heartbeat.call('_web_click', index));
        break;
      case Kind.Panel:
        el = document.createElement('div');
        el.className = 'panel';
        el.style.boxShadow = `inset 1px 1px 0 ${css(lit)}, inset -1px -1px 0 ${css(shade)}`;
        caption();
        break;
      case Kind.Image:
        el = document.createElement('canvas');
        el.className = 'image';
        el.width = 0;
        el.height = 0;
        break;
      case Kind.ListBox: {
        el = document.createElement('div');
        el.className = 'list';
        el.style.setProperty('--line', lineHeight + 'px');
        // The game is scaled as a whole: a point on the screen is divided
        // by the scale to find it among the lines, and only the lines count,
        // not the scroll bar beside them.
        const at = (e) => {
          const r = el.getBoundingClientRect();
          return { x: (e.clientX - r.left) / Fit.scale - el.clientLeft, y: (e.clientY - r.top) / Fit.scale - el.clientTop };
        };
        const row = (e) => Math.floor((at(e).y + el.scrollTop) / lineHeight);
        const onLines = (e) => e.button === 0 && at(e).x < el.clientWidth;
        // A finger's double tap on one line is the double click; a mouse's
        // comes as dblclick.
        let tap = null;
        let pointer = 'mouse';
        el.addEventListener('pointerdown', (e) => {
          pointer = e.pointerType;
          if (!onLines(e)) return;
          const line = row(e);
          Heartbeat.call('_web_line_click', index, line);
          if (pointer === 'mouse') return;
          if (tap && tap.line === line && e.timeStamp - tap.time < Controls.doubleTap) {
            tap = null;
            Heartbeat.call('_web_line_double_click', index, line);
          } else {
            tap = { line, time: e.timeStamp };
          }
        });
        el.addEventListener('dblclick', (e) => {
          if (pointer === 'mouse' && onLines(e)) Heartbeat.call('_web_line_double_click', index, row(e));
        });
        Controls.lists[index] = { selected: -1 };
        break;
      }
      case Kind.RadioButton:
        el = document.createElement('div');
        el.className = 'radio';
        el.appendChild(Object.assign(document.createElement('span'), { className: 'dot' }));
        caption();
        el.addEventListener('click', () => Heartbeat.call('_web_click', index));
        break;
      case Kind.ProgressBar:
        el = document.createElement('div');
        el.className = 'bar';
        el.appendChild(Object.assign(document.createElement('div'), { className: 'fill' }));
        break;
      default:
        return;  // the timer and the media player have no element
    }
    if (kind === Kind.Label) Controls.texts[index] = el;
    el.dataset.control = name;
    el.style.font = font;
    Controls.fonts[index] = font;
    el.style.color = css(color);
    if (background >= 0) el.style.background = css(background);
    el.style.display = 'none';
    Controls.els[index] = el;
    Controls.kinds[index] = kind;
    const host = parent < 0 ? Controls.game : Controls.els[parent];
    if (host) {
      host.appendChild(el);
    } else {
      (Controls.pending[parent] = Controls.pending[parent] || []).push(el);
    }
    for (const child of Controls.pending[index] || []) el.appendChild(child);
    delete Controls.pending[index];
  },

  box(index, left, top, width, height) {
    const el = Controls.els[index];
    if (!el) return;
    // Only what differs is written, compared as numbers: each write costs a
    // restyle, and a label's new caption mostly changes its width alone.
    const written = Controls.boxes[index] ||
      (Controls.boxes[index] = { shown: null, left: null, top: null, width: null, height: null });
    const style = el.style;
    const shown = width > 0;  // Width 0 hides
    width = Math.max(width, 0);
    height = Math.max(height, 0);
    if (written.shown !== shown) style.display = (written.shown = shown) ? '' : 'none';
    if (written.left !== left) style.left = (written.left = left) + 'px';
    if (written.top !== top) style.top = (written.top = top) + 'px';
    if (written.width !== width) style.width = (written.width = width) + 'px';
    if (written.height !== height) style.height = (written.height = height) + 'px';
    if (index === Access.focused) Access.placeRing();
    if (Controls.kinds[index] === Kind.Image) Controls.sizeCanvas(index);
    else if (Touch.taps(index)) Touch.update();
  },

  // An image's canvas has a pixel for each of the screen's under it, so the
  // picture is scaled once, smoothly, instead of its pixels being stretched.
  sizeCanvas(index) {
    const el = Controls.els[index];
    const width = parseFloat(el.style.width) || 0, height = parseFloat(el.style.height) || 0;
    const ratio = Fit.ratio();
    const w = Math.round(width * ratio), h = Math.round(height * ratio);
    if (el.width === w && el.height === h) return;
    el.width = w;  // which clears it
    el.height = h;
    Controls.drawn[index] = false;
    Controls.drawPicture(index);
  },

  // The scale changed: every picture again at the screen's pixels.
  rescale() {
    Controls.kinds.forEach((kind, index) => { if (kind === Kind.Image) Controls.sizeCanvas(index); });
    Touch.update();
  },

  enabled(index, on) { if (Controls.els[index]) Controls.els[index].classList.toggle('disabled', !on); },

  // A caption's text node keeps its place and takes the new text, which
  // costs the page less than a new node at every tick of a countdown.
  caption(index, text) {
    const el = Controls.texts[index];
    if (!el) return;
    const node = el.firstChild;
    const words = text.trim();
    if (words && words.length !== text.length) {
      // Spaces around a caption's words (a label's coloured margin) are for
      // the eye: a screen reader reads the words alone.
      const spaces = (s) => {
        const span = Object.assign(document.createElement('span'), { textContent: s });
        span.setAttribute('aria-hidden', 'true');
        return span;
      };
      const at = text.indexOf(words);
      el.textContent = '';
      el.append(spaces(text.slice(0, at)), words, spaces(text.slice(at + words.length)));
    } else if (node && node.nodeType === Node.TEXT_NODE && !node.nextSibling) {
      node.data = text;
    } else {
      el.textContent = text;
    }
  },

  checked(index, on) { if (Controls.els[index]) Controls.els[index].classList.toggle('checked', on); },

  items(index, joined) {
    const el = Controls.els[index];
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
    Controls.lists[index].selected = -1;
    Access.lines(index);
  },

  selection(index, row) {
    const el = Controls.els[index];
    if (!el) return;
    const list = Controls.lists[index];
    const old = el.children[list.selected];
    if (old) old.classList.remove('selected');
    list.selected = row;
    const now = el.children[row];
    if (now) {
      now.classList.add('selected');
      const top = now.offsetTop, bottom = top + now.offsetHeight;
      if (top < el.scrollTop) el.scrollTop = top;
      else if (bottom > el.scrollTop + el.clientHeight) el.scrollTop = bottom - el.clientHeight;
    }
    Access.lines(index);
  },

  progress(index, min, max, position) {
    const el = Controls.els[index];
    if (!el) return;
    const share = max > min ? (position - min) / (max - min) : 0;
    el.firstChild.style.width = (share * 100) + '%';
  },

  // A picture from the game's files (`source`; they never change while the
  // page runs) is put on a canvas of its own once and kept among the last
  // few, so a customer who comes back is only drawn.
  pictureKey(source, width, height) { return `${source} ${width}x${height}`; },

  // Draws the picture kept from `source` at that size; false when none is.
  keptPicture(index, width, height, source) {
    const key = Controls.pictureKey(source, width, height);
    const own = Controls.recent.get(key);
    if (!own) return false;
    Controls.recent.delete(key);  // the latest goes last
    Controls.recent.set(key, own);
    Controls.pictures[index] = own;
    Controls.drawPicture(index);
    return true;
  },

  // `rgba` holds four bytes a pixel (a view of the program's memory, copied
  // here); none is an empty picture.
  // `density`: its pixels to a pixel of the game (2 for a larger drawing).
  picture(index, width, height, density, rgba, source) {
    if (width <= 0 || height <= 0) { Controls.pictures[index] = null; Controls.drawPicture(index); return; }
    const own = Object.assign(document.createElement('canvas'), { width, height });
    own.dataset.density = density;
    own.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    if (source) {
      const key = Controls.pictureKey(source, width, height);
      if (Controls.recent.size >= Controls.recentSize) Controls.recent.delete(Controls.recent.keys().next().value);
      Controls.recent.set(key, own);
    }
    Controls.pictures[index] = own;
    Controls.drawPicture(index);
  },

  // At its own size in game pixels from the top-left corner, clipped to the
  // image's box.
  drawPicture(index) {
    const el = Controls.els[index];
    if (!el || el.width === 0 || el.height === 0) return;
    const picture = Controls.pictures[index];
    // A canvas is clear until drawn on: the title's hidden images need no
    // drawing context of their own at the first frame.
    if (!picture && !Controls.drawn[index]) return;
    const ctx = el.getContext('2d');
    ctx.clearRect(0, 0, el.width, el.height);
    Controls.drawn[index] = !!picture;
    if (!picture) return;
    const k = el.width / (parseFloat(el.style.width) || el.width);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    const d = Number(picture.dataset.density) || 1;
    ctx.drawImage(picture, 0, 0, picture.width / d * k, picture.height / d * k);
  },

  // The canvas that measures, set to `font`. Setting a canvas's font parses
  // it, so it is set only when another font is measured.
  measuring(font) {
    const ctx = Controls.measureCtx || (Controls.measureCtx = document.createElement('canvas').getContext('2d'));
    if (Controls.measureFont !== font) {
      ctx.font = font;
      Controls.measureFont = font;
    }
    return ctx;
  },

  // A caption's size in its control's font, measured whole, in a font where
  // advances do not add up; captions seen before are not measured again.
  measure(index, text) {
    const font = Controls.fonts[index];
    const key = font + '\n' + text;
    const known = Controls.measured.get(key);
    if (known) return known;
    const m = Controls.measuring(font).measureText(text);
    const size = [Math.ceil(m.width - 1e-6),
      Math.ceil((m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0))];
    if (Controls.measured.size >= 1024) Controls.measured.clear();
    Controls.measured.set(key, size);
    return size;
  },

  // Characters that many fonts kern or join in pairs: digits and signs, Latin
  // letters and stops, Japanese brackets, stops and kana.
  pairSample: '-0123456789AFLPTVWYafilorvwy.,\'"「」（）、。ー・あア',

  // The line height of `font`; null when a string holding every pair of the
  // sample's characters measures other than its characters' advances added
  // up (kerning, ligatures), so that texts in it must be measured whole.
  // Elsewhere the program adds up a text's advances itself (advances()).
  fontHeight(font) {
    const ctx = Controls.measuring(font);
    const chars = [...Controls.pairSample];
    const advance = new Map(chars.map((c) => [c, ctx.measureText(c).width]));
    const pairs = Controls.everyPair || (Controls.everyPair = Controls.deBruijn(chars));
    let sum = 0;
    for (const c of pairs) sum += advance.get(c);
    const m = ctx.measureText(pairs.join(''));
    if (Math.abs(m.width - sum) > 1e-3 * pairs.length) return null;
    return (m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0);
  },

  // The characters of `chars` in an order where each ordered pair of them
  // (a character beside itself too) stands side by side exactly once: a de
  // Bruijn sequence, n^2 + 1 long. Shaping it costs half the pairs one after
  // another, at every start.
  deBruijn(chars) {
    const k = chars.length, a = [0, 0, 0], order = [];
    const next = (t, p) => {
      if (t > 2) {
        if (2 % p === 0) for (let j = 1; j <= p; ++j) order.push(a[j]);
        return;
      }
      a[t] = a[t - p];
      next(t + 1, p);
      for (let j = a[t - p] + 1; j < k; ++j) {
        a[t] = j;
        next(t + 1, t);
      }
    };
    next(1, 1);
    order.push(order[0]);  // the sequence is a cycle: its last pair wraps round
    return order.map((i) => chars[i]);
  },

  // The advance of each character of `characters` in `font`.
  advances(font, characters) {
    const ctx = Controls.measuring(font);
    return Array.from(characters, (c) => ctx.measureText(c).width);
  },

  // Another language draws in other fonts (view/fonts.h).
  font(index, font) {
    const el = Controls.els[index];
    if (el) el.style.font = font;
    Controls.fonts[index] = font;
  },

  // The page's fonts have loaded: what was measured in a fallback is measured again.
  fontsChanged() {
    Controls.measureFont = null;
    Controls.measured.clear();
  },

  // The window is closed ("終了"): nothing of it stays.
  clear() { if (Controls.game) Controls.game.textContent = ''; },

  // No element and nothing known of one: the window is made afresh (the
  // page's drawing of the title gives way to the program's, title_shell.js).
  reset() {
    Controls.clear();
    for (const name of ['els', 'kinds', 'pictures', 'drawn', 'lists', 'texts', 'boxes', 'fonts']) Controls[name] = [];
    Controls.pending = {};
  },
};
