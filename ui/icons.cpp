#include "ui/icons.h"

#include "ui/table_layout.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zorbin::ui {

namespace {

QColor quarter(int block) {
    return layout::qColorOf(kBlockColours[block]);
}
const QColor kOutline(40, 40, 40);

// Draws the icon at each size asked for, once: nothing is drawn before a window system or a
// dialog asks. X is offered only the sizes a window's icon is shown at, since Qt converts and
// sends every offered size to the server for every window.
class DrawnIcon final : public QIconEngine {
public:
    explicit DrawnIcon(void (*drawing)(QPainter&)) : draw(drawing) {}
    QIconEngine* clone() const override { return new DrawnIcon(draw); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        for (const QPixmap& made : drawn)
            if (made.size() == size)
                return made;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        drawn.append(pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kWindowIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

private:
    void (*draw)(QPainter&);
    QList<QPixmap> drawn;
};

QIcon render(void (*draw)(QPainter&)) {
    return QIcon(new DrawnIcon(draw));
}

// Made on first use, released with the application, while Qt can still release the pixmaps
// they have drawn.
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
