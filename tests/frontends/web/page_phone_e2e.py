#!/usr/bin/env python3
"""The web page on a phone in headless Chromium (915 x 412 and 412 x 915 at
2.625 device pixels a CSS pixel, touch), end to end: the game fits the screen
with every control on it, real touch events load a game, equip by a double
tap, buy and sell; the portrait hint; quitting and starting again; a second
tab that waits while the first plays; a reload without a network that starts
and loads the save; and an updated build taken up at the next start.

Usage: page_phone_e2e.py SITE_DIR SAVE_SLOT_TOOL [SHOTS_DIR]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.by import By

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from counter import asked_price, takings_shown  # noqa: E402
from browser import Server, chromium  # noqa: E402
from page_e2e import MOST_SHIFT, Game, fail, layout_shift, wait_for  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[3] / 'frontends' / 'web'
RATIO = 2.625
LANDSCAPE = (915, 412)
PORTRAIT = (412, 915)
ZOOMED = (853, 480)
# A knife on the first line to equip, herbs to sell; a reputation that brings
# customers soon.
SHELF_SLOTS = ['5', '0', '1', '2', '0', '1', '2', '0']
START_MONEY = 1000


class Phone(Game):
    def __init__(self, driver, shots):
        super().__init__(driver)
        self.shots = shots

    def shot(self, name):
        if self.shots:
            self.d.save_screenshot(str(self.shots / f'{name}.png'))

    def centre(self, element):
        r = self.d.execute_script('const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];',
                                  element)
        return r[0] + r[2] / 2, r[1] + r[3] / 2

    def touch(self, x, y):
        self.d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        self.d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def tap(self, name):
        if not self.shown(name):
            fail(f'{name} cannot be tapped')
        self.touch(*self.centre(self.element(name)))

    # A line of a list, by its row, in screen coordinates at the game's scale.
    def line_point(self, name, row):
        return self.d.execute_script("""
            const el = Controls.els.find((e) => e && e.dataset.control === arguments[0]);
            const line = el.children[arguments[1]].getBoundingClientRect();
            return [line.left + 20, line.top + line.height / 2];""", name, row)

    def tap_answer(self, choice):
        box = wait_for('a question', lambda: self.d.find_elements(By.CSS_SELECTOR, '#question'))[0]
        button = [b for b in box.find_elements(By.TAG_NAME, 'button') if b.text == choice]
        if not button:
            fail(f'no {choice} in the question')
        self.touch(*self.centre(button[0]))
        wait_for('the question to close', lambda: not self.d.find_elements(By.CSS_SELECTOR, '#question'))

    def playing(self):
        return self.d.execute_script('return typeof Heartbeat !== "undefined" && Heartbeat.ready && Pack.ready '
                                     '&& Controls.els.length > 0')

    def open(self, url):
        self.d.get(url)
        wait_for('the game to start', self.playing)

    def version(self):
        return self.d.execute_script('return document.querySelector("meta[name=magicshop-version]").content')


def metrics(driver, size, ratio=RATIO, mobile=True):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': size[0], 'height': size[1], 'deviceScaleFactor': ratio, 'mobile': mobile})
    wait_for('the page to fit again', lambda: driver.execute_script(
        'return document.documentElement.clientWidth === arguments[0]', size[0]))
    time.sleep(0.3)


def no_worker_debugger(driver):
    """The driver attaches its debugger to the service workers of each tab it
    opens, and a worker under a debugger never idles: a skipped wait for an
    update then lasts the browser's five minutes, and page loads with it. A
    player's browser has no debugger attached."""
    driver.execute_cdp_cmd('Target.setAutoAttach', {'autoAttach': False, 'waitForDebuggerOnStart': False,
                                                    'flatten': True})
    for target in driver.execute_cdp_cmd('Target.getTargets', {})['targetInfos']:
        if target['type'] == 'service_worker' and target['attached']:
            driver.execute_cdp_cmd('Target.detachFromTarget', {'targetId': target['targetId']})
    if any(t['type'] == 'service_worker' and t['attached']
           for t in driver.execute_cdp_cmd('Target.getTargets', {})['targetInfos']):
        fail('a service worker is still under the debugger')


