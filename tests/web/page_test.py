#!/usr/bin/python3
"""The page in headless Chromium, against the native headless host.

    page_test.py WEB_DIR NATIVE_BINARY [--only NAME]

For each case the keys go to the page (as key presses, or as clicks on the page's buttons);
then the canvas must show exactly the native headless screenshot of the same key script (the
blinking mark shows both of its phases in turn, so one of the pictures read matches), and the
tones the page queued must be the trace's. The served page (WEB_DIR/site/index.html) runs every
case, the one-file page opened through file:// a few.

Then the page as a phone or tablet shows it (touch emulation at the sizes the layout is made
for), the capture's downloads against the native capture, the installable page (manifest,
icons, service worker: a reload with the server stopped), and index.html opened as a file.
Every case: no console error, no request the server answers with an error.

The tap cases tap the picture with touch emulation where the headless run clicks ({Click:X,Y}),
and the headless run of their clicks shows what the run of the same choices' keys shows. Over a
choice the mouse pointer is a hand.
"""

import argparse
import base64
import http.server
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import struct
import threading
import time
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from replay import png_pixels  # noqa: E402
from chromium import chromium, console_errors  # noqa: E402

# name, key script; {button:K} clicks the page's button for K (the native run takes {K}).
CASES = [
    ("menu", ""),
    ("extras_button", "{button:Extras}"),
    ("extras_and_back", "1{button:Extras}{Esc}1{Enter}k{Enter}100{Enter}n{Enter}js"),
    ("fast_sweep", "1" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "js"),
    ("slow_sweep_f12_button", "3" "150{Enter}{Enter}" "1{Enter}u{Enter}" "jl{wait:2}{button:F12}"),
    ("colour_scheme", "fc"),
    ("information_page", "{F1}"),
    ("umlaut", "5" "1{Enter}k{Enter}" "ä{Backspace}öü"),
    ("backspace_esc", "2" "9{Backspace}5{Enter}m{Enter}" "{Esc}7{Enter}{Enter}"),
    ("wien_entry", "7" "1{Enter}k{Enter}"),
    ("f2_button", "{button:F2}"),
    ("touch_keys", "{button:4}{button:Enter}{button:2}{button:.}{button:2}{button:Enter}"
                   "{button:k}{button:Enter}{button:9}{button:Backspace}{button:1}{button:Enter}"
                   "{button:Esc}{button:Enter}{button:n}{button:Enter}{button:j}"),
    ("end", "{Enter}j"),
    ("menu_en", ""),
    ("fast_sweep_en", "1" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "ys"),
    ("end_en", "{Enter}y"),
]
# name, the page's taps ({Click:X,Y} at a picture point), the keys of the same choices.
TAP_CASES = [
    ("tap_menu_and_colour", "{Click:80,195}{Click:100,395}", "ff"),
    ("tap_recht_so", "1150{Enter}{Enter}1{Enter}u{Enter}{Click:108,470}",
     "1150{Enter}{Enter}1{Enter}u{Enter}n"),
    ("tap_overview", "{Click:100,42}{Click:400,400}", "a7"),
]
# Cases in English: the page is opened with ?lang=en, the native run has --lang en.
ENGLISH_CASES = ["menu_en", "fast_sweep_en", "end_en"]
SAVE_DIR = None
VERBOSE = bool(os.environ.get("PAGE_TEST_VERBOSE"))
FILE_CASES = ["menu", "fast_sweep", "end", "menu_en"]
ENDING_CASES = ["end", "end_en"]

KEYS = {"Enter": Keys.ENTER, "Esc": Keys.ESCAPE, "Backspace": Keys.BACKSPACE,
        "Left": Keys.LEFT, "Right": Keys.RIGHT, "Up": Keys.UP, "Down": Keys.DOWN,
        **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)}}


def steps(script):
    """The script as ("keys", text) / ("button", name) / ("wait", seconds) steps."""
    out = []
    for token in re.findall(r"\{[^}]*\}|.", script):
        if token.startswith("{button:"):
            out.append(("button", token[8:-1]))
        elif token.startswith("{Click:"):
            x, y = token[7:-1].split(",")
            out.append(("tap", (int(x), int(y))))
        elif token.startswith("{wait:"):
            out.append(("wait", float(token[6:-1])))
        else:
            key = KEYS[token[1:-1]] if token.startswith("{") else token
            if out and out[-1][0] == "keys":
                out[-1] = ("keys", out[-1][1] + key)
            else:
                out.append(("keys", key))
    return out


def native(binary, script, workdir, lang="de", extra=()):
    """The native headless run: the RGB pixels of its screenshot and its tones."""
    png, trace = os.path.join(workdir, "n.png"), os.path.join(workdir, "n.jsonl")
    plain = re.sub(r"\{button:([^}]*)\}",
                   lambda m: m[1] if len(m[1]) == 1 else "{" + m[1] + "}", script)
    subprocess.run([binary, "--headless", "--lang", lang, "--keys", plain, "--screenshot", png,
                    "--trace", trace, *extra], check=True, timeout=120)
    with open(png, "rb") as f:
        pixels = png_pixels(f.read())[8:]
    tones = []
    with open(trace, encoding="utf-8") as f:
        for line in f:
            event = json.loads(line)
            if event.get("op") == "tone":
                tones.append([event["hz"], event["ticks"]])
    return pixels, tones


READ_CANVAS = """
const c = document.getElementById('screen');
const d = c.getContext('2d').getImageData(0, 0, 640, 480).data;
const rgb = new Uint8Array(640 * 480 * 3);
for (let i = 0, j = 0; i < d.length; i += 4) { rgb[j++] = d[i]; rgb[j++] = d[i + 1]; rgb[j++] = d[i + 2]; }
let s = '';
for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
return [c.width, c.height, btoa(s)];
"""


