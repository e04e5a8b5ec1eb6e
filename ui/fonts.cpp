#include "ui/fonts.h"

#include "view/texts.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>

namespace zorbin::ui {

namespace {

QStringList designedFamilies() {
    QStringList families;
    for (const char* family : view::text::kFontFamilies)
        families << QString::fromUtf8(family);
    return families;
}

// The face Qt takes from the designed list, named alone. Given the list, Qt asks fontconfig for
// the fallbacks of each face it passes over and of the face it takes, anew for every size and
// for every script a caption holds (katakana, kanji), though that face has every glyph; named
// alone, the face is found at once and fallbacks are asked for only for a glyph it lacks. Where
// none of the designed faces is installed, the list stays, and Qt's fallbacks from it.
QStringList gothicFamilies() {
    static const QStringList families = [] {
        const QStringList designed = designedFamilies();
        QFont listed;
        listed.setFamilies(designed);
        listed.setPointSize(layout::kDefaultPoints);
        const QString taken = QFontInfo(listed).family();
        return designed.contains(taken, Qt::CaseInsensitive) ? QStringList{taken} : designed;
    }();
    return families;
}

} // namespace

QFont gothicFont(int pointSize) {
    QFont font;
    font.setFamilies(gothicFamilies());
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