# Each button and radio button that can be tapped: its tappable area (itself
# and the transparent area around it, as far as the panels it lies on show it)
# in CSS pixels, the points of that area where a tap would land elsewhere, and
# whether another control's area meets it across its width and its height.
TOUCH_AREAS = """
const found = [];
const other = (x, y, el) => {
  const at = document.elementFromPoint(x, y);
  const control = at && at.closest('#game .button, #game .radio');
  return !!control && control !== el;
};
Controls.els.forEach((el, index) => {
  if (!el || !(el.classList.contains('button') || el.classList.contains('radio')) || !el.getClientRects().length) return;
  const own = el.getBoundingClientRect();
  const middle = document.elementFromPoint(own.left + own.width / 2, own.top + own.height / 2);
  if (!middle || !el.contains(middle)) return;  // under a cover
  const hit = el.querySelector(':scope > .hit');
  const h = hit ? hit.getBoundingClientRect() : own;
  const area = { left: Math.min(own.left, h.left), top: Math.min(own.top, h.top),
                 right: Math.max(own.right, h.right), bottom: Math.max(own.bottom, h.bottom) };
  for (let p = el.parentElement; p; p = p.parentElement) {
    if (getComputedStyle(p).overflow === 'visible') continue;
    const r = p.getBoundingClientRect();
    area.left = Math.max(area.left, r.left); area.top = Math.max(area.top, r.top);
    area.right = Math.min(area.right, r.right); area.bottom = Math.min(area.bottom, r.bottom);
    if (p.id === 'game') break;
  }
  const cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  const astray = [];
  for (const [x, y] of [[area.left + 1, area.top + 1], [area.right - 1, area.top + 1], [area.left + 1, area.bottom - 1],
                        [area.right - 1, area.bottom - 1]]) {
    const at = document.elementFromPoint(x, y);
    if (!at || !el.contains(at)) astray.push([Math.round(x), Math.round(y), at ? at.dataset.control || at.className : null]);
  }
  found.push({ name: el.dataset.control, width: area.right - area.left, height: area.bottom - area.top, astray,
               own: [own.width, own.height],
               metAcross: other(area.left - 1, cy, el) && other(area.right + 1, cy, el),
               metAbove: other(cx, area.top - 1, el) && other(cx, area.bottom + 1, el) });
});
return found;"""


def check_touch_areas(phone, where):
    """Every button and radio button a finger can reach takes taps over at
    least 24 x 24 CSS pixels, all of it its own, unless its neighbours stand
    closer than that: then its area reaches theirs, leaving no gap between
    (the radio buttons, 24 of the game's pixels apart, at a phone's scale).
    The area around a small control is transparent: it keeps its look."""
    areas = phone.d.execute_script(TOUCH_AREAS)
    if not areas:
        fail(f'no button to tap ({where})')
    small = [a for a in areas if (a['width'] < 23.5 and not a['metAcross']) or
             (a['height'] < 23.5 and not a['metAbove']) or a['astray']]
    if small:
        fail(f'touch areas too small or not their own ({where}): {small}')
    if not any(a['own'][1] < 24 for a in areas):
        fail(f'no control smaller than a fingertip to check ({where}): {areas}')


