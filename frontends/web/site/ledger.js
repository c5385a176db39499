// The shop's books in a panel over the page, opened by the button under the
// game; the game goes on meanwhile. The program works the figures out (the
// view's, as the desktop's window shows them) and hands them over as JSON; the
// page draws the two charts straight onto canvases, which takes a few dozen
// lines where a chart library would take hundreds of kilobytes, and lists the
// same figures in tables, which screen readers read.
'use strict';

const Ledger = {
  refreshMs: 1000,
  timer: 0,
  opener: null,
  figures: null,

  init() {
    const button = document.getElementById('ledger-open');
    button.addEventListener('click', () => Ledger.open());
    document.getElementById('ledger-close').addEventListener('click', () => Ledger.close());
    document.getElementById('ledger').addEventListener('keydown', (e) => {
      if (e.key === 'Escape') { e.preventDefault(); e.stopPropagation(); Ledger.close(); }
    });
    window.addEventListener('resize', () => { if (Ledger.figures) Ledger.draw(Ledger.figures); });
  },

  open() {
    const panel = document.getElementById('ledger');
    Ledger.opener = document.activeElement;
    panel.hidden = false;
    Ledger.refresh();
    Ledger.timer = setInterval(Ledger.refresh, Ledger.refreshMs);
    document.getElementById('ledger-close').focus();
  },

  close() {
    clearInterval(Ledger.timer);
    document.getElementById('ledger').hidden = true;
    if (Ledger.opener && Ledger.opener.focus) Ledger.opener.focus();
  },

  // The program cannot be asked while a question box waits: the panel then
  // keeps what it showed.
  refresh() {
    const pointer = Heartbeat.call('_web_ledger');
    if (!pointer) return;
    const text = UTF8ToString(pointer);
    if (Ledger.figures && text === Ledger.text) return;
    Ledger.text = text;
    Ledger.figures = JSON.parse(text);
    Ledger.draw(Ledger.figures);
  },

  draw(f) {
    const w = (name) => f.words[name];
    document.getElementById('ledger-title').textContent = w('title');
    document.getElementById('ledger-close').textContent = w('close');
    for (const [id, name] of [['ledger-money-title', 'moneyChart'], ['ledger-periods-title', 'periodsChart'],
      ['ledger-items-title', 'bestSellers'], ['ledger-latest-title', 'latest']]) {
      document.getElementById(id).textContent = w(name);
    }
    const outgoings = f.outgoings;
    Ledger.drawMoney(document.getElementById('ledger-money'), f, w);
    Ledger.drawPeriods(document.getElementById('ledger-periods'), f, w, outgoings);
    Ledger.table('ledger-periods-table', [w('period'), w('takings'), ...outgoings, w('tax'), w('other'), w('profit')],
      f.periods);
    Ledger.table('ledger-items-table', [w('item'), w('sold'), w('takings'), w('bought'), w('spent'), w('earned')],
      f.items);
    Ledger.table('ledger-latest-table', [w('period'), w('heartbeat'), w('what'), w('detail'), w('amount'),
      w('balance')], f.latest);
  },

  table(id, headings, rows) {
    const table = document.getElementById(id);
    table.textContent = '';
    const head = table.createTHead().insertRow();
    for (const h of headings) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = h;
      head.appendChild(th);
    }
    const body = table.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      for (const cell of row) {
        const td = tr.insertCell();
        td.textContent = String(cell);
        if (typeof cell === 'number') td.className = 'figure';
      }
    }
  },

  // A canvas sized to its place on the screen, in device pixels.
  context(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    g.font = '11px ' + getComputedStyle(canvas).fontFamily;
    return { g, width, height };
  },

  // Money against heartbeats, the tax days as dots on the line.
  drawMoney(canvas, f, w) {
    canvas.setAttribute('aria-label', w('moneyChart'));
    const { g, width, height } = Ledger.context(canvas);
    const pad = { left: 48, right: 10, top: 40, bottom: 22 };
    const ticks = f.money.map((p) => p[0]);
    const values = f.money.map((p) => p[1]);
    const lastTick = Math.max(1, ...ticks);
    const low = Math.min(0, ...values);
    const high = Math.max(low + 10, ...values);
    const x = (t) => pad.left + (t / lastTick) * (width - pad.left - pad.right);
    const y = (v) => pad.top + (1 - (v - low) / (high - low)) * (height - pad.top - pad.bottom);
    Ledger.axes(g, width, height, pad, low, high, y);
    g.fillStyle = '#666';
    g.textAlign = 'right';
    g.fillText(String(lastTick), width - pad.right, height - 6);
    g.strokeStyle = '#1f77b4';
    g.lineWidth = 1.5;
    g.beginPath();
    f.money.forEach(([t, v], i) => (i ? g.lineTo(x(t), y(v)) : g.moveTo(x(t), y(v))));
    g.stroke();
    g.fillStyle = '#8bc34a';
    for (const day of f.taxDays) {
      const point = [...f.money].reverse().find((p) => p[0] === day);
      if (!point) continue;
      g.beginPath();
      g.arc(x(day), y(point[1]), 4, 0, 2 * Math.PI);
      g.fill();
    }
    Ledger.legend(g, width, [[w('money'), '#1f77b4'], [w('taxDay'), '#8bc34a']]);
  },

  colours: ['#1f77b4', '#8bc34a', '#ff9800', '#7e57c2', '#c0583a', '#4fc3f7', '#bdbdbd'],

  // Each period: takings up, the outgoings and the tax stacked down.
  drawPeriods(canvas, f, w, outgoings) {
    canvas.setAttribute('aria-label', w('periodsChart'));
    const { g, width, height } = Ledger.context(canvas);
    const pad = { left: 48, right: 10, top: 40, bottom: 22 };
    const down = (row) => row.slice(2, 8).reduce((a, b) => a + b, 0);
    const high = Math.max(10, ...f.periods.map((row) => row[1]));
    const low = -Math.max(10, ...f.periods.map(down));
    const y = (v) => pad.top + (1 - (v - low) / (high - low)) * (height - pad.top - pad.bottom);
    Ledger.axes(g, width, height, pad, low, high, y);
    const slot = (width - pad.left - pad.right) / Math.max(1, f.periods.length);
    const bar = Math.max(2, slot * 0.6);
    f.periods.forEach((row, i) => {
      const left = pad.left + i * slot + (slot - bar) / 2;
      g.fillStyle = Ledger.colours[0];
      g.fillRect(left, y(row[1]), bar, y(0) - y(row[1]));
      let at = 0;
      row.slice(2, 8).forEach((v, k) => {
        g.fillStyle = Ledger.colours[k + 1];
        g.fillRect(left, y(at), bar, y(at - v) - y(at));
        at -= v;
      });
      g.fillStyle = '#666';
      g.textAlign = 'center';
      g.fillText(row[0], left + bar / 2, height - 6);
    });
    Ledger.legend(g, width, [[w('takings'), Ledger.colours[0]],
      ...outgoings.map((name, k) => [name, Ledger.colours[k + 1]]), [w('tax'), Ledger.colours[6]]]);
  },

  axes(g, width, height, pad, low, high, y) {
    g.strokeStyle = '#ccc';
    g.fillStyle = '#666';
    g.lineWidth = 1;
    g.textAlign = 'right';
    for (const v of [low, 0, high]) {
      g.beginPath();
      g.moveTo(pad.left, y(v));
      g.lineTo(width - pad.right, y(v));
      g.stroke();
      g.fillText(String(Math.round(v)), pad.left - 4, y(v) + 4);
    }
  },

  legend(g, width, entries) {
    g.textAlign = 'left';
    let x = 52;
    let y = 14;
    for (const [name, colour] of entries) {
      const size = g.measureText(name).width + 20;
      if (x + size > width) { x = 52; y += 14; }
      g.fillStyle = colour;
      g.fillRect(x, y - 8, 8, 8);
      g.fillStyle = '#333';
      g.fillText(name, x + 11, y);
      x += size;
    }
  },
};

Ledger.init();
