// Asks for the game's face and its program the moment the page begins to arrive, so that on a
// slow link they come in one round trip after the page, not two. Each file is asked for by this
// build's version of it and checked against the digest the build wrote beside this script: a
// load never runs another build's file, nor a damaged one. The page's script takes the promises.
"use strict";
const zorbinFiles = (() => {
  const build = JSON.parse(document.getElementById("build").textContent);
  const version = (name) => build.files[name].sha256.slice(0, build.version);
  const address = (name) => `${name}?v=${version(name)}`;
  const integrity = (name) => `sha256-${btoa(String.fromCharCode(
    ...build.files[name].sha256.match(/../g).map((pair) => parseInt(pair, 16))))}`;

  // Why a file did not come: "offline" when the service worker, offline, holds no sound copy
  // of it; "load" for anything else (not found, damaged, of the wrong type, no network).
  const failure = (response) => {
    const error = new Error("Zorbin's files could not be loaded");
    error.reason = response && response.headers.get("Zorbin-Unavailable") ? "offline" : "load";
    return error;
  };
  const probe = (name) => fetch(address(name), { credentials: "same-origin" })
    .then(failure, () => failure(null));
  const checked = (name, priority) =>
    fetch(address(name), { integrity: integrity(name), credentials: "same-origin", priority })
      .then((response) => {
        if (!response.ok) throw failure(response);
        return response.arrayBuffer();
      }, () => probe(name).then((error) => { throw error; }));

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
    return { build, address, webAssembly: false };
  const face = checked("ipagp-zorbin.woff2", "high").then((data) => {
    const loaded = new FontFace("Zorbin Gothic", data);
    document.fonts.add(loaded);
    return loaded.load();
  });
  const binary = checked("zorbin.wasm", "low");
  const program = new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = address("zorbin.js");
    script.integrity = integrity("zorbin.js");
    script.fetchPriority = "low";
    script.onload = () => (typeof createZorbin === "function" ? resolve() : reject(failure(null)));
    script.onerror = () => probe("zorbin.js").then(reject);
    document.head.append(script);
  });
  // Nobody waits on them until the table shows; a failure meanwhile is the page's to tell.
  for (const promise of [face, binary, program]) promise.catch(() => {});
  return { build, address, webAssembly: true, face, binary, program };
})();
