#!/usr/bin/env python3
"""The web page in headless Chromium, end to end: the title, a game loaded from
a save the desktop wrote, a customer who really comes by the rules, a sale,
advertising, a save, a reload (also on a slow line) and a load that brings
money and shelf back, the save exported and read by the desktop's loader, and
a damaged file refused; then the page in an English, a German and a Chinese
browser, and its switch back to Japanese.

Usage: page_e2e.py SITE_DIR SAVE_SLOT_TOOL [SCREENSHOT.png]"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

import browser
from browser import Server
from counter import asked_price, takings_shown
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

CAPTION = 'ルピナート(フリー版)'
ENGLISH_CAPTION = 'Lupinart (free edition)'
DAMAGED = 'セーブデータが壊れているため、読み込めませんでした。'
# Herb farm goods, so a customer always finds something; a reputation of 12
# lets one in on about one tick in six, and leaves room to advertise.
SHELF_SLOTS = ['0', '1', '2', '0', '1', '2', '0', '1']
START_MONEY = 1000


def fail(message):
    raise AssertionError(message)


def wait_for(what, condition, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    fail(f'timed out waiting for {what}')


class Game:
    def __init__(self, driver):
        self.d = driver

    def element(self, name):
        return self.d.execute_script(
            'return Controls.els.find((e) => e && e.dataset.control === arguments[0]) || null;', name)

    def text(self, name):
        return self.d.execute_script(
            'const e = Controls.els.find((e) => e && e.dataset.control === arguments[0]);'
            'return e ? e.textContent : null;', name)

    def lines(self, name):
        return self.d.execute_script(
            'const e = Controls.els.find((e) => e && e.dataset.control === arguments[0]);'
            'return [...e.children].map((c) => c.textContent);', name)

    def shown(self, name):
        return self.d.execute_script(
            'const e = Controls.els.find((e) => e && e.dataset.control === arguments[0]);'
            'return !!e && e.style.display !== "none" && !e.classList.contains("disabled");', name)

    def click(self, name):
        if not self.shown(name):
            fail(f'{name} cannot be clicked')
        self.element(name).click()

    def money(self):
        value = self.text('Label2')
        return int(value) if value and value.lstrip('-').isdigit() else None

    def answer(self, choice):
        box = wait_for('a question', lambda: self.d.find_elements(By.CSS_SELECTOR, '#question'))[0]
        button = [b for b in box.find_elements(By.TAG_NAME, 'button') if b.text == choice]
        if not button:
            fail(f'no {choice} in the question')
        button[0].click()
        wait_for('the question to close', lambda: not self.d.find_elements(By.CSS_SELECTOR, '#question'))

    def error_text(self):
        boxes = self.d.find_elements(By.CSS_SELECTOR, '.cover.error .message')
        return boxes[0].text if boxes else None

    def slot_kept_after(self, before):
        return wait_for('the slot to be kept', lambda: (self.d.execute_script(
            'return document.body.dataset.slotKept || ""') or '') != before)

    def load_title_before_program(self, url):
        self.d.get(url)
        wait_for('the title drawn by the page', lambda: self.d.execute_script(
            'return document.body.dataset.title || ""') == 'shell')
        if self.d.execute_script('return Heartbeat.ready'):
            fail('the program started before the page drew its title')

    def load_page(self, url):
        self.d.get(url)
        wait_for('the game to start', lambda: self.d.execute_script(
            'return typeof Controls !== "undefined" && typeof Heartbeat !== "undefined" && Heartbeat.ready && Controls.els.length > 0'))


# The most layout shift a start may cause: none a player would see.
MOST_SHIFT = 0.02


def layout_shift(driver, settle=1.0):
    """The page's layout shift since it began to load (the sum of its
    layout-shift entries not caused by input), once it has settled: the
    program running, the fonts in, `settle` seconds more."""
    wait_for('the fonts', lambda: driver.execute_script('return document.fonts.status === "loaded"'))
    time.sleep(settle)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        let sum = 0;
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) if (!e.hadRecentInput) sum += e.value;
        }).observe({ type: 'layout-shift', buffered: true });
        setTimeout(() => done(sum), 100);""")


