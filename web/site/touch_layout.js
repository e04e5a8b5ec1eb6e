// The touch layout: the same labels, menu and dialogs as the desktop table, arranged for a
// finger. The page asks it first whether the desktop table, scaled to fit, can be touched: on
// a coarse pointer, a card's visible strip narrower than a finger's target means it cannot,
// and then this places every label in CSS pixels by the screen's shape instead of by the
// twips. The elements stay the page's own, so their names, focus and keys stay as they are.
"use strict";

const touchLayout = (() => {
  const TARGET = 44; // the least side of anything a finger presses, in CSS pixels
  const coarse = matchMedia("(pointer: coarse)");
  const root = document.documentElement;

  // The sizes at the smallest phone, 360 x 640 either way up; a larger screen scales them up
  // to half as large again.
  const MENU = 48, LINE = 22, GAP = 6, MARGIN = 8;
  const CARD = [56, 76], PILE = 64, BACK = [30, 40], BACK_STEP = 12;
  const CAPTIONS = [[0, 96], [100, 72], [176, 68]]; // seat caption, score, call mark: left, width
  const TURN = 124, ARROW = 36;
  const CENTRE = CARD[0] + 12 + PILE + 16 + TURN + 4 + ARROW; // the discard top to the arrow

  let active = false;

  // Whether the page shows this layout at the desktop table's `scale`: the strip of a card
  // its right neighbour leaves is the slots' step.
  function chosen(scale, labels) {
    const row = labels.filter((l) => l.look.element === "player1");
    const strip = (row[1].rect[0] - row[0].rect[0]) * scale;
    active = coarse.matches && strip < TARGET;
    root.classList.toggle("touch", active);
    return active;
  }
  function follow(refit) {
    coarse.addEventListener("change", refit);
  }

  // A long press opens no menu of the browser's over the game.
  document.addEventListener("contextmenu", (event) => {
    if (active) event.preventDefault();
  });

  function fit({ windowElement, menubar, table, labels, width, height }) {
    const ratio = window.devicePixelRatio || 1;
    const landscape = width > height;
    const unit = Math.max(1, Math.min(1.5, landscape ? Math.min(width / 640, height / 360)
                                                     : Math.min(width / 360, height / 640)));
    const px = (value) => Math.round(value * unit * ratio) / ratio;
    const snap = (value) => Math.round(value * ratio) / ratio;
    root.style.setProperty("--scale", "1");
    root.style.setProperty("--line", `${Math.max(1, Math.round(ratio)) / ratio}px`);
    root.style.setProperty("--unit", String(unit));
    root.classList.remove("cramped");
    Object.assign(windowElement.style, { left: "0px", top: "0px", width: `${width}px`,
                                         height: `${height}px` });
    menubar.style.height = `${px(MENU)}px`;
    Object.assign(table.style, { left: "0px", top: `${px(MENU)}px`, width: `${width}px`,
                                 height: `${snap(height - px(MENU))}px` });

    const find = (element) => labels.filter((l) => l.look.element === element);
    let lowest = 0, rightmost = 0;
    const place = (label, left, top, w, h) => {
      Object.assign(label.element.style, { left: `${snap(left)}px`, top: `${snap(top)}px`,
                                           width: `${snap(w)}px`, height: `${snap(h)}px` });
      lowest = Math.max(lowest, top + h);
      rightmost = Math.max(rightmost, left + w);
    };
    const slots = find("player1").length;
    const margin = px(MARGIN), gap = px(GAP), line = px(LINE);
    const [cardWidth, cardHeight] = CARD.map(px);

    // A seat's block: its caption line, then its row. The computers' cards are backs drawn
    // close, every one still showing an edge, since nobody taps them.
    function captions(n, left, top) {
      ["seatCaption", "tensu", "callMark"].forEach((element, i) =>
        place(find(element)[n], left + px(CAPTIONS[i][0]), top, px(CAPTIONS[i][1]), line));
    }
    const seatHeight = line + px(4) + px(BACK[1]);
    function seat(n, left, top, room) {
      captions(n, left, top);
      const [backWidth, backHeight] = BACK.map(px);
      const step = Math.min(px(BACK_STEP), (room - backWidth) / (slots - 1));
      find(`player${n + 1}`).forEach((label, i) =>
        place(label, left + i * step, top + line + px(4), backWidth, backHeight));
    }
    // The discard top, the pile, and beside them whose turn it is, the draw due and the way
    // round.
    function centre(left, top, room) {
      const x = left + Math.max(0, (room - px(CENTRE)) / 2);
      place(find("ba")[0], x, top, cardWidth, cardHeight);
      place(find("yama")[0], x + cardWidth + px(12), top, px(PILE), cardHeight);
      const words = x + cardWidth + px(12) + px(PILE) + px(16);
      place(find("Label5")[0], words, top + px(8), px(TURN), line);
      place(find("drow")[0], words, top + px(16) + line, px(TURN), line);
      place(find("muki")[0], words + px(TURN) + px(4), top + px(6), px(ARROW), px(ARROW));
    }
    // The human's row: lines of cards, each card's visible part at least a target square, as
    // many a line as the room takes, the lines as far apart as the room allows.
    function hand(left, top, room, below) {
      captions(0, left, top);
      const most = Math.max(1, Math.floor((room - cardWidth) / px(TARGET + 2)) + 1);
      const lines = Math.ceil(slots / most);
      const across = Math.ceil(slots / lines);
      const step = across > 1 ? Math.min(cardWidth + gap, (room - cardWidth) / (across - 1))
                              : 0;
      const rows = top + line + px(4);
      const down = lines > 1 ? Math.max(px(TARGET + 2), Math.min(cardHeight + gap,
                                        (below - rows - cardHeight) / (lines - 1))) : 0;
      find("player1").forEach((label, i) =>
        place(label, left + (i % across) * step, rows + Math.floor(i / across) * down,
              cardWidth, cardHeight));
      return rows + (lines - 1) * down + cardHeight;
    }
    // The blocks of a column top down, the room to spare shared between them.
    function column(blocks, top, bottom) {
      const needed = blocks.reduce((sum, [h]) => sum + h, 0);
      const spare = Math.max(gap, Math.min(px(24), (bottom - top - needed) / blocks.length));
      let y = top + spare / 2;
      for (const [h, lay] of blocks) {
        lay(y);
        y += h + spare;
      }
    }

    const top = gap, bottom = height - px(MENU) - margin;
    const seatBlock = (n, left, room) => [seatHeight, (y) => seat(n, left, y, room)];
    const centreBlock = (left, room) => [cardHeight, (y) => centre(left, y, room)];
    if (landscape) {
      // The computers and the middle of the table on the left; the human's row on the right,
      // as long as it can be.
      const room = Math.max(px(CENTRE), px(CAPTIONS[2][0] + CAPTIONS[2][1]));
      column([seatBlock(3, margin, room), seatBlock(2, margin, room), seatBlock(1, margin, room),
              centreBlock(margin, room)], top, bottom);
      const left = margin + room + px(12);
      hand(left, top + gap, width - margin - left, bottom);
    } else {
      // The seats in the desktop's order, top down: the human's row last, given what is left.
      const room = width - 2 * margin;
      const lines = Math.ceil(slots / (Math.floor((room - cardWidth) / px(TARGET + 2)) + 1));
      const handHeight = line + px(4) + (lines - 1) * px(TARGET + 2) + cardHeight;
      column([seatBlock(3, margin, room), seatBlock(2, margin, room), centreBlock(margin, room),
              seatBlock(1, margin, room),
              [handHeight, (y) => hand(margin, y, room, Math.max(bottom, y + handHeight))]],
             top, bottom);
    }
    // A screen smaller than the layout's least scrolls to the rest of it, as the desktop
    // table's does.
    const wide = Math.max(width, snap(rightmost + margin));
    const high = Math.max(height, snap(px(MENU) + lowest + margin));
    if (wide > width || high > height) {
      root.classList.add("cramped");
      Object.assign(windowElement.style, { width: `${wide}px`, height: `${high}px` });
      Object.assign(table.style, { width: `${wide}px`, height: `${snap(high - px(MENU))}px` });
    }
  }

  // A box or dialog in the touch layout: laid out by the page's flow at the touch sizes, and
  // put where it leaves the discard top and the turn label in sight: above, below, right or
  // left of the middle of the table, the first side it fits whole, or else the largest.
  function placeDialog(element, client, placed) {
    if (!active) return false;
    client.style.width = "";
    client.style.height = "";
    for (const [child] of placed) {
      for (const edge of ["left", "top", "width", "height"]) child.style[edge] = "";
    }
    const ratio = window.devicePixelRatio || 1;
    const kept = ["ba", "Label5", "drow", "muki"].map((name) =>
      document.querySelector(`.label[data-element="${name}"]`).getBoundingClientRect());
    const around = {
      left: Math.min(...kept.map((r) => r.left)), top: Math.min(...kept.map((r) => r.top)),
      right: Math.max(...kept.map((r) => r.right)),
      bottom: Math.max(...kept.map((r) => r.bottom)),
    };
    const width = root.clientWidth, height = root.clientHeight;
    const sides = [
      { left: 0, top: 0, width, height: around.top },
      { left: 0, top: around.bottom, width, height: height - around.bottom },
      { left: around.right, top: 0, width: width - around.right, height },
      { left: 0, top: 0, width: around.left, height },
    ];
    const margin = 4;
    const tried = sides.map((side) => {
      element.style.setProperty("--room-width", `${Math.max(0, side.width - 2 * margin)}px`);
      element.style.setProperty("--room-height", `${Math.max(0, side.height - 2 * margin)}px`);
      const box = element.getBoundingClientRect();
      // Held to the room, a box that needs more scrolls.
      const whole = side.height >= 2 * margin + TARGET && side.width >= 2 * margin + TARGET &&
                    element.scrollHeight <= element.clientHeight + 1 &&
                    element.scrollWidth <= element.clientWidth + 1;
      return { side, whole, box: { width: box.width, height: box.height } };
    });
    const best = tried.find((t) => t.whole) ||
      tried.reduce((a, b) => (b.side.width * b.side.height > a.side.width * a.side.height
                              ? b : a));
    const { side, box } = best;
    element.style.setProperty("--room-width", `${Math.max(0, side.width - 2 * margin)}px`);
    element.style.setProperty("--room-height", `${Math.max(0, side.height - 2 * margin)}px`);
    const at = (start, room, extent) =>
      Math.round((start + Math.max(margin, (room - extent) / 2)) * ratio) / ratio;
    element.style.left = `${at(side.left, side.width, box.width)}px`;
    element.style.top = `${at(side.top, side.height, box.height)}px`;
    return true;
  }

  return { chosen, follow, fit, placeDialog };
})();
