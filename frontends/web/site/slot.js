// The save slot in the browser: its folder lives in IndexedDB, copied there
// each time the game writes it; under the game, the player can download it or
// put a file from disk into it (the game checks it first).
'use strict';

const Slot = {
  folder: '/slot',
  file: null,  // the slot's file, as the game names it
  syncing: false,
  again: false,

  opened: Promise.resolve(),

  // The browser's storage takes longer to open than the slot to read: a
  // first connection to the folder's database (made and closed here, before
  // the program's script has even arrived) starts it.
  warm() {
    try {
      const request = indexedDB.open(Slot.folder);
      request.onsuccess = () => request.result.close();
    } catch (e) {
      // No storage here: reading the folder says so.
    }
  },

  // Opens the folder's database while the program compiles. A failure shows
  // when the folder is read.
  open() { Slot.opened = new Promise((resolve) => IDBFS.getDB(Slot.folder, () => resolve())); },

  read: false,  // the folder has been read back from the browser's storage

  // Mounts the folder and reads it back once `allowed` resolves. The title
  // needs nothing from it, so the game starts meanwhile and the player's
  // input waits for it (Pack).
  mount(allowed) {
    FS.mkdir(Slot.folder);
    FS.mount(IDBFS, {}, Slot.folder);
    Promise.all([Slot.opened, allowed]).then(() => FS.syncfs(true, (err) => {
      if (err) console.error('magicshop: ' + err);
      Slot.read = true;
      Slot.updateExport();
      Pack.check();
    }));
  },

  // The game names its file as it starts, after the page is ready.
  setFile(path) {
    Slot.file = path;
    Slot.updateExport();
  },

  keep() {
    Slot.updateExport();
    if (Slot.syncing) { Slot.again = true; return; }
    Slot.syncing = true;
    FS.syncfs(false, (err) => {
      Slot.syncing = false;
      if (err) console.error('magicshop: ' + err);
      if (Slot.again) { Slot.again = false; Slot.keep(); }
      else document.body.dataset.slotKept = String(Date.now());
    });
  },

  bytes() {
    if (!Slot.file) return null;
    try { return FS.readFile(Slot.file); } catch (e) { return null; }
  },

  updateExport() {
    const button = document.getElementById('export');
    if (button) button.disabled = Slot.bytes() === null;
  },

  exportFile() {
    const bytes = Slot.bytes();
    if (!bytes) return;
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const name = Slot.file.slice(Slot.file.lastIndexOf('/') + 1);
    const a = Object.assign(document.createElement('a'), { href: url, download: name });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  },

  importFile(file) {
    file.arrayBuffer().then((buffer) => {
      // Nothing goes into a slot not yet read back, nor in a tab that waits
      // for the game to be free.
      if (!Slot.read || !Heartbeat.ready || Heartbeat.asleep() || Heartbeat.shut) return;
      const bytes = new Uint8Array(buffer);
      const at = Module._malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, at);
      Heartbeat.call('_web_import', at, bytes.length);
      Slot.updateExport();
    });
  },
};

document.addEventListener('DOMContentLoaded', () => {
  document.getElementById('export').addEventListener('click', Slot.exportFile);
  const input = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', () => { if (!Heartbeat.suspended) input.click(); });
  input.addEventListener('change', () => {
    if (input.files.length > 0) Slot.importFile(input.files[0]);
    input.value = '';
  });
});
