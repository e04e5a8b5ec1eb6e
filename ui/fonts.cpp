#include "ui/fonts.h"

#include "ui/texts.h"

#include <QApplication>
#include <QStringList>

namespace zorbin::ui {

QFont gothicFont(int pointSize) {
    QStringList families;
    for (const char* family : text::kFontFamilies)
        families << QString::fromUtf8(family);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont fontFor(layout::FontKind kind) {
    switch (kind) {
    case layout::FontKind::Gothic12:
        return gothicFont(12);
    case layout::FontKind::Gothic9Underlined: {
        QFont font = gothicFont(9);
        font.setUnderline(true);
        return font;
    }
    case layout::FontKind::Default:
        break;
    }
    return QApplication::font();
}

void installApplicationFont() {
    QApplication::setFont(gothicFont(9));
}

} // namespace zorbin::ui
