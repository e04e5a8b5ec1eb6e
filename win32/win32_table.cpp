#include "win32/win32_table.h"

#include "win32/about_box.h"
#include "win32/color_dialog.h"
#include "win32/message_boxes.h"
#include "win32/message_loop.h"
#include "win32/table_window.h"
#include "win32/utf16.h"
#include "win32/window_not_made.h"

namespace zorbin::win32 {

Win32Table::Win32Table(TableWindow& tableWindow, Announcer& announcer, int pause)
    : window(tableWindow), voice(announcer), pauseMilliseconds(pause) {
    window.setRestHandler([this] { speech.atRest(); });
}

void Win32Table::setCaption(Label label, std::string_view text) {
    if (LabelWindow* shown = window.label(label))
        shown->setCaption(text);
}

void Win32Table::setBackColour(Label label, Rgb colour) {
    if (LabelWindow* shown = window.label(label))
        shown->setBackColour(colour);
}

void Win32Table::setTextColour(Label label, Rgb colour) {
    if (LabelWindow* shown = window.label(label))
        shown->setTextColour(colour);
}

void Win32Table::setVisible(Label label, bool visible) {
    if (LabelWindow* shown = window.label(label)) {
        shown->setVisible(visible);
        if (label.element == Element::player1)
            window.rowSlotShown(label.index, visible);
    }
}

void Win32Table::showsCard(Label label, CardId card) {
    speech.shows(label, card);
    if (LabelWindow* shown = window.label(label))
        shown->setShownCard(card);
}

void Win32Table::tell(const Happening& happening) {
    speech.happened(happening);
}

void Win32Table::say(const std::string& sentence) {
    if (!closingDown)
        voice.say(widen(sentence));
}

void Win32Table::describeDiscard(const std::string& text) {
    window.describeDiscard(widen(text));
}

void Win32Table::restSoon() {
    window.restSoon();
}

void Win32Table::notMade(const wchar_t* what) {
    closingDown = true;
    endForNotMade(what);
}

void Win32Table::message(std::string_view text) {
    if (closingDown)
        return;
    speech.beforeDialog();
    if (tableMessageBox(window.handle(), widen(text), MB_OK) == 0)
        notMade();
}

Answer Win32Table::ask(std::string_view text, Answer defaultButton) {
    if (closingDown)
        return defaultButton;
    speech.beforeDialog();
    const UINT type = MB_YESNO | (defaultButton == Answer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
    const int answer = tableMessageBox(window.handle(), widen(text), type);
    if (answer == 0)
        notMade();
    if (closingDown || (answer != IDYES && answer != IDNO))
        return defaultButton;
    return answer == IDYES ? Answer::Yes : Answer::No;
}

ColourChoice Win32Table::chooseColour() {
    if (closingDown)
        return ColourChoice::Closed;
    speech.beforeDialog();
    ColorDialog dialog;
    const std::optional<ColourChoice> chosen = dialog.choose(window.handle());
    if (!chosen)
        notMade();
    return closingDown || !chosen ? ColourChoice::Closed : *chosen;
}

void Win32Table::showAbout() {
    if (closingDown)
        return;
    speech.beforeDialog();
    AboutBox about;
    if (about.run(window.handle()) == -1)
        notMade();
}

void Win32Table::setBusy(bool busy) {
    window.setBusy(busy);
}

void Win32Table::pause() {
    // Waits in the message loop, so the window paints and answers while the thread sleeps.
    // Elapsed time decides; a dialog opened meanwhile holds the pause until it is closed. The
    // timer repeats, so a tick that a dialog's own loop took does not leave the wait hanging.
    if (closingDown)
        return;
    speech.atRest();
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(pauseMilliseconds);
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(pauseMilliseconds), nullptr);
    // Without its timer the wait would last until the next input, which may never come.
    if (timer == 0) {
        notMade(kTimerNotMade);
        return;
    }
    const bool going = pumpUntil([&] { return closingDown || GetTickCount64() >= deadline; });
    KillTimer(nullptr, timer);
    if (!going)
        closingDown = true;
}

} // namespace zorbin::win32
