#!/usr/bin/python3
"""The English texts keep one word for each thing: fails when a translation
in po/en.po or the English how-to-play page uses a word that
po/en.glossary.md's "Never" column rules out, or an ellipsis of other than
three full stops.

Usage: en_glossary_check.py <po folder> <help folder>"""
import re
import sys


def never_words(glossary):
    """The words of the "Never" column, from the glossary's table."""
    words = []
    header = None
    for line in open(glossary, encoding='utf-8'):
        if not line.startswith('|'):
            continue
        cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
        if header is None:
            header = cells
            continue
        if 'Never' not in header or set(cells[0]) <= set('-'):
            continue
        column = cells[header.index('Never')]
        words += [word.strip() for word in column.split(',') if word.strip()]
    return words


def translations(po):
    """Each msgstr of the catalogue, joined from its lines, obsolete ones left out."""
    texts = []
    current = None
    for line in open(po, encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('msgstr '):
            current = [line[len('msgstr '):]]
            texts.append(current)
        elif line.startswith('"') and current is not None:
            current.append(line)
        else:
            current = None
    return [''.join(part[1:-1] for part in text).replace('\\"', '"') for text in texts]


def faults(text, words):
    found = []
    for word in words:
        if re.search(r'(?<![\w\'])' + re.escape(word) + r'(?![\w])', text, re.IGNORECASE):
            found.append(f'"{word}"')
    if '…' in text or re.search(r'(?<!\.)\.\.(?!\.)', text) or '....' in text:
        found.append('an ellipsis of other than three full stops')
    return found


def main():
    po_dir, help_dir = sys.argv[1], sys.argv[2]
    words = never_words(f'{po_dir}/en.glossary.md')
    if not words:
        print('FAIL: the glossary rules out no word: its table has no "Never" column', file=sys.stderr)
        return 1
    status = 0
    for text in translations(f'{po_dir}/en.po'):
        for fault in faults(text, words):
            print(f'FAIL: en.po: {fault} in "{text}"', file=sys.stderr)
            status = 1
    page = re.sub(r'<[^>]+>', ' ', open(f'{help_dir}/help.en.html', encoding='utf-8').read())
    for fault in faults(page, words):
        print(f'FAIL: help.en.html: {fault}', file=sys.stderr)
        status = 1
    return status


if __name__ == '__main__':
    sys.exit(main())
