// Two real clicks that reach the window before its event loop runs, as a double click on a
// busy machine or a remote display does: the second must not act while the first one's
// question or colour dialog is open.
#include "tests/support/fake_table.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"
#include "ui/color_dialog.h"
#include "ui/fonts.h"

#include <QTest>
#include <memory>

using namespace zorbin;

class DoubleClickTest : public QObject {
    Q_OBJECT
private:
    // Each case has a program of its own, its game set up as a position in the record.
    std::unique_ptr<test::ScriptedProgram> t;

    void hand(int seat, std::initializer_list<int> cards) { giveHand(t->state, seat, cards); }

    // Seat 0 to move on `top`; the computers hold red, blue and yellow low numbers, so that
    // they play one round whatever the colour, and the stock is listed bottom first.
    void position(int top, std::initializer_list<int> human, std::initializer_list<int> stock) {
        Module1& m = t->state;
        givePosition(m, top, 0);
        hand(0, human);
        hand(1, {1, 16, 31});
        hand(2, {2, 17, 32});
        hand(3, {4, 19, 34});
        int i = 0;
        for (int c : stock)
            m.deck[i++] = static_cast<CardId>(c);
        m.deckTop = i - 1;
        buryTheRest(m);
        for (int s = 0; s < m.handCount[0]; ++s) {
            t->game.cardInfo(m.hands[0][s]);
            t->game.showCard(s);
        }
        test::showExposed(t->window);
    }

    QWidget* slot(int index) const { return t->window.label({Element::player1, index}); }
    QWidget* pile() const { return t->window.label({Element::yama}); }

    // Nothing but the first click's own draw or play may have happened, and no computer seat
    // may have moved.
    void checkOnlyTheFirstActed(int wantHandCount, const Module1& before) {
        const Module1& m = t->state;
        QCOMPARE(m.handCount[0], wantHandCount);
        QCOMPARE(m.turn, 0);
        QCOMPARE(m.cpuTurn, 0);
        for (int seat = 1; seat < 4; ++seat)
            QCOMPARE(m.hands[seat], before.hands[seat]);
    }

    bool settle() {
        return QTest::qWaitFor([this] { return t->state.cpuTurn == 0 && t->state.turn == 0; },
                               10000);
    }

private slots:
    void initTestCase() { ui::installApplicationFont(); }
    void init() { t = std::make_unique<test::ScriptedProgram>(3); }
    void cleanup() { t.reset(); }

    void thePileWhileThePlayDrawnQuestionIsOpen() {
        position(7, {50}, {40, 41, 3}); // the red 3 is drawn, and fits the red 7
        const Module1 before = t->state;
        ModalAnswerer answerer;
        bool checked = false;
        answerer.then([&](QWidget* w) {
            checkOnlyTheFirstActed(2, before);
            QCOMPARE(t->state.deckTop, 1);
            checked = true;
            ModalAnswerer::clickButton("はい(&Y)")(w);
        });
        QTest::mouseClick(pile(), Qt::LeftButton);
        QTest::mouseClick(pile(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return checked; }, 5000));
        QVERIFY(settle());
        QCOMPARE(answerer.texts, QStringList{"切りますか？"});
        QCOMPARE(t->state.hands[0][0], CardId{50});
        QCOMPARE(t->state.handCount[0], 1);
        QCOMPARE(t->state.deckTop, 1);
    }

    // The green W, then a second click on the same W or on the green 6 beside it.
    void aWildAndASecondClick_data() {
        QTest::addColumn<int>("secondSlot");
        QTest::newRow("the W clicked twice") << 0;
        QTest::newRow("the W, then the green 6") << 1;
    }
    void aWildAndASecondClick() {
        QFETCH(int, secondSlot);
        position(50, {58, 51, 52}, {40, 41});
        const Module1 before = t->state;
        ModalAnswerer answerer;
        bool checked = false;
        answerer.then([&](QWidget* w) {
            checkOnlyTheFirstActed(2, before);
            QCOMPARE(t->state.topCard, CardId{58});
            checked = true;
            QTest::mouseClick(qobject_cast<ui::ColorDialog*>(w)->command1(1), Qt::LeftButton);
        });
        QTest::mouseClick(slot(0), Qt::LeftButton);
        QTest::mouseClick(slot(secondSlot), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return checked; }, 5000));
        QVERIFY(settle());
        QCOMPARE(answerer.titles, QStringList{"Color"}); // and no "このカードは出せません"
        QCOMPARE(t->state.handCount[0], 2);
        QCOMPARE(t->state.topCard, CardId{19}); // the chosen blue held: the computers went on in it
    }
};

QTEST_MAIN(DoubleClickTest)
#include "double_click_test.moc"
