#pragma once

#include "engine/table.h"
#include "ui/announcer.h"
#include "ui/focus_ring.h"
#include "ui/table_label.h"
#include "ui/table_layout.h"
#include "view/focus_controller.h"

#include <QFont>
#include <QMainWindow>
#include <array>
#include <cstddef>
#include <optional>

class QAction;
class QMenu;

namespace zorbin::ui {

// The table window: the menu, the four rows of 25 card slots, the seat captions, scores and
// call marks, the discard top, the pile and the turn labels, laid out as designed. It holds no
// game rule; it reports clicks and shows what it is told.
class FrmTable final : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmTable(QWidget* parent = nullptr);
    ~FrmTable() override;
    FrmTable(const FrmTable&) = delete;
    FrmTable& operator=(const FrmTable&) = delete;

    // The label an element names, or none for an index outside its array. A card slot is
    // made the first time it is asked for.
    TableLabel* label(Label label);
    // The label, or none while it has not been made (a hidden card slot) or lies outside.
    TableLabel* labelIfMade(Label label) const;
    TableLabel* seatCaption(int seat);
    QWidget* clientArea() const { return client; }
    QAction* mnuStart() const { return startAction; }
    QMenu* mnuHelp() const { return helpMenu; }
    QAction* mnuHelpAbout() const { return aboutAction; }
    // Speaks what happens at the table through a screen reader.
    Announcer& announcer() const { return *spokenNews; }
    void centreOnScreen();

signals:
    void startClicked();
    void aboutClicked();
    void cardClicked(int row, int index);
    void yamaClicked();
    // The window is closing: whatever waits inside it must stop.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TableLabel* makeLabel(const view::LabelEntry& entry);
    TableLabel* make(std::size_t position);
    static std::optional<std::size_t> placeOf(view::ElementRow row, int index);
    TableLabel* at(view::ElementRow row, int index);
    void buildMenu();
    void buildTable();
    // Carries out what a key did: moves the focus, then acts as a click on that label would.
    void carryOut(const view::FocusController::Answer& answer);
    void moveFocusTo(const view::FocusController::Answer& answer);
    // Qt moved the focus (QApplication::focusChanged): the table's focus is told where, when it
    // went to the table or one of its labels.
    void focusMoved(QWidget*, QWidget* now);
    // The keyboard's focus has moved or its label changed: the ring follows, once keys are used.
    void showFocus();

    QWidget* client = nullptr;
    QAction* startAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* aboutAction = nullptr;
    std::array<TableLabel*, view::kTableLabels> labels{}; // as view::kLabelEntries
    Announcer* spokenNews = nullptr;
    FocusRing* focusRing = nullptr;
    view::FocusController tableFocus;
    const std::array<QFont, layout::kFontKinds> fonts; // indexed by layout::FontKind
};

} // namespace zorbin::ui
