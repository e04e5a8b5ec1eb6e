#include "fonts.h"
#include "frm_table.h"
#include "game.h"
#include "game_wiring.h"
#include "icons.h"
#include "module1.h"
#include "qt_table.h"
#include "random_source.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbin"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(zorbin::ui::programIcon()));
    zorbin::ui::installApplicationFont();

    zorbin::Module1 state;
    zorbin::ui::FrmTable frmTable;
    zorbin::ui::QtTable table(frmTable);
    zorbin::ClockRandom random;
    zorbin::Game game(state, table, random);
    zorbin::ui::connectGame(frmTable, game);

    frmTable.centreOnScreen();
    frmTable.show();
    return QApplication::exec();
}
