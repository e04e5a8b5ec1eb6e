#pragma once

#include "engine/card.h"
#include "ui/spoken_names.h"

#include <QColor>
#include <QRect>
#include <array>

// Every position, size, colour and font of the table window and its dialogs, in twips as the
// window was designed (15 twips make one logical pixel; Qt scales for high-DPI screens).
namespace zorbin::ui::layout {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr QRect rect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// The card colours are the engine's; the window adds its own few.
inline QColor qColorOf(Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}
inline const QColor kTableBack(255, 255, 192);
inline const QColor kFrame(64, 64, 64); // the single-line border of a label or button
inline const QColor kWhite = qColorOf(zorbin::kWhite);
inline const QColor kBlack = qColorOf(zorbin::kBlack);
inline const QColor kBlue = qColorOf(zorbin::kBlue);
inline const QColor kRed = qColorOf(zorbin::kRed);
inline const QColor kGrey = qColorOf(zorbin::kGrey);

constexpr int kClientWidth = 9855;
constexpr int kClientHeight = 7125;

enum class FontKind { Default, Gothic12, Gothic9Underlined };
inline constexpr std::size_t kFontKinds = 3;
enum class TextColour { Fixed, SystemLabel, SystemWindowText };

// One label of the table window as it stands at start.
struct LabelLayout {
    QRect geometry;
    QColor back = kTableBack;
    TextColour textKind = TextColour::Fixed;
    QColor text{}; // when textKind is Fixed
    FontKind font = FontKind::Default;
    bool border = false;
    bool alignRight = false;
    const char* caption = "";
    bool visible = true;
    Spoken spoken = Spoken::SeatCaption;
};

// Seats go up the window: seat 0 at the bottom.
constexpr std::array<int, 4> kCaptionLineTop = {5520, 4080, 1680, 240};
constexpr std::array<int, 4> kCardRowTop = {5880, 4440, 2040, 600};
constexpr int kSlotCount = 25;
constexpr int kSlotLeft = 360;
constexpr int kSlotStep = 360;
constexpr int kSlotWidth = 495;
constexpr int kSlotHeight = 735;

inline const std::array<const char*, 4> kSeatCaptions = {"プレーヤー１", "プレーヤー２",
                                                         "プレーヤー３", "プレーヤー４"};

inline LabelLayout seatCaption(int seat) {
    return {.geometry = rect(360, kCaptionLineTop[seat], 1215, 255),
            .textKind = TextColour::SystemLabel,
            .caption = kSeatCaptions[seat],
            .spoken = Spoken::SeatCaption};
}
inline LabelLayout tensu(int seat) {
    return {.geometry = rect(1680, kCaptionLineTop[seat], 855, 255),
            .text = kBlue,
            .border = true,
            .alignRight = true,
            .spoken = Spoken::Score};
}
inline LabelLayout callMark(int seat) {
    return {.geometry = rect(2760, kCaptionLineTop[seat], 735, 255),
            .text = kRed,
            .spoken = Spoken::CallMark};
}
inline LabelLayout cardSlot(int seat, int slot) {
    return {.geometry =
                rect(kSlotLeft + kSlotStep * slot, kCardRowTop[seat], kSlotWidth, kSlotHeight),
            .back = kWhite,
            .textKind = TextColour::SystemWindowText,
            .font = FontKind::Gothic12,
            .border = true,
            .visible = false,
            .spoken = Spoken::Card};
}

inline const LabelLayout kBa{.geometry = rect(3720, 3240, 495, 735),
                             .back = kWhite,
                             .text = kBlack,
                             .font = FontKind::Gothic12,
                             .border = true,
                             .spoken = Spoken::Discard};
inline const LabelLayout kYama{.geometry = rect(4800, 3240, 495, 735),
                               .back = kGrey,
                               .textKind = TextColour::SystemWindowText,
                               .font = FontKind::Gothic12,
                               .border = true,
                               .caption = "Zorbin (山)",
                               .spoken = Spoken::Pile};
inline const LabelLayout kLabel5{.geometry = rect(5520, 3480, 1215, 255),
                                 .text = kBlue,
                                 .font = FontKind::Gothic9Underlined,
                                 .caption = "プレーヤー",
                                 .spoken = Spoken::Turn};
inline const LabelLayout kMuki{.geometry = rect(6840, 3480, 375, 375),
                               .text = kBlue,
                               .font = FontKind::Gothic12,
                               .spoken = Spoken::Direction};
inline const LabelLayout kDrow{
    .geometry = rect(5520, 3840, 1215, 255), .text = kRed, .spoken = Spoken::Draw};

// Message boxes and questions: wide enough for a title bar to show the title.
constexpr int kMessageMinWidth = 3300;

// The colours' names, in block order, as the screen reader says them.
inline constexpr const char* kColourNames[4] = {"赤", "青", "黄", "緑"};

// The colour dialog.
constexpr int kColorClientWidth = 2385;
constexpr int kColorClientHeight = 1380;
struct ColourButtonLayout {
    QRect geometry;
    QColor back;
};
inline const std::array<ColourButtonLayout, 4> kColourButtons = {
    ColourButtonLayout{rect(240, 120, 855, 495), qColorOf(kBlockColours[0])},
    ColourButtonLayout{rect(240, 720, 855, 495), qColorOf(kBlockColours[1])},
    ColourButtonLayout{rect(1320, 120, 855, 495), qColorOf(kBlockColours[2])},
    ColourButtonLayout{rect(1320, 720, 855, 495), qColorOf(kBlockColours[3])}};

// The About box.
constexpr int kAboutClientWidth = 5730;
constexpr int kAboutClientHeight = 3120;
constexpr QRect kPicIcon = rect(225, 240, 540, 540);
constexpr QRect kLblTitle = rect(1050, 240, 3885, 480);
constexpr QRect kLblVersion = rect(1050, 780, 3885, 225);
constexpr QRect kLblDescription = rect(1050, 1125, 3885, 1170);
constexpr QRect kLblDisclaimer = rect(255, 2625, 3870, 465);
constexpr QRect kCmdOK = rect(4260, 2625, 1310, 345);
struct LineLayout {
    QPoint from, to;
    QColor colour;
    int width;
};
inline const LineLayout kLine1Grey{
    {px(90), px(2445)}, {px(5654), px(2445)}, QColor(128, 128, 128), 1};
inline const LineLayout kLine1White{{px(105), px(2460)}, {px(5654), px(2460)}, kWhite, 2};

} // namespace zorbin::ui::layout
