#!/usr/bin/python3
"""The functions of the page's wasm that can be on the stack while the page waits.

    tools/asyncify_calls.py list  CALLS.wasm CALLS.js NEVER_WAITS.txt OUT
    tools/asyncify_calls.py check PAGE.wasm PAGE.js NEVER_WAITS.txt

Both read a wasm linked with --profiling-funcs (function names) and the script emscripten wrote
beside it (which JS function each import is). A function can wait if it calls a waiting import
(an EM_ASYNC_JS function, or one of emscripten's own that Asyncify unwinds in), or calls a
function that can wait. A call through the table (call_indirect, or an invoke_* import of the
exceptions, which calls its first operand) may reach every function of the table of its type,
unless the operand is known: constants, followed through straight code, the locals set to
constants only, and the parameters of functions that only direct calls reach. The functions of
NEVER_WAITS.txt (asyncify_never_waits.txt) are taken not to wait whatever they call.

`list` writes the names of those functions, comma-separated, for Binaryen's only-list (read from
a file named with "@"; see Pattern). `check` reads the page as linked with that list and fails,
naming them, when a function that can wait does not take part in Asyncify (reads none of its
state): the page would break at that wait.
"""

import re
import sys

# Emscripten's imports that unwind (its DEFAULT_ASYNCIFY_IMPORTS), as the script names them.
EMSCRIPTEN_WAITS = {
    "_emscripten_sleep", "_emscripten_wget", "_emscripten_wget_data", "_emscripten_idb_load",
    "_emscripten_idb_store", "_emscripten_idb_delete", "_emscripten_idb_exists",
    "_emscripten_idb_load_blob", "_emscripten_idb_store_blob", "_SDL_Delay",
    "_emscripten_scan_registers", "_emscripten_lazy_load_code", "_emscripten_fiber_swap",
    "_fd_sync", "___wasi_fd_sync", "__emval_await", "__dlopen_js",
}


# The letters of an invoke_* name: its result (v for none) and then its parameters.
VALUE_TYPES = {"v": 0, "i": 0x7F, "j": 0x7E, "f": 0x7D, "d": 0x7C}


class Reader:
    def __init__(self, data, at=0):
        self.d, self.i = data, at

    def byte(self):
        b = self.d[self.i]
        self.i += 1
        return b

    def u(self):
        result = shift = 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return result

    def s(self):
        result = shift = 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return result - (1 << shift) if b & 0x40 else result

    def name(self):
        n = self.u()
        self.i += n
        return self.d[self.i - n:self.i].decode("utf-8", "replace")

    def skip(self, n):
        self.i += n


def limits(r):
    flags = r.byte()
    r.u()
    if flags & 1:
        r.u()


def block_type(r):
    if r.d[r.i] in (0x40, 0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F):
        r.skip(1)
    else:
        r.s()


def const_expr(r):
    """Reads a constant expression; its value if it is an integer constant."""
    value = None
    while r.byte() != 0x0B:
        r.i -= 1
        op = r.byte()
        if op in (0x41, 0x42):
            value = r.s()
        elif op == 0x43:
            r.skip(4)
        elif op == 0x44:
            r.skip(8)
        elif op in (0x23, 0xD2):
            r.u()
        elif op == 0xD0:
            r.skip(1)
        else:
            raise SystemExit(f"asyncify_calls: constant expression op 0x{op:02x}")
    return value


MEMARG = set(range(0x28, 0x3F))
ONE_INDEX = {0x0C, 0x0D, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x07, 0x08, 0x09, 0x18}


# The values an instruction takes from the stack and gives back, for the instructions of straight
# code whose operands are followed (to see which function an invoke_* import is handed).
def _effects():
    e = {0x1A: (1, 0), 0x1B: (3, 1), 0x20: (0, 1), 0x21: (1, 0), 0x22: (1, 1), 0x23: (0, 1),
         0x24: (1, 0), 0x3F: (0, 1), 0x40: (1, 1), 0x41: (0, 1), 0x42: (0, 1), 0x43: (0, 1),
         0x44: (0, 1), 0x45: (1, 1), 0x50: (1, 1)}
    for lo, hi, eff in ((0x28, 0x35, (1, 1)), (0x36, 0x3E, (2, 0)), (0x46, 0x4F, (2, 1)),
                        (0x51, 0x66, (2, 1)), (0x67, 0x69, (1, 1)), (0x6A, 0x78, (2, 1)),
                        (0x79, 0x7B, (1, 1)), (0x7C, 0x8A, (2, 1)), (0x8B, 0x91, (1, 1)),
                        (0x92, 0x98, (2, 1)), (0x99, 0x9F, (1, 1)), (0xA0, 0xA6, (2, 1)),
                        (0xA7, 0xC4, (1, 1))):
        for op in range(lo, hi + 1):
            e[op] = eff
    return e


