#include "ui/table_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace zorbin::ui {

namespace {

// A double chevron drawn in the text colour.
class Chevron final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new Chevron; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.5));
        const QPointF centre = QRectF(rect).center();
        const qreal h = rect.height() / 4.0;
        for (const qreal dx : {-h / 2, h / 2})
            painter->drawPolyline(
                QPolygonF({centre + QPointF(dx - h / 2, -h), centre + QPointF(dx + h / 2, 0),
                           centre + QPointF(dx - h / 2, h)}));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
};

} // namespace

QIcon TableStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new Chevron);
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace zorbin::ui
