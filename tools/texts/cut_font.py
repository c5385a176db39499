#!/usr/bin/env python3
"""Cuts a font down to the characters the game can show (game_characters.py
over the given source folders) and names the cut under a family of its own,
so that it never stands in for the whole font in other programs, and the
window asks for it by that name.
Usage: cut_font.py SOURCE.ttf OUTPUT.ttf FAMILY FOLDER..."""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from game_characters import characters  # noqa: E402

FAMILY_NAMES = (1, 4, 16)   # family, full name, typographic family
POSTSCRIPT_NAMES = (3, 6)   # unique identifier, PostScript name


def main():
    source, output, family, folders = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = ['*']
    cutter = subset.Subsetter(options)
    cutter.populate(text=characters(folders))
    cutter.subset(font)
    for name in font['name'].names:
        if name.nameID in FAMILY_NAMES:
            name.string = family
        elif name.nameID in POSTSCRIPT_NAMES:
            name.string = family.replace(' ', '')
    font.save(output)


if __name__ == '__main__':
    main()
