// The table played from the keyboard in the real program: keys go where a person's keys go (to
// the focused widget), and a key on a card or the pile does what a click there does.
#include "tests/ui/known_deck_game.h"
#include "ui/focus_ring.h"
#include "ui/fonts.h"

#include <QMenuBar>
#include <QTest>
#include <memory>
#include <optional>

using namespace zorbin;

Q_DECLARE_METATYPE(zorbin::Label)

class KeyboardTest : public QObject, public test::KnownDeckGame {
    Q_OBJECT
private:
    QWidget* focused() const { return QApplication::focusWidget(); }
    ui::TableLabel* at(Label label) const { return window().label(label); }

    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* receiver = focused() ? focused() : &window();
        QTest::keyClick(receiver, pressed, modifiers);
    }
    // Keys named as a player presses them: "Tab Right Right Shift+Tab End".
    void keys(const QString& pressed) {
        for (const QString& name : pressed.split(' ', Qt::SkipEmptyParts)) {
            const QKeySequence sequence(name);
            const QKeyCombination combination = sequence[0];
            key(combination.key(), combination.keyboardModifiers());
        }
    }
    void dealByKeys() {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([this] { return state().gameOn == 1; }, 5000));
        QVERIFY(settle());
        QCOMPARE(state().topCard, CardId{30}); // the yellow 0
    }
    bool ringShows() const { return window().findChild<ui::FocusRing*>()->isVisible(); }
    // A key the keyboard repeats as it is held down, as the window system sends it.
    void heldKey(Qt::Key pressed) {
        QKeyEvent repeat(QEvent::KeyPress, pressed, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focused(), &repeat);
    }

