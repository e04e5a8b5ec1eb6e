/*
 * Creates the label windows and finds them again by label or id. The vector follows the order of
 * view::kLabelEntries, so a position from view::positionOf indexes it directly; make must
 * therefore run before any lookup.
 */
#include "win32/table_labels.h"

#include "win32/control_ids.h"

#include <algorithm>

namespace zorbin::win32 {

bool TableLabels::make(HWND table) {
    labels.reserve(view::kTableLabels);
    for (const view::LabelEntry& entry : view::kLabelEntries)
        labels.push_back(
            std::make_unique<LabelWindow>(table, ids::labelId(entry.row, entry.index), entry));
    // Checked after the loop, so a label whose window failed still fills its slot and later
    // positions stay right.
    return std::ranges::all_of(labels, [](const auto& made) { return made->handle(); });
}

bool TableLabels::place(UINT dpi) {
    const bool fontsMade = fonts.make(dpi);
    for (const auto& shown : labels)
        shown->place(dpi, fonts);
    return fontsMade;
}

LabelWindow* TableLabels::label(Label label) const {
    const std::optional<std::size_t> position = view::positionOf(label);
    return position ? labels[*position].get() : nullptr;
}

LabelWindow* TableLabels::ofId(int id) const {
    const std::optional<ids::LabelOfId> named = ids::labelOfId(id);
    return named ? labels[*view::positionOf(named->row, named->index)].get() : nullptr;
}

} // namespace zorbin::win32
