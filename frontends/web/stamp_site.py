#!/usr/bin/env python3
"""Gives a built site its version: a hash of every file in it, written into
the service worker (with the list of files it keeps) and the page. Each build
is kept by browsers under its own version, so an update never mixes two.

Usage: stamp_site.py SOURCE_DIR SITE_DIR
SOURCE_DIR holds the templates index.html and sw.js; SITE_DIR holds the rest
of the built site and receives the two stamped."""
import hashlib
import json
import pathlib
import sys

STAMPED = ('index.html', 'sw.js')


def main():
    source, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    templates = {name: (source / name).read_text(encoding='utf-8') for name in STAMPED}
    files = sorted(p.name for p in site.iterdir() if p.is_file() and p.name not in STAMPED)
    digest = hashlib.sha256()
    for name in STAMPED:
        digest.update(name.encode() + b'\0' + templates[name].encode() + b'\0')
    for name in files:
        digest.update(name.encode() + b'\0' + (site / name).read_bytes() + b'\0')
    version = digest.hexdigest()[:16]
    kept = ['./', 'index.html', *[f for f in files if f != 'sw.js']]
    (site / 'index.html').write_text(templates['index.html'].replace('@VERSION@', version), encoding='utf-8')
    (site / 'sw.js').write_text(templates['sw.js'].replace('@VERSION@', version)
                                .replace('@FILES@', ', '.join(json.dumps(f) for f in kept)), encoding='utf-8')
    print(version)


if __name__ == '__main__':
    main()