# 256 KB/s with 50 ms to answer (on), or the full speed of the local server
# (off); the browser's cache and the service worker out of the way meanwhile.
def slow_line(driver, on):
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': on})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': on})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
        'offline': False, 'latency': 50 if on else 0, 'downloadThroughput': 256 * 1024 if on else -1,
        'uploadThroughput': -1})


# What the game's area shows: each element that can be seen, with its style,
# text and what a screen reader is told, and each picture's pixels.
TITLE_SHOWN = """() => {
  const seen = [], pictures = {};
  for (const el of document.querySelectorAll('#game *')) {
    if (el.closest('[hidden]') || getComputedStyle(el).display === 'none') continue;
    seen.push([el.dataset.control || el.className, el.className, el.getAttribute('style') || '',
               el.children.length ? '' : el.textContent, el.getAttribute('role'), el.getAttribute('aria-label'),
               el.tabIndex].join(' | '));
    if (el instanceof HTMLCanvasElement && el.width > 0) {
      pictures[el.dataset.control] = Array.from(el.getContext('2d').getImageData(0, 0, el.width, el.height).data);
    }
  }
  return { seen, pictures };
}"""
# The differences between two of those. The page draws a stored picture from
# the browser's decoding of its JPEG file, the program from its own: their
# pixels may differ by a little, not by a wrong or missing picture.
COMPARE_TITLES = """(page, program) => {
  const differences = [];
  const a = new Set(page.seen), b = new Set(program.seen);
  for (const line of page.seen) if (!b.has(line)) differences.push('page only: ' + line);
  for (const line of program.seen) if (!a.has(line)) differences.push('program only: ' + line);
  for (const name of new Set([...Object.keys(page.pictures), ...Object.keys(program.pictures)])) {
    const p = page.pictures[name] || [], q = program.pictures[name] || [];
    if (p.length !== q.length || p.length === 0) { differences.push(`${name}: ${p.length} against ${q.length} bytes`); continue; }
    let sum = 0;
    for (let i = 0; i < p.length; ++i) sum += Math.abs(p[i] - q[i]);
    const mean = sum / p.length;
    if (mean > 2) differences.push(`${name}: pixels differ by ${mean.toFixed(2)} on average`);
  }
  return differences;
}"""


# Any character of Japanese writing: kana, kanji, full-width forms.
JAPANESE = re.compile('[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]')
# The switch names each language in its own words, Japanese in Japanese.
SHOWN_TEXT = """
const switcher = document.getElementById('language');
const names = [...switcher.options].map((o) => o.textContent);
let text = document.body.innerText;
for (const name of names) text = text.split(name).join('');
return text;"""


# Shown labels whose box is not as wide as the browser measures their text
# in the label's font: the program adds a text up from the advances of its
# characters, which the page gives it once per font.
MISMEASURED_LABELS = """
const ctx = document.createElement('canvas').getContext('2d');
const wrong = [];
Controls.els.forEach((el, index) => {
  if (!el || !el.classList.contains('label') || el.style.display === 'none' || !el.textContent) return;
  ctx.font = Controls.fonts[index];
  const width = Math.ceil(ctx.measureText(el.textContent).width - 1e-6);
  if (Math.abs(parseFloat(el.style.width) - width) > 0.5) {
    wrong.push(el.dataset.control + ' ' + el.textContent + ': ' + el.style.width + ', measured ' + width);
  }
});
return wrong;"""


def check_label_widths(driver, where):
    wrong = driver.execute_script(MISMEASURED_LABELS)
    if wrong:
        fail(f'labels whose box is not their measured width ({where}): {wrong}')


# Buttons, radio buttons and list lines whose text runs past their box, as the
# page measures it in its own font.
OVERFLOWING = """
const over = [];
for (const el of Controls.els) {
  if (!el || el.style.display === 'none' || !el.offsetWidth) continue;
  const box = el.getBoundingClientRect();
  const caption = el.querySelector(':scope > .caption');
  if ((el.classList.contains('button') || el.classList.contains('radio')) && caption && caption.textContent &&
      caption.getBoundingClientRect().right > box.right + 0.5) over.push(el.dataset.control + ': ' + caption.textContent);
  for (const line of el.classList.contains('list') ? el.children : []) {
    if (line.scrollWidth > line.clientWidth + 1) over.push(el.dataset.control + ': ' + line.textContent);
  }
}
return over;"""


