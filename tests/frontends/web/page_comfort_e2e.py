#!/usr/bin/env python3
"""The sound and pause switches under the game, in headless Chromium: a
customer rings the bell with the sound on; turned off, the switch is kept over
a reload and the next customer comes without a ring. Pause stops the tax
countdown under a cover that says so; a key, or a click on the cover, goes on
with the game and the switch follows. The switches and the cover speak the
page's language after a switch to English, and fit a phone's screen.

Usage: page_comfort_e2e.py SITE_DIR SAVE_SLOT_TOOL [SHOTS_DIR]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Server, chromium  # noqa: E402
from page_e2e import Game, fail, wait_for  # noqa: E402

# Herb farm goods and a reputation that brings customers soon.
SHELF_SLOTS = ['0', '1', '2', '0', '1', '2', '0', '1']
START_MONEY = 1000
PHONE = (915, 412)
DESKTOP = (800, 720)
WORDS = {
    'ja': {'sound': '音', 'pause': '一時停止', 'paused': '一時停止中', 'resume': 'クリックするかキーを押すと再開します'},
    'en': {'sound': 'Sound', 'pause': 'Pause', 'paused': 'Paused', 'resume': 'Click or press any key to go on'},
}

# Counts the bell's rings from here on (the program asks Bell.ring for each).
COUNT_RINGS = """
if (!Bell.counted) {
  const ring = Bell.ring;
  Bell.rings = 0;
  Bell.ring = () => { Bell.rings += 1; ring(); };
  Bell.counted = true;
}"""

# What the switches and the cover show, and where the switches lie.
SWITCHES = """
const label = (id) => document.getElementById(id).closest('label');
const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const cover = document.getElementById('paused');
return {
  sound: document.getElementById('sound').checked, pause: document.getElementById('pause').checked,
  soundLabel: label('sound').textContent, pauseLabel: label('pause').textContent,
  covered: !cover.hidden && cover.getBoundingClientRect().width > 0,
  paused: cover.querySelector('strong').textContent, resume: cover.querySelector('span').textContent,
  boxes: [box(label('sound')), box(label('pause'))], view: [innerWidth, innerHeight],
  kept: localStorage.getItem('magicshop-sound'),
};"""


def switches(driver):
    return driver.execute_script(SWITCHES)


def send_customer_away(game):
    """No one at the counter: "売らない" until they leave, or "売る" to one
    who cannot be refused."""
    def gone():
        if game.text('Label3'):
            for button in ['Button3', 'Button2']:
                if game.shown(button):
                    game.click(button)
                    break
        return not game.text('Label3')
    wait_for('no customer', gone, timeout=60)


def countdown_moves(game, timeout=15):
    before = game.text('Label28')
    return wait_for('the tax countdown', lambda: game.text('Label28') != before, timeout=timeout)


def check_paused(game, language, where):
    """The cover over the game with its words in `language`, the switch on,
    and the tax countdown standing still."""
    shown = wait_for(f'the cover ({where})', lambda: (lambda s: s if s['covered'] else None)(switches(game.d)),
                     timeout=5)
    words = WORDS[language]
    if not shown['pause'] or shown['paused'] != words['paused'] or shown['resume'] != words['resume']:
        fail(f'paused ({where}): {shown}')
    standing = game.text('Label28')
    time.sleep(3)  # six of the heartbeat's periods
    if game.text('Label28') != standing:
        fail(f'the tax countdown ran while paused ({where}): {standing} -> {game.text("Label28")}')


def check_resumed(game, where):
    wait_for(f'the cover to go ({where})', lambda: not switches(game.d)['covered'], timeout=5)
    if switches(game.d)['pause']:
        fail(f'the pause switch stayed on ({where})')
    countdown_moves(game)


def check_fits(driver, where):
    """Each switch lies on the screen and is tall enough for a finger."""
    shown = switches(driver)
    width, height = shown['view']
    for left, top, right, bottom in shown['boxes']:
        if left < -0.5 or top < -0.5 or right > width + 0.5 or bottom > height + 0.5 or bottom - top < 24:
            fail(f'a switch off the screen or too small ({where}): {shown}')


def metrics(driver, size, mobile):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': size[0], 'height': size[1], 'deviceScaleFactor': 2.625 if mobile else 1, 'mobile': mobile})
    time.sleep(0.5)  # the page fits itself on resize


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-comfort-'))
    server = driver = None
    try:
        prepared = scratch / 'prepared'
        prepared.mkdir()
        subprocess.run([tool, 'write', str(prepared), str(START_MONEY), '12', *SHELF_SLOTS], check=True)
        server = Server(site)
        driver = chromium(scratch / 'profile', 'ja')
        game = Game(driver)
        d = driver

        def load_shop():
            game.load_page(server.url)
            d.execute_script(COUNT_RINGS)
            game.click('Button13')
            game.answer('はい')
            wait_for('the shop', lambda: not game.shown('Panel6') and game.money() == START_MONEY)

        def customer_rings():
            send_customer_away(game)
            rings = d.execute_script('return Bell.rings')
            wait_for('a customer', lambda: game.text('Label3'), timeout=120)
            return d.execute_script('return Bell.rings') - rings

        game.load_page(server.url)
        shown = switches(d)
        if not shown['sound'] or shown['pause'] or shown['covered'] or shown['kept'] is not None:
            fail(f'the switches at the first start: {shown}')
        kept = d.execute_script('return document.body.dataset.slotKept || ""')
        d.find_element(By.ID, 'import-file').send_keys(str(prepared / 'data.dat'))
        game.slot_kept_after(kept)

        # The bell rings for a customer with the sound on: what is counted is
        # what the program asks for.
        load_shop()
        if customer_rings() < 1:
            fail('a customer came without the bell, with the sound on')

        # Off, kept over a reload, and no customer rings it.
        d.find_element(By.ID, 'sound').click()
        if switches(d)['kept'] != 'false':
            fail(f'the sound switch was not kept: {switches(d)}')
        load_shop()
        if switches(d)['sound']:
            fail('the sound came back on after a reload')
        if customer_rings() != 0:
            fail('the bell rang with the sound off')

        # Pause from the switch; a key goes on.
        send_customer_away(game)
        countdown_moves(game)
        d.find_element(By.ID, 'pause').click()
        check_paused(game, 'ja', 'the switch')
        ActionChains(d).send_keys('x').perform()
        check_resumed(game, 'a key')
        # Again; a click on the cover goes on.
        d.find_element(By.ID, 'pause').click()
        check_paused(game, 'ja', 'the switch again')
        d.find_element(By.ID, 'paused').click()
        check_resumed(game, 'a click on the cover')

        # English in place: the switches' words and the cover's.
        Select(d.find_element(By.ID, 'language')).select_by_value('en')
        for language in ['en', 'ja']:
            if language == 'ja':
                Select(d.find_element(By.ID, 'language')).select_by_value('ja')
            words = WORDS[language]
            shown = wait_for(f'the switches in {language}', lambda: (lambda s: s if s['soundLabel'] == words['sound']
                                                                     else None)(switches(d)), timeout=5)
            if shown['pauseLabel'] != words['pause']:
                fail(f'the switches in {language}: {shown}')
            send_customer_away(game)
            d.find_element(By.ID, 'pause').click()
            check_paused(game, language, language)
            check_fits(d, f'desktop, {language}')
            if shots:
                d.save_screenshot(str(shots / f'page-paused-{language}.png'))
            metrics(d, PHONE, True)
            check_fits(d, f'phone, {language}')
            if not switches(d)['covered']:
                fail(f'the cover went on a phone ({language})')
            if shots:
                d.save_screenshot(str(shots / f'page-paused-{language}-phone.png'))
            metrics(d, DESKTOP, False)
            ActionChains(d).send_keys('x').perform()
            check_resumed(game, f'a key in {language}')
        print('page: the bell silenced and kept over a reload, pause stops the tax countdown under its cover '
              'and a key or a click goes on, in Japanese and English, on a desktop and a phone')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
