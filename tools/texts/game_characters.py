#!/usr/bin/env python3
"""Prints every character the game can show: those of the string literals in
the given source folders (C++ sources, the page's HTML and script, the
translations' catalogues) plus printable ASCII. The shipped fonts are cut down to these.
A language drawn in a font of its own needs only its catalogue's translations
(translated_characters), and the other fonts need nothing of its files."""
import pathlib
import re
import unicodedata
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'|>([^<>]+)<')
SUFFIXES = {'.cpp', '.h', '.html', '.js', '.po'}


ASCII = {chr(c) for c in range(0x20, 0x7F)}
# A translation and the lines that continue it, in a catalogue.
TRANSLATION = re.compile(r'^msgstr(?:\[\d+\])? ("(?:[^"\\\n]|\\.)*")\n((?:"(?:[^"\\\n]|\\.)*"\n)*)', re.M)


def shown(text):
    return {c for c in text if unicodedata.category(c)[0] != 'C'}


def characters(folders, skipped=()):
    found = set(ASCII)
    skipped = {pathlib.Path(path).resolve() for path in skipped}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob('*')):
            if path.suffix not in SUFFIXES or not path.is_file() or path.resolve() in skipped:
                continue
            for match in LITERAL.finditer(path.read_text(encoding='utf-8')):
                found.update(shown(''.join(g for g in match.groups() if g)))
    return ''.join(sorted(found))


def translated_characters(catalogues):
    found = set(ASCII)
    for catalogue in catalogues:
        for match in TRANSLATION.finditer(pathlib.Path(catalogue).read_text(encoding='utf-8')):
            for literal in LITERAL.finditer(match.group(1) + match.group(2)):
                found.update(shown(''.join(g for g in literal.groups() if g)))
    return ''.join(sorted(found))


if __name__ == '__main__':
    sys.stdout.write(characters(sys.argv[1:]) + '\n')
