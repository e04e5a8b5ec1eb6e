#include "ui/announcer.h"

#include "ui/accessible_factory.h"
#include "ui/device_pixels.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zorbin::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A pixel in the table's corner: a reader counts nothing of no size as showing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& sentence) {
    if (sentence.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, sentence);
    QAccessible::updateAccessibility(&event);
#else
    hide();
    setAccessibleName(sentence);
    show();
#endif
}

namespace {

// A notification whose outline is in the screen's device pixels, as the table's labels are.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QRect rect() const override { return devicePixelsOnScreen(*widget(), widget()->rect()); }
};

} // namespace

void installAnnouncerAccessibility() {
    installAccessibleInterface<Announcer, AnnouncerAccessible>();
}

} // namespace zorbin::ui