EFFECTS = _effects()


def body_calls(r, end, module, nparams, params_known=None, known=None):
    """The calls of a function body: (callee, its operands) for each direct call, the types of
    its calls through the table, the globals it reads and those it sets. An operand is the set
    of constants it can be, or None for any value. `params_known` gives what each parameter can
    be; `known` the locals set to constants only (before that they hold 0, no function)."""
    start = r.i
    direct, indirect, reads, writes, sets = [], [], set(), [], {}
    for _ in range(r.u()):  # locals
        r.u()
        r.skip(1)
    stack = []  # the operands of straight code since the last branch: a constant or None
    while r.i < end:
        op = r.byte()
        const = None
        if op == 0x10:
            callee = r.u()
            params, results = module.types[module.func_types[callee]]
            args = (tuple(stack[len(stack) - len(params):]) if len(stack) >= len(params)
                    else (None,) * len(params))
            direct.append((callee, args))
            eff = (len(params), len(results))
        elif op == 0x11:
            t = r.u()
            r.u()
            indirect.append(t)
            params, results = module.types[t]
            eff = (len(params) + 1, len(results))
        elif op == 0x41:
            const = frozenset([r.s()])
            eff = EFFECTS[op]
        elif op in (0x02, 0x03, 0x04, 0x06):
            block_type(r)
            eff = None
        elif op in (0x23, 0x24):
            (reads.add if op == 0x23 else writes.append)(r.u())
            eff = EFFECTS[op]
        elif op in ONE_INDEX:
            index = r.u()
            eff = EFFECTS.get(op)
            if op in (0x21, 0x22):  # local.set, local.tee
                sets.setdefault(index, set()).add(stack[-1] if stack else None)
                if op == 0x22 and stack:
                    const = stack[-1]
            elif op == 0x20 and known and index in known:
                const = known[index]
        elif op == 0x0E:
            for _ in range(r.u() + 1):
                r.u()
            eff = None
        elif op in MEMARG:
            r.u()
            r.u()
            eff = EFFECTS[op]
        elif op in (0x3F, 0x40):
            r.skip(1)
            eff = EFFECTS[op]
        elif op == 0x42:
            r.s()
            eff = EFFECTS[op]
        elif op == 0x43:
            r.skip(4)
            eff = EFFECTS[op]
        elif op == 0x44:
            r.skip(8)
            eff = EFFECTS[op]
        elif op == 0x1C:
            r.skip(r.u())
            eff = (3, 1)
        elif op == 0xD0:
            r.skip(1)
            eff = None
        elif op == 0xD2:
            r.u()
            eff = None
        elif op == 0xFC:
            sub = r.u()
            eff = (1, 1) if sub <= 7 else None
            if sub in (8, 12, 14):
                r.u()
                r.u()
            elif sub in (9, 11, 13, 15, 16, 17):
                r.u()
            elif sub == 10:
                r.skip(2)
            elif sub > 7:
                raise SystemExit(f"asyncify_calls: op 0xfc {sub}")
        elif op == 0xFD:
            raise SystemExit("asyncify_calls: SIMD is not read here")
        elif op in (0x12, 0x13, 0xFE):
            raise SystemExit(f"asyncify_calls: op 0x{op:02x} is not read here")
        else:
            eff = EFFECTS.get(op)  # the other ops of the MVP have no immediate
        if eff is None or len(stack) < eff[0]:
            stack = []  # a branch, a block or operands from before it: followed no further
        else:
            del stack[len(stack) - eff[0]:]
            stack += [const] * eff[1]
    if known is None:
        # Read again, knowing the locals set to constants only, and the parameters handed and
        # set constants only.
        consts = {i: frozenset().union(*v) for i, v in sets.items()
                  if i >= nparams and None not in v}
        for i, values in enumerate(params_known or ()):
            if values is not None and None not in sets.get(i, ()):
                consts[i] = values.union(*sets.get(i, ()))
        if consts:
            return body_calls(Reader(r.d, start), end, module, nparams, params_known,
                              consts)
    return direct, indirect, reads, writes


