#include "ui/game_wiring.h"

#include "engine/game.h"
#include "ui/frm_table.h"

namespace zorbin::ui {

void connectGame(FrmTable& window, Game& game) {
    const auto queued = Qt::QueuedConnection;
    QObject::connect(
        &window, &FrmTable::startClicked, &window, [&game] { game.mnuStartClick(); }, queued);
    QObject::connect(
        &window, &FrmTable::aboutClicked, &window, [&game] { game.mnuHelpAboutClick(); }, queued);
    QObject::connect(
        &window, &FrmTable::cardClicked, &window,
        [&game](int row, int index) { game.cardClick(rowOf(row), index); }, queued);
    QObject::connect(
        &window, &FrmTable::yamaClicked, &window, [&game] { game.yamaClick(); }, queued);
}

} // namespace zorbin::ui
