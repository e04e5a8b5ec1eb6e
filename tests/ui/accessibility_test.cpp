// What a screen reader is told: every label of the table is named for what it shows and
// follows what the rules paint, the human's cards and the pile are buttons to press, what
// happens is said as a notification, and the dialogs carry their text where a reader looks.
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"
#include "ui/color_dialog.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"
#include "view/elements.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

using namespace zorbin;
using zorbin::ui::FrmTable;

Q_DECLARE_METATYPE(zorbin::Element)

namespace {

QAccessibleInterface* readerView(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

QString nameOf(QWidget* w) {
    QAccessibleInterface* face = readerView(w);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject, private test::TableWindowFixture {
    Q_OBJECT
private:
    std::vector<ui::TableLabel*> slotsOfSeat0() const {
        std::vector<ui::TableLabel*> out;
        out.reserve(25);
        for (int slot = 0; slot < 25; ++slot)
            out.push_back(window->label({Element::player1, slot}));
        return out;
    }
    void showCard(int seat, int slot) {
        table->setBackColour({rowOf(seat), slot}, kRed);
        table->setCaption({rowOf(seat), slot}, "7");
        table->setVisible({rowOf(seat), slot}, true);
    }

private slots:
    void initTestCase() { openTable(); }
    void cleanupTestCase() { closeTable(); }

    // Every label, the card slots made as they are asked for.
    void everyLabelIsNamedStaticText() {
        for (const view::LabelEntry& entry : view::kLabelEntries)
            if (const std::optional<Element> element = entry.element().element)
                QVERIFY(window->label({*element, entry.index}));
        const QList<ui::TableLabel*> labels = window->findChildren<ui::TableLabel*>();
        QCOMPARE(labels.size(), 4 * 28 + 5);
        for (ui::TableLabel* label : labels) {
            QAccessibleInterface* face = readerView(label);
            QVERIFY(face);
            // The human's cards and the pile are buttons, pressed as they are clicked.
            const std::vector<ui::TableLabel*> mine = slotsOfSeat0();
            const bool pressable = label == window->label({Element::yama}) ||
                                   std::find(mine.begin(), mine.end(), label) != mine.end();
            QCOMPARE(face->role(), pressable ? QAccessible::Button : QAccessible::StaticText);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(label->caption()));
        }
        QCOMPARE(nameOf(window->label({Element::yama})), QString("山（クリックで引く）"));
        QCOMPARE(nameOf(window->seatCaption(0)), QString("プレーヤー1"));
        QCOMPARE(nameOf(window->label({Element::ba})), QString("場 カードなし"));
        QCOMPARE(nameOf(window->label({Element::tensu, 3})), QString("プレーヤー4の得点 なし"));
    }

    // Cards and the discard top are named by the card the rules say they show.
    void cardsAreNamedByTheirCard_data() {
        QTest::addColumn<Element>("element");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("want");
        QTest::newRow("a red seven") << Element::player1 << 0 << 7 << "赤 7";
        QTest::newRow("a green skip") << Element::player1 << 1 << 56 << "緑 スキップ";
        QTest::newRow("a wild in the hand") << Element::player1 << 2 << 13 << "ワイルド";
        QTest::newRow("a draw four in the hand")
            << Element::player1 << 3 << 44 << "ワイルド ドロー4";
        QTest::newRow("a computer's card")
            << Element::player2 << 0 << int(kNoCard) << "裏向きのカード";
        QTest::newRow("a blue reverse on top") << Element::ba << 0 << 25 << "場 青 リバース";
        QTest::newRow("a wild turned yellow on top") << Element::ba << 0 << 43 << "場 黄 ワイルド";
    }
    void cardsAreNamedByTheirCard() {
        QFETCH(Element, element);
        QFETCH(int, index);
        QFETCH(int, card);
        QFETCH(QString, want);
        const Label label{element, index};
        // Whatever the caption says: the name comes from the card.
        table->setCaption(label, "?");
        table->showsCard(label, static_cast<CardId>(card));
        QCOMPARE(nameOf(window->label(label)), want);
    }

    void namesFollowWhatIsPainted_data() {
        QTest::addColumn<Element>("element");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("want");
        QTest::newRow("a score") << Element::tensu << 1 << "-12"
                                 << "プレーヤー2の得点 -12";
        QTest::newRow("a one-card call") << Element::callMark << 2 << "Zorbin"
                                         << "プレーヤー3 残り1枚";
        QTest::newRow("no call") << Element::callMark << 2 << ""
                                 << "プレーヤー3 コールなし";
        QTest::newRow("whose turn") << Element::Label5 << 0 << "プレーヤー　２"
                                    << "手番 プレーヤー 2";
        QTest::newRow("the direction") << Element::muki << 0 << "↓"
                                       << "順番の向き 下へ";
        QTest::newRow("a draw four announced") << Element::drow << 0 << "Ｄ４！！"
                                               << "ドロー D4!!";
    }
    void namesFollowWhatIsPainted() {
        QFETCH(Element, element);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, want);
        const Label label{element, index};
        table->setCaption(label, caption.toStdString());
        QCOMPARE(nameOf(window->label(label)), want);
    }

    // A Press action does what a click does: the same signal, so the same guard behind it.
    void aPressOfACardOrThePileIsAClick() {
        QSignalSpy cards(window, &FrmTable::cardClicked);
        QSignalSpy pile(window, &FrmTable::yamaClicked);
        showCard(0, 4);
        QAccessibleActionInterface* card =
            readerView(window->label({Element::player1, 4}))->actionInterface();
        QVERIFY(card);
        QCOMPARE(card->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        card->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.at(0), (QList<QVariant>{0, 4}));
        readerView(window->label({Element::yama}))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pile.size(), 1);
        // An empty slot and a computer's card offer nothing to press.
        table->setVisible({Element::player1, 4}, false);
        card->doAction(QAccessibleActionInterface::pressAction());
        showCard(1, 0);
        QAccessibleActionInterface* theirs =
            readerView(window->label({Element::player2, 0}))->actionInterface();
        QVERIFY(!theirs || theirs->actionNames().isEmpty());
        QCOMPARE(cards.size(), 1);
        table->setVisible({Element::player2, 0}, false);
    }

