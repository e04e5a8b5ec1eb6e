#include "ui/frm_table.h"

#include "ui/fonts.h"
#include "ui/frame_centring.h"
#include "ui/icons.h"
#include "ui/table_area.h"
#include "ui/window_states.h"
#include "ui/x11_window.h"
#include "view/texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace zorbin::ui {

namespace {

// A menu bar item chosen by its key stays current this long (ms): Qt's own 100, and a margin.
constexpr int kMenuItemLetGo = 150;

} // namespace

// One font per kind, made with the window: a hundred and more labels share them.
FrmTable::FrmTable(QWidget* parent)
    : QMainWindow(parent), fonts{fontFor(layout::FontKind::Default),
                                 fontFor(layout::FontKind::Gothic12),
                                 fontFor(layout::FontKind::Gothic9Underlined)} {
    installTableLabelAccessibility();
    installAnnouncerAccessibility();
    setWindowTitle(QString::fromUtf8(view::text::kTitle));
    setWindowIcon(programIcon());
    // A resizable frame with system menu, minimise and close, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    refuseStatesNotOffered(*this);
    buildMenu();
    buildTable();
    // Another X client may destroy the window (xdotool windowclose, say): the program then
    // ends as if it had been closed, rather than live on with nothing to show.
    x11::whenDestroyedByOthers(*this, [this] { close(); });
    resize(layout::px(layout::kClientWidth),
           layout::px(layout::kClientHeight) + menuBar()->sizeHint().height());
    x11::askFrameExtents(*this); // answered before the event loop shows the window
}

