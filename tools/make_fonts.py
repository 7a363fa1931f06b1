#!/usr/bin/env python3
"""Generates the program's bitmap fonts (fonts/*.bdf) from the public-domain misc-fixed fonts.

Glyph codes 0..255 are code page 437; the letters beyond it (Latin-1's other letters, Latin
Extended-A, Romanian's comma letters, Cyrillic) follow from 256 on, in the order of the blocks
below (the program's src/platform/glyph_codes.h lists the same blocks).

The shapes come from the misc-fixed PCF fonts that Debian's xfonts-base package installs; the
proportional fonts get the advance widths the program is laid out for, each source glyph being
padded, narrowed or widened to fit. Box-drawing characters are drawn here so that they join
across the full cell, and the program's own symbols (the Enter triangle, the circled R and C,
the bold arrows, the double triangle) are drawn by hand below.

Usage: tools/make_fonts.py [--misc DIR] [--out DIR] [--preview FILE.png] [--check]
Python 3 standard library only; run it once and commit the BDF files. --check writes nothing:
it makes the fonts again and fails unless they are the files in --out (exit 77: no sources).
"""

import argparse
import gzip
import os
import struct
import sys
import unicodedata
import zlib

# ---------------------------------------------------------------------------------------------
# Code page 437

CP437_LOW = ("\u0000\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640"
             "\u266a\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193"
             "\u2192\u2190\u221f\u2194\u25b2\u25bc")
CP437 = list(CP437_LOW) + [chr(c) for c in range(32, 127)] + ["\u2302"] + list(
    bytes(range(128, 256)).decode("cp437"))
assert len(CP437) == 256

# The blocks of the letters beyond code page 437: each block's characters take the codes from
# 256 on, one a character, those code page 437 has leaving theirs unused.
GLYPH_BLOCKS = [
    (0x00C0, 0x00FF),  # the letters of Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0218, 0x021B),  # Romanian's comma letters of Latin Extended-B
    (0x0400, 0x045F),  # Cyrillic
    (0x0490, 0x0491),  # Ukrainian's G with upturn
    (0x2018, 0x201E),  # single and double quotation marks, Ukrainian's apostrophe among them
]
BEYOND = {}  # glyph code: character, for the characters code page 437 lacks
_code = 256
for _first, _last in GLYPH_BLOCKS:
    for _cp in range(_first, _last + 1):
        if chr(_cp) not in CP437:
            BEYOND[_code] = chr(_cp)
        _code += 1
GLYPH_CODES = _code


def char_of(code):
    return CP437[code] if code < 256 else BEYOND[code]

# ---------------------------------------------------------------------------------------------
# PCF reader (just enough for the misc-fixed fonts)


