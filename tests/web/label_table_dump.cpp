// Prints, as one JSON document, the table's client size and where every label of the element
// table stands, in logical pixels from the top left corner of the client area, with its text's
// colour at start, in the order the page builds them. The browser harness measures the page
// against it.
#include "view/elements.h"
#include "view/table_layout.h"

#include <cstdio>
#include <string>

namespace {

namespace layout = zorbin::view::layout;

// The text's colour at start as CSS computes it, or null where the system's colour is taken.
std::string textColour(const layout::LabelLayout& look) {
    if (look.textKind != layout::TextColour::Fixed)
        return "null";
    const zorbin::Rgb c = look.text;
    return "\"rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
           std::to_string(c.b) + ")\"";
}

std::string label(const zorbin::view::LabelEntry& entry) {
    const layout::Rect& r = entry.look.geometry;
    return R"({"element":")" + std::string(entry.element().name) + R"(","index":)" +
           std::to_string(entry.index) + R"(,"left":)" + std::to_string(r.left) + R"(,"top":)" +
           std::to_string(r.top) + R"(,"width":)" + std::to_string(r.width) + R"(,"height":)" +
           std::to_string(r.height) + R"(,"border":)" + (entry.look.border ? "true" : "false") +
           R"(,"text":)" + textColour(entry.look) + "}";
}

} // namespace

int main() {
    std::string labels;
    for (const zorbin::view::LabelEntry& entry : zorbin::view::kLabelEntries)
        labels += (labels.empty() ? "" : ",") + label(entry);
    const std::string json = R"({"client":{"width":)" +
                             std::to_string(layout::px(layout::kClientWidth)) + R"(,"height":)" +
                             std::to_string(layout::px(layout::kClientHeight)) + R"(},"labels":[)" +
                             labels + "]}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
