#pragma once

#include "engine/card.h"

#include <string>
#include <string_view>

// The words a screen reader says about the table, in Japanese, from the rules' own values.
// Plain C++, so that any window of the game can say the same.
namespace zorbin::view::words {

// The text as a voice can say it: full-width letters, digits and signs become half-width and
// the ideographic space a blank ("プレーヤー　２" → "プレーヤー 2", "Ｄ２！" → "D2!").
std::string forVoice(std::string_view text);
// "プレーヤー1" .. "プレーヤー4", the seat captions with half-width digits.
std::string_view seat(int seat);
// "赤", "青", "黄", "緑" for the colour blocks 0..3.
std::string_view colour(int block);
// "0" .. "9", "リバース", "スキップ", "ドロー2", "ワイルド", "ワイルド ドロー4".
std::string_view face(int kind);
// A card: "赤 7", "緑 スキップ". A wild names its block's colour only when `wildColour` is
// set: in a hand or as it is laid it has none, once re-coded on top it has the chosen one.
std::string card(CardId id, bool wildColour);

} // namespace zorbin::view::words
