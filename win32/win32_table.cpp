#include "win32/win32_table.h"

#include "view/spoken_words.h"
#include "win32/about_box.h"
#include "win32/color_dialog.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/message_boxes.h"
#include "win32/message_loop.h"
#include "win32/table_window.h"
#include "win32/utf16.h"

namespace zorbin::win32 {

Win32Table::Win32Table(TableWindow& tableWindow, int pause)
    : window(tableWindow), pauseMilliseconds(pause) {
    news = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, window.handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kNews)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window.handle(), GWLP_HINSTANCE)), nullptr);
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
    if (LabelWindow* shown = window.label(label))
        shown->setVisible(visible);
}

void Win32Table::showsCard(Label label, CardId card) {
    if (LabelWindow* shown = window.label(label))
        shown->setShownCard(card);
}

void Win32Table::tell(const Happening& happening) {
    untold += view::words::sentence(happening);
}

void Win32Table::sayWhatHappened() {
    if (untold.empty())
        return;
    SetWindowTextW(news, widen(untold).c_str());
    untold.clear();
}

void Win32Table::message(std::string_view text) {
    if (closingDown)
        return;
    sayWhatHappened();
    tableMessageBox(window.handle(), widen(text), MB_OK);
}

Answer Win32Table::ask(std::string_view text, Answer defaultButton) {
    if (closingDown)
        return defaultButton;
    sayWhatHappened();
    const UINT type = MB_YESNO | (defaultButton == Answer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
    const int answer = tableMessageBox(window.handle(), widen(text), type);
    if (closingDown || (answer != IDYES && answer != IDNO))
        return defaultButton;
    return answer == IDYES ? Answer::Yes : Answer::No;
}

ColourChoice Win32Table::chooseColour() {
    if (closingDown)
        return ColourChoice::Closed;
    sayWhatHappened();
    ColorDialog dialog;
    const ColourChoice chosen = dialog.choose(window.handle());
    return closingDown ? ColourChoice::Closed : chosen;
}

void Win32Table::showAbout() {
    if (closingDown)
        return;
    sayWhatHappened();
    AboutBox about;
    about.run(window.handle());
}

void Win32Table::setBusy(bool busy) {
    window.setBusy(busy);
}

void Win32Table::pause() {
    // Waits in the message loop, so the window paints and answers while the thread sleeps.
    // Elapsed time decides; a dialog opened meanwhile holds the pause until it is closed. The
    // timer repeats, so a tick that a dialog's own loop took does not leave the wait hanging.
    sayWhatHappened();
    if (closingDown)
        return;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(pauseMilliseconds);
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(pauseMilliseconds), nullptr);
    const bool going = pumpUntil([&] { return closingDown || GetTickCount64() >= deadline; });
    KillTimer(nullptr, timer);
    if (!going)
        closingDown = true;
}

} // namespace zorbin::win32
