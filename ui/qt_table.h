#pragma once

#include "engine/table.h"
#include "view/speech.h"

#include <QObject>
#include <functional>

class QDialog;

namespace zorbin::ui {

class FrmTable;

// The rules' table on Qt: labels become widget properties, messages and dialogs run modally
// over the table window, the pause is a nested event loop ended by a timer. Once the window
// closes or the application is told to quit, closing() turns true and nothing more is shown.
class QtTable final : public QObject, public Table, private view::SpeechFrontEnd {
    Q_OBJECT
public:
    // pause: the length of the computer players' pause in milliseconds; tests shorten it.
    explicit QtTable(FrmTable& tableWindow, int pause = 1000);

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
    void setBusy(bool on) override;
    void pause() override;
    bool closing() const override { return closingDown; }

signals:
    void stopWaiting();

private:
    // Runs the dialog modally over the table window; false when it ended because the
    // application is quitting rather than by the dialog's own close.
    bool runModal(QDialog& dialog);
    // Runs `start`, then a nested event loop until `done` arrives (true) or the program
    // begins to close (false).
    template <class Sender, class Signal>
    bool waitFor(Sender* sender, Signal done, const std::function<void()>& start);

    // The speech's calls: the announcer, the discard top's description, and a zero timer for
    // the rest, which comes once the rules give the event loop back.
    void say(const std::string& sentence) override;
    void describeDiscard(const std::string& text) override;
    void restSoon() override;

    FrmTable& window;
    int pauseMilliseconds;
    view::Speech speech{*this};
    bool closingDown = false;
    bool busy = false;
};

} // namespace zorbin::ui
