#include "web/page.h"

#include "web/window_description.h"

#include <emscripten.h>

// Each call hands its values to the page's script, Module.page (site/page.js); strings go as
// UTF-8 with their length.

// Newer emscripten links only the JS library functions that code declares it uses, and its
// EM_JS bodies are not read for them: without this line UTF8ToString is missing, the first
// call that hands over a string throws, and the runtime drops that error once the module's
// promise has settled, so the page waits for a program that has stopped. Older emscripten has
// UTF8ToString in its runtime always, and no EM_JS_DEPS.
#ifdef EM_JS_DEPS
EM_JS_DEPS(zorbin_page, "$UTF8ToString");
#endif

namespace {

// clang-format off
EM_JS(void, jsBuild, (const char* description, int length), {
    Module.page.build(JSON.parse(UTF8ToString(description, length)));
});
EM_JS(void, jsCaption, (int at, const char* text, int length), {
    Module.page.caption(at, UTF8ToString(text, length));
});
EM_JS(void, jsBack, (int at, int colour), { Module.page.back(at, colour); });
EM_JS(void, jsText, (int at, int colour), { Module.page.text(at, colour); });
EM_JS(void, jsVisible, (int at, int visible), { Module.page.visible(at, !!visible); });
EM_JS(void, jsName, (int at, const char* text, int length), {
    Module.page.name(at, UTF8ToString(text, length));
});
EM_JS(void, jsDescription, (int at, const char* text, int length), {
    Module.page.description(at, UTF8ToString(text, length));
});
EM_JS(void, jsFocus, (int at), { Module.page.focus(at); });
EM_JS(void, jsShowFocus, (), { Module.page.showFocus(); });
EM_JS(void, jsSay, (const char* text, int length), {
    Module.page.say(UTF8ToString(text, length));
});
EM_JS(void, jsBusy, (int busy), { Module.page.busy(!!busy); });
EM_JS(void, jsMessage, (const char* text, int length), {
    Module.page.openMessage(UTF8ToString(text, length));
});
EM_JS(void, jsQuestion, (const char* text, int length, int yesIsDefault), {
    Module.page.openQuestion(UTF8ToString(text, length), !!yesIsDefault);
});
EM_JS(void, jsColours, (), { Module.page.openColours(); });
EM_JS(int, jsPause, (), { return Module.page.pauseMilliseconds(); });
EM_JS(void, jsAbout, (), { Module.page.openAbout(); });
EM_ASYNC_JS(int, jsNextEvent, (double milliseconds, int* event), {
    const next = await Module.page.nextEvent(milliseconds);
    if (!next)
        return 0;
    HEAP32[event >> 2] = next[0];
    HEAP32[(event >> 2) + 1] = next[1];
    HEAP32[(event >> 2) + 2] = next[2];
    return 1;
});
// clang-format on

int packed(zorbin::Rgb colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

namespace zorbin::web::page {

void build() {
    const std::string description = windowDescription();
    jsBuild(description.data(), length(description));
}

void setCaption(int label, std::string_view text) {
    jsCaption(label, text.data(), length(text));
}
void setBackColour(int label, Rgb colour) {
    jsBack(label, packed(colour));
}
void setTextColour(int label, Rgb colour) {
    jsText(label, packed(colour));
}
void setVisible(int label, bool visible) {
    jsVisible(label, visible);
}
void setName(int label, std::string_view name) {
    jsName(label, name.data(), length(name));
}
void setDescription(int label, std::string_view description) {
    jsDescription(label, description.data(), length(description));
}
void focus(int label) {
    jsFocus(label);
}
void showFocus() {
    jsShowFocus();
}
void say(std::string_view sentence) {
    jsSay(sentence.data(), length(sentence));
}
void setBusy(bool busy) {
    jsBusy(busy);
}
void openMessage(std::string_view text) {
    jsMessage(text.data(), length(text));
}
void openQuestion(std::string_view text, bool yesIsDefault) {
    jsQuestion(text.data(), length(text), yesIsDefault);
}
void openColours() {
    jsColours();
}
void openAbout() {
    jsAbout();
}

bool nextEvent(double milliseconds, Event& event) {
    int raw[3] = {0, 0, 0};
    const bool got = jsNextEvent(milliseconds, raw) != 0;
    event = {static_cast<EventKind>(raw[0]), raw[1], raw[2] != 0};
    return got;
}

int pauseMilliseconds() {
    return jsPause();
}

double now() {
    return emscripten_get_now();
}

} // namespace zorbin::web::page
