// Writes the program's icon, as drawn by the program itself, to a PNG file for the desktop.
#include "icons.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icon OUTPUT.png\n");
        return 2;
    }
    return zorbin::ui::programIcon().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
