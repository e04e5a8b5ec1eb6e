#pragma once

#include "engine/table.h"
#include "win32/modal_dialog.h"

#include <optional>

namespace zorbin::win32 {

// The colour dialog: four buttons in the four colours, no captions. Tab moves between them
// in their order, the arrows as they lie on the screen (view::colour_keys); a click, Space or Enter
// on one chooses it, and the close box ends it; Esc does not, as there is no cancel button.
class ColorDialog final : public ModalDialog {
public:
    ColorDialog();
    // None if the dialog could not be made.
    std::optional<ColourChoice> choose(HWND owner);

private:
    void build() override;
    void place(UINT dpi) override;
    void command(int id) override;
    void closeBox() override;
    bool handle(UINT message, WPARAM w, LPARAM l, INT_PTR& result) override;
};

} // namespace zorbin::win32
