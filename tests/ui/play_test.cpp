// A game in the real window: the menu, the card rows and the pile clicked as a person would,
// with a scripted deck and a short pause.
#include "tests/support/fake_table.h"
#include "ui/fonts.h"
#include "ui/frm_table.h"
#include "engine/game.h"
#include "ui/game_wiring.h"
#include "tests/ui/modal_answerer.h"
#include "ui/qt_table.h"

#include <QMenuBar>
#include <QTest>
#include <functional>

using namespace zorbin;
using zorbin::ui::FrmTable;
using zorbin::ui::QtTable;

namespace {

// A shuffle that deals seat 0 the red 3, red 5, blue 7, yellow 9, green 2, yellow R and blue
// S, the computers number cards only (red, blue and yellow low numbers), and turns up the red
// 8: seat 1 then lays the red 0, seat 2 the blue 0, seat 3 the yellow 0, and seat 0 holds
// both cards that fit and cards that do not.
std::vector<int> knownDeck() {
    return test::shuffleDealing({{3, 5, 22, 39, 47, 40, 26},
                                 {0, 1, 2, 4, 6, 7, 9},
                                 {15, 16, 17, 18, 19, 20, 21},
                                 {30, 31, 32, 33, 34, 35, 36}},
                                8);
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private:
    Module1 state;
    FrmTable* window = nullptr;
    QtTable* table = nullptr;
    test::ScriptedRandom random{99};
    Game* game = nullptr;
    // Answers every box the game opens, computer players' questions and messages included.
    ModalAnswerer* answerer = nullptr;

    QWidget* slot(int seat, int index) const { return window->label({rowOf(seat), index}); }

    void clickMenuStart() {
        QMenuBar* bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(window->mnuStart()).center());
    }

    // Waits until the computer players have handed the turn back (or the game is over).
    bool settle() {
        return QTest::qWaitFor(
            [this] { return state.cpuTurn == 0 && (state.turn == 0 || state.gameOn == 0); }, 10000);
    }

    // Runs the click and returns the record as it stands at the first computer pause: the
    // human's action done, no computer move made yet.
    Module1 firstComputerPause(const std::function<void()>& click) {
        Module1 seen;
        bool captured = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (!captured && state.cpuTurn == 1) {
                seen = state;
                captured = true;
            }
        });
        probe.start(1);
        click();
        if (!QTest::qWaitFor([&] { return captured; }, 5000))
            qWarning("no computer pause came");
        return seen;
    }

    int slotWhere(bool playable) {
        Module1 copy = state;
        test::FakeTable silent;
        Game probe(copy, silent, random);
        for (int s = 0; s < copy.handCount[0]; ++s) {
            probe.checkPlay(s);
            if ((copy.cannotPlay == 0) == playable)
                return s;
        }
        return -1;
    }

private slots:
    void initTestCase() {
        zorbin::ui::installApplicationFont();
        window = new FrmTable;
        table = new QtTable(*window, 5);
        game = new Game(state, *table, random);
        ui::connectGame(*window, *game);
        answerer = new ModalAnswerer;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void init() { answerer->reset(); }
    void cleanupTestCase() {
        delete answerer;
        delete game;
        delete table;
        delete window;
    }

    void startDealsTheKnownDeck() {
        random.scriptDeck(knownDeck());
        const Module1 atFirstPause = firstComputerPause([this] { clickMenuStart(); });
        QVERIFY(settle());
        QVERIFY(state.gameOn == 1);
        const char* faces[7] = {"3", "5", "7", "9", "2", "R", "S"};
        for (int s = 0; s < 7; ++s)
            QCOMPARE(atFirstPause.hands[0][s], knownDeck()[59 - 4 * s]);
        // The row shows the hand as it now stands: the dealt cards, perhaps more drawn.
        for (int s = 0; s < state.handCount[0]; ++s) {
            auto* label = window->label({Element::player1, s});
            QVERIFY(label->isVisible());
            if (s < 7)
                QCOMPARE(label->caption(), QString(faces[s]));
        }
        QVERIFY(!window->label({Element::player1, state.handCount[0]})->isVisible());
        for (int seat = 1; seat < 4; ++seat)
            for (int s = 0; s < state.handCount[seat]; ++s)
                QCOMPARE(window->label({rowOf(seat), s})->caption(), QString("Zorbin"));
        QVERIFY(!QApplication::overrideCursor());
        // Seats 1 to 3 laid the red, blue and yellow 0 in turn.
        QCOMPARE(state.topCard, CardId{30});
        QCOMPARE(window->label({Element::ba})->caption(), QString("0"));
        QCOMPARE(window->label({Element::ba})->backColour(), QColor(255, 255, 0));
        QCOMPARE(window->label({Element::Label5})->caption(), QString("プレーヤー　１"));
    }

    void clicksOnComputerRowsDoNothing() {
        const Module1 before = state;
        for (int seat = 1; seat < 4; ++seat)
            QTest::mouseClick(slot(seat, 0), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(state.hands, before.hands);
        QCOMPARE(state.turn, 0);
    }

    void aRefusedCardBringsTheMessage() {
        const int refused = slotWhere(false);
        QCOMPARE(refused, 0); // the red 3 on the yellow 0
        const Module1 before = state;
        answerer->then(ModalAnswerer::clickButton("OK"));
        QTest::mouseClick(slot(0, refused), Qt::LeftButton, {}, QPoint(3, 10));
        QTRY_COMPARE(answerer->texts.value(0), QString("このカードは出せません"));
        QVERIFY(settle());
        QCOMPARE(state.hands, before.hands);
        QCOMPARE(state.topCard, before.topCard);
    }

    void aFittingCardIsPlayed() {
        const int playable = slotWhere(true);
        QCOMPARE(playable, 3); // the yellow 9
        const CardId card = state.hands[0][playable];
        const int count = state.handCount[0];
        // A wild brings the colour dialog, whose close box keeps the card's own colour.
        answerer->then(ModalAnswerer::closeBox());
        const Module1 after = firstComputerPause(
            [&] { QTest::mouseClick(slot(0, playable), Qt::LeftButton, {}, QPoint(3, 10)); });
        QCOMPARE(after.handCount[0], count - 1);
        QCOMPARE(after.topCard, card);
        QCOMPARE(window->label({Element::player1, count - 1})->isVisible(), false);
        QVERIFY(settle());
    }

    void thePileDraws() {
        const int count = state.handCount[0];
        const CardId next = state.deck[state.deckTop];
        answerer->then(ModalAnswerer::clickButton("いいえ(&N)")); // keep it if it is offered
        const Module1 after = firstComputerPause(
            [&] { QTest::mouseClick(window->label({Element::yama}), Qt::LeftButton); });
        QCOMPARE(after.handCount[0], count + 1);
        QCOMPARE(after.hands[0][count], next);
        QVERIFY(settle());
        QVERIFY(window->label({Element::player1, count})->isVisible());
        QVERIFY(window->label({Element::player1, count})->caption() != "Zorbin");
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
