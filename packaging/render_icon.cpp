// Writes the program's icon, as the program itself draws it, for the desktop: PNGs at every
// size under hicolor (or at the sizes given) and a scalable SVG, named by the application id.
//   render_icon ICON-THEME-DIR APP-ID [SIZE...]
#include "ui/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> sizes(std::begin(zorbin::ui::kIconSizes), std::end(zorbin::ui::kIconSizes));
    if (argc > 3)
        sizes.clear();
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 4096)
            argc = 0;
        sizes.push_back(size);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_icon ICON-THEME-DIR APP-ID [SIZE...]\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : sizes) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(dir) || !zorbin::ui::programIcon()
                                       .pixmap(size, size)
                                       .save(theme.filePath(dir + "/" + name + ".png")))
            return 1;
    }
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(theme.filePath("scalable/apps/" + name + ".svg"));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Zorbin"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    zorbin::ui::drawProgramIcon(painter);
    return painter.end() ? 0 : 1;
}
