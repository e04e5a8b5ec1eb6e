"""Every label of the page against the element table's layout (label_table_dump): at scale 1
within a pixel of the table's client origin, and scaled within a device pixel of the
rectangle times the scale, each edge and each border on whole device pixels; before a deal,
each text in the colour the layout gives it.

Hidden labels are measured in a copy of the table with nothing hidden, put beside the table
and taken out again within one script, so never painted: the browser lays out each label as
it would once shown, with the page's own style, while the game and the page's own elements
stay as they are. Shown labels are measured as they stand, and their copies must agree."""
from checking import Failure, say, within
from chromium_session import ChromiumBrowser

MARGIN = 8
MENU = 20
# Layout works in 1/64 px: an edge on a device pixel may read this far off it.
GRID = 0.05
REFIT = 5.0
DESIGNED = (657 + 2 * MARGIN, 475 + MENU + 2 * MARGIN)
# Each screen is a Chromium started at its pixel ratio, as a high-density screen sets it
# (--force-device-scale-factor): Chromium then lays borders out in whole device pixels as the
# page asks, which a ratio emulated through CDP does not (it rounds them down to whole CSS
# pixels). The first step loads the page at its size (CDP Emulation.setDeviceMetricsOverride),
# the others resize it.
SCREENS = [
    # (pixel ratio, [(what, width, height)])
    (1, [("the designed size, fitting exactly, after a deal", *DESIGNED),
         ("resized to 1100 x 800", 1100, 800),
         ("resized back to the designed size", *DESIGNED)]),
    (1.25, [("1000 x 700", 1000, 700), ("resized to 1100 x 800", 1100, 800)]),
    (1.5, [("1100 x 800", 1100, 800), ("resized to the designed size", *DESIGNED)]),
    (2, [("1100 x 800", 1100, 800), ("resized to 1000 x 700", 1000, 700)]),
]

MEASURE = """
const table = document.getElementById('table');
const copy = table.cloneNode(true);
copy.inert = true;
copy.setAttribute('aria-hidden', 'true');
for (const label of copy.querySelectorAll('.label[hidden]')) label.hidden = false;
table.after(copy);
const measure = (e) => {
  const r = e.getBoundingClientRect(), s = getComputedStyle(e);
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
          borders: [s.borderLeftWidth, s.borderTopWidth, s.borderRightWidth,
                    s.borderBottomWidth].map(parseFloat), colour: s.color};
};
const copies = [...copy.querySelectorAll('.label')];
const labels = [...table.querySelectorAll('.label')].map((e, i) => ({
  element: e.dataset.element, index: Number(e.dataset.index), hidden: e.hidden,
  live: e.hidden ? null : measure(e), copy: measure(copies[i])}));
copy.remove();
const t = table.getBoundingClientRect();
const w = document.getElementById('window').getBoundingClientRect();
return {ratio: devicePixelRatio, width: document.documentElement.clientWidth,
        height: document.documentElement.clientHeight,
        table: {left: t.left + table.clientLeft, top: t.top + table.clientTop,
                width: t.width, height: t.height},
        window: {left: w.left, top: w.top, right: w.right, bottom: w.bottom}, labels};
"""


def whole(value, ratio):
    return abs(value * ratio - round(value * ratio)) <= GRID


