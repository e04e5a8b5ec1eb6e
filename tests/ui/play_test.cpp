// A game in the real program: the menu, the card rows and the pile clicked as a person would,
// with a scripted deck and a short pause. Each case deals a game of its own.
#include "tests/support/fake_table.h"
#include "tests/ui/known_deck.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"
#include "ui/fonts.h"

#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

using namespace zorbin;

class PlayTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::ScriptedProgram> played;
    // Answers every box the game opens, computer players' questions and messages included.
    std::unique_ptr<ModalAnswerer> answerer;

    Module1& state() const { return played->state; }
    ui::FrmTable& window() const { return played->window; }
    ui::TableLabel* slot(int seat, int index) const { return window().label({rowOf(seat), index}); }

    void clickMenuStart() {
        QMenuBar* bar = window().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(window().mnuStart()).center());
    }

    // Waits until the computer players have handed the turn back (or the game is over).
    bool settle() {
        return QTest::qWaitFor(
            [this] { return state().cpuTurn == 0 && (state().turn == 0 || state().gameOn == 0); },
            10000);
    }

    // Runs the click and returns the record as it stands at the first computer pause: the
    // human's action done, no computer move made yet. None if no pause came.
    std::optional<Module1> firstComputerPause(const std::function<void()>& click) {
        std::optional<Module1> seen;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (!seen && state().cpuTurn == 1)
                seen = state();
        });
        probe.start(1);
        click();
        if (!QTest::qWaitFor([&] { return seen.has_value(); }, 5000))
            return std::nullopt;
        return seen;
    }

    // Deals the known deck; the computers' round is over when it returns.
    void deal() {
        clickMenuStart();
        QVERIFY(QTest::qWaitFor([this] { return state().gameOn == 1; }, 5000));
        QVERIFY(settle());
        QCOMPARE(state().topCard, CardId{30}); // seat 3's yellow 0
    }

private slots:
    void initTestCase() { ui::installApplicationFont(); }
    void init() {
        played = std::make_unique<test::ScriptedProgram>(99);
        played->random.scriptDeck(test::knownDeck());
        answerer = std::make_unique<ModalAnswerer>();
        test::showExposed(window());
    }
    void cleanup() {
        answerer.reset();
        played.reset();
    }

    void startDealsTheKnownDeck() {
        const auto atFirstPause = firstComputerPause([this] { clickMenuStart(); });
        QVERIFY2(atFirstPause, "no computer pause came");
        QVERIFY(settle());
        QVERIFY(state().gameOn == 1);
        const int dealt[7] = {3, 5, 22, 39, 47, 40, 26};
        const char* faces[7] = {"3", "5", "7", "9", "2", "R", "S"};
        for (int s = 0; s < 7; ++s) {
            QCOMPARE(atFirstPause->hands[0][s], CardId(dealt[s]));
            QVERIFY(slot(0, s)->isVisible());
            QCOMPARE(slot(0, s)->caption(), QString(faces[s]));
        }
        QVERIFY(!slot(0, 7)->isVisible());
        for (int seat = 1; seat < 4; ++seat)
            for (int s = 0; s < state().handCount[seat]; ++s)
                QCOMPARE(slot(seat, s)->caption(), QString("Zorbin"));
        QVERIFY(!QApplication::overrideCursor());
        // Seats 1 to 3 laid the red, blue and yellow 0 in turn.
        QCOMPARE(state().topCard, CardId{30});
        QCOMPARE(window().label({Element::ba})->caption(), QString("0"));
        QCOMPARE(window().label({Element::ba})->backColour(), QColor(255, 255, 0));
        QCOMPARE(window().label({Element::Label5})->caption(), QString("プレーヤー　１"));
    }

    void clicksOnComputerRowsDoNothing() {
        deal();
        const Module1 before = state();
        for (int seat = 1; seat < 4; ++seat)
            QTest::mouseClick(slot(seat, 0), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(state(), before);
    }

    void aRefusedCardBringsTheMessage() {
        deal();
        const Module1 before = state();
        answerer->then(ModalAnswerer::clickButton("OK"));
        QTest::mouseClick(slot(0, 0), Qt::LeftButton, {}, QPoint(3, 10)); // the red 3
        QVERIFY(QTest::qWaitFor([this] { return !answerer->texts.isEmpty(); }, 5000));
        QCOMPARE(answerer->texts.value(0), QString("このカードは出せません"));
        QVERIFY(settle());
        QCOMPARE(state().hands, before.hands);
        QCOMPARE(state().topCard, before.topCard);
    }

    void aFittingCardIsPlayed() {
        deal();
        const auto after = firstComputerPause([this] {
            QTest::mouseClick(slot(0, 3), Qt::LeftButton, {}, QPoint(3, 10)); // the yellow 9
        });
        QVERIFY2(after, "no computer pause came");
        QCOMPARE(after->handCount[0], 6);
        QCOMPARE(after->topCard, CardId{39});
        QVERIFY(!slot(0, 6)->isVisible());
        QCOMPARE(slot(0, 3)->caption(), QString("2")); // the green 2 moved up
        QVERIFY(settle());
    }

    void thePileDraws() {
        deal();
        const CardId next = state().deck[state().deckTop];
        answerer->then(ModalAnswerer::clickButton("いいえ(&N)")); // keep it if it is offered
        const auto after = firstComputerPause(
            [this] { QTest::mouseClick(window().label({Element::yama}), Qt::LeftButton); });
        QVERIFY2(after, "no computer pause came");
        QCOMPARE(after->handCount[0], 8);
        QCOMPARE(after->hands[0][7], next);
        QVERIFY(settle());
        QVERIFY(slot(0, 7)->isVisible());
        QVERIFY(slot(0, 7)->caption() != "Zorbin");
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
