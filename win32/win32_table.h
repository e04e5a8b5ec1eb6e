#pragma once

#include "engine/table.h"

#include <string>
#include <windows.h>

namespace zorbin::win32 {

class TableWindow;

// The rules' table on Win32: labels become the label windows' properties, messages and
// dialogs run modally over the table window, the pause waits in the message loop for a timer.
// Once the window closes or the program is told to quit, closing() turns true and nothing
// more is shown.
class Win32Table final : public Table {
public:
    // pause: the length of the computer players' pause in milliseconds.
    explicit Win32Table(TableWindow& tableWindow, int pause = 1000);

    void setCaption(Label label, std::string_view text) override;
    void setBackColour(Label label, Rgb colour) override;
    void setTextColour(Label label, Rgb colour) override;
    void setVisible(Label label, bool visible) override;
    void message(std::string_view text) override;
    Answer ask(std::string_view text, Answer defaultButton) override;
    ColourChoice chooseColour() override;
    void showAbout() override;
    void showsCard(Label label, CardId card) override;
    void tell(const Happening& happening) override;
    void setBusy(bool busy) override;
    void pause() override;
    bool closing() const override { return closingDown; }

    // The window is closing: every wait ends and nothing more is shown.
    void windowClosing() { closingDown = true; }

private:
    // Puts what happened since the last time into the news text, in one go: before the
    // window waits.
    void sayWhatHappened();

    TableWindow& window;
    int pauseMilliseconds;
    std::string untold;
    HWND news = nullptr;
    bool closingDown = false;
};

} // namespace zorbin::win32
