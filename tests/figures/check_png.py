#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Reads a PNG file with nothing but Python's zlib, as an independent check of brevant's encoder.

Checks the signature, the CRC of every chunk, the order IHDR ... IDAT ... IEND, an 8-bit RGB
header, and that the joined IDAT data is one zlib stream (zlib checks its Adler-32) holding one
filter byte and 3 x width bytes per row, with a filter type PNG knows. Prints "width height
idat_chunks" and exits 0, or prints the fault and exits 1. Usage: check_png.py FILE
"""
import struct
import sys
import zlib


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def main(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("no PNG signature")
    chunks = []
    at = 8
    while at < len(data):
        if at + 12 > len(data):
            fail("truncated chunk at %d" % at)
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            fail("bad CRC in %r chunk at %d" % (kind, at))
        chunks.append((kind, body))
        at += 12 + length
    kinds = [kind for kind, _ in chunks]
    if kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or b"IDAT" not in kinds:
        fail("chunk order %r" % kinds)
    first, last = kinds.index(b"IDAT"), len(kinds) - 1 - kinds[::-1].index(b"IDAT")
    if any(kind != b"IDAT" for kind in kinds[first:last + 1]):
        fail("IDAT chunks are not consecutive: %r" % kinds)
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(
        ">IIBBBBB", chunks[0][1])
    if (depth, colour, compression, filtering, interlace) != (8, 2, 0, 0, 0):
        fail("not an 8-bit RGB non-interlaced image")
    stream = zlib.decompressobj()
    raw = stream.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    if not stream.eof or stream.unused_data:
        fail("the image data is not exactly one complete zlib stream")
    row = 1 + 3 * width
    if len(raw) != height * row:
        fail("%d bytes of image data, %d expected" % (len(raw), height * row))
    if any(raw[y * row] > 4 for y in range(height)):
        fail("unknown filter type")
    print(width, height, kinds.count(b"IDAT"))


if __name__ == "__main__":
    main(sys.argv[1])