def problems(seen, layout, scale, dealt):
    """Every fault of the page seen against the layout at `scale`, one line each; the texts'
    colours too while the rules have painted none (`dealt` false)."""
    ratio, table, wrong = seen["ratio"], seen["table"], []
    client = layout["client"]
    near = lambda got, wanted: abs(got - wanted) * ratio <= 1 + GRID  # noqa: E731
    if not (near(table["width"], client["width"] * scale) and
            near(table["height"], client["height"] * scale)):
        wrong.append(f"the table is {table['width']} x {table['height']}, not "
                     f"{client['width']} x {client['height']} x {scale:.4f}")
    if not (whole(table["left"], ratio) and whole(table["top"], ratio)):
        wrong.append(f"the table's origin {table['left']}, {table['top']} is off the device "
                     f"pixels")
    if not near(table["top"] - seen["window"]["top"], MENU * scale):
        wrong.append(f"the menu bar is {table['top'] - seen['window']['top']} high, not "
                     f"{MENU} x {scale:.4f}")
    w = seen["window"]
    if min(w["left"], w["top"], seen["width"] - w["right"], seen["height"] - w["bottom"]) \
            < MARGIN - 1 / ratio:
        wrong.append(f"the window {w} leaves less than {MARGIN} px of the "
                     f"{seen['width']} x {seen['height']} page about it")
    pairs = [(l["element"], l["index"]) for l in seen["labels"]]
    wanted = [(l["element"], l["index"]) for l in layout["labels"]]
    if pairs != wanted:
        wrong.append(f"the page's labels {pairs} are not the element table's {wanted}")
        return wrong
    for label, rect in zip(seen["labels"], layout["labels"]):
        what = f"{label['element']}[{label['index']}]"
        box = label["live"] or label["copy"]
        if label["live"] and any(abs(label["live"][k] - label["copy"][k]) > 0.01
                                 for k in ("left", "top", "right", "bottom")):
            wrong.append(f"{what}: shown at {label['live']}, its copy at {label['copy']}")
        edges = {"left": rect["left"], "top": rect["top"],
                 "right": rect["left"] + rect["width"], "bottom": rect["top"] + rect["height"]}
        for edge, logical in edges.items():
            got = box[edge] - table["left" if edge in ("left", "right") else "top"]
            if not near(got, logical * scale):
                wrong.append(f"{what}: {edge} edge at {got:.3f}, not {logical} x {scale:.4f} "
                             f"= {logical * scale:.3f} within a device pixel")
            if not whole(box[edge], ratio):
                wrong.append(f"{what}: {edge} edge at {box[edge]:.3f} is off the device pixels")
        for width in box["borders"]:
            if rect["border"] and not (whole(width, ratio) and width * ratio >= 1 - GRID):
                wrong.append(f"{what}: a border {width} px wide, no whole device pixel")
            if not rect["border"] and width:
                wrong.append(f"{what}: a border {width} px wide where the layout has none")
        if not dealt and rect["text"] and box["colour"] != rect["text"]:
            wrong.append(f"{what}: its text in {box['colour']}, not {rect['text']}")
    return wrong


def rectangles(url, layout):
    client = layout["client"]
    failed = []
    for screen, steps in SCREENS:
        browser = ChromiumBrowser(ratio=screen)
        try:
            for step, (what, width, height) in enumerate(steps):
                what = f"ratio {screen}: {what}"
                scale = max(0.2, min((width - 2 * MARGIN) / client["width"],
                                     (height - 2 * MARGIN) / (client["height"] + MENU)))
                browser.metrics(width, height)
                if step == 0:
                    browser.open(url)
                if step == 0 and screen == 1:
                    deal(browser)
                wrong = measured(browser, layout, what, (screen, width, height), scale,
                                 dealt=screen == 1)
                if wrong:
                    failed.append(f"{what}: {len(wrong)} faults, e.g. {wrong[:6]}")
        finally:
            browser.close()
    if failed:
        raise Failure("; ".join(failed))


def measured(browser, layout, what, metrics, scale, dealt):
    """The faults of the page once it shows `metrics` (ratio, width, height), given time to
    fit itself to them; none once it has."""
    seen = {}

    def fits():
        page = seen["last"] = browser.script(MEASURE)
        return (page["ratio"], page["width"], page["height"]) == metrics and \
            not problems(page, layout, scale, dealt)

    try:
        within(REFIT, f"the page to fit {what}", fits)
    except Failure:
        wrong = problems(seen["last"], layout, scale, dealt)
        say(f"{what}: scale {scale:.4f}, {len(wrong)} faults, first: {wrong[:3]}")
        return wrong or [f"the page shows ratio, width, height "
                         f"{[seen['last'][k] for k in ('ratio', 'width', 'height')]}, "
                         f"not {list(metrics)}"]
    shown = sum(1 for label in seen["last"]["labels"] if not label["hidden"])
    say(f"{what}: scale {scale:.4f}, all {len(layout['labels'])} labels ({shown} shown) where "
        f"the layout puts them")
    return []


def deal(browser):
    """Alt+S, so that the rows show cards of their own to measure as they stand."""
    browser.alt("s")
    within(30.0, "Alt+S to deal",
           lambda: browser.script("return document.querySelectorAll("
                                  "'.label[data-element=player1]:not([hidden])').length") == 7)
    say("dealt: the rows' first seven cards are measured as shown")
