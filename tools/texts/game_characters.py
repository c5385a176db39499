#!/usr/bin/env python3
"""Prints every character the game can show: those of the string literals in
the given source folders (C++ sources, the page's HTML and script, the
translations' catalogues) plus printable ASCII. The shipped fonts are cut down to these."""
import pathlib
import re
import unicodedata
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'|>([^<>]+)<')
SUFFIXES = {'.cpp', '.h', '.html', '.js', '.po'}


def characters(folders):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob('*')):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            for match in LITERAL.finditer(path.read_text(encoding='utf-8')):
                found.update(c for c in ''.join(g for g in match.groups() if g) if unicodedata.category(c)[0] != 'C')
    return ''.join(sorted(found))


if __name__ == '__main__':
    sys.stdout.write(characters(sys.argv[1:]) + '\n')
