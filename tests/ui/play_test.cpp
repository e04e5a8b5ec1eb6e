// A game in the real program: the menu, the card rows and the pile clicked as a person would,
// with a scripted deck and a short pause. Each case deals a game of its own.
#include "tests/support/fake_table.h"
#include "tests/ui/known_deck_game.h"
#include "ui/fonts.h"

#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

using namespace zorbin;

class PlayTest : public QObject, public test::KnownDeckGame {
    Q_OBJECT
private:
    ui::TableLabel* slot(int seat, int index) const { return window().label({rowOf(seat), index}); }

    void clickMenuStart() {
        QMenuBar* bar = window().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(window().mnuStart()).center());
    }

    // Waits until the computer players have handed the turn back (or the game is over).

    // Deals the known deck; the computers' round is over when it returns.
    void deal() {
        clickMenuStart();
        QVERIFY(QTest::qWaitFor([this] { return state().gameOn == 1; }, 5000));
        QVERIFY(settle());
        QCOMPARE(state().topCard, CardId{30}); // seat 3's yellow 0
    }

private slots:
    void initTestCase() { ui::installApplicationFont(); }
    void init() { openGame(); }
    void cleanup() { closeGame(); }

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
