#include "win32/table_window.h"

#include "view/texts.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/gdi_object.h"
#include "win32/table_messages.h"
#include "win32/utf16.h"

namespace zorbin::win32 {

namespace {

constexpr wchar_t kClassName[] = L"ZorbinTable";

// Registered once for the process, by the first table made; its background brush lasts as long
// as the class.
bool registerTableClass(HINSTANCE instance, WNDPROC procedure) {
    static const Brush background(CreateSolidBrush(colourRef(view::layout::kTableBack)));
    if (!background)
        return false;
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = background.get();
    type.lpszClassName = kClassName;
    return RegisterClassExW(&type) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

TableWindow::TableWindow(HINSTANCE instance) {
    if (!LabelWindow::registerClass(instance) || !registerTableClass(instance, procedure) ||
        !menu.made())
        return;
    window = CreateWindowExW(0, kClassName, widen(view::text::kTitle).c_str(), TableFrame::kStyle,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                             menu.handle(), instance, this);
    if (!window)
        return;
    menu.takenOver();
    frame.windowMade();
    complete = labels.make(window) && labels.place(frame.dpi());
    if (!complete)
        return;
    // No focus ring until a key is used, whatever the system's setting for keyboard marks: a
    // click gives a card the focus, and the mouse player's table must look as it always has.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

TableWindow::~TableWindow() {
    if (IsWindow(window))
        DestroyWindow(window);
}

void TableWindow::setBusy(bool waiting) {
    busy = waiting;
    // Shown at once where the pointer is over the table, not only at its next move.
    POINT at;
    if (GetCursorPos(&at) && GetAncestor(WindowFromPoint(at), GA_ROOT) == window)
        SetCursor(LoadCursorW(nullptr, waiting ? IDC_WAIT : IDC_ARROW));
}

void TableWindow::restSoon() {
    if (restPosted)
        return;
    restPosted = true;
    PostMessageW(window, messages::kAtRest, 0, 0);
}

void TableWindow::describeDiscard(const std::wstring& text) const {
    labels.label({Element::ba})->setDescription(text);
}

bool TableWindow::key(WPARAM virtualKey, LPARAM flags) {
    const view::FocusController::Answer answer = focus.press(virtualKey, flags);
    if (answer.action == view::keyboard::Action::LayCard)
        events.post({Element::player1, answer.focus.card});
    else if (answer.action == view::keyboard::Action::Draw)
        events.post({Element::yama});
    return answer.handled;
}

LRESULT TableWindow::handle(UINT message, WPARAM w, LPARAM l) {
    if (const std::optional<LRESULT> done = handleGame(message, w, l))
        return *done;
    if (const std::optional<LRESULT> done = handleKeyboard(message, w, l))
        return *done;
    if (const std::optional<LRESULT> done = handleFrame(message, w, l))
        return *done;
    return DefWindowProcW(window, message, w, l);
}

void TableWindow::command(WPARAM w, LPARAM l) {
    if (l != 0) {
        // A stop's button or a label, clicked or pressed by a reader.
        if (HIWORD(w) == BN_CLICKED)
            events.clicked(LOWORD(w));
        return;
    }
    if (LOWORD(w) == ids::kMnuStart) {
        focus.dealt();
        events.start();
    } else if (LOWORD(w) == ids::kMnuHelpAbout) {
        events.about();
    }
}

// The menu's commands, the clicks and the rules' rest.
std::optional<LRESULT> TableWindow::handleGame(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        command(w, l);
        return 0;
    case messages::kClicked:
        events.take(w, l);
        return 0;
    case messages::kAtRest:
        restPosted = false;
        if (atRest)
            atRest();
        return 0;
    default:
        return std::nullopt;
    }
}

// The keys, the focus among the stops and whether its ring shows.
std::optional<LRESULT> TableWindow::handleKeyboard(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case messages::kStopKey:
        return key(w, l) ? 1 : 0;
    case messages::kStopFocused:
        focus.stopFocused(static_cast<int>(w));
        return 0;
    case WM_KEYDOWN:
        if (key(w, l))
            return 0;
        return std::nullopt;
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
        if (cues.change(w))
            focus.repaintStops();
        return std::nullopt;
    case WM_QUERYUISTATE:
        return cues.query(DefWindowProcW(window, message, w, l));
    case messages::kSettleFocus:
        focus.settle();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE && !HIWORD(w)) {
            focus.activated();
            return 0;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The frame itself: drawing the stops, the pointer, the dpi, closing and ending.
std::optional<LRESULT> TableWindow::handleFrame(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_DRAWITEM:
        if (const LabelWindow* stop = labels.ofId(static_cast<int>(w))) {
            stop->draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            return TRUE;
        }
        return std::nullopt;
    case WM_SETCURSOR:
        if (busy) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return TRUE;
        }
        return std::nullopt;
    case WM_DPICHANGED:
        frame.dpiChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        // Where the fonts for the new DPI cannot be made, the captions keep the size they had.
        labels.place(frame.dpi());
        return 0;
    case WM_CLOSE:
        events.closing();
        DestroyWindow(window);
        return 0;
    case WM_ENDSESSION:
        // The session ends: nothing is kept, so the program may end here and now.
        if (w)
            ExitProcess(0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return std::nullopt;
    }
}

LRESULT CALLBACK TableWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TableWindow*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TableWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

} // namespace zorbin::win32
