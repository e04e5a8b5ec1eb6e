#include "app/program.h"
#include "app/startup_checks.h"
#include "app/termination.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    zorbin::catchTerminate();
    zorbin::DisplayCheck displayCheck(argc, argv);
    QApplication app(argc, argv);
    displayCheck.started();
    zorbin::warnWithoutJapaneseFont();
    zorbin::configureApplication();
    zorbin::Program program;
    zorbin::closeOnTerminate(program.frmTable);
    program.show();
    return QApplication::exec();
}
