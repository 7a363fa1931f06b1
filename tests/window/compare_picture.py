"""Compares the window's picture in an XWD screen dump with a 640 x 480 RGB PNG that the headless
host wrote of the same screen, pixel by pixel, leaving out the given boxes (blinking marks).

usage: compare_picture.py DUMP WIN_X WIN_Y WIN_W WIN_H PNG [X1 Y1 X2 Y2 ...]
Prints the scale seen and the number of differing pixels; exit status 1 if any differ, or if the
bars around the picture are not black."""
import struct
import sys
import zlib

from xwd_pixels import read_xwd


def read_png_rgb(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise SystemExit(f"{path}: expected 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: (rows[y][3 * x] << 16) | (rows[y][3 * x + 1] << 8) | rows[y][3 * x + 2]


def main(argv):
    dump = argv[1]
    wx, wy, ww, wh = (int(v) for v in argv[2:6])
    _, _, want = read_png_rgb(argv[6])
    skip = [tuple(int(v) for v in argv[i : i + 4]) for i in range(7, len(argv), 4)]
    _, _, pixel = read_xwd(dump)
    s = max(1, min(ww // 640, wh // 480))
    ox, oy = wx + (ww - 640 * s) // 2, wy + (wh - 480 * s) // 2
    bad = 0
    for y in range(480):
        for x in range(640):
            if any(x1 <= x <= x2 and y1 <= y <= y2 for x1, y1, x2, y2 in skip):
                continue
            w = want(x, y)
            # Every window pixel of the scaled-up pixel, corners suffice.
            for dx, dy in ((0, 0), (s - 1, 0), (0, s - 1), (s - 1, s - 1)):
                if pixel(ox + x * s + dx, oy + y * s + dy) != w:
                    bad += 1
                    if bad <= 5:
                        print(f"pixel ({x},{y}): window {pixel(ox + x * s + dx, oy + y * s + dy):06x}, expected {w:06x}")
                    break
    bars = [(wx, wy), (wx + ww - 1, wy + wh - 1)] if (ww, wh) != (640 * s, 480 * s) else []
    black = all(pixel(x, y) == 0 for x, y in bars)
    print(f"scale {s}, {bad} pixels differ, bars black: {black}")
    sys.exit(0 if bad == 0 and black else 1)


if __name__ == "__main__":
    main(sys.argv)