def read_pcf(path):
    """Returns ({codepoint: grid}, height): each grid a list of rows of 0/1, cell width wide,
    from the font's top line (ascent) down to its bottom line (descent)."""
    raw = open(path, "rb").read()
    data = gzip.decompress(raw) if path.endswith(".gz") else raw
    if data[:4] != b"\x01fcp":
        raise ValueError(path + ": not a PCF font")
    (count,) = struct.unpack_from("<i", data, 4)
    tables = {}
    for i in range(count):
        kind, _fmt, _size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
        tables[kind] = offset

    def table(kind):
        offset = tables[kind]
        (fmt,) = struct.unpack_from("<i", data, offset)
        return fmt, offset + 4, ">" if fmt & 4 else "<"

    fmt, p, e = table(4)  # metrics
    metrics = []
    if fmt & 0x100:
        (n,) = struct.unpack_from(e + "h", data, p)
        p += 2
        for _ in range(n):
            metrics.append(tuple(b - 0x80 for b in data[p:p + 5]))
            p += 5
    else:
        (n,) = struct.unpack_from(e + "i", data, p)
        p += 4
        for _ in range(n):
            metrics.append(struct.unpack_from(e + "hhhhh", data, p))
            p += 12

    fmt, p, e = table(8)  # bitmaps
    (n,) = struct.unpack_from(e + "i", data, p)
    p += 4
    offsets = struct.unpack_from(e + "%di" % n, data, p)
    p += 4 * n + 16
    pad = 1 << (fmt & 3)
    msbit = bool(fmt & 8)

    fmt, q, e2 = table(256 if 256 in tables else 2)  # accelerators
    ascent, descent = struct.unpack_from(e2 + "ii", data, q + 8)
    height = ascent + descent

    grids = []
    for i, (lsb, rsb, width, gascent, gdescent) in enumerate(metrics):
        gw = rsb - lsb
        stride = ((gw + 7) // 8 + pad - 1) // pad * pad
        grid = [[0] * width for _ in range(height)]
        base = p + offsets[i]
        for y in range(gascent + gdescent):
            row = ascent - gascent + y
            if not 0 <= row < height:
                continue
            for x in range(gw):
                b = data[base + y * stride + x // 8]
                bit = (b >> (7 - x % 8)) & 1 if msbit else (b >> (x % 8)) & 1
                col = lsb + x
                if bit and 0 <= col < width:
                    grid[row][col] = 1
        grids.append(grid)

    fmt, p, e = table(32)  # encodings
    min2, max2, min1, max1, _default = struct.unpack_from(e + "hhhhh", data, p)
    p += 10
    glyphs = {}
    for b1 in range(min1, max1 + 1):
        for b2 in range(min2, max2 + 1):
            (index,) = struct.unpack_from(e + "H", data, p)
            p += 2
            if index != 0xFFFF:
                glyphs[b1 * 256 + b2] = grids[index]
    return glyphs, height


# ---------------------------------------------------------------------------------------------
# Grid helpers (a grid is a list of rows, each a list of 0/1)


def blank(w, h):
    return [[0] * w for _ in range(h)]


def from_art(art):
    return [[1 if c == "#" else 0 for c in line] for line in art]


def columns(grid):
    return [[row[x] for row in grid] for x in range(len(grid[0]) if grid else 0)]


def from_columns(cols, h):
    return [[c[y] for c in cols] for y in range(h)]


def shrink(cols, target):
    """Narrows a run of columns by merging (OR) the most alike neighbours first. A mirror-
    symmetric glyph (I, T, A, ...) is narrowed on both sides alike and stays symmetric, if
    need be one column narrower than asked."""
    cols = [list(c) for c in cols]
    if cols == cols[::-1] and len(cols) > 2:
        if (len(cols) - target) % 2:
            target -= 1
        while len(cols) > max(target, 1):
            n = len(cols)
            best, best_cost = 0, None
            for i in range((n - 1) // 2):
                cost = sum(a != b for a, b in zip(cols[i], cols[i + 1]))
                if best_cost is None or cost < best_cost:
                    best, best_cost = i, cost
            if n % 2 and (n - 1) // 2 == 0:
                break
            if best_cost is None:  # two columns left: merge them
                return [[a | b for a, b in zip(cols[0], cols[1])]]
            j = n - 2 - best
            if j == best + 1:  # the two pairs share the middle column
                merged = [a | b | c for a, b, c in zip(cols[best], cols[best + 1], cols[j + 1])]
                cols[best:j + 2] = [merged]
            else:
                cols[j:j + 2] = [[a | b for a, b in zip(cols[j], cols[j + 1])]]
                cols[best:best + 2] = [[a | b for a, b in zip(cols[best], cols[best + 1])]]
        return cols
    while len(cols) > target and len(cols) > 1:
        best, best_cost = 0, None
        mid = (len(cols) - 2) / 2
        for i in range(len(cols) - 1):
            cost = sum(a != b for a, b in zip(cols[i], cols[i + 1]))
            key = (cost, abs(i - mid))
            if best_cost is None or key < best_cost:
                best, best_cost = i, key
        cols[best:best + 2] = [[a | b for a, b in zip(cols[best], cols[best + 1])]]
    return cols


def bridge(a, b, count):
    """`count` columns to put between columns a and b: a pixel continues a horizontal stroke,
    or a diagonal one where it steps to the next row."""
    h = len(a)
    out = []
    for _ in range(count):
        c = [0] * h
        for y in range(h):
            if not a[y]:
                continue
            if b[y]:
                c[y] = 1
            elif y + 1 < h and b[y + 1] and not a[y + 1] or y > 0 and b[y - 1] and not a[y - 1]:
                c[y] = 1
        out.append(c)
        a = c
    return out


def stretch(cols, target):
    """Widens a run of columns by inserting bridge columns spread over the gaps, so that
    vertical strokes stay one pixel thin while horizontal and diagonal ones stay joined."""
    gaps = len(cols) - 1
    if gaps <= 0:
        return cols
    extra = target - len(cols)
    inserts = [0] * gaps
    for k in range(extra):
        inserts[int((k + 0.5) * gaps / extra)] += 1
    out = []
    for i, c in enumerate(cols):
        out.append(c)
        if i < gaps:
            out.extend(bridge(c, cols[i + 1], inserts[i]))
    return out


def ink_columns(grid):
    cols = columns(grid)
    used = [i for i, c in enumerate(cols) if any(c)]
    if not used:
        return []
    return cols[used[0]:used[-1] + 1]


def fit(grid, width):
    """Places a source glyph into `width` columns, keeping one blank column on the right."""
    h = len(grid)
    ink = ink_columns(grid)
    if not ink:
        return blank(width, h)
    room = max(1, width - 1)
    if len(ink) > room:
        ink = shrink(ink, room)
    elif room - len(ink) > 2:
        ink = stretch(ink, room)
    left = (room - len(ink) + 1) // 2
    cols = [[0] * h for _ in range(left)] + ink
    cols += [[0] * h for _ in range(width - len(cols))]
    return from_columns(cols[:width], h)


def crop_rows(grid, first, count):
    rows = [list(r) for r in grid[first:first + count]]
    w = len(grid[0])
    while len(rows) < count:
        rows.append([0] * w)
    return rows


def pad(grid, width, height, left=0, top=0):
    out = blank(width, height)
    for y, row in enumerate(grid):
        for x, v in enumerate(row):
            if v and 0 <= y + top < height and 0 <= x + left < width:
                out[y + top][x + left] = 1
    return out


# ---------------------------------------------------------------------------------------------
# Box drawing and block characters, drawn for any cell size


def box_strokes(ch):
    """(up, down, left, right) with 0 none, 1 single, 2 double, from the Unicode name."""
    name = unicodedata.name(ch).replace("BOX DRAWINGS ", "")
    weight = 0
    if name.startswith("LIGHT "):
        weight, name = 1, name[6:]
    elif name.startswith("DOUBLE "):
        weight, name = 2, name[7:]
    strokes = {"UP": 0, "DOWN": 0, "LEFT": 0, "RIGHT": 0}
    for part in name.split(" AND "):
        words = part.split()
        w = weight
        if words[-1] in ("SINGLE", "DOUBLE"):
            w = 1 if words[-1] == "SINGLE" else 2
            words = words[:-1]
        for word in words:
            dirs = {"VERTICAL": ["UP", "DOWN"], "HORIZONTAL": ["LEFT", "RIGHT"]}.get(word, [word])
            for d in dirs:
                strokes[d] = w
    return strokes["UP"], strokes["DOWN"], strokes["LEFT"], strokes["RIGHT"]


def draw_box(ch, w, h):
    grid = blank(w, h)
    cx, cy = (w - 1) // 2, h // 2
    up, down, left, right = box_strokes(ch)

    def hline(y, x0, x1):
        for x in range(max(0, min(x0, x1)), min(w - 1, max(x0, x1)) + 1):
            grid[y][x] = 1

    def vline(x, y0, y1):
        for y in range(max(0, min(y0, y1)), min(h - 1, max(y0, y1)) + 1):
            grid[y][x] = 1

    # Horizontal strokes; a double stroke's two lines stop at the inner or outer line of the
    # crossing vertical stroke so that corners and tees join like the usual box glyphs.
    for stroke, sign, edge in ((right, 1, w - 1), (left, -1, 0)):
        if stroke == 1:
            start = cx
            if max(up, down) == 2:
                through = up and down and not (left and right)
                start = cx + sign if through else cx - sign
            hline(cy, start, edge)
        elif stroke == 2:
            for off, near, far in ((-1, up, down), (1, down, up)):
                start = cx + sign * (1 if near == 2 else 0) if near else cx - sign * (
                    1 if far == 2 else 0)
                hline(cy + off, start, edge)
    for stroke, sign, edge in ((down, 1, h - 1), (up, -1, 0)):
        if stroke == 1:
            start = cy
            if max(left, right) == 2:
                through = left and right and not (up and down)
                start = cy + sign if through else cy - sign
            vline(cx, start, edge)
        elif stroke == 2:
            for off, near, far in ((-1, left, right), (1, right, left)):
                start = cy + sign * (1 if near == 2 else 0) if near else cy - sign * (
                    1 if far == 2 else 0)
                vline(cx + off, start, edge)
    return grid


def draw_block(code, w, h):
    grid = blank(w, h)
    for y in range(h):
        for x in range(w):
            if code == 0xB0:
                on = y % 2 == 0 and x % 4 == 0 or y % 2 == 1 and x % 4 == 2
            elif code == 0xB1:
                on = (x + y) % 2 == 0
            elif code == 0xB2:
                on = not (y % 2 == 0 and x % 4 == 0 or y % 2 == 1 and x % 4 == 2)
            elif code == 0xDB:
                on = True
            elif code == 0xDC:
                on = y >= h // 2
            elif code == 0xDD:
                on = x < w // 2
            elif code == 0xDE:
                on = x >= w // 2
            else:  # 0xDF
                on = y < h // 2
            grid[y][x] = 1 if on else 0
    return grid


def is_box_code(code):
    return 0xB0 <= code <= 0xDF


def draw_box_code(code, w, h):
    ch = CP437[code]
    if unicodedata.name(ch).startswith("BOX DRAWINGS"):
        return draw_box(ch, w, h)
    return draw_block(code, w, h)


# ---------------------------------------------------------------------------------------------
# The program's own symbols in font 31

SPECIALS_31 = {
    6: [  # double triangle pointing right
        "#...#...",
        "##..##..",
        "###.###.",
        "########",
        "###.###.",
        "##..##..",
        "#...#...",
    ],
    7: [  # small filled triangle pointing left: the head of the Enter symbol
        "....#",
        "...##",
        "..###",
        "#####",
        "..###",
        "...##",
        "....#",
    ],
    13: [  # circled R
        "..####..",
        ".#....#.",
        "#.###..#",
        "#.#..#.#",
        "#.###..#",
        "#.#..#.#",
        ".#....#.",
        "..####..",
    ],
    14: [  # circled C
        "..####..",
        ".#....#.",
        "#..###.#",
        "#.#....#",
        "#.#....#",
        "#..###.#",
        ".#....#.",
        "..####..",
    ],
    21: [  # bold arrow pointing up
        "...#...",
        "..###..",
        ".#####.",
        "#######",
        "..###..",
        "..###..",
        "..###..",
    ],
    22: [  # bold arrow pointing down: the field marker of the entries
        "..###..",
        "..###..",
        "..###..",
        "#######",
        ".#####.",
        "..###..",
        "...#...",
    ],
}

# ---------------------------------------------------------------------------------------------
# Width tables of the four proportional fonts (codes 32..126, then the other codes the texts use)

RANGE = "0123456789"
WIDTHS = {
    31: {
        3: "!'.I`ijl|",
        4: " (),:;[]frt",
        5: "*-1{}",
        6: "\"/<>J\\^sxyz",
        7: "$&+0" + RANGE[2:] + "=?BEFLST_abcdeghknopquv",
        8: "#CDGHKNOPQRU~",
        9: "%AMVWXYZmw",
        12: "@",
    },
    32: {
        2: "!:Iil",
        3: "',.;`t|",
        4: " \"()1fj{}",
        5: "<>J[]kr",
    },
    34: {
        2: "~",
        3: "!'.:I`il|",
        4: "(),;[]j",
        5: "-/1frt{}",
        7: "\"$*0" + RANGE[2:] + "<>?J\\abcdeghknopqsuz",
        8: " &=CEFLS^",
        9: "#+ABDGHKNOPQRTUV_vxy",
        10: "XZ",
        11: "MYmw",
        12: "%",
        13: "@",
        15: "W",
    },
    35: {
        2: "!'.:I`ijl|",
        3: " (),;[]frt",
        4: "\"*1{}",
        5: "-/<>J\\sxyz",
        6: "#$&+0" + RANGE[2:] + "?BEFLNST^abcdeghknopquv",
        7: "=CDGHKOPQRU_",
        8: "%AMVXYZmw~",
        11: "@",
        12: "W",
    },
}
EXTRA_WIDTHS = {
    31: {7: "äöüß«»¿", 9: "Ä", 8: "ÖÜ°µΩφ±─┘", 6: "π"},
    32: {5: "ä", 6: "öüßÄÖÜ°µΩφ±─┘π«»¿"},
    34: {7: "äöüß", 9: "ÄÖÜ"},
    35: {6: "äöüß", 8: "Ä", 7: "ÖÜ"},
}
# Font 32 sets every other printable character 6 wide.
OTHERS_32 = 6
# Width of the characters no table names: symbols, Greek letters, box drawing.
SYMBOL_WIDTH = {31: 8, 32: 6, 34: 9, 35: 7}
LAST_CODE = {31: 255, 32: 255, 34: 225, 35: 225}
LINE_HEIGHT = {31: 12, 32: 8, 34: 16, 35: 12}
# In font 31 the glyphs with vertical box strokes reach two rows below the line, so that they
# meet the line below in 14-row layouts.
TALL_31 = "│┌┐└┘"
# Characters whose width follows that of a similar character (+ extra pixels).
LIKE = {"∙": (".", 1), "·": (".", 1), "≈": ("=", 0), "≡": ("=", 0), "÷": ("+", 0),
        "≥": (">", 0), "≤": ("<", 0), "¡": ("!", 0), "¿": ("?", 0), "«": ("<", 1),
        "»": (">", 1), "\u00a0": (" ", 0), "\u0000": (" ", 0)}


# The letters beyond code page 437 take the width of a letter the tables above give: an accented
# letter that of its base (by its Unicode decomposition), the others that of the letter they are
# built like, named here.
BEYOND_LIKE = {
    "Đ": "D", "đ": "d", "Ħ": "H", "ħ": "h", "ı": "i", "ĸ": "k", "Ł": "L", "ł": "l", "ŉ": "n",
    "Ŋ": "N", "ŋ": "n", "Œ": "Æ", "œ": "æ", "ſ": "f", "Ŧ": "T", "ŧ": "t", "Ĳ": "U", "ĳ": "u",
    "Ø": "O", "ø": "o", "Þ": "P", "þ": "p", "Ð": "D", "ð": "d", "×": "+",
    # Cyrillic capitals
    "А": "A", "Б": "B", "В": "B", "Г": "F", "Д": "D", "Е": "E", "Ж": "M", "З": "B", "И": "N",
    "К": "K", "Л": "N", "М": "M", "Н": "H", "О": "O", "П": "H", "Р": "P", "С": "C", "Т": "T",
    "У": "Y", "Ф": "O", "Х": "X", "Ц": "U", "Ч": "U", "Ш": "M", "Щ": "M", "Ъ": "D", "Ы": "M",
    "Ь": "P", "Э": "C", "Ю": "M", "Я": "R", "Ђ": "T", "Є": "C", "Ѕ": "S", "І": "I", "Ј": "J",
    "Љ": "M", "Њ": "M", "Ћ": "T", "Џ": "U", "Ґ": "Г", "Ї": "1",
    # Cyrillic small letters
    "а": "a", "б": "b", "в": "n", "г": "s", "д": "n", "е": "e", "ж": "m", "з": "s", "и": "u",
    "к": "k", "л": "n", "м": "n", "н": "n", "о": "o", "п": "n", "р": "p", "с": "c", "т": "n",
    "у": "y", "ф": "o", "х": "x", "ц": "u", "ч": "u", "ш": "m", "щ": "m", "ъ": "b", "ы": "m",
    "ь": "b", "э": "c", "ю": "m", "я": "a", "ђ": "h", "є": "e", "ѕ": "s", "і": "i", "ј": "j",
    "љ": "m", "њ": "m", "ћ": "h", "џ": "u", "ґ": "г", "ї": "1",
    # quotation marks: as wide as the straight ones, or as the comma for the low ones
    "‘": "'", "’": "'", "‚": ",", "‛": "'", "“": '"', "”": '"', "„": ",",
}


def like_letter(ch):
    """The letter a letter beyond code page 437 is like: the one named above, else its base."""
    base = BEYOND_LIKE.get(ch)
    if base is None:
        base = unicodedata.normalize("NFKD", ch)[:1]
        assert base != ch and base.isalpha(), ch  # every letter has its rule
    return base


def beyond_width(ch, table):
    """The width of a letter beyond code page 437: that of the letter it is like."""
    base = like_letter(ch)
    if base in CP437:
        return table[CP437.index(base)]
    return beyond_width(base, table)


def width_table(slot):
    table = {}
    for width, chars in WIDTHS[slot].items():
        for ch in chars:
            assert ord(ch) not in table, (slot, ch)
            table[ord(ch)] = width
    if slot == 32:
        for code in range(32, 127):
            table.setdefault(code, OTHERS_32)
    assert sorted(table) == list(range(32, 127)), (slot, sorted(set(range(32, 127)) - set(table)))
    for width, chars in EXTRA_WIDTHS[slot].items():
        for ch in chars:
            code = CP437.index(ch)
            assert code not in table, (slot, ch)
            table[code] = width
    for code in range(0, LAST_CODE[slot] + 1):
        if code in table:
            continue
        ch = CP437[code]
        if slot == 32:
            table[code] = OTHERS_32
        elif is_box_code(code):
            table[code] = SYMBOL_WIDTH[slot]
        elif ch in LIKE:
            base, more = LIKE[ch]
            table[code] = table[ord(base)] + more
        else:
            base = unicodedata.normalize("NFKD", ch)[:1]
            if base and 32 <= ord(base) < 127 and base.isalpha():
                table[code] = table[ord(base)]
            else:
                table[code] = SYMBOL_WIDTH[slot]
    for code, ch in BEYOND.items():
        table[code] = beyond_width(ch, table)
    return table


# ---------------------------------------------------------------------------------------------
# Building the fonts

# Source fonts per target: (file, first row to keep). The proportional fonts try the sources in
# order and take the one whose glyph needs the least reshaping.
PROPORTIONAL_SOURCES = {
    31: [("8x13", 1), ("7x13", 1), ("6x13", 1)],
    32: [("5x8", 0)],
    34: [("9x18", 1)],
    35: [("6x12", 0)],
}


class Sources:
    def __init__(self, directory):
        self.directory = directory
        self.fonts = {}

    def get(self, name):
        if name not in self.fonts:
            self.fonts[name] = read_pcf(os.path.join(self.directory, name + ".pcf.gz"))
        return self.fonts[name]

    def glyph(self, name, ch):
        glyphs, height = self.get(name)
        ch = SAME_SHAPE.get(name, {}).get(ch, ch)
        grid = glyphs.get(ord(ch))
        return grid if grid is not None else blank(1, height)


# Letters a source font lacks or draws without their marks, taken from the letter of the same
# shape: 5x8 has no Cyrillic E with grave (but its Latin one), and draws Ukrainian YI as a bare I.
SAME_SHAPE = {"5x8": {"Ѐ": "È", "ѐ": "è", "Ї": "Ï"}}


def reshape_cost(ink, room):
    if ink == 0:
        return 0
    if ink > room:
        return (ink - room) * 3
    return room - ink


def proportional(slot, sources):
    widths = width_table(slot)
    height = LINE_HEIGHT[slot]
    glyphs = {}
    for code in list(range(0, LAST_CODE[slot] + 1)) + list(BEYOND):
        width = widths[code]
        ch = char_of(code)
        if slot == 31 and code in SPECIALS_31:
            art = from_art(SPECIALS_31[code])
            glyphs[code] = (len(art[0]), art)
            continue
        if code < 256 and is_box_code(code):
            h = 14 if slot == 31 and ch in TALL_31 else height
            glyphs[code] = (width, draw_box_code(code, width, h))
            continue
        if code == 0 or code == 0xFF or ch == " ":
            glyphs[code] = (width, blank(width, height))
            continue
        if code >= 256:
            # A letter drawn in every source exactly like a code page 437 letter is that letter
            # (Cyrillic a, e, o, ...). Any other keeps every column of its source: narrowed as
            # far as the classic widths narrow i, l or r, its accent or stroke would be lost.
            base = like_letter(ch)
            if base in CP437 and CP437.index(base) in glyphs and all(
                    sources.glyph(name, ch) == sources.glyph(name, base)
                    for name, _ in PROPORTIONAL_SOURCES[slot]):
                glyphs[code] = glyphs[CP437.index(base)]
                continue
            width = max(width, 1 + min(
                len(ink_columns(crop_rows(sources.glyph(name, ch), first, height)))
                for name, first in PROPORTIONAL_SOURCES[slot]))
        best = None
        for name, first in PROPORTIONAL_SOURCES[slot]:
            grid = crop_rows(sources.glyph(name, ch), first, height)
            cost = reshape_cost(len(ink_columns(grid)), max(1, width - 1))
            if best is None or cost < best[0]:
                best = (cost, grid)
        grid = fit(best[1], width)
        if ch == ".":
            grid = square_dot(grid, width)
        glyphs[code] = (width, grid)
    return glyphs


def square_dot(grid, width):
    """A full stop squeezed into one or two columns comes out as a short vertical bar that reads
    as a comma; draw it as a square dot (as wide as the glyph's ink may be, two rows) on the
    lowest row the source's dot used."""
    rows = [y for y, row in enumerate(grid) if any(row)]
    if not rows:
        return grid
    bottom = rows[-1]
    side = max(1, min(2, width - 1))
    out = blank(width, len(grid))
    for y in range(max(0, bottom - 1), bottom + 1):
        for x in range(side):
            out[y][x] = 1
    return out


def fixed(source, cell_w, cell_h, top, sources):
    glyphs = {}
    for code in list(range(256)) + list(BEYOND):
        ch = char_of(code)
        if code < 256 and is_box_code(code):
            glyphs[code] = (cell_w, draw_box_code(code, cell_w, cell_h))
        elif code == 0 or code == 0xFF or ch == " ":
            glyphs[code] = (cell_w, blank(cell_w, cell_h))
        else:
            glyphs[code] = (cell_w, pad(sources.glyph(source, ch), cell_w, cell_h, 0, top))
    return glyphs


# ---------------------------------------------------------------------------------------------
# BDF output


def bdf_text(name, glyphs, line_height, descent, comment):
    ascent = line_height - descent
    max_w = max(max(len(g[0]) if g else 0, w) for w, g in glyphs.values())
    max_h = max(len(g) for _, g in glyphs.values())
    out = [
        "STARTFONT 2.1",
        "COMMENT " + comment,
        "COMMENT Generated by tools/make_fonts.py; do not edit.",
        "FONT -ortskurven-%s-medium-r-normal--%d-%d-75-75-p-0-ortskurven-glyphs" % (
            name, line_height, line_height * 10),
        "SIZE %d 75 75" % line_height,
        "FONTBOUNDINGBOX %d %d 0 %d" % (max_w, max_h, ascent - max_h),
        "STARTPROPERTIES 4",
        "FONT_ASCENT %d" % ascent,
        "FONT_DESCENT %d" % descent,
        "CHARSET_REGISTRY \"ORTSKURVEN\"",
        "CHARSET_ENCODING \"GLYPHS\"",
        "ENDPROPERTIES",
        "CHARS %d" % len(glyphs),
    ]
    for code in sorted(glyphs):
        width, grid = glyphs[code]
        h = len(grid)
        w = max(1, len(grid[0]) if grid else 0)
        cp = ord(char_of(code)) if code else 0
        name = "cp437_%02X" % code if code < 256 else "glyph_%03X" % code
        out += [
            "STARTCHAR %s_U+%04X" % (name, cp),
            "ENCODING %d" % code,
            "SWIDTH %d 0" % (width * 1000 // line_height),
            "DWIDTH %d 0" % width,
            "BBX %d %d 0 %d" % (w, h, ascent - h),
            "BITMAP",
        ]
        nbytes = (w + 7) // 8
        for row in grid:
            value = 0
            for x in range(nbytes * 8):
                value = value << 1 | (row[x] if x < len(row) else 0)
            out.append("%0*X" % (nbytes * 2, value))
        out.append("ENDCHAR")
    out.append("ENDFONT")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Preview (a PNG of sample lines, to look at the result)


def write_png(path, pixels, w, h):
    raw = b"".join(b"\x00" + bytes(pixels[y * w:(y + 1) * w]) for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def preview(path, fonts):
    samples = [
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz",
        "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
        "Ortskurven: Schaltung R/C ÄÖÜ äöüß ° µ Ω φ ± π « » ¿ ≈ ∙ ─┘",
        "\u2192\u2191\u2193 \u263a\u2665 ╔═╦╗ ║ ┌─┬┐ │ ░▒▓█",
        "Częstotliwość graniczna  Sınır frekansı  Frecvență de tăiere  Výstupní napětí",
        "Гранична частота  Їжак ґава є іній  ĄĆĘŁŃÓŚŹŻ ČĎĚŇŘŠŤŮŽ ĞİŞ ĂÂÎȘȚ",
    ]
    scale, w = 2, 640
    h = sum((font[1] + 4) * len(samples) + 6 for font in fonts)
    pixels = [255] * (w * h)
    y = 2
    for glyphs, line_height, spacing in fonts:
        for text in samples:
            x = 2
            for ch in text:
                code = CP437.index(ch) if ch in CP437 else next(
                    (c for c, b in BEYOND.items() if b == ch), ord("?"))
                if code not in glyphs:
                    continue
                width, grid = glyphs[code]
                for gy, row in enumerate(grid):
                    for gx, v in enumerate(row):
                        if v and x + gx < w and y + gy < h:
                            pixels[(y + gy) * w + x + gx] = 0
                x += width + spacing
            y += line_height + 4
        y += 6
    big = [pixels[(yy // scale) * w + xx // scale] for yy in range(h * scale)
           for xx in range(w * scale)]
    write_png(path, big, w * scale, h * scale)


# ---------------------------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--misc", default="/usr/share/fonts/X11/misc",
                        help="directory of the misc-fixed PCF fonts (xfonts-base)")
    parser.add_argument("--out", default=os.path.join(here, "..", "fonts"))
    parser.add_argument("--preview", help="also write a PNG sample sheet")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail unless the fonts in --out are what this makes")
    args = parser.parse_args()
    if args.check and not os.path.exists(os.path.join(args.misc, "8x13.pcf.gz")):
        print("make_fonts: no misc-fixed fonts in %s (xfonts-base); nothing checked" % args.misc)
        return 77
    sources = Sources(args.misc)
    note = "Shapes from the public-domain misc-fixed fonts (xfonts-base), reshaped."
    made = []
    descents = {31: 2, 32: 1, 34: 3, 35: 2}
    for slot in (31, 32, 34, 35):
        glyphs = proportional(slot, sources)
        made.append(("font%d" % slot, glyphs, LINE_HEIGHT[slot], descents[slot], 1))
    made.append(("fixed14", fixed("7x14", 8, 14, 0, sources), 14, 2, 0))
    made.append(("cell16", fixed("8x13", 8, 16, 2, sources), 16, 3, 0))
    if args.check:
        differ = []
        for name, glyphs, line_height, descent, _ in made:
            path = os.path.join(args.out, name + ".bdf")
            have = open(path, encoding="ascii").read() if os.path.exists(path) else None
            if have != bdf_text(name, glyphs, line_height, descent, note):
                differ.append(path)
        for path in differ:
            print("make_fonts: %s is not what tools/make_fonts.py makes of its sources" % path)
        return 1 if differ else 0
    os.makedirs(args.out, exist_ok=True)
    for name, glyphs, line_height, descent, _ in made:
        with open(os.path.join(args.out, name + ".bdf"), "w", encoding="ascii", newline="\n") as f:
            f.write(bdf_text(name, glyphs, line_height, descent, note))
    if args.preview:
        preview(args.preview, [(g, lh, sp) for _, g, lh, _, sp in made])
    return 0


if __name__ == "__main__":
    sys.exit(main())
