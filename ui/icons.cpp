#include "ui/icons.h"

#include "ui/table_layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zorbin::ui {

namespace {

QColor quarter(int block) {
    return layout::qColorOf(kBlockColours[block]);
}
const QColor kOutline(40, 40, 40);

QIcon render(void (*draw)(QPainter&)) {
    QIcon icon;
    for (const int size : kIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Made on first use, released with the application, while Qt can still release pixmaps.
QIcon* programIconMade = nullptr;
QIcon* colourIconMade = nullptr;

void releaseIcons() {
    delete programIconMade;
    delete colourIconMade;
    programIconMade = nullptr;
    colourIconMade = nullptr;
}

const QIcon& once(QIcon*& icon, void (*draw)(QPainter&)) {
    if (!icon) {
        if (!programIconMade && !colourIconMade)
            qAddPostRoutine(releaseIcons);
        icon = new QIcon(render(draw));
    }
    return *icon;
}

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

const QIcon& programIcon() {
    return once(programIconMade, drawProgramIcon);
}

const QIcon& colourDialogIcon() {
    return once(colourIconMade, drawColourDialogIcon);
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

} // namespace zorbin::ui
