#pragma once

#include "win32/modal_dialog.h"

namespace zorbin::win32 {

// The About box: the program's icon, title and version, the house rules and the disclaimer
// above an OK button. Enter, Esc, OK and the close box all close it.
class AboutBox final : public ModalDialog {
public:
    AboutBox();
    ~AboutBox() override;
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

private:
    void build() override;
    void load();
    void place(UINT dpi) override;
    void command(int id) override;
    bool handle(UINT message, WPARAM w, LPARAM l, INT_PTR& result) override;
    void paint(HDC dc) const;

    HICON icon = nullptr;
    UINT dpi = 96;
};

} // namespace zorbin::win32
