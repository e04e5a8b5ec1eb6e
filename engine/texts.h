#pragma once

#include <string_view>

namespace zorbin::text {

inline constexpr std::string_view kHidden = "Zorbin"; // face-down card and one-card call mark
inline constexpr std::string_view kDrawTwo = "Ｄ２！";
inline constexpr std::string_view kDrawFour = "Ｄ４！！";
inline constexpr std::string_view kArrowUp = "↑";
inline constexpr std::string_view kArrowDown = "↓";
inline constexpr std::string_view kCannotPlay = "このカードは出せません";
inline constexpr std::string_view kChallengeQuestion = "チャレンジしますか？";
inline constexpr std::string_view kChallengeSucceeded = "成功！！";
inline constexpr std::string_view kChallengeFailed = "失敗！！";
inline constexpr std::string_view kPlayDrawnQuestion = "切りますか？";
inline constexpr std::string_view kHandFull = "これ以上カードを持てません";

// Whose turn: "プレーヤー", an ideographic space and the full-width seat number.
inline constexpr std::string_view kTurnLabel[4] = {"プレーヤー　１", "プレーヤー　２",
                                                   "プレーヤー　３", "プレーヤー　４"};

// Finish: "フィニッシュ", an ideographic space, "プレーヤー", a blank, and the seat number
// written with a blank where its sign would stand.
inline constexpr std::string_view kFinish[4] = {
    "フィニッシュ　プレーヤー  1", "フィニッシュ　プレーヤー  2", "フィニッシュ　プレーヤー  3",
    "フィニッシュ　プレーヤー  4"};

} // namespace zorbin::text
