#include "app/program.h"

#include "app/game_wiring.h"
#include "generated/version.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/table_style.h"
#include "ui/x11_window.h"
#include "view/texts.h"

#include <QApplication>

namespace zorbin {

Program::Program(const ProgramSetup& setup)
    : table(frmTable, setup.pauseMilliseconds),
      game(state, setup.decorate ? setup.decorate(table) : table,
           setup.random ? *setup.random : clockRandom) {
    connectGame(frmTable, game);
}

void Program::show() {
    // Mapped once the window manager has answered the frame asked for as the window was made.
    ui::x11::whenFrameExtentsKnown(frmTable, [this] {
        if (table.closing()) {
            QCoreApplication::quit(); // closed before it was ever shown, by a signal say
            return;
        }
        frmTable.centreOnScreen();
        frmTable.show();
    });
}

void configureApplication() {
    QApplication::setStyle(new ui::TableStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QString::fromUtf8(view::text::kTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(version::kText));
    // The Wayland app_id; the X11 class stays the application's name, which the launcher
    // entry names as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(version::kAppId));
    QApplication::setWindowIcon(ui::programIcon());
    ui::installApplicationFont();
}

} // namespace zorbin
