#!/usr/bin/env python3
"""The page's save slot in headless Chromium, as a player who must not lose a
game sees it: a file imported during a game replaces the save only after a
yes; "saved" appears only once the browser's storage holds the save, leaving
before that makes the browser ask, and a browser that will not keep the
storage for good is mentioned once; then a save followed at once by quitting
the browser, ten times, each kept.

Usage: page_save_e2e.py SITE_DIR SAVE_SLOT_TOOL [SCREENSHOT_DIR]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.by import By

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Server, chromium  # noqa: E402
from page_e2e import Game, fail, wait_for  # noqa: E402

SHELF_SLOTS = ['0', '1', '2']
IMPORT_QUESTION = '今のセーブデータを、このファイルで置き換えますか？'
QUITS = 10

# The slot's file as the browser's storage holds it (IndexedDB, where the
# page's folder is kept), or null.
STORED = """
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/slot');
open.onerror = () => done(null);
open.onsuccess = () => {
  const db = open.result;
  try {
    const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/slot/data.dat');
    const bytes = (c) => Array.from(new Uint8Array(c.buffer, c.byteOffset, c.byteLength));
    get.onsuccess = () => { db.close(); done(get.result ? bytes(get.result.contents) : null); };
    get.onerror = () => { db.close(); done(null); };
  } catch (e) { db.close(); done(null); }
};"""

# Every copy of the folder to the browser's storage is held back, its end
# kept in `window.held`, until the test lets it go.
HOLD = """
window.held = [];
const reconcile = IDBFS.reconcile;
IDBFS.reconcile = (src, dst, callback) => reconcile(src, dst, (err) => window.held.push(() => callback(err)));"""
RELEASE = 'const held = window.held.splice(0); held.forEach((end) => end()); return held.length;'


class SavePage(Game):
    def slot(self):
        return self.d.execute_script(
            'try { return Array.from(FS.readFile("/slot/data.dat")); } catch (e) { return null; }')

    def stored(self):
        return self.d.execute_async_script(STORED)

    def note(self):
        return self.d.execute_script(
            'const n = document.getElementById("slot-note"); return n.hidden ? "" : n.dataset.texts;')

    # Whether the page, told the player is leaving, asks the browser to
    # check first (the browser then shows its own question, which the test's
    # driver would answer by itself).
    def leaving_asks(self):
        return self.d.execute_script(
            'const e = new Event("beforeunload", { cancelable: true }); dispatchEvent(e); return e.defaultPrevented;')

    def question(self):
        boxes = self.d.find_elements(By.CSS_SELECTOR, '#question .message')
        return boxes[0].text if boxes else None

    def start(self, url):
        self.load_page(url)
        wait_for('the slot read back', lambda: self.d.execute_script('return Slot.read && Pack.ready'))

    def load_saved(self):
        self.click('Button13')
        self.answer('はい')
        wait_for('the shop', lambda: not self.shown('Panel6'))

    def import_file(self, path):
        self.d.find_element(By.ID, 'import-file').send_keys(str(path))

    def save(self):
        self.click('Button10')
        self.answer('はい')


def check_import_asks(page, files):
    """On the title a file goes straight into the slot; during a game only
    after a yes, as a load asks first."""
    page.import_file(files[0])
    wait_for('the import on the title', lambda: page.slot() == list(files[0].read_bytes()))
    if page.question() is not None:
        fail('the import on the title asked')
    page.load_saved()
    for answer, wanted in [('いいえ', files[0]), ('はい', files[1])]:
        page.import_file(files[1])
        wait_for('the import question', lambda: page.question() == IMPORT_QUESTION)
        page.answer(answer)
        wait_for(f'the slot after {answer}', lambda: page.slot() == list(wanted.read_bytes()))
        time.sleep(0.5)
        if page.slot() != list(wanted.read_bytes()):
            fail(f'{answer} to the import left the slot as {page.slot()}')


def check_save_vouched(page, shots):
    """While the browser's storage has not got the save, nothing says it is
    saved and leaving the page makes the browser ask; once it has it, "saved",
    and leaving asks nothing."""
    d = page.d
    # The word an earlier write (the import's) left goes first.
    wait_for('the last note to go', lambda: not page.note(), timeout=20)
    d.execute_script(HOLD)
    before = page.stored()
    countdown = page.text('Label28')
    wait_for('a tick', lambda: page.text('Label28') != countdown)  # a tick later, a save differs
    page.save()
    wait_for('the copy held', lambda: d.execute_script('return window.held.length > 0'))
    time.sleep(1)
    if page.note():
        fail(f'"{page.note()}" shown before the browser stored the save')
    if not page.leaving_asks():
        fail('leaving with the save in flight would not make the browser ask')
    while not page.note():
        d.execute_script(RELEASE)
        time.sleep(0.1)
    stored = page.stored()
    if stored != page.slot() or stored == before:
        fail('"saved" shown before the storage held the save')
    if shots:
        d.find_element(By.ID, 'page').screenshot(str(shots / 'page_saved_ja.png'))
    if page.leaving_asks():
        fail('with the save stored, leaving would still make the browser ask')


def check_persistence_note(page, url, shots):
    """A browser that will not keep the storage for good is told of once,
    beside "saved"; one that will, not at all."""
    for kept, wanted in [(True, 'saved'), (False, 'saved unkept')]:
        page.start(url)
        page.d.execute_script(
            'navigator.storage.persisted = () => Promise.resolve(false);'
            'navigator.storage.persist = () => Promise.resolve(arguments[0]);', kept)
        page.load_saved()
        page.save()
        wait_for(f'the note with persistence {kept}', lambda: page.note() == wanted)
        if shots and not kept:
            page.d.find_element(By.ID, 'page').screenshot(str(shots / 'page_unkept_ja.png'))
        page.d.execute_script('Slot.note()')
        page.save()
        wait_for('the second save\'s note', lambda: page.note() == 'saved')


def quit_after_saved(site_url, profile, times):
    """Save, and quit the browser as soon as the page says "saved": the next
    start finds that save, every time."""
    before = None
    for attempt in range(times):
        driver = chromium(profile, 'ja')
        try:
            page = SavePage(driver)
            page.start(site_url)
            if before is not None and page.slot() != before:
                fail(f'start {attempt}: the save reported before the last quit is gone')
            page.load_saved()
            countdown = page.text('Label28')
            # A tick later the tax countdown differs, and so does the save.
            wait_for('a tick', lambda: page.text('Label28') != countdown)
            page.save()
            wait_for('"saved"', page.note, step=0.02)
            before = page.slot()
        finally:
            driver.quit()
    driver = chromium(profile, 'ja')
    try:
        page = SavePage(driver)
        page.start(site_url)
        if page.slot() != before:
            fail('the last save reported before quitting is gone')
    finally:
        driver.quit()


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-save-'))
    server = driver = None
    try:
        files = []
        for money in (1000, 2000):
            folder = scratch / str(money)
            folder.mkdir()
            subprocess.run([tool, 'write', str(folder), str(money), '12', *SHELF_SLOTS], check=True)
            files.append(folder / 'data.dat')
        server = Server(site)
        driver = chromium(scratch / 'profile', 'ja')
        page = SavePage(driver)
        page.start(server.url)
        check_import_asks(page, files)
        check_save_vouched(page, shots)
        check_persistence_note(page, server.url, shots)
        errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        if errors:
            fail(f'page errors: {errors}')
        driver.quit()
        driver = None
        print('save slot: import asks during a game, "saved" only once stored, leaving in flight asks, '
              'refused persistence told once')

        quits = scratch / 'quits'
        seed = chromium(quits, 'ja')
        try:
            seeded = SavePage(seed)
            seeded.start(server.url)
            seeded.import_file(files[0])
            wait_for('the seed save', lambda: seeded.stored() == list(files[0].read_bytes()))
        finally:
            seed.quit()
        quit_after_saved(server.url, quits, QUITS)
        print(f'save slot: {QUITS} quits right after "saved", every save kept')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
