#!/usr/bin/env python3
"""Runs a set of key scripts through headless builds and compares what they produce.

    tools/replay.py list                        the key scripts, one a line
    tools/replay.py digest BINARY [-o FILE]     status and SHA-256 of screenshot and trace per script
    tools/replay.py compare OLD NEW             both binaries over every script; lists differences
    tools/replay.py check BINARY FILE           the binary against the digests kept in FILE
    tools/replay.py compare OLD NEW --tables    and the capture tables of a few sweeps, byte for byte

Screenshots are compared by their decoded pixels, traces byte for byte.
A restructuring or a speed-up must leave every digest as it was: build the old commit, build the
new one, and `compare` them. `--runner "node"` runs a binary through another program (the wasm
build). `--scripts FILE` takes the scripts from a file (one a line, # comments) instead.
`--args "--lang en"` gives every run these arguments too (the English edition).

The tests keep the digests of the program's behaviour in tests/replay.digest (German) and
tests/replay_en.digest (English) and `check` the built program against them. A digest file names
the arguments it was made with, so `check` runs the program as it was run then.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import struct
import tempfile
import zlib

# Entries: number and unit letter of R, L, C as the student types them.
R_VALUES = ["1{Enter}k{Enter}", "2.2{Enter}k{Enter}", "150{Enter}{Enter}", "47{Enter}{Enter}",
            "1.5{Enter}M{Enter}", "10{Enter}M{Enter}", "100{Enter}{Enter}", "33{Enter}k{Enter}"]
L_VALUES = ["100{Enter}m{Enter}", "47{Enter}m{Enter}", "1{Enter}{Enter}", "220{Enter}u{Enter}",
            "10{Enter}m{Enter}", "2{Enter}m{Enter}"]
C_VALUES = ["100{Enter}n{Enter}", "4.7{Enter}n{Enter}", "1{Enter}u{Enter}", "100{Enter}p{Enter}",
            "2.2{Enter}u{Enter}", "47{Enter}n{Enter}"]
SCHEMES = ["", "f{Enter}", "fc", "ff", "fs", "fw"]
ODD_VALUES = ["0{Enter}", "{Enter}", "-5{Enter}k{Enter}", "1e-30{Enter}{Enter}",
              "3e38{Enter}{Enter}", "1e39{Enter}", "12abc{Enter}x{Enter}", "9{Backspace}5{Enter}m{Enter}",
              "{Esc}7{Enter}{Enter}", "1{Left}2{Enter}k{Enter}"]


def scripts():
    out = []
    # The menu, its keys and the colour schemes.
    for s in SCHEMES:
        out += [s, s + "{Enter}j", s + "{Enter}n", s + "{Enter}{Enter}", s + "{F1}", s + "{F2}",
                s + "{F1}x", s + "{F2}x", s + "{F2}{F1}x", s + "w", s + "wx", s + "a", s + "a{Enter}"]
    out += ["8", "9", "0", "A", "W", " ", "{F3}", "{F12}", "f{Enter}fx", "fs8", "a8xy",
            "w{wait:0}a{wait:0}bc{F1}", "{F1}x8", "x{wait:1.5}y"]
    # The overview and each circuit from it.
    for d in "1234567":
        out.append("a" + d)
    # Circuits 1 to 4: every scheme, several values, both speeds, both answers.
    two = {"1": C_VALUES, "2": L_VALUES, "3": C_VALUES, "4": L_VALUES}
    for circuit, second in two.items():
        for i, r in enumerate(R_VALUES):
            v = second[i % len(second)]
            scheme = SCHEMES[i % len(SCHEMES)]
            out.append(scheme + circuit + r + v + "js")
            out.append(circuit + r + second[(i + 3) % len(second)] + "js{Enter}x")
        out.append(circuit + R_VALUES[0] + second[0] + "n")
        out.append(circuit + R_VALUES[0] + second[0] + "{Enter}")
        out.append(circuit + R_VALUES[1] + second[1] + "jl{wait:2}{F12}")
        out.append(circuit + R_VALUES[2] + second[2] + "jl{wait:1.5}{F12}{wait:0.3}{F11}{wait:1}{F12}")
        out.append(circuit + R_VALUES[3] + second[3] + "js{F11}")
        for odd in ODD_VALUES:
            out.append(circuit + odd + second[0] + "js")
            out.append(circuit + R_VALUES[0] + odd + "js")
    # Circuits 5 and 6: values, speeds, abandoning at each entry.
    for circuit in "56":
        for i in range(8):
            r = R_VALUES[i]
            l = L_VALUES[i % len(L_VALUES)]
            c = C_VALUES[(i * 5) % len(C_VALUES)]
            scheme = SCHEMES[(i + 2) % len(SCHEMES)]
            out.append(scheme + circuit + r + l + c + "js")
        out.append(circuit + "470{Enter}{Enter}10{Enter}m{Enter}2.2{Enter}u{Enter}jS")
        out.append(circuit + "15{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}jl{wait:2}{F12}")
        out.append(circuit + "100{Enter}{Enter}10{Enter}m{Enter}1{Enter}u{Enter}jl{wait:1}{F12}{wait:0.2}{F11}{wait:1}{F12}")
        out.append(circuit + "1{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}n")
        for odd in ODD_VALUES:
            out.append(circuit + odd + "100{Enter}m{Enter}100{Enter}n{Enter}js")
            out.append(circuit + "1{Enter}k{Enter}" + odd + "100{Enter}n{Enter}js")
            out.append(circuit + "1{Enter}k{Enter}100{Enter}m{Enter}" + odd + "js")
    # The Wien network: entries, both speeds on both sweeps, F11/F12 in the middle.
    wien = ["1{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}",
            "10{Enter}k{Enter}10{Enter}n{Enter}4.7{Enter}k{Enter}22{Enter}n{Enter}5{Enter}",
            "1{Enter}{Enter}1000{Enter}u{Enter}9{Enter}M{Enter}1{Enter}p{Enter}200{Enter}",
            "-5{Enter}k{Enter}-1{Enter}n{Enter}5{Enter}k{Enter}1{Enter}n{Enter}-6{Enter}",
            "3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}",
            "1e-30{Enter}{Enter}1e-30{Enter}p{Enter}1e-30{Enter}{Enter}1e-30{Enter}p{Enter}1e-30{Enter}"]
    for i, w in enumerate(wien):
        scheme = SCHEMES[i % len(SCHEMES)]
        out += [scheme + "7" + w + "jsjs", "7" + w + "jljl{wait:1}{F12}", "7" + w + "n",
                "7" + w + "jsn", "7" + w + "jl{wait:1}{F12}js{Enter}x"]
    out.append("7" + wien[0] + "jl{wait:0.5}{F12}{wait:0.2}{F11}{wait:0.5}{F12}jl{wait:0.4}{F12}")
    for odd in ODD_VALUES:
        out.append("7" + odd + "100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs")
    # F11/F12 typed ahead or pressed while a screen is still being drawn, in every circuit, from
    # the menu and from the overview, and in the other schemes.
    values = {"1": R_VALUES[0] + C_VALUES[0], "2": R_VALUES[1] + L_VALUES[0],
              "3": R_VALUES[2] + C_VALUES[2], "4": R_VALUES[3] + L_VALUES[3],
              "5": R_VALUES[0] + L_VALUES[0] + C_VALUES[0], "6": R_VALUES[6] + L_VALUES[4] + C_VALUES[4]}
    for circuit, v in values.items():
        out += [circuit + v + "js{wait:0.05}{F11}{wait:0.5}{F12}", circuit + v + "jl{F12}{F11}",
                "a" + circuit + v + "jl{wait:1}{F12}", SCHEMES[int(circuit) % 6] + circuit + v + "jl{F11}{wait:0.8}{F12}"]
    out += ["7" + wien[0] + "js{F11}jl{F12}", "7" + wien[1] + "jl{wait:0.3}{F12}j{F11}s{wait:0.2}{F11}",
            "a7" + wien[0] + "jl{wait:0.5}{F12}js{F11}", "fc7" + wien[1] + "js{wait:0.1}{F11}{F12}jl"]
    # Whole sessions: a circuit, back to the menu, another, then the end.
    out.append("1" + R_VALUES[0] + C_VALUES[0] + "js{Enter}{Enter}2" + R_VALUES[1] + L_VALUES[1]
               + "js{Enter}{Enter}{Enter}j")
    out.append("fw5" + R_VALUES[4] + L_VALUES[0] + C_VALUES[0] + "js{Enter}{Enter}w{Enter}a3{Enter}")
    return out


# Sweeps whose capture tables `--tables` compares byte for byte: every circuit, the R/L/C ones with
# tens of thousands of rows, the Wien network's pass band and locus, and measured points tabled
# against a curve (each of MEASURED, loaded with --measured: real and imaginary parts, and 200
# magnitudes and phases).
TABLE_SCRIPTS = [
    "1" + R_VALUES[0] + C_VALUES[0] + "js", "1" + R_VALUES[4] + C_VALUES[3] + "js",
    "2" + R_VALUES[1] + L_VALUES[1] + "js", "3" + R_VALUES[2] + C_VALUES[2] + "js",
    "4" + R_VALUES[3] + L_VALUES[3] + "js",
    "5" + R_VALUES[0] + L_VALUES[0] + C_VALUES[0] + "js",
    "5470{Enter}{Enter}10{Enter}m{Enter}2.2{Enter}u{Enter}js",
    "6" + R_VALUES[0] + L_VALUES[0] + C_VALUES[0] + "js",
    "7" + "1{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}" + "js",
    "7" + "10{Enter}k{Enter}10{Enter}n{Enter}4.7{Enter}k{Enter}22{Enter}n{Enter}5{Enter}" + "jsjs",
]
MEASURED_SCRIPTS = ["1" + R_VALUES[0] + C_VALUES[0] + "js",
                    "5" + R_VALUES[0] + L_VALUES[0] + C_VALUES[0] + "js"]
MEASURED = [("bench.csv", "f in Hz,Re Z in Ohm,Im Z in Ohm\n100,990,-70\n1591.5,520.5,-480.25\n"
                          "503.3,995.1,12.5\n2e4,3.1,-79.7\n"),
            ("polar.csv", "f in Hz,|Z| in Ohm,phase in degrees\n" + "".join(
                f"{37 * i + 10},{i * 7919 % 1000 + 0.5},{i * 104729 % 17800 / 100 - 89}\n"
                for i in range(1, 201)))]


def capture_tables(binary, runner, script, workdir, index, measured):
    """The CSV files a capture at the end of `script` writes, by name without its time stamp."""
    folder = os.path.join(workdir, f"tables{index}")
    os.mkdir(folder)
    cmd = (runner.split() if runner else []) + [binary, "--headless", "--keys", script + "{Print}",
                                                "--capture-dir", folder]
    if measured:
        cmd += ["--measured", measured]
    subprocess.run(cmd, capture_output=True, timeout=600)
    tables = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".csv"):
            with open(path, "rb") as f:
                tables[name[len("ortskurven-YYYYMMDD-HHMMSS"):]] = f.read()
        os.remove(path)
    os.rmdir(folder)
    return tables


def table_differences(old, new, runner, jobs):
    """The capture tables of TABLE_SCRIPTS (and MEASURED_SCRIPTS with MEASURED) from both
    binaries: a line for each that differs, with its first differing row."""
    with tempfile.TemporaryDirectory() as workdir:
        runs = [(s, None) for s in TABLE_SCRIPTS]
        for name, text in MEASURED:
            measured = os.path.join(workdir, name)
            with open(measured, "w", encoding="utf-8") as f:
                f.write(text)
            runs += [(s, measured) for s in MEASURED_SCRIPTS]
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            got = [[pool.submit(capture_tables, binary, r, s, workdir, f"{side}{i}", m)
                    for i, (s, m) in enumerate(runs)]
                   for side, binary, r in (("old", old, ""), ("new", new, runner))]
            got = [[f.result() for f in side] for side in got]
    out = []
    for (script, m), a, b in zip(runs, *got):
        where = script + (" --measured " + os.path.basename(m) if m else "")
        if not a or sorted(a) != sorted(b):
            out.append(f"tables of {where!r}: old wrote {sorted(a)}, new {sorted(b)}")
            continue
        for name in a:
            if a[name] != b[name]:
                rows = [(x, y) for x, y in zip(a[name].splitlines(), b[name].splitlines()) if x != y]
                first = rows[0] if rows else ("(length)", "(length)")
                out.append(f"table {name} of {where!r} differs: old {first[0]!r}, new {first[1]!r}")
    return out, len(runs)


def read_scripts(path):
    if not path:
        return scripts()
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def png_pixels(data):
    """The RGB rows of an 8-bit RGB PNG, unfiltered: screenshots compare by what they show, so
    that two encoders of the same picture agree."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return b"not a PNG"
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 2):
                return b"not 8-bit RGB"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 0:  # as stored: nothing to undo, and most of a screenshot's rows
            rows.append(bytes(line))
            prev = line
            continue
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return struct.pack(">II", width, height) + b"".join(rows)


