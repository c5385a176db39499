// Fits the game to the screen: the 688 x 453 window scaled as a whole to the
// largest size that leaves room for the page's own buttons, below it or
// beside it, whichever gives the larger game. Everything that depends on the
// scale (pictures drawn at device pixels, list rows under the finger, boxes)
// reads Fit.scale.
'use strict';

const Fit = {
  width: 688,
  height: 453,
  margin: 8,  // around the game and between it and the buttons
  readable: 0.8,  // below this, 12 px text is too small to read on a phone
  scale: 1,

  // Device pixels per game pixel: the size a picture's canvas is drawn at.
  ratio() { return Fit.scale * (window.devicePixelRatio || 1); },

  apply() {
    const page = document.getElementById('page');
    const stage = document.getElementById('stage');
    const controls = document.getElementById('controls');
    const viewW = document.documentElement.clientWidth;
    const viewH = document.documentElement.clientHeight;
    let best = null;
    for (const side of [false, true]) {
      page.classList.toggle('side', side);
      const room = controls.getBoundingClientRect();
      const w = viewW - 2 * Fit.margin - (side ? room.width + Fit.margin : 0);
      const h = viewH - 2 * Fit.margin - (side ? 0 : room.height + Fit.margin);
      const scale = Math.min(w / Fit.width, h / Fit.height);
      if (!best || scale > best.scale) best = { side, scale };
    }
    page.classList.toggle('side', best.side);
    page.classList.add('fitted');
    const scale = Math.max(best.scale, 0.1);
    const portrait = viewH > viewW;
    document.getElementById('turn').hidden = !(portrait && scale < Fit.readable);
    if (scale === Fit.scale && stage.style.width) return;
    Fit.scale = scale;
    stage.style.width = Fit.width * scale + 'px';
    stage.style.height = Fit.height * scale + 'px';
    document.documentElement.style.setProperty('--scale', String(scale));
    if (typeof Controls !== 'undefined') Controls.rescale();  // a resize while the page still loads
  },
};

window.addEventListener('resize', () => Fit.apply());
