#!/usr/bin/env python3
# Turns the logo's 256-colour PNG (src/gui/style/images/logo.png) into the plain indexed picture the
# program shows (logo.idx), which needs no image decoder at start-up:
#   "DLI2", width, height, colour count (16-bit little-endian each),
#   the colours as premultiplied ARGB (32-bit little-endian each), then each row as runs of one
#   colour: a length (1 to 255) and a colour index, a byte each; no run crosses a row's end.
# Usage: scripts/logo-to-indexed.py src/gui/style/images/logo.png src/gui/style/images/logo.idx
import struct
import sys
import zlib

data = open(sys.argv[1], 'rb').read()
if data[:8] != b'\x89PNG\r\n\x1a\n':
    sys.exit('not a PNG file')
at, idat, plte, trns = 8, b'', b'', b''
while at < len(data):
    size, kind = struct.unpack('>I4s', data[at:at + 8])
    chunk = data[at + 8:at + 8 + size]
    at += 12 + size
    if kind == b'IHDR':
        width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', chunk)
    elif kind == b'PLTE':
        plte = chunk
    elif kind == b'tRNS':
        trns = chunk
    elif kind == b'IDAT':
        idat += chunk
if (depth, colour, interlace) != (8, 3, 0):
    sys.exit('only 8-bit, non-interlaced palette pictures are taken')

raw = zlib.decompress(idat)
rows, previous = [], bytearray(width)
for y in range(height):
    kind, line = raw[y * (width + 1)], bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
    for x in range(width):
        left = line[x - 1] if x else 0
        up, corner = previous[x], previous[x - 1] if x else 0
        if kind == 1:
            line[x] = (line[x] + left) & 255
        elif kind == 2:
            line[x] = (line[x] + up) & 255
        elif kind == 3:
            line[x] = (line[x] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    rows.append(bytes(line))
    previous = line

count = len(plte) // 3
out = bytearray(b'DLI2' + struct.pack('<HHH', width, height, count))
for i in range(count):
    r, g, b = plte[3 * i:3 * i + 3]
    a = trns[i] if i < len(trns) else 255
    out += struct.pack('<I', (a << 24) | ((r * a + 127) // 255 << 16) | ((g * a + 127) // 255 << 8) | (b * a + 127) // 255)
for row in rows:
    x = 0
    while x < width:
        run = 1
        while x + run < width and run < 255 and row[x + run] == row[x]:
            run += 1
        out += bytes((run, row[x]))
        x += run
open(sys.argv[2], 'wb').write(bytes(out))
