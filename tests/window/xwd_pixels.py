"""Reads an XWD screen dump (as Xvfb keeps its frame buffer) and reports, for boxes of the
window's 640 x 480 picture, how many pixels have a given colour.

usage: xwd_pixels.py DUMP WIN_X WIN_Y WIN_W WIN_H  X1 Y1 X2 Y2 RRGGBB  [X1 Y1 X2 Y2 RRGGBB ...]
Box corners are picture pixels (both included); the picture is the window's content scaled by
the largest whole number that fits, centred. Prints one share (0..1, six decimals: a thin curve is a few pixels) per box."""
import struct
import sys


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise SystemExit(f"{path}: not an XWD dump")
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel != 32:
        raise SystemExit(f"{path}: {bits_per_pixel} bits per pixel, expected 32")
    offset = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in masks]

    def pixel(x, y):
        (v,) = struct.unpack_from(order + "I", data, offset + y * bytes_per_line + 4 * x)
        r, g, b = ((v & m) >> s for m, s in zip(masks, shifts))
        return (r << 16) | (g << 8) | b

    return width, height, pixel


def main(argv):
    path = argv[1]
    wx, wy, ww, wh = (int(v) for v in argv[2:6])
    width, height, pixel = read_xwd(path)
    scale = max(1, min(ww // 640, wh // 480))
    ox = wx + (ww - 640 * scale) // 2
    oy = wy + (wh - 480 * scale) // 2
    boxes = argv[6:]
    if not boxes or len(boxes) % 5:
        raise SystemExit(__doc__)
    for i in range(0, len(boxes), 5):
        x1, y1, x2, y2 = (int(v) for v in boxes[i : i + 4])
        want = int(boxes[i + 4], 16)
        hits = total = 0
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                sx, sy = ox + x * scale + scale // 2, oy + y * scale + scale // 2
                if 0 <= sx < width and 0 <= sy < height:
                    hits += pixel(sx, sy) == want
                total += 1
        print(f"{hits / total:.6f}")


if __name__ == "__main__":
    main(sys.argv)
