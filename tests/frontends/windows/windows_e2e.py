#!/usr/bin/env python3
"""The Windows game played end to end under Wine on a virtual X display, with
the mouse (xdotool), its controls read back through Windows (window_texts.exe):
the title, a new game, a purchase, and the books (F2) showing it beside the
game, closed with Esc; a save the Linux build wrote, loaded after
the question (a damaged one refused in an error box first); a customer who
comes by the rules, with the bell heard on a
PulseAudio null sink, and a sale; a save that the
Linux build reads; quitting, starting again and loading; and the English game
with no Japanese in any control, its books in English. With the installer: installed silently, the
game started from its Start-menu entry's program, a save kept in the
player's folder, and uninstalled leaving that save.

Usage: windows_e2e.py GAME_FOLDER WINDOW_TEXTS_EXE SAVE_SLOT_TOOL [SHOTS_DIR [INSTALLER]]
  GAME_FOLDER: the program with img/, midi/ and help/ beside it (portable);
  SAVE_SLOT_TOOL: the Linux build's tests/frontends/web/save_slot_tool.
The caller gives WINEPREFIX; the display is made here.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / 'web'))
from counter import asked_price, takings_shown  # noqa: E402

CAPTION = 'ルピナート(フリー版)'
ENGLISH_CAPTION = 'Lupinart (free edition)'
DAMAGED = 'セーブデータが壊れているため、読み込めませんでした。'
JAPANESE = re.compile('[\u3040-\u30ff\u3400-\u9fff\uff01-\uff9f]')
# Herb farm goods, so a customer always finds something; a reputation of 12
# lets one in often enough (as the page's test does).
SHELF_SLOTS = ['0', '1', '2', '0', '1', '2', '0', '1']
START_MONEY = 1000


def fail(message):
    raise AssertionError(message)


def wait_for(what, condition, timeout=30.0, step=0.2):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    fail(f'waited {timeout:.0f} s for {what}')


class Screen:
    """What the game's windows show now, as window_texts.exe reads them."""

    def __init__(self, output):
        self.windows = []  # (class, rect, caption)
        self.controls = {}  # name -> (class, flags, rect, text), the game window's
        self.lines = {}  # name -> [(text, selected, rect)]
        self.box = None  # the open box: caption, text, buttons [(text, rect)]
        self.ledger = None  # the books' window: caption, labels, tables [[line]], button
        for row in output.splitlines():
            field = row.split('\t')
            if field[0] == 'window':
                self.windows.append((field[1], rect(field[2]), field[3] if len(field) > 3 else ''))
                if field[1] == 'MagicShopBox':
                    self.box = {'caption': field[3] if len(field) > 3 else '', 'text': '', 'buttons': []}
                if field[1] == 'MagicShopLedger':
                    self.ledger = {'caption': field[3] if len(field) > 3 else '', 'labels': [], 'tables': [],
                                   'button': None}
            elif self.windows and self.windows[-1][0] == 'MagicShopLedger':
                if field[0] == 'control' and field[2].lower() == 'static':
                    self.ledger['labels'].append(field[5])
                elif field[0] == 'control' and field[2].lower() == 'button':
                    self.ledger['button'] = field[5]
                elif field[0] == 'control' and field[2] == 'SysListView32':
                    self.ledger['tables'].append([])
                elif field[0] == 'line' and self.ledger['tables']:
                    self.ledger['tables'][-1].append(field[5])
            elif field[0] == 'control' and self.windows[-1][0] == 'MagicShopBox':
                if field[2].lower() == 'button':
                    self.box['buttons'].append((field[5], rect(field[4])))
                elif field[5]:
                    self.box['text'] = field[5]
            elif field[0] == 'control':
                self.controls[field[1]] = (field[2], field[3], rect(field[4]), field[5])
            elif field[0] == 'line':
                self.lines.setdefault(field[1], []).append((field[5], field[3] == '1', rect(field[4])))

    def caption(self):
        return next((w[2] for w in self.windows if w[0] == 'MagicShopWindow'), None)

    def text(self, name):
        return self.controls[name][3] if name in self.controls else None

    def shown(self, name):
        control = self.controls.get(name)
        return bool(control) and 'v' in control[1] and control[2][2] > control[2][0]

    def list_lines(self, name):
        return [line[0] for line in self.lines.get(name, [])]


def key(name, env):
    subprocess.run(['xdotool', 'key', name], env=env, check=True)


def open_books(game, env):
    """F2 opens the books beside the game: their window, once it shows its tables."""
    key('F2', env)
    return wait_for('the books', lambda: (lambda l: l if l and len(l['tables']) == 3 else None)(game.screen().ledger))


