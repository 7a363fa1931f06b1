#!/usr/bin/python3
"""The translation catalogs (po/*.po) turned into the program's text tables, at build time.

  tools/po.py table OUT.cpp po/en.po po/fr.po ...
      one C++ table per catalog, `ok::catalog::<code>()`, the code being the file's name: the
      program reads no catalog when it runs, the page neither.
  tools/po.py template OUT.pot SCREENS.pot PAGE.js HOSTS DATA
      the catalogs' template: the texts the screens look up (SCREENS.pot, written by ok_pot),
      after them the page's own, its script's tr('...') calls, and the hosts' messages, the
      German of the Tr(p, "..."), Translate(language, "..."), Say("..."), say and tr calls in
      the *.cpp under the folder HOSTS, and the desktop entry's and the AppStream metainfo's
      texts, the *.in templates in DATA (all read by xgettext).
  tools/po.py english-default IN OUT
      the desktop entry or metainfo msgfmt wrote from its German template, with the English
      translation as the text for every language without one and the German marked as German.
  tools/po.py page OUT.js PAGE.js po/en.po po/fr.po ...
      the page's own texts in every catalog, `okPageCatalogs`, a script the page loads first.
  tools/po.py missing po/ortskurven.pot po/xx.po
      every German text of the template that the catalog does not translate (it shows the
      German there); status 1 when there is one.

A catalog's texts are gettext's: msgid the German as the screens draw it, msgstr the language's.
An entry without a msgstr, or marked fuzzy, is not translated. The parser knows the subset of the
format that translators' tools write: comments, msgctxt, msgid, msgstr, continued strings, C
escapes; plural forms are refused (no screen counts in words).
"""
import os
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", '"': '"'}


def unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError(f"{where}: a string in double quotes expected")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == '"':
            raise ValueError(f"{where}: a double quote inside a string needs a backslash")
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(body):
            raise ValueError(f"{where}: a backslash at the end of a string")
        e = body[i + 1]
        if e in ESCAPES:
            out.append(ESCAPES[e])
            i += 2
        elif e == "x":
            m = re.match(r"[0-9a-fA-F]{1,2}", body[i + 2:])
            if not m:
                raise ValueError(f"{where}: \\x without hex digits")
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            raise ValueError(f"{where}: unknown escape \\{e}")
    return "".join(out)


