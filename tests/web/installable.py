"""The site installs as an app that fits the phone: once the service worker controls the page,
Chromium finds nothing that keeps it from installing (Page.getInstallabilityErrors) and no
error in its manifest; the app turns with the phone, its splash's ground is the page's own, and
it offers a full-size icon for each purpose, the maskable one opaque to its corners in that
ground, so that a launcher's shape cut from it shows no frame."""
import json

from checking import Failure, say, within

CONTROLS = 60.0
# The icon's four corner pixels as "#rrggbb", drawn on a canvas from the page's own copy.
CORNERS = """
const [src] = arguments;
return new Promise((done) => {
const image = new Image();
image.onload = () => {
  const canvas = document.createElement("canvas");
  canvas.width = image.width; canvas.height = image.height;
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const at = (x, y) => {
    const [r, g, b, a] = context.getImageData(x, y, 1, 1).data;
    return a === 255 ? "#" + [r, g, b].map((v) => v.toString(16).padStart(2, "0")).join("") : "clear";
  };
  const last = image.width - 1;
  done({size: [image.width, image.height], corners: [at(0, 0), at(last, 0), at(0, last), at(last, last)]});
};
image.onerror = () => done(null);
image.src = src;
});
"""


def installable(browser, url):
    browser.open(url)
    within(CONTROLS, "the service worker to control the page",
           lambda: browser.script("return navigator.serviceWorker.controller !== null"))
    errors = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        raise Failure(f"Chromium would not install the site: {errors}")
    said = browser.cdp("Page.getAppManifest")
    if said["errors"]:
        raise Failure(f"the manifest has errors: {said['errors']}")
    manifest = json.loads(said["data"])
    ground = browser.script(
        "return document.querySelector('meta[name=theme-color]').content")
    if manifest["orientation"] != "any" or manifest["background_color"] != ground:
        raise Failure(f"the app's orientation {manifest['orientation']!r} and splash ground "
                      f"{manifest['background_color']!r}, the page's ground {ground!r}")
    say("installable, turning with the phone, its splash on the page's ground")
    for purpose in ("any", "maskable"):
        icons = [icon for icon in manifest["icons"]
                 if purpose in icon.get("purpose", "any").split() and icon["sizes"] == "512x512"]
        if not icons:
            raise Failure(f"no 512 x 512 icon for {purpose!r}")
    maskable = browser.script(CORNERS, icons[0]["src"])
    if not maskable or maskable["size"] != [512, 512] or set(maskable["corners"]) != {ground}:
        raise Failure(f"the maskable icon as drawn: {maskable}, not {ground} to its corners")
    say("a full-size icon for each purpose, the maskable one opaque in the splash's ground")