def run_one(binary, runner, args, script, workdir, index):
    png = os.path.join(workdir, f"{index}.png")
    trace = os.path.join(workdir, f"{index}.jsonl")
    cmd = (runner.split() if runner else []) + [binary, "--headless", *args, "--keys", script,
                                                "--screenshot", png, "--trace", trace]
    done = subprocess.run(cmd, capture_output=True, timeout=600)
    digest = [str(done.returncode)]
    for path in (png, trace):
        if os.path.exists(path):
            with open(path, "rb") as f:
                data = f.read()
            if path == png:
                data = png_pixels(data)
            digest.append(hashlib.sha256(data).hexdigest()[:16])
            os.remove(path)
        else:
            digest.append("-")
    return " ".join(digest)


def digests(binary, runner, args, script_list, jobs):
    with tempfile.TemporaryDirectory() as workdir:
        # Processes, not threads: decoding the screenshots is Python work.
        with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
            futures = [pool.submit(run_one, binary, runner, args, s, workdir, i)
                       for i, s in enumerate(script_list)]
            return [f.result() for f in futures]


# A digest file: its header names the arguments; then a line a script, its digest and the script
# as a JSON string (a script may be empty, start with a blank or end with one).
HEADER = ("# tools/replay.py digest: exit status, SHA-256 of the screenshot's pixels and of the "
          "trace\n# (their first 16 hex digits), key script. Written by the tool, not by hand.\n")


