// The checks over the page's scripts (web/site/*.js), which the web build's tests run with the
// packages the lock file pins. The page's files are classic scripts inlined one after the other
// into one script element: each declares its object at the top, and the others use it.
import js from "@eslint/js";
import globals from "globals";

// Each file's own objects, which the files after it in index.html call.
const declared = {
  "loader.js": ["zorbinFiles"],
  "touch_layout.js": ["touchLayout"],
  "events.js": ["contract", "events"],
  "layout.js": ["layout"],
  "labels.js": ["labels"],
  "menu.js": ["menu"],
  "dialogs.js": ["dialogs"],
  "keys.js": ["keys"],
  "announcer.js": ["announcer"],
  "page.js": [],
};
// The program's script, emscripten's, defines its factory.
const program = { createZorbin: "readonly" };

const readonly = (names) => Object.fromEntries(names.map((name) => [name, "readonly"]));

export default [
  js.configs.recommended,
  {
    files: ["web/site/*.js"],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: "script",
      globals: { ...globals.browser, ...program },
    },
    rules: {
      // A file's own objects are the page's globals, used by the other files.
      "no-unused-vars": ["error", { vars: "local" }],
      eqeqeq: "error",
      // One script of many files, whose names must not hide each other's.
      "no-shadow": "error",
      "no-var": "error",
      "prefer-const": "error",
      strict: ["error", "global"],
    },
  },
  ...Object.keys(declared).map((file) => ({
    files: [`web/site/${file}`],
    languageOptions: {
      globals: readonly(Object.entries(declared)
        .filter(([other]) => other !== file).flatMap(([, names]) => names)),
    },
  })),
  {
    files: ["tests/web/lint/*.mjs"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.node },
  },
];
