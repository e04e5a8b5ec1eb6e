#include "ui/fonts.h"

#include "view/texts.h"

#include <QApplication>
#include <QStringList>

namespace zorbin::ui {

QFont gothicFont(int pointSize) {
    QStringList families;
    for (const char* family : view::text::kFontFamilies)
        families << QString::fromUtf8(family);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont fontFor(layout::FontKind kind) {
    if (kind == layout::FontKind::Default)
        return QApplication::font();
    const layout::FontLook look = layout::fontLook(kind);
    QFont font = gothicFont(look.points);
    font.setUnderline(look.underline);
    return font;
}

void installApplicationFont() {
    QApplication::setFont(gothicFont(layout::kDefaultPoints));
}

} // namespace zorbin::ui