# List lines whose letters are cut at the line's bottom: the part below the
# baseline that the font's letters reach, beyond the line's box, where the line
# clips what it holds.
CUT_LINES = """
const cut = [];
const ctx = document.createElement('canvas').getContext('2d');
for (const el of Controls.els) {
  if (!el || !el.classList.contains('list') || el.style.display === 'none') continue;
  for (const line of el.children) {
    const style = getComputedStyle(line);
    ctx.font = style.font;
    const m = ctx.measureText(line.textContent);
    const baseline = (line.clientHeight + m.fontBoundingBoxAscent - m.fontBoundingBoxDescent) / 2;
    if (style.overflowY !== 'visible' && baseline + m.actualBoundingBoxDescent > line.clientHeight + 0.5) {
      cut.push(el.dataset.control + ': ' + line.textContent);
    }
  }
}
return cut;"""


def chromium(profile, downloads, language):
    """Headless Chromium whose user speaks `language`, downloading into `downloads`."""
    driver = browser.chromium(profile, language, prefs={'download.default_directory': str(downloads),
                                                        'download.prompt_for_download': False})
    driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': str(downloads)})
    return driver


# Each browser language the page speaks besides Japanese: what it is asked
# for, the page's lang and caption, the box's answers and which characters
# must never show (Japanese writing in a Latin-script game, kana in Chinese).
KANA = re.compile('[\u3040-\u30ff\uff66-\uff9f]')
LANGUAGE_RUNS = [
    {'browser': 'en-US', 'lang': 'en', 'caption': ENGLISH_CAPTION, 'yes': 'Yes', 'no': 'No', 'foreign': JAPANESE},
    {'browser': 'de-DE', 'lang': 'de', 'caption': 'Lupinart (Gratisversion)', 'yes': 'Ja', 'no': 'Nein',
     'foreign': JAPANESE},
    {'browser': 'zh-CN', 'lang': 'zh-CN', 'caption': '露比纳特(免费版)', 'yes': '是', 'no': '否', 'foreign': KANA,
     'font': 'Noto Sans CJK SC'},
]

# The family a label is drawn in, and whether the browser has that font loaded
# for the label's text (the page fetches the Chinese cut only for Chinese).
LABEL_FONT = """
const el = Controls.els.find((e) => e && e.dataset.control === arguments[0]);
const style = getComputedStyle(el);
const first = style.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, '');
return [first, document.fonts.check(style.fontSize + ' "' + first + '"', el.textContent)];"""


# The manifest the page links now, as the browser would fetch it to install
# the app: its name, short name and language.
LINKED_MANIFEST = """
const done = arguments[arguments.length - 1];
const link = document.querySelector('link[rel="manifest"]');
fetch(link.href).then((r) => r.json()).then((m) => done([m.name, m.short_name, m.lang]))
  .catch((e) => done(String(e)));"""

# What the title's picture shows, as the page drew it.
TITLE_PICTURE = """
const el = Controls.els.find((e) => e && e.dataset.control === 'Image6');
return el.toDataURL();"""


