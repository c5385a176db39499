// The title drawn by the page itself while the program downloads, from the
// build's record of the program's first frame (title_frame.js): the player
// sees the title as soon as the page's scripts have run. The program's own
// first frame replaces it, its elements made afresh in the same task, so
// nothing flickers; a click or a key meanwhile waits for the program
// (Heartbeat.call).
'use strict';

const TitleShell = {
  shown: false,
  // The pictures start loading as soon as this script runs, ahead of the
  // page's other scripts: by the time the title is drawn they are there.
  pictures: TitleFrame.pictures.map(([index, url]) => [index, Object.assign(new Image(), { src: url })]),
  // The recorded calls, by their short names, to the functions the program's
  // calls reach (page_calls.cpp).
  calls: {
    schemeColor: (...a) => Controls.schemeColor(...a),
    title: (caption) => { Controls.title(caption); Access.title(caption); },
    create: (...a) => Controls.create(...a),
    font: (...a) => Controls.font(...a),
    box: (...a) => Controls.box(...a),
    enabled: (...a) => Controls.enabled(...a),
    caption: (...a) => Controls.caption(...a),
    checked: (...a) => Controls.checked(...a),
    items: (...a) => Controls.items(...a),
    selection: (...a) => Controls.selection(...a),
    progress: (...a) => Controls.progress(...a),
    focus: (...a) => Access.focus(...a),
    access: (...a) => Access.show(...a),
  },

  // The title in the page's language, again after a switch; its pictures as
  // they arrive.
  show() {
    const calls = TitleFrame.languages[Texts.current] || TitleFrame.languages.ja;
    TitleShell.clear();
    TitleShell.shown = true;
    for (const [name, ...args] of calls) TitleShell.calls[name](...args);
    // Drawn once every picture is in (or has failed: the program draws it
    // then), and the loop below is over.
    let waiting = TitleShell.pictures.length + 1;
    const done = () => { if (--waiting === 0) TitleShell.drawn(); };
    for (const [index, picture] of TitleShell.pictures) {
      const loaded = () => {
        if (TitleShell.shown && picture.naturalWidth > 0) {
          Controls.pictures[index] = picture;
          Controls.drawPicture(index);
        }
        done();
      };
      if (picture.complete) {
        loaded();
      } else {
        picture.addEventListener('load', loaded, { once: true });
        picture.addEventListener('error', loaded, { once: true });
      }
    }
    done();
  },

  // Everything of the title is drawn: the loading words move out of its way,
  // and once it is on the screen the program starts.
  drawn() {
    document.getElementById('loading').classList.add('over-title');
    // A tab in the background draws no frames.
    if (document.hidden) Page.startProgram();
    requestAnimationFrame(() => {
      Page.titlePainted('shell');
      Page.startProgram();
    });
  },

  // The program is about to draw its own window.
  clear() {
    TitleShell.shown = false;
    Controls.reset();
    Access.focused = -1;
  },
};
