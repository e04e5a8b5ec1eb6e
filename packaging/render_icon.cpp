// Writes the program's icon, as the program itself draws it: for the desktop, PNGs at every
// size under hicolor (or at the sizes given) and a scalable SVG, named by the application id;
// for a web app, one PNG of the icon a launcher may cut to its own shape, on a ground colour.
//   render_icon ICON-THEME-DIR APP-ID [SIZE...]
//   render_icon --maskable FILE SIZE GROUND
#include "ui/icon_drawing.h"
#include "ui/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace {

std::optional<int> sizeOf(const char* text) {
    const int size = std::atoi(text);
    if (size <= 0 || size > 4096)
        return std::nullopt;
    return size;
}

int themeIcons(const QDir& theme, const QString& name, const std::vector<int>& sizes) {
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

int maskableIcon(const QString& file, int size, const QColor& ground) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    zorbin::ui::drawMaskableProgramIcon(painter, ground);
    painter.end();
    // Opaque to the edges: written without an alpha channel.
    return image.convertToFormat(QImage::Format_RGB32).save(file) ? 0 : 1;
}

int usage() {
    std::fprintf(stderr, "usage: render_icon ICON-THEME-DIR APP-ID [SIZE...]\n"
                         "       render_icon --maskable FILE SIZE GROUND\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--maskable") == 0) {
        const std::optional<int> size = argc == 5 ? sizeOf(argv[3]) : std::nullopt;
        const QColor ground(QString::fromLatin1(argc == 5 ? argv[4] : ""));
        if (!size || !ground.isValid())
            return usage();
        return maskableIcon(QString::fromLocal8Bit(argv[2]), *size, ground);
    }
    if (argc < 3)
        return usage();
    std::vector<int> sizes(std::begin(zorbin::ui::kIconSizes), std::end(zorbin::ui::kIconSizes));
    if (argc > 3)
        sizes.clear();
    for (int i = 3; i < argc; ++i) {
        const std::optional<int> size = sizeOf(argv[i]);
        if (!size)
            return usage();
        sizes.push_back(*size);
    }
    return themeIcons(QDir(QString::fromLocal8Bit(argv[1])), QString::fromLocal8Bit(argv[2]),
                      sizes);
}
