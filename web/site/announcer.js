// What the page says to a screen reader: the program's sentences, through the polite live
// region.
"use strict";

const announcer = (() => {
  const voice = document.getElementById("voice");
  return {
    // A new node each time, so that a sentence said twice in a row is read twice.
    say(sentence) {
      const said = document.createElement("p");
      said.textContent = sentence;
      voice.replaceChildren(said);
    },
    // Leaves the region empty, so that nothing in it is read again as news.
    hush() {
      voice.replaceChildren();
    },
  };
})();
