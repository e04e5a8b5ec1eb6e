"""What a check asks of a browser, the same of each engine: go to the page, read and change it
by script, and play it by real pointer and key input, the window's own events; and the end of
the browser with everything it started. Each engine's session (chromium_session,
firefox_session, webkit_session) carries these out in its own way."""
from selenium.webdriver.common.keys import Keys

from checking import within

TABLE_SHOWS = 60.0

# The page's script reading the table's first frame, and what the page shows meanwhile.
SHOWN = "return performance.getEntriesByName('zorbin-table-shown').length > 0"
SHOWING = "return document.body ? document.body.innerText : ''"


class Browser:
    """A viewport of 800 x 600 CSS pixels unless said otherwise; for each engine:

    navigate(url)  goes to url, back once the new document has loaded (not its table)
    reload()       loads the page again, back as navigate is
    script(source, *arguments)
                   runs `source` as the body of a function given `arguments` and gives back
                   what it returns (plain data), a promise's value once it settles
    click(x, y, times=1)
                   the pointer moved to (x, y) of the viewport and pressed and released
                   `times` times there
    keys(*keys)    each key pressed and released in turn: a character, or one of Selenium's
                   Keys (the WebDriver code points every engine reads)
    chord(modifier, key)
                   `key` pressed and released with `modifier` held
    hold(key, *between)
                   where `repeats` (the engine's driver can send a key's auto-repeat): `key`
                   pressed and held, each of `between` pressed and released meanwhile, then
                   one repeat of `key` (a keydown with its repeat set), and `key` released
    close()        the browser ended, and every process it started, and its profile removed
    """

    repeats = False

    def open(self, url):
        self.navigate(url)
        self.wait_for_table()

    def wait_for_table(self):
        within(TABLE_SHOWS, "the table's first frame (performance mark zorbin-table-shown)",
               lambda: self.script(SHOWN), lambda: self.script(SHOWING))

    def alt(self, letter):
        self.chord(Keys.ALT, letter)
