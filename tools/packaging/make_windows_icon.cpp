// Writes the Windows program's icon file from the program's own drawing, or checks that the
// committed one is still what the drawing gives (the Windows build has no Qt to draw it):
//   make_windows_icon ICO-FILE            writes it
//   make_windows_icon --check ICO-FILE    fails if the file differs from a fresh one
#include "ui/icons.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <cstring>

namespace {

// Explorer, the task bar, the title bar and Alt+Tab ask for these at 100 % to 200 % scaling.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
// From this size on an image is stored as PNG, which Windows reads from Vista on; the smaller
// ones as bitmaps, which every Windows and every icon reader takes.
constexpr int kPngFrom = 256;
// 96 dpi, so that the PNG's pHYs chunk does not depend on the screen Qt was started with.
constexpr int kDotsPerMeter = 3780;

void put16(QByteArray& out, int value) {
    char bytes[2];
    qToLittleEndian(static_cast<quint16>(value), bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, qsizetype value) {
    char bytes[4];
    qToLittleEndian(static_cast<quint32>(value), bytes);
    out.append(bytes, 4);
}

// As the program's window icon is drawn, one pixel per pixel.
QImage rendered(int size) {
    QImage image = zorbin::ui::programIcon()
                       .pixmap(QSize(size, size), 1.0)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        qFatal("make_windows_icon: Qt wrote no PNG");
    return bytes;
}

// A bitmap of twice the height: the colour rows, then the 1-bit mask rows, each bottom up.
// Windows draws a 32-bit image by its alpha and uses the mask only where alpha is not
// honoured, so the mask keeps what is at least half opaque.
QByteArray dib(const QImage& image) {
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    QByteArray out;
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, size);
    put32(out, 2 * qsizetype{size});
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    put32(out, 0);  // BI_RGB
    put32(out, (4 * qsizetype{size} + maskStride) * size);
    for (int i = 0; i < 4; ++i) // resolution and palette: none
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            const char bgra[4] = {
                static_cast<char>(qBlue(row[x])), static_cast<char>(qGreen(row[x])),
                static_cast<char>(qRed(row[x])), static_cast<char>(qAlpha(row[x]))};
            out.append(bgra, 4);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) < 128)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        out.append(mask);
    }
    return out;
}

// ICONDIR, one ICONDIRENTRY per image, then the images.
QByteArray iconFile() {
    QList<QByteArray> images;
    for (const int size : kSizes)
        images.append(size >= kPngFrom ? png(rendered(size)) : dib(rendered(size)));
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<int>(images.size()));
    qsizetype offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = kSizes[i];
        out.append(static_cast<char>(size % 256)); // 0 stands for 256
        out.append(static_cast<char>(size % 256));
        out.append('\0'); // no palette
        out.append('\0');
        put16(out, 1);  // planes
        put16(out, 32); // bits per pixel
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

int check(const QString& path, const QByteArray& fresh) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_windows_icon: cannot read %s\n", qPrintable(path));
        return 1;
    }
    if (file.readAll() != fresh) {
        std::fprintf(stderr,
                     "make_windows_icon: %s is not what the program's icon drawing gives now;"
                     " write it again with: make_windows_icon %s\n",
                     qPrintable(path), qPrintable(path));
        return 1;
    }
    return 0;
}

int write(const QString& path, const QByteArray& fresh) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fresh) != fresh.size() || !file.commit()) {
        std::fprintf(stderr, "make_windows_icon: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool checking = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !checking) {
        std::fprintf(stderr, "usage: make_windows_icon [--check] ICO-FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    const QByteArray fresh = iconFile();
    return checking ? check(path, fresh) : write(path, fresh);
}