def parse(path):
    """The entries of a PO file: a list of dicts (msgid, msgstr, fuzzy, comments, line)."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as e:
        raise ValueError(f"{path}: cannot be read as UTF-8 ({e})") from e
    entries, entry, field = [], None, None

    def finish():
        if entry is not None and "msgid" in entry:
            if "msgstr" not in entry:
                raise ValueError(f"{path}:{entry['line']}: msgid without msgstr")
            entries.append(entry)

    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f"{path}:{number}"
        if not line:
            continue
        if line.startswith("#"):
            if entry is not None and "msgstr" in entry:
                finish()
                entry, field = None, None
            if entry is None:
                entry = {"line": number, "fuzzy": False, "comments": []}
            if line.startswith("#,") and "fuzzy" in line:
                entry["fuzzy"] = True
            if line.startswith("#~"):
                entry["obsolete"] = True
            entry["comments"].append(raw)
            continue
        m = re.match(r"(msgctxt|msgid|msgstr|msgid_plural|msgstr\[\d+\])\s+(\".*\")$", line)
        if m:
            keyword = m.group(1)
            if keyword.startswith("msgid_plural") or keyword.startswith("msgstr["):
                raise ValueError(f"{where}: plural forms are not used by this program")
            if keyword in ("msgctxt", "msgid") and entry is not None and "msgstr" in entry:
                finish()
                entry = None
            if entry is None:
                entry = {"line": number, "fuzzy": False, "comments": []}
            if keyword in entry:
                raise ValueError(f"{where}: {keyword} twice in one entry")
            entry[keyword] = unquote(m.group(2), where)
            field = keyword
            continue
        if line.startswith('"') and field and entry is not None:
            entry[field] += unquote(line, where)
            continue
        raise ValueError(f"{where}: not a line of a PO file: {line[:40]}")
    finish()
    seen = {}
    for e in entries:
        key = (e.get("msgctxt"), e["msgid"])
        if key in seen and not e.get("obsolete"):
            raise ValueError(f"{path}:{e['line']}: the same msgid as line {seen[key]}")
        seen[key] = e["line"]
    return [e for e in entries if e["msgid"] and not e.get("obsolete")]


def translated(entries):
    return [(e["msgid"], e["msgstr"]) for e in entries if e["msgstr"] and not e["fuzzy"]]


def cpp_string(text):
    """A C++ literal of the text's UTF-8 bytes: printable ASCII as it is, every other byte in
    octal (no trigraphs, no hex escape running into the next letter)."""
    out = ['"']
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out.append("\\" + c)
        elif 0x20 <= byte < 0x7F and c != "?":
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def table(out_path, po_paths):
    parts = ["// Made by tools/po.py from the catalogs in po/ at build time; not edited.",
             '#include "program/catalogs.h"', "", "namespace ok::catalog {", ""]
    for path in po_paths:
        code = os.path.splitext(os.path.basename(path))[0]
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", code):
            raise ValueError(f"{path}: a catalog is named by its language's code, e.g. fr.po")
        # A text that reads the same in the language needs no pair: it is drawn as it is.
        pairs = [(g, t) for g, t in translated(parse(path)) if g != t]
        parts.append(f"namespace {{\nconstexpr TextPair k_{code}[] = {{")
        for german, text in pairs:
            parts.append(f"    {{{cpp_string(german)}, {cpp_string(text)}}},")
        if not pairs:
            parts.append('    {"", ""},')
        parts.append("};\n}  // namespace")
        size = len(pairs)
        parts.append(f"std::span<const TextPair> {code}() {{\n"
                     f"    return std::span<const TextPair>(k_{code}, {size});\n}}\n")
    parts.append("}  // namespace ok::catalog\n")
    text = "\n".join(parts)
    tmp = out_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out_path)


# How xgettext finds the German texts: in the page's script tr('...'); in the hosts' C++ the
# lookups with a literal (Tr and Translate take it second, after the program or the language).
JS_KEYWORDS = ["--language=JavaScript", "--keyword=tr"]
CPP_KEYWORDS = ["--language=C++", "--keyword=Tr:2", "--keyword=Translate:2", "--keyword=Say",
                "--keyword=say", "--keyword=tr"]


def page_texts(js_path):
    """The German texts of the page's script: the strings of its tr('...') calls."""
    return extracted(JS_KEYWORDS, [js_path])


def extracted(keywords, paths):
    """The strings xgettext finds in the files at the keywords, in their order."""
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "texts.pot")
        run = subprocess.run(
            ["xgettext", *keywords, "--from-code=UTF-8", "--no-location", "--no-wrap",
             "-o", out, *paths],
            env=dict(os.environ, LC_ALL="C.UTF-8"), capture_output=True, text=True)
        if run.returncode != 0:
            raise ValueError(f"xgettext failed: {run.stderr.strip()}")
        if not os.path.exists(out):
            return []
        return [e["msgid"] for e in parse(out)]


def po_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20:
            out.append(f"\\x{ord(c):02x}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def po_lines(text):
    """A msgid as msgmerge writes one: a text of several lines one string a line."""
    if "\n" not in text[:-1]:
        return po_string(text)
    lines = text.split("\n")
    parts = [line + "\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    return '""\n' + "\n".join(po_string(part) for part in parts)


def template(out_path, screens_pot, js_path, hosts, data):
    cpp_paths = [os.path.join(folder, name) for folder, _, names in os.walk(hosts)
                 for name in names if name.endswith(".cpp")]
    data_paths = sorted(os.path.join(data, name) for name in os.listdir(data)
                        if name.endswith(".desktop.in") or name.endswith(".metainfo.xml.in"))
    with open(screens_pot, encoding="utf-8") as f:
        text = f.read()
    have = {e["msgid"] for e in parse(screens_pot)}
    for where, texts in (("the page around the program (web_page.js)", page_texts(js_path)),
                         ("a message of the window, the page or the command line",
                          extracted(CPP_KEYWORDS, sorted(cpp_paths))),
                         ("the menu entry or the software centres' description (data/)",
                          extracted([], data_paths))):
        for german in texts:
            if german in have:
                continue
            have.add(german)
            text += f"\n#. {where}\nmsgid " + po_lines(german) + '\nmsgstr ""\n'

    tmp = out_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out_path)


def page(out_path, js_path, po_paths):
    import json
    wanted = page_texts(js_path)
    catalogs = {}
    for path in po_paths:
        code = os.path.splitext(os.path.basename(path))[0]
        pairs = dict(translated(parse(path)))
        catalogs[code] = {g: pairs[g] for g in wanted if g in pairs and pairs[g] != g}
    text = ("// Made by tools/po.py from the catalogs in po/ at build time; not edited.\n"
            "var okPageCatalogs = " + json.dumps(catalogs, ensure_ascii=False, indent=0,
                                                 sort_keys=True) + ";\n")
    tmp = out_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out_path)


