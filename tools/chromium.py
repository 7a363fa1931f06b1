"""Headless Chromium for the page's tests and benchmarks, leaving nothing behind.

The browser gets a home, a profile and a temporary folder of its own in one temporary folder,
removed when it quits: no crash-report folder in the user's ~/.config, no singleton files in /tmp.
It is a German browser: the page without ?lang follows its languages.
"""

import contextlib
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


@contextlib.contextmanager
def chromium(window=(1000, 800), downloads=None, arguments=(), mobile=None):
    """A driver for headless Chromium in a window of `window` CSS pixels. `downloads`: the folder
    downloads go to without asking. `mobile`: a dict for chromedriver's mobile emulation (touch
    events, a device pixel ratio). Yields (driver, service)."""
    root = tempfile.mkdtemp(prefix="ortskurven-chromium-")
    home, profile, temp = (os.path.join(root, name) for name in ("home", "profile", "tmp"))
    for folder in (home, profile, temp):
        os.mkdir(folder)
    env = dict(os.environ, HOME=home, TMPDIR=temp, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=temp)
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--mute-audio",
              "--disable-gpu", "--disable-breakpad", "--disable-crash-reporter",
              "--no-first-run", "--no-default-browser-check", "--password-store=basic",
              "--lang=de-DE",
              f"--user-data-dir={profile}", f"--window-size={window[0]},{window[1]}",
              *arguments):
        options.add_argument(a)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if mobile:
        options.add_experimental_option("mobileEmulation", mobile)
    prefs = {"intl.accept_languages": "de-DE,de"}
    if downloads:
        prefs.update({
            "download.default_directory": downloads,
            "download.prompt_for_download": False,
            # The capture saves a picture and a table at once: both without asking.
            "profile.default_content_setting_values.automatic_downloads": 1,
        })
    options.add_experimental_option("prefs", prefs)
    service = Service(CHROMEDRIVER, env=env)
    driver = None
    try:
        driver = webdriver.Chrome(service=service, options=options)
        if downloads:
            driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": downloads})
        yield driver, service
    finally:
        if driver:
            driver.quit()
        shutil.rmtree(root, ignore_errors=True)


def console_errors(driver):
    """The console's errors since the last call (severity SEVERE)."""
    return [entry["message"] for entry in driver.get_log("browser")
            if entry.get("level") == "SEVERE"]
