#include "icons.h"

#include "table_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace zorbin::ui {

namespace {

const QColor kQuarters[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                             QColor(0, 255, 0)};

QPixmap blank() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap programIcon() {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Four cards fanned from the left, the front one white with a "Z".
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(kQuarters[i]);
        p.drawRoundedRect(QRectF(2 + 4 * i, 3 + i, 14, 22), 2, 2);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(15, 6, 15, 23), 2, 2);
    QFont font;
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRectF(15, 6, 15, 23), Qt::AlignCenter, QStringLiteral("Z"));
    return pixmap;
}

QPixmap colourDialogIcon() {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(2, 2, 28, 28);
    const int starts[4] = {90, 180, 0, 270}; // red top left, blue bottom left, ...
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kQuarters[i]);
        p.drawPie(disc, starts[i] * 16, 90 * 16);
    }
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    return pixmap;
}

} // namespace zorbin::ui