def digest_text(args, script_list, results):
    lines = [f"{d} {json.dumps(s, ensure_ascii=False)}" for d, s in zip(results, script_list)]
    return HEADER + f"# args: {shlex.join(args)}\n" + "\n".join(lines) + "\n"


def read_digest_file(path):
    """The arguments and {script: digest} of a digest file; a line it cannot read ends the run
    with the file's name and the line's number."""
    args, kept = None, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("# args:"):
                args = shlex.split(line[len("# args:"):])
                continue
            if not line or line.startswith("#"):
                continue
            fields = line.split(" ", 3)
            try:
                script = json.loads(fields[3])
                if not isinstance(script, str):
                    raise ValueError
            except (IndexError, ValueError):
                sys.exit(f"{path}:{number}: not a digest line (status, two digests, a JSON string)")
            kept[script] = " ".join(fields[:3])
    if args is None:
        sys.exit(f"{path}: no '# args:' line")
    return args, kept


def shown(path):
    """A path as it is typed in the repository's folder, when it is in it."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.abspath(path)
    return os.path.relpath(path, root) if path.startswith(root + os.sep) else path


def check(binary, runner, path, script_list, jobs):
    args, kept = read_digest_file(path)
    now = dict(zip(script_list, digests(binary, runner, args, script_list, jobs)))
    differing = [s for s in script_list if s in kept and kept[s] != now[s]]
    added = [s for s in script_list if s not in kept]
    gone = [s for s in kept if s not in now]
    for s in differing:
        parts = [name for name, a, b in zip(("exit status", "screenshot", "trace"),
                                            kept[s].split(), now[s].split()) if a != b]
        print(f"differs ({', '.join(parts)}): {json.dumps(s, ensure_ascii=False)}\n"
              f"  kept {kept[s]}\n  now  {now[s]}")
    for s in added:
        print(f"not in the file: {json.dumps(s, ensure_ascii=False)}")
    for s in gone:
        print(f"no longer a script: {json.dumps(s, ensure_ascii=False)}")
    same = len(script_list) - len(differing) - len(added)
    print(f"{same} of {len(script_list)} scripts as in {shown(path)} "
          f"(exit status, screenshot, trace; arguments: {shlex.join(args) or 'none'})")
    if not (differing or added or gone):
        return 0
    update = ["python3", "tools/replay.py", "digest", shown(binary)]
    if args:
        update += ["--args", shlex.join(args)]
    print("The program now behaves otherwise than the file says. If that is meant, write the file "
          f"again,\n  {shlex.join(update + ['-o', shown(path)])}\n"
          "and commit it with the change, in a commit whose message says why the behaviour changed.")
    return 1


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("command", choices=["list", "digest", "compare", "check"])
    ap.add_argument("binaries", nargs="*")
    ap.add_argument("--scripts", help="a file of key scripts, one a line")
    ap.add_argument("--runner", default="", help="a program the binaries run under (node)")
    ap.add_argument("--args", default="", help="more arguments for every run, as one string")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("-o", "--output", help="digest: write here instead of stdout")
    ap.add_argument("--tables", action="store_true",
                    help="compare: also the capture tables of a few sweeps, byte for byte")
    args = ap.parse_args()
    script_list = read_scripts(args.scripts)
    extra = shlex.split(args.args)

    if args.command == "list":
        print("\n".join(script_list))
        return 0
    if args.command == "digest":
        if len(args.binaries) != 1:
            ap.error("digest takes one binary")
        text = digest_text(extra, script_list,
                           digests(args.binaries[0], args.runner, extra, script_list, args.jobs))
        if args.output:
            # Whole or not at all: a cancelled run leaves the old file.
            with tempfile.NamedTemporaryFile("w", encoding="utf-8", delete=False,
                                             dir=os.path.dirname(os.path.abspath(args.output))) as f:
                f.write(text)
            os.chmod(f.name, 0o644)
            os.replace(f.name, args.output)
        else:
            sys.stdout.write(text)
        return 0
    if args.command == "check":
        if len(args.binaries) != 2:
            ap.error("check takes a binary and a digest file")
        if extra:
            ap.error("check runs with the arguments its file names")
        return check(args.binaries[0], args.runner, args.binaries[1], script_list, args.jobs)
    if len(args.binaries) != 2:
        ap.error("compare takes two binaries")
    old = digests(args.binaries[0], "", extra, script_list, args.jobs)
    new = digests(args.binaries[1], args.runner, extra, script_list, args.jobs)
    differing = [(s, a, b) for s, a, b in zip(script_list, old, new) if a != b]
    for s, a, b in differing:
        print(f"differs: {s!r}\n  old {a}\n  new {b}")
    print(f"{len(script_list) - len(differing)} of {len(script_list)} scripts identical "
          "(exit status, screenshot, trace)")
    tables = []
    if args.tables:
        tables, runs = table_differences(args.binaries[0], args.binaries[1], args.runner, args.jobs)
        for line in tables:
            print(line)
        print(f"{runs - len(tables)} of {runs} captures' tables identical")
    return 1 if differing or tables else 0


if __name__ == "__main__":
    sys.exit(main())
