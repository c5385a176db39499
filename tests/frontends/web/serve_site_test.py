#!/usr/bin/env python3
"""The site's server answers as a static host would: the compressed copy the
browser takes (never one older than its file), the types browsers insist on,
a year's cache life only for a URL of the current build, and no listing or
file outside the site. A small site made here; no browser.

Usage: serve_site_test.py"""
import functools
import gzip
import http.client
import http.server
import os
import pathlib
import sys
import tempfile
import threading
import unittest

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / 'frontends' / 'web'))
import precompressed  # noqa: E402
import serve_site  # noqa: E402

VERSION = '0123456789abcdef'
PAGE = f'<!DOCTYPE html><meta name="magicshop-version" content="{VERSION}"><p>{"shop " * 400}</p>'
SCRIPT = 'const Shelf = [' + ', '.join(str(i) for i in range(2000)) + '];\n'


class ServeSiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        site = cls.site = pathlib.Path(cls.scratch.name)
        (site / 'index.html').write_text(PAGE)
        (site / 'game.js').write_text(SCRIPT)
        (site / 'game.wasm').write_bytes(b'\0asm\1\0\0\0' + bytes(4000))
        (site / 'manifest.webmanifest').write_text('{"name": "' + 'shop ' * 100 + '"}')
        (site / 'noise.data').write_bytes(os.urandom(4000))  # does not compress
        (site / 'help').mkdir()
        (site / 'help' / 'index.html').write_text('<p>help</p>')
        sys.argv = ['precompressed.py', str(site)]
        precompressed.main()
        handler = functools.partial(serve_site.SiteHandler, directory=str(site))
        serve_site.SiteHandler.quiet = True
        cls.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        cls.port = cls.server.server_address[1]
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.scratch.cleanup()

    def get(self, path, accept='br, gzip, deflate', **headers):
        """The status, headers and body of the answer to GET `path` (no redirect followed)."""
        connection = http.client.HTTPConnection('127.0.0.1', self.port)
        try:
            connection.request('GET', path, headers={'Accept-Encoding': accept, **headers})
            response = connection.getresponse()
            return response.status, response.headers, response.read()
        finally:
            connection.close()

    def test_copies_written_only_where_they_save(self):
        for name, copies in [('index.html', True), ('game.js', True), ('game.wasm', True),
                             ('noise.data', False)]:
            for _, suffix in precompressed.ENCODINGS:
                with self.subTest(name=name, suffix=suffix):
                    self.assertEqual((self.site / (name + suffix)).exists(), copies)

    def test_encoding_follows_the_browser(self):
        plain = SCRIPT.encode()
        for accept, encoding, decode in [
                ('br, gzip', 'br', brotli.decompress),
                ('gzip, deflate, br', 'br', brotli.decompress),  # the smaller copy, whatever the order
                ('gzip', 'gzip', gzip.decompress),
                ('br;q=0, gzip', 'gzip', gzip.decompress),
                ('deflate', None, bytes),
                ('', None, bytes)]:
            with self.subTest(accept=accept):
                status, headers, body = self.get('/game.js', accept)
                self.assertEqual(status, 200)
                self.assertEqual(headers.get('Content-Encoding'), encoding)
                self.assertEqual(headers['Vary'], 'Accept-Encoding')
                self.assertEqual(int(headers['Content-Length']), len(body))
                self.assertEqual(decode(body), plain)

    def test_types(self):
        for path, kind in [('/', 'text/html; charset=utf-8'), ('/game.js', 'text/javascript; charset=utf-8'),
                           ('/game.wasm', 'application/wasm'),
                           ('/manifest.webmanifest', 'application/manifest+json'),
                           ('/noise.data', 'application/octet-stream')]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[1]['Content-Type'], kind)

    def test_cache_life_only_for_this_build(self):
        for path, life in [(f'/game.wasm?v={VERSION}', serve_site.FOR_EVER),
                           (f'/noise.data?v={VERSION}', serve_site.FOR_EVER),
                           ('/game.wasm?v=fedcba9876543210', serve_site.ASK_AGAIN),  # another build's
                           ('/game.wasm', serve_site.ASK_AGAIN),
                           ('/', serve_site.ASK_AGAIN),
                           (f'/index.html?v={VERSION}', serve_site.FOR_EVER),
                           ('/manifest.webmanifest', serve_site.ASK_AGAIN)]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[1]['Cache-Control'], life)

    def test_stale_copy_not_served(self):
        # A file changed after its copies were written is served as it is now.
        changed = self.site / 'late.js'
        changed.write_text(SCRIPT)
        sys.argv = ['precompressed.py', str(self.site)]
        precompressed.main()
        changed.write_text(SCRIPT + '// changed\n')
        later = changed.stat().st_mtime_ns + 10**9
        os.utime(changed, ns=(later, later))
        status, headers, body = self.get('/late.js')
        self.assertEqual(headers.get('Content-Encoding'), None)
        self.assertEqual(body, (SCRIPT + '// changed\n').encode())

    def test_not_modified(self):
        # Asked again with the time of the copy it has: the same for every encoding.
        _, headers, _ = self.get('/game.js', 'br')
        for accept in ['br', 'gzip', '']:
            with self.subTest(accept=accept):
                status, _, body = self.get('/game.js', accept, **{'If-Modified-Since': headers['Last-Modified']})
                self.assertEqual((status, body), (304, b''))
        status, _, _ = self.get('/game.js', **{'If-Modified-Since': 'Thu, 01 Jan 1998 00:00:00 GMT'})
        self.assertEqual(status, 200)

    def test_folders_and_missing_files(self):
        status, headers, _ = self.get('/help')
        self.assertEqual((status, headers['Location']), (301, '/help/'))
        status, _, body = self.get('/help/')
        self.assertEqual((status, body), (200, b'<p>help</p>'))
        for path in ['/nothing.js', '/../../etc/passwd', '/help/nothing/']:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 404)


if __name__ == '__main__':
    unittest.main()
