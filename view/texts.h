#pragma once

// The window's own texts, as UTF-8.
namespace zorbin::view::text {

inline constexpr const char* kTitle = "Zorbin";
inline constexpr const char* kMnuStart = "ｽﾀｰﾄ(&S)";
inline constexpr const char* kMnuHelp = "ﾍﾙﾌﾟ(&H)";
inline constexpr const char* kMnuHelpAbout = "ﾊﾞｰｼﾞｮﾝ(&A)";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kYes = "はい(&Y)";
inline constexpr const char* kNo = "いいえ(&N)";
inline constexpr const char* kColorTitle = "Color";
// The title is only "Color": a reader says this as well.
inline constexpr const char* kColorDescription = "次に出す色を選んでください";
// What a screen reader calls the window's parts that show no text.
inline constexpr const char* kMenuName = "メニュー";
inline constexpr const char* kTableName = "テーブル";
inline constexpr const char* kIconName = "Zorbin のアイコン";
// A dialog's close box, where the page draws the title bar itself.
inline constexpr const char* kClose = "閉じる";

inline constexpr const char* kAboutCaptionBeforeLoad = "ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr const char* kAboutCaptionSuffix = "のﾊﾞｰｼﾞｮﾝ情報";
inline constexpr const char* kVersionPrefix = "ﾊﾞｰｼﾞｮﾝ ";
inline constexpr const char* kDescription = "カードゲームZorbinです。\r\n"
                                            "Ｄ２、Ｄ４の重ね出しＯＫです。\r\n"
                                            "得点の計算は、負けた人が減点され\r\n"
                                            "勝った人にその分加算されます。";
inline constexpr const char* kDisclaimer = "このソフトはフリーソフトです。";

// Said once at start where no installed font can show Japanese, with what to install there.
inline constexpr const char* kNoJapaneseFontDebian =
    "日本語を表示できるフォントがありません。fonts-ipafont-gothic（または "
    "fonts-noto-cjk）を入れてください / no font can show Japanese: install "
    "fonts-ipafont-gothic (or fonts-noto-cjk)";
inline constexpr const char* kNoJapaneseFontWindows =
    "日本語を表示できるフォントがありません。設定の「オプション機能」で「日本語の補助フォント」を"
    "追加してください / no font can show Japanese: add the Japanese Supplemental Fonts in "
    "Settings, Optional features";

// Tried in this order; the first is the face the window was designed with.
inline constexpr const char* kFontFamilies[] = {"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP",
                                                "IPAGothic"};

} // namespace zorbin::view::text