def close_books(game, env):
    """Esc closes the books, and the game's window has the keys again."""
    key('Escape', env)
    wait_for('the books to close', lambda: game.screen().ledger is None)


def rect(text):
    return tuple(int(v) for v in text.split(','))


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


class Game:
    def __init__(self, folder, texts, env):
        self.folder, self.texts, self.env = folder, texts, env
        self.process = None

    def start(self, *arguments):
        self.process = subprocess.Popen(['wine', str(self.folder / 'magicshop.exe'), *arguments], cwd=self.folder,
                                        env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for('the window', lambda: self.screen().caption(), timeout=60)

    def screen(self):
        # Into a file, not a pipe: a Wine server it starts keeps a pipe open.
        with tempfile.TemporaryFile() as out:
            subprocess.run(['wine', str(self.texts)], env=self.env, stdout=out, stderr=subprocess.DEVNULL, check=True)
            out.seek(0)
            return Screen(out.read().decode('utf-8'))

    def click_at(self, point):
        subprocess.run(['xdotool', 'mousemove', str(point[0]), str(point[1]), 'click', '1'], env=self.env, check=True)

    def click(self, name):
        screen = self.screen()
        if not screen.shown(name):
            fail(f'{name} is not shown')
        self.click_at(centre(screen.controls[name][2]))

    def click_line(self, name, row):
        self.click_at(centre(self.screen().lines[name][row][2]))

    def answer(self, word):
        box = wait_for('a box', lambda: self.screen().box)
        button = next((b for b in box['buttons'] if b[0] == word), None)
        if button is None:
            fail(f'no {word!r} in the box: {box}')
        self.click_at(centre(button[1]))
        wait_for('the box to close', lambda: not self.screen().box)
        return box

    def money(self):
        text = self.screen().text('Label2') or ''
        return int(text) if text.isdigit() else None

    def wait_exit(self):
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail('the game did not end')

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)


