#include "ui/spoken_names.h"

#include "ui/table_layout.h"

#include <utility>

namespace zorbin::ui {

namespace {

QString seatName(int seat) {
    return QString::fromUtf8(layout::kSeatCaptions[static_cast<std::size_t>(seat)]);
}

QString colourName(const QColor& back) {
    for (int i = 0; i < 4; ++i)
        if (back == layout::kColourButtons[static_cast<std::size_t>(i)].back)
            return QString::fromUtf8(layout::kColourNames[static_cast<std::size_t>(i)]);
    return {};
}

QString faceName(const QString& face) {
    if (face.size() == 1 && face[0].isDigit())
        return QString(QChar(u'０' + face[0].digitValue())); // full-width, as a reader says it
    static const std::pair<const char16_t*, const char16_t*> kNames[] = {
        {u"R", u"リバース"},
        {u"S", u"スキップ"},
        {u"D2", u"ドロー２"},
        {u"W", u"ワイルド"},
        {u"D4", u"ワイルド ドロー４"}};
    for (const auto& [shown, said] : kNames)
        if (face == QStringView(shown))
            return QString::fromUtf16(said);
    return face;
}

// A card as painted: face down in grey, a wild in white, any other in its colour.
QString cardName(const QString& caption, const QColor& back) {
    if (caption.isEmpty())
        return QStringLiteral("カードなし");
    if (back == layout::kGrey)
        return QStringLiteral("裏向きのカード");
    const QString colour = colourName(back);
    return colour.isEmpty() ? faceName(caption) : colour + u' ' + faceName(caption);
}

} // namespace

QString spokenName(Spoken kind, int seat, const QString& caption, const QColor& back) {
    switch (kind) {
    case Spoken::Card:
        return cardName(caption, back);
    case Spoken::Discard:
        return QStringLiteral("場 ") + cardName(caption, back);
    case Spoken::Pile:
        return QStringLiteral("山（クリックで引く）");
    case Spoken::SeatCaption:
        return caption;
    case Spoken::Score:
        return seatName(seat) + QStringLiteral("の得点 ") +
               (caption.isEmpty() ? QStringLiteral("なし") : caption);
    case Spoken::CallMark:
        return seatName(seat) +
               (caption.isEmpty() ? QStringLiteral(" コールなし") : QStringLiteral(" 残り１枚"));
    case Spoken::Turn:
        return QStringLiteral("手番 ") + caption;
    case Spoken::Direction:
        if (caption == u"↑")
            return QStringLiteral("順番の向き 上へ");
        if (caption == u"↓")
            return QStringLiteral("順番の向き 下へ");
        return QStringLiteral("順番の向き なし");
    case Spoken::Draw:
        return QStringLiteral("ドロー ") + (caption.isEmpty() ? QStringLiteral("なし") : caption);
    }
    return caption;
}

} // namespace zorbin::ui
