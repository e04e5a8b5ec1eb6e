#include "program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorbin::configureApplication();
    zorbin::Program program;
    program.show();
    return QApplication::exec();
}
