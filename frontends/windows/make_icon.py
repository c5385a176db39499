#!/usr/bin/env python3
"""Writes a Windows icon (.ico) holding the given PNG pictures as they are.

Usage: make_icon.py OUTPUT PNG...  (each PNG square, at most 256 pixels)
"""
import struct
import sys


def size_of(png):
    # The IHDR chunk follows the 8-byte signature: width and height, big-endian.
    width, height = struct.unpack(">II", png[16:24])
    if png[:8] != b"\x89PNG\r\n\x1a\n" or width != height or width > 256:
        raise SystemExit("not a square PNG of at most 256 pixels")
    return width


def main():
    output, inputs = sys.argv[1], sys.argv[2:]
    pictures = [open(name, "rb").read() for name in inputs]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    entries, data = b"", b""
    for png in pictures:
        size = size_of(png) % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(output, "wb") as icon:
        icon.write(header + entries + data)


main()
