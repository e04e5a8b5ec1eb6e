#include "app/program.h"
#include "app/startup_checks.h"
#include "app/termination.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    zorbin::DisplayCheck displayCheck;
    QApplication app(argc, argv);
    displayCheck.started();
    zorbin::warnWithoutJapaneseFont();
    zorbin::configureApplication();
    zorbin::Program program;
    program.show();
    zorbin::closeOnTerminate(program.frmTable);
    return QApplication::exec();
}