private slots:
    void initTestCase() { ui::installApplicationFont(); }
    void init() { openGame(); }
    void cleanup() { closeGame(); }

    // After Alt+S the table holds the keyboard; from there, these keys leave the focus here.
    void keysMoveTheFocus_data() {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<Label>("lands");
        QTest::newRow("the first Tab lands in the row") << "Tab" << Label{Element::player1, 0};
        QTest::newRow("right twice") << "Tab Right Right" << Label{Element::player1, 2};
        QTest::newRow("end") << "Tab End" << Label{Element::player1, 6};
        QTest::newRow("right stops at the end") << "Tab End Right" << Label{Element::player1, 6};
        QTest::newRow("home") << "Tab End Left Home" << Label{Element::player1, 0};
        QTest::newRow("then the pile") << "Tab Right Tab" << Label{Element::yama};
        QTest::newRow("then the discard top") << "Tab Tab Tab" << Label{Element::ba};
        QTest::newRow("round to the card left")
            << "Tab Right Tab Tab Tab" << Label{Element::player1, 1};
        QTest::newRow("back from the row") << "Tab Shift+Tab" << Label{Element::ba};
        QTest::newRow("back from the pile")
            << "Tab End Tab Shift+Tab" << Label{Element::player1, 6};
    }
    void keysMoveTheFocus() {
        QFETCH(QString, pressed);
        QFETCH(Label, lands);
        dealByKeys();
        QCOMPARE(focused(), window().clientArea());
        QVERIFY(!ringShows());
        keys(pressed);
        QCOMPARE(focused(), at(lands));
        QVERIFY(ringShows());
    }

    // Enter lays the focused card as a click on it would, and the focus stays on the card now
    // in that place.
    void enterLaysTheCard() {
        dealByKeys();
        keys("Tab Right Right Right"); // the yellow 9
        const auto after = firstComputerPause([this] { keys("Return"); });
        QVERIFY2(after, "no computer pause came");
        QCOMPARE(after->handCount[0], 6);
        QCOMPARE(after->topCard, CardId{39});
        QCOMPARE(focused(), at({Element::player1, 3}));
        QCOMPARE(at({Element::player1, 3})->caption(), QString("2")); // the green 2 moved up
        QVERIFY(settle());
    }

    // A key pressed while the computer players move does what a click then does: nothing.
    void keysDuringTheComputersTurnDoNothing() {
        dealByKeys();
        keys("Tab Right Right Right");
        const auto after = firstComputerPause([this] { keys("Return"); });
        QVERIFY2(after, "no computer pause came");
        keys("Return Space"); // the green 2, still focused
        keys("Tab Return");   // and the pile
        QVERIFY(settle());
        QCOMPARE(state().handCount[0], 6);
        QVERIFY(answerer->texts.isEmpty());
    }

    void spaceOnThePileDraws() {
        dealByKeys();
        const CardId next = state().deck[state().deckTop];
        answerer->then(ModalAnswerer::clickButton("いいえ(&N)")); // keep it if it is offered
        keys("Tab Tab");
        QCOMPARE(focused(), at({Element::yama}));
        const auto after = firstComputerPause([this] { keys("Space"); });
        QVERIFY2(after, "no computer pause came");
        QCOMPARE(after->handCount[0], 8);
        QCOMPARE(after->hands[0][7], next);
        QVERIFY(settle());
        // A question about the drawn card may have come: the focus is the pile's again once
        // the window is active.
        QCOMPARE(window().focusWidget(), at({Element::yama}));
    }

    // The last card laid and its slot hidden: the focus moves to the card left of it, not on
    // round the table.
    void aHiddenLastCardLeavesTheFocusInTheRow() {
        dealByKeys();
        keys("Tab End");
        QCOMPARE(focused(), at({Element::player1, 6}));
        at({Element::player1, 6})->hide();
        QCOMPARE(focused(), at({Element::player1, 5}));
        QVERIFY(ringShows());
    }

    // A key held down acts once: its repeats lay nothing, where they still move the focus.
    void aHeldKeyLaysNoMoreCards() {
        dealByKeys();
        keys("Tab Right Right"); // the yellow 9 is next
        heldKey(Qt::Key_Right);
        QCOMPARE(focused(), at({Element::player1, 3}));
        heldKey(Qt::Key_Return);
        heldKey(Qt::Key_Space);
        QCoreApplication::sendPostedEvents(); // a click the keys made would run here
        QVERIFY(settle());
        QCOMPARE(state().handCount[0], 7);
        QCOMPARE(focused(), at({Element::player1, 3}));
        const auto after = firstComputerPause([this] { keys("Return"); });
        QVERIFY2(after, "no computer pause came");
        QCOMPARE(after->handCount[0], 6);
        QVERIFY(settle());
    }

    // Where Qt puts the focus itself, the keys go on from there: a reader's move to a card or
    // the pile, or a click, which gives the table itself the focus and leaves the row's card.
    // The ring waits for the first key.
    void theKeysGoOnFromWhereTheFocusWasPut() {
        dealByKeys();
        at({Element::player1, 4})->setFocus(Qt::OtherFocusReason);
        QVERIFY(!ringShows());
        keys("Right");
        QCOMPARE(focused(), at({Element::player1, 5}));
        QVERIFY(ringShows());
        at({Element::yama})->setFocus(Qt::OtherFocusReason);
        keys("Tab Tab");
        QCOMPARE(focused(), at({Element::player1, 5}));
        QTest::mouseClick(at({Element::ba}), Qt::LeftButton);
        QCOMPARE(focused(), window().clientArea());
        keys("Tab");
        QCOMPARE(focused(), at({Element::player1, 5}));
    }

    // Alt+S with the game on deals nothing, and takes the focus off the row all the same: the
    // next Tab lands on the first card, as after a deal.
    void altSWithTheGameOnForgetsTheRowsCard() {
        dealByKeys();
        keys("Tab Right Right Right");
        QCOMPARE(focused(), at({Element::player1, 3}));
        const Module1 before = state();
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY(settle());
        QCOMPARE(state(), before);
        QCOMPARE(focused(), window().clientArea());
        keys("Tab");
        QCOMPARE(focused(), at({Element::player1, 0}));
    }

    // A deal gives the keyboard back to the table wherever it was.
    void altSDealsAndTheNextTabLandsInTheRow() {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        keys("Tab Tab"); // no cards yet: the pile, then the discard top
        QCOMPARE(focused(), at({Element::ba}));
        dealByKeys();
        QCOMPARE(focused(), window().clientArea());
        keys("Tab");
        QCOMPARE(focused(), at({Element::player1, 0}));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
