#include "app/game_wiring.h"

#include "engine/game.h"
#include "ui/frm_table.h"

namespace zorbin {

void connectGame(ui::FrmTable& window, Game& game) {
    const auto queued = Qt::QueuedConnection;
    QObject::connect(
        &window, &ui::FrmTable::startClicked, &window, [&game] { game.mnuStartClick(); }, queued);
    QObject::connect(
        &window, &ui::FrmTable::aboutClicked, &window, [&game] { game.mnuHelpAboutClick(); },
        queued);
    QObject::connect(
        &window, &ui::FrmTable::cardClicked, &window,
        [&game](int row, int index) { game.cardClick(rowOf(row), index); }, queued);
    QObject::connect(
        &window, &ui::FrmTable::yamaClicked, &window, [&game] { game.yamaClick(); }, queued);
}

} // namespace zorbin
