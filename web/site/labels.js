// The table's labels, made from the program's element table and changed as it paints them. A
// click is the browser's: a press and a release on the same label, by mouse, pen or touch
// alike, or a screen reader's Press; one click, one event. The press keeps the keyboard's focus
// where it was, so that a mouse player never sees it, and selects nothing.
"use strict";

const labels = (() => {
  const table = document.getElementById("table");
  const all = []; // by their place in the program's label table

  const colour = (packed) => `#${packed.toString(16).padStart(6, "0")}`;

  function listen(element, look) {
    element.addEventListener("pointerdown", (event) => event.preventDefault());
    if (!look.pressable) return;
    element.addEventListener("click", () => {
      if (look.element === "yama") events.post(contract.EventKind.Yama);
      else events.post(contract.EventKind.Card, look.index);
    });
  }

  function make(at, look) {
    // The labels a player presses are buttons; the discard top takes the focus for its
    // description; the rest are text a reader meets in order.
    const element = document.createElement(look.pressable ? "button" : "div");
    element.className = "label";
    element.dataset.element = look.element;
    element.dataset.index = String(look.index);
    if (look.pressable) element.type = "button";
    if (look.pressable || look.element === "ba") element.tabIndex = -1;
    if (look.element === "ba") element.setAttribute("role", "group");
    if (look.border) element.classList.add("framed");
    if (look.alignRight) element.classList.add("right");
    if (look.underline) element.classList.add("underlined");
    element.style.fontSize = `calc(var(--scale) * ${(look.points * 4) / 3}px)`;
    element.style.background = colour(look.back);
    element.style.color = look.textKind === contract.TextColour.Fixed ? colour(look.text)
                        : look.textKind === contract.TextColour.SystemLabel ? "ButtonText"
                        : "CanvasText";
    const caption = document.createElement("span");
    caption.className = "caption";
    caption.setAttribute("aria-hidden", "true");
    caption.textContent = look.caption;
    element.append(caption);
    let reader = null;
    if (!look.pressable && look.element !== "ba") {
      reader = document.createElement("span");
      reader.className = "reader-only";
      element.append(reader);
    }
    element.hidden = !look.visible;
    listen(element, look);
    all[at] = { element, caption, reader, look,
                rect: [look.left, look.top, look.width, look.height] };
    table.append(element);
  }

  function name(at, text) {
    const label = all[at];
    if (label.reader) label.reader.textContent = text;
    else label.element.setAttribute("aria-label", text);
  }

  function visible(at, shown) {
    const element = all[at].element;
    element.hidden = !shown;
    if (!shown && element === document.activeElement) table.focus({ preventScroll: true });
  }

  return {
    all, colour, make, name, visible,
    caption(at, text) { all[at].caption.textContent = text; },
    back(at, packed) { all[at].element.style.background = colour(packed); },
    text(at, packed) { all[at].element.style.color = colour(packed); },
    description(at, text) { all[at].element.setAttribute("aria-description", text); },
  };
})();