def wait_for(driver, condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if driver.execute_script(f"return !!(window.Module && Module.okPage && ({condition}));"):
            return
        time.sleep(0.02)
    raise AssertionError(f"page: {what} not within {seconds} s")


def write_png(path, rgb):
    rows = b"".join(b"\0" + rgb[y * 1920:(y + 1) * 1920] for y in range(480))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 640, 480, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def differing_box(a, b):
    xs, ys = [], []
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            xs.append(i // 3 % 640)
            ys.append(i // 3 // 640)
    if not xs:
        return None
    return f"{len(xs)} pixels in x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}"


def within_mark(page, native):
    """The page shows the native picture, but perhaps in the box of one character of font 31
    (8 x 16): the blinking mark. The native run stops where the program first looks for a key,
    when the mark is off; the page mostly shows it on, as "?" or "¿"."""
    if page == native:
        return True
    xs, ys = [], []
    for i in range(0, len(page), 3):
        if page[i:i + 3] != native[i:i + 3]:
            xs.append(i // 3 % 640)
            ys.append(i // 3 // 640)
            if max(xs) - min(xs) >= 8 or max(ys) - min(ys) >= 16:
                return False
    return True


def run_case(driver, url, name, script, expected_pixels, expected_tones, ends, prepare=None):
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    if prepare:
        prepare(driver)
    body = driver.find_element(By.TAG_NAME, "body")
    sent = 0
    for kind, arg in steps(script):
        if kind == "keys":
            ActionChains(driver).send_keys_to_element(body, arg).perform()
            sent += len(arg)
        elif kind == "tap":
            # As a user taps what the screen shows: once the program waits on it.
            wait_for(driver, f"Module.okPage.taken >= {sent} && Module.okPage.waiting", 30,
                     f"the screen for tap {sent}")
            tap(driver, *arg)
            sent += 1
        elif kind == "button":
            button = driver.find_element(By.CSS_SELECTOR, f'button[data-key="{arg}"]')
            if not button.is_displayed():
                driver.find_element(By.ID, "keys").click()  # the touch keypad
            button.click()
            sent += 1
        else:
            # As in the key script: the time from taking the key before.
            wait_for(driver, f"Module.okPage.taken >= {sent}", 30, f"key {sent} taken")
            time.sleep(arg)
    # The program has taken every key and shows the native run's last picture, but for the
    # blinking mark: its box may show either phase.
    wait_for(driver, f"Module.okPage.taken >= {sent}", 30, "every key taken")
    end = time.monotonic() + 30
    last = None
    while time.monotonic() < end:
        width, height, data = driver.execute_script(READ_CANVAS)
        assert (width, height) == (640, 480), f"{name}: canvas {width}x{height}"
        last = base64.b64decode(data)
        if within_mark(last, expected_pixels):
            break
        time.sleep(0.05)
    else:
        if SAVE_DIR:
            write_png(os.path.join(SAVE_DIR, f"{name}.page.png"), last)
            write_png(os.path.join(SAVE_DIR, f"{name}.native.png"), expected_pixels)
        raise AssertionError(f"{name}: canvas differs from the native screenshot: "
                             f"{differing_box(last, expected_pixels)}")
    # The tones queued after the last picture (an ending's jingle) come within a few seconds.
    want = len(expected_tones)
    try:
        wait_for(driver, f"Module.okPage.tones.length >= {want}", 10, f"{want} tones")
    except AssertionError:
        pass
    if ends:
        wait_for(driver, "Module.okPage.ended", 10, "the end of the program")
    tones = driver.execute_script("return Module.okPage.tones;")
    forget_choices(driver)  # a scheme the keys chose would start the next case
    assert tones == expected_tones, f"{name}: tones {tones} != trace {expected_tones}"


def forget_choices(driver):
    """Forgets what the page remembers of the choices made (colour scheme, larger picture)."""
    driver.execute_script("localStorage.removeItem('ortskurven.scheme');"
                          "localStorage.removeItem('ortskurven.larger');"
                          "localStorage.removeItem('ortskurven.pitch');")


def check_lesson_link(driver, url, binary, workdir):
    """A link with a lesson types the lesson's keys: the page shows what the native run of those
    keys shows, tones and all; a lesson file picked opens its link; a bad lesson says why and the
    program waits in its menu."""
    lessons = [
        ("?circuit=1&R=1k&C=100n&lang=en", "11{Enter}k{Enter}100{Enter}n{Enter}js", "en"),
        ("?circuit=2&R=4.7k&L=100m&colours=BlackOnWhite&stop=sweep",
         "fs24.7{Enter}k{Enter}100{Enter}m{Enter}j", "de"),
        ("?circuit=Y1&R=1k&C=100n", "{Extras}111{Enter}k{Enter}100{Enter}n{Enter}js", "de"),
    ]
    for query, keys, lang in lessons:
        pixels, tones = native(binary, keys, workdir, lang)
        run_case(driver, url + query, f"lesson {query}", "", pixels, tones, False)
    menu, menu_tones = native(binary, "", workdir)
    run_case(driver, url + "?circuit=9&R=1k", "bad lesson", "", menu, menu_tones, False)
    said = status_line(driver)
    assert said == ('Lektion nicht gestartet: Link-Einstellung circuit: es gibt keine Schaltung '
                    '"9" (1 ... 7, Y1 ... Y6, divider1 ... divider4)'), said

    # A lesson file picked: the page opens the lesson's link; a bad one is refused in one line.
    good, bad = os.path.join(workdir, "rc.ortskurven"), os.path.join(workdir, "bad.ortskurven")
    with open(good, "w", encoding="utf-8") as f:
        f.write("# circuit 3\ncircuit = 3\nR = 1k\nC = 100n\nstop = sweep\n")
    with open(bad, "w", encoding="utf-8") as f:
        f.write("circuit = 3\nR = 1k\nC = 100n\nX = 1\n")
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    driver.find_element(By.ID, "measured-file").send_keys(good)
    wait_for(driver, "location.search.indexOf('circuit=3') >= 0", 10, "the lesson's link")
    query = driver.execute_script("return location.search;")
    assert query == "?circuit=3&R=1k&C=100n&speed=fast&stop=sweep", query
    pixels, tones = native(binary, "31{Enter}k{Enter}100{Enter}n{Enter}j", workdir)
    run_case(driver, driver.current_url, "lesson file", "", pixels, tones, False)
    driver.find_element(By.ID, "measured-file").send_keys(bad)
    end = time.monotonic() + 10
    while not status_line(driver) and time.monotonic() < end:
        time.sleep(0.02)
    said = status_line(driver)
    assert said.startswith("bad.ortskurven:4: unbekannte Einstellung \"X\""), said


def check_lesson_downloads(url, binary, workdir):
    """The extras menu's lesson and worksheet lines hand their files out as downloads: the lesson
    the native program keeps, byte for byte but for its name's time; the worksheet as two SVG
    pages, the first without the table's values, the second with them."""
    script = "11{Enter}k{Enter}100{Enter}n{Enter}js"
    kept = tempfile.mkdtemp(dir=workdir)
    subprocess.run([binary, "--headless", "--keys", script + "{Extras}4", "--capture-dir", kept],
                   check=True, timeout=120, stderr=subprocess.DEVNULL)
    with open(os.path.join(kept, os.listdir(kept)[0]), "rb") as f:
        lesson = f.read()
    folder = tempfile.mkdtemp(dir=workdir)
    with chromium(downloads=folder) as (driver, _):
        driver.get(url + "?circuit=1&R=1k&C=100n")
        presses = len(re.findall(r"\{[^}]*\}|.", script))
        wait_for(driver, f"Module.okPage.taken >= {presses} && Module.okPage.waiting", 30,
                 "the lesson's sweep")
        driver.find_element(By.CSS_SELECTOR, 'button[data-key="Extras"]').click()
        body = driver.find_element(By.TAG_NAME, "body")
        ActionChains(driver).send_keys_to_element(body, "4").perform()
        names = downloads(folder, 1)
        ActionChains(driver).send_keys_to_element(body, " 5").perform()
        names = downloads(folder, 3)
        checked(driver, None, "lesson_downloads")
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        if name.endswith(".ortskurven"):
            assert data == lesson, f"{name}: {data!r} is not the native lesson {lesson!r}"
        else:
            assert re.fullmatch(r"ortskurven-\d{8}-\d{6}-worksheet-[12]\.svg", name), name
            assert data.startswith(b"<?xml") and b'width="595.276pt"' in data, name
            solved = b"707.1" in data and b'<path class="curve"' in data
            assert solved == name.endswith("-2.svg"), f"{name}: the solution is on page 2 only"
    assert len(names) == 3 and sum(n.endswith(".ortskurven") for n in names) == 1, \
        f"downloads {names}"


def client_point(driver, x, y):
    """The client position of the middle of picture pixel (x, y) on the canvas."""
    return driver.execute_script(
        "const r = document.getElementById('screen').getBoundingClientRect();"
        f"return [r.left + ({x} + 0.5) * r.width / 640, r.top + ({y} + 0.5) * r.height / 480];")


def tap(driver, x, y):
    cx, cy = client_point(driver, x, y)
    for kind, points in (("touchStart", [{"x": cx, "y": cy}]), ("touchEnd", [])):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def touch(driver, on):
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": on, "maxTouchPoints": 1})


def check_hand(driver, url):
    """The mouse pointer is a hand over a choice of the screen shown, an arrow beside them."""
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    for x, y, hand in ((100, 56, True), (400, 300, False), (80, 195, True), (700, 10, False)):
        cx, cy = client_point(driver, x, y)
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": cx, "y": cy})
        cursor = driver.execute_script("return document.getElementById('screen').style.cursor;")
        assert (cursor == "pointer") == hand, f"pointer at {x},{y}: cursor '{cursor}'"


def shows(driver, expected, what):
    """Waits until the canvas shows `expected` (but for the blinking mark)."""
    end = time.monotonic() + 30
    while time.monotonic() < end:
        _, _, data = driver.execute_script(READ_CANVAS)
        if within_mark(base64.b64decode(data), expected):
            return
        time.sleep(0.05)
    raise AssertionError(f"{what}: canvas differs from the native screenshot")


def check_extras_pointer(driver, url, binary, workdir):
    """A right click on the picture and a long press on a touch screen are the extras key, Esc
    goes back: the pictures of the native runs with {Extras} and {Extras}{Esc}; a short tap on
    the menu stays the key of its line."""
    extras = native(binary, "{Extras}", workdir)[0]
    back = native(binary, "{Extras}{Esc}", workdir)[0]
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    canvas = driver.find_element(By.ID, "screen")
    ActionChains(driver).context_click(canvas).perform()
    shows(driver, extras, "right click")
    ActionChains(driver).send_keys_to_element(driver.find_element(By.TAG_NAME, "body"),
                                              Keys.ESCAPE).perform()
    shows(driver, back, "Esc after the right click")
    touch(driver, True)
    try:
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        cx, cy = client_point(driver, 400, 300)
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": cx, "y": cy}]})
        time.sleep(0.9)
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        shows(driver, extras, "long press")
        taken = driver.execute_script("return Module.okPage.taken;")
        assert taken == 1, f"long press: {taken} keys taken, not the extras key alone"
    finally:
        touch(driver, False)


def check_language_button(driver, url, binary, workdir):
    """The language list starts the program again in the language chosen and remembers it: the
    page opened afresh without ?lang stays in it."""
    german, _ = native(binary, "", workdir, "de")
    english, _ = native(binary, "", workdir, "en")
    french, _ = native(binary, "", workdir, "fr")
    italian, _ = native(binary, "", workdir, "it")
    ukrainian, _ = native(binary, "", workdir, "uk")
    driver.get(url)
    driver.execute_script("localStorage.clear();")
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    shows(driver, german, "German by the browser's language")
    for want, picture in (("en", english), ("fr", french), ("it", italian), ("uk", ukrainian),
                          ("de", german)):
        # The language list: each of the program's languages, by its code.
        driver.execute_script(
            "const l = document.getElementById('lang'); l.value = arguments[0];"
            "l.dispatchEvent(new Event('change'));", want)
        wait_for(driver, f"Module.okPage.language === '{want}' && Module.okPage.waiting", 30,
                 f"the menu in {want}")
        shows(driver, picture, f"after the language button, {want}")
        driver.get(url)  # without ?lang: the choice is remembered
        wait_for(driver, f"Module.okPage.language === '{want}' && Module.okPage.waiting", 30,
                 f"the remembered {want}")
        shows(driver, picture, f"remembered {want}")
        chosen = driver.execute_script("return document.getElementById('lang').value;")
        assert chosen == want, f"the language list shows {chosen!r}, not {want!r}"
        f1 = driver.find_element(By.CSS_SELECTOR, 'button[data-key="F1"]').text
        assert f1 == {"en": "F1 Notes", "fr": "F1 Infos", "it": "F1 Note", "uk": "F1 Довідка",
                      "de": "F1 Hinweise"}[want], \
            f"the F1 button reads {f1!r}"
        lang = driver.execute_script("return document.documentElement.lang;")
        assert lang == want, f"the page's lang is {lang!r}, not {want!r}"
        # The keypad's first key is yes, the letter the questions ask for ("y / n" in English).
        yes = driver.execute_script(
            "return [...document.querySelectorAll('#keypad button')].map(b => b.dataset.key)"
            ".filter((k, i) => i === 0);")
        yes_letter = {"en": "y", "fr": "o", "it": "s", "uk": "т", "de": "j"}[want]
        assert yes == [yes_letter], f"the keypad's yes key is {yes}"
    # The extras menu's language line (s, then 3: French) switches the program and the page's
    # own texts at once, and the page remembers it as the list's choice.
    driver.find_element(By.CSS_SELECTOR, 'button[data-key="Extras"]').click()
    wait_for(driver, "Module.okPage.waiting", 30, "the extras menu")
    body = driver.find_element(By.TAG_NAME, "body")
    ActionChains(driver).send_keys_to_element(body, "s3").perform()
    wait_for(driver, "Module.okPage.language === 'fr'", 30, "French from the extras menu")
    f1 = driver.find_element(By.CSS_SELECTOR, 'button[data-key="F1"]').text
    assert f1 == "F1 Infos", f"after the extras menu's choice the F1 button reads {f1!r}"
    hint = driver.find_element(By.ID, "hint").get_attribute("textContent")
    assert hint.startswith("L'image prend les touches."), f"the hint reads {hint!r}"
    kept = driver.execute_script("return localStorage.getItem('ortskurven.lang');")
    assert kept == "fr", f"the page remembers {kept!r}"
    driver.get(url)
    wait_for(driver, "Module.okPage.language === 'fr' && Module.okPage.waiting", 30,
             "the remembered extras choice")
    shows(driver, french, "remembered from the extras menu")
    driver.execute_script("localStorage.clear();")


MEASURED_SWEEP = "1" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "js"
GOOD_TABLE = "f in Hz;Re Z in Ohm;Im Z in Ohm\r\n200;960,3;-190,7\r\n1591,5;503,75;-497,2\r\n"
BAD_TABLE = "f in Hz,Re Z in Ohm,Im Z in Ohm\n200,viel,-190.7\n"


def status_line(driver):
    return driver.find_element(By.ID, "measured-status").text


def pick(path, says):
    """Picks the file with the page's file picker; the status line then says `says`."""
    def prepare(driver):
        driver.find_element(By.ID, "measured-file").send_keys(path)
        end = time.monotonic() + 10
        while status_line(driver) != says and time.monotonic() < end:
            time.sleep(0.02)
        assert status_line(driver) == says, f"status line {status_line(driver)!r}, not {says!r}"
    return prepare


def check_measured(driver, url, binary, workdir):
    """The measured points picked, dropped, refused and removed on the page: after a sweep the
    canvas shows the native run's picture with them (or without them)."""
    good, bad = os.path.join(workdir, "bench.csv"), os.path.join(workdir, "bad.csv")
    with open(good, "w", encoding="utf-8") as f:
        f.write(GOOD_TABLE)
    with open(bad, "w", encoding="utf-8") as f:
        f.write(BAD_TABLE)
    with_points = native(binary, MEASURED_SWEEP, workdir, extra=["--measured", good])
    without = native(binary, MEASURED_SWEEP, workdir)
    assert with_points[0] != without[0], "the native run shows no measured points"
    # The program's answers, in the page's language (German here).
    loaded = "Messpunkte aus bench.csv (2 Punkte)"

    def drop(driver):
        driver.execute_script(
            "const t = new DataTransfer();"
            "t.items.add(new File([arguments[0]], 'bench.csv', {type: 'text/csv'}));"
            "document.getElementById('stage').dispatchEvent("
            "  new DragEvent('drop', {dataTransfer: t, bubbles: true, cancelable: true}));",
            GOOD_TABLE)
        wait_for(driver, "document.getElementById('measured-status').textContent === "
                 + json.dumps(loaded), 10, "the dropped file's answer")

    def good_then_bad(driver):
        pick(good, loaded)(driver)
        pick(bad, "nicht geladen: bad.csv:2: column 2 (Re Z in Ohm) \"viel\" is not a number")(driver)

    def good_then_removed(driver):
        pick(good, loaded)(driver)
        driver.find_element(By.ID, "measured-off").click()
        # The page's own line, in the page's language.
        assert status_line(driver) == "Messpunkte entfernt", status_line(driver)

    for name, prepare, expected in [
            ("measured_picked", pick(good, loaded), with_points),
            ("measured_dropped", drop, with_points),
            ("measured_bad_keeps_the_points", good_then_bad, with_points),
            ("measured_removed", good_then_removed, without)]:
        run_case(driver, url, name, MEASURED_SWEEP, expected[0], expected[1], False, prepare)
        print(f"ok   {name}")


def check_scaling(driver, url):
    """In a window that fits twice the picture, every screen pixel is a sharp 2 x 2 square."""
    driver.set_window_size(1800, 1250)
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    left, top, width, height, ratio = driver.execute_script(
        "const r = document.getElementById('screen').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height, devicePixelRatio];")
    assert ratio == 1 and (width, height) == (1280, 960), f"picture {width}x{height} at {ratio}"
    assert left == int(left) and top == int(top), f"picture at {left},{top}"
    shot = png_pixels(driver.get_screenshot_as_png())
    shot_width = struct.unpack(">I", shot[:4])[0]
    shot = shot[8:]
    page = base64.b64decode(driver.execute_script(READ_CANVAS)[2])
    wrong = 0
    for y in range(0, 960):
        row = (int(top) + y) * shot_width + int(left)
        for x in range(0, 1280, 7):
            wrong += shot[(row + x) * 3:(row + x) * 3 + 3] != page[((y // 2) * 640 + x // 2) * 3:][:3]
    # The blinking mark may change between the two pictures.
    assert wrong <= 8 * 16 * 4, f"{wrong} screen pixels not as the canvas's, scaled"
    driver.set_window_size(1000, 800)


class Server:
    """The site folder on a port of its own; remembers the requests it could not answer, and
    every answer as (path, status). While `hang` is set it takes requests and never answers."""

    def __init__(self, folder):
        self.failed = []
        self.answered = []
        self.hang = threading.Event()
        self.released = threading.Event()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def do_GET(self):
                if server.hang.is_set():
                    server.released.wait()
                    self.close_connection = True
                    return
                super().do_GET()

            def log_message(self, *args):
                pass

            def log_request(self, code="-", size="-"):
                server.answered.append((self.path, int(code)))
                if isinstance(code, int) and code >= 400 or str(code).startswith(("4", "5")):
                    server.failed.append(f"{self.path}: {code}")

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def stop(self):
        self.released.set()
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def checked(driver, server, what):
    """No console error and no failed request since the last look."""
    errors = console_errors(driver)
    assert not errors, f"{what}: console errors {errors}"
    if server:
        failed, server.failed[:] = list(server.failed), []
        assert not failed, f"{what}: requests failed: {failed}"


LAYOUTS = [(360, 640, 3), (390, 844, 3), (844, 390, 3), (768, 1024, 2), (1024, 768, 2),
           (1280, 720, 1), (1366, 768, 1), (1920, 1080, 1)]

MEASURE = """
const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
const out = {width, height, ratio: devicePixelRatio, off: [], cut: [],
             scrolls: document.documentElement.scrollHeight > height ||
                      document.documentElement.scrollWidth > width ||
                      document.body.scrollHeight > height, keys: {}};
for (const b of document.querySelectorAll('button')) {
  if (b.offsetParent === null) continue;
  const r = b.getBoundingClientRect();
  if (r.left < 0 || r.top < 0 || r.right > width + 0.5 || r.bottom > height + 0.5 ||
      r.width < 24 || r.height < 24)
    out.off.push((b.dataset.key || b.id) + ' at ' + [r.left, r.top, r.width, r.height].join(','));
  if (b.dataset.key) out.keys[b.dataset.key] = [r.left, r.top];
  // A label cut short ("Speic...") is wider than its button.
  if (b.scrollWidth > b.clientWidth + 1)
    out.cut.push((b.dataset.key || b.id) + ' ' + b.scrollWidth + '/' + b.clientWidth);
}
const c = document.getElementById('screen').getBoundingClientRect();
out.picture = [c.left, c.top, c.width, c.height];
out.keypad = document.body.classList.contains('keypad');
return out;
"""


def check_layouts(driver, url):
    """At each size, with touch: the keypad shows, every button is in view and large enough to
    tap, nothing scrolls, the picture is in view and as large as the rule says."""
    try:
        for width, height, ratio in LAYOUTS:
            where = f"{width}x{height}@{ratio}"
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})
            driver.get(url)
            wait_for(driver, "Module.okPage.waiting", 30, f"the menu at {where}")
            m = driver.execute_script(MEASURE)
            if VERBOSE:
                print(where, m)
            assert (m["width"], m["height"]) == (width, height), f"{where}: viewport {m}"
            assert m["keypad"], f"{where}: no keypad with touch"
            assert not m["off"], f"{where}: buttons out of view or too small: {m['off']}"
            assert not m["cut"], f"{where}: button labels cut short: {m['cut']}"
            assert not m["scrolls"], f"{where}: the page scrolls"
            left, top, w, h = m["picture"]
            assert left >= 0 and top >= 0 and left + w <= width + 0.5 and top + h <= height + 0.5, \
                f"{where}: picture {m['picture']} out of view"
            assert abs(w * 3 - h * 4) < 1, f"{where}: picture {w}x{h} not 4:3"
            scale = w * ratio / 640
            if scale >= 2:
                assert abs(scale - round(scale)) < 1e-6, f"{where}: {scale} device pixels a pixel"
            if height > width and width < 600:
                # A phone upright: the picture spans the width, the digits sit below it in
                # threes.
                assert w >= width - 1, f"{where}: picture {w} of {width} wide"
                k = m["keys"]
                assert k["7"][1] == k["8"][1] == k["9"][1] < k["4"][1] < k["1"][1] < k["0"][1], \
                    f"{where}: digits {k}"
                assert k["7"][0] == k["4"][0] == k["1"][0] == k["."][0], f"{where}: digits {k}"
                assert k["0"][1] == k["Backspace"][1] < k["Enter"][1], f"{where}: {k}"
                assert top + h <= k["F1"][1], f"{where}: buttons over the picture"
            elif width > height:
                # Lying: the buttons beside the picture.
                assert left + w <= m["keys"]["7"][0], f"{where}: the keypad not beside the picture"
            checked(driver, None, where)
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


# Screens too small for the picture and every button at once: width, height, device pixel
# ratio, touch.
# 1280 x 800 zoomed to 200 % and 400 % are (640, 400, 2) and (320, 200, 4).
SMALL_LAYOUTS = [(1000, 430, 1, False), (640, 360, 1, False), (640, 400, 2, False),
                 (320, 200, 4, False), (240, 320, 1, True), (240, 320, 2, True)]

# Each button shown, scrolled to as a user would: where it is then, and whether a tap at its
# middle reaches it.
REACH = """
const root = document.documentElement, body = document.body;
const reset = () => {
  window.scrollTo(0, 0);
  for (const e of document.querySelectorAll('*')) { e.scrollTop = 0; e.scrollLeft = 0; }
};
// Whether what scrollIntoView scrolled a hand can scroll too (overflow hidden only a script can).
const byHand = (e, axis) => !/hidden|clip/.test(getComputedStyle(e)['overflow' + axis]);
const handScrolled = () => {
  for (const e of document.querySelectorAll('*')) {
    if (e === root) continue;
    if ((e.scrollTop && !byHand(e, 'Y')) || (e.scrollLeft && !byHand(e, 'X'))) return false;
  }
  const v = document.scrollingElement;
  return !(v.scrollTop && !(byHand(root, 'Y') && byHand(body, 'Y'))) &&
         !(v.scrollLeft && !(byHand(root, 'X') && byHand(body, 'X')));
};
const shown = [...document.querySelectorAll('button, select')].filter(b => b.offsetParent !== null);
const out = [];
for (const b of shown) {
  reset();
  b.scrollIntoView({block: 'nearest', inline: 'nearest'});
  const r = b.getBoundingClientRect();
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  // In view, by scrolling a hand can do, large enough, the one under its middle, its text whole.
  const whole = r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 &&
                r.bottom <= innerHeight + 0.5 && b.scrollHeight <= b.clientHeight + 1 &&
                b.scrollWidth <= b.clientWidth + 1;
  out.push([b.dataset.key || b.id,
            whole && handScrolled() && r.width >= 24 && r.height >= 20 && !!hit && b.contains(hit),
            [r.left, r.top, r.width, r.height].map(Math.round)]);
}
reset();
// No two buttons on each other.
for (const a of shown) for (const b of shown) {
  const p = a.getBoundingClientRect(), q = b.getBoundingClientRect();
  if (a !== b && p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 &&
      q.top < p.bottom - 0.5)
    out.push([(a.dataset.key || a.id) + ' over ' + (b.dataset.key || b.id), false, []]);
}
const c = document.getElementById('screen').getBoundingClientRect();
return [out, [c.left, c.top, c.width, c.height]];
"""


def check_small_layouts(driver, url):
    """On screens too small for everything at once, every button can be scrolled to and tapped,
    and the picture is at least 160 CSS pixels wide, 4:3, in view at the start."""
    try:
        for width, height, ratio, touched in SMALL_LAYOUTS:
            where = f"{width}x{height}@{ratio}{' touch' if touched else ''}"
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": ratio,
                "mobile": touched})
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": touched, "maxTouchPoints": 5})
            driver.get(url)
            wait_for(driver, "Module.okPage.waiting", 30, f"the menu at {where}")
            buttons, picture = driver.execute_script(REACH)
            if VERBOSE:
                print(where, picture, buttons)
            out_of_reach = [f"{name} at {box}" for name, reached, box in buttons if not reached]
            assert not out_of_reach, f"{where}: buttons out of reach: {out_of_reach}"
            assert len(buttons) >= (36 if touched else 12), f"{where}: buttons {buttons}"
            left, top, w, h = picture
            assert w >= 160 and abs(w * 3 - h * 4) < 4, f"{where}: picture {picture}"
            assert left >= 0 and top >= 0 and left + w <= width + 0.5 and \
                top + h <= height + 0.5, f"{where}: picture {picture} out of view"
            checked(driver, None, where)
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def headless_capture(command, script, workdir):
    """The headless capture at the end of `script`: the PNG's bytes and the CSV's (its figure
    beside them)."""
    folder = tempfile.mkdtemp(dir=workdir)
    subprocess.run(command + ["--headless", "--keys", script + "{Print}", "--capture-dir", folder],
                   check=True, timeout=120, stderr=subprocess.DEVNULL)
    names = os.listdir(folder)
    assert len(names) == 3 and sum(n.endswith("-figure.svg") for n in names) == 1, \
        f"headless capture: {names}"
    files = sorted((n for n in names if not n.endswith(".svg")),
                   key=lambda name: not name.endswith(".png"))
    out = []
    for f in files:
        with open(os.path.join(folder, f), "rb") as opened:
            out.append(opened.read())
    return out  # the PNG, the CSV


def downloads(folder, count, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        names = sorted(os.listdir(folder))
        if len(names) >= count and not any(n.endswith((".crdownload", ".tmp")) for n in names):
            return names
        time.sleep(0.1)
    raise AssertionError(f"downloads: {sorted(os.listdir(folder))}, wanted {count}")


def check_capture(url, binary, workdir):
    """Ctrl+S, Print and the page's button each save the picture, the table and the vector
    figure of a sweep as downloads named as the window names them: the picture as the native
    capture's (but for the blinking mark, which may show either phase), the table byte for byte
    as the native one, the figure an SVG with its curve; the browser's "save page" does not
    come."""
    script = "1" "1{Enter}k{Enter}" "100{Enter}n{Enter}" "js"
    png, csv = headless_capture([binary], script, workdir)
    want = png_pixels(png)[8:]
    folder = tempfile.mkdtemp(dir=workdir)
    with chromium(downloads=folder) as (driver, _):
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        body = driver.find_element(By.TAG_NAME, "body")
        keys = [a for kind, a in steps(script)]
        ActionChains(driver).send_keys_to_element(body, "".join(keys)).perform()
        wait_for(driver, f"Module.okPage.taken >= {len(''.join(keys))} && Module.okPage.waiting",
                 30, "the sweep's end")
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
        names = downloads(folder, 3)
        time.sleep(1.1)  # the next second, the next name: downloads of one name replace
        for kind in ("rawKeyDown", "keyUp"):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "PrintScreen", "code": "PrintScreen",
                "windowsVirtualKeyCode": 44})
        names = downloads(folder, 6)
        time.sleep(1.1)
        driver.find_element(By.ID, "capture").click()
        names = downloads(folder, 9)
        saved = driver.execute_script("return Module.okPage.saved;")
        title = driver.title
        checked(driver, None, "capture")
    assert len(saved) == 9 and all(
        re.fullmatch(r"ortskurven-\d{8}-\d{6}(\.png|\.csv|-figure\.svg)", n) for n in saved), \
        f"capture: saved {saved}"
    # The answer in the page's language (German here).
    assert title.startswith("Ortskurven - gespeichert: ortskurven-") and "Punkte)" in title, title
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        if ".csv" in name:
            assert data == csv, f"capture: {name} differs from the native table"
        elif name.endswith("-figure.svg"):
            assert data.startswith(b"<?xml") and b'<path class="curve"' in data, \
                f"capture: {name} is no figure of the curve"
        else:
            assert within_mark(png_pixels(data)[8:], want), f"capture: {name} differs"
    assert len(names) == 9, f"capture: downloads {names}"


def check_capture_measured(url, node_program, workdir):
    """With measured points loaded, the page's capture also saves them against the curve as
    -measured.csv, as the window and the headless program do: the same four files, the tables
    byte for byte those of the same build under node."""
    table = os.path.join(workdir, "bench.csv")
    with open(table, "w", encoding="utf-8") as f:
        f.write(GOOD_TABLE)
    folder = tempfile.mkdtemp(dir=workdir)
    subprocess.run(["node", "--no-experimental-fetch", node_program, "--headless", "--keys",
                    MEASURED_SWEEP + "{Print}", "--capture-dir", folder, "--measured", table],
                   check=True, timeout=120, stderr=subprocess.DEVNULL)
    want = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            want[re.sub(r"^ortskurven-\d{8}-\d{6}", "", name)] = f.read()
    assert sorted(want) == ["-figure.svg", "-measured.csv", ".csv", ".png"], \
        f"headless capture: {sorted(want)}"
    got = tempfile.mkdtemp(dir=workdir)
    with chromium(downloads=got) as (driver, _):
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        pick(table, "Messpunkte aus bench.csv (2 Punkte)")(driver)
        body = driver.find_element(By.TAG_NAME, "body")
        keys = "".join(a for kind, a in steps(MEASURED_SWEEP))
        ActionChains(driver).send_keys_to_element(body, keys).perform()
        wait_for(driver, f"Module.okPage.taken >= {len(keys)} && Module.okPage.waiting", 30,
                 "the sweep's end")
        driver.find_element(By.ID, "capture").click()
        names = downloads(got, 4)
        title = driver.title
        checked(driver, None, "capture_measured")
    assert "measured.csv (2 Messpunkte)" in title, title
    suffixes = sorted(re.sub(r"^ortskurven-\d{8}-\d{6}", "", n) for n in names)
    assert suffixes == ["-figure.svg", "-measured.csv", ".csv", ".png"], \
        f"capture: downloads {names}"
    for name in names:
        if name.endswith(".csv"):
            with open(os.path.join(got, name), "rb") as f:
                suffix = re.sub(r"^ortskurven-\d{8}-\d{6}", "", name)
                assert f.read() == want[suffix], f"capture: {name} differs from the node table"


def with_custom_section(wasm):
    """The module with one more custom section: valid, and not the same bytes."""
    def leb(n):
        out = b""
        while True:
            byte, n = n & 0x7F, n >> 7
            out += bytes([byte | (0x80 if n else 0)])
            if not n:
                return out
    name = b"ortskurven-test"
    body = leb(len(name)) + name + b"a newer build" * 100
    return wasm + b"\0" + leb(len(body)) + body


CONTROLLED = """
    const done = arguments[arguments.length - 1];
    (async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i)
        await new Promise(r => setTimeout(r, 50));
      done(!!navigator.serviceWorker.controller);
    })().catch(e => done(String(e)));
"""

# The bytes the service worker keeps of a file, or null.
KEPT_SIZE = """
    const done = arguments[arguments.length - 1];
    caches.match(arguments[0]).then(r => r ? r.arrayBuffer() : null)
        .then(b => done(b ? b.byteLength : null), e => done(String(e)));
"""


def with_custom_section(wasm):
    """The module with one more custom section: valid, and not the same bytes."""
    def leb(n):
        out = b""
        while True:
            byte, n = n & 0x7F, n >> 7
            out += bytes([byte | (0x80 if n else 0)])
            if not n:
                return out
    name = b"ortskurven-test"
    body = leb(len(name)) + name + b"a newer build" * 100
    return wasm + b"\0" + leb(len(body)) + body


def check_offline(site, workdir):
    """Served once, the page is installable and keeps its files: a wasm replaced on the server
    is used at the next reload, though the browser's HTTP cache would call the old one fresh
    (the files are days old); a server that takes the requests and never answers gets the kept
    copy after a few seconds; with the server stopped the page, and the one file, open again."""
    folder = tempfile.mkdtemp(dir=workdir)
    served = os.path.join(folder, "site")
    shutil.copytree(site, served)
    days_ago = time.time() - 3 * 86400
    for name in os.listdir(served):
        os.utime(os.path.join(served, name), (days_ago, days_ago))
    server = Server(served)
    try:
        with chromium() as (driver, _):
            driver.set_page_load_timeout(30)
            driver.get(server.url + "index.html")
            wait_for(driver, "Module.okPage.waiting", 30, "the menu")
            manifest = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                (async () => {
                  const link = document.querySelector('link[rel="manifest"]');
                  const m = await (await fetch(link.href)).json();
                  const sizes = [];
                  for (const icon of m.icons) {
                    const image = new Image();
                    image.src = new URL(icon.src, link.href);
                    await image.decode();
                    sizes.push([icon.sizes, image.naturalWidth, image.naturalHeight]);
                  }
                  done([m, sizes]);
                })().catch(e => done(String(e)));
            """)
            assert isinstance(manifest, list), f"manifest: {manifest}"
            m, sizes = manifest
            for field in ("name", "short_name", "start_url", "theme_color", "background_color"):
                assert m.get(field), f"manifest: no {field}"
            assert m["display"] == "standalone", m
            assert ["192x192", 192, 192] in sizes and ["512x512", 512, 512] in sizes, sizes
            assert driver.execute_async_script(CONTROLLED) is True, \
                "the service worker does not control the page"
            driver.refresh()  # opened once more as the service worker's page
            wait_for(driver, "Module.okPage.waiting", 30, "the menu again")
            checked(driver, server, "installable page")

            wasm = os.path.join(served, "ortskurven.wasm")
            with open(wasm, "rb") as f:
                newer = with_custom_section(f.read())
            with open(wasm + ".new", "wb") as f:
                f.write(newer)
            os.replace(wasm + ".new", wasm)
            server.answered[:] = []
            driver.refresh()
            wait_for(driver, "Module.okPage.waiting", 30, "the menu with the new wasm")
            asked = [code for path, code in server.answered if path == "/ortskurven.wasm"]
            assert 200 in asked, f"the replaced wasm was not fetched: {server.answered}"
            kept = driver.execute_async_script(KEPT_SIZE, "ortskurven.wasm")
            assert kept == len(newer), f"kept wasm of {kept} bytes, the new one has {len(newer)}"
            checked(driver, server, "replaced wasm")

            server.hang.set()
            started = time.monotonic()
            try:
                driver.refresh()
                wait_for(driver, "Module.okPage.waiting", 30, "the menu from a server that hangs")
            except TimeoutException:
                raise AssertionError("the page hangs with a server that never answers")
            took = time.monotonic() - started
            if VERBOSE:
                print(f"the menu from a server that never answers in {took:.1f} s")
            assert took < 15, f"the menu took {took:.1f} s with a server that never answers"
            checked(driver, None, "hanging server")
            server.stop()

            for page in ("index.html", "ortskurven.html"):
                driver.get(server.url + page)
                wait_for(driver, "Module.okPage.waiting", 30, f"{page} offline")
                ActionChains(driver).send_keys_to_element(
                    driver.find_element(By.TAG_NAME, "body"), "f").perform()
                wait_for(driver, "Module.okPage.taken >= 1", 30, f"a key in {page} offline")
                checked(driver, None, f"{page} offline")
    finally:
        server.stop()


def check_keys_during_sweep(driver, url):
    """The 6,039,210-point sweep takes F11 and F12 at once: slowed, it draws on (a slow sweep
    of so many points takes hours); sped up again, it ends within seconds. The canvas shows it
    growing meanwhile."""
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    body = driver.find_element(By.TAG_NAME, "body")
    before = "5" "100\n\n" "1\n\n" "100\np\n" "j"
    ActionChains(driver).send_keys_to_element(body, before).perform()
    wait_for(driver, f"Module.okPage.taken >= {len(before)} && Module.okPage.waiting", 30,
             "the speed choice")
    # The sweep hands the page back without a delay, showing a frame each time (the program's
    # delays before it are waits of a given time). At the third, F11 comes, as from the keyboard.
    driver.execute_script("""
        window.handBacks = 0;
        const wait = Module.okPage.wait;
        Module.okPage.wait = function (millis) {
          if (millis === 0 && ++window.handBacks === 3) {
            window.slowedAt = Module.okPage.taken;
            document.dispatchEvent(new KeyboardEvent('keydown', {key: 'F11', bubbles: true}));
          }
          return wait.call(this, millis);
        };""")
    ActionChains(driver).send_keys_to_element(body, "s").perform()
    sent = len(before) + 1
    wait_for(driver, f"Module.okPage.taken >= {sent + 1}", 10, "F11 taken")
    assert driver.execute_script("return window.slowedAt;") == sent, "F11 came after the sweep"
    time.sleep(1)
    assert not driver.execute_script("return Module.okPage.waiting;"), "the slowed sweep ended"
    ActionChains(driver).send_keys_to_element(body, Keys.F12).perform()
    wait_for(driver, f"Module.okPage.taken >= {sent + 2}", 1, "F12 taken")
    wait_for(driver, "Module.okPage.waiting", 20, "the end of the sweep sped up again")


AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "a11y", "node_modules", "axe-core",
                   "axe.min.js")


def ax_names(driver):
    """The names and texts in Chromium's accessibility tree of the page."""
    tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
    names = []
    for node in tree["nodes"]:
        for key in ("name", "value"):
            value = node.get(key, {}).get("value")
            if isinstance(value, str) and value:
                names.append(value)
    return names


def axe_violations(driver):
    """axe-core's serious and critical findings on the page, as 'rule: target' lines."""
    with open(AXE, encoding="utf-8") as f:
        driver.execute_script(f.read())
    result = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document).then(r => done(r.violations.map(v => ({id: v.id, impact: v.impact,"
        " nodes: v.nodes.map(n => n.target.join(' '))}))), e => done([{id: String(e),"
        " impact: 'critical', nodes: []}]));")
    return [f"{v['id']}: {', '.join(v['nodes'])}" for v in result
            if v["impact"] in ("serious", "critical")]


def check_accessibility(driver, url):
    """The screen's texts are in the accessibility tree, in the page's language, after the menu,
    an entry, a design screen and a finished sweep with its description; the live region tells
    what comes but at most once a second, not the readouts of a sweep; axe-core finds nothing
    serious; keys reach the program without a click and the buttons show their focus."""
    for lang, expected in (
            ("de", {"menu": ["Auswahl", "Wienglied"],
                    "entry": ["R-Wert eingeben"],
                    "design": ["Recht so"],
                    "sweep": ["Halbkreis unterhalb der reellen Achse von 10 Hz bis 1.00 MHz; "
                              "bei fg = 1.59 kHz, Z = 0.71 kΩ", "fg = 1.59kHz"]}),
            ("en", {"menu": ["Choice", "Wien network"],
                    "entry": ["Enter R value"],
                    "design": ["Correct?"],
                    "sweep": ["Semicircle below the real axis from 10 Hz to 1.00 MHz; "
                              "at fg = 1.59 kHz, Z = 0.71 kΩ", "fg = 1.59kHz"]})):
        driver.get(url + f"?lang={lang}")
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        body = driver.find_element(By.TAG_NAME, "body")
        found = []
        for stage, keys in (("menu", ""), ("entry", "1"), ("design", "1\nk\n100\nn\n"),
                            ("sweep", "js")):
            sent = driver.execute_script("return Module.okPage.taken;") + len(keys)
            if keys:
                # No click first: the keys go to the page as it opened.
                driver.switch_to.active_element.send_keys(keys)
            wait_for(driver, f"Module.okPage.taken >= {sent} && Module.okPage.waiting", 30,
                     f"{stage} ({lang})")
            time.sleep(0.6)  # the screen's texts are read a few times a second
            names = ax_names(driver)
            for text in expected[stage]:
                assert any(text in n for n in names), \
                    f"{lang} {stage}: {text!r} not in the accessibility tree: {names[:40]}"
            found.append(stage)
        label = driver.find_element(By.ID, "screen").get_attribute("aria-label")
        assert "Ortskurve" in label or "locus" in label.lower(), f"the picture's label {label!r}"
        told = driver.execute_script("return Module.okPage.announcements;")
        times = [t for t, _ in told]
        assert all(b - a >= 900 for a, b in zip(times, times[1:])), f"announcements {told}"
        assert any(expected["sweep"][0] in text for _, text in told), \
            f"{lang}: the curve's description was not announced: {told}"
        assert not any("laufende Frequenz" in text or "f =" in text.split(".")[0]
                       for _, text in told[1:-1] if "Hz" in text and "fg" not in text), told
        problems = axe_violations(driver)
        assert not problems, f"{lang}: axe-core: {problems}"
    # The buttons take the focus one after another and show it; none keeps the keys.
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    driver.switch_to.active_element.send_keys(Keys.TAB)
    first = driver.switch_to.active_element
    assert first.tag_name == "button", f"Tab went to {first.tag_name}"
    outline = driver.execute_script(
        "return getComputedStyle(document.activeElement).outlineStyle;")
    assert outline not in ("none", ""), f"the focused button shows no focus ({outline})"
    sent = driver.execute_script("return Module.okPage.taken;") + 1
    first.send_keys("1")  # a key with a button focused still goes to the program
    wait_for(driver, f"Module.okPage.taken >= {sent}", 10, "the key with a button focused")


def screen_lines(driver, keys, stage):
    """The screen's lines as the page has them for assistive technology, after `keys`."""
    sent = driver.execute_script("return Module.okPage.taken;") + len(keys)
    if keys:
        driver.switch_to.active_element.send_keys(keys)
    wait_for(driver, f"Module.okPage.taken >= {sent} && Module.okPage.waiting", 30, stage)
    time.sleep(0.6)  # the screen's texts are read a few times a second
    lines = driver.execute_script("return Module.okPage.screenLines;")
    shown = driver.execute_script(
        "return [...document.querySelectorAll('#screen-text p')].map(p => p.textContent);")
    assert shown == lines, f"{stage}: the reader's text {shown} is not the screen's {lines}"
    return lines


def check_reading_order(driver, url):
    """Each screen's text begins with its summary (which screen, what to press next) in the
    page's language: the menu, an entry, a design screen, a finished sweep, the explanations
    page; the explanations read panel by panel, each panel's text, then its schematic's and its
    axes' labels, no label inside a line of text."""
    for lang, expected, panels in (
            ("de", {"menu": "Hauptmenü. Ziffer 1 bis 7 wählt eine Schaltung",
                    "entry": "Widerstand R eingeben: eine Zahl mit Punkt statt Komma",
                    "design": "Ergebnis: Grenzfrequenz fg = 1.59kHz. j: weiter",
                    "sweep": "Die Ortskurve ist fertig.",
                    "explanations": "Allgemeine Erklärungen zu Ortskurven: eine Einleitung"},
             ["Die Ortskurve ist eine Senk-", "Schaltbild: R 6,8kΩ, L 75mH", "Achsen: +5k",
              "Skizze: ", "Die Ortskurve ist eine Senk-", "Schaltbild: R 6,8kΩ, C 4,7nF",
              "Achsen: +5k", "Die Ortskurve ist eine Para-", "Die Ortskurve ist ein Halb-",
              "Die Ortskurve ist ein Halb-", "Die Ortskurve ist ein Kreis",
              "Schaltbild: R 8,2kΩ, L 75mH, C 4,7nF", "Achsen: +5k"]),
            ("en", {"menu": "Main menu. A digit 1 to 7 chooses a circuit",
                    "entry": "Enter the resistance R: a number with a point",
                    "design": "Result: cutoff frequency fg = 1.59kHz. y: go on",
                    "sweep": "The locus is finished.",
                    "explanations": "General explanations of locus diagrams: an introduction"},
             ["The locus is a vertical line", "Figure: R 6.8kΩ, L 75mH", "Axes: +5k",
              "Sketch: ", "The locus is a vertical line", "Figure: R 6.8kΩ, C 4.7nF",
              "Axes: +5k", "Figure: R 8.2kΩ, L 75mH, C 4.7nF", "Axes: +5k"])):
        driver.get(url + f"?lang={lang}")
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        for stage, keys in (("menu", ""), ("entry", "1"), ("design", "1\nk\n100\nn\n"),
                            ("sweep", "js")):
            lines = screen_lines(driver, keys, f"{stage} ({lang})")
            assert lines and lines[0].startswith(expected[stage]), \
                f"{lang} {stage}: the first line is not the summary: {lines[:3]}"
        driver.get(url + f"?lang={lang}")
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        lines = screen_lines(driver, "w", f"explanations ({lang})")
        assert lines[0].startswith(expected["explanations"]), lines[:3]
        at = 0
        for begins in panels:
            while at < len(lines) and not lines[at].startswith(begins):
                at += 1
            assert at < len(lines), f"{lang}: {begins!r} not in order in {lines}"
        labelled = tuple(word + ":" for word in ("Achsen", "Skizze", "Axes", "Sketch"))
        for line in lines:
            if any(label in line for label in ("+5k", "-jX", "Imag.", "10kΩ")):
                assert line.startswith(labelled), f"{lang}: a label in a line of text: {line!r}"


READ_LARGE = READ_CANVAS.replace("getImageData(0, 0, 640, 480)", "getImageData(0, 0, c.width, c.height)") \
    .replace("new Uint8Array(640 * 480 * 3)", "new Uint8Array(c.width * c.height * 3)")


def edge_blur(page, width, height, expected):
    """The device pixels of every third row of the larger picture (`page`, RGB) that do not show
    the colour of the picture `expected` (640 x 480 RGB) at their place, and how many of those lie farther than a device
    pixel from an edge of the picture's pixels. The blinking mark's box is left out."""
    scale = width / 640
    mixed = far = 0
    for y in range(0, height, 3):
        v = (y + 0.5) / scale
        sy = min(479, int(v))
        near_y = abs(v - round(v)) * scale <= 1.0
        for x in range(width):
            u = (x + 0.5) / scale
            sx = min(639, int(u))
            if 250 <= sx <= 290 and 85 <= sy <= 125:
                continue
            i = (y * width + x) * 3
            j = (sy * 640 + sx) * 3
            # The reduction may round a colour by a level or two.
            if all(abs(a - b) <= 3 for a, b in zip(page[i:i + 3], expected[j:j + 3])):
                continue
            mixed += 1
            if not (near_y or abs(u - round(u)) * scale <= 1.0):
                far += 1
    return mixed, far


def check_larger_picture(driver, url, binary, workdir):
    """The larger picture fills the room at a fraction of a scale, at device pixel ratios 1 and
    2: the canvas has a device pixel for each of its pixels, the picture as the native one and
    sharp (a pixel not of the picture's colour only next to an edge of its pixels); the choice
    is remembered over a reload and undone by the button again."""
    expected, _ = native(binary, "", workdir)
    try:
        for ratio, size in ((1, (1500, 1000)), (2, (900, 700))):
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": size[0], "height": size[1],
                                    "deviceScaleFactor": ratio, "mobile": False})
            driver.get(url)
            wait_for(driver, "Module.okPage.waiting", 30, "the menu")
            forget_choices(driver)
            plain = driver.execute_script(
                "const c = document.getElementById('screen');"
                "return [c.width, c.height, c.getBoundingClientRect().width];")
            assert plain[:2] == [640, 480], f"the plain picture's canvas {plain}"
            button = driver.find_element(By.ID, "larger")
            assert button.get_attribute("aria-pressed") == "false"
            button.click()
            for attempt in ("pressed", "reloaded"):
                wait_for(driver, "document.getElementById('screen').width > 640", 10,
                         f"the larger canvas ({attempt})")
                assert button.get_attribute("aria-pressed") == "true", attempt
                time.sleep(0.3)  # drawn at the next frame
                width, height, css, room_w, room_h, dpr = driver.execute_script(
                    "const c = document.getElementById('screen'), s = document.getElementById('stage');"
                    "const r = c.getBoundingClientRect();"
                    "return [c.width, c.height, [r.width, r.height], s.clientWidth, s.clientHeight,"
                    " devicePixelRatio];")
                assert dpr == ratio, dpr
                fit = min(room_w * ratio / 640, room_h * ratio / 480)
                assert fit % 1 > 0.05, f"the room makes a whole scale: {fit}"
                assert (width, height) == (math.floor(640 * fit), math.floor(480 * fit)), \
                    f"ratio {ratio}: canvas {width}x{height}, room {room_w}x{room_h}, fit {fit}"
                assert abs(css[0] * ratio - width) < 0.5 and abs(css[1] * ratio - height) < 0.5, \
                    f"ratio {ratio}: {css} CSS pixels for a canvas of {width}x{height}"
                assert width > plain[2] * ratio, f"not larger than the plain picture {plain}"
                page = base64.b64decode(driver.execute_script(READ_LARGE)[2])
                mixed, far = edge_blur(page, width, height, expected)
                assert far == 0 and mixed < width * height / 3 / 20, \
                    f"ratio {ratio}, scale {width / 640:.3f}: {mixed} pixels off, {far} far " \
                    "from an edge"
                print(f"     larger picture at ratio {ratio}: {width}x{height}, scale "
                      f"{width / 640:.3f}, {mixed} of {width * (height // 3)} pixels mixed")
                driver.refresh()
                wait_for(driver, "Module.okPage.waiting", 30, "the menu after the reload")
                button = driver.find_element(By.ID, "larger")
            button.click()
            wait_for(driver, "document.getElementById('screen').width === 640", 10,
                     "the plain canvas again")
            shown = base64.b64decode(driver.execute_script(READ_CANVAS)[2])
            assert within_mark(shown, expected), differing_box(shown, expected)
            assert driver.execute_script("return localStorage.getItem('ortskurven.larger');") \
                == "0", "the plain picture not remembered"
            problems = all_axe_violations(driver)
            assert not problems, f"axe-core: {problems}"
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        forget_choices(driver)
        driver.set_window_size(1000, 800)


def all_axe_violations(driver):
    """axe-core's findings of every impact, best practice included, as 'rule: target' lines."""
    with open(AXE, encoding="utf-8") as f:
        driver.execute_script(f.read())
    result = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a',"
        " 'wcag21aa', 'best-practice']}}).then(r => done(r.violations.map(v => v.id + ': ' +"
        " v.nodes.map(n => n.target.join(' ')).join(', '))), e => done([String(e)]));")
    return result


FOCUSED = """
const e = document.activeElement;
return [e.id || e.dataset.key || e.tagName, e.getAttribute('role'), e.getAttribute('aria-pressed'),
        e.getAttribute('aria-label') || e.textContent];
"""


def check_keyboard(driver, url):
    """From the keyboard alone: the picture is the application region, named and focused at
    load, with a visible hint; Tab reaches every button, Enter and Space press the focused one
    and do not reach the program; mute and keypad tell their state; the page has its landmarks
    and heading (axe-core finds nothing, best practice included); keys typed ahead lose no
    announcement; a capture tells what it saved; the end is told and the restart button takes
    the focus, and Space there starts again."""
    for lang, hint, label in (("de", "Tab", "Ortskurven"), ("en", "Tab", "Ortskurven")):
        driver.get(url + f"?lang={lang}")
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        ident, role, _, name = driver.execute_script(FOCUSED)
        assert (ident, role) == ("stage", "application") and label in name, \
            f"{lang}: focused at load: {ident} {role} {name!r}"
        shown = driver.find_element(By.ID, "hint")
        assert shown.is_displayed() and hint in shown.text, f"{lang}: hint {shown.text!r}"
        problems = all_axe_violations(driver)
        assert not problems, f"{lang}: axe-core: {problems}"
    # Tab goes through every button shown, each once, and then leaves the page.
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    shown = set(driver.execute_script(
        "return [...document.querySelectorAll('button, select')]"
        ".filter(b => b.offsetParent !== null).map(b => b.id || b.dataset.key);"))
    reached = []
    for _ in range(len(shown) + 2):
        driver.switch_to.active_element.send_keys(Keys.TAB)
        ident = driver.execute_script(FOCUSED)[0]
        if ident in ("stage", "BODY"):
            break
        reached.append(ident)
    assert set(reached) == shown and len(reached) == len(shown), \
        f"Tab reached {reached}, not {sorted(shown)}"
    # Enter and Space on the mute and keypad buttons: their state, no key for the program.
    taken = driver.execute_script("return Module.okPage.taken;")
    for ident, key, pressed in (("mute", Keys.ENTER, "true"), ("mute", Keys.SPACE, "false"),
                                ("keys", Keys.SPACE, "true"), ("keys", Keys.ENTER, "false")):
        button = driver.find_element(By.ID, ident)
        driver.execute_script("arguments[0].focus();", button)
        button.send_keys(key)
        time.sleep(0.2)
        assert button.get_attribute("aria-pressed") == pressed, \
            f"{ident} after {key!r}: aria-pressed {button.get_attribute('aria-pressed')}"
        assert button.text in ("Ton aus", "Tastenfeld"), f"{ident} says {button.text!r}"
    keypad = driver.execute_script("return document.body.classList.contains('keypad');")
    assert not keypad, "the keypad stayed after two presses"
    assert driver.execute_script("return Module.okPage.taken;") == taken, \
        "Enter or Space on a button reached the program"
    # F1 by its button and Enter: the program's explanations, the key by the button, not Enter.
    button = driver.find_element(By.CSS_SELECTOR, 'button[data-key="F1"]')
    driver.execute_script("arguments[0].focus();", button)
    button.send_keys(Keys.ENTER)
    wait_for(driver, f"Module.okPage.taken == {taken + 1}", 10, "F1 by Enter on its button")
    time.sleep(0.3)
    assert driver.execute_script("return Module.okPage.taken;") == taken + 1, "Enter went on too"

    # Keys typed ahead, 60 ms apart: the design screen's result is told all the same.
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    keys = "1" "1\nk\n" "100\nn\n" "j"
    for key in keys:
        driver.switch_to.active_element.send_keys(key)
        time.sleep(0.06)
    wait_for(driver, f"Module.okPage.taken >= {len(keys)} && Module.okPage.waiting", 30,
             "the speed choice")
    time.sleep(2.5)
    told = driver.execute_script("return Module.okPage.announcements;")
    assert any("1.59kHz" in text for _, text in told), f"the result was not told: {told}"
    assert not any("Version" in text or "¿" in text for _, text in told), told
    times = [t for t, _ in told]
    assert all(b - a >= 900 for a, b in zip(times, times[1:])), f"announcements {told}"
    # The capture tells what it saved.
    driver.switch_to.active_element.send_keys(Keys.CONTROL + "s")
    wait_for(driver, "Module.okPage.announcements.some(a => a[1].includes('gespeichert: ortskurven'))",
             10, "the capture's announcement")

    # The end: told, and the restart button has the focus; Space on it starts again.
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    driver.switch_to.active_element.send_keys("\nj")
    wait_for(driver, "Module.okPage.ended", 10, "the end")
    wait_for(driver, "Module.okPage.announcements.some(a => a[1].includes('beendet'))", 5,
             "the end told")
    assert driver.execute_script(FOCUSED)[0] == "restart", "the restart button has no focus"
    driver.execute_script("window.before = 1;")
    driver.switch_to.active_element.send_keys(Keys.SPACE)
    end = time.monotonic() + 10
    while driver.execute_script("return window.before === 1;"):
        assert time.monotonic() < end, "Space on the restart button did not start again"
        time.sleep(0.1)
    wait_for(driver, "Module.okPage.waiting && !Module.okPage.ended", 30, "the menu again")


READ_MARK = READ_CANVAS.replace("getElementById('screen')", "getElementById('mark')")


def check_curve_slider(driver, url):
    """After a sweep a slider steps through the swept points from the keyboard: by point, by
    decade (Page Up), to the ends; its value text has 3 significant digits, the point is marked
    over the picture while the slider has the focus (the picture itself unchanged) and Enter puts
    it in a table with headers. None of its keys reaches the program."""
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    assert not driver.find_element(By.ID, "curve").is_displayed(), "a slider without a curve"
    keys = "1" "1\nk\n" "100\nn\n" "js"
    driver.switch_to.active_element.send_keys(keys)
    wait_for(driver, f"Module.okPage.taken >= {len(keys)} && Module.okPage.waiting", 30, "the sweep")
    time.sleep(0.7)
    slider = driver.find_element(By.ID, "curve")
    assert slider.is_displayed(), "no slider after the sweep"
    picture = driver.execute_script(READ_CANVAS)[2]
    taken = driver.execute_script("return Module.okPage.taken;")
    driver.execute_script("arguments[0].focus();", slider)
    number = r"\d(?:\.\d\d|\d\.\d|\d\d)? (?:k|M|m|µ)?"
    pattern = re.compile(f"{number}Hz: Re {number}Ω, Im -{number}Ω, \\|Z\\| {number}Ω, "
                         r"phi -\d[\d.]*°")

    def value():
        return (slider.get_attribute("aria-valuetext"), int(slider.get_attribute("aria-valuenow")))

    def hertz(text):
        digits, prefix = re.match(r"([\d.]+) (k|M)?Hz", text).groups()
        return float(digits) * {"k": 1e3, "M": 1e6, None: 1}[prefix]

    slider.send_keys(Keys.HOME)
    first, at = value()
    assert at == 0 and pattern.fullmatch(first) and first.startswith("10.0 Hz"), first
    slider.send_keys(Keys.ARROW_RIGHT)
    second, at = value()
    assert at == 1 and second != first, (first, second)
    slider.send_keys(Keys.PAGE_UP)
    decade, at = value()
    assert 100 <= hertz(decade) < 120, f"a decade up from 10 Hz: {decade}"
    slider.send_keys(Keys.END)
    last, end = value()
    assert int(slider.get_attribute("aria-valuemax")) == end and hertz(last) >= 1e5, last
    names = ax_names(driver)
    assert any(last == n for n in names), "the slider's value not in the accessibility tree"
    mark = base64.b64decode(driver.execute_script(READ_MARK)[2])
    assert any(mark), "no mark over the picture"
    slider.send_keys(Keys.ENTER)
    slider.send_keys(Keys.HOME)
    slider.send_keys(Keys.SPACE)
    rows = driver.execute_script(
        "return [...document.querySelectorAll('#marked tbody tr')].map(r => "
        "[...r.children].map(c => c.tagName + ':' + c.textContent));")
    assert len(rows) == 2 and all(len(r) == 5 and r[0].startswith("TH:") for r in rows), rows
    headers = driver.execute_script(
        "return [...document.querySelectorAll('#marked thead th')].map(c => c.textContent);")
    assert headers == ["f", "Re", "Im", "|Z|", "phi"], headers
    assert driver.execute_script(READ_CANVAS)[2] == picture, "the slider changed the picture"
    driver.execute_script("document.getElementById('mute').focus();")  # away from the slider
    assert not any(base64.b64decode(driver.execute_script(READ_MARK)[2])), "the mark stayed"
    time.sleep(0.3)
    assert driver.execute_script("return Module.okPage.taken;") == taken, \
        "the slider's keys reached the program"
    # The pitch of each step follows |Z|: two octaves from the curve's smallest to its largest.
    pitch = driver.find_element(By.ID, "pitch")
    assert pitch.get_attribute("aria-pressed") == "false", "the pitch is on from the start"
    pitch.click()
    assert pitch.get_attribute("aria-pressed") == "true"
    driver.execute_script("arguments[0].focus();", slider)
    for key in (Keys.HOME, Keys.ARROW_RIGHT, Keys.END):
        slider.send_keys(key)
    pitches = driver.execute_script("return Module.okPage.pitches;")
    # R parallel to C: |Z| falls from R at 10 Hz to its least at 1 MHz.
    assert len(pitches) == 3 and pitches[0] == 880 and pitches[2] == 220 and \
        220 < pitches[1] <= 880, f"pitches {pitches}"
    driver.find_element(By.ID, "mute").click()
    slider.send_keys(Keys.HOME)
    assert len(driver.execute_script("return Module.okPage.pitches;")) == 3, "a pitch muted"
    driver.find_element(By.ID, "mute").click()
    pitch.click()
    slider.send_keys(Keys.END)
    assert len(driver.execute_script("return Module.okPage.pitches;")) == 3, "a pitch when off"
    assert driver.execute_script("return Module.okPage.taken;") == taken, \
        "the pitch's keys reached the program"
    problems = all_axe_violations(driver)
    assert not problems, f"axe-core with the slider: {problems}"


COLOURS = """
const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
const seen = new Set();
for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
return [...seen].sort((a, b) => a - b);
"""


def check_colours(driver, url, binary, workdir):
    """Under forced colours the program starts in black on white, the picture as the native run
    shows it after the scheme's key; a scheme chosen is told in the page's language."""
    try:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "forced-colors", "value": "active"}]})
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        expected, _ = native(binary, "fs", workdir)
        shown = base64.b64decode(driver.execute_script(READ_CANVAS)[2])
        assert within_mark(shown, expected), \
            f"forced colours: not the menu in black on white: {differing_box(shown, expected)}"
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    for lang, told in (("de", "Farbschema: Schwarz auf Weiß"), ("en", "Colour scheme: black on white")):
        driver.get(url + f"?lang={lang}")
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        assert len(driver.execute_script(COLOURS)) > 2, "the classic in two colours"
        driver.switch_to.active_element.send_keys("fs")
        wait_for(driver, f"Module.okPage.announcements.some(a => a[1].includes('{told}'))", 10,
                 f"{lang}: the scheme told")
        forget_choices(driver)


