// The page around Zorbin's WebAssembly: it draws the window the program describes, hands the
// program the player's clicks and keys as events, and shows the dialogs it asks for. The
// program owns every text, position and rule; this script only turns them into elements, each
// job in a file of its own: the layout and its scale (layout.js, touch_layout.js), the menu,
// the labels, the dialogs, the keys and the focus, the announcer, and the events between the
// page and the program (events.js). Here: what the program calls, and the start.
"use strict";

(() => {
  const windowElement = document.getElementById("window");
  const table = document.getElementById("table");

  // --- What the program calls -----------------------------------------------------------------
  const page = {
    build,
    caption: labels.caption,
    back: labels.back,
    text: labels.text,
    visible: labels.visible,
    name: labels.name,
    description: labels.description,
    focus: keys.focus,
    showFocus: keys.showFocus,
    say: announcer.say,
    busy(on) { document.documentElement.classList.toggle("busy", on); },
    openMessage: dialogs.openMessage,
    openQuestion: dialogs.openQuestion,
    openColours: dialogs.openColours,
    openAbout: dialogs.openAbout,
    nextEvent: events.next,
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
  let built = false;
  let shown = null;
  function build(description) {
    if (built) return;
    Object.assign(contract, description.contract);
    const described = description.window;
    layout.setSize(described.width, described.height);
    table.setAttribute("aria-label", described.tableName);
    table.style.background = labels.colour(described.back);
    menu.make(described);
    description.labels.forEach((look, at) => {
      labels.make(at, look);
      labels.name(at, look.name);
    });
    dialogs.adopt(description.dialogs);
    built = true;
    shown();
  }
  // Why the game cannot be played, in place of the table: a browser without WebAssembly, a
  // file that did not come whole, or, offline, a cache that has no sound copy of one.
  let stopped = false;
  function notice(reason) {
    if (stopped) return;
    stopped = true;
    dialogs.dismiss();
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
  const ready = new Promise((resolve) => { shown = resolve; });
  Promise.all([zorbinFiles.face, ready]).then(() => {
    layout.fit();
    // Until the program runs, what the player does waits for it, under the busy pointer.
    if (!events.waited()) document.documentElement.classList.add("loading");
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
      if (!events.waited()) notice("load");
    }, failed);
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    window.addEventListener("load", () => navigator.serviceWorker
      .register(`sw.js?build=${zorbinFiles.build.id}`).catch(() => {}));
})();
