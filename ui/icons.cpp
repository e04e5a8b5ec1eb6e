#include "ui/icons.h"

#include "generated/window_icon_pixels.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <span>

namespace zorbin::ui {

namespace {

// Draws the icon at each size asked for, once: nothing is drawn before a window system or a
// dialog asks, and nothing at a size the build has drawn already. X is offered only the sizes
// a window's icon is shown at, since Qt converts and sends every offered size to the server
// for every window.
class DrawnIcon final : public QIconEngine {
public:
    using Prebuilt = std::span<const prebuilt::IconPixels>;
    DrawnIcon(void (*drawing)(QPainter&), Prebuilt drawnByTheBuild)
        : draw(drawing), prebuilt(drawnByTheBuild) {}
    QIconEngine* clone() const override { return new DrawnIcon(draw, prebuilt); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& made : drawn)
            if (made.size() == size)
                return made;
        QPixmap pixmap = QPixmap::fromImage(imageAt(size));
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
    QImage imageAt(QSize size) const {
        for (const prebuilt::IconPixels& made : prebuilt)
            if (size == QSize(made.size, made.size))
                return {reinterpret_cast<const uchar*>(made.pixels), made.size, made.size,
                        QImage::Format_ARGB32_Premultiplied};
        return renderedIcon(draw, size);
    }

    void (*draw)(QPainter&);
    Prebuilt prebuilt;
    QList<QPixmap> drawn;
};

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

const QIcon& once(QIcon*& icon, void (*draw)(QPainter&), DrawnIcon::Prebuilt prebuilt) {
    if (!icon) {
        if (!programIconMade && !colourIconMade)
            qAddPostRoutine(releaseIcons);
        icon = new QIcon(new DrawnIcon(draw, prebuilt));
    }
    return *icon;
}

} // namespace

const QIcon& programIcon() {
    return once(programIconMade, drawProgramIcon, prebuilt::kProgramIcon);
}

const QIcon& colourDialogIcon() {
    return once(colourIconMade, drawColourDialogIcon, {});
}

} // namespace zorbin::ui
