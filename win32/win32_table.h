#pragma once

#include "engine/table.h"
#include "view/speech.h"
#include "win32/announcer.h"
#include "win32/window_not_made.h"

#include <string>
#include <windows.h>

namespace zorbin::win32 {

class TableWindow;

// The rules' table on Win32: labels become the label windows' properties, messages and
// dialogs run modally over the table window, the pause waits in the message loop for a timer.
// What happens goes to the speech, which says it through `announcer` when a player listens:
// before each box and dialog, and whenever the rules give the message loop back.
// Once the window closes or the program is told to quit, closing() turns true and nothing
// more is shown. A box or dialog that cannot be made, or a pause without its timer, ends the
// program with status 1.
class Win32Table final : public Table, private view::SpeechFrontEnd {
public:
    // pause: the length of the computer players' pause in milliseconds.
    Win32Table(TableWindow& tableWindow, Announcer& announcer, int pause = 1000);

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
    // The speech's calls: the announcer (silent once closing), the discard top's description,
    // and the table window's message for the rest.
    void say(const std::string& sentence) override;
    void describeDiscard(const std::string& text) override;
    void restSoon() override;
    // Says `what` could not be made and ends the program with status 1.
    void notMade(const wchar_t* what = kWindowNotMade);

    TableWindow& window;
    Announcer& voice;
    view::Speech speech{*this};
    int pauseMilliseconds;
    bool closingDown = false;
};

} // namespace zorbin::win32
