"""Checks what the capture key saved.

usage: check_capture.py same PNG_A PNG_B [X1 Y1 X2 Y2 ...]
         the two pictures have the same pixels, the given boxes (blinking marks) left out
       check_capture.py rows CSV
         prints the number of rows of the table
       check_capture.py rc-parallel CSV R C
         the rows are the impedance of R parallel to C, worked out here with complex numbers,
         at frequencies rising from 10 Hz as the sweep's (steps of 1 Hz in the first decade)
"""
import cmath
import csv
import math
import sys

from compare_picture import read_png_rgb


def rows(path):
    with open(path, newline="") as f:
        lines = list(csv.reader(f))
    return lines[0], [[float(v) for v in line] for line in lines[1:]]


def same(a, b, boxes):
    _, _, pa = read_png_rgb(a)
    _, _, pb = read_png_rgb(b)
    skip = [tuple(int(v) for v in boxes[i : i + 4]) for i in range(0, len(boxes), 4)]
    bad = [(x, y) for y in range(480) for x in range(640)
           if not any(x1 <= x <= x2 and y1 <= y <= y2 for x1, y1, x2, y2 in skip) and pa(x, y) != pb(x, y)]
    print(f"{len(bad)} pixels differ" + (f", first at {bad[0]}" if bad else ""))
    return not bad


def rc_parallel(path, r, c):
    header, table = rows(path)
    if header != ["f in Hz", "Re Z in Ohm", "Im Z in Ohm", "|Z| in Ohm", "phase in degrees"]:
        print(f"header {header}")
        return False
    for i, (f, re, im, mag, deg) in enumerate(table):
        if i < 91 and f != 10 + i:
            print(f"row {i}: frequency {f}, expected {10 + i}")
            return False
        z = 1 / (1 / r + 1j * 2 * math.pi * f * c)
        got = complex(re, im)
        if abs(got - z) > 1e-12 * abs(z) or abs(mag - abs(z)) > 1e-12 * abs(z) or \
                abs(deg - math.degrees(cmath.phase(z))) > 1e-9:
            print(f"row {i} at {f} Hz: {got}, |{mag}|, {deg}°; worked out {z}")
            return False
    print(f"{len(table)} rows agree")
    return True


def main(argv):
    if argv[1] == "same":
        ok = same(argv[2], argv[3], argv[4:])
    elif argv[1] == "rows":
        print(len(rows(argv[2])[1]))
        ok = True
    elif argv[1] == "rc-parallel":
        ok = rc_parallel(argv[2], float(argv[3]), float(argv[4]))
    else:
        raise SystemExit(__doc__)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main(sys.argv)
