#!/usr/bin/env python3
"""Lighthouse's performance figures of the built page, served as a static host
serves it (frontends/web/serve_site.py: the precompressed copies, cache
lifetimes), on Lighthouse's mobile profile (a slow phone on a slow network,
simulated) and its desktop one. Each figure is the median of several runs,
each from a cold browser, with its spread (lowest and highest), beside its goal.

Lighthouse comes from bench/web/setup.sh, at the version in
bench/web/lighthouse-version.

Usage: bench/web/lighthouse.py [--runs N] [--keep DIR] [SITE_DIR]
(default build-web/site; build it with scripts/web.sh --build-only). With
--keep, each run's full report is written there as JSON."""
import argparse
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tests' / 'frontends' / 'web'))
from browser import FLAGS, Server  # noqa: E402

LIGHTHOUSE = ROOT / 'build-web' / 'lighthouse' / 'node_modules' / '.bin' / 'lighthouse'
PROFILES = (('mobile', []), ('desktop', ['--preset=desktop']))
# What is shown, from which audit, in which unit, and its goal: (name, audit,
# scale to the unit, unit, goal, whether higher is better). The score comes
# from the category; the goals are per profile where they differ.
FIGURES = (
    ('performance', None, 100, '', {'mobile': 95, 'desktop': 98}, True),
    ('largest paint', 'largest-contentful-paint', 0.001, 's', 2.0, False),
    ('blocking time', 'total-blocking-time', 1, 'ms', 150, False),
    ('interactive', 'interactive', 0.001, 's', 3.5, False),
    ('layout shift', 'cumulative-layout-shift', 1, '', 0.02, False),
    ('first paint', 'first-contentful-paint', 0.001, 's', None, False),
    ('main thread', 'mainthread-work-breakdown', 0.001, 's', None, False),
)


def run_once(url, extra, profile_dir, keep):
    chrome = ' '.join([*FLAGS, f'--user-data-dir={profile_dir}'])
    command = [str(LIGHTHOUSE), url, '--quiet', '--only-categories=performance', '--output=json',
               '--output-path=stdout', f'--chrome-flags={chrome}', *extra]
    env = dict(os.environ, CHROME_PATH=shutil.which('chromium') or '/usr/bin/chromium')
    out = subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout
    report = json.loads(out)
    if keep:
        keep.write_text(out)
    values = {}
    for name, audit, scale, _, _, _ in FIGURES:
        if audit is None:
            values[name] = report['categories']['performance']['score'] * scale
        else:
            values[name] = report['audits'][audit]['numericValue'] * scale
    return values, report


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--keep', type=pathlib.Path)
    parser.add_argument('site', nargs='?', default=str(ROOT / 'build-web' / 'site'))
    args = parser.parse_args()
    if not LIGHTHOUSE.exists():
        sys.exit(f'no Lighthouse at {LIGHTHOUSE}: run bench/web/setup.sh first')
    version = subprocess.run([str(LIGHTHOUSE), '--version'], check=True, capture_output=True, text=True).stdout.strip()
    if args.keep:
        args.keep.mkdir(parents=True, exist_ok=True)

    scratch = pathlib.Path(tempfile.mkdtemp(prefix='magicshop-lighthouse-'))
    server = None
    try:
        server = Server(pathlib.Path(args.site).resolve())
        print(f'Lighthouse {version}, {args.runs} runs per profile, {args.site} served compressed and cached')
        for profile, extra in PROFILES:
            runs = []
            for n in range(args.runs):
                keep = args.keep / f'{profile}-{n}.json' if args.keep else None
                values, report = run_once(server.url, extra, scratch / f'{profile}-{n}', keep)
                runs.append(values)
            print(f'{profile}:')
            for name, _, _, unit, goal, higher in FIGURES:
                each = [r[name] for r in runs]
                median = statistics.median(each)
                goal = goal[profile] if isinstance(goal, dict) else goal
                verdict = ''
                if goal is not None:
                    met = median >= goal if higher else median <= goal
                    verdict = f'goal {">=" if higher else "<="} {goal:g}{unit}  {"met" if met else "NOT met"}'
                digits = 3 if name == 'layout shift' else (0 if unit in ('ms', '') else 2)
                print(f'  {name:14} median {median:8.{digits}f}{unit:2} spread {min(each):.{digits}f}'
                      f'-{max(each):.{digits}f}{unit}   {verdict}')
    finally:
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