    // The outline a reader gives a card is the strip of it that shows, the one a click hits.
    void aCardsOutlineIsTheStripThatShows() {
        for (int slot : {0, 1, 2})
            showCard(0, slot);
        const auto outline = [&](int slot) {
            return readerView(window->label({Element::player1, slot}))->rect();
        };
        const auto onScreen = [&](int slot) {
            ui::TableLabel* label = window->label({Element::player1, slot});
            return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        };
        QCOMPARE(outline(0),
                 onScreen(0).adjusted(0, 0, onScreen(1).left() - onScreen(0).right() - 1, 0));
        QCOMPARE(outline(1).right(), onScreen(2).left() - 1);
        QCOMPARE(outline(2), onScreen(2)); // the last card shows whole
        for (int slot : {0, 1, 2})
            QCOMPARE(window->clientArea()->childAt(
                         window->clientArea()->mapFromGlobal(outline(slot).center())),
                     window->label({Element::player1, slot}));
        for (int slot : {0, 1, 2})
            table->setVisible({Element::player1, slot}, false);
    }

    // What the rules tell is gathered and said as one notification once the human is on turn;
    // the discard top keeps it readable on demand.
    void whatHappensIsSaidAsANotification() {
        table->tell({Happening::Kind::Dealt, 0, 20});
        table->tell({Happening::Kind::TurnTo, 1, 20, 0});
        table->tell({Happening::Kind::Played, 1, 22});
        table->tell({Happening::Kind::TurnTo, 0, 22, 0});
        ui::Announcer& announcer = window->announcer();
        QVERIFY(QTest::qWaitFor([&announcer] { return announcer.isVisible(); }, 5000));
        QAccessibleInterface* face = readerView(&announcer);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(
            face->text(QAccessible::Name),
            QString("新しいゲーム、最初のカード 青 5。プレーヤー2 青 7。あなたの番、場は 青 7。"));
        QCOMPARE(readerView(window->label({Element::ba}))->text(QAccessible::Description),
                 QString("あなたの番。色は 青。プレーヤー2 6枚、プレーヤー3 7枚、プレーヤー4 7枚。"
                         "この間に プレーヤー2 青 7。"));
    }

    // A box's text is also its default button's description, and the colour dialog says what
    // it asks.
    void dialogsCarryTheirTextWhereAReaderLooks() {
        ModalAnswerer answerer;
        QString description;
        answerer.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            description = box->defaultButton()->accessibleDescription();
            box->defaultButton()->click();
        });
        table->message("このカードは出せません");
        QCOMPARE(description, QString("このカードは出せません"));
        ui::ColorDialog dialog(window);
        QCOMPARE(readerView(&dialog)->text(QAccessible::Description),
                 QString("次に出す色を選んでください"));
    }

    void theColourButtonsAreNamed() {
        ui::ColorDialog dialog(window);
        const char* want[4] = {"赤", "青", "黄", "緑"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(nameOf(dialog.command1(i)), QString(want[i]));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
