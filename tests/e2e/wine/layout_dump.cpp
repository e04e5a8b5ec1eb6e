// Prints, as one JSON document, where every element of the table window and of its dialogs
// should stand, in logical pixels from the top left corner of its client area, each table
// label and colour button with its child-window id. A harness that reads the real window
// compares against it, scaled by the window's DPI.
#include "view/elements.h"
#include "view/table_layout.h"
#include "win32/control_ids.h"

#include <cstdio>
#include <string>

namespace {

namespace layout = zorbin::view::layout;
namespace ids = zorbin::win32::ids;

std::string rect(layout::Rect r) {
    return R"({"left":)" + std::to_string(r.left) + R"(,"top":)" + std::to_string(r.top) +
           R"(,"width":)" + std::to_string(r.width) + R"(,"height":)" + std::to_string(r.height) +
           "}";
}

std::string size(int widthTwips, int heightTwips) {
    return R"({"width":)" + std::to_string(layout::px(widthTwips)) + R"(,"height":)" +
           std::to_string(layout::px(heightTwips)) + "}";
}

std::string element(int id, const std::string& name, layout::Rect r) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","rect":)" + rect(r) +
           "}";
}

// A label's name as the harness reports it: "cardSlot(seat,slot)", "tensu(seat)", "ba" ...
std::string nameOf(const zorbin::view::LabelEntry& label) {
    const zorbin::view::ElementEntry& element = label.element();
    if (element.spoken == zorbin::view::Spoken::Card)
        return "cardSlot(" + std::to_string(label.seat) + "," + std::to_string(label.index) + ")";
    if (element.seat == zorbin::view::kIndexIsSeat)
        return std::string(element.name) + "(" + std::to_string(label.index) + ")";
    return element.name;
}

std::string tableLabels() {
    std::string out;
    for (const zorbin::view::LabelEntry& label : zorbin::view::kLabelEntries)
        out += (out.empty() ? "" : ",") +
               element(ids::labelId(label.row, label.index), nameOf(label), label.look.geometry);
    return out;
}

std::string colourButtons() {
    std::string out;
    for (int block = 0; block < 4; ++block)
        out += (block ? "," : "") +
               element(ids::kColourButtonBase + block, layout::kColourNames[block],
                       layout::kColourButtons[static_cast<std::size_t>(block)].geometry);
    return out;
}

} // namespace

int main() {
    // The About box's OK button is the dialogs' standard IDOK.
    constexpr int kIdOk = 1;
    const std::string json = R"({"table":{"client":)" +
                             size(layout::kClientWidth, layout::kClientHeight) +
                             R"(,"elements":[)" + tableLabels() + R"(]},"colour":{"client":)" +
                             size(layout::kColorClientWidth, layout::kColorClientHeight) +
                             R"(,"elements":[)" + colourButtons() + R"(]},"about":{"client":)" +
                             size(layout::kAboutClientWidth, layout::kAboutClientHeight) +
                             R"(,"elements":[)" + element(kIdOk, "OK", layout::kCmdOK) + "]}}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
