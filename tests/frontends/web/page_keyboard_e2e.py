#!/usr/bin/env python3
"""The web page played from the keyboard alone in headless Chromium, with real
key events: the title read as two buttons and nothing of the shop beneath it,
a new game, the shop's lists, radio buttons and disabled buttons as a screen
reader gets them (Chromium's accessibility tree), then a saved game loaded and
played: buy from a supplier, sell to a customer, equip, save, set out.

Usage: page_keyboard_e2e.py SITE_DIR SAVE_SLOT_TOOL [SCREENSHOT_DIR]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from counter import asked_price, takings_shown  # noqa: E402
from browser import Server, chromium  # noqa: E402
from page_e2e import MOST_SHIFT, Game, fail, layout_shift, wait_for  # noqa: E402

START_MONEY = 1000
# Herbs a customer always finds, and a sword to equip (catalogue slot 11).
SHELF_SLOTS = ['0', '1', '2', '0', '1', '2', '0', '1', '11']
SWORD = 'ロングソード'


class Keyboard:
    def __init__(self, driver):
        self.d = driver

    def press(self, *keys):
        chain = ActionChains(self.d)
        for key in keys:
            chain.send_keys(key)
        chain.perform()
        time.sleep(0.05)

    def shift_tab(self):
        ActionChains(self.d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        time.sleep(0.05)

    def focused(self):
        return self.d.execute_script('const a = document.activeElement; return a && a.dataset ? a.dataset.control || null : null;')

    def reach(self, name, limit=50):
        for _ in range(limit):
            if self.focused() == name:
                return True
            self.press(Keys.TAB)
        return False

    def tab_to(self, name, limit=50):
        if not self.reach(name, limit):
            fail(f'Tab never reached {name} (at {self.focused()})')


def ax_nodes(driver):
    """The nodes a screen reader gets: (role, name, properties) of each one not ignored."""
    driver.execute_cdp_cmd('Accessibility.enable', {})
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    found = []
    for node in nodes:
        if node.get('ignored'):
            continue
        props = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
        found.append((node.get('role', {}).get('value'), node.get('name', {}).get('value', ''), props))
    return found


def box_tree(driver):
    """The open box as a screen reader gets it: (role, name, description,
    modal), and the names of the buttons it can still reach."""
    driver.execute_cdp_cmd('Accessibility.enable', {})
    boxes, buttons = [], []
    for node in driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']:
        if node.get('ignored'):
            continue
        role = node.get('role', {}).get('value')
        props = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
        name = node.get('name', {}).get('value', '')
        if role in ('dialog', 'alertdialog'):
            boxes.append((role, name, node.get('description', {}).get('value', ''), props.get('modal')))
        elif role == 'button':
            buttons.append(name)
    return boxes, buttons


def in_question(driver):
    return driver.execute_script('const a = document.activeElement; return !!a && !!a.closest("#question") && '
                                 'a.classList.contains("choice") ? a.textContent : null;')


def check_question_holds(driver, keys, game):
    """The save question, opened from its button: read as a modal alert named
    by its title and described by its text, with nothing of the page behind
    it; Tab and Shift+Tab go round its two buttons; a language chosen under
    it keeps the game, which speaks it once the question is answered; the
    focus is back on the button after it."""
    boxes, buttons = box_tree(driver)
    if boxes != [('alertdialog', 'SAVE', '保存しますか？', True)]:
        fail(f'the question is read as {boxes}')
    if sorted(buttons) != ['いいえ', 'はい']:
        fail(f'a screen reader reaches more than the box: {buttons}')
    seen = []
    for press in [lambda: keys.press(Keys.TAB)] * 3 + [keys.shift_tab] * 3:
        press()
        seen.append(in_question(driver))
    if seen != ['いいえ', 'はい', 'いいえ', 'はい', 'いいえ', 'はい']:
        fail(f'Tab in the question went to {seen}')
    shelf = len(game.lines('ListBox1'))
    driver.execute_script('window.sameVisit = true; const s = document.getElementById("language");'
                          's.value = "en"; s.dispatchEvent(new Event("change"));')
    time.sleep(1)
    if not driver.execute_script('return window.sameVisit === true') or not in_question(driver):
        fail('a language chosen under the question ended it')
    keys.press(Keys.ENTER)  # はい
    wait_for('the game in English', lambda: game.text('Button2') == 'Sell')
    if not driver.execute_script('return window.sameVisit === true') or len(game.lines('ListBox1')) != shelf or \
            not game.shown('Button10') or game.shown('Panel6'):
        fail('the game was not kept through the change of language')
    if keys.focused() != 'Button10':
        fail(f'after the question the focus is on {keys.focused()}')
    driver.execute_script('const s = document.getElementById("language");'
                          's.value = "ja"; s.dispatchEvent(new Event("change"));')
    wait_for('the game in Japanese', lambda: game.text('Button2') == '売る')


def named(nodes, role):
    return [(name, props) for r, name, props in nodes if r == role]


def check_title_tree(driver):
    nodes = ax_nodes(driver)
    buttons = [name for name, _ in named(nodes, 'button')]
    for caption in ['はじめからスタート', '途中からスタート']:
        if caption not in buttons:
            fail(f'title: no button {caption} in {buttons}')
    every_name = ' '.join(name for _, name, _ in nodes)
    for hidden in ['売る', '森に行く', '所持金', '陳列商品', '薬草農園', 'Panel5']:
        if hidden in every_name:
            fail(f'title: the hidden shop is read out ({hidden})')
    if not named(nodes, 'image') or named(nodes, 'image')[0][0] != 'タイトル':
        fail(f'title: the picture is not named: {named(nodes, "image")}')
    check_names(nodes, 'title')


def check_shop_tree(driver):
    nodes = ax_nodes(driver)
    lists = [name for name, _ in named(nodes, 'listbox')]
    if lists != ['陳列商品', '仕入れ商品']:
        fail(f'shop: list boxes {lists}')
    radios = {name: props.get('checked') for name, props in named(nodes, 'radio')}
    if set(radios) != {'薬草農園', '(有)ミナミ剣刀', '駿河屋防具店㈱', '財団法人　魔法協会'}:
        fail(f'shop: radio buttons {radios}')
    if any(state not in ('true', 'false') for state in radios.values()):
        fail(f'shop: radio buttons without a checked state {radios}')
    if not any(name == '売る' for name, _ in named(nodes, 'button')):
        fail('shop: no button 売る')
    if any(name in ('はじめからスタート', '途中からスタート') for name, _ in named(nodes, 'button')):
        fail('shop: the title\'s buttons are still read out')
    if any('Panel5' in name for _, name, _ in nodes):
        fail('shop: the hidden game-over panel\'s caption is read out')
    check_names(nodes, 'shop')
    live = driver.execute_script(
        'return Object.fromEntries(["Label3", "Label14"].map((n) => [n, Controls.els.find('
        '(e) => e && e.dataset.control === n).getAttribute("aria-live")]));')
    if live != {'Label3': 'polite', 'Label14': None}:
        fail(f'shop: live regions {live}: the customer\'s line is, the radio is not')
    return radios


# Roles a player acts on or must know by name.
NAMED_ROLES = {'button', 'radio', 'listbox', 'option', 'image', 'alertdialog', 'dialog', 'combobox', 'link',
               'progressbar'}


def check_names(nodes, where):
    """No name read out with spaces around it, and none missing where one is needed."""
    padded = [name for _, name, _ in nodes if name != name.strip()]
    unnamed = [role for role, name, _ in nodes if role in NAMED_ROLES and not name.strip()]
    if padded or unnamed:
        fail(f'{where}: names with spaces around them {padded}, roles without a name {unnamed}')


def disabled_buttons(driver):
    return [name for name, props in named(ax_nodes(driver), 'button') if props.get('disabled')]


def in_an_empty_shop(game, keys, action, done, what, patience=120):
    """Does `action` from the keyboard until `done`, each time with no customer
    at the counter: one who comes is sent off with "売らない" first. Customers
    keep coming on the game's own clock while a busy machine runs the test's
    keys slowly, so the test waits for a quiet moment by time, not by tries."""
    end = time.monotonic() + patience
    while time.monotonic() < end:
        if game.text('Label3'):
            if game.shown('Button3') and keys.reach('Button3') and keys.focused() == 'Button3':
                keys.press(Keys.ENTER)
            time.sleep(0.5)
            continue
        action()
        if wait_quietly(done, 1.5):
            return
    fail(f'never {what}')


def wait_quietly(condition, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return False


def shot(driver, folder, name):
    if folder:
        driver.find_element(By.ID, 'game').screenshot(str(pathlib.Path(folder) / name))


def main():
    site, tool = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-keys-'))
    server = driver = None
    try:
        prepared = scratch / 'prepared'
        prepared.mkdir()
        subprocess.run([tool, 'write', str(prepared), str(START_MONEY), '12', *SHELF_SLOTS], check=True)
        server = Server(site)
        url = server.url
        # A Japanese player: the page speaks the browser's language.
        driver = chromium(scratch / 'profile', 'ja-JP')
        game = Game(driver)
        keys = Keyboard(driver)
        game.load_page(url)
        shift = layout_shift(driver)
        if shift > MOST_SHIFT:
            fail(f'the page shifted by {shift:.3f} while it loaded')

        # The title: read as its two buttons; the first Tab enters the game on the first.
        check_title_tree(driver)
        keys.press(Keys.TAB)
        if keys.focused() != 'Button12':
            fail(f'the first Tab went to {keys.focused()}')
        shot(driver, shots, 'page_focus_title_button.png')
        keys.press(Keys.TAB)
        if keys.focused() != 'Button13':
            fail(f'Tab went to {keys.focused()}')
        keys.shift_tab()
        keys.press(Keys.ENTER)  # a new game
        wait_for('the shop', lambda: not game.shown('Panel6'))
        wait_for('the first tick', lambda: game.text('Label28') != '10000')
        # The focus waits on the hidden button; Tab takes it to the shop's first.
        if keys.focused() is not None:
            fail(f'the focus went to {keys.focused()} with the title')
        keys.press(Keys.TAB)
        if keys.focused() != 'Button2':
            fail(f'Tab from the hidden button went to {keys.focused()}')
        check_shop_tree(driver)
        hint = driver.execute_script(
            'return Controls.els.find((e) => e && e.dataset.control === "ListBox1").dataset.hint')
        if 'ダブルクリック' not in hint:
            fail(f'the shelf\'s hint with a mouse: {hint!r}')

        # A saved game (set up as the player's file), loaded from the keyboard.
        # During a game the file replaces the save only after a yes.
        driver.find_element(By.ID, 'import-file').send_keys(str(prepared / 'data.dat'))
        wait_for('the import question', lambda: in_question(driver) == 'はい')
        keys.press(Keys.ENTER)
        wait_for('the import', lambda: driver.find_element(By.ID, 'export').is_enabled())
        game.load_page(url)
        keys.tab_to('Button13')
        keys.press(Keys.ENTER)
        wait_for('the load question', lambda: driver.find_elements(By.CSS_SELECTOR, '#question'))
        # The focus starts on はい; Enter presses the button that has it, Tab moves it.
        keys.press(Keys.TAB, Keys.ENTER)  # いいえ: a new game, the saved one left where it is
        wait_for('a new game', lambda: not driver.find_elements(By.CSS_SELECTOR, '#question') and
                 not game.shown('Panel6'))
        if any(SWORD in line for line in game.lines('ListBox1')):
            fail('Tab and Enter in the load question loaded the saved game')
        game.load_page(url)
        keys.tab_to('Button13')
        keys.press(Keys.ENTER)
        wait_for('the load question', lambda: driver.find_elements(By.CSS_SELECTOR, '#question'))
        keys.press(Keys.ENTER)  # はい
        wait_for('the loaded shop', lambda: not game.shown('Panel6') and game.money() == START_MONEY)

        # Buy: the herb farm by Space, its first line by Down, then "仕入れる".
        keys.tab_to('RadioButton1')
        keys.press(Keys.SPACE)
        wait_for('the herb farm\'s goods', lambda: game.lines('ListBox2'))
        shot(driver, shots, 'page_focus_radio.png')
        keys.shift_tab()
        if keys.focused() != 'ListBox2':
            fail(f'Shift+Tab went to {keys.focused()}')
        keys.press(Keys.ARROW_DOWN)
        wait_for('a line chosen', lambda: driver.execute_script(
            'return document.querySelector("[data-control=ListBox2] [aria-selected=true]") !== null'))
        shot(driver, shots, 'page_focus_list.png')
        shelf = len(game.lines('ListBox1'))
        keys.tab_to('Button1')
        keys.press(Keys.ENTER)
        wait_for('the bought herb on the shelf', lambda: len(game.lines('ListBox1')) == shelf + 1)
        # The money shown follows on the next tick.
        wait_for('the price paid', lambda: game.money() is not None and game.money() < START_MONEY)

        # Sell: Enter on "売る" while a customer waits; refuse the ones that cannot be served
        # and the one who wants the sword.
        sold = read_closed = False
        end = time.monotonic() + 120
        while not sold and time.monotonic() < end:
            wait_for('a customer', lambda: game.text('Label3') and game.shown('Button2'),
                     timeout=max(1, end - time.monotonic()))
            # With a customer at the counter the expeditions close on the next
            # tick, and are read as disabled.
            wait_for('the expeditions closed', lambda: not game.text('Label3') or
                     {'森に行く', '山に行く', '川に行く'} <= set(disabled_buttons(driver)), timeout=5)
            read_closed = read_closed or bool(game.text('Label3'))
            shelf = len(game.lines('ListBox1'))
            money = game.money()
            for _ in range(20):
                # The sword is kept for equipping below: its buyer is refused.
                if not game.shown('Button2') or not game.text('Label3') or SWORD in game.text('Label3'):
                    break
                price = asked_price(game.text('Label3'))
                keys.tab_to('Button2')
                keys.press(Keys.ENTER)
                time.sleep(0.3)
                if len(game.lines('ListBox1')) < shelf:
                    sold = True
                    break
            if sold:
                countdown = game.text('Label28')
                wait_for(f'the takings of {price} on {money}', lambda: takings_shown(
                    game.money(), game.text('Label28'), money, countdown, price))
            else:
                for _ in range(10):
                    if not game.text('Label3'):
                        break
                    if game.shown('Button3'):
                        keys.tab_to('Button3')
                        keys.press(Keys.ENTER)
                    time.sleep(0.3)
                wait_for('the visit to end', lambda: not game.text('Label3'), timeout=90)
        if not sold:
            fail('no sale within two minutes')
        if not read_closed:
            fail('no customer stayed long enough to read the expeditions as closed')

        # Equip the sword: Down to its line, Enter (a double-click). Nothing
        # changes hands with a customer at the counter, so it waits for none.
        def equip():
            keys.tab_to('ListBox1')
            for _ in range(len(game.lines('ListBox1')) + 1):
                if driver.execute_script(
                        'const s = document.querySelector("[data-control=ListBox1] [aria-selected=true]");'
                        'return s ? s.textContent : null;') == SWORD:
                    break
                keys.press(Keys.ARROW_DOWN)
            keys.press(Keys.ENTER)
        in_an_empty_shop(game, keys, equip, lambda: game.text('Label15') == SWORD, 'the sword equipped')

        # Save: "save", then はい.
        kept = driver.execute_script('return document.body.dataset.slotKept || ""')
        keys.tab_to('Button10')
        keys.press(Keys.ENTER)
        wait_for('the save question', lambda: driver.find_elements(By.CSS_SELECTOR, '#question'))
        check_question_holds(driver, keys, game)
        game.slot_kept_after(kept)
        saved = bytes(driver.execute_script('return Array.from(FS.readFile("/slot/data.dat"))'))
        if len(saved) != 85 + 4 * len(game.lines('ListBox1')):
            fail(f'the save holds {len(saved)} bytes for {len(game.lines("ListBox1"))} shelf lines')

        # Set out to the forest: "森に行く", then はい; "探索" appears. The way out
        # is closed while a customer is at the counter.
        def set_out():
            # The focus moves on when a customer closes the way out under it.
            if keys.reach('Button4') and keys.focused() == 'Button4':
                keys.press(Keys.ENTER)
                if driver.find_elements(By.CSS_SELECTOR, '#question'):
                    keys.press(Keys.ENTER)
        in_an_empty_shop(game, keys, set_out, lambda: game.shown('Button6'), 'the expedition')
        keys.tab_to('Button6')
        keys.press(Keys.ENTER)
        wait_for('an exploration', lambda: game.text('Label8') and '9' in game.text('Label8'), timeout=10)

        errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
        if errors:
            fail(f'page errors: {errors}')
        print('played from the keyboard: title, new game, load, buy, sell, equip, save, set out, explore')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
