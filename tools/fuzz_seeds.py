#!/usr/bin/env python3
"""Writes the key fuzzer's seeds into a folder, one script a file: tools/fuzz_seeds.py DIR

The seeds are the tests' own key scripts: every script of tools/replay.py, and every string
literal in tests/ that holds a key in braces ({Enter}, {F12}, {wait:1}, {Click:X,Y}, ...), with
the script inside `--keys '...'` of a command line taken alone. The same sources give the same
files (named by their index in sorted order), so a run starts from the same corpus each time.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import replay  # noqa: E402

KEY_PIECE = re.compile(r"\{(Enter|Esc|Backspace|Left|Right|Up|Down|F[0-9]+|wait:[^}]*|Click:[^}]*|\{)")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
KEYS_ARG = re.compile(r"--keys '([^']*)'")


def test_scripts():
    found = set()
    folder = os.path.join(ROOT, "tests")
    for dirpath, _, files in os.walk(folder):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                text = f.read()
            for literal in LITERAL.findall(text):
                if "\\" in literal or not KEY_PIECE.search(literal):
                    continue
                args = KEYS_ARG.findall(literal)
                found.update(args if args else [literal])
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    seeds = sorted(set(replay.scripts()) | test_scripts())
    for i, script in enumerate(seeds):
        with open(os.path.join(out, "%04d" % i), "w", encoding="utf-8") as f:
            f.write(script)
    print("fuzz: %d seeds" % len(seeds))


if __name__ == "__main__":
    main()
