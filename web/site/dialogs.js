// The boxes and dialogs the program opens. Each is a modal <dialog>, which makes everything
// under it inert: a click there does nothing, and a reader meets only the dialog. Its answer
// goes to the program as an event.
"use strict";

const dialogs = (() => {
  const windowElement = document.getElementById("window");
  const table = document.getElementById("table");
  let texts = null; // the dialogs' texts and layouts, from the program
  let openDialog = null;

  function dialog({ role, title, name, width, height, closeBox }) {
    const element = document.createElement("dialog");
    element.className = "box";
    element.setAttribute("role", role);
    element.setAttribute("aria-modal", "true");
    const bar = document.createElement("div");
    bar.className = "title";
    const heading = document.createElement("span");
    heading.textContent = title;
    heading.id = `title-${Date.now()}`;
    bar.append(heading);
    if (closeBox) {
      const close = document.createElement("button");
      close.type = "button";
      close.className = "close";
      close.textContent = "×";
      close.setAttribute("aria-label", texts.close);
      close.tabIndex = -1;
      close.addEventListener("click", () => finish(closeBox.answer));
      bar.append(close);
    }
    const client = document.createElement("div");
    client.className = "client";
    element.append(bar, client);
    if (name) element.setAttribute("aria-label", name);
    else element.setAttribute("aria-labelledby", heading.id);

    const state = {
      element, client,
      fit() {
        if (touchLayout.placeDialog(element, client, state.placed)) return;
        // Laid out at scale 1 in logical pixels, then snapped as the table is.
        client.style.width = width ? `${layout.snapped(width)}px` : "";
        if (height) client.style.height = `${layout.snapped(height)}px`;
        for (const [child, rect] of state.placed) layout.placeRect(child, ...rect);
        const box = element.getBoundingClientRect();
        const over = table.getBoundingClientRect();
        const ratio = window.devicePixelRatio || 1;
        // Centred on the table, kept whole inside the window where it fits, and never beyond
        // its top or left: a box taller than the window scrolls.
        const room = document.documentElement;
        const within = (start, extent, size) => Math.max(0, Math.min(start, size - extent));
        const left = within(over.left + (over.width - box.width) / 2, box.width, room.clientWidth);
        const top = within(over.top + (over.height - box.height) / 2, box.height,
                           room.clientHeight);
        element.style.left = `${Math.round(left * ratio) / ratio}px`;
        element.style.top = `${Math.round(top * ratio) / ratio}px`;
      },
      placed: [],
      key() {},
    };
    // Right and Left move the focus along the dialog's buttons and round, as a desktop
    // dialog's do; the close box is the title bar's, out of the keys' way.
    state.arrows = (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step || event.altKey || event.ctrlKey || event.metaKey) return false;
      const buttons = [...client.querySelectorAll("button")];
      const at = buttons.indexOf(document.activeElement);
      event.preventDefault();
      buttons[(at + step + buttons.length) % buttons.length].focus({ preventScroll: true });
      return true;
    };
    function finish(answer) {
      if (openDialog !== state) return;
      openDialog = null;
      // The modal dialog hid the live region from readers; back, it would be read again as
      // news.
      announcer.hush();
      element.close();
      element.remove();
      keys.restoreFocus();
      events.post(contract.EventKind.Answer, answer);
    }
    state.finish = finish;
    // Esc closes only the boxes that have a way to close; the others keep it.
    element.addEventListener("cancel", (event) => event.preventDefault());
    return state;
  }
  function button(text, onClick) {
    const element = document.createElement("button");
    element.type = "button";
    element.className = "push";
    const key = menu.mnemonic(element, text);
    element.addEventListener("click", onClick);
    return { element, key };
  }
  function show(state, first) {
    openDialog = state;
    // Within the page's landmark, as the window's own: a reader leaving the box for the table
    // then tells of no landmark entered.
    windowElement.parentElement.append(state.element);
    state.element.showModal();
    state.fit();
    first.focus({ preventScroll: true });
  }

  function messageBox(text, buttons, answers, defaultAt, role) {
    const state = dialog({ role, title: texts.title, name: text, width: 0 });
    const body = document.createElement("p");
    body.className = "text";
    body.textContent = text;
    // The box is named by its text, which a reader says as the focus comes into it; the text
    // shown, and the title bar, would each be said again from the box's contents.
    body.setAttribute("aria-hidden", "true");
    state.element.querySelector(".title").setAttribute("aria-hidden", "true");
    const row = document.createElement("div");
    row.className = "buttons";
    const made = buttons.map((label, i) => button(label, () => state.finish(answers[i])));
    row.append(...made.map((b) => b.element));
    state.client.append(body, row);
    state.client.style.minWidth = `calc(var(--scale) * ${texts.messageWidth}px)`;
    state.key = (event) => {
      const letter = event.key.length === 1 ? event.key.toLowerCase() : "";
      const chosen = made.findIndex((b) => b.key && b.key === letter);
      if (chosen >= 0 && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        state.finish(answers[chosen]);
      } else if (event.key === "Escape" && buttons.length === 1) {
        event.preventDefault();
        state.finish(answers[0]);
      }
    };
    show(state, made[defaultAt].element);
  }

  function openColours() {
    const state = dialog({ role: "dialog", title: texts.colourTitle, width: texts.colourWidth,
                           height: texts.colourHeight,
                           closeBox: { answer: contract.ColourChoice.Closed } });
    state.element.setAttribute("aria-description", texts.colourDescription);
    const buttons = [];
    texts.colours.forEach(({ rect, back, name, answer }) => {
      const { element } = button("", () => state.finish(answer));
      element.classList.add("colour");
      element.style.background = labels.colour(back);
      element.setAttribute("aria-label", name);
      state.client.append(element);
      state.placed.push([element, rect]);
      buttons.push(element);
    });
    // The arrows go as the buttons lie on the screen, as in the desktop's colour dialog: the
    // description names, for each, the button each arrow leads to.
    state.arrows = (event) => {
      const at = buttons.indexOf(document.activeElement);
      const to = at < 0 ? undefined : texts.colours[at].arrows[event.key];
      if (to === undefined || event.altKey || event.ctrlKey || event.metaKey) return false;
      event.preventDefault();
      buttons[to].focus({ preventScroll: true });
      return true;
    };
    show(state, buttons[0]);
  }

  function openAbout() {
    const state = dialog({ role: "dialog", title: texts.aboutTitle, width: texts.aboutWidth,
                           height: texts.aboutHeight, closeBox: { answer: 0 } });
    const rects = texts.aboutRects;
    const icon = document.createElement("img");
    icon.src = zorbinFiles.address("icon.svg");
    icon.alt = texts.iconName;
    const [iconLeft, iconTop] = rects.icon;
    state.placed.push([icon, [iconLeft, iconTop, 32, 32]]);
    const text = (content, rect, black) => {
      const element = document.createElement("div");
      element.className = black ? "about-text black" : "about-text";
      element.textContent = content;
      state.placed.push([element, rect]);
      return element;
    };
    const etched = document.createElement("div");
    etched.className = "etched";
    state.placed.push([etched, rects.line]);
    const ok = button(texts.ok, () => state.finish(0)).element;
    state.placed.push([ok, rects.ok]);
    state.client.append(icon, text(texts.title, rects.title, true),
                        text(texts.version, rects.version, false),
                        text(texts.description.replaceAll("\r\n", "\n"), rects.description, true),
                        text(texts.disclaimer, rects.disclaimer, true), etched, ok);
    state.key = (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        state.finish(0);
      }
    };
    show(state, ok);
  }

  return {
    // The dialogs' texts and places, from the program's description.
    adopt(described) { texts = described; },
    isOpen: () => openDialog !== null,
    fit() {
      if (openDialog) openDialog.fit();
    },
    // A key while a dialog is open: all of them are the dialog's.
    keydown(event) {
      if (!openDialog.arrows(event)) openDialog.key(event);
    },
    // The message box (OK) and the question (Yes or No), answered as the program's Answer.
    openMessage(text) { messageBox(text, [texts.ok], [0], 0, "alertdialog"); },
    openQuestion(text, yesIsDefault) {
      messageBox(text, [texts.yes, texts.no], [contract.Answer.Yes, contract.Answer.No],
          yesIsDefault ? 0 : 1, "alertdialog");
    },
    openColours,
    openAbout,
    // Takes the open dialog off the page, for a notice that replaces the whole window.
    dismiss() {
      if (openDialog) openDialog.element.close();
    },
  };
})();
