// The events the page hands the program, which takes one at a time: what comes while it works
// waits here, in order.
"use strict";

// The numbers the page and the program share (the events' kinds, the keys, the text colours,
// the answers) are the program's enums, named by its description: the page writes
// contract.Key.Tab, never a number, and the site's assembly checks each name it writes.
const contract = {};

const events = (() => {
  const queue = [];
  let wake = null;
  let waited = false;

  function post(kind, value = 0, repeat = false) {
    queue.push([kind, value | 0, repeat ? 1 : 0]);
    if (wake) wake();
  }
  function next(milliseconds) {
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

  return { post, next, waited: () => waited };
})();
