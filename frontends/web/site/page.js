// Starts the game's program on the page. While the program downloads the page
// shows its progress; it runs once any newer build has taken over
// (offline.js), and reads the save slot back while the title shows, once this
// tab holds the game (onegame.js). The title, which the page draws from the
// build's record of it before the program runs (title_shell.js), is the
// page's start-up time.
'use strict';

const Page = {
  parts: {},  // bytes loaded and expected, by download
  poll: null,
  programStarted: false,

  // The program's WebAssembly, compiled as it streams in, its bytes counted.
  fetchCounted(url, name) {
    return fetch(url, { credentials: 'same-origin' }).then((response) => {
      const part = Page.parts[name] = { loaded: 0, total: Number(response.headers.get('Content-Length')) || 0 };
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        pull(controller) {
          return reader.read().then(({ done, value }) => {
            if (done) { controller.close(); return; }
            part.loaded += value.length;
            Page.progress();
            controller.enqueue(value);
          });
        },
      });
      return new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
    });
  },

  progress() {
    const parts = Object.assign({}, Page.parts, (typeof Module !== 'undefined' && Module.dataFileDownloads) || {});
    let loaded = 0, total = 0;
    for (const name in parts) { loaded += parts[name].loaded; total += Math.max(parts[name].total, parts[name].loaded); }
    const bar = document.getElementById('progress');
    if (bar && total > 0) bar.value = Math.round(100 * loaded / total);
  },

  loaded() {
    clearInterval(Page.poll);
    document.getElementById('loading').hidden = true;
  },

  // A word over the game's place (an id of texts.js), or none; `again` offers
  // to start again.
  notice(id, again) {
    const box = document.getElementById('notice');
    box.hidden = !id;
    const text = document.getElementById('notice-text');
    if (id) text.dataset.text = id; else delete text.dataset.text;
    text.textContent = id ? Texts.get(id) : '';
    document.getElementById('again').hidden = !again;
    if (id) document.getElementById('loading').hidden = true;
  },

  // The title is on the screen, drawn by the page (`by` 'shell', from the
  // build's record) or by the program, whichever came first: the page's
  // start-up time. The program's own first frame has a mark of its own.
  titlePainted(by) {
    if (by === 'program') performance.mark('magicshop-first-frame');
    if (!performance.getEntriesByName('magicshop-title').length) performance.mark('magicshop-title');
    document.body.dataset.title = document.body.dataset.title || by;
  },

  // The program's script runs once the title is on the screen: its start
  // takes the page's main thread for a while, and the player sees the title
  // first. (It has been downloading since the page began, and its
  // WebAssembly compiling.)
  startProgram() {
    if (Page.programStarted) return;
    Page.programStarted = true;
    document.body.appendChild(Object.assign(document.createElement('script'), { src: Build.url('magicshop.js') }));
  },

  // The program's main(): the game in the page's language, with the title's
  // picture; the window in a task of its own after it.
  runProgram() {
    Module.callMain(Module.arguments);
    setTimeout(Page.showWindow);
  },

  // The program's window, made afresh over the page's drawing of the title
  // in this task; then the title's frame, and after it, one to a task, what
  // the title does not need.
  showWindow() {
    TitleShell.clear();
    Heartbeat.ready = true;
    const fontsLoaded = () => {
      Controls.fontsChanged();
      Heartbeat.call('_web_fonts_changed');
    };
    // Fonts in before the program measures anything need no second
    // measuring, which would cost a long task at start.
    if (document.fonts.status !== 'loaded') document.fonts.ready.then(fontsLoaded);
    // Another language's font loads when the player switches to it.
    document.fonts.addEventListener('loadingdone', fontsLoaded);
    document.body.dataset.started = '1';
    Module._web_show_window();
    requestAnimationFrame(() => {
      Page.titlePainted('program');
      setTimeout(() => Page.afterFirstFrame(0));
    });
    Page.loaded();
    Heartbeat.started();
    if (Texts.current !== Module.arguments[1]) Texts.tellProgram();  // switched while it loaded
    Tooltip.tellPointer();
    Tooltip.touch.addEventListener('change', Tooltip.tellPointer);
    Pack.load();
    Offline.keep();
  },

  // The stored pictures under the title's cover, one to a task, each as soon
  // as the program can take a call.
  afterFirstFrame(picture) {
    Heartbeat.whenAwake(() => {
      if (Module._web_after_first_frame(picture)) setTimeout(() => Page.afterFirstFrame(picture + 1));
    });
  },

  // "終了": the window is gone; the player may start again from the title.
  ended() {
    OneGame.free();
    Page.notice('ended', true);
  },
};

Texts.setUp();
Switches.setUp();

var Module = {
  // The program starts in the page's language.
  arguments: ['--lang', Texts.current],
  // The program's packs (magicshop.data, and img.data through img.js) by
  // this build's URLs.
  locateFile: (file) => Build.url(file),
  // The WebAssembly has been compiling since this script ran (Page.compiled).
  instantiateWasm(imports, receive) {
    Page.compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((e) => console.error('magicshop: ' + e));
    return {};
  },
  // As soon as the program's script has run, while its WebAssembly still
  // compiles: the program waits until it knows it will not start again on a
  // newer build, and the save slot's database opens meanwhile.
  preInit: [() => {
    Slot.open();
    addRunDependency('start');
    Page.mayStart.then((restarting) => {
      if (!restarting) removeRunDependency('start');
    });
  }],
  // Then the save slot's folder is read back (into a heap that exists by
  // now) while the program starts, once this tab holds the game: a tab that
  // waits for it shows its title under the notice and reads nothing, so it
  // cannot play on a slot that the other tab still writes.
  preRun: [() => Slot.mount(Page.holdsGame)],
  // main() waits for a task of its own (Page.runProgram): with the
  // runtime's start it would hold the page for long.
  noInitialRun: true,
  onRuntimeInitialized() { setTimeout(Page.runProgram); },
};

// The program compiles, and the save slot's storage starts, while the rest of
// the page is read, not after it.
Slot.warm();
Page.compiled = WebAssembly.compileStreaming(Page.fetchCounted(Build.url('magicshop.wasm'), 'wasm'));
Fit.apply();
TitleShell.show();
// Asked while the program downloads, side by side: whether this tab may play,
// and whether it starts again on a newer build instead (the worker declines
// while another window of the game is open).
Page.holdsGame = OneGame.acquire();
Page.mayStart = Offline.takeOver();
Page.poll = setInterval(Page.progress, 100);
document.getElementById('again').addEventListener('click', () => location.reload());
