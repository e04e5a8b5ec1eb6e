// Runs the program's window and game and ends it at a chosen moment, the way a person or the
// desktop would, then reports what the game still did. Used by the shutdown test, one
// scenario per run, since a quit leaves the process unable to run another event loop.
#include "app/program.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>

using namespace zorbin;

namespace {

// Forwards to the window's table and counts the computer moves begun after the end was asked:
// a pause begun after it, or a play or draw that follows a pause that returned after it.
class WatchingTable final : public Table {
public:
    explicit WatchingTable(Table& wrapped) : inner(wrapped) {}
    void setCaption(Label l, std::string_view t) override {
        // Every play and every draw begins by clearing the draw announcement.
        if (l.element == Element::drow && waitedAfterEnd) {
            ++movesAfterEnd;
            waitedAfterEnd = false;
        }
        inner.setCaption(l, t);
    }
    void setBackColour(Label l, Rgb c) override { inner.setBackColour(l, c); }
    void setTextColour(Label l, Rgb c) override { inner.setTextColour(l, c); }
    void setVisible(Label l, bool v) override { inner.setVisible(l, v); }
    void message(std::string_view t) override {
        shownAfterEnd += ended;
        inner.message(t);
    }
    Answer ask(std::string_view t, Answer d) override {
        shownAfterEnd += ended;
        return inner.ask(t, d);
    }
    ColourChoice chooseColour() override { return inner.chooseColour(); }
    void showAbout() override { inner.showAbout(); }
    void showsCard(Label l, CardId c) override { inner.showsCard(l, c); }
    void tell(const Happening& h) override { inner.tell(h); }
    void setBusy(bool b) override { inner.setBusy(b); }
    void pause() override {
        movesAfterEnd += ended; // a pause begun after the end leads to a move
        inner.pause();
        waitedAfterEnd = ended;
    }
    bool closing() const override { return inner.closing(); }

    Table& inner;
    bool ended = false;
    bool waitedAfterEnd = false;
    int movesAfterEnd = 0;
    int shownAfterEnd = 0;
};

// A game in progress with the red 7 on top and seat `turn` to move; a scenario that changes a
// hand buries the rest again.
void position(Module1& m, int turn) {
    givePosition(m, 7, turn);
    for (int i = 0; i < 10; ++i)
        m.deck[i] = static_cast<CardId>(50 + i);
    m.deckTop = 9;
    giveHand(m, 0, {30, 31});
    giveHand(m, 1, {3, 40});
    giveHand(m, 2, {4, 41});
    giveHand(m, 3, {5, 42});
    buryTheRest(m);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::installApplicationFont();
    const QString scenario = argc > 1 ? QString::fromUtf8(argv[1]) : QString();

    SeededRandom random(5);
    std::optional<WatchingTable> watching;
    Program program(
        {.pauseMilliseconds = 300, .random = &random, .decorate = [&](Table& window) -> Table& {
             return watching.emplace(window);
         }});
    WatchingTable& table = *watching;
    Module1& state = program.state;
    ui::FrmTable& window = program.frmTable;
    Game& game = program.game;
    window.show();

    QElapsedTimer sinceEnd;
    const auto endBy = [&](const std::function<void()>& how) {
        table.ended = true;
        sinceEnd.start();
        how();
    };
    const auto closeWindow = [&] { endBy([&] { window.close(); }); };
    const auto quitApp = [&] { endBy([] { QCoreApplication::exit(0); }); };
    const auto modalTitled = [](const QString& text) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return false;
        auto* box = qobject_cast<QMessageBox*>(w);
        return (box ? box->text() : w->windowTitle()) == text;
    };

    // The moment to end at, tested every few milliseconds.
    std::function<bool()> moment;
    std::function<void()> end = quitApp;
    if (scenario == "close-before-game") {
        moment = [] { return true; };
        end = closeWindow;
    } else if (scenario == "close-between-moves") {
        QTimer::singleShot(0, [&] { window.mnuStart()->trigger(); });
        moment = [&] { return state.gameOn == 1 && state.turn == 0 && state.cpuTurn == 0; };
        end = closeWindow;
    } else if (scenario == "close-during-pause") {
        position(state, 1);
        QTimer::singleShot(0, [&] { game.computerTurns(); });
        moment = [&] { return state.cpuTurn == 1; };
        end = closeWindow;
    } else if (scenario == "quit-in-message") {
        // Seat 1 holds 25 cards of which none fits the red 7, so its draw brings the
        // full-hand message.
        position(state, 1);
        giveHand(state, 1, {15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 30, 31,
                            32, 33, 34, 35, 36, 38, 39, 45, 46, 47, 48, 49});
        giveHand(state, 0, {0, 1});
        buryTheRest(state);
        QTimer::singleShot(0, [&] { game.computerTurns(); });
        moment = [&] { return modalTitled("これ以上カードを持てません"); };
    } else if (scenario == "quit-in-question") {
        position(state, 3);
        giveHand(state, 3, {29, 5});
        buryTheRest(state);
        QTimer::singleShot(0, [&] { game.computerTurns(); });
        moment = [&] { return modalTitled("チャレンジしますか？"); };
    } else if (scenario == "quit-in-about") {
        position(state, 1);
        QTimer::singleShot(0, [&] { game.computerTurns(); });
        QTimer::singleShot(100, [&] { window.mnuHelpAbout()->trigger(); });
        moment = [&] { return modalTitled("Zorbinのﾊﾞｰｼﾞｮﾝ情報"); };
    } else if (scenario == "quit-in-colour") {
        position(state, 0);
        giveHand(state, 0, {13, 30});
        buryTheRest(state);
        QTimer::singleShot(0, [&] { game.cardClick(Element::player1, 0); });
        moment = [&] { return modalTitled("Color"); };
    } else {
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!table.ended && moment()) {
            watch.stop();
            end();
        }
    });
    watch.start(5);

    const int status = QApplication::exec();
    std::printf("ended %d moves-after-end %d shown-after-end %d ms-to-exit %lld\n",
                table.ended ? 1 : 0, table.movesAfterEnd, table.shownAfterEnd,
                static_cast<long long>(sinceEnd.isValid() ? sinceEnd.elapsed() : -1));
    return status;
}
