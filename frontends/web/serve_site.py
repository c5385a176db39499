#!/usr/bin/env python3
"""Serves a built site on this machine as a static host serves it: the copy
compressed at build time (precompressed.py) when the browser takes it, the
types browsers insist on (application/wasm, the manifest's), and cache
lifetimes that let a returning player load nothing twice yet never keep a
stale page. A URL carrying the site's current version (?v=, the stamp that
stamp_site.py writes into the page) names content that cannot change under
it, so it is kept for a year without asking again; every other answer (the
page, its service worker, the manifest, the how-to-play pages) is asked
about again each time.

Usage: serve_site.py [--port N] [--quiet] SITE_DIR"""
import argparse
import email.utils
import functools
import http.server
import os
import pathlib
import re
import sys
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from precompressed import COMPRESSIBLE, ENCODINGS, copy_of  # noqa: E402

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.woff2': 'font/woff2',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.ogg': 'audio/ogg',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
}
FOR_EVER = 'public, max-age=31536000, immutable'
ASK_AGAIN = 'no-cache'
VERSION = re.compile(r'<meta name="magicshop-version" content="([0-9a-f]+)">')


def accepted(header):
    """The encodings an Accept-Encoding header takes (those not given q=0)."""
    taken = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = params.strip()
        if q.startswith('q=') and float(q[2:] or 0) == 0:
            continue
        taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    quiet = False
    _version = (None, None)  # the page's modification time and the version read from it

    def site_version(self):
        page = pathlib.Path(self.directory) / 'index.html'
        try:
            mtime = page.stat().st_mtime_ns
        except OSError:
            return None
        if SiteHandler._version[0] != mtime:
            found = VERSION.search(page.read_text(encoding='utf-8', errors='replace'))
            SiteHandler._version = (mtime, found.group(1) if found else None)
        return SiteHandler._version[1]

    def send_head(self):
        url = urllib.parse.urlsplit(self.path)
        path = pathlib.Path(self.translate_path(url.path))
        if path.is_dir():
            if not url.path.endswith('/'):
                self.send_response(301)
                self.send_header('Location', url.path + '/' + ('?' + url.query if url.query else ''))
                self.send_header('Content-Length', '0')
                self.end_headers()
                return None
            path = path / 'index.html'
        if not path.is_file():
            self.send_error(404)
            return None

        # The compressed copy, unless it is older than the file (a file changed
        # after the build must not be answered with its old copy).
        served, encoding, variants = path, None, False
        taken = accepted(self.headers.get('Accept-Encoding'))
        for name, suffix in ENCODINGS:
            copy = copy_of(path, suffix)
            if copy.is_file() and copy.stat().st_mtime_ns >= path.stat().st_mtime_ns:
                variants = True
                if encoding is None and name in taken:
                    served, encoding = copy, name

        version = self.site_version()
        query = urllib.parse.parse_qs(url.query)
        lasting = version is not None and query.get('v') == [version]
        # Every copy is the file's content: the file's time stands for them all.
        modified = path.stat().st_mtime
        if not lasting and self.send_unchanged(modified):
            return None

        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(path.suffix, 'application/octet-stream'))
        self.send_header('Content-Length', str(served.stat().st_size))
        self.send_header('Last-Modified', email.utils.formatdate(modified, usegmt=True))
        self.send_header('Cache-Control', FOR_EVER if lasting else ASK_AGAIN)
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if variants or path.suffix in COMPRESSIBLE:
            self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return open(served, 'rb')

    def send_unchanged(self, modified):
        """Answers 304 and returns True when the browser's copy is still the file's."""
        since = self.headers.get('If-Modified-Since')
        if not since or self.headers.get('If-None-Match'):
            return False
        try:
            when = email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        if int(modified) > when:
            return False
        self.send_response(304)
        self.send_header('Cache-Control', ASK_AGAIN)
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return True

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description='Serves a built site as a static host serves it.')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--quiet', action='store_true', help='no line for each request')
    parser.add_argument('site')
    args = parser.parse_args()
    SiteHandler.quiet = args.quiet
    handler = functools.partial(SiteHandler, directory=os.path.abspath(args.site))
    with http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
