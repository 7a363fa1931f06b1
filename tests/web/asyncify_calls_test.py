#!/usr/bin/python3
"""tools/asyncify_calls.py on the page as built: the functions that wait are found and those
that never wait are not, the check fails on a page that leaves waiting functions out, the page
checked is the page served but for its names, and the names stand in the list as Binaryen reads
them.

    tests/web/asyncify_calls_test.py WEB_BUILD_DIR NEVER_WAITS_TXT
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import asyncify_calls  # noqa: E402

# (name, shared by several functions, the list's pattern)
PATTERNS = [
    ("main", False, "main"),
    ("ok::Machine::ReadKey()", False, "ok::Machine::ReadKey()"),
    ("ok::Draw(ok::Program&, float, int)", False, "ok::Draw(ok::Program&, float, int)"),
    ("std::pair<int, int>::swap(std::pair<int, int>&)", False,
     "std::pair<int, int>::swap(std::pair<int, int>&)"),
    ("ok::(anonymous namespace)::Tails(int)", True, "ok::(anonymous namespace)::Tails(int)*"),
    ("bool std::operator<(ok::A const&, ok::B const&)", False, "bool std::operator*"),
    ("ok::Ptr::operator->() const", False, "ok::Ptr::operator->(*"),
]

# Functions of the page by the start of their names: whether they can wait.
WAITS = [
    ("main", True),
    ("ok::(anonymous namespace)::WebHost::WaitTick", True),
    ("ok::(anonymous namespace)::WebHost::FoundNoKey", True),
    ("ok::Machine::ReadKey()", True),
    ("ok::Machine::Delay(", True),
    ("ok::FormatNumber", False),  # held not to wait (asyncify_never_waits.txt)
    ("ok::ReadMeasuredPoints", False),
    ("ok::AppendShortestText", False),
    ("ok::MillisUntilTick", False),  # calls nothing that waits
    ("ok::Utf8ToGlyphs", False),
    ("ok::DrawFontText", False),
]


def body_sizes(path):
    """The sizes of the module's function bodies, in order of size."""
    data = open(path, "rb").read()
    r = asyncify_calls.Reader(data, 8)
    while r.i < len(data):
        section, size = r.byte(), r.u()
        if section == 10:
            sizes = []
            for _ in range(r.u()):
                sizes.append(r.u())
                r.skip(sizes[-1])
            return sorted(sizes)
        r.skip(size)
    return []


def main():
    build, never_waits = sys.argv[1], sys.argv[2]
    host_dir = os.path.join(build, "src", "host", "web")
    tool = os.path.join(os.path.dirname(asyncify_calls.__file__), "asyncify_calls.py")
    failed = []
    for name, shared, want in PATTERNS:
        got = asyncify_calls.Pattern(name, shared)
        if got != want:
            failed.append(f"pattern of {name!r}: {got!r}, not {want!r}")
        if not asyncify_calls.Matcher(got).match(name):
            failed.append(f"pattern {got!r} does not take in {name!r}")

    calls = os.path.join(host_dir, "calls", "calls")
    module = asyncify_calls.Module(calls + ".wasm", calls + ".js")
    reach, waits, _ = asyncify_calls.waiting(module, asyncify_calls.Leaves(never_waits))
    if [module.import_js[f] for f in waits] != ["__asyncjs__PageWait"]:
        failed.append(f"the waits: {[module.import_js[f] for f in waits]}")
    for start, can_wait in WAITS:
        found = [f for f, n in module.names.items() if n.startswith(start)]
        if not found:
            failed.append(f"no function {start} in the page")
        for f in found:
            if (f in reach) != can_wait:
                failed.append(f"{module.names[f]}: {'waits' if can_wait else 'never waits'}")

    # The page with only main instrumented leaves waiting functions out; the page as linked
    # with the list leaves none.
    left_out = subprocess.run([sys.executable, tool, "check", calls + ".wasm", calls + ".js",
                               never_waits], capture_output=True, text=True)
    if left_out.returncode == 0 or "WebHost::WaitTick" not in left_out.stdout:
        failed.append("the check passes a page that instruments main only")
    checked = os.path.join(host_dir, "checked", "checked")
    whole = subprocess.run([sys.executable, tool, "check", checked + ".wasm", checked + ".js",
                            never_waits], capture_output=True, text=True)
    if whole.returncode != 0:
        failed.append("the check fails the page as linked:\n" + whole.stdout + whole.stderr)
    # Linked alike but for the names: the same functions, numbered alike or not.
    if body_sizes(checked + ".wasm") != body_sizes(os.path.join(build, "site", "ortskurven.wasm")):
        failed.append("the page checked has other functions than the page served")

    for f in failed:
        print("FAIL", f)
    print(f"asyncify_calls: {len(PATTERNS)} patterns, {len(WAITS)} functions and 3 checks: "
          f"{len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
