#include "web/page.h"

#include "generated/version.h"
#include "view/table_layout.h"
#include "view/texts.h"

#include <emscripten.h>

// Each call hands its values to the page's script, Module.page (site/page.js); strings go as
// UTF-8 with their length.

namespace {

// clang-format off
EM_JS(void, jsWindow, (const char* start, const char* help, const char* about,
                      const char* menuName, const char* tableName, int back, int width,
                      int height), {
    Module.page.window({
        start: UTF8ToString(start), help: UTF8ToString(help), about: UTF8ToString(about),
        menuName: UTF8ToString(menuName), tableName: UTF8ToString(tableName), back, width,
        height});
});
EM_JS(void, jsLabel, (int at, const char* element, int index, int left, int top, int width,
                      int height, int back, int text, int textKind, int points, int underline,
                      int border, int alignRight, const char* caption, int visible,
                      int pressable), {
    Module.page.label(at, {
        element: UTF8ToString(element), index, left, top, width, height, back, text, textKind,
        points, underline: !!underline, border: !!border, alignRight: !!alignRight,
        caption: UTF8ToString(caption), visible: !!visible, pressable: !!pressable});
});
EM_JS(void, jsDialogs, (const char* title, const char* ok, const char* yes, const char* no,
                        const char* colourTitle, const char* colourDescription,
                        const char* close, const int* colours, const char* const* colourNames,
                        const char* aboutTitle, const char* iconName,
                        const char* version, const char* description, const char* disclaimer,
                        const int* aboutRects, int aboutWidth, int aboutHeight, int colourWidth,
                        int colourHeight, int messageWidth, int defaultPoints), {
    const ints = (p, n) => Array.from(HEAP32.subarray(p >> 2, (p >> 2) + n));
    Module.page.dialogs({
        title: UTF8ToString(title), ok: UTF8ToString(ok), yes: UTF8ToString(yes),
        no: UTF8ToString(no), colourTitle: UTF8ToString(colourTitle),
        colourDescription: UTF8ToString(colourDescription), close: UTF8ToString(close),
        colours: ints(colours, 4 * 5),
        colourNames: ints(colourNames, 4).map(name => UTF8ToString(name)),
        aboutTitle: UTF8ToString(aboutTitle), iconName: UTF8ToString(iconName),
        version: UTF8ToString(version), description: UTF8ToString(description),
        disclaimer: UTF8ToString(disclaimer), aboutRects: ints(aboutRects, 7 * 4),
        aboutWidth, aboutHeight, colourWidth, colourHeight, messageWidth, defaultPoints});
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
    return 1;
});
// clang-format on

int packed(zorbin::Rgb colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

using zorbin::view::layout::Rect;

void putRect(int* out, Rect rect) {
    out[0] = rect.left;
    out[1] = rect.top;
    out[2] = rect.width;
    out[3] = rect.height;
}

void buildDialogs() {
    namespace layout = zorbin::view::layout;
    namespace text = zorbin::view::text;
    int colours[4 * 5];
    for (int i = 0; i < 4; ++i) {
        putRect(colours + i * 5, layout::kColourButtons[static_cast<std::size_t>(i)].geometry);
        colours[i * 5 + 4] = packed(layout::kColourButtons[static_cast<std::size_t>(i)].back);
    }
    // The etched line: the grey line's span, and the white one's under it.
    const layout::LineLayout& grey = layout::kLine1Grey;
    const layout::LineLayout& white = layout::kLine1White;
    const Rect line{grey.from.x, grey.from.y, grey.to.x - grey.from.x,
                    white.from.y + white.width - grey.from.y};
    int about[7 * 4];
    const Rect rects[] = {layout::kPicIcon,
                          layout::kLblTitle,
                          layout::kLblVersion,
                          layout::kLblDescription,
                          layout::kLblDisclaimer,
                          layout::kCmdOK,
                          line};
    for (int i = 0; i < 7; ++i)
        putRect(about + i * 4, rects[i]);
    const std::string aboutTitle = std::string(text::kTitle) + text::kAboutCaptionSuffix;
    const std::string version = std::string(text::kVersionPrefix) + zorbin::version::kText;
    jsDialogs(text::kTitle, text::kOk, text::kYes, text::kNo, text::kColorTitle,
              text::kColorDescription, text::kClose, colours, layout::kColourNames,
              aboutTitle.c_str(), text::kIconName, version.c_str(), text::kDescription,
              text::kDisclaimer, about, layout::px(layout::kAboutClientWidth),
              layout::px(layout::kAboutClientHeight), layout::px(layout::kColorClientWidth),
              layout::px(layout::kColorClientHeight), layout::px(layout::kMessageMinWidth),
              layout::kDefaultPoints);
}

} // namespace

namespace zorbin::web::page {

void build() {
    namespace layout = view::layout;
    jsWindow(view::text::kMnuStart, view::text::kMnuHelp, view::text::kMnuHelpAbout,
             view::text::kMenuName, view::text::kTableName, packed(layout::kTableBack),
             layout::px(layout::kClientWidth), layout::px(layout::kClientHeight));
    for (std::size_t at = 0; at < view::kTableLabels; ++at) {
        const view::LabelEntry& label = view::kLabelEntries[at];
        const view::layout::LabelLayout& look = label.look;
        const view::layout::FontLook font = view::layout::fontLook(look.font);
        jsLabel(static_cast<int>(at), label.element().name, label.index, look.geometry.left,
                look.geometry.top, look.geometry.width, look.geometry.height, packed(look.back),
                packed(look.text), static_cast<int>(look.textKind), font.points, font.underline,
                look.border, look.alignRight, look.caption, look.visible,
                label.element().pressable);
    }
    buildDialogs();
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
    int raw[2] = {0, 0};
    const bool got = jsNextEvent(milliseconds, raw) != 0;
    event = {static_cast<EventKind>(raw[0]), raw[1]};
    return got;
}

int pauseMilliseconds() {
    return jsPause();
}

double now() {
    return emscripten_get_now();
}

} // namespace zorbin::web::page
