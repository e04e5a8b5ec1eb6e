// The desktop table's layout: the window scales as a whole to fit the page, each edge on a
// whole device pixel, as the desktop windows are laid out at any pixel ratio. Where the table
// so scaled could not be touched, the touch layout arranges it instead.
"use strict";

const layout = (() => {
  const MENU_HEIGHT = 20; // the menu bar, in logical pixels at scale 1
  const MARGIN = 8; // the least surround the page keeps about the window

  const windowElement = document.getElementById("window");
  const menubar = document.getElementById("menubar");
  const table = document.getElementById("table");
  let size = { width: 0, height: 0 }; // the table's client area in logical pixels
  let scale = 1;

  function snapped(value) {
    const ratio = window.devicePixelRatio || 1;
    return Math.round(value * scale * ratio) / ratio;
  }
  function placeRect(element, left, top, width, height) {
    const x = snapped(left), y = snapped(top);
    element.style.left = `${x}px`;
    element.style.top = `${y}px`;
    element.style.width = `${snapped(left + width) - x}px`;
    element.style.height = `${snapped(top + height) - y}px`;
  }
  function fit() {
    if (!size.width) return;
    const ratio = window.devicePixelRatio || 1;
    const room = document.documentElement;
    // Read once: each read after a change of style would lay the whole table out again.
    const roomWidth = room.clientWidth, roomHeight = room.clientHeight;
    const wide = roomWidth - 2 * MARGIN;
    const high = roomHeight - 2 * MARGIN;
    scale = Math.max(0.2, Math.min(wide / size.width, high / (size.height + MENU_HEIGHT)));
    if (touchLayout.chosen(scale, labels.all)) {
      touchLayout.fit({ windowElement, menubar, table, labels: labels.all, width: roomWidth,
                        height: roomHeight });
      dialogs.fit();
      return;
    }
    const root = document.documentElement.style;
    root.setProperty("--scale", String(scale));
    root.setProperty("--line", `${Math.max(1, Math.round(scale * ratio)) / ratio}px`);
    const width = snapped(size.width);
    const height = snapped(size.height + MENU_HEIGHT);
    windowElement.style.width = `${width}px`;
    windowElement.style.height = `${height}px`;
    // Centred where it fits; in a smaller window it starts at the page's origin, and the page
    // scrolls to the rest, so that the menu is always within reach.
    const centred = (span, extent) => Math.max(0, Math.round(((span - extent) / 2) * ratio) / ratio);
    windowElement.style.left = `${centred(roomWidth, width)}px`;
    windowElement.style.top = `${centred(roomHeight, height)}px`;
    // Only then, lest a scroll bar shown for a moment while the window is resized narrow the
    // room that the scale is taken from.
    room.classList.toggle("cramped", width > roomWidth || height > roomHeight);
    menubar.style.height = `${snapped(MENU_HEIGHT)}px`;
    placeRect(table, 0, MENU_HEIGHT, size.width, size.height);
    table.style.left = "0px";
    table.style.top = `${snapped(MENU_HEIGHT)}px`;
    for (const label of labels.all) placeRect(label.element, ...label.rect);
    dialogs.fit();
  }
  window.addEventListener("resize", fit);
  touchLayout.follow(fit);
  // A new pixel ratio alone (the window moved to a screen of another scale) fires no resize.
  (function followRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener("change", () => { fit(); followRatio(); }, { once: true });
  })();

  // The table's client area in logical pixels, as the program describes it.
  function setSize(width, height) {
    size = { width, height };
  }

  return { snapped, placeRect, fit, setSize };
})();
