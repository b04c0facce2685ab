#!/usr/bin/env python3
"""Pixel differences between PNG screenshots, without any library beyond Python's own.

    scripts/image_diff.py BEFORE AFTER [--tolerance N] [--max-share P] [--diff OUT.png]
    scripts/image_diff.py BEFORE_DIR AFTER_DIR [--tolerance N] [--max-share P] [--diff-dir DIR]

For each pair it prints the share of pixels whose largest channel difference exceeds the
tolerance (0 by default), the largest difference, and the box that holds them. With --diff it
writes a picture of the differences: the after image darkened, differing pixels in red. Exits 1
when a pair differs beyond the tolerance (on more than P % of its pixels with --max-share), 2
when a file is missing, has another size or is not an 8-bit RGB or RGBA PNG.
"""

import argparse
import pathlib
import struct
import sys
import zlib


class ImageError(Exception):
    pass


def read_png(path):
    """Returns (width, height, channels, rows) with rows as bytearrays of raw channel values."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ImageError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise ImageError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise ImageError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        elif kind != 0:
            raise ImageError(f"{path}: unknown row filter {kind}")
        rows.append(line)
        previous = line
    return width, height, channels, rows


def write_png(path, width, height, rows):
    """Writes 8-bit RGB rows."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    pathlib.Path(path).write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def compare(before, after, tolerance, diff_path=None):
    """Returns (differing pixels, all pixels, largest difference, box) of two images."""
    w1, h1, c1, rows1 = read_png(before)
    w2, h2, c2, rows2 = read_png(after)
    if (w1, h1) != (w2, h2):
        raise ImageError(f"{after}: {w2}x{h2}, but {before} is {w1}x{h1}")
    differing, largest = 0, 0
    box = [w1, h1, -1, -1]
    out = [] if diff_path else None
    for y in range(h1):
        r1, r2 = rows1[y], rows2[y]
        line = bytearray() if out is not None else None
        for x in range(w1):
            a, b = x * c1, x * c2
            d = max(abs(r1[a] - r2[b]), abs(r1[a + 1] - r2[b + 1]), abs(r1[a + 2] - r2[b + 2]))
            largest = max(largest, d)
            over = d > tolerance
            if over:
                differing += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
            if line is not None:
                line += bytes((255, 0, 0)) if over else bytes(v // 3 for v in r2[b:b + 3])
        if out is not None:
            out.append(line)
    if diff_path:
        write_png(diff_path, w1, h1, out)
    return differing, w1 * h1, largest, box if differing else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--tolerance", type=int, default=0,
                        help="largest channel difference still counted as equal (0-255)")
    parser.add_argument("--max-share", type=float, default=0.0,
                        help="share of pixels, in percent, that may differ beyond the tolerance")
    parser.add_argument("--diff", help="picture of the differences (two files)")
    parser.add_argument("--diff-dir", help="pictures of the differences (two folders)")
    args = parser.parse_args()

    before, after = pathlib.Path(args.before), pathlib.Path(args.after)
    if before.is_dir():
        pairs = [(p, after / p.name) for p in sorted(before.glob("*.png"))]
    else:
        pairs = [(before, after)]
    worst = 0
    for one, other in pairs:
        diff = None
        if args.diff and not before.is_dir():
            diff = args.diff
        elif args.diff_dir:
            pathlib.Path(args.diff_dir).mkdir(parents=True, exist_ok=True)
            diff = str(pathlib.Path(args.diff_dir) / one.name)
        try:
            differing, total, largest, box = compare(one, other, args.tolerance, diff)
        except (ImageError, OSError) as e:
            print(f"{one.name}: {e}")
            worst = 2
            continue
        where = f", within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if box else ""
        print(f"{one.name}: {differing} of {total} pixels differ by more than "
              f"{args.tolerance} ({100.0 * differing / total:.3f} %), largest difference "
              f"{largest}{where}")
        if 100.0 * differing / total > args.max_share:
            worst = max(worst, 1)
    return worst


if __name__ == "__main__":
    sys.exit(main())
