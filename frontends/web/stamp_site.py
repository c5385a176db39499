#!/usr/bin/env python3
"""Writes the page and its service worker into a built site. The page's own
scripts and style sheets go into the page itself, so it starts with one
request instead of a dozen; then the site gets its version, a hash of every file in it, written
into the service worker (with the list of files it keeps) and the page. Each
build is kept by browsers under its own version, so an update never mixes two.

Usage: stamp_site.py SOURCE_DIR SITE_DIR
SOURCE_DIR holds index.html, sw.js and the page's scripts; SITE_DIR holds the
rest of the built site (with the scripts and the style sheet the build writes:
page_texts.js, page_names.js, page_fonts.css) and receives the two."""
import hashlib
import json
import pathlib
import re
import sys

STAMPED = ('index.html', 'sw.js')
# The pack of the pictures' larger drawings (pack.js), for dense screens only.
LARGER_PACK = 'img2x.'


def main():
    source, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    templates = {name: (source / name).read_text(encoding='utf-8') for name in STAMPED}

    def inliner(tag):
        def inline(match):
            file = source / match.group(1)
            if not file.is_file():
                file = site / match.group(1)  # written by the build (page_texts.js, page_fonts.css)
            if not file.is_file():
                return match.group(0)  # none of the page's own: left as it is
            return f'<{tag}>\n' + file.read_text(encoding='utf-8') + f'</{tag}>'
        return inline
    page = templates['index.html']
    page = re.sub(r'<script src="([^"/]+\.js)"></script>', inliner('script'), page)
    page = re.sub(r'<link rel="stylesheet" href="([^"/]+\.css)">', inliner('style'), page)
    templates['index.html'] = page
    # Every file, those of the how-to-play pages' folders too, by its path in the site.
    files = sorted(name for name in (p.relative_to(site).as_posix() for p in site.rglob('*') if p.is_file())
                   if name not in STAMPED)
    digest = hashlib.sha256()
    for name in STAMPED:
        digest.update(name.encode() + b'\0' + templates[name].encode() + b'\0')
    for name in files:
        digest.update(name.encode() + b'\0' + (site / name).read_bytes() + b'\0')
    version = digest.hexdigest()[:16]
    # The larger drawings' pack is fetched by dense screens alone, and kept then.
    larger = [f for f in files if f.startswith(LARGER_PACK)]
    kept = ['./', 'index.html', *[f for f in files if f != 'sw.js' and f not in larger]]
    (site / 'index.html').write_text(templates['index.html'].replace('@VERSION@', version), encoding='utf-8')
    (site / 'sw.js').write_text(templates['sw.js'].replace('@VERSION@', version)
                                .replace('@FILES@', ', '.join(json.dumps(f) for f in kept))
                                .replace('@LARGER@', ', '.join(json.dumps(f) for f in larger)), encoding='utf-8')
    print(version)


if __name__ == '__main__':
    main()
