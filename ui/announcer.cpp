#include "ui/announcer.h"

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
    hide();
    setAccessibleName(sentence);
    show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, sentence);
    QAccessible::updateAccessibility(&event);
#endif
}

void installAnnouncerAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory([](const QString& className,
                                   QObject* object) -> QAccessibleInterface* {
        if (className == QLatin1String("zorbin::ui::Announcer") && object->isWidgetType())
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
        return nullptr;
    });
}

} // namespace zorbin::ui
