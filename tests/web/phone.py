"""A phone or a tablet emulated in Chromium through the DevTools protocol: its viewport, pixel
ratio and orientation (Emulation.setDeviceMetricsOverride, mobile), a touch screen for its only
pointer (Emulation.setTouchEmulationEnabled), taps by Input.dispatchTouchEvent, and turning it.
It stands in for the Browser where a player's hands click: a click is a tap."""
from checking import within

# (width, height, pixel ratio) in CSS pixels, as the phones and tablets named give them.
PHONES = {"360x640": (360, 640, 3), "390x844": (390, 844, 3), "412x915": (412, 915, 2.625),
          "640x360": (640, 360, 3), "844x390": (844, 390, 3), "768x1024": (768, 1024, 2),
          "820x1180": (820, 1180, 2)}
DESKTOP = (1280, 800)
SETTLES = 30.0

SETTLED = ("return new Promise((done) => requestAnimationFrame("
           "() => requestAnimationFrame(() => done([innerWidth, innerHeight]))));")


class Phone:
    def __init__(self, browser, screen):
        self.browser = browser
        self.width, self.height, self.ratio = PHONES[screen]
        self.emulate()

    @property
    def landscape(self):
        return self.width > self.height

    def emulate(self):
        self.browser.cdp("Emulation.setTouchEmulationEnabled",
                         {"enabled": True, "maxTouchPoints": 5})
        self.browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": self.width, "height": self.height, "deviceScaleFactor": self.ratio,
            "mobile": True, "screenOrientation": {
                "type": "landscapePrimary" if self.landscape else "portraitPrimary",
                "angle": 90 if self.landscape else 0}})

    def show(self):
        """The page on the screen as it now stands, laid out anew."""
        self.emulate()
        within(SETTLES, f"the page at {self.size()}",
               lambda: self.script(SETTLED) == [self.width, self.height])

    def as_desktop(self):
        """A desktop's screen of 1280 x 800 with a mouse instead, until the next show()."""
        self.browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": DESKTOP[0], "height": DESKTOP[1], "deviceScaleFactor": 1, "mobile": False})
        within(SETTLES, "the page on a desktop's screen",
               lambda: self.script(SETTLED) == list(DESKTOP))

    def to(self, screen):
        self.width, self.height, self.ratio = PHONES[screen]
        self.show()

    def turn(self):
        self.width, self.height = self.height, self.width
        self.show()

    def size(self):
        return f"{self.width}x{self.height}"

    def open(self, url):
        self.browser.open(url)
        self.show()

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def cdp(self, command, parameters=None):
        return self.browser.cdp(command, parameters)

    def tap(self, x, y):
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 0}
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y, times=1):
        """A finger on (x, y) of the viewport, lifted, `times` times."""
        for _ in range(times):
            self.tap(x, y)
