#!/usr/bin/env python3
"""The pictures' larger drawings on the page, in headless Chromium: a phone at
2.625 device pixels a CSS pixel fetches their pack and is shown the larger
drawing of every picture; a screen of one pixel a point never fetches it and
is shown the pictures themselves. On both, a hint is drawn at the game's
scale and wraps inside the screen.

Usage: page_pictures_e2e.py SITE_DIR [SHOTS_DIR]"""
import pathlib
import shutil
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Server, chromium  # noqa: E402
from page_e2e import Game, fail, wait_for  # noqa: E402

PHONE = {'deviceMetrics': {'width': 915, 'height': 412, 'pixelRatio': 2.625, 'touch': True, 'mobile': True}}
PACK = 'img2x.data'


def pictures_in(driver):
    """The density of each picture shown, once the pictures' packs are in."""
    wait_for('the pictures to come in', lambda: driver.execute_script('return Pack.ready'))
    return driver.execute_script(
        'return Controls.pictures.filter((p) => p).map((p) => Number(p.dataset.density))')


def fetched(driver, name):
    return driver.execute_script(
        'return performance.getEntriesByType("resource")'
        '  .some((e) => e.name.split("?")[0].endsWith("/" + arguments[0]))', name)  # the files are asked for with ?v=<build>


def check_hint(driver):
    """A hint shown over the first control in sight that has one: its font is the
    window's 12 px at the game's scale, and it stays on the screen."""
    driver.execute_script("""
        const el = Controls.els.find((e) => e && e.dataset.hint && e.checkVisibility());
        el.dispatchEvent(new MouseEvent('mouseenter'));""")
    wait_for('a hint', lambda: driver.execute_script(
        'const b = document.getElementById("tooltip"); return !!b && b.style.visibility === "visible"'))
    font, scale, right, width = driver.execute_script("""
        const b = document.getElementById('tooltip');
        return [parseFloat(getComputedStyle(b).fontSize), Fit.scale, b.getBoundingClientRect().right,
                document.documentElement.clientWidth];""")
    if abs(font - 12 * scale) > 0.1:
        fail(f'the hint is {font} px while the game is scaled {scale}')
    if right > width:
        fail(f'the hint runs off the screen ({right} > {width})')


def check(scratch, url, mobile, density, shots, shot):
    driver = chromium(scratch / f'profile-{density}', 'ja', window=None if mobile else '1400,1000', mobile=mobile)
    try:
        Game(driver).load_page(url)
        densities = pictures_in(driver)
        if not densities or any(d != density for d in densities):
            fail(f'pictures shown at densities {densities}, not all {density}')
        if fetched(driver, PACK) != (density == 2):
            fail(f'{PACK} fetched: {fetched(driver, PACK)}, at density {density}')
        check_hint(driver)
        if shots:
            driver.save_screenshot(str(shots / shot))
    finally:
        driver.quit()


def main():
    site = sys.argv[1]
    shots = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-pictures-'))
    server = None
    try:
        server = Server(site)
        check(scratch, server.url, PHONE, 2, shots, 'phone-2.625-title.png')
        check(scratch, server.url, None, 1, shots, 'desktop-1x-title.png')
    finally:
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)
    print('page pictures: larger drawings fetched and shown only on a dense screen')


if __name__ == '__main__':
    main()
