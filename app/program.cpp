#include "program.h"

#include "fonts.h"
#include "game_wiring.h"
#include "icons.h"

#include <QApplication>

namespace zorbin {

Program::Program(int pauseMilliseconds) : table(frmTable, pauseMilliseconds) {
    ui::connectGame(frmTable, game);
}

void Program::show() {
    frmTable.centreOnScreen();
    frmTable.show();
}

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("Zorbin"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(ui::programIcon());
    ui::installApplicationFont();
}

} // namespace zorbin
