// The floors the game's start-up is measured against, timed by first_frame_clock as the game is.
//   startup_floor minimal   an empty top-level QWidget of the table's size
//   startup_floor label     the same with one QLabel of the menu's Japanese text, in the
//                           application font the game sets, so the Japanese face is loaded
#include "ui/fonts.h"
#include "ui/table_layout.h"
#include "view/texts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool label = argc == 2 && std::strcmp(argv[1], "label") == 0;
    if (argc != 2 || (!label && std::strcmp(argv[1], "minimal") != 0)) {
        std::fprintf(stderr, "usage: startup_floor minimal|label\n");
        return 2;
    }
    QApplication app(argc, argv);
    // Before any widget, as the game does: under a window made earlier the label is first
    // laid out in the platform's default face and that face's Japanese fallback, two font
    // files the game never opens.
    if (label)
        zorbin::ui::installApplicationFont();
    QWidget window;
    if (label) {
        auto* start =
            new QLabel(QString::fromUtf8(zorbin::view::text::kMnuStart).remove(u'&'), &window);
        start->move(4, 2);
    }
    // The table window's size, its 18-pixel menu bar included: the same backing store to fill.
    namespace layout = zorbin::ui::layout;
    window.resize(layout::px(layout::kClientWidth), layout::px(layout::kClientHeight) + 18);
    window.show();
    return QApplication::exec();
}