def check_scheme_remembered(driver, url, binary, workdir):
    """The colour scheme chosen is the one the next load starts in, forced colours or not;
    under forced colours without a choice the page starts in black on white."""
    try:
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        forget_choices(driver)
        driver.switch_to.active_element.send_keys("fs")
        wait_for(driver, "localStorage.getItem('ortskurven.scheme') === '3'", 10,
                 "black on white remembered")
        expected, _ = native(binary, "fs", workdir)
        driver.refresh()
        wait_for(driver, "Module.okPage.waiting", 30, "the menu after the reload")
        shown = base64.b64decode(driver.execute_script(READ_CANVAS)[2])
        assert within_mark(shown, expected), \
            f"after a reload: not the menu in black on white: {differing_box(shown, expected)}"
        # Under forced colours the classic scheme chosen stays the classic's.
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "forced-colors", "value": "active"}]})
        driver.switch_to.active_element.send_keys("fc")
        wait_for(driver, "localStorage.getItem('ortskurven.scheme') === '1'", 10,
                 "the classic scheme remembered")
        driver.refresh()
        wait_for(driver, "Module.okPage.waiting", 30, "the menu under forced colours")
        expected, _ = native(binary, "", workdir)
        shown = base64.b64decode(driver.execute_script(READ_CANVAS)[2])
        assert within_mark(shown, expected), \
            f"forced colours, classic chosen: not the classic menu: {differing_box(shown, expected)}"
        forget_choices(driver)
        driver.refresh()
        wait_for(driver, "Module.okPage.waiting", 30, "the menu, nothing chosen")
        assert driver.execute_script("return Module.okPage.scheme;") == 3, \
            "forced colours without a choice: not black on white"
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        forget_choices(driver)


