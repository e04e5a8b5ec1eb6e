"""What the browser measurements share: a static server for a folder on a free local port, as
`python3 -m http.server` serves it, and Debian's headless Chromium driven through chromedriver."""
import contextlib
import functools
import http.server
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WINDOW = (1280, 1024)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(folder):
    """Serves folder at the yielded http://127.0.0.1:PORT/ for the block."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


# A phone upright, with a touch screen: its viewport in CSS pixels and its pixel ratio.
PHONE = {"width": 390, "height": 844, "pixelRatio": 3, "touch": True}


def chromium(phone=False):
    """A new headless Chromium with a profile of its own, which chromedriver makes empty and
    removes at quit(): nothing cached, no service worker. A phone's from the first page on,
    should `phone` be asked."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox",
                     f"--window-size={WINDOW[0]},{WINDOW[1]}"):
        options.add_argument(argument)
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": PHONE})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
