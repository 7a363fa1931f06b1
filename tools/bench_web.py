#!/usr/bin/python3
"""The page in headless Chromium: its CPU share idle, and the 6,039,210-point sweep beside the
same sweep of the headless program under node.

    tools/bench_web.py [WEB_DIR] [--seconds S] [--runs N]

Idle: opens WEB_DIR/site/index.html, waits for the menu, and counts the CPU time of every
Chromium process over S seconds: once a few seconds after loading, once after a key (which
starts the sound, as a first key does). Target: at most 2.5 % of a core.

Load: the bytes of the first load (index.html, ortskurven.js, ortskurven.wasm; raw and gzipped),
and the time from the navigation to the main menu waiting for a key, the first time and then on
a warm cache (the median of a few reloads). Target: at most 200 KB gzipped, at most 50 ms warm.

Sweep: circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF, fast. In the page, from the key that
starts it to the key wait that follows it, with the frames the page showed meanwhile; under node
(WEB_DIR/node/ortskurven.js), the whole run less the same run without the sweep. Target: the
page within twice node's time, showing the curve at the display's rate.
"""

import argparse
import functools
import gzip
import http.server
import os
import statistics
import subprocess
import sys
import threading
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import chromium  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
# Circuit 5: R = 100 Ω, L = 1 H, C = 100 pF, "Recht so ?" j; then s, the fast sweep.
BEFORE_SWEEP = "5" "100\n\n" "1\n\n" "100\np\n" "j"
BEFORE_SWEEP_SCRIPT = "5" "100{Enter}{Enter}" "1{Enter}{Enter}" "100{Enter}p{Enter}" "j"

# Times the page's sweep: from the key to the key wait after it, less the program's own delays
# before the sweep (waits of a given time, which the headless run passes in no time), and the
# frames shown after those.
WATCH = """
const page = Module.okPage;
window.bench = {start: 0, end: 0, delays: 0, frames: 0};
const b = window.bench, show = page.show, status = page.status, wait = page.wait;
page.show = function () { if (b.start && !b.end) ++b.frames; return show.apply(this, arguments); };
page.status = function (waiting, ended) {
  if (waiting && !this.waiting && b.start && !b.end) b.end = performance.now();
  return status.apply(this, arguments);
};
page.wait = function (millis) {
  const from = performance.now();
  return wait.call(this, millis).then(function () {
    if (millis > 0 && b.start && !b.end) { b.delays += performance.now() - Math.max(from, b.start); b.frames = 0; }
  });
};
document.addEventListener('keydown', function () { b.start = performance.now(); },
                          {capture: true, once: true});
"""


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo += children.get(p, [])
    return out


def cpu_seconds(pids):
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / TICKS


def share(root, seconds):
    pids = descendants(root)
    before, start = cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pids) - before) / (time.monotonic() - start) * 100


def wait_for(driver, condition, seconds, what):
    end = time.monotonic() + seconds
    while not driver.execute_script(f"return !!(window.Module && Module.okPage && ({condition}));"):
        if time.monotonic() > end:
            raise SystemExit(f"bench_web: {what} did not come")
        time.sleep(0.02)


FIRST_LOAD = ["index.html", "ortskurven.js", "ortskurven.wasm"]


def first_load_bytes(site):
    raw = packed = 0
    for name in FIRST_LOAD:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
    return raw, packed


def time_to_menu(driver, url):
    """Milliseconds from the navigation to the menu waiting for a key (polled every few ms)."""
    driver.get(url)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        (function look() {
          if (window.Module && Module.okPage && Module.okPage.waiting) done(performance.now());
          else setTimeout(look, 1);
        })();""")


def page_sweep(driver, url):
    """Seconds of the page's sweep and the frames it showed meanwhile."""
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    time.sleep(3)  # the engine's optimised compilation of the wasm
    body = driver.find_element(By.TAG_NAME, "body")
    ActionChains(driver).send_keys_to_element(body, BEFORE_SWEEP).perform()
    taken = len(BEFORE_SWEEP)
    wait_for(driver, f"Module.okPage.taken >= {taken} && Module.okPage.waiting", 30, "the speed choice")
    driver.execute_script(WATCH)
    ActionChains(driver).send_keys_to_element(body, "s").perform()
    wait_for(driver, "window.bench.end > 0", 120, "the end of the sweep")
    b = driver.execute_script("return window.bench;")
    return (b["end"] - b["start"] - b["delays"]) / 1000, b["frames"]


def node_run(node_js, script):
    started = time.monotonic()
    subprocess.run(["node", "--no-experimental-fetch", node_js, "--headless", "--keys", script],
                   check=True, stdout=subprocess.DEVNULL)
    return time.monotonic() - started


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web_dir", nargs="?", default="build/web")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--only", choices=["load", "idle", "sweep"])
    args = ap.parse_args()
    web_dir = os.path.abspath(args.web_dir)

    handler = functools.partial(Quiet, directory=os.path.join(web_dir, "site"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        with chromium() as (driver, service):
            if args.only in (None, "load"):
                raw, packed = first_load_bytes(os.path.join(web_dir, "site"))
                print(f"first load ({', '.join(FIRST_LOAD)}): {raw / 1000:.1f} KB, "
                      f"{packed / 1000:.1f} KB gzipped")
                driver.set_script_timeout(30)
                first = time_to_menu(driver, url)
                warm = [time_to_menu(driver, url) for _ in range(max(5, args.runs))]
                print(f"navigation to the menu: {first:.0f} ms the first time, warm "
                      f"{statistics.median(warm):.0f} ms (median of {len(warm)}: "
                      f"{' '.join(f'{t:.0f}' for t in warm)})")
            if args.only in (None, "idle"):
                driver.get(url)
                wait_for(driver, "Module.okPage.waiting", 30, "the menu")
                time.sleep(5)  # the engine's second compilation of the wasm is done by then
                root = service.process.pid
                idle = share(root, args.seconds)
                # A key the menu ignores: the sound starts, the menu stays.
                ActionChains(driver).send_keys_to_element(
                    driver.find_element(By.TAG_NAME, "body"), "x").perform()
                time.sleep(1)
                after_key = share(root, args.seconds)
                print(f"idle in the main menu: {idle:.1f} % of a core before any key, "
                      f"{after_key:.1f} % with the sound started ({args.seconds:g} s each)")
            if args.only in (None, "sweep"):
                node_js = os.path.join(web_dir, "node", "ortskurven.js")
                page, nodes = [], []
                for _ in range(args.runs):
                    seconds, frames = page_sweep(driver, url)
                    page.append(seconds)
                    print(f"  page: {seconds:.3f} s, {frames} frames ({frames / seconds:.0f} per second)")
                    whole = node_run(node_js, BEFORE_SWEEP_SCRIPT + "s")
                    nodes.append(whole - node_run(node_js, BEFORE_SWEEP_SCRIPT))
                    print(f"  node: {nodes[-1]:.3f} s")
                p, n = statistics.median(page), statistics.median(nodes)
                print(f"6,039,210-point sweep: page {p:.3f} s, node {n:.3f} s (medians of "
                      f"{args.runs}): the page takes {p / n:.2f} times node's time")
    finally:
        server.shutdown()
    return 0


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