def check_reduced_motion(driver, url):
    """Under prefers-reduced-motion the blinking mark stands in its first phase: the picture does
    not change while the program waits; without it, the mark blinks."""
    def pictures():
        seen = set()
        for _ in range(8):
            seen.add(driver.execute_script(READ_CANVAS)[2])
            time.sleep(0.15)
        return seen
    try:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        time.sleep(1)
        assert len(pictures()) == 1, "the mark blinks under reduced motion"
        # A key: the next screen's mark stands too, and the key reached the program.
        driver.switch_to.active_element.send_keys("1")
        wait_for(driver, "Module.okPage.taken >= 1 && Module.okPage.waiting", 10, "the entry")
        time.sleep(1)
        assert len(pictures()) == 1, "the entry's mark blinks under reduced motion"
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    time.sleep(1)
    assert len(pictures()) > 1, "the mark does not blink"


def check_pointer_values(driver, url):
    """After a sweep, the pointer over the curve shows the nearest swept point's values in the
    line beside the picture, and nothing away from it; the picture stays as it is."""
    driver.get(url)
    wait_for(driver, "Module.okPage.waiting", 30, "the menu")
    keys = "1" "1\nk\n" "100\nn\n" "js"
    driver.switch_to.active_element.send_keys(keys)
    wait_for(driver, f"Module.okPage.taken >= {len(keys)} && Module.okPage.waiting", 30, "the sweep")
    before = driver.execute_script(READ_CANVAS)[2]
    rect = driver.execute_script(
        "const r = document.getElementById('screen').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")

    def move(x, y):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseMoved", "x": rect[0] + (x + 0.5) * rect[2] / 640,
            "y": rect[1] + (y + 0.5) * rect[3] / 480})
        return driver.find_element(By.ID, "pointer-values").get_attribute("textContent")

    # R = 1 kΩ on the default scale: the half circle from x = 40 to R below the axis at y = 240;
    # its lowest point is fg's, at Re = R/2.
    lines = [move(x, y) for x in range(44, 440, 6) for y in (241, 246, 260, 280, 300)]
    shown = [line for line in lines if line]
    assert shown, "no values shown over the curve"
    # Each number with 4 significant digits and its unit's prefix: "|Z| = 1.000 kΩ".
    number = r"-?(?:\d\.\d{3}|\d\d\.\d\d|\d\d\d\.\d) (?:k|M|m|µ)?"
    pattern = re.compile(f"f = {number}Hz, Re = {number}Ω, Im = -{number[2:]}Ω, "
                         f"\\|Z\\| = {number}Ω, phi = -[\\d.]+°")
    for line in shown:
        assert pattern.fullmatch(line), f"pointer line {line!r}"
    assert move(620, 30) == "", "values shown far from the curve"
    assert driver.execute_script(READ_CANVAS)[2] == before, "the pointer changed the picture"


