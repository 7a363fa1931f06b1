#!/usr/bin/python3
"""The CPU the page takes idle in the main menu, blinking mark included.

    tools/bench_web.py [WEB_DIR] [--seconds S]

Opens build/web/index.html in headless Chromium, waits for the menu, and counts the CPU time of
every Chromium process over S seconds: once a few seconds after loading, once after a key (which starts
the sound, as a first key does). Prints the share of one core; the target is about 3 %.
"""

import argparse
import functools
import http.server
import os
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

TICKS = os.sysconf("SC_CLK_TCK")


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web_dir", nargs="?", default="build/web")
    ap.add_argument("--seconds", type=float, default=10)
    args = ap.parse_args()

    handler = functools.partial(Quiet, directory=os.path.abspath(args.web_dir))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=1000,800"):
        options.add_argument(a)
    service = Service("/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    try:
        driver.get(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        end = time.monotonic() + 30
        while not driver.execute_script("return !!(window.Module && Module.okPage && Module.okPage.waiting);"):
            if time.monotonic() > end:
                raise SystemExit("bench_web: the menu did not come")
            time.sleep(0.05)
        time.sleep(5)  # the engine's second compilation of the wasm is done by then
        root = service.process.pid
        idle = share(root, args.seconds)
        # A key the menu ignores: the sound starts, the menu stays.
        ActionChains(driver).send_keys_to_element(driver.find_element(By.TAG_NAME, "body"), "x").perform()
        time.sleep(1)
        after_key = share(root, args.seconds)
        print(f"idle in the main menu: {idle:.1f} % of a core before any key, "
              f"{after_key:.1f} % with the sound started ({args.seconds:g} s each)")
    finally:
        driver.quit()
        server.shutdown()
    return 0


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
