#include "ui/spoken_names.h"

#include "ui/spoken_words.h"
#include "ui/table_layout.h"

namespace zorbin::ui {

namespace {

QString seatName(int seat) {
    return QString::fromUtf8(layout::kSeatCaptions[static_cast<std::size_t>(seat)]);
}

} // namespace

QString cardLabelName(Spoken kind, std::optional<CardId> card) {
    QString name;
    if (!card)
        name = QStringLiteral("カードなし");
    else if (*card == kNoCard)
        name = QStringLiteral("裏向きのカード");
    else
        name = QString::fromStdString(words::card(*card, kind == Spoken::Discard));
    return kind == Spoken::Discard ? QStringLiteral("場 ") + name : name;
}

QString spokenName(Spoken kind, int seat, const QString& caption) {
    switch (kind) {
    case Spoken::Card:
    case Spoken::Discard:
        return cardLabelName(kind, std::nullopt); // named by their card, not their caption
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