FINGER_WATCH = """
window.cancels = 0;
document.getElementById('screen').addEventListener('pointercancel', () => ++window.cancels);
"""


def finger(driver, path, lift=True):
    """A finger put on picture point path[0], moved through the others and lifted; the values
    line after each point (while the finger is down)."""
    lines = []
    for n, (x, y) in enumerate(path):
        cx, cy = client_point(driver, x, y)
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart" if n == 0 else "touchMove",
            "touchPoints": [{"x": cx, "y": cy}]})
        lines.append(driver.find_element(By.ID, "pointer-values").get_attribute("textContent"))
    if lift:
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    return lines


def check_finger_values(driver, url):
    """On a touch screen, a finger moved over the plane after a sweep reads the values of the
    points under it and is no key; during a sweep the browser does not take the drag as a pan;
    a tap without moving stays the screen's key. In the menu a touch still chooses at once."""
    touch(driver, True)
    try:
        driver.get(url)
        wait_for(driver, "Module.okPage.waiting", 30, "the menu")
        driver.execute_script(FINGER_WATCH)
        style = "return getComputedStyle(document.getElementById('screen')).touchAction;"
        assert driver.execute_script(style) != "none", "no touch action in the menu"
        body = driver.find_element(By.TAG_NAME, "body")
        before = "1" "1\nk\n" "100\nn\n" "j"
        ActionChains(driver).send_keys_to_element(body, before).perform()
        wait_for(driver, f"Module.okPage.taken >= {len(before)} && Module.okPage.waiting", 30,
                 "the speed choice")
        # During a slow sweep: the finger goes back and forth across the plane.
        ActionChains(driver).send_keys_to_element(body, "l").perform()
        sent = len(before) + 1
        wait_for(driver, f"Module.okPage.taken >= {sent}", 10, "the slow sweep")
        time.sleep(2)
        assert driver.execute_script(style) == "none", "the plane lets the browser pan a sweep"
        zigzag = [(x, y) for y in range(236, 420, 46) for x in range(40, 620, 12)]
        lines = finger(driver, zigzag)
        cancels = driver.execute_script("return window.cancels;")
        assert cancels == 0, f"the drag during the sweep became a pan ({cancels} pointercancel)"
        assert any(lines), "no values during the sweep"
        ActionChains(driver).send_keys_to_element(body, Keys.F12).perform()
        sent += 1
        wait_for(driver, f"Module.okPage.taken >= {sent} && Module.okPage.waiting", 60,
                 "the end of the sweep")
        # After it: a reading along the half circle (R = 1 kΩ: from x = 40 to 440 below the
        # axis at y = 240), no key.
        picture = driver.execute_script(READ_CANVAS)[2]
        circle = [(round(240 + 200 * math.cos(t / 20)), round(240 + 200 * math.sin(t / 20)))
                  for t in range(2, 61)]
        lines = finger(driver, circle)
        shown = [line for line in lines if line]
        assert len(shown) > len(lines) // 2, f"values along the curve: {lines}"
        pattern = re.compile(r"f = \S+ k?Hz, Re = \S+ k?Ω, Im = -\S+ k?Ω, \|Z\| = \S+ k?Ω, phi = -\S+°")
        assert all(pattern.fullmatch(line) for line in shown), shown
        time.sleep(0.3)
        taken = driver.execute_script("return Module.okPage.taken;")
        assert taken == sent, f"the reading was taken as {taken - sent} key(s)"
        assert driver.execute_script("return Module.okPage.waiting;"), "the screen went on"
        assert driver.execute_script(READ_CANVAS)[2] == picture, "the reading changed the picture"
        assert driver.execute_script("return window.cancels;") == 0, "the reading became a pan"
        # Taps: the screen's "any key", twice, which leads back to the menu.
        for n in (1, 2):
            wait_for(driver, f"Module.okPage.taken >= {sent} && Module.okPage.waiting", 30,
                     f"the wait for tap {n}")
            tap(driver, 300, 300)
            sent += 1
            wait_for(driver, f"Module.okPage.taken >= {sent}", 10, f"tap {n} as the key")
        wait_for(driver, "Module.okPage.waiting && Module.okPage.screenLines.some("
                 "l => l.includes('Auswahl'))", 30, "the menu after the taps")
        assert driver.execute_script(style) != "none", "no touch action back in the menu"
    finally:
        touch(driver, False)