void FrmTable::buildMenu() {
    menuBar()->setAccessibleName(QString::fromUtf8(view::text::kMenuName));
    startAction = menuBar()->addAction(QString::fromUtf8(view::text::kMnuStart));
    startAction->setObjectName(QStringLiteral("mnuStart"));
    helpMenu = menuBar()->addMenu(QString::fromUtf8(view::text::kMnuHelp));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    aboutAction = helpMenu->addAction(QString::fromUtf8(view::text::kMnuHelpAbout));
    aboutAction->setObjectName(QStringLiteral("mnuHelpAbout"));
    // A deal gives the keyboard back to the table (view::FocusController::dealt).
    connect(startAction, &QAction::triggered, this, [this] {
        moveFocusTo(tableFocus.dealt());
        // Alt+S makes ｽﾀｰﾄ the menu bar's current item for a moment, and Qt tells a reader the
        // item has the focus but not that the table has it again: tell it once the item lets go.
        QTimer::singleShot(kMenuItemLetGo, this, [] {
            if (QWidget* focused = QApplication::focusWidget()) {
                QAccessibleEvent focus(focused, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
    });
    connect(startAction, &QAction::triggered, this, &FrmTable::startClicked);
    connect(aboutAction, &QAction::triggered, this, &FrmTable::aboutClicked);
}

TableLabel* FrmTable::makeLabel(const view::LabelEntry& entry) {
    const layout::LabelLayout& look = entry.look;
    auto* label = new TableLabel(entry, client);
    label->setGeometry(layout::toQRect(look.geometry));
    label->setBackColour(layout::qColorOf(look.back));
    switch (look.textKind) {
    case layout::TextColour::Fixed:
        label->setTextColour(layout::qColorOf(look.text));
        break;
    case layout::TextColour::SystemLabel:
        label->setTextColour(QApplication::palette().color(QPalette::WindowText));
        break;
    case layout::TextColour::SystemWindowText:
        label->setTextColour(QApplication::palette().color(QPalette::Text));
        break;
    }
    label->setFont(fonts[static_cast<std::size_t>(look.font)]);
    label->setBorder(look.border);
    label->setAlignRight(look.alignRight);
    label->setCaption(QString::fromUtf8(look.caption));
    label->setVisible(look.visible);
    return label;
}

void FrmTable::buildTable() {
    client = new TableArea(this);
    client->setObjectName(QStringLiteral("frmTableClient"));
    client->setAccessibleName(QString::fromUtf8(view::text::kTableName));
    client->setAutoFillBackground(true);
    // The table itself holds the keyboard while no label does, at start and after a deal.
    client->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, layout::qColorOf(layout::kTableBack));
    client->setPalette(palette);
    setCentralWidget(client);

    // The labels hidden at start, the card slots, are made when first asked for: a hundred
    // widgets fewer to make, name and lay out before the first frame.
    for (std::size_t at = 0; at < view::kTableLabels; ++at)
        if (view::kLabelEntries[at].look.visible)
            make(at);
    spokenNews = new Announcer(client);
    focusRing = new FocusRing(client);
    connect(qApp, &QApplication::focusChanged, this, &FrmTable::focusMoved);
}

// The focus moves as the children go, after this class's part of the window has gone: the ring
// must stop following it first.
FrmTable::~FrmTable() {
    disconnect(qApp, &QApplication::focusChanged, this, &FrmTable::focusMoved);
}

TableLabel* FrmTable::make(std::size_t position) {
    const view::LabelEntry& entry = view::kLabelEntries[position];
    TableLabel* made = makeLabel(entry);
    // Every card row reports its clicks; the rules decide which of them count.
    const std::optional<Element> element = entry.element().element;
    if (element == Element::player1 || element == Element::yama || element == Element::ba)
        made->setFocusPolicy(Qt::TabFocus); // moved between by the keyboard model, not by Qt
    if (element == Element::player1)
        connect(made, &TableLabel::showing, this,
                [this, slot = entry.index](bool shown) { tableFocus.rowSlotShown(slot, shown); });
    if (element && isRow(*element)) {
        const int seat = entry.seat;
        connect(made, &TableLabel::clicked, this,
                [this, seat](int index) { emit cardClicked(seat, index); });
    } else if (element == Element::yama) {
        connect(made, &TableLabel::clicked, this, &FrmTable::yamaClicked);
    }
    // Stacked as if made in the table's order, so that a card still lies over its left
    // neighbour, takes the clicks in the overlap and is met by a reader in its place.
    if (spokenNews) {
        QWidget* above = spokenNews;
        for (std::size_t later = position + 1; later < view::kTableLabels; ++later)
            if (labels[later]) {
                above = labels[later];
                break;
            }
        made->stackUnder(above);
    }
    labels[position] = made;
    return made;
}

std::optional<std::size_t> FrmTable::placeOf(view::ElementRow row, int index) {
    const std::optional<std::size_t> position = view::positionOf(row, index);
    Q_ASSERT_X(position, "FrmTable::label", "index outside the element array");
    return position;
}

TableLabel* FrmTable::at(view::ElementRow row, int index) {
    const std::optional<std::size_t> position = placeOf(row, index);
    if (!position)
        return nullptr;
    return labels[*position] ? labels[*position] : make(*position);
}

TableLabel* FrmTable::label(Label label) {
    return at(view::rowOf(label.element), label.index);
}

TableLabel* FrmTable::labelIfMade(Label label) const {
    const std::optional<std::size_t> position = placeOf(view::rowOf(label.element), label.index);
    return position ? labels[*position] : nullptr;
}

TableLabel* FrmTable::seatCaption(int seat) {
    return at(view::ElementRow::seatCaption, seat);
}

// Tab and Shift+Tab go round the table's stops only. Qt also asks here when the focused card is
// hidden, as the row closes up after the last card was laid: the focus then settles in the row.
bool FrmTable::focusNextPrevChild(bool next) {
    const auto* focused = qobject_cast<const TableLabel*>(focusWidget());
    if (focused && focused->isHidden() && focused->row() == view::ElementRow::player1) {
        moveFocusTo(tableFocus.moved());
        return true;
    }
    using view::keyboard::Key;
    carryOut(tableFocus.press(next ? Key::Tab : Key::BackTab, false));
    return true;
}

void FrmTable::keyPressEvent(QKeyEvent* event) {
    using view::keyboard::Key;
    std::optional<Key> key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = Key::Left;
        break;
    case Qt::Key_Right:
        key = Key::Right;
        break;
    case Qt::Key_Home:
        key = Key::Home;
        break;
    case Qt::Key_End:
        key = Key::End;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = Key::Enter;
        break;
    case Qt::Key_Space:
        key = Key::Space;
        break;
    default:
        break;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                               Qt::MetaModifier | Qt::ShiftModifier));
    if (!key || !plain) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const view::FocusController::Answer answer = tableFocus.press(*key, event->isAutoRepeat());
    if (!answer.handled) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    carryOut(answer);
}

void FrmTable::carryOut(const view::FocusController::Answer& answer) {
    moveFocusTo(answer);
    // The same signals as a click on the label: the same queued call and the same guards.
    if (answer.action == view::keyboard::Action::LayCard)
        emit cardClicked(0, answer.focus.card);
    else if (answer.action == view::keyboard::Action::Draw)
        emit yamaClicked();
}

void FrmTable::moveFocusTo(const view::FocusController::Answer& answer) {
    TableLabel* target = answer.label ? label(*answer.label) : nullptr;
    if (target && !target->isHidden())
        target->setFocus(Qt::TabFocusReason);
    else
        client->setFocus(Qt::OtherFocusReason);
    showFocus();
}

// A click on a card gives Qt's focus to the table itself, and a screen reader may put it on any
// stop: the keys go on from there.
void FrmTable::focusMoved(QWidget*, QWidget* now) {
    const auto* label = qobject_cast<const TableLabel*>(now);
    if (now == client)
        tableFocus.tableFocused();
    else if (label && label->parentWidget() == client)
        tableFocus.focused(label->row(), label->index());
    showFocus();
}

void FrmTable::showFocus() {
    auto* focused = qobject_cast<TableLabel*>(focusWidget());
    focusRing->ring(
        tableFocus.ringShows() && focused && focused->parentWidget() == client ? focused : nullptr);
}

void FrmTable::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreFrameOn(*this, screen->availableGeometry());
}

// A click on the table while a message box or dialog waits over it can make the table the
// active window where no window manager keeps the dialog in front; give the activation back so
// that the keyboard still answers the dialog.
bool FrmTable::event(QEvent* event) {
    // Keys come to the window's own QWindow, which exists once it is shown; see eventFilter.
    if (event->type() == QEvent::Show && windowHandle())
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::WindowActivate) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this)
            modal->activateWindow();
    }
    return QMainWindow::event(event);
}

// With a screen reader listening, Qt's AT-SPI bridge holds back every key the window gets until
// the reader has seen it, then posts it again to the same window. The Alt of Alt+H comes back
// after the menu it opened has taken the keyboard, and the window would hand it to that menu,
// which closes on Alt. A key posted again to this window while a menu is open was pressed before
// the menu opened and is not the menu's: it is dropped.
bool FrmTable::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && !event->spontaneous() && watched == windowHandle() &&
        QApplication::activePopupWidget() != nullptr)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void FrmTable::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    QMainWindow::closeEvent(event);
}

} // namespace zorbin::ui
