"""A built site served on this machine and headless Chromium to open it: the
one way the page's tests and its benchmark start both."""
import pathlib
import shutil
import socket
import subprocess
import time
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SERVER = pathlib.Path(__file__).resolve().parents[3] / 'frontends' / 'web' / 'serve_site.py'
# A quiet browser: nothing of its own on the network, nothing asked at start.
FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync']


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Server:
    """The site's own server (serve_site.py: compressed copies, cache
    lifetimes) over `folder` on a free port, as a player's browser meets the
    page; `url` answers once the constructor returns. stop() ends it."""

    def __init__(self, folder, timeout=30.0):
        port = free_port()
        self.process = subprocess.Popen(['/usr/bin/python3', str(SERVER), '--quiet', '--port', str(port), str(folder)],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = f'http://127.0.0.1:{port}/'
        end = time.monotonic() + timeout
        while True:
            try:
                with urllib.request.urlopen(self.url):
                    return
            except OSError:
                if self.process.poll() is not None or time.monotonic() > end:
                    self.stop()
                    raise AssertionError(f'the server for {folder} did not answer')
                time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def chromium(profile, language=None, window='800,720', prefs=None, mobile=None):
    """Headless Chromium with its own profile folder. `language` ("ja",
    "en-US") is the user's, with its bare language after it; `window` the
    window's size ("W,H", None for the default); `prefs` more preferences;
    `mobile` Chromium's mobileEmulation (a phone's screen and touch)."""
    options = webdriver.ChromeOptions()
    for flag in [*FLAGS, f'--user-data-dir={profile}']:
        options.add_argument(flag)
    if window:
        options.add_argument(f'--window-size={window}')
    prefs = dict(prefs or {})
    if language:
        options.add_argument(f'--lang={language}')
        bare = language.split('-')[0]
        prefs['intl.accept_languages'] = language if bare == language else f'{language},{bare}'
    if prefs:
        options.add_experimental_option('prefs', prefs)
    if mobile:
        options.add_experimental_option('mobileEmulation', mobile)
    return webdriver.Chrome(service=Service(shutil.which('chromedriver') or '/usr/bin/chromedriver'),
                            options=options)
