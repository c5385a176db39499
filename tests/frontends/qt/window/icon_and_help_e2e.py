#!/usr/bin/python3
"""The real program on a virtual X server with a window manager: the game's
window carries the game's own icon (_NET_WM_ICON holds, at each size it gives,
the pixels of the generated icon of that size), and F1 opens the how-to-play
page in a window of its own, with the game's pictures in it.

Usage: xvfb-run -a icon_and_help_e2e.py <magicshop binary> <assets dir>
With MAGICSHOP_SHOTS set to a folder, screenshots of a tooltip and of the help
window are kept there."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error

CAPTION = 'ルピナート(フリー版)'
HELP_CAPTION = '遊び方'


def fail(message, log=None):
    print('FAIL:', message, file=sys.stderr)
    if log and os.path.exists(log):
        sys.stderr.write(open(log, encoding='utf-8', errors='replace').read())
    sys.exit(1)


def windows(d, window):
    yield window
    try:
        children = window.query_tree().children
    except error.BadWindow:  # gone meanwhile (a tooltip, a menu)
        return
    for child in children:
        yield from windows(d, child)


def named(d, name):
    utf8, net_name = d.intern_atom('UTF8_STRING'), d.intern_atom('_NET_WM_NAME')
    for w in windows(d, d.screen().root):
        try:
            prop = w.get_full_property(net_name, utf8)
        except error.BadWindow:
            continue
        if prop is not None and prop.value.decode('utf-8', 'replace') == name:
            return w
    return None


def await_window(d, name, game, seconds=15):
    for _ in range(int(seconds * 10)):
        w = named(d, name)
        if w is not None:
            return w
        if game.poll() is not None:
            return None
        time.sleep(0.1)
    return None


def icons(d, window):
    """(size, [argb...]) for each picture in _NET_WM_ICON."""
    prop = window.get_full_property(d.intern_atom('_NET_WM_ICON'), X.AnyPropertyType)
    if prop is None:
        return []
    values = [v & 0xFFFFFFFF for v in prop.value]
    found, at = [], 0
    while at + 2 <= len(values):
        w, h = values[at], values[at + 1]
        found.append(((w, h), values[at + 2:at + 2 + w * h]))
        at += 2 + w * h
    return found


def png_rgba(path):
    return subprocess.run(['convert', path, '-depth', '8', 'rgba:-'], check=True, capture_output=True).stdout


def differs(argb, rgba):
    """Pixels whose premultiplied colour differs by more than rounding."""
    bad = 0
    for i, v in enumerate(argb):
        a, r, g, b = v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255
        pa, pr, pg, pb = rgba[4 * i + 3], rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]
        if abs(a - pa) > 1 or any(abs(x * a - y * pa) / 255 > 2 for x, y in ((r, pr), (g, pg), (b, pb))):
            bad += 1
    return bad


def colourful_share(path):
    out = subprocess.run(['convert', path, '-colorspace', 'HSL', '-channel', 'G', '-separate', '-threshold', '30%',
                          '-format', '%[fx:mean]', 'info:'], check=True, capture_output=True, text=True).stdout
    return float(out)


def main():
    binary, assets = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    shots = os.environ.get('MAGICSHOP_SHOTS')
    work = tempfile.mkdtemp()
    log = os.path.join(work, 'game.log')
    wm = game = None
    try:
        for folder in ('img', 'midi'):
            shutil.copytree(os.path.join(assets, folder), os.path.join(work, folder))
        env = dict(os.environ, QT_QPA_PLATFORM='xcb')
        env.pop('WAYLAND_DISPLAY', None)
        # The window's kept settings are the scratch folder's, never the player's.
        env['XDG_CONFIG_HOME'] = os.path.join(work, 'config')
        wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        d = display.Display()
        check = d.intern_atom('_NET_SUPPORTING_WM_CHECK')
        for _ in range(100):
            if d.screen().root.get_full_property(check, X.AnyPropertyType) is not None:
                break
            time.sleep(0.1)
        else:
            fail('the window manager did not start')
        game = subprocess.Popen([binary], cwd=work, env=env, stdout=open(log, 'w'), stderr=subprocess.STDOUT)
        window = await_window(d, CAPTION, game)
        if window is None:
            fail('no window captioned ' + CAPTION, log)

        pictures = icons(d, window)
        if not pictures:
            fail('the window has no _NET_WM_ICON', log)
        sizes = sorted(size for size, _ in pictures)
        if (32, 32) not in sizes or (48, 48) not in sizes:
            fail(f'the icon lacks the title bar and switcher sizes: {sizes}')
        for (w, h), argb in pictures:
            generated = os.path.join(assets, 'icons', f'{w}x{h}.png')
            if w != h or not os.path.exists(generated):
                fail(f'a {w}x{h} icon that the generator did not draw')
            bad = differs(argb, png_rgba(generated))
            if bad:
                fail(f'the {w}x{h} icon differs from {generated} in {bad} pixels')
        print('_NET_WM_ICON holds the generated icon at', ', '.join(f'{w}x{h}' for w, h in sizes))

        subprocess.run(['xdotool', 'windowactivate', '--sync', str(window.id)], check=False)
        time.sleep(0.5)
        if shots:
            # "はじめからスタート", then rest the mouse on "宣伝" (240,416, 75 x 25).
            origin = d.screen().root.translate_coords(window, 0, 0)
            x, y = origin.x, origin.y
            subprocess.run(['xdotool', 'mousemove', str(x + 336), str(y + 284), 'click', '1'], check=True)
            time.sleep(1)
            subprocess.run(['xdotool', 'mousemove', str(x + 270), str(y + 425)], check=True)
            time.sleep(0.3)
            subprocess.run(['xdotool', 'mousemove', str(x + 272), str(y + 428)], check=True)
            time.sleep(2)
            subprocess.run(['import', '-window', 'root', os.path.join(shots, 'qt-tooltip.png')], check=True)
        subprocess.run(['xdotool', 'key', 'F1'], check=True)
        help_window = await_window(d, HELP_CAPTION, game, 10)
        if help_window is None:
            fail('F1 opened no window captioned ' + HELP_CAPTION, log)
        time.sleep(1)
        shot = os.path.join(work, 'help.png')
        subprocess.run(['import', '-window', 'root', shot], check=True)
        if shots:
            shutil.copy(shot, os.path.join(shots, 'qt-help.png'))
        share = colourful_share(shot)
        if share < 0.02:
            fail(f'the help window shows no pictures ({share:.3f} of the screen is colourful)')
        print(f'F1 opened the help window, pictures shown ({share:.3f} of the screen colourful)')
    finally:
        for process in (game, wm):
            if process is not None:
                process.kill()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
