// The save slot in the browser: its folder lives in IndexedDB, copied there
// each time the game writes it; under the game, the player can download it or
// put a file from disk into it (the game checks it first). The page says
// "saved" only once the browser has the save on its disk, and warns a player
// who leaves before that.
'use strict';

const Slot = {
  folder: '/slot',
  file: null,  // the slot's file, as the game names it
  syncing: false,
  again: false,
  inFlight: false,  // written by the game, not yet all in the browser's storage
  persistence: null,  // the browser's answer to keeping the slot for good, once asked
  refusalTold: false,
  noteTimer: 0,
  noteShown: 4000,  // ms the word stays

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
  open() {
    Slot.opened = new Promise((resolve) => IDBFS.getDB(Slot.folder, (err, db) => {
      if (!err) Slot.durable(db);
      resolve();
    }));
  },

  // Chromium completes a write by default before its disk has it, and a
  // browser quit just then loses the save: the slot's writes complete only
  // once they are on the disk.
  durable(db) {
    const transaction = db.transaction.bind(db);
    db.transaction = (stores, mode) =>
      (mode === 'readwrite' ? transaction(stores, mode, { durability: 'strict' }) : transaction(stores, mode));
  },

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

  // The game starts writing the slot (its file's own flush already reaches
  // the browser's storage).
  writing() {
    Slot.inFlight = true;
    Slot.note();
    Slot.askPersistence();
  },

  // The game has written the slot (`written`: the whole save, else nothing
  // new): its folder goes to the browser's storage, and once all of it is
  // there the page says so.
  keep(written) {
    Slot.updateExport();
    if (!written) { Slot.inFlight = Slot.syncing; return; }
    Slot.inFlight = true;
    if (Slot.syncing) { Slot.again = true; return; }
    Slot.syncing = true;
    FS.syncfs(false, (err) => {
      Slot.syncing = false;
      if (Slot.again) { Slot.again = false; Slot.keep(true); return; }
      Slot.inFlight = false;
      if (err) { console.error('magicshop: ' + err); return; }
      document.body.dataset.slotKept = String(Date.now());
      Slot.note('saved');
      Slot.tellRefusal();
    });
  },

  // A browser may clear its sites' storage when its disk runs short, unless
  // it lets this one keep it for good: asked once, with the first save.
  askPersistence() {
    if (Slot.persistence !== null) return;
    Slot.persistence = 'asked';
    const storage = navigator.storage;
    if (!storage || !storage.persist) return;
    storage.persisted()
      .then((kept) => kept || storage.persist())
      .then((kept) => {
        Slot.persistence = kept ? 'kept' : 'refused';
        if (!Slot.inFlight && document.body.dataset.slotKept) Slot.tellRefusal();
      })
      .catch(() => { Slot.persistence = 'refused'; });
  },

  // The refusal is told once, quietly, beside the word that the save is stored.
  tellRefusal() {
    if (Slot.persistence !== 'refused' || Slot.refusalTold) return;
    Slot.refusalTold = true;
    Slot.note('saved', 'unkept');
  },

  // Words of texts.js over the game for a while, read out politely; none
  // clears them.
  note(...ids) {
    const box = document.getElementById('slot-note');
    clearTimeout(Slot.noteTimer);
    box.textContent = ids.map((id) => Texts.get(id)).join('\n');
    box.dataset.texts = ids.join(' ');
    box.hidden = ids.length === 0;
    if (ids.length > 0) Slot.noteTimer = setTimeout(() => Slot.note(), Slot.noteShown * ids.length);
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

// Leaving while a save is on its way would lose it: the browser asks first.
window.addEventListener('beforeunload', (e) => {
  if (!Slot.inFlight) return;
  e.preventDefault();
  e.returnValue = '';
});

document.addEventListener('DOMContentLoaded', () => {
  document.getElementById('export').addEventListener('click', Slot.exportFile);
  const input = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', () => { if (!Heartbeat.suspended) input.click(); });
  input.addEventListener('change', () => {
    if (input.files.length > 0) Slot.importFile(input.files[0]);
    input.value = '';
  });
});
