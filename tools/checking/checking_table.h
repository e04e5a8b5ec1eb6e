#pragma once

#include "engine/invariants.h"
#include "engine/module1.h"
#include "engine/null_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorbin::tools {

// A table with no window that checks what the rules paint, for the simulator, the fuzzer and
// the benchmarks. It remembers what each card slot shows, so the rows can be checked against
// the hands, counts the full-hand messages, the turns passed and the draws that the empty stock
// stops short (reading the stock and hands of the record it watches), answers questions and
// the colour dialog through callbacks, and runs a callback at each computer pause, which takes
// no time.
class CheckingTable final : public NullTable {
public:
    struct Slot {
        std::string_view caption; // the engine's texts are static
        Rgb back = kWhite;
        bool visible = false;
    };

    void setCaption(Label label, std::string_view text) override;
    void setBackColour(Label label, Rgb back) override;
    void setVisible(Label label, bool visible) override;
    void message(std::string_view text) override;
    Answer ask(std::string_view text, Answer defaultButton) override;
    ColourChoice chooseColour() override;
    void showAbout() override;
    void pause() override;
    bool closing() const override { return isClosing; }

    // What is broken in `state` between two actions, or an empty text: the record's
    // invariants, and, while a game is on, whether every row shows its hand (slots up to the
    // count visible, the rest hidden, the human's cards face up as dealt and drawn, the
    // computers' face down). Only what changed since the last call is looked at: the hands
    // and stock the invariant watch sees changed, and the slots painted or whose card changed.
    std::string violation(const Module1& state);

    std::function<Answer(std::string_view text, Answer defaultButton)> answer;
    std::function<ColourChoice()> colour;
    std::function<void()> onPause;
    std::function<void()> onMessage; // inside each OK box
    std::function<void()> onAbout;   // inside each About box
    bool isClosing = false;
    // Set to count the draws that the empty stock stops short.
    const Module1* watched = nullptr;

    long handFullMessages = 0;
    long turnsPassed = 0;     // every rewrite of the whose-turn label
    long emptyStockDraws = 0; // draws stopped because the stock was empty and nothing buried

private:
    enum class SlotFault { None, HiddenHolding, ShownEmpty, WrongCard, FaceUp };

    std::string rowViolation(const Module1& state);
    SlotFault slotFault(const Module1& state, int seat, int index) const;
    void touch(Label label) {
        painted[static_cast<std::size_t>(label.element)] |= 1u << label.index;
    }

    void drawBegins();

    std::array<std::array<Slot, kRowSlots>, kSeats> rows{};
    bool drowJustCleared = false;
    InvariantWatch watch;
    std::array<std::uint32_t, kSeats>
        painted{}; // the slots of each row painted since the last look
};

} // namespace zorbin::tools
