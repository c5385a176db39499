#!/usr/bin/env python3
"""The page explains itself, in headless Chromium: the favicon is the game's
icon; a hint shows on hover and on a long press, in the language chosen under
the game, and while a customer waits it never covers the request line
(Label3); the link under the game leads to a page in every language, and
opens the how-to-play page in Japanese, with its pictures, and from there the
English one.

Usage: page_help_e2e.py SITE_DIR SAVE_SLOT_TOOL [SCREENSHOT_DIR]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from browser import Server, chromium
from page_e2e import Game, fail, wait_for

# A shelf of herb farm goods and a reputation of 12: a customer comes soon.
SHELF_SLOTS = ['0', '1', '2', '0', '1', '2']


def tooltip(driver):
    """The shown hint's text and box, or None."""
    return driver.execute_script(
        'const t = document.getElementById("tooltip");'
        'if (!t || t.style.display === "none" || t.style.visibility === "hidden") return null;'
        'const r = t.getBoundingClientRect();'
        'return {text: t.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom};')


def box_of(game, name):
    return game.d.execute_script('const r = arguments[0].getBoundingClientRect();'
                                 'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};',
                                 game.element(name))


def overlaps(a, b):
    return a['left'] < b['right'] and b['left'] < a['right'] and a['top'] < b['bottom'] and b['top'] < a['bottom']


def hover(game, name):
    ActionChains(game.d).move_to_element(game.element(name)).perform()
    return wait_for(f'the hint of {name}', lambda: tooltip(game.d), timeout=5)


def leave(game):
    ActionChains(game.d).move_to_element(game.d.find_element(By.ID, 'help')).perform()
    wait_for('the hint to go', lambda: tooltip(game.d) is None, timeout=5)


def expect_hint(game, name, words):
    shown = hover(game, name)
    hint = game.element(name).get_attribute('data-hint')
    if shown['text'] != hint or words not in hint:
        fail(f'{name}: the hint shown is {shown["text"]!r}, its own {hint!r}, expected to hold {words!r}')
    return shown


def images_loaded(driver):
    return driver.execute_script(
        'const all = [...document.images];'
        'return all.length > 0 && all.every((i) => i.complete && i.naturalWidth > 0) ? all.length : 0;')


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-help-'))
    server = driver = None
    try:
        subprocess.run([tool, 'write', str(scratch), '1000', '12', *SHELF_SLOTS], check=True)
        server = Server(site)
        url = server.url
        # A Japanese player: the page speaks the browser's language.
        driver = chromium(scratch / 'profile', 'ja-JP')
        game = Game(driver)
        game.load_page(url)

        # The favicon is the generated icon.
        icon = driver.execute_script(
            'const r = await fetch(document.querySelector("link[rel=icon]").href);'
            'const b = new Uint8Array(await r.arrayBuffer()); return [r.status, ...b.slice(1, 4)];')
        if icon != [200, ord('P'), ord('N'), ord('G')]:
            fail(f'the favicon: {icon}')

        # The link under the game leads to a page in every language the page
        # offers: the language's own, or the Japanese one.
        for language in [o.get_attribute('value') for o in Select(driver.find_element(By.ID, 'language')).options]:
            Select(driver.find_element(By.ID, 'language')).select_by_value(language)
            status = driver.execute_script('return (await fetch(document.getElementById("help").href)).status;')
            if status != 200:
                fail(f'the help link in {language}: {driver.find_element(By.ID, "help").get_attribute("href")} '
                     f'answers {status}')
        Select(driver.find_element(By.ID, 'language')).select_by_value('ja')

        # On the title, and with the shop open: what a control does and costs.
        expect_hint(game, 'Button12', '新しいゲーム')
        leave(game)
        # In the language chosen under the game, and back.
        for language, words in [('en', 'Starts a new game'), ('ja', '新しいゲーム')]:
            Select(driver.find_element(By.ID, 'language')).select_by_value(language)
            wait_for(f'the hints in {language}', lambda: words in game.element('Button12').get_attribute('data-hint'),
                     timeout=5)
            expect_hint(game, 'Button12', words)
            leave(game)
        driver.find_element(By.ID, 'import-file').send_keys(str(scratch / 'data.dat'))
        game.click('Button13')
        game.answer('はい')
        wait_for('the shop', lambda: not game.shown('Panel6'))
        expect_hint(game, 'Button4', '用心棒代100G')
        leave(game)

        # While a customer waits, no hint covers the request.
        wait_for('a customer', lambda: game.text('Label3') and game.shown('Button2'), timeout=90)
        request = box_of(game, 'Label3')
        for name, words in [('Button2', '売ります'), ('Button3', '断ります'), ('Button5', '5G'), ('ListBox1', 'ダブルクリック')]:
            shown = expect_hint(game, name, words)
            if overlaps(shown, request):
                fail(f'the hint of {name} {shown} covers the request line {request}')
            if shots and name == 'Button5':
                driver.save_screenshot(str(shots / 'page-tooltip.png'))
            leave(game)

        # A long press on a touch screen shows the hint too, clear of the request.
        button = box_of(game, 'Button5')
        point = {'x': (button['left'] + button['right']) / 2, 'y': (button['top'] + button['bottom']) / 2}
        money = game.money()
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [point]})
        shown = wait_for('the hint of a long press', lambda: tooltip(driver), timeout=5)
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        if '5G' not in shown['text'] or (game.text('Label3') and overlaps(shown, box_of(game, 'Label3'))):
            fail(f'the long press showed {shown}')
        # Lifting the finger leaves the hint up to read, and presses nothing.
        time.sleep(0.5)
        if tooltip(driver) is None or game.money() != money:
            fail(f'after the long press: hint {tooltip(driver)}, money {game.money()} (was {money})')
        wait_for('the hint to go by itself', lambda: tooltip(driver) is None, timeout=10)

        # The link under the game opens the how-to-play page with its pictures.
        game_tab = driver.current_window_handle
        driver.find_element(By.ID, 'help').click()
        wait_for('the help tab', lambda: len(driver.window_handles) > 1, timeout=10)
        driver.switch_to.window([h for h in driver.window_handles if h != game_tab][0])
        wait_for('the Japanese page', lambda: driver.title.startswith('遊び方'), timeout=10)
        count = wait_for('its pictures', lambda: images_loaded(driver), timeout=10)
        if shots:
            driver.save_screenshot(str(shots / 'page-help-ja.png'))
        driver.find_element(By.LINK_TEXT, 'English').click()
        wait_for('the English page', lambda: driver.title.startswith('How to play'), timeout=10)
        wait_for('its pictures', lambda: images_loaded(driver) == count, timeout=10)
        if shots:
            driver.save_screenshot(str(shots / 'page-help-en.png'))
        print(f'page: favicon, hints on hover and long press clear of the request line, help page with {count} pictures')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