def play_in_language(game, url, save, run):
    """A browser in another language: nothing of another writing is shown over
    a short play (the title, a new game, a question, a load, a customer's
    request), the boxes answer in the language, its font draws it, and no
    caption or line runs past its control."""
    d = game.d
    name = run['lang']

    def only_its_own(where):
        text = d.execute_script(SHOWN_TEXT)
        found = run['foreign'].findall(text)
        if found:
            fail(f'foreign writing on the {name} page ({where}): {"".join(found)!r} in {text!r}')
        if not text.strip():
            fail(f'nothing shown ({where})')
        over = d.execute_script(OVERFLOWING)
        if over:
            fail(f'{name} runs past its control ({where}): {over}')
        cut = d.execute_script(CUT_LINES)
        if cut:
            fail(f'list lines cut below their letters ({where}): {cut}')

    game.load_page(url)
    if d.execute_script('return document.documentElement.lang') != name or d.title != run['caption']:
        fail(f'{run["browser"]} browser got lang {d.execute_script("return document.documentElement.lang")!r}, '
             f'title {d.title!r}')
    only_its_own('title')
    manifest = d.execute_async_script(LINKED_MANIFEST)
    if manifest[0] != run['caption'] or manifest[2] != name or run['foreign'].search(manifest[1]):
        fail(f'the {name} page links the manifest {manifest}')
    if name == 'en':
        # The title's lettering follows a change of language in place, and back.
        switcher = d.find_element(By.ID, 'language')
        latin = wait_for('the title drawn', lambda: d.execute_script(TITLE_PICTURE))
        Select(switcher).select_by_value('ja')
        wait_for('the Japanese title', lambda: JAPANESE.search(game.text('Button12') or ''))
        wait_for('the Japanese lettering', lambda: d.execute_script(TITLE_PICTURE) != latin)
        if d.execute_async_script(LINKED_MANIFEST)[0] != CAPTION:
            fail(f'the Japanese page links the manifest {d.execute_async_script(LINKED_MANIFEST)}')
        Select(switcher).select_by_value('en')
        wait_for('the English title', lambda: game.text('Button12') and not JAPANESE.search(game.text('Button12')))
        wait_for('the Latin lettering again', lambda: d.execute_script(TITLE_PICTURE) == latin)
    if 'font' in run:
        wait_for(f'{run["font"]} on the title', lambda: d.execute_script(LABEL_FONT, 'Button12') == [run['font'], True])
    game.click('Button12')
    wait_for('the shop', lambda: not game.shown('Panel6'))
    only_its_own('new game')
    game.click('Button10')
    wait_for('the save question', lambda: d.find_elements(By.CSS_SELECTOR, '#question'))
    only_its_own('save question')
    game.answer(run['no'])

    # A game with goods and a name, loaded from the title: customers come.
    d.find_element(By.ID, 'import-file').send_keys(str(save))
    game.answer(run['yes'])  # it replaces the save of the game under way
    wait_for('the import', lambda: d.find_element(By.ID, 'export').is_enabled())
    game.load_page(url)
    game.click('Button13')
    wait_for('the load question', lambda: d.find_elements(By.CSS_SELECTOR, '#question'))
    only_its_own('load question')
    game.answer(run['yes'])
    wait_for('the shop', lambda: not game.shown('Panel6'))
    end = time.monotonic() + 90
    while not game.text('Label3'):
        only_its_own('shop')
        if time.monotonic() > end:
            fail('no customer within 90 s')
        time.sleep(1)
    only_its_own('a customer')
    check_label_widths(d, f'a customer in {name}')
    request = game.text('Label3')
    if 'font' in run and d.execute_script(LABEL_FONT, 'Label3') != [run['font'], True]:
        fail(f'the request is not drawn in {run["font"]}: {d.execute_script(LABEL_FONT, "Label3")}')

    # Japanese, at once and on the next start.
    switcher = d.find_element(By.ID, 'language')
    Select(switcher).select_by_value('ja')
    wait_for('the window in Japanese', lambda: JAPANESE.search(game.text('Button2') or ''))
    if game.text('Label3') and game.text('Label3') == request:
        fail(f'the request stayed in {name}: {request!r}')
    if d.execute_script('return document.documentElement.lang') != 'ja' or \
            d.find_element(By.ID, 'export').text != 'セーブデータを書き出す':
        fail(f'the page\'s own words stayed in {name}')
    game.load_page(url)
    if d.title != CAPTION or d.execute_script('return document.documentElement.lang') != 'ja' or \
            not JAPANESE.search(game.text('Button12') or ''):
        fail(f'Japanese was not kept: title {d.title!r}, new game {game.text("Button12")!r}')


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-web-'))
    server = driver = None
    try:
        prepared = scratch / 'prepared'
        prepared.mkdir()
        subprocess.run([tool, 'write', str(prepared), str(START_MONEY), '12', *SHELF_SLOTS], check=True)
        desktop_bytes = (prepared / 'data.dat').read_bytes()
        if len(desktop_bytes) != 85 + 4 * len(SHELF_SLOTS):
            fail(f'the desktop wrote {len(desktop_bytes)} bytes')
        damaged = scratch / 'damaged' / 'data.dat'
        damaged.parent.mkdir()
        damaged.write_bytes(desktop_bytes[:40])
        downloads = scratch / 'downloads'
        downloads.mkdir()

        server = Server(site)
        url = server.url

        driver = chromium(scratch / 'profile', downloads, 'ja')
        game = Game(driver)
        game.load_page(url)
        if driver.title != CAPTION:
            fail(f'title {driver.title!r}')
        if driver.find_element(By.ID, 'export').is_enabled():
            fail('export offered with an empty slot')

        # The desktop's file goes into the slot and comes back out unchanged.
        kept = driver.execute_script('return document.body.dataset.slotKept || ""')
        driver.find_element(By.ID, 'import-file').send_keys(str(prepared / 'data.dat'))
        game.slot_kept_after(kept)
        wait_for('export to be offered', lambda: driver.find_element(By.ID, 'export').is_enabled())
        driver.find_element(By.ID, 'export').click()
        exported = wait_for('the export', lambda: (downloads / 'data.dat').exists() and (downloads / 'data.dat'))
        time.sleep(0.3)
        if exported.read_bytes() != desktop_bytes:
            fail('the exported save differs from the imported one')
        exported.unlink()

        # Load it from the title.
        game.click('Button13')
        game.answer('はい')
        wait_for('the shop', lambda: not game.shown('Panel6'))
        wait_for('the money', lambda: game.money() == START_MONEY)
        if len(game.lines('ListBox1')) != len(SHELF_SLOTS):
            fail(f'shelf after load: {game.lines("ListBox1")}')

        # The first click readied the bell's audio, rendered from the same MIDI file.
        wait_for('the bell', lambda: driver.execute_script('return !!Bell.buffer && Bell.buffer.duration > 0'),
                 timeout=10)

        # Advertise: five pieces of money for a better name.
        costs_before = int(game.text('Label26'))
        game.click('Button5')
        wait_for('the advert paid', lambda: game.money() == START_MONEY - 5 and game.text('Label26') == str(costs_before + 5))
        check_label_widths(driver, 'the advert')

        # A customer comes by the rules; sell until a sale is made.
        sold = False
        end = time.monotonic() + 120
        while not sold and time.monotonic() < end:
            wait_for('a customer', lambda: game.text('Label3') and game.shown('Button2'), timeout=max(1, end - time.monotonic()))
            picture = driver.execute_script(
                'const c = Controls.els.find((e) => e && e.dataset.control === "Image1");'
                'const p = c.getContext("2d").getImageData(100, 100, 1, 1).data; return [p[0], p[1], p[2]];')
            if picture == [0, 0, 0]:
                fail('no customer picture')
            check_label_widths(driver, 'a customer')
            if shot:
                driver.find_element(By.ID, 'page').screenshot(shot)
                shot = None
            shelf = len(game.lines('ListBox1'))
            money = game.money()
            # A customer may haggle first: answer "売る" again while they wait.
            for _ in range(20):
                if not game.shown('Button2') or not game.text('Label3'):
                    break
                price = asked_price(game.text('Label3'))
                game.click('Button2')
                time.sleep(0.3)
                if len(game.lines('ListBox1')) < shelf:
                    sold = True
                    break
            if sold:
                countdown = game.text('Label28')
                wait_for(f'the takings of {price} on {money}', lambda: takings_shown(
                    game.money(), game.text('Label28'), money, countdown, price))
            else:
                # One who cannot be served (more pieces than the shelf holds,
                # an item it lacks) would wait 75 s to walk out: refuse them,
                # again if they plead.
                for _ in range(10):
                    if not game.text('Label3'):
                        break
                    if game.shown('Button3'):
                        game.click('Button3')
                    time.sleep(0.3)
                wait_for('the visit to end', lambda: not game.text('Label3'), timeout=90)
        if not sold:
            fail('no sale within two minutes')

        # Save; the slot is kept in the browser's storage.
        kept = driver.execute_script('return document.body.dataset.slotKept || ""')
        game.click('Button10')
        wait_for('the save question', lambda: driver.find_elements(By.CSS_SELECTOR, '#question'))
        countdown = game.text('Label28')
        wait_for('a heartbeat under the question', lambda: game.text('Label28') != countdown, timeout=5)
        game.answer('はい')
        game.slot_kept_after(kept)
        money = game.money()
        shelf = game.lines('ListBox1')
        saved = driver.execute_script('return Array.from(FS.readFile("/slot/data.dat"))')

        # Reload: the slot is read back from IndexedDB and loads.
        game.load_page(url)
        game.click('Button13')
        game.answer('はい')
        wait_for('the shop after reload', lambda: not game.shown('Panel6'))
        if game.lines('ListBox1') != shelf:
            fail(f'shelf after reload {game.lines("ListBox1")} != {shelf}')
        wait_for('the money after reload', lambda: game.money() == money)

        # On a slow line the page draws the title itself while the program
        # downloads, as the program's first frame then draws it.
        slow_line(driver, True)
        game.load_title_before_program(url)
        driver.execute_script(f'window.drawnByPage = ({TITLE_SHOWN})()')
        wait_for('the program\'s first frame', lambda: driver.execute_script(
            'return performance.getEntriesByName("magicshop-first-frame").length'))
        differences = driver.execute_script(f'return ({COMPARE_TITLES})(window.drawnByPage, ({TITLE_SHOWN})())')
        if differences:
            fail(f'the page\'s title differs from the program\'s: {differences}')
        # Nothing moved meanwhile: the loading words, the page's title, then
        # the program's, all in the game's box from the first paint on.
        shift = layout_shift(driver)
        if shift > MOST_SHIFT:
            fail(f'the page shifted by {shift:.3f} while the program replaced its title')

        # A click on that title waits for the program, which then carries it
        # out; the slot is read back long before the program's WebAssembly is
        # in, and the save loads.
        game.load_title_before_program(url)
        game.click('Button13')
        # (The sound switch's state waits there too, given at every start.)
        if not driver.execute_script(
                'return !Heartbeat.ready && Heartbeat.early.filter(([name]) => name === "_web_click").length === 1'):
            fail('the click on the page\'s title did not wait for the program')
        game.answer('はい')
        slow_line(driver, False)
        wait_for('the shop after a slow start', lambda: not game.shown('Panel6'))
        wait_for('the money after a slow start', lambda: game.money() == money)

        # Export: 85 + 4 N bytes that the desktop loads.
        driver.find_element(By.ID, 'export').click()
        exported = wait_for('the export', lambda: (downloads / 'data.dat').exists() and (downloads / 'data.dat'))
        time.sleep(0.3)
        data = exported.read_bytes()
        if list(data) != saved or len(data) != 85 + 4 * len(shelf):
            fail(f'exported {len(data)} bytes for {len(shelf)} lines')
        check = subprocess.run([tool, 'read', str(downloads)], capture_output=True, text=True)
        if check.returncode != 0 or check.stdout.split('\n')[0] != f'money {money}' or \
                check.stdout.split('\n')[1].split()[1:] != shelf:
            fail(f'the desktop read: {check.stdout} {check.stderr}')

        # A damaged file is refused and the slot keeps what it had.
        driver.find_element(By.ID, 'import-file').send_keys(str(damaged))
        game.answer('はい')
        wait_for('the refusal', lambda: game.error_text() == DAMAGED)
        driver.find_element(By.CSS_SELECTOR, '.cover.error button').click()
        if driver.execute_script('return Array.from(FS.readFile("/slot/data.dat"))') != saved:
            fail('the damaged file changed the slot')
        errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        if errors:
            fail(f'page errors: {errors}')
        print('page: title, load, bell, advert, sale, save, reload, export and refusal passed')
        driver.quit()

        for run in LANGUAGE_RUNS:
            driver = chromium(scratch / run['lang'], downloads, run['browser'])
            play_in_language(Game(driver), url, prepared / 'data.dat', run)
            print(f'page in {run["lang"]}: title, new game, question, load, customer, nothing past its control; '
                  'switched to Japanese and kept')
            driver.quit()
            driver = None
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