def check_index_as_file(driver, site):
    """index.html opened as a file says why it cannot run and names the one file."""
    driver.get("file://" + os.path.join(site, "index.html"))
    text = driver.find_element(By.ID, "message").text
    assert "ortskurven.html" in text and "file://" in text, f"index.html as a file: {text!r}"
    assert driver.find_element(By.ID, "message").is_displayed()
    checked(driver, None, "index.html as a file")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web_dir")
    ap.add_argument("native")
    ap.add_argument("--only")
    ap.add_argument("--save", help="a folder for the pictures of failed cases")
    args = ap.parse_args()
    global SAVE_DIR
    SAVE_DIR = args.save
    site = os.path.join(os.path.abspath(args.web_dir), "site")

    server = Server(site)
    served = server.url + "index.html"
    one_file = "file://" + os.path.join(site, "ortskurven.html")

    failures = 0

    def attempt(name, check, *check_args):
        nonlocal failures
        if args.only and name.split(" ")[0] != args.only:
            return
        started = time.monotonic()
        try:
            check(*check_args)
            print(f"ok   {name} ({time.monotonic() - started:.1f} s)")
        except AssertionError as e:
            failures += 1
            print(f"FAIL {name}: {e}")

    try:
        with tempfile.TemporaryDirectory() as workdir, chromium() as (driver, _):
            for name, script in CASES:
                if args.only and name != args.only:
                    continue
                english = name in ENGLISH_CASES
                pixels, tones = native(args.native, script, workdir, "en" if english else "de")
                for url in [served] + ([one_file] if name in FILE_CASES else []):
                    if english:
                        url += "?lang=en"
                    where = "file://" if url.startswith("file:") else "served"

                    def case():
                        run_case(driver, url, name, script, pixels, tones, name in ENDING_CASES)
                        checked(driver, server, name)
                    attempt(f"{name} ({where})", case)
            for name, taps, keys in TAP_CASES:

                def tap_case(name=name, taps=taps, keys=keys):
                    pixels, tones = native(args.native, taps, workdir)
                    assert native(args.native, keys, workdir)[0] == pixels, \
                        f"{name}: the headless clicks {taps} differ from the keys {keys}"
                    touch(driver, True)
                    try:
                        run_case(driver, served, name, taps, pixels, tones, False)
                    finally:
                        touch(driver, False)
                    checked(driver, server, name)
                attempt(f"{name} (served, touch)", tap_case)
            attempt("hand", lambda: (check_hand(driver, served), checked(driver, server, "hand")))
            attempt("measured", lambda: (check_measured(driver, served, args.native, workdir),
                                         checked(driver, server, "measured")))
            attempt("language_button", check_language_button, driver, served, args.native,
                    workdir)
            attempt("extras_pointer", lambda: (check_extras_pointer(driver, served, args.native,
                                                                    workdir),
                                               checked(driver, server, "extras_pointer")))
            attempt("scaling", lambda: (check_scaling(driver, served),
                                        checked(driver, server, "scaling")))
            attempt("layouts", lambda: (check_layouts(driver, served),
                                        checked(driver, server, "layouts")))
            attempt("small_layouts", lambda: (check_small_layouts(driver, served),
                                              checked(driver, server, "small_layouts")))
            attempt("keys_during_sweep", lambda: (check_keys_during_sweep(driver, served),
                                                  checked(driver, server, "keys_during_sweep")))
            attempt("accessibility", lambda: (check_accessibility(driver, served),
                                              checked(driver, server, "accessibility")))
            attempt("keyboard", lambda: (check_keyboard(driver, served),
                                         checked(driver, server, "keyboard")))
            attempt("curve_slider", lambda: (check_curve_slider(driver, served),
                                             checked(driver, server, "curve_slider")))
            attempt("colours", lambda: (check_colours(driver, served, args.native, workdir),
                                        checked(driver, server, "colours")))
            attempt("scheme_remembered",
                    lambda: (check_scheme_remembered(driver, served, args.native, workdir),
                             checked(driver, server, "scheme_remembered")))
            attempt("reading_order", lambda: (check_reading_order(driver, served),
                                              checked(driver, server, "reading_order")))
            attempt("larger_picture",
                    lambda: (check_larger_picture(driver, served, args.native, workdir),
                             checked(driver, server, "larger_picture")))
            attempt("reduced_motion", lambda: (check_reduced_motion(driver, served),
                                               checked(driver, server, "reduced_motion")))
            attempt("pointer_values", lambda: (check_pointer_values(driver, served),
                                               checked(driver, server, "pointer_values")))
            attempt("finger_values", lambda: (check_finger_values(driver, served),
                                              checked(driver, server, "finger_values")))
            attempt("lesson_link", lambda: (check_lesson_link(driver, served, args.native, workdir),
                                            checked(driver, server, "lesson_link")))
            attempt("lesson_downloads", check_lesson_downloads, served, args.native, workdir)
            attempt("index_as_file", check_index_as_file, driver, site)
            attempt("capture", check_capture, served, args.native, workdir)
            attempt("capture_measured", check_capture_measured, served,
                    os.path.join(os.path.abspath(args.web_dir), "node", "ortskurven.js"), workdir)
            attempt("offline", check_offline, site, workdir)
    finally:
        server.stop()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
