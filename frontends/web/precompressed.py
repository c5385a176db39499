#!/usr/bin/env python3
"""Writes beside each compressible file of a built site its copies compressed
with brotli (.br) and gzip (.gz), at their strongest, once at build time, so
a server hands them out as they are (serve_site.py) instead of compressing
each answer. A copy that would save little is not written.

Usage: precompressed.py SITE_DIR"""
import gzip
import pathlib
import sys

import brotli

# The browser's name of each encoding and the suffix of its copies, best first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))
# Text, the program's WebAssembly and its packs of data; pictures, fonts and
# sound are compressed already.
COMPRESSIBLE = frozenset(('.html', '.js', '.css', '.webmanifest', '.json', '.svg', '.txt', '.wasm', '.data'))
# A copy is kept only when it is at most this share of the file.
WORTH_IT = 0.97


def compress(data, encoding):
    if encoding == 'br':
        return brotli.compress(data, quality=11)
    # No name or time in the header: the same file gives the same bytes.
    return gzip.compress(data, compresslevel=9, mtime=0)


def copy_of(path, suffix):
    return path.with_name(path.name + suffix)


def main():
    site = pathlib.Path(sys.argv[1])
    for path in sorted(p for p in site.rglob('*') if p.is_file() and p.suffix in COMPRESSIBLE):
        data = path.read_bytes()
        for encoding, suffix in ENCODINGS:
            copy = copy_of(path, suffix)
            packed = compress(data, encoding)
            if len(packed) <= WORTH_IT * len(data):
                copy.write_bytes(packed)
            else:
                copy.unlink(missing_ok=True)


if __name__ == '__main__':
    main()
