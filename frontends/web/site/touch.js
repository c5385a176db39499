// Room for a finger: a button or radio button smaller than a fingertip on the
// screen takes taps a little around itself, in a transparent area of its own,
// so it looks as it always did. The area grows evenly, stops halfway to a
// neighbour that takes taps too, and grows the other way instead.
'use strict';

const Touch = {
  least: 24,  // CSS pixels a side, the smallest a fingertip hits reliably
  scheduled: false,

  // The areas follow the controls' places and the game's scale; laid out
  // again once per frame at most.
  update() {
    if (Touch.scheduled) return;
    Touch.scheduled = true;
    requestAnimationFrame(() => {
      Touch.scheduled = false;
      Touch.layOut();
    });
  },

  taps(index) {
    const kind = Controls.kinds[index];
    return kind === Kind.Button || kind === Kind.RadioButton;
  },

  box(index) {
    const b = Controls.boxes[index];
    return b && b.shown ? { left: b.left, top: b.top, right: b.left + b.width, bottom: b.top + b.height } : null;
  },

  layOut() {
    const least = Touch.least / Fit.scale;  // in the game's pixels
    const tapped = [];
    Controls.els.forEach((el, index) => {
      const box = el && Touch.taps(index) ? Touch.box(index) : null;
      if (box) tapped.push({ index, el, box });
    });
    for (const { index, el, box } of tapped) {
      const area = { ...box };
      const across = [['left', 'right'], ['top', 'bottom']];
      for (const [low, high] of across) {
        const grow = Math.max(least - (box[high] - box[low]), 0);
        // A neighbour's side beyond which this area may not go: halfway.
        let floor = -Infinity, ceiling = Infinity;
        const [otherLow, otherHigh] = low === 'left' ? ['top', 'bottom'] : ['left', 'right'];
        for (const other of tapped) {
          if (other.index === index || other.el.parentNode !== el.parentNode) continue;
          const o = other.box;
          const beside = o[otherLow] < box[otherHigh] + least && o[otherHigh] > box[otherLow] - least;
          if (!beside) continue;
          if (o[high] <= box[low]) floor = Math.max(floor, (o[high] + box[low]) / 2);
          if (o[low] >= box[high]) ceiling = Math.min(ceiling, (box[high] + o[low]) / 2);
        }
        area[low] = Math.max(box[low] - grow / 2, floor);
        area[high] = Math.min(box[high] + grow / 2, ceiling);
        const short = least - (area[high] - area[low]);
        if (short > 0 && area[low] <= floor) area[high] = Math.min(area[high] + short, ceiling);
        else if (short > 0 && area[high] >= ceiling) area[low] = Math.max(area[low] - short, floor);
      }
      Touch.place(el, box, area);
    }
  },

  // The area as a child of the control, so a tap on it is the control's
  // (its press, its hint), drawn with nothing.
  place(el, box, area) {
    let hit = el.querySelector(':scope > .hit');
    const grown = area.left < box.left || area.top < box.top || area.right > box.right || area.bottom > box.bottom;
    if (!grown) { if (hit) hit.remove(); return; }
    if (!hit) {
      hit = Object.assign(document.createElement('span'), { className: 'hit' });
      hit.setAttribute('aria-hidden', 'true');
      el.appendChild(hit);
    }
    hit.style.left = (area.left - box.left) + 'px';
    hit.style.top = (area.top - box.top) + 'px';
    hit.style.width = (area.right - area.left) + 'px';
    hit.style.height = (area.bottom - area.top) + 'px';
  },
};
