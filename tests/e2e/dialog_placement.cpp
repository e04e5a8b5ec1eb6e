// Where the table and the rules' windows open under a window manager, as the X server has
// them: the table's frame against the screen's work area, then each window's frame against
// the table's, for a number of message boxes in a row and one question, colour dialog and
// About box. Prints every offset in pixels and the worst, and fails past one pixel.
//   dialog_placement [BOXES]     (default 50; run it under Xvfb with a window manager)
#include "app/program.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <xcb/xcb.h>

using namespace zorbin;

namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The frame of a top-level window: its ancestor just below the root, where the server has it.
QRect serverFrame(const QWidget& window) {
    xcb_connection_t* c = connection();
    auto frame = static_cast<xcb_window_t>(window.winId());
    xcb_window_t root = XCB_WINDOW_NONE;
    for (;;) {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr), &std::free);
        if (!tree)
            return {};
        root = tree->root;
        if (tree->parent == root)
            break;
        frame = tree->parent;
    }
    const Owned<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr), &std::free);
    const Owned<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, frame, root, 0, 0),
                                        nullptr),
        &std::free);
    if (!size || !at)
        return {};
    const int border = 2 * size->border_width;
    return {at->dst_x, at->dst_y, size->width + border, size->height + border};
}

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// How far the centre of `inner` lies from that of `outer`, in pixels, halves included.
QPointF offCentre(const QRect& inner, const QRect& outer) {
    return {(2 * inner.x() + inner.width() - 2 * outer.x() - outer.width()) / 2.0,
            (2 * inner.y() + inner.height() - 2 * outer.y() - outer.height()) / 2.0};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 50;
    if (boxes < 1 || !qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        std::fprintf(stderr, "usage: dialog_placement [BOXES], on X (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    configureApplication();
    Program program;
    program.show();
    settle(500); // framed by now, and any move the frame brings is done
    const QRect table = serverFrame(program.frmTable);
    // The physical pixels of the screen, as the server counts them.
    const qreal ratio = program.frmTable.devicePixelRatioF();
    const QRect screen = program.frmTable.screen()->availableGeometry();
    const QRect work(QPoint(qRound(screen.x() * ratio), qRound(screen.y() * ratio)),
                     QSize(qRound(screen.width() * ratio), qRound(screen.height() * ratio)));
    double worst = 0;
    const auto report = [&](const char* what, const QRect& frame, const QRect& against) {
        const QPointF off = offCentre(frame, against);
        worst = std::max({worst, std::abs(off.x()), std::abs(off.y())});
        std::printf("%-8s frame %4d,%4d %3dx%-3d centre off by %5.1f, %5.1f\n", what, frame.x(),
                    frame.y(), frame.width(), frame.height(), off.x(), off.y());
    };
    report("table", table, work);

    // Each window is measured once framed and settled, then closed.
    const auto measured = [&](const char* what, const std::function<void()>& open) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            watch.stop();
            settle(200);
            report(what, serverFrame(*modal), table);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->done(0);
            else
                modal->close();
        });
        watch.start(5);
        open();
    };
    for (int i = 0; i < boxes; ++i)
        measured("message", [&] { program.table.message("このカードは出せません"); });
    measured("question", [&] { program.table.ask("チャレンジしますか？", Answer::No); });
    measured("colour", [&] { program.table.chooseColour(); });
    measured("about", [&] { program.table.showAbout(); });
    std::printf("worst: %.1f px off centre\n", worst);
    return worst <= 1.0 ? 0 : 1;
}
