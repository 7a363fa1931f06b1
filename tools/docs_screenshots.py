#!/usr/bin/env python3
"""The pictures of the main screens in docs/, made by the headless mode.

    tools/docs_screenshots.py BINARY            writes docs/*.png anew
    tools/docs_screenshots.py --check BINARY    makes them in a temporary folder and compares

--check compares decoded pixels, not file bytes, so that another PNG encoder of the same
picture passes; it lists every stale picture and exits with 1. After a change to what a screen
shows, run the first form and commit the pictures with the change.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from replay import png_pixels  # noqa: E402

DOCS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "docs")

# The Wien network of the README: R1 = R2 = 1 kΩ, C1 = C2 = 100 nF, U1 = 10 V.
WIEN = "7" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "10{Enter}"

# File name (without .png) and the keys a student types to get there.
GERMAN_SHOTS = [
    ("menu", ""),
    ("rc-parallel", "1" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "js"),
    ("rlc-parallel", "5" "1{Enter}k{Enter}" "100{Enter}m{Enter}" "100{Enter}n{Enter}" "js"),
    ("wien-pass-band", WIEN + "js"),
    ("wien-locus", WIEN + "js" "js"),
    ("overview", "a"),
    ("explanations", "w"),
]
# Each picture in both languages: the English one is NAME-en.png.
SHOTS = [(name, keys, "de") for name, keys in GERMAN_SHOTS] + \
        [(name + "-en", keys, "en") for name, keys in GERMAN_SHOTS]


def shoot(binary, folder):
    for name, keys, lang in SHOTS:
        path = os.path.join(folder, name + ".png")
        done = subprocess.run([binary, "--headless", "--lang", lang, "--keys", keys,
                               "--screenshot", path],
                              capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            sys.exit(f"docs_screenshots: {name}: status {done.returncode}: {done.stderr.strip()}")


def pixels(path):
    try:
        with open(path, "rb") as f:
            return png_pixels(f.read())
    except FileNotFoundError:
        return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--check", action="store_true", help="compare with docs/ instead of writing")
    args = ap.parse_args()
    binary = os.path.abspath(args.binary)
    if not args.check:
        os.makedirs(DOCS, exist_ok=True)
        shoot(binary, DOCS)
        print(f"docs_screenshots: {len(SHOTS)} pictures written to docs/")
        return 0
    with tempfile.TemporaryDirectory() as folder:
        shoot(binary, folder)
        stale = [name for name, _, _ in SHOTS
                 if pixels(os.path.join(folder, name + ".png")) != pixels(os.path.join(DOCS, name + ".png"))]
    for name in stale:
        print(f"docs_screenshots: docs/{name}.png is stale (or missing); "
              "run tools/docs_screenshots.py BINARY and commit the pictures")
    if not stale:
        print(f"docs_screenshots: the {len(SHOTS)} pictures in docs/ are what the program shows")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
