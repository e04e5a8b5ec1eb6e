#pragma once

#include "engine/table.h"
#include "win32/fonts.h"
#include "win32/label_window.h"

#include <memory>
#include <vector>
#include <windows.h>

namespace zorbin::win32 {

// The table's labels, one for each entry of view::kLabelEntries and in its order, with the
// fonts of their roles: found by the rules' Label or by a child window's id, and placed for the
// table's DPI.
class TableLabels {
public:
    // Makes every label a child of `table`; false if one of them could not be made.
    bool make(HWND table);
    // Places each label for `dpi`, in its role's font made for it. False where the fonts could
    // not be made: the labels are placed all the same, in the fonts they had.
    bool place(UINT dpi);

    // The label an element names, or none for an index outside its array.
    LabelWindow* label(Label label) const;
    // The label whose child window has this id, if one has.
    LabelWindow* ofId(int id) const;

private:
    FontSet fonts;
    std::vector<std::unique_ptr<LabelWindow>> labels;
};

} // namespace zorbin::win32
