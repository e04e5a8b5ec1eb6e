// The page around Zorbin's WebAssembly: it draws the window the program describes, hands the
// program the player's clicks and keys as events, and shows the dialogs it asks for. The
// program owns every text, position and rule; this script only turns them into elements.
"use strict";

(() => {
  const MENU_HEIGHT = 20; // the menu bar, in logical pixels at scale 1
  const MARGIN = 8; // the least surround the page keeps about the window
  const Kind = { Start: 1, About: 2, Card: 3, Yama: 4, Key: 5, Answer: 6, Focus: 7 };
  const Key = { Tab: 0, BackTab: 1, Left: 2, Right: 3, Home: 4, End: 5, Enter: 6, Space: 7 };
  const ARROWS = { ArrowLeft: Key.Left, ArrowRight: Key.Right, Home: Key.Home, End: Key.End };

  const windowElement = document.getElementById("window");
  const menubar = document.getElementById("menubar");
  const table = document.getElementById("table");
  const voice = document.getElementById("voice");

  let size = { width: 0, height: 0 }; // the table's client area in logical pixels
  let texts = null; // the dialogs' texts and layouts, from the program
  const labels = []; // by their place in the program's label table
  let focused = -1; // the table's own focus: a label, or -1 for the table itself
  let scale = 1;

  // --- Events, waited on by the program -------------------------------------------------------
  // The program takes one event at a time; what comes while it works waits here, in order.
  const queue = [];
  let wake = null;
  function post(kind, value = 0, repeat = false) {
    queue.push([kind, value | 0, repeat ? 1 : 0]);
    if (wake) wake();
  }
  let waited = false;
  function nextEvent(milliseconds) {
    // The first wait: the program runs, and a deal can be asked of it.
    if (!waited) {
      performance.mark("zorbin-program-ready");
      document.documentElement.classList.remove("loading");
    }
    waited = true;
    if (queue.length) return Promise.resolve(queue.shift());
    return new Promise((resolve) => {
      const timer = milliseconds >= 0 ? setTimeout(() => { wake = null; resolve(null); },
                                                   milliseconds) : 0;
      wake = () => { wake = null; clearTimeout(timer); resolve(queue.shift()); };
    });
  }

  // --- Scale ----------------------------------------------------------------------------------
  // The window scales as a whole to fit the page, each edge on a whole device pixel, as the
  // desktop windows are laid out at any pixel ratio.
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
    // Where the table so scaled could not be touched, the touch layout arranges it instead.
    if (touchLayout.chosen(scale, labels)) {
      touchLayout.fit({ windowElement, menubar, table, labels, width: roomWidth,
                        height: roomHeight });
      if (openDialog) openDialog.fit();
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
    const centred = (room, extent) => Math.max(0, Math.round(((room - extent) / 2) * ratio) / ratio);
    windowElement.style.left = `${centred(roomWidth, width)}px`;
    windowElement.style.top = `${centred(roomHeight, height)}px`;
    // Only then, lest a scroll bar shown for a moment while the window is resized narrow the
    // room that the scale is taken from.
    room.classList.toggle("cramped", width > roomWidth || height > roomHeight);
    menubar.style.height = `${snapped(MENU_HEIGHT)}px`;
    placeRect(table, 0, MENU_HEIGHT, size.width, size.height);
    table.style.left = "0px";
    table.style.top = `${snapped(MENU_HEIGHT)}px`;
    for (const label of labels) placeRect(label.element, ...label.rect);
    if (openDialog) openDialog.fit();
  }
  window.addEventListener("resize", fit);
  touchLayout.follow(fit);
  // A new pixel ratio alone (the window moved to a screen of another scale) fires no resize.
  (function followRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener("change", () => { fit(); followRatio(); }, { once: true });
  })();

  // --- The window -----------------------------------------------------------------------------
  const colour = (packed) => `#${packed.toString(16).padStart(6, "0")}`;
  // "ｽﾀｰﾄ(&S)": the text with its access key underlined, and the key.
  function mnemonic(element, text) {
    const at = text.indexOf("&");
    const key = at >= 0 ? text[at + 1] : "";
    element.textContent = "";
    if (at < 0) {
      element.textContent = text;
      return key;
    }
    const underlined = document.createElement("u");
    underlined.textContent = key;
    element.append(text.slice(0, at), underlined, text.slice(at + 2));
    element.setAttribute("aria-keyshortcuts", `Alt+${key}`);
    // Named as it reads: the underlined letter is no word of its own.
    element.setAttribute("aria-label", text.slice(0, at) + text.slice(at + 1));
    return key.toLowerCase();
  }

  let helpMenu = null;
  const menuKeys = {};
  function makeWindow(description) {
    size = { width: description.width, height: description.height };
    menubar.setAttribute("aria-label", description.menuName);
    table.setAttribute("aria-label", description.tableName);
    table.style.background = colour(description.back);

    const start = menuItem(description.start, () => post(Kind.Start));
    const help = menuItem(description.help, () => toggleHelp());
    help.setAttribute("aria-haspopup", "menu");
    help.setAttribute("aria-expanded", "false");
    helpMenu = document.createElement("div");
    helpMenu.id = "help-menu";
    helpMenu.setAttribute("role", "menu");
    helpMenu.hidden = true;
    const about = menuItem(description.about, () => { closeHelp(); post(Kind.About); });
    helpMenu.append(about);
    help.setAttribute("aria-controls", helpMenu.id);
    menubar.append(start, help, helpMenu);
    menuKeys[start.dataset.key] = () => post(Kind.Start);
    menuKeys[help.dataset.key] = () => openHelp(true);
    helpMenu.dataset.key = about.dataset.key;
    helpMenu.action = () => { closeHelp(); post(Kind.About); };
    helpMenu.opener = help;
  }
  function menuItem(text, action) {
    const item = document.createElement("div");
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    item.dataset.key = mnemonic(item, text);
    item.addEventListener("click", (event) => { event.stopPropagation(); action(); });
    return item;
  }
  function openHelp(byKey) {
    helpMenu.style.left = `${helpMenu.opener.offsetLeft}px`;
    helpMenu.hidden = false;
    helpMenu.opener.setAttribute("aria-expanded", "true");
    helpMenu.opener.classList.add("open");
    if (byKey) helpMenu.firstChild.focus();
  }
  function closeHelp() {
    if (helpMenu.hidden) return;
    const hadFocus = helpMenu.contains(document.activeElement);
    helpMenu.hidden = true;
    helpMenu.opener.setAttribute("aria-expanded", "false");
    helpMenu.opener.classList.remove("open");
    if (hadFocus) restoreFocus();
  }
  function toggleHelp() {
    if (helpMenu.hidden) openHelp(false);
    else closeHelp();
  }
  document.addEventListener("pointerdown", (event) => {
    if (helpMenu && !menubar.contains(event.target)) closeHelp();
  });

  function makeLabel(at, look) {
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
    element.style.color = look.textKind === 0 ? colour(look.text)
                        : look.textKind === 1 ? "ButtonText" : "CanvasText";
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
    labels[at] = { element, caption, reader, look,
                   rect: [look.left, look.top, look.width, look.height] };
    table.append(element);
  }

  function named(at, name) {
    const label = labels[at];
    if (label.reader) label.reader.textContent = name;
    else label.element.setAttribute("aria-label", name);
  }

  // --- The table's focus ----------------------------------------------------------------------
  // The program moves the table's focus; the page follows it while the keyboard is on the
  // table, and leaves a dialog or the menu with the focus they have.
  function keyboardOnTable() {
    const active = document.activeElement;
    return !openDialog && (!active || active === document.body || table.contains(active));
  }
  function restoreFocus() {
    const label = labels[focused];
    (label && !label.element.hidden ? label.element : table).focus({ preventScroll: true });
  }
  function focus(at) {
    focused = at;
    if (keyboardOnTable()) restoreFocus();
  }

  // --- Pointer and keys -----------------------------------------------------------------------
  // A click is the browser's: a press and a release on the same label, by mouse, pen or touch
  // alike, or a screen reader's Press; one click, one event. The press keeps the keyboard's
  // focus where it was, so that a mouse player never sees it, and selects nothing.
  function listen(element, look) {
    element.addEventListener("pointerdown", (event) => event.preventDefault());
    if (!look.pressable) return;
    element.addEventListener("click", () => {
      if (look.element === "yama") post(Kind.Yama);
      else post(Kind.Card, look.index);
    });
  }

  // A screen reader in its browse mode takes the arrows and moves the focus itself: the
  // program follows, so that Enter lays the card the player heard last.
  table.addEventListener("focusin", (event) => {
    const label = event.target.closest(".label");
    const at = label ? labels.findIndex((l) => l.element === label) : -1;
    if (at < 0 || at === focused) return;
    focused = at;
    post(Kind.Focus, at);
  });

  document.addEventListener("keydown", (event) => {
    if (openDialog) {
      if (!openDialog.arrows(event)) openDialog.key(event);
      return;
    }
    const plain = !event.ctrlKey && !event.metaKey;
    // WebKitGTK names Shift+Tab "Unidentified" (GTK's ISO_Left_Tab); its key is still Tab.
    const tab = event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");
    if (event.altKey && plain && menuKeys[event.code.replace("Key", "").toLowerCase()]) {
      event.preventDefault();
      closeHelp();
      menuKeys[event.code.replace("Key", "").toLowerCase()]();
      return;
    }
    if (helpMenu && !helpMenu.hidden && helpMenu.contains(document.activeElement)) {
      event.preventDefault();
      if (event.key === "Escape" || tab) closeHelp();
      else if (event.key === "Enter" || event.key === " " ||
               event.code.replace("Key", "").toLowerCase() === helpMenu.dataset.key)
        helpMenu.action();
      return;
    }
    if (!plain || event.altKey || !keyboardOnTable()) return;
    let key = ARROWS[event.key];
    if (tab) key = event.shiftKey ? Key.BackTab : Key.Tab;
    else if (event.key === "Enter") key = Key.Enter;
    else if (event.key === " ") key = Key.Space;
    if (key === undefined) return;
    event.preventDefault();
    post(Kind.Key, key, event.repeat);
  });
  // Space on a button clicks it on release; the table has already taken the key.
  document.addEventListener("keyup", (event) => {
    if (!openDialog && event.key === " " && keyboardOnTable()) event.preventDefault();
  });

  // --- Dialogs --------------------------------------------------------------------------------
  // Each is a modal <dialog>, which makes everything under it inert: a click there does
  // nothing, and a reader meets only the dialog. Its answer goes to the program as an event.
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
        client.style.width = width ? `${snapped(width)}px` : "";
        if (height) client.style.height = `${snapped(height)}px`;
        for (const [child, rect] of state.placed) placeRect(child, ...rect);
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
      voice.replaceChildren();
      element.close();
      element.remove();
      restoreFocus();
      post(Kind.Answer, answer);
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
    const key = mnemonic(element, text);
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

  function openMessage(text, buttons, answers, defaultAt, role) {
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
                           height: texts.colourHeight, closeBox: { answer: 4 } });
    state.element.setAttribute("aria-description", texts.colourDescription);
    const buttons = [];
    texts.colours.forEach(({ rect, back, name }, i) => {
      const { element } = button("", () => state.finish(i));
      element.classList.add("colour");
      element.style.background = colour(back);
      element.setAttribute("aria-label", name);
      state.client.append(element);
      state.placed.push([element, rect]);
      buttons.push(element);
    });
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

  // --- What the program calls -----------------------------------------------------------------
  let keyed = false;
  const page = {
    build,
    caption(at, text) { labels[at].caption.textContent = text; },
    back(at, packed) { labels[at].element.style.background = colour(packed); },
    text(at, packed) { labels[at].element.style.color = colour(packed); },
    visible(at, shown) {
      const element = labels[at].element;
      element.hidden = !shown;
      if (!shown && element === document.activeElement) table.focus({ preventScroll: true });
    },
    name: named,
    description(at, text) { labels[at].element.setAttribute("aria-description", text); },
    focus,
    showFocus() {
      if (!keyed) table.classList.add("keyed");
      keyed = true;
    },
    // A new node each time, so that a sentence said twice in a row is read twice.
    say(sentence) {
      const said = document.createElement("p");
      said.textContent = sentence;
      voice.replaceChildren(said);
    },
    busy(on) { document.documentElement.classList.toggle("busy", on); },
    openMessage(text) { openMessage(text, [texts.ok], [0], 0, "alertdialog"); },
    openQuestion(text, yesIsDefault) {
      openMessage(text, [texts.yes, texts.no], [0, 1], yesIsDefault ? 0 : 1, "alertdialog");
    },
    openColours,
    openAbout,
    nextEvent,
    pauseMilliseconds() {
      const asked = new URLSearchParams(location.search).get("pause");
      const value = asked === null ? NaN : Number(asked);
      return Number.isInteger(value) && value >= 0 && value <= 1000 ? value : 1000;
    },
  };

  // --- Start ----------------------------------------------------------------------------------
  // The page carries the window's description, so that the table shows in its own face as soon
  // as the face is ready, the program still loading: what the player does meanwhile waits in
  // the queue of events for it.
  let shown = null;
  function build(description) {
    if (texts) return;
    makeWindow(description.window);
    description.labels.forEach((look, at) => {
      makeLabel(at, look);
      named(at, look.name);
    });
    texts = description.dialogs;
    shown();
  }
  // Why the game cannot be played, in place of the table: a browser without WebAssembly, a
  // file that did not come whole, or, offline, a cache that has no sound copy of one.
  let stopped = false;
  function notice(reason) {
    if (stopped) return;
    stopped = true;
    if (openDialog) openDialog.element.close();
    windowElement.hidden = true;
    document.documentElement.classList.remove("busy", "loading");
    const shownNotice = document.getElementById(`notice-${reason}`);
    shownNotice.hidden = false;
    const retry = shownNotice.querySelector("button");
    if (retry) retry.focus();
  }
  for (const retry of document.querySelectorAll(".notice button"))
    retry.addEventListener("click", () => location.reload());
  const failed = (error) => notice(error && error.reason === "offline" ? "offline" : "load");
  if (!zorbinFiles.webAssembly) {
    notice("browser");
    return;
  }
  const built = new Promise((resolve) => { shown = resolve; });
  Promise.all([zorbinFiles.face, built]).then(() => {
    fit();
    // Until the program runs, what the player does waits for it, under the busy pointer.
    if (!waited) document.documentElement.classList.add("loading");
    windowElement.hidden = false;
    table.focus({ preventScroll: true });
    requestAnimationFrame(() => {
      performance.mark("zorbin-table-shown");
      start();
    });
  }, failed);
  const carried = document.getElementById("window-description");
  if (carried) build(JSON.parse(carried.textContent));
  // The program's two files were asked for as the page began; its WebAssembly is compiled
  // from the bytes checked against this build's digest. Bytes that check out but will not
  // compile are this browser's to refuse.
  function start() {
    Promise.all([zorbinFiles.program, zorbinFiles.binary]).then(([, bytes]) => createZorbin({
      page,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(bytes, imports)
          .then(({ instance, module }) => receive(instance, module), () => notice("browser"));
        return {};
      },
      onAbort: () => notice("load"),
    })).then(() => {
      // The program runs until its first wait before its promise settles: one that has not
      // waited by then has stopped, and the runtime drops what stopped it.
      if (!waited) notice("load");
    }, failed);
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    window.addEventListener("load", () => navigator.serviceWorker
      .register(`sw.js?build=${zorbinFiles.build.id}`).catch(() => {}));
})();
