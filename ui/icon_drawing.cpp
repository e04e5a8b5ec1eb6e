#include "ui/icon_drawing.h"

#include "ui/table_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zorbin::ui {

namespace {

QColor quarter(int block) {
    return layout::qColorOf(kBlockColours[block]);
}
const QColor kOutline(40, 40, 40);

} // namespace

void drawProgramIcon(QPainter& p) {
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(quarter(i));
        p.drawRoundedRect(QRectF(2 + 4 * i, 3 + i, 14, 22), 2, 2);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(15, 6, 15, 23), 2, 2);
    // The "Z" as a path, so that it scales with the drawing whatever the fonts.
    QPainterPath z;
    z.moveTo(18.5, 10.5);
    z.lineTo(26.5, 10.5);
    z.lineTo(18.5, 24.5);
    z.lineTo(26.5, 24.5);
    p.setPen(QPen(QColor(200, 0, 0), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(z);
}

void drawMaskableProgramIcon(QPainter& p, const QColor& ground) {
    p.fillRect(QRectF(0, 0, 32, 32), ground);
    // The drawing's corners, (2, 3) and (30, 29) with its outline, on the safe circle.
    const QRectF drawn(1.5, 2.5, 29, 27);
    const double halfDiagonal = std::hypot(drawn.width(), drawn.height()) / 2;
    const double scale = kMaskableSafeRadius * 32 / halfDiagonal;
    p.save();
    p.translate(16, 16);
    p.scale(scale, scale);
    p.translate(-drawn.center());
    drawProgramIcon(p);
    p.restore();
}

void drawColourDialogIcon(QPainter& p) {
    const QRectF disc(2, 2, 28, 28);
    const int starts[4] = {90, 180, 0, 270}; // red top left, blue bottom left, ...
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(quarter(i));
        p.drawPie(disc, starts[i] * 16, 90 * 16);
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
}

QImage renderedIcon(void (*draw)(QPainter&), QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 32.0, size.height() / 32.0);
    draw(painter);
    painter.end();
    return image;
}

} // namespace zorbin::ui
