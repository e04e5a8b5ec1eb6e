#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

namespace zorbin::ui {

// Gives every `Widget` the reader's view `Interface` (built from a `Widget*`) in place of
// Qt's own. Qt asks its factories by class name; the factory goes in once, however often
// this is called.
template <typename Widget, typename Interface> void installAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String(Widget::staticMetaObject.className()))
                    return nullptr;
                auto* widget = qobject_cast<Widget*>(object);
                return widget ? new Interface(widget) : nullptr;
            });
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace zorbin::ui
