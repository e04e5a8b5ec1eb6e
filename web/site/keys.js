// The keys on the table and the table's focus. The program moves the focus; the page follows it
// while the keyboard is on the table, and leaves a dialog or the menu with the focus they have.
// The table's keys go to the program as its Key, a dialog's and the menu's stay theirs.
"use strict";

const keys = (() => {
  const table = document.getElementById("table");
  let focused = -1; // the table's own focus: a label, or -1 for the table itself
  let keyed = false;

  function keyboardOnTable() {
    const active = document.activeElement;
    return !dialogs.isOpen() && (!active || active === document.body || table.contains(active));
  }
  function restoreFocus() {
    const label = labels.all[focused];
    (label && !label.element.hidden ? label.element : table).focus({ preventScroll: true });
  }
  function focus(at) {
    focused = at;
    if (keyboardOnTable()) restoreFocus();
  }
  // From the first key on the table, the focus shows.
  function showFocus() {
    if (!keyed) table.classList.add("keyed");
    keyed = true;
  }

  // A screen reader in its browse mode takes the arrows and moves the focus itself: the
  // program follows, so that Enter lays the card the player heard last.
  table.addEventListener("focusin", (event) => {
    const label = event.target.closest(".label");
    const at = label ? labels.all.findIndex((l) => l.element === label) : -1;
    if (at < 0 || at === focused) return;
    focused = at;
    events.post(contract.EventKind.Focus, at);
  });

  // The program's Key for a key on the table, or undefined for none of its keys.
  function tableKey(event, tab) {
    if (tab) return event.shiftKey ? contract.Key.BackTab : contract.Key.Tab;
    switch (event.key) {
      case "ArrowLeft": return contract.Key.Left;
      case "ArrowRight": return contract.Key.Right;
      case "Home": return contract.Key.Home;
      case "End": return contract.Key.End;
      case "Enter": return contract.Key.Enter;
      case " ": return contract.Key.Space;
      default: return undefined;
    }
  }

  document.addEventListener("keydown", (event) => {
    if (dialogs.isOpen()) {
      dialogs.keydown(event);
      return;
    }
    // WebKitGTK names Shift+Tab "Unidentified" (GTK's ISO_Left_Tab); its key is still Tab.
    const tab = event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");
    if (menu.keydown(event, tab)) return;
    if (event.ctrlKey || event.metaKey || event.altKey || !keyboardOnTable()) return;
    const key = tableKey(event, tab);
    if (key === undefined) return;
    event.preventDefault();
    // A key held down moves the focus on and on, but lays or draws once: the program's focus
    // controller decides, told which presses are the key's repeats.
    events.post(contract.EventKind.Key, key, event.repeat);
  });
  // Space on a button clicks it on release; the table has already taken the key.
  document.addEventListener("keyup", (event) => {
    if (!dialogs.isOpen() && event.key === " " && keyboardOnTable()) event.preventDefault();
  });

  return { focus, restoreFocus, showFocus };
})();
