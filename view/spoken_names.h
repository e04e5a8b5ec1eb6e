#pragma once

#include "engine/card.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbin::view {

// What each kind of label of the table is, for a screen reader.
enum class Spoken { Card, Discard, Pile, SeatCaption, Score, CallMark, Turn, Direction, Draw };

// The Japanese accessible name of a label that shows `caption`, so that it follows
// every change the rules make: "プレーヤー2の得点 -12", "手番 プレーヤー 2" ... `seat` is
// the seat the label belongs to, where it belongs to one. Not for the cards: see below.
std::string spokenName(Spoken kind, int seat, std::string_view caption);

// The name of a card label or of the discard top, from the card the rules say it shows:
// "赤 7", "ワイルド", "裏向きのカード", "場 青 リバース", "場 黄 ワイルド" (a wild on top is
// re-coded to the colour chosen); `card` is none before the rules told one, kNoCard for a card
// face down.
std::string cardLabelName(Spoken kind, std::optional<CardId> card);

} // namespace zorbin::view