class Module:
    def __init__(self, path, script):
        data = open(path, "rb").read()
        if data[:4] != b"\0asm":
            raise SystemExit(f"{path}: not a wasm module")
        self.types, self.func_types, self.import_fields = [], [], []
        self.names, self.table, self.exports = {}, {}, []  # table: index -> function
        r = Reader(data, 8)
        sections = []
        while r.i < len(data):
            sid, n = r.byte(), 0
            n = r.u()
            sections.append((sid, r.i, r.i + n))
            r.skip(n)
        imported_globals = 0
        for sid, start, end in sections:
            r = Reader(data, start)
            if sid == 1:
                for _ in range(r.u()):
                    assert r.byte() == 0x60
                    params = bytes(r.byte() for _ in range(r.u()))
                    results = bytes(r.byte() for _ in range(r.u()))
                    self.types.append((params, results))
            elif sid == 2:
                for _ in range(r.u()):
                    r.name()
                    field = r.name()
                    kind = r.byte()
                    if kind == 0:
                        self.func_types.append(r.u())
                        self.import_fields.append(field)
                    elif kind == 1:
                        r.skip(1)
                        limits(r)
                    elif kind == 2:
                        limits(r)
                    elif kind == 3:
                        r.skip(2)
                        imported_globals += 1
            elif sid == 3:
                for _ in range(r.u()):
                    self.func_types.append(r.u())
            elif sid == 7:
                for _ in range(r.u()):
                    field = r.name()
                    kind, index = r.byte(), r.u()
                    if kind == 0:
                        self.exports.append((field, index))
            elif sid == 9:
                for _ in range(r.u()):
                    flags = r.u()
                    if flags & 2:
                        r.u()
                    offset = None
                    if not flags & 1 or flags & 2:
                        offset = const_expr(r)
                    if flags & 4:
                        if flags & 3:
                            r.skip(1)
                        for _ in range(r.u()):
                            const_expr(r)  # ref.func f: taken below
                    else:
                        if flags & 3:
                            r.skip(1)
                        functions = [r.u() for _ in range(r.u())]
                        if offset is None:
                            raise SystemExit(f"{path}: a table segment without an offset")
                        self.table.update((offset + i, f) for i, f in enumerate(functions))
            elif sid == 0:
                if r.name() == "name":
                    while r.i < end:
                        kind, size = r.byte(), r.u()
                        after = r.i + size
                        if kind == 1:
                            for _ in range(r.u()):
                                index = r.u()
                                self.names[index] = r.name()
                        r.i = after
            elif sid == 10:
                self.code = (start, end)
        self.imports = len(self.import_fields)
        # What each import is, from the script's table of them (its minified names).
        text = open(script, encoding="utf-8").read()
        m = re.search(r"asmLibraryArg\s*=\s*\{([^}]*)\}", text)
        if not m:
            raise SystemExit(f"{script}: no table of the module's imports")
        js = dict(re.findall(r'"([^"]+)"\s*:\s*([\w$]+)', m.group(1)))
        self.import_js = [js.get(f, f) for f in self.import_fields]
        self.data = data
        self.bodies = self.read_bodies()
        # Asyncify's state: the global its asyncify_start_unwind sets first.
        m = re.search(r'_asyncify_start_unwind"\]=Module\["asm"\]\["([^"]+)"\]', text)
        exported = dict(self.exports)
        self.state_global = None
        if m and m.group(1) in exported:
            writes = self.bodies[exported[m.group(1)] - self.imports][3]
            self.state_global = writes[0] if writes else None

    def read_bodies(self):
        """Every body's calls. What a parameter of a function that only direct calls reach (in
        no table, not exported) can be is what its callers hand it: Binaryen's merged functions
        take the function they call as a parameter."""
        r = Reader(self.data, self.code[0])
        spans = []
        for _ in range(r.u()):
            end = r.u() + r.i
            spans.append((r.i, end))
            r.i = end
        nparams = [len(self.types[self.func_types[self.imports + i]][0])
                   for i in range(len(spans))]
        open_to_all = set(self.table.values()) | {f for _, f in self.exports}
        known = [None] * len(spans)
        for _ in range(8):
            bodies = [body_calls(Reader(self.data, a), b, self, nparams[i], known[i])
                      for i, (a, b) in enumerate(spans)]
            handed = {}
            for body in bodies:
                for callee, args in body[0]:
                    if callee >= self.imports and callee not in open_to_all:
                        handed.setdefault(callee - self.imports, []).append(args)
            now = [None] * len(spans)
            for i, calls in handed.items():
                values = [frozenset().union(*c) if None not in c else None for c in zip(*calls)]
                now[i] = values if any(v is not None for v in values) else None
            if now == known:
                return bodies
            known = now
        raise SystemExit("asyncify_calls: the parameters' constants do not settle")

    def name(self, f):
        return self.names.get(f, f"function {f}")


