#pragma once

#include "engine/card.h"
#include "engine/module1.h"

#include <array>
#include <cstddef>

// Every position, size, colour and font of the table window and its dialogs, in twips as the
// window was designed (15 twips make one logical pixel; each front end scales for its screen).
// Plain C++: the Qt and the Win32 window both read it.
namespace zorbin::view::layout {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// In logical pixels, from the top left corner of the client area.
struct Point {
    int x = 0;
    int y = 0;
};
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};
constexpr Rect rect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// The card colours are the engine's; the window adds its own few.
inline constexpr Rgb kTableBack{255, 255, 192};
inline constexpr Rgb kFrame{64, 64, 64}; // the single-line border of a label or button

constexpr int kClientWidth = 9855;
constexpr int kClientHeight = 7125;

// The fonts by role. Default is the toolkit's own user-interface font, which each front end
// makes the gothic face at kDefaultPoints.
enum class FontKind { Default, Gothic12, Gothic9Underlined };
inline constexpr std::size_t kFontKinds = 3;
inline constexpr int kDefaultPoints = 9;
struct FontLook {
    int points;
    bool underline;
};
constexpr FontLook fontLook(FontKind kind) {
    switch (kind) {
    case FontKind::Gothic12:
        return {12, false};
    case FontKind::Gothic9Underlined:
        return {9, true};
    case FontKind::Default:
        break;
    }
    return {kDefaultPoints, false};
}

// The system's colours some labels take instead of a fixed one.
enum class TextColour { Fixed, SystemLabel, SystemWindowText };

// One label of the table window as it stands at start.
struct LabelLayout {
    Rect geometry;
    Rgb back = kTableBack;
    TextColour textKind = TextColour::Fixed;
    Rgb text{}; // when textKind is Fixed
    FontKind font = FontKind::Default;
    bool border = false;
    bool alignRight = false;
    const char* caption = "";
    bool visible = true;
};

// Seats go up the window: seat 0 at the bottom.
constexpr std::array<int, 4> kCaptionLineTop = {5520, 4080, 1680, 240};
constexpr std::array<int, 4> kCardRowTop = {5880, 4440, 2040, 600};
constexpr int kSlotLeft = 360;
constexpr int kSlotStep = 360;
constexpr int kSlotWidth = 495;
constexpr int kSlotHeight = 735;

inline constexpr std::array<const char*, 4> kSeatCaptions = {"プレーヤー１", "プレーヤー２",
                                                             "プレーヤー３", "プレーヤー４"};

constexpr LabelLayout seatCaption(int seat) {
    return {.geometry = rect(360, kCaptionLineTop[static_cast<std::size_t>(seat)], 1215, 255),
            .textKind = TextColour::SystemLabel,
            .caption = kSeatCaptions[static_cast<std::size_t>(seat)]};
}
constexpr LabelLayout tensu(int seat) {
    return {.geometry = rect(1680, kCaptionLineTop[static_cast<std::size_t>(seat)], 855, 255),
            .text = kBlue,
            .border = true,
            .alignRight = true};
}
constexpr LabelLayout callMark(int seat) {
    return {.geometry = rect(2760, kCaptionLineTop[static_cast<std::size_t>(seat)], 735, 255),
            .text = kRed};
}
constexpr LabelLayout cardSlot(int seat, int slot) {
    return {.geometry = rect(kSlotLeft + kSlotStep * slot,
                             kCardRowTop[static_cast<std::size_t>(seat)], kSlotWidth, kSlotHeight),
            .back = kWhite,
            .textKind = TextColour::SystemWindowText,
            .font = FontKind::Gothic12,
            .border = true,
            .visible = false};
}

inline constexpr LabelLayout kBa{.geometry = rect(3720, 3240, 495, 735),
                                 .back = kWhite,
                                 .text = kBlack,
                                 .font = FontKind::Gothic12,
                                 .border = true};
inline constexpr LabelLayout kYama{.geometry = rect(4800, 3240, 495, 735),
                                   .back = kGrey,
                                   .textKind = TextColour::SystemWindowText,
                                   .font = FontKind::Gothic12,
                                   .border = true,
                                   .caption = "Zorbin (山)"};
inline constexpr LabelLayout kLabel5{.geometry = rect(5520, 3480, 1215, 255),
                                     .text = kBlue,
                                     .font = FontKind::Gothic9Underlined,
                                     .caption = "プレーヤー"};
inline constexpr LabelLayout kMuki{
    .geometry = rect(6840, 3480, 375, 375), .text = kBlue, .font = FontKind::Gothic12};
inline constexpr LabelLayout kDrow{.geometry = rect(5520, 3840, 1215, 255), .text = kRed};

// Message boxes and questions: wide enough for a title bar to show the title.
constexpr int kMessageMinWidth = 3300;

// The colours' names, in block order, as the screen reader says them.
inline constexpr const char* kColourNames[4] = {"赤", "青", "黄", "緑"};

// The colour dialog.
constexpr int kColorClientWidth = 2385;
constexpr int kColorClientHeight = 1380;
struct ColourButtonLayout {
    Rect geometry;
    Rgb back;
};
inline constexpr std::array<ColourButtonLayout, 4> kColourButtons = {
    ColourButtonLayout{rect(240, 120, 855, 495), kBlockColours[0]},
    ColourButtonLayout{rect(240, 720, 855, 495), kBlockColours[1]},
    ColourButtonLayout{rect(1320, 120, 855, 495), kBlockColours[2]},
    ColourButtonLayout{rect(1320, 720, 855, 495), kBlockColours[3]}};

// The About box.
constexpr int kAboutClientWidth = 5730;
constexpr int kAboutClientHeight = 3120;
constexpr Rect kPicIcon = rect(225, 240, 540, 540);
constexpr Rect kLblTitle = rect(1050, 240, 3885, 480);
constexpr Rect kLblVersion = rect(1050, 780, 3885, 225);
constexpr Rect kLblDescription = rect(1050, 1125, 3885, 1170);
constexpr Rect kLblDisclaimer = rect(255, 2625, 3870, 465);
constexpr Rect kCmdOK = rect(4260, 2625, 1310, 345);
struct LineLayout {
    Point from, to;
    Rgb colour;
    int width;
};
inline constexpr LineLayout kLine1Grey{
    {px(90), px(2445)}, {px(5654), px(2445)}, {128, 128, 128}, 1};
inline constexpr LineLayout kLine1White{{px(105), px(2460)}, {px(5654), px(2460)}, kWhite, 2};

} // namespace zorbin::view::layout
