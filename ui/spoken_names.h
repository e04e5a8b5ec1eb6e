#pragma once

#include <QColor>
#include <QString>

namespace zorbin::ui {

// What each kind of label of the table is, for a screen reader.
enum class Spoken { Card, Discard, Pile, SeatCaption, Score, CallMark, Turn, Direction, Draw };

// The Japanese accessible name of a label that shows `caption` on `back`, worked out from what
// is painted, so that it follows every change the rules make: "赤 ７", "緑 スキップ",
// "ワイルド", "裏向きのカード", "場 青 リバース", "プレーヤー２の得点 -12" ...
// `seat` is the seat the label belongs to, where it belongs to one.
QString spokenName(Spoken kind, int seat, const QString& caption, const QColor& back);

} // namespace zorbin::ui