def Pattern(name, shared):
    """The name as Binaryen's list takes it. It splits the list at commas and joins pieces again
    while their brackets, of any kind counted together, stand open; so a name whose brackets
    close at a comma inside it, or stand open at its end ("operator<"), is given as its longest
    start without a comma that closes them, and a "*" for the rest. A shared name takes a "*"
    too. The patterns may take in a few more functions than those that can wait, never fewer."""
    depth, whole, start = 0, True, 0
    for i, c in enumerate(name):
        if c == "," and depth == 0:
            whole = False
            break
        depth += (c in "(<[{") - (c in ")>]}")
        if depth == 0 and "," not in name[:i + 1]:
            start = i + 1
    if whole and depth == 0:
        return name + ("*" if shared else "")
    if start == 0:
        raise SystemExit(f"asyncify_calls: no start of {name} to list")
    return name[:start] + "*"


def Matcher(pattern):
    """A pattern of names ("*" for anything) as a regular expression of the whole name."""
    return re.compile(".*".join(re.escape(p) for p in pattern.split("*")) + r"\Z")


def Leaves(path):
    """The patterns of the functions held not to wait: the file's lines outside its comments and
    section heads."""
    out = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#") and not line.startswith("["):
            out.append(Matcher(line))
    return out


def waiting(module, leaves=()):
    """The functions (indices) that can reach a wait, and each one's calls. A function whose
    name one of `leaves` matches is held not to wait, whatever it calls."""
    calls = module.bodies
    by_type = {}
    for f in module.table.values():
        by_type.setdefault(module.types[module.func_types[f]], set()).add(f)
    callers = {}

    def edge(caller, callee):
        callers.setdefault(callee, set()).add(caller)

    waits = set()
    for f in range(module.imports):
        js = module.import_js[f]
        if js.startswith("__asyncjs__") or js in EMSCRIPTEN_WAITS:
            waits.add(f)
    for i, (direct, indirect, _, _) in enumerate(calls):
        caller = module.imports + i
        for callee, args in direct:
            if callee < module.imports and module.import_js[callee].startswith("invoke_"):
                # invoke_<result><params>(f, ...) calls f: constants are functions of the table
                # (the import's own type has an i64 split in two where the script takes it)
                first = args[0] if args else None
                if first is not None and all(c in module.table for c in first):
                    for c in first:
                        edge(caller, module.table[c])
                    continue
                sig = [VALUE_TYPES[c] for c in module.import_js[callee][len("invoke_"):]]
                called = (bytes(sig[1:]), bytes(sig[:1]) if sig[0] else b"")
                for target in by_type.get(called, ()):
                    edge(caller, target)
            else:
                edge(caller, callee)
        for t in indirect:
            for target in by_type.get(module.types[t], ()):
                edge(caller, target)
    held = {f for f, name in module.names.items() if any(p.match(name) for p in leaves)}
    reach, todo = set(), list(waits)
    while todo:
        f = todo.pop()
        for caller in callers.get(f, ()):
            if caller not in reach and caller not in held:
                reach.add(caller)
                todo.append(caller)
    return reach - set(range(module.imports)), waits, calls


def main(argv):
    if len(argv) == 6 and argv[1] == "list":
        module = Module(argv[2], argv[3])
        reach, waits, _ = waiting(module, Leaves(argv[4]))
        if not waits:
            raise SystemExit(f"{argv[2]}: imports no wait")
        unnamed = [f for f in reach if f not in module.names]
        if unnamed:
            raise SystemExit(f"{argv[2]}: functions without a name: {unnamed[:5]}")
        count = {}
        for name in module.names.values():
            count[name] = count.get(name, 0) + 1
        names = sorted({Pattern(module.names[f], count[module.names[f]] > 1) for f in reach})
        wild = [n[:-1] for n in names if n.endswith("*")]
        names = [n for n in names if not any(n != w + "*" and n.startswith(w) for w in wild)]
        with open(argv[5], "w", encoding="utf-8") as out:
            out.write(",".join(names))
        print(f"asyncify_calls: {len(reach)} of {len(module.func_types) - module.imports} "
              f"functions can wait ({len(names)} names)")
        return 0
    if len(argv) == 5 and argv[1] == "check":
        module = Module(argv[2], argv[3])
        if module.state_global is None:
            raise SystemExit(f"{argv[2]}: no Asyncify state (linked without names?)")
        reach, waits, calls = waiting(module, Leaves(argv[4]))
        missing = sorted(module.name(f) for f in reach
                         if module.state_global not in calls[f - module.imports][2])
        if not waits or missing:
            for name in missing:
                print(f"{argv[2]}: can wait, but Asyncify leaves it as it is: {name}")
            raise SystemExit(1 if missing else f"{argv[2]}: imports no wait")
        print(f"asyncify_calls: every one of the {len(reach)} functions that can wait takes part")
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
