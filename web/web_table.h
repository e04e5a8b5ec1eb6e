#pragma once

#include "engine/table.h"
#include "view/elements.h"
#include "view/focus_controller.h"
#include "view/speech.h"
#include "web/page.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zorbin::web {

// The rules' table on a web page. Labels become the page's elements; the boxes and dialogs
// are the page's modal dialogs, waited on as the desktop windows wait in a nested event loop:
// the page's events go on being handled meanwhile, and the rules' own guards drop what is not
// theirs. The pause is such a wait with a deadline, through Asyncify, so the page keeps
// drawing and the processor rests. The keyboard's focus is view::FocusController's, the speech
// view::Speech's, both as on the desktop.
class WebTable final : public Table, private view::SpeechFrontEnd {
public:
    // What a click or a key on the table asks of the rules.
    struct Handlers {
        std::function<void()> start, about, yama;
        std::function<void(int index)> card;
    };

    explicit WebTable(int pause = 1000);
    void setHandlers(Handlers handlers) { on = std::move(handlers); }
    // Makes the page's window, every label named for readers.
    void open();

    void setCaption(Label label, std::string_view text) override;
    void setBackColour(Label label, Rgb colour) override;
    void setTextColour(Label label, Rgb colour) override;
    void setVisible(Label label, bool visible) override;
    void message(std::string_view text) override;
    Answer ask(std::string_view text, Answer defaultButton) override;
    ColourChoice chooseColour() override;
    void showAbout() override;
    void showsCard(Label label, CardId card) override;
    void tell(const Happening& happening) override;
    void setBusy(bool busy) override { page::setBusy(busy); }
    void pause() override;
    // A page is closed by leaving it, which ends the program with it.
    bool closing() const override { return false; }

    // Handles the page's events for ever, saying what happened whenever the rules rest.
    [[noreturn]] void run();

private:
    void handle(const page::Event& event);
    void key(view::keyboard::Key pressed, bool repeat);
    // Waits for the open dialog's answer, handling every other event meanwhile.
    int answer();
    // The speech's calls: the page's live region and the discard top's description. The rest
    // needs no call of its own: the page's loop comes to rest before each of its waits.
    void say(const std::string& sentence) override;
    void describeDiscard(const std::string& text) override;
    void restSoon() override {}
    void rename(std::size_t position);
    // Moves the page's focus to the answer's label, or to the table itself for none.
    static void moveFocusTo(const view::FocusController::Answer& answer);

    Handlers on;
    view::Speech speech{*this};
    std::array<std::string, view::kTableLabels> captions;
    std::array<std::optional<CardId>, view::kTableLabels> shownCards;
    std::array<std::string, view::kTableLabels> names;
    view::FocusController tableFocus;
    int pauseMilliseconds;
};

} // namespace zorbin::web
