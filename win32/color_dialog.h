#pragma once

#include "engine/table.h"
#include "win32/modal_dialog.h"

namespace zorbin::win32 {

// The colour dialog: four buttons in the four colours, no captions. A colour button or the
// close box ends it; Esc and Enter do not, as there is neither a cancel nor a default button.
class ColorDialog final : public ModalDialog {
public:
    ColorDialog();
    ColourChoice choose(HWND owner);

private:
    void build() override;
    void place(UINT dpi) override;
    void command(int id) override;
    void closeBox() override;
    bool handle(UINT message, WPARAM w, LPARAM l, INT_PTR& result) override;
};

} // namespace zorbin::win32
