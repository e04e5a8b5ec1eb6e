// The menu bar: スタート, and ヘルプ with its one item, the About box. Each item has its access
// key, Alt and the underlined letter, from anywhere on the page but a dialog.
"use strict";

const menu = (() => {
  const menubar = document.getElementById("menubar");
  let helpMenu = null;
  const accessKeys = {};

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

  function item(text, action) {
    const element = document.createElement("div");
    element.setAttribute("role", "menuitem");
    element.tabIndex = -1;
    element.dataset.key = mnemonic(element, text);
    element.addEventListener("click", (event) => { event.stopPropagation(); action(); });
    return element;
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
    if (hadFocus) keys.restoreFocus();
  }
  function toggleHelp() {
    if (helpMenu.hidden) openHelp(false);
    else closeHelp();
  }
  document.addEventListener("pointerdown", (event) => {
    if (helpMenu && !menubar.contains(event.target)) closeHelp();
  });

  function make(description) {
    menubar.setAttribute("aria-label", description.menuName);
    const start = item(description.start, () => events.post(contract.EventKind.Start));
    const help = item(description.help, () => toggleHelp());
    help.setAttribute("aria-haspopup", "menu");
    help.setAttribute("aria-expanded", "false");
    helpMenu = document.createElement("div");
    helpMenu.id = "help-menu";
    helpMenu.setAttribute("role", "menu");
    helpMenu.hidden = true;
    const about = item(description.about, () => {
      closeHelp();
      events.post(contract.EventKind.About);
    });
    helpMenu.append(about);
    help.setAttribute("aria-controls", helpMenu.id);
    menubar.append(start, help, helpMenu);
    accessKeys[start.dataset.key] = () => events.post(contract.EventKind.Start);
    accessKeys[help.dataset.key] = () => openHelp(true);
    helpMenu.dataset.key = about.dataset.key;
    helpMenu.action = () => {
      closeHelp();
      events.post(contract.EventKind.About);
    };
    helpMenu.opener = help;
  }

  // A key for the menu: an item's access key, or one within the open Help menu. True when
  // the menu took it; `tab` says the key is Tab.
  function keydown(event, tab) {
    const plain = !event.ctrlKey && !event.metaKey;
    const letter = event.code.replace("Key", "").toLowerCase();
    if (event.altKey && plain && accessKeys[letter]) {
      event.preventDefault();
      closeHelp();
      accessKeys[letter]();
      return true;
    }
    if (helpMenu && !helpMenu.hidden && helpMenu.contains(document.activeElement)) {
      event.preventDefault();
      if (event.key === "Escape" || tab) closeHelp();
      else if (event.key === "Enter" || event.key === " " || letter === helpMenu.dataset.key)
        helpMenu.action();
      return true;
    }
    return false;
  }

  return { make, mnemonic, keydown };
})();