def check_fits(phone, size):
    """The game and the page's buttons lie on the screen, the game as large as
    the room beside the buttons allows; the pictures are drawn at device pixels."""
    report = phone.d.execute_script("""
        const out = [];
        const on = (el) => { const r = el.getBoundingClientRect();
          return r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5; };
        for (const el of Controls.els) {
          if (!el || !el.getClientRects().length) continue;
          if (!on(el)) out.push(el.dataset.control);
        }
        for (const id of ['game', 'export', 'import']) if (!on(document.getElementById(id))) out.push(id);
        const g = document.getElementById('game').getBoundingClientRect();
        const images = Controls.els.filter((e) => e && e.tagName === 'CANVAS' && e.getClientRects().length)
          .map((e) => [e.width, Math.round(parseFloat(e.style.width) * Fit.scale * devicePixelRatio)]);
        return {off: out, width: g.width, height: g.height, scrollable: document.scrollingElement.scrollHeight > innerHeight,
                images};""")
    if report['off']:
        fail(f'off the {size} screen: {report["off"]}')
    if abs(report['width'] / report['height'] - 688 / 453) > 0.01:
        fail(f'the game lost its shape: {report}')
    if max(report['width'] / size[0], report['height'] / size[1]) < 0.75:
        fail(f'the game is smaller than the screen allows: {report}')
    if report['scrollable']:
        fail('the page scrolls')
    if not report['images'] or any(abs(w - want) > 1 for w, want in report['images']):
        fail(f'pictures not at device pixels: {report["images"]}')


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-phone-'))
    server = driver = None
    try:
        prepared = scratch / 'prepared'
        prepared.mkdir()
        subprocess.run([tool, 'write', str(prepared), str(START_MONEY), '12', *SHELF_SLOTS], check=True)
        served = scratch / 'site'
        shutil.copytree(site, served)

        server = Server(str(served))
        url = server.url

        driver = chromium(scratch / 'profile', 'ja', window=None, mobile={
            'deviceMetrics': {'width': LANDSCAPE[0], 'height': LANDSCAPE[1], 'pixelRatio': RATIO, 'touch': True,
                              'mobile': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
                         'Chrome/120.0 Mobile Safari/537.36'})
        no_worker_debugger(driver)
        driver.set_page_load_timeout(60)
        phone = Phone(driver, shots)
        phone.open(url)
        shift = layout_shift(driver)
        if shift > MOST_SHIFT:
            fail(f'the page shifted by {shift:.3f} while it loaded')
        metrics(driver, LANDSCAPE)
        check_fits(phone, LANDSCAPE)
        check_touch_areas(phone, 'title')
        phone.shot('landscape-title')
        # A desktop browser's 1280 x 720 window at 150 % zoom: fewer CSS pixels,
        # more device pixels to each.
        metrics(driver, ZOOMED, ratio=1.5, mobile=False)
        check_fits(phone, ZOOMED)
        phone.shot('desktop-150-percent')
        metrics(driver, LANDSCAPE)

        # Portrait: the game fits the width, and the page suggests turning.
        metrics(driver, PORTRAIT)
        if not driver.find_element(By.ID, 'turn').is_displayed():
            fail('no hint to turn the phone in portrait')
        check_fits(phone, PORTRAIT)
        phone.shot('portrait-hint')
        metrics(driver, LANDSCAPE)
        if driver.find_element(By.ID, 'turn').is_displayed():
            fail('the hint to turn stays in landscape')

        # A save into the slot, then loaded by touch.
        kept = driver.execute_script('return document.body.dataset.slotKept || ""')
        driver.find_element(By.ID, 'import-file').send_keys(str(prepared / 'data.dat'))
        phone.slot_kept_after(kept)
        phone.tap('Button13')
        phone.tap_answer('はい')
        wait_for('the shop', lambda: not phone.shown('Panel6'))
        wait_for('the money', lambda: phone.money() == START_MONEY)
        check_fits(phone, LANDSCAPE)
        wait_for('the shop\'s touch areas', lambda: phone.d.execute_script(
            'return document.querySelectorAll("#game .hit").length > 0'))
        check_touch_areas(phone, 'shop')
        hint = driver.execute_script(
            'return Controls.els.find((e) => e && e.dataset.control === "ListBox1").dataset.hint')
        if 'ダブルタップ' not in hint or 'クリック' in hint:
            fail(f'the shelf\'s hint on a touch screen: {hint!r}')

        # Equip the knife by a double tap on its line (not while a customer
        # is at the counter, when nothing changes hands). A customer waits for
        # an answer as long as it takes: "売らない" until they leave.
        def no_customer():
            if phone.text('Label3') and phone.shown('Button3'):
                phone.tap('Button3')
            return not phone.text('Label3')

        for _ in range(5):
            wait_for('no customer', no_customer, timeout=90)
            x, y = phone.line_point('ListBox1', 0)
            phone.touch(x, y)
            phone.touch(x, y)
            if wait_for_or_none(lambda: phone.text('Label15') == 'ナイフ'):
                break
        if phone.text('Label15') != 'ナイフ' or 'ナイフ' in phone.lines('ListBox1'):
            fail(f'the double tap did not equip: {phone.text("Label15")!r} {phone.lines("ListBox1")}')

        # Buy from the herb farm: its radio button, a line of its goods, "仕入れる".
        phone.tap('RadioButton1')
        wait_for('the farm\'s goods', lambda: phone.lines('ListBox2'))
        shelf, money = len(phone.lines('ListBox1')), phone.money()
        phone.touch(*phone.line_point('ListBox2', 0))
        wait_for('the goods line selected', lambda: driver.execute_script(
            'return Controls.lists[Controls.els.findIndex((e) => e && e.dataset.control === "ListBox2")].selected') == 0)
        phone.tap('Button1')
        wait_for('the purchase', lambda: len(phone.lines('ListBox1')) == shelf + 1)
        wait_for('the price paid', lambda: phone.money() < money)
        phone.shot('landscape-shop')

        # Sell by touch to a customer who comes by the rules.
        sold = False
        end = time.monotonic() + 150
        while not sold and time.monotonic() < end:
            wait_for('a customer', lambda: phone.text('Label3') and phone.shown('Button2'),
                     timeout=max(1, end - time.monotonic()))
            phone.shot('landscape-customer')
            shelf, money = len(phone.lines('ListBox1')), phone.money()
            for _ in range(20):
                if not phone.shown('Button2') or not phone.text('Label3'):
                    break
                price = asked_price(phone.text('Label3'))
                phone.tap('Button2')
                time.sleep(0.3)
                if len(phone.lines('ListBox1')) < shelf:
                    sold = True
                    break
            if sold:
                countdown = phone.text('Label28')
                wait_for(f'the takings of {price} on {money}', lambda: takings_shown(
                    phone.money(), phone.text('Label28'), money, countdown, price))
            else:
                for _ in range(10):
                    if not phone.text('Label3'):
                        break
                    if phone.shown('Button3'):
                        phone.tap('Button3')
                    time.sleep(0.3)
                wait_for('the visit to end', lambda: not phone.text('Label3'), timeout=90)
        if not sold:
            fail('no sale by touch')

        # "終了": the page says the game has ended and starts it again.
        phone.tap('Button11')
        wait_for('the end notice', lambda: driver.find_element(By.ID, 'notice').is_displayed())
        if driver.find_element(By.ID, 'notice-text').text != 'ゲームを終了しました。':
            fail(f'end notice {driver.find_element(By.ID, "notice-text").text!r}')
        phone.shot('ended')
        phone.touch(*phone.centre(driver.find_element(By.ID, 'again')))
        wait_for('the title again', lambda: phone.playing() and phone.shown('Panel6'))

        # Offline: the service worker has kept the site; a reload without a
        # network starts the game and loads the save.
        wait_for('the service worker', lambda: driver.execute_script('return !!navigator.serviceWorker.controller'))
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        phone.open(url)
        phone.tap('Button13')
        phone.tap_answer('はい')
        wait_for('the saved money offline', lambda: phone.money() == START_MONEY)
        phone.shot('offline-loaded')
        # The how-to-play page and its pictures are kept too.
        driver.get(url + 'help/help.ja.html')
        wait_for('the how-to-play page offline', lambda: driver.execute_script(
            'const pictures = [...document.images];'
            'return document.title !== "" && pictures.length > 0 && pictures.every((p) => p.complete && p.naturalWidth > 0)'))
        phone.shot('offline-help')
        phone.open(url)
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})

        # A second tab waits while the first holds the game, and plays once
        # the first is closed.
        first = driver.current_window_handle
        driver.switch_to.new_window('tab')
        second = driver.current_window_handle
        driver.get(url)
        wait_for('the refusal', lambda: driver.find_element(By.ID, 'notice').is_displayed())
        if '別のタブ' not in driver.find_element(By.ID, 'notice-text').text:
            fail(f'second tab says {driver.find_element(By.ID, "notice-text").text!r}')
        time.sleep(1)
        # Its title may show under the notice, but it reads no slot and takes
        # no input.
        if driver.execute_script('return Slot.read || Pack.ready'):
            fail('the second tab plays')
        # Nor does it take a file for the slot: a damaged one would be refused
        # with a box once it plays, had it been kept waiting.
        damaged = scratch / 'damaged.dat'
        damaged.write_bytes(b'not a save')
        driver.find_element(By.ID, 'import-file').send_keys(str(damaged))
        phone.shot('second-tab-refused')
        driver.switch_to.window(first)
        driver.close()
        driver.switch_to.window(second)
        no_worker_debugger(driver)
        wait_for('the second tab to play', lambda: phone.playing() and
                 not driver.find_element(By.ID, 'notice').is_displayed())
        time.sleep(1)
        if driver.find_elements(By.CSS_SELECTOR, '.cover.error'):
            fail('the second tab took a file for the slot while it waited')
        phone.shot('second-tab-plays')

        # An update: a changed file gives the build a new version. The open
        # page goes on with the old; the next start after the new one is in
        # runs the new one.
        old = phone.version()
        with open(served / 'img.js', 'a', encoding='utf-8') as f:
            f.write('// updated\n')
        new = subprocess.run(['/usr/bin/python3', str(SOURCE / 'stamp_site.py'), str(SOURCE / 'site'), str(served)],
                             check=True, capture_output=True, text=True).stdout.strip()
        if new == old:
            fail('the changed build kept its version')
        phone.open(url)
        if phone.version() != old:
            fail('the new build took over a page without waiting')
        wait_for('the update to be ready', lambda: driver.execute_script(
            'return navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))'), timeout=60)
        # The browser lets the new worker take over once the old one has
        # nothing in hand, which a start's own requests can hold up: the new
        # build must play by the third start at the latest.
        for start in range(3):
            phone.open(url)
            if wait_for_or_none(lambda: phone.playing() and phone.version() == new, timeout=20):
                break
        else:
            fail(f'the new build did not play by the third start (still {phone.version()})')
        if driver.execute_script('return caches.keys()') != [f'magicshop-{new}']:
            fail(f'caches after the update: {driver.execute_script("return caches.keys()")}')

        errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        if errors:
            fail(f'page errors: {errors}')
        print('phone page: fit, portrait hint, touch load, equip, buy, sell, end, offline, second tab, update passed')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


def wait_for_or_none(condition, timeout=2.0):
    try:
        return wait_for('', condition, timeout)
    except AssertionError:
        return None


if __name__ == '__main__':
    main()
