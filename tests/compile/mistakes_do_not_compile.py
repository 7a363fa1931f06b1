#!/usr/bin/env python3
"""The mistakes the tables are checked against when compiling do not compile.

Each case copies one source file, puts the mistake into the copy, and compiles the program's
source with the copy in front of it (-fsyntax-only); the case passes when the compiler stops
with the check's own message. The unchanged files compile, so each failure is the mistake's.

Usage: mistakes_do_not_compile.py CXX SOURCE_DIR
"""

import concurrent.futures
import pathlib
import subprocess
import sys
import tempfile

NINTH_KIND = ("src/program/program.h", "    Wien = 7,\n", "    Wien = 7,\n    Ninth = 8,\n")
NINTH_CIRCUIT = [
    NINTH_KIND,
    ("src/program/program.h", "        case CircuitKind::Wien:\n",
     "        case CircuitKind::Wien:\n        case CircuitKind::Ninth:\n"),
    ("src/program/program.h", "CircuitKind::Wien,\n};", "CircuitKind::Wien, CircuitKind::Ninth,\n};"),
]

# name, the file compiled, its edits (file, text, replacement), the message expected.
CASES = [
    ("a ninth kind not named in IsCircuit", "src/program/key_wait.cpp", [NINTH_KIND],
     "not handled in switch"),
    ("a ninth circuit named but not listed", "src/program/key_wait.cpp", NINTH_CIRCUIT[:2],
     "a circuit that IsCircuit takes is missing from kCircuits"),
    ("a ninth circuit without its locus screen", "src/locus/locus_descriptor.cpp", NINTH_CIRCUIT,
     "a circuit without its place in kLocusScreens"),
    ("a ninth circuit without its sequence", "src/shell/circuit_sequences.cpp", NINTH_CIRCUIT,
     "a circuit without its sequence, or a null step"),
    ("a ninth circuit without its menu line", "src/shell/main_menu.cpp", NINTH_CIRCUIT,
     "a circuit without its menu line"),
    ("a ninth circuit without its overview cell", "src/shell/overview.cpp", NINTH_CIRCUIT,
     "a circuit without its cell's region"),
    ("a null step in a sequence", "src/shell/circuit_sequences.cpp",
     [("src/shell/circuit_sequences.cpp", "S(ShowCutoffRC),", "S(nullptr), S(ShowCutoffRC),")],
     "a circuit without its sequence, or a null step"),
    ("a locus step without its function", "src/locus/rc_series.cpp",
     [("src/locus/rc_series.cpp", "    .drawPhasors = [](Program& p) { DrawFigure(p, kPhasors); },\n",
       "")],
     "IsWholeLocusScreen(kRcSeriesLocus)"),
    ("a locus screen at another circuit's place", "src/locus/rc_series.cpp",
     [("src/locus/rc_series.cpp", ".circuit = CircuitKind::RcSeries,", ".circuit = CircuitKind::RlSeries,")],
     "IsWholeLocusScreen(kRcSeriesLocus)"),
    ("a language row out of place", "src/program/languages.cpp",
     [("src/program/languages.cpp", '{Language::English, "en"', '{Language::German, "en"')],
     "a language row out of place, incomplete or doubled"),
    ("a quantity row out of place", "src/program/quantities.cpp",
     [("src/program/quantities.cpp", '{SweptQuantity::Admittance, "Y"', '{SweptQuantity::PassBand, "Y"')],
     "a quantity without its row, out of place or incomplete"),
]


def compile_with(cxx, source, front, compiled):
    command = [cxx, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Werror=switch",
               "-I", str(front / "src"), "-I", str(source / "src"), str(compiled)]
    return subprocess.run(command, capture_output=True, text=True)


def run_case(cxx, source, case):
    """The case's report line and whether it held."""
    name, compiled, edits, message = case
    with tempfile.TemporaryDirectory() as tmp:
        front = pathlib.Path(tmp)
        for path, text, replacement in edits:
            copy = front / path
            copy.parent.mkdir(parents=True, exist_ok=True)
            original = copy.read_text() if copy.exists() else (source / path).read_text()
            if text not in original:
                return f"{name}: {path} no longer has {text!r}; update this case", False
            copy.write_text(original.replace(text, replacement, 1))
        # The compiled file from the copies when it was edited, else the original; a header
        # edited in front of the source is found first by its -I.
        target = front / compiled if (front / compiled).exists() else source / compiled
        clean = compile_with(cxx, source, front / "none", source / compiled)
        if clean.returncode != 0:
            return f"{name}: {compiled} does not compile unchanged:\n{clean.stderr}", False
        result = compile_with(cxx, source, front, target)
        if result.returncode == 0 or message not in result.stderr:
            return (f"{name}: expected the compiler to stop with {message!r}:\n"
                    f"{result.stderr[:2000]}"), False
        return f"{name}: does not compile, as it should", True


def main():
    cxx, source = sys.argv[1], pathlib.Path(sys.argv[2])
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda case: run_case(cxx, source, case), CASES))
    for line, _ in results:
        print(line)
    return 0 if all(held for _, held in results) else 1


if __name__ == "__main__":
    sys.exit(main())