def english_default(in_path, out_path):
    """The desktop entry or the metainfo with English for every other language: the untranslated
    text (German, the template's) becomes the one marked "de", and the one marked "en" the one
    without a mark."""
    with open(in_path, encoding="utf-8") as f:
        text = f.read()
    if out_path.endswith(".desktop"):
        lines = text.split("\n")
        english = {}
        for line in lines:
            m = re.match(r"([A-Za-z]+)\[en\]=(.*)$", line)
            if m:
                english[m.group(1)] = m.group(2)
        plain = {(m.group(1), m.group(2)) for m in map(lambda l: re.match(r"([A-Za-z]+)=(.*)$", l), lines) if m}
        out = []
        for line in lines:
            if re.match(r"[A-Za-z]+\[en\]=", line):
                continue
            m = re.match(r"([A-Za-z]+)=(.*)$", line)
            localized = re.match(r"([A-Za-z]+)\[[a-z_A-Z@]+\]=(.*)$", line)
            if localized and (localized.group(1), localized.group(2)) in plain:
                continue  # the same as for every language
            if m and m.group(1) in english and english[m.group(1)] != m.group(2):
                out += [f"{m.group(1)}={english[m.group(1)]}", f"{m.group(1)}[de]={m.group(2)}"]
            else:
                out.append(line)
        text = "\n".join(out)
    else:
        # msgfmt writes each translation right after its German element: <x>German</x> then
        # <x xml:lang="en">English</x>, ...; the two change places' texts. (The texts hold no
        # markup of their own: an element with one inside is left as it is.)
        element = re.compile(r'(?P<indent>[ \t]*)<(?P<tag>[a-z_]+)(?P<attrs>(?: [a-z_:]+="[^"]*")*)>'
                             r'(?P<body>[^<]*)</(?P=tag)>\n')
        pieces, at, last = [], 0, None
        for m in element.finditer(text):
            pieces.append(text[at:m.start()])
            pieces.append(m)
            at = m.end()
        pieces.append(text[at:])
        out, german = [], None
        for piece in pieces:
            if isinstance(piece, str):
                out.append(piece)
                continue
            attrs = piece.group("attrs")
            if ('xml:lang="' in attrs and german and german[1].group("tag") == piece.group("tag")
                    and piece.group("body") == german[1].group("body")):
                continue  # the same as for every language
            if 'xml:lang="' not in attrs:
                german = (len(out), piece)
                out.append(piece.group(0))
            elif 'xml:lang="en"' in attrs and german and german[1].group("tag") == piece.group("tag"):
                where, g = german
                out[where] = (f'{g.group("indent")}<{g.group("tag")}{g.group("attrs")}>'
                              f'{piece.group("body")}</{g.group("tag")}>\n')
                out.append(f'{piece.group("indent")}<{piece.group("tag")} xml:lang="de">'
                           f'{g.group("body")}</{piece.group("tag")}>\n')
            else:
                out.append(piece.group(0))
        text = "".join(out)
    tmp = out_path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out_path)


def missing(pot_path, po_path):
    wanted = [e["msgid"] for e in parse(pot_path)]
    have = {german for german, _ in translated(parse(po_path))}
    lacking = [m for m in wanted if m not in have]
    for m in lacking:
        print(f"{po_path}: no translation of {m!r}")
    return 1 if lacking else 0


def main(argv):
    try:
        if len(argv) >= 3 and argv[1] == "table":
            table(argv[2], argv[3:])
            return 0
        if len(argv) == 7 and argv[1] == "template":
            template(argv[2], argv[3], argv[4], argv[5], argv[6])
            return 0
        if len(argv) == 4 and argv[1] == "english-default":
            english_default(argv[2], argv[3])
            return 0
        if len(argv) >= 4 and argv[1] == "page":
            page(argv[2], argv[3], argv[4:])
            return 0
        if len(argv) == 4 and argv[1] == "missing":
            return missing(argv[2], argv[3])
    except ValueError as e:
        print(f"po.py: {e}", file=sys.stderr)
        return 2
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
