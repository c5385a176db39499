#!/usr/bin/env python3
"""Cuts a font down to the characters the game can show (game_characters.py
over the given source folders), as TrueType or, for an output ending in
.woff2, as a web font. With --family the cut is named under a family of its
own, so that it never stands in for the whole font in other programs, and the
window asks for it by that name. --index picks one font of a collection
(.ttc); --skip leaves out the files of a language drawn in a font of its own,
and --translations cuts a font for such a language: its catalogue's
translations alone. --metrics-of gives the cut another font's line metrics,
scaled to its own em, so that its text takes the height the window was laid
out for.
Usage: cut_font.py SOURCE OUTPUT [--family FAMILY] [--index N] [--skip FILE]...
                   [--translations CATALOGUE]... [--metrics-of FONT] [FOLDER]..."""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from game_characters import characters, translated_characters  # noqa: E402

LINE_METRICS = {
    'hhea': ('ascent', 'descent', 'lineGap'),
    'OS/2': ('sTypoAscender', 'sTypoDescender', 'sTypoLineGap', 'usWinAscent', 'usWinDescent'),
}
FAMILY_NAMES = (1, 4, 16)   # family, full name, typographic family
POSTSCRIPT_NAMES = (3, 6)   # unique identifier, PostScript name


def take_line_metrics(font, reference):
    scale = font['head'].unitsPerEm / reference['head'].unitsPerEm
    for table, names in LINE_METRICS.items():
        for name in names:
            setattr(font[table], name, round(getattr(reference[table], name) * scale))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('source')
    parser.add_argument('output')
    parser.add_argument('--family')
    parser.add_argument('--index', type=int, default=-1)
    parser.add_argument('--skip', action='append', default=[])
    parser.add_argument('--translations', action='append', default=[])
    parser.add_argument('--metrics-of')
    parser.add_argument('folders', nargs='*')
    args = parser.parse_intermixed_args()
    font = TTFont(args.source, fontNumber=args.index)
    options = subset.Options()
    options.layout_features = ['*']
    cutter = subset.Subsetter(options)
    text = characters(args.folders, args.skip) if args.folders else ''
    if args.translations:
        text += translated_characters(args.translations)
    cutter.populate(text=text)
    cutter.subset(font)
    if args.metrics_of:
        take_line_metrics(font, TTFont(args.metrics_of))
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
