#!/usr/bin/env python3
"""Figures of the web page: its size, its start-up in headless Chromium against
a plain page that shows one 688 x 453 picture, and the cost of one heartbeat
tick in the browser. Prints the figures and the goals beside them.

Usage: bench/web/run.py [SITE_DIR]   (default build-web/site; build it with
scripts/web.sh --build-only)"""
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The server and browser are those of the page's tests.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'frontends' / 'web'))
from browser import Server, chromium  # noqa: E402

RUNS = 5
# Ticks per batch; the figure is the median of BATCHES batches, after WARM_UP
# ticks that let the browser compile the program's hot code fully (its first
# thousands of ticks run in the baseline compiler's code).
TICKS = 1000
BATCHES = 7
STARTS = 5
WARM_UP = 5000
PLAIN_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>plain</title>
<link rel="icon" href="data:,"></head><body style="margin:0;background:#000">
<img id="p" src="plain.jpg" width="688" height="453"
 onload="requestAnimationFrame(() => performance.mark('plain-picture'))"></body></html>"""


def mark_time(driver, url, mark):
    """Milliseconds from navigation to the mark, cold: with an empty cache and
    nothing the page kept (no service worker, its caches or storage). With no
    url, of the page already loaded."""
    if url:
        origin = url[:url.index('/', len('http://'))]
        driver.execute_cdp_cmd('Storage.clearDataForOrigin', {'origin': origin, 'storageTypes': 'all'})
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.clearBrowserCache', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.get(url)
    end = time.monotonic() + 30
    while time.monotonic() < end:
        value = driver.execute_script(f'const m = performance.getEntriesByName("{mark}"); '
                                      'return m.length ? m[0].startTime : null')
        if value is not None:
            return value
        time.sleep(0.02)
    raise RuntimeError(f'no {mark} at {url}')


def main():
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site').resolve()
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-bench-'))
    server = driver = None
    try:
        served = scratch / 'site'
        shutil.copytree(site, served)
        # The plain page's picture: the title picture stretched to the game's size.
        title = site.parent / 'native' / 'assets' / 'stored' / 'Image6.jpg'
        subprocess.run(['convert', str(title), '-resize', '688x453!', '-quality', '90', str(served / 'plain.jpg')],
                       check=True)
        (served / 'plain.html').write_text(PLAIN_PAGE)

        scripts = sorted(p.name for p in site.glob('*.js') if p.name not in ('magicshop.js', 'img.js'))
        sizes = {name: (site / name).stat().st_size for name in ['magicshop.wasm', 'magicshop.js', *scripts,
                                                                  'index.html']}
        total = sum(sizes.values())
        print('size (bytes, before compression):')
        for name, size in sizes.items():
            print(f'  {name:16} {size:8}')
        print(f'  {"total":16} {total:8}   goal <= {400 * 1024}  {"met" if total <= 400 * 1024 else "NOT met"}')
        print(f'  not counted: magicshop.data {(site / "magicshop.data").stat().st_size} (the bell), '
              f'img.data and img.js {(site / "img.data").stat().st_size + (site / "img.js").stat().st_size} '
              f'(the pictures after the title), '
              f'font {(site / "ipagp-game.woff2").stat().st_size}, bell.ogg {(site / "bell.ogg").stat().st_size}')

        server = Server(served)
        base = server.url
        driver = chromium(scratch / 'profile', window='760,560')
        # The title is painted by the page from the build's record of it, or
        # by the program, whichever comes first; the program's own first
        # frame is shown beside it.
        game, program, plain = [], [], []
        for _ in range(RUNS):
            plain.append(mark_time(driver, base + 'plain.html', 'plain-picture'))
            game.append(mark_time(driver, base + 'index.html', 'magicshop-title'))
            program.append(mark_time(driver, None, 'magicshop-first-frame'))
        g, f, p = statistics.median(game), statistics.median(program), statistics.median(plain)
        print(f'start-up to the title painted (median of {RUNS} cold runs, alternating): {g:.1f} ms; '
              f'plain picture page {p:.1f} ms; ratio {g / p:.2f}   goal <= 1.5  {"met" if g / p <= 1.5 else "NOT met"}')
        print(f"  the program's own first frame, in the same runs: {f:.1f} ms; ratio {f / p:.2f} (no goal)")
        print(f'  each run, game: {" ".join(f"{t:.0f}" for t in game)}; program: {" ".join(f"{t:.0f}" for t in program)}; '
              f'plain: {" ".join(f"{t:.0f}" for t in plain)}')

        # Ticks on the title screen (the heartbeat with nothing to do but its
        # labels), then in the open shop, where customers come and go. The
        # game draws its customers at random, so one start of the page can
        # meet a busier shop than another: each figure is the median of
        # STARTS fresh starts, each the median of its batches.
        for where, start in [('title screen', ''), ('open shop', 'Heartbeat.call("_web_click", Controls.els.findIndex('
                                                   '(e) => e && e.dataset.control === "Button12"));')]:
            for mirrored, what in [(0, 'the rules alone'), (1, 'with the mirror onto the page')]:
                starts = []
                for _ in range(STARTS):
                    mark_time(driver, base + 'index.html', 'magicshop-first-frame')
                    driver.execute_script(start)
                    starts.append(driver.execute_script(f"""
                        Module._web_bench_ticks({WARM_UP}, {mirrored});
                        const each = [];
                        for (let b = 0; b < {BATCHES}; ++b) {{
                          const t0 = performance.now();
                          Module._web_bench_ticks({TICKS}, {mirrored});
                          each.push((performance.now() - t0) * 1000 / {TICKS});
                        }}
                        each.sort((x, y) => x - y);
                        return each[{BATCHES // 2}];"""))
                per_tick = statistics.median(starts)
                goal = 10 if mirrored else 5
                print(f'heartbeat tick, {where}, {what} (median of {STARTS} starts, each the median of {BATCHES} x '
                      f'{TICKS} ticks after {WARM_UP}): {per_tick:.2f} us   goal <= {goal}  '
                      f'{"met" if per_tick <= goal else "NOT met"}')
                print(f'  each start: {" ".join(f"{t:.1f}" for t in starts)}')
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