class SoundServer:
    """A PulseAudio server of the test's own with one null sink, whose monitor
    records what Wine plays."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(mode=0o700)
        socket = folder / 'native'
        env = dict(os.environ, XDG_RUNTIME_DIR=str(folder), HOME=str(folder))
        self.process = subprocess.Popen(
            ['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '-n', '--log-target=stderr', '--log-level=error',
             '--load=module-null-sink sink_name=test',
             f'--load=module-native-protocol-unix auth-anonymous=1 socket={socket}'],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = {'PULSE_SERVER': f'unix:{socket}'}
        wait_for('the sound server', lambda: subprocess.run(
            ['pactl', 'info'], env=dict(os.environ, **self.env), capture_output=True).returncode == 0, timeout=15)
        self.recording = None

    def record(self):
        self.raw = self.folder / 'heard.raw'
        self.recording = subprocess.Popen(
            ['parec', '-d', 'test.monitor', '--raw', '--format=s16le', '--rate=44100', '--channels=1', str(self.raw)],
            env=dict(os.environ, **self.env))

    def loudest(self):
        self.recording.terminate()
        self.recording.wait(timeout=10)
        data = self.raw.read_bytes()
        samples = [int.from_bytes(data[i:i + 2], 'little', signed=True) for i in range(0, len(data) - 1, 2)]
        return max((abs(v) for v in samples), default=0)

    def stop(self):
        if self.recording and self.recording.poll() is None:
            self.recording.terminate()
        self.process.terminate()
        self.process.wait(timeout=10)


def shoot(shots, name, env):
    if shots:
        subprocess.run(['import', '-window', 'root', str(shots / name)], env=env, check=True)


def english_only(screen, when):
    if screen.caption() != ENGLISH_CAPTION:
        fail(f'{when}: caption {screen.caption()!r}')
    for name, (_, flags, _, text) in screen.controls.items():
        if JAPANESE.search(text):
            fail(f'{when}: Japanese in {name}: {text!r}')
    for name in screen.lines:
        for line in screen.list_lines(name):
            if JAPANESE.search(line):
                fail(f'{when}: Japanese in a line of {name}: {line!r}')


def install_and_play(installer, texts, env):
    prefix = pathlib.Path(env['WINEPREFIX'])
    subprocess.run(['wine', str(installer), '/S'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True, timeout=180)
    users = prefix / 'drive_c' / 'users'
    local = wait_for('the install', lambda: next(
        (p.parents[2] for p in users.glob('*/AppData/Local/Programs/magicshop/magicshop.exe')), None), timeout=60)
    program = local / 'Programs' / 'magicshop'
    entry = next(users.glob('*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/*/Lupinart.lnk'), None)
    if entry is None or 'magicshop.exe' not in entry.read_bytes().decode('latin-1').replace('\0', ''):
        fail(f'no Start-menu entry for the program: {entry}')
    saves = local / 'magicshop'
    game = Game(program, texts, env)
    try:
        game.start('--lang', 'ja')
        if game.screen().caption() != CAPTION:
            fail('the installed game has no window')
        if not (saves / 'magicshop.lock').exists():
            fail(f'the installed game does not play in {saves}')
        game.click('Button12')
        wait_for('the shop', lambda: not game.screen().shown('Panel6'))
        game.click('Button10')
        game.answer('はい')
        wait_for('the save', lambda: (saves / 'data.dat').exists())
        if (program / 'data.dat').exists():
            fail('the installed game saved beside the program')
        game.click('Button11')
        game.wait_exit()
    finally:
        game.stop()
    subprocess.run(['wine', str(program / 'Uninstall.exe'), '/S'], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True, timeout=180)
    wait_for('the uninstall', lambda: not (program / 'magicshop.exe').exists(), timeout=60)
    if not (saves / 'data.dat').exists():
        fail('uninstalling took the save')
    shutil.rmtree(saves, ignore_errors=True)


def main():
    folder, texts, tool = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    shots = pathlib.Path(sys.argv[4]).resolve() if len(sys.argv) > 4 and sys.argv[4] else None
    installer = pathlib.Path(sys.argv[5]).resolve() if len(sys.argv) > 5 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-windows-'))
    display = ':%d' % (90 + os.getpid() % 50)
    xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, WINEDEBUG='-all')
    game = sound = None
    try:
        sound = SoundServer(scratch / 'sound')
        env.update(sound.env)
        time.sleep(1)
        played = scratch / 'game'
        shutil.copytree(folder, played)
        game = Game(played, texts, env)

        # The title in Japanese, a new game, a purchase.
        game.start('--lang', 'ja')
        screen = game.screen()
        if screen.caption() != CAPTION or screen.text('Button12') != 'はじめからスタート':
            fail(f'title: {screen.caption()!r} {screen.text("Button12")!r}')
        shoot(shots, 'windows-title.png', env)
        game.click('Button12')
        wait_for('the shop', lambda: not game.screen().shown('Panel6'))
        money = wait_for('the money', game.money)
        game.click('RadioButton1')
        wait_for('the herb farm checked', lambda: 'c' in game.screen().controls['RadioButton1'][1])
        wait_for('the supplies', lambda: game.screen().list_lines('ListBox2'))
        game.click_line('ListBox2', 0)
        wait_for('the line selected', lambda: game.screen().lines['ListBox2'][0][1])
        game.click('Button1')
        wait_for('the purchase on the shelf', lambda: len(game.screen().list_lines('ListBox1')) == 1)
        wait_for('the purchase paid', lambda: (game.money() or money) < money)

        # The books: the purchase among the latest entries, the balance the
        # money shown; the game goes on beside them.
        books = open_books(game, env)
        latest = books['tables'][2]
        if books['caption'] != '帳簿' or books['button'] != '閉じる' or '最近の記録' not in books['labels'] or \
                not latest or latest[0].split(' | ')[2] != '仕入れ' or latest[0].split(' | ')[5] != str(game.money()):
            fail(f'the books: {books}')
        if not game.screen().caption():
            fail('the game went with the books open')
        shoot(shots, 'windows-ledger.png', env)
        close_books(game, env)
        game.click('Button11')
        game.wait_exit()

        # A save the Linux build wrote loads after the question.
        subprocess.run([str(tool), 'write', str(scratch), str(START_MONEY), '12', *SHELF_SLOTS], check=True)
        linux_bytes = (scratch / 'data.dat').read_bytes()
        # A damaged one first: the error box in the game's language, one
        # answer, and the title stays.
        (played / 'data.dat').write_bytes(linux_bytes[:40])
        game.start('--lang', 'ja')
        game.click('Button13')
        game.answer('はい')
        box = wait_for('the error box', lambda: game.screen().box)
        if [b[0] for b in box['buttons']] != ['OK'] or box['text'] != DAMAGED:
            fail(f'error box: {box}')
        game.answer('OK')
        if not game.screen().shown('Panel6'):
            fail('the title went with a damaged save')
        shutil.copy(scratch / 'data.dat', played / 'data.dat')
        game.click('Button13')
        box = wait_for('the question', lambda: game.screen().box)
        if [b[0] for b in box['buttons']] != ['はい', 'いいえ'] or not box['text']:
            fail(f'question box: {box}')
        shoot(shots, 'windows-question.png', env)
        game.answer('はい')
        wait_for('the shop', lambda: not game.screen().shown('Panel6'))
        wait_for('the money loaded', lambda: game.money() == START_MONEY)
        if len(game.screen().list_lines('ListBox1')) != len(SHELF_SLOTS):
            fail(f'shelf after load: {game.screen().list_lines("ListBox1")}')
        if (played / 'data.dat').read_bytes() != linux_bytes:
            fail('loading changed the save')

        # A customer comes by the rules, with the bell; sell until a sale is made.
        sound.record()
        sold, shot_taken = False, False
        end = time.monotonic() + 150
        while not sold and time.monotonic() < end:
            wait_for('a customer', lambda: game.screen().text('Label3') and game.screen().shown('Button2'),
                     timeout=max(1, end - time.monotonic()))
            if not shot_taken:
                shoot(shots, 'windows-customer.png', env)
                shot_taken = True
                time.sleep(2)  # the chime's ring
                loudest = sound.loudest()
                if loudest < 1000:
                    fail(f'no bell heard at the customer (loudest sample {loudest})')
            screen = game.screen()
            shelf = len(screen.list_lines('ListBox1'))
            money = game.money()
            price = None
            for _ in range(20):
                screen = game.screen()
                if not screen.shown('Button2') or not screen.text('Label3'):
                    break
                price = asked_price(screen.text('Label3'))
                countdown = screen.text('Label28')
                game.click('Button2')
                time.sleep(0.5)
                if len(game.screen().list_lines('ListBox1')) < shelf:
                    sold = True
                    break
            if sold:
                wait_for('the takings', lambda: takings_shown(game.money(), game.screen().text('Label28'), money,
                                                              countdown, price))
            else:
                for _ in range(10):
                    screen = game.screen()
                    if not screen.text('Label3'):
                        break
                    if screen.shown('Button3'):
                        game.click('Button3')
                    time.sleep(0.5)
                wait_for('the visit to end', lambda: not game.screen().text('Label3'), timeout=90)
        if not sold:
            fail('no sale within the time')

        # Save: the Linux build reads what Windows wrote.
        game.click('Button10')
        game.answer('はい')
        wait_for('the save', lambda: (played / 'data.dat').read_bytes() != linux_bytes)
        saved_money = game.money()
        shelf = game.screen().list_lines('ListBox1')
        check = subprocess.run([str(tool), 'read', str(played)], capture_output=True, text=True)
        if check.returncode != 0 or check.stdout.split('\n')[0] != f'money {saved_money}' or \
                check.stdout.split('\n')[1].split()[1:] != shelf:
            fail(f'the Linux build read {check.stdout!r} {check.stderr!r}; the window showed {saved_money} {shelf}')
        windows_bytes = (played / 'data.dat').read_bytes()

        # Quit, start again, load.
        game.click('Button11')
        game.wait_exit()
        game.start('--lang', 'ja')
        game.click('Button13')
        game.answer('はい')
        wait_for('the money saved', lambda: game.money() == saved_money)
        if game.screen().list_lines('ListBox1') != shelf:
            fail('the shelf did not come back')
        if (played / 'data.dat').read_bytes() != windows_bytes:
            fail('loading changed the save')
        game.click('Button11')
        game.wait_exit()

        # English whatever Windows' language: nothing Japanese on the title, in
        # the shop, or in the question's box.
        game.start('--lang', 'en')
        english_only(game.screen(), 'the English title')
        shoot(shots, 'windows-english.png', env)
        game.click('Button13')
        box = wait_for('the question', lambda: game.screen().box)
        if [b[0] for b in box['buttons']] != ['Yes', 'No'] or JAPANESE.search(box['text'] + box['caption']):
            fail(f'English question box: {box}')
        game.answer('Yes')
        wait_for('the shop', lambda: not game.screen().shown('Panel6'))
        english_only(game.screen(), 'the English shop')
        books = open_books(game, env)
        if books['caption'] != 'Ledger' or books['button'] != 'Close' or \
                JAPANESE.search(' '.join(books['labels'])):
            fail(f'the English books: {books}')
        shoot(shots, 'windows-ledger-english.png', env)
        close_books(game, env)
        game.click('Button11')
        game.wait_exit()
        if installer:
            install_and_play(installer, texts, env)
        print('windows game under Wine: title, new game, purchase, Linux save loaded, customer, sale, '
              'books (F2, Esc), save read by Linux, quit, load again, English with its books' + (', installed and uninstalled' if installer else ''))
    finally:
        if game:
            game.stop()
        if sound:
            sound.stop()
        xvfb.terminate()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
