#include "web/window_description.h"

#include "engine/table.h"
#include "generated/version.h"
#include "view/colour_keys.h"
#include "view/elements.h"
#include "view/keyboard.h"
#include "view/table_layout.h"
#include "view/texts.h"
#include "web/page.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace zorbin::web {

namespace {

namespace layout = view::layout;
namespace text = view::text;

// A JSON string; '<' is escaped as well, so that the document can stand inside a script
// element of the page.
std::string quoted(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int packed(Rgb colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

// Builds one JSON object member by member.
class Object {
public:
    // A member whose value is JSON already.
    Object& addJson(std::string_view key, const std::string& json) {
        body += (body.empty() ? "" : ",") + quoted(key) + ":" + json;
        return *this;
    }
    Object& add(std::string_view key, std::string_view value) {
        return addJson(key, quoted(value));
    }
    Object& add(std::string_view key, const char* value) {
        return add(key, std::string_view(value));
    }
    Object& add(std::string_view key, int value) { return addJson(key, std::to_string(value)); }
    Object& add(std::string_view key, bool value) { return addJson(key, value ? "true" : "false"); }
    std::string json() const { return "{" + body + "}"; }

private:
    std::string body;
};

std::string array(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values)
        out += (out.empty() ? "" : ",") + std::to_string(value);
    return "[" + out + "]";
}

std::string rectangle(layout::Rect r) {
    return array({r.left, r.top, r.width, r.height});
}

std::string window() {
    return Object()
        .add("start", text::kMnuStart)
        .add("help", text::kMnuHelp)
        .add("about", text::kMnuHelpAbout)
        .add("menuName", text::kMenuName)
        .add("tableName", text::kTableName)
        .add("back", packed(layout::kTableBack))
        .add("width", layout::px(layout::kClientWidth))
        .add("height", layout::px(layout::kClientHeight))
        .json();
}

std::string labels() {
    std::string out;
    for (const view::LabelEntry& label : view::kLabelEntries) {
        const layout::LabelLayout& look = label.look;
        const layout::FontLook font = layout::fontLook(look.font);
        const std::string object =
            Object()
                .add("element", label.element().name)
                .add("index", label.index)
                .add("left", look.geometry.left)
                .add("top", look.geometry.top)
                .add("width", look.geometry.width)
                .add("height", look.geometry.height)
                .add("back", packed(look.back))
                .add("text", packed(look.text))
                .add("textKind", static_cast<int>(look.textKind))
                .add("points", font.points)
                .add("underline", font.underline)
                .add("border", look.border)
                .add("alignRight", look.alignRight)
                .add("caption", look.caption)
                .add("name", view::readerName(label, look.caption, std::nullopt))
                .add("visible", look.visible)
                .add("pressable", label.element().pressable)
                .json();
        out += (out.empty() ? "" : ",") + object;
    }
    return "[" + out + "]";
}

// Where each arrow goes from a colour button, by the page's names of the keys.
std::string colourArrows(ColourChoice from) {
    using view::colour_keys::after;
    using view::colour_keys::Arrow;
    return Object()
        .add("ArrowLeft", static_cast<int>(after(from, Arrow::Left)))
        .add("ArrowRight", static_cast<int>(after(from, Arrow::Right)))
        .add("ArrowUp", static_cast<int>(after(from, Arrow::Up)))
        .add("ArrowDown", static_cast<int>(after(from, Arrow::Down)))
        .json();
}

std::string dialogs() {
    std::string colours;
    // The buttons stand in the order of the blocks, as ColourChoice has them: each answers its own.
    for (std::size_t i = 0; i < 4; ++i) {
        const layout::ColourButtonLayout& button = layout::kColourButtons[i];
        colours += (colours.empty() ? "" : ",") +
                   Object()
                       .addJson("rect", rectangle(button.geometry))
                       .add("back", packed(button.back))
                       .add("name", layout::kColourNames[i])
                       .add("answer", static_cast<int>(i))
                       .addJson("arrows", colourArrows(static_cast<ColourChoice>(i)))
                       .json();
    }
    // The etched line: the grey line's span, and the white one's under it.
    const layout::LineLayout& grey = layout::kLine1Grey;
    const layout::LineLayout& white = layout::kLine1White;
    const layout::Rect line{grey.from.x, grey.from.y, grey.to.x - grey.from.x,
                            white.from.y + white.width - grey.from.y};
    const std::string about = Object()
                                  .addJson("icon", rectangle(layout::kPicIcon))
                                  .addJson("title", rectangle(layout::kLblTitle))
                                  .addJson("version", rectangle(layout::kLblVersion))
                                  .addJson("description", rectangle(layout::kLblDescription))
                                  .addJson("disclaimer", rectangle(layout::kLblDisclaimer))
                                  .addJson("ok", rectangle(layout::kCmdOK))
                                  .addJson("line", rectangle(line))
                                  .json();
    return Object()
        .add("title", text::kTitle)
        .add("ok", text::kOk)
        .add("yes", text::kYes)
        .add("no", text::kNo)
        .add("colourTitle", text::kColorTitle)
        .add("colourDescription", text::kColorDescription)
        .add("close", text::kClose)
        .addJson("colours", "[" + colours + "]")
        .add("aboutTitle", std::string(text::kTitle) + text::kAboutCaptionSuffix)
        .add("iconName", text::kIconName)
        .add("version", std::string(text::kVersionPrefix) + version::kText)
        .add("description", text::kDescription)
        .add("disclaimer", text::kDisclaimer)
        .addJson("aboutRects", about)
        .add("aboutWidth", layout::px(layout::kAboutClientWidth))
        .add("aboutHeight", layout::px(layout::kAboutClientHeight))
        .add("colourWidth", layout::px(layout::kColorClientWidth))
        .add("colourHeight", layout::px(layout::kColorClientHeight))
        .add("messageWidth", layout::px(layout::kMessageMinWidth))
        .json();
}

// The names the page's script knows the numbers of the program by: the enumerators' own. Each
// switch names every enumerator, as the compiler checks; the tables below take each value from
// 0 up to the first that has no name.
const char* nameOf(page::EventKind kind) {
    switch (kind) {
    case page::EventKind::None:
        return "None";
    case page::EventKind::Start:
        return "Start";
    case page::EventKind::About:
        return "About";
    case page::EventKind::Card:
        return "Card";
    case page::EventKind::Yama:
        return "Yama";
    case page::EventKind::Key:
        return "Key";
    case page::EventKind::Answer:
        return "Answer";
    case page::EventKind::Focus:
        return "Focus";
    }
    return nullptr;
}

const char* nameOf(view::keyboard::Key key) {
    using enum view::keyboard::Key;
    switch (key) {
    case Tab:
        return "Tab";
    case BackTab:
        return "BackTab";
    case Left:
        return "Left";
    case Right:
        return "Right";
    case Home:
        return "Home";
    case End:
        return "End";
    case Enter:
        return "Enter";
    case Space:
        return "Space";
    }
    return nullptr;
}

const char* nameOf(layout::TextColour colour) {
    using enum layout::TextColour;
    switch (colour) {
    case Fixed:
        return "Fixed";
    case SystemLabel:
        return "SystemLabel";
    case SystemWindowText:
        return "SystemWindowText";
    }
    return nullptr;
}

const char* nameOf(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    return nullptr;
}

const char* nameOf(ColourChoice choice) {
    using enum ColourChoice;
    switch (choice) {
    case Red:
        return "Red";
    case Blue:
        return "Blue";
    case Yellow:
        return "Yellow";
    case Green:
        return "Green";
    case Closed:
        return "Closed";
    }
    return nullptr;
}

// One enum as the page reads it: each enumerator's name and its number.
template <typename Enum> std::string numbered() {
    Object table;
    for (int value = 0; const char* name = nameOf(static_cast<Enum>(value)); ++value)
        table.add(name, value);
    return table.json();
}

std::string contract() {
    return Object()
        .addJson("EventKind", numbered<page::EventKind>())
        .addJson("Key", numbered<view::keyboard::Key>())
        .addJson("TextColour", numbered<layout::TextColour>())
        .addJson("Answer", numbered<Answer>())
        .addJson("ColourChoice", numbered<ColourChoice>())
        .json();
}

} // namespace

std::string windowDescription() {
    return Object()
        .addJson("window", window())
        .addJson("labels", labels())
        .addJson("dialogs", dialogs())
        .addJson("contract", contract())
        .json();
}

} // namespace zorbin::web
