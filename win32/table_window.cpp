#include "win32/table_window.h"

#include "view/texts.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/frame_placement.h"
#include "win32/utf16.h"

#include <algorithm>

namespace zorbin::win32 {

namespace {

constexpr wchar_t kClassName[] = L"ZorbinTable";
// A resizable frame with system menu, minimise and close, but no maximise button.
constexpr DWORD kStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;

// Clicks wait in the queue as these, so that their handlers run from the message loop.
constexpr UINT kStartClicked = WM_APP + 10;
constexpr UINT kAboutClicked = WM_APP + 11;
constexpr UINT kCardClicked = WM_APP + 12; // wParam the row, lParam the index
constexpr UINT kYamaClicked = WM_APP + 13;
constexpr UINT kSettleFocus = WM_APP + 14;
constexpr UINT kAtRest = WM_APP + 15;

using view::keyboard::Focus;
using view::keyboard::Key;
using view::keyboard::Stop;

std::optional<Key> tableKey(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB:
        return GetKeyState(VK_SHIFT) < 0 ? Key::BackTab : Key::Tab;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_RETURN:
        return Key::Enter;
    case VK_SPACE:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

} // namespace

TableWindow::TableWindow(HINSTANCE instance)
    : background(CreateSolidBrush(colourRef(view::layout::kTableBack))) {
    if (!LabelWindow::registerClass(instance))
        return;
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = background;
    type.lpszClassName = kClassName;
    if (!RegisterClassExW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return;

    buildMenu();
    window =
        CreateWindowExW(0, kClassName, widen(view::text::kTitle).c_str(), kStyle, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, instance, this);
    if (!window) {
        DestroyMenu(menu);
        return;
    }
    dpi = GetDpiForWindow(window);
    buildTable();
    complete = std::ranges::all_of(labels, [](const auto& made) { return made->handle(); });
    if (!complete)
        return;
    placeAll();
    // No focus ring until a key is used, whatever the system's setting for keyboard marks: a
    // click gives a card the focus, and the mouse player's table must look as it always has.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

void TableWindow::changeUiState(WPARAM w) {
    if (!(HIWORD(w) & UISF_HIDEFOCUS) || (LOWORD(w) != UIS_SET && LOWORD(w) != UIS_CLEAR))
        return;
    const bool hidden = LOWORD(w) == UIS_SET;
    if (hidden == focusHidden)
        return;
    focusHidden = hidden;
    for (const Stop stop : {Stop::Row, Stop::Pile, Stop::Discard})
        if (stop != Stop::Row || cardsInRow() > 0)
            InvalidateRect(label(*view::keyboard::labelOf({stop, focus.card}))->handle(), nullptr,
                           FALSE);
}

TableWindow::~TableWindow() {
    if (IsWindow(window))
        DestroyWindow(window);
    DeleteObject(background);
}

void TableWindow::buildMenu() {
    menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, ids::kMnuStart, widen(view::text::kMnuStart).c_str());
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, ids::kMnuHelpAbout, widen(view::text::kMnuHelpAbout).c_str());
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(help),
                widen(view::text::kMnuHelp).c_str());
}

void TableWindow::buildTable() {
    labels.reserve(view::kTableLabels);
    for (const view::LabelEntry& entry : view::kLabelEntries)
        labels.push_back(
            std::make_unique<LabelWindow>(window, ids::labelId(entry.row, entry.index), entry));
}

LabelWindow* TableWindow::labelOfId(int id) const {
    const std::optional<ids::LabelOfId> named = ids::labelOfId(id);
    return named ? labels[*view::positionOf(named->row, named->index)].get() : nullptr;
}

LabelWindow* TableWindow::label(Label label) const {
    const std::optional<std::size_t> position = view::positionOf(label);
    return position ? labels[*position].get() : nullptr;
}

void TableWindow::placeAll() {
    fonts.make(dpi);
    for (const auto& shown : labels)
        shown->place(dpi, fonts);
}

SIZE TableWindow::frameSize(UINT forDpi) {
    RECT frame{0, 0, scaled(view::layout::px(view::layout::kClientWidth), forDpi),
               scaled(view::layout::px(view::layout::kClientHeight), forDpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, 0, forDpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void TableWindow::show(int how) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SIZE size = frameSize(dpi);
    // The menu bar wraps onto a second line in a narrow frame, which the estimate above misses.
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    size.cy += scaled(view::layout::px(view::layout::kClientHeight), dpi) - client.bottom;
    const POINT at = placeInWorkArea(work, size);
    SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, how);
    UpdateWindow(window);
}

void TableWindow::setBusy(bool waiting) {
    busy = waiting;
    // Shown at once where the pointer is over the table, not only at its next move.
    POINT at;
    if (GetCursorPos(&at) && GetAncestor(WindowFromPoint(at), GA_ROOT) == window)
        SetCursor(LoadCursorW(nullptr, waiting ? IDC_WAIT : IDC_ARROW));
}

void TableWindow::labelClicked(int id) {
    const std::optional<ids::LabelOfId> clicked = ids::labelOfId(id);
    if (!clicked)
        return;
    const view::LabelEntry& entry =
        view::kLabelEntries[*view::positionOf(clicked->row, clicked->index)];
    // Every card row reports its clicks; the rules decide which of them count.
    const std::optional<Element> element = entry.element().element;
    if (element && isRow(*element))
        PostMessageW(window, kCardClicked, static_cast<WPARAM>(entry.seat), entry.index);
    else if (element == Element::yama)
        PostMessageW(window, kYamaClicked, 0, 0);
}

int TableWindow::cardsInRow() const {
    int cards = 0;
    while (cards < kRowSlots && label({Element::player1, cards})->visible())
        ++cards;
    return cards;
}

bool TableWindow::holdsFocus() const {
    const HWND focused = GetFocus();
    return focused && (focused == window || IsChild(window, focused));
}

void TableWindow::focusOn(Focus wanted) {
    focus = wanted;
    const std::optional<Label> stop = view::keyboard::labelOf(wanted);
    SetFocus(stop ? label(*stop)->handle() : window);
}

// Where Windows put the focus itself: a click on a stop, or a reader's move.
void TableWindow::stopFocused(int id) {
    const std::optional<ids::LabelOfId> named = ids::labelOfId(id);
    if (!named)
        return;
    if (named->row == view::ElementRow::player1)
        focus = {Stop::Row, named->index};
    else if (named->row == view::ElementRow::yama)
        focus.stop = Stop::Pile;
    else if (named->row == view::ElementRow::ba)
        focus.stop = Stop::Discard;
}

void TableWindow::rowChanged() {
    if (settling)
        return;
    settling = true;
    PostMessageW(window, kSettleFocus, 0, 0);
}

// A focused card that was hidden gave its focus to the table; it comes back to the card now in
// its place. While a box or a dialog holds the focus, the table's is only noted.
void TableWindow::settleFocus() {
    settling = false;
    const Focus settled = view::keyboard::settle(focus, cardsInRow());
    if (holdsFocus())
        focusOn(settled);
    else
        focus = settled;
}

void TableWindow::restSoon() {
    if (restPosted)
        return;
    restPosted = true;
    PostMessageW(window, kAtRest, 0, 0);
}

void TableWindow::describeDiscard(const std::wstring& text) const {
    label({Element::ba})->setDescription(text);
}

bool TableWindow::key(WPARAM virtualKey) {
    const std::optional<Key> pressed = tableKey(virtualKey);
    return pressed && key(*pressed);
}

// The first key the table takes shows the focus ring from then on. An action is the click on
// the focused stop, posted as a click is.
bool TableWindow::key(Key pressed) {
    const view::keyboard::Outcome outcome = view::keyboard::press(pressed, focus, cardsInRow());
    if (!outcome.handled)
        return false;
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    focusOn(outcome.focus);
    if (outcome.action == view::keyboard::Action::LayCard)
        labelClicked(ids::labelId(view::ElementRow::player1, outcome.focus.card));
    else if (outcome.action == view::keyboard::Action::Draw)
        labelClicked(ids::kYama);
    return true;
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
        // A stop's button, clicked or pressed by a reader.
        if (HIWORD(w) == BN_CLICKED)
            labelClicked(LOWORD(w));
        return;
    }
    if (LOWORD(w) == ids::kMnuStart)
        PostMessageW(window, kStartClicked, 0, 0);
    else if (LOWORD(w) == ids::kMnuHelpAbout)
        PostMessageW(window, kAboutClicked, 0, 0);
}

// The menu's commands, the clicks and what they post for the rules' handlers.
std::optional<LRESULT> TableWindow::handleGame(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        command(w, l);
        return 0;
    case LabelWindow::kLabelClicked:
        labelClicked(static_cast<int>(w));
        return 0;
    case kStartClicked:
        // A new deal: the table has the keyboard, no stop has it, the next Tab goes to the row.
        if (holdsFocus())
            focusOn({});
        else
            focus = {};
        if (on.start)
            on.start();
        return 0;
    case kAboutClicked:
        if (on.about)
            on.about();
        return 0;
    case kCardClicked:
        if (on.card)
            on.card(static_cast<int>(w), static_cast<int>(l));
        return 0;
    case kYamaClicked:
        if (on.yama)
            on.yama();
        return 0;
    case kAtRest:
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
    case LabelWindow::kStopKey:
        return key(w) ? 1 : 0;
    case LabelWindow::kStopFocused:
        stopFocused(static_cast<int>(w));
        return 0;
    case WM_KEYDOWN:
        if (key(w))
            return 0;
        return std::nullopt;
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
        changeUiState(w);
        return std::nullopt;
    case WM_QUERYUISTATE:
        return (DefWindowProcW(window, message, w, l) & ~UISF_HIDEFOCUS) |
               (focusHidden ? UISF_HIDEFOCUS : 0);
    case kSettleFocus:
        settleFocus();
        return 0;
    case WM_ACTIVATE:
        // Back from a box or another program: the focus returns to its stop, not to the frame.
        if (LOWORD(w) != WA_INACTIVE && !HIWORD(w)) {
            focusOn(view::keyboard::settle(focus, cardsInRow()));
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
        if (const LabelWindow* stop = labelOfId(static_cast<int>(w))) {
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
    case WM_DPICHANGED: {
        dpi = HIWORD(w);
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        placeAll();
        return 0;
    }
    case WM_CLOSE:
        if (on.closing)
            on.closing();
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
