#!/usr/bin/env python3
"""The shop's books on the page, in headless Chromium: the button under the
game opens the panel while the game goes on; it lists what the player's
advertising cost and draws its charts; Escape closes it and gives the focus
back to the button. The books are kept with the save in the browser's storage:
after a save and a reload, loading that save brings them back. In English the
panel speaks English, and on a phone held upright it fits the screen.

Usage: page_ledger_e2e.py SITE_DIR [SCREENSHOT_DIR]"""
import pathlib
import shutil
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import Server, chromium
from page_e2e import Game, fail, wait_for

PHONE = (390, 844)


def panel(driver):
    """What the panel shows: whether it is open, its title and its latest entries."""
    return driver.execute_script(
        'const p = document.getElementById("ledger");'
        'const rows = [...document.querySelectorAll("#ledger-latest-table tbody tr")]'
        '  .map((r) => [...r.cells].map((c) => c.textContent));'
        'return {open: !p.hidden, title: document.getElementById("ledger-title").textContent, rows};')


def inked(driver, canvas):
    """How many pixels of a chart's canvas were drawn on."""
    return driver.execute_script(
        'const c = document.getElementById(arguments[0]);'
        'const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;'
        'let n = 0; for (let i = 3; i < d.length; i += 4) n += d[i] > 0 ? 1 : 0; return n;', canvas)


def open_books(driver):
    driver.find_element(By.ID, 'ledger-open').click()
    return wait_for('the books', lambda: (lambda p: p if p['open'] and p['title'] else None)(panel(driver)),
                    timeout=10)


def advertised(rows, count):
    return len([r for r in rows if r[4] == '-5']) == count


def main():
    site = sys.argv[1]
    shots = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-ledger-'))
    server = driver = None
    try:
        server = Server(site)
        driver = chromium(scratch / 'profile', 'ja-JP')
        game = Game(driver)
        game.load_page(server.url)
        game.click('Button12')
        wait_for('the shop', lambda: not game.shown('Panel6'))
        for _ in range(2):
            game.click('Button5')
        wait_for('the advertising paid', lambda: game.money() == 20)

        shown = open_books(driver)
        if shown['title'] != '帳簿' or not advertised(shown['rows'], 2):
            fail(f'the books after advertising twice: {shown}')
        for canvas in ['ledger-money', 'ledger-periods']:
            if inked(driver, canvas) == 0:
                fail(f'nothing drawn on {canvas}')
        # The game goes on behind the panel.
        countdown = game.text('Label28')
        wait_for('a tick behind the books', lambda: game.text('Label28') != countdown, timeout=10)
        if shots:
            driver.save_screenshot(str(shots / 'page-ledger-ja.png'))
        driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        wait_for('the books to close', lambda: not panel(driver)['open'], timeout=5)
        if driver.switch_to.active_element.get_attribute('id') != 'ledger-open':
            fail('the focus did not go back to the books button')

        # Saved with the game, in the browser's storage; back after a reload and a load.
        kept = driver.execute_script('return document.body.dataset.slotKept || ""')
        game.click('Button10')
        game.answer('はい')
        game.slot_kept_after(kept)
        game.load_page(server.url)
        game.click('Button13')
        game.answer('はい')
        wait_for('the saved shop', lambda: not game.shown('Panel6') and game.money() == 20)
        shown = open_books(driver)
        if not advertised(shown['rows'], 2):
            fail(f'the books after a load: {shown}')
        driver.find_element(By.ID, 'ledger-close').click()

        # In English.
        Select(driver.find_element(By.ID, 'language')).select_by_value('en')
        wait_for('the page in English', lambda: driver.find_element(By.ID, 'ledger-open').text == 'Ledger', timeout=10)
        shown = open_books(driver)
        if shown['title'] != 'Ledger':
            fail(f'the books in English: {shown}')
        if shots:
            driver.save_screenshot(str(shots / 'page-ledger-en.png'))

        # On a phone held upright the panel fits the screen's width.
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': PHONE[0], 'height': PHONE[1], 'deviceScaleFactor': 2, 'mobile': True})
        driver.execute_script('window.dispatchEvent(new Event("resize"))')
        box = driver.execute_script('const r = document.getElementById("ledger").getBoundingClientRect();'
                                    'return [r.left, r.right, window.innerWidth];')
        if box[0] < 0 or box[1] > box[2] + 0.5:
            fail(f'the books on a phone reach past the screen: {box}')
        if shots:
            driver.save_screenshot(str(shots / 'page-ledger-phone.png'))
        print('page: the books open under the game, list and chart the advertising, close on Escape, '
              'come back with their save, speak English, and fit a phone')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
