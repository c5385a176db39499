#!/usr/bin/env python3
"""Cuts a font down to the characters the game can show (game_characters.py
over the given source folders), as TrueType or, for an output ending in
.woff2, as a web font. With --family the cut is named under a family of its
own, so that it never stands in for the whole font in other programs, and the
window asks for it by that name.
Usage: cut_font.py SOURCE.ttf OUTPUT [--family FAMILY] FOLDER..."""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from game_characters import characters  # noqa: E402

FAMILY_NAMES = (1, 4, 16)   # family, full name, typographic family
POSTSCRIPT_NAMES = (3, 6)   # unique identifier, PostScript name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('source')
    parser.add_argument('output')
    parser.add_argument('--family')
    parser.add_argument('folders', nargs='+')
    args = parser.parse_args()
    font = TTFont(args.source)
    options = subset.Options()
    options.layout_features = ['*']
    cutter = subset.Subsetter(options)
    cutter.populate(text=characters(args.folders))
    cutter.subset(font)
    if args.family:
        for name in font['name'].names:
            if name.nameID in FAMILY_NAMES:
                name.string = args.family
            elif name.nameID in POSTSCRIPT_NAMES:
                name.string = args.family.replace(' ', '')
    if args.output.endswith('.woff2'):
        font.flavor = 'woff2'
    font.save(args.output)


if __name__ == '__main__':
    main()
