// What a screen reader is told: every label of the table is named for what it shows and
// follows what the rules paint, the human's cards and the pile are buttons to press, what
// happens is said as a notification, and the dialogs carry their text where a reader looks.
#include "engine/texts.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"
#include "ui/color_dialog.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"
#include "ui/table_layout.h"
#include "view/elements.h"
#include "view/texts.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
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
        QCOMPARE(nameOf(window->label({Element::yama})), QString("Zorbin 山"));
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

    // A card slot is in the table a reader walks while it shows, and out of it while hidden;
    // read at any time, it never says it is invisible, which a reader would keep.
    void onlyShownLabelsAreInTheTablesTree() {
        QAccessibleInterface* area = readerView(window->clientArea());
        QCOMPARE(area->role(), QAccessible::Client);
        const auto inTree = [&](int slot) {
            QAccessibleInterface* card = readerView(window->label({Element::player1, slot}));
            const int index = area->indexOfChild(card);
            return index >= 0 && area->child(index) == card;
        };
        showCard(0, 20);
        QVERIFY(inTree(20));
        table->setVisible({Element::player1, 20}, false);
        QVERIFY(!inTree(20));
        QVERIFY(!readerView(window->label({Element::player1, 20}))->state().invisible);
        showCard(0, 20);
        QVERIFY(inTree(20));
        table->setVisible({Element::player1, 20}, false);
        // The table gives a reader every label that shows, and the announcer, and nothing else.
        int shownLabels = 0;
        for (QObject* kid : window->clientArea()->children())
            if (auto* label = qobject_cast<ui::TableLabel*>(kid); label && !label->isHidden())
                ++shownLabels;
        QCOMPARE(area->childCount(), shownLabels + 1);
        for (int i = 0; i < area->childCount(); ++i) {
            auto* kid = qobject_cast<QWidget*>(area->child(i)->object());
            QVERIFY(kid);
            QVERIFY2(kid == &window->announcer() || !kid->isHidden(),
                     qPrintable(area->child(i)->text(QAccessible::Name)));
        }
    }

    // The outline a reader gives a card is the strip of it that shows, the one a click hits,
    // in the screen's device pixels: its edges are where the card's frame is painted, at any
    // pixel ratio (this test runs at 1, 1.5 and 2), and the table gives the card at its centre.
    void aCardsOutlineIsTheStripThatShows() {
        for (int slot : {0, 1, 2})
            showCard(0, slot);
        QApplication::processEvents();
        const qreal ratio = window->windowHandle()->devicePixelRatio();
        // The window's corner where the screen's device pixels put it.
        const QPoint corner(qRound(window->windowHandle()->x() * ratio),
                            qRound(window->windowHandle()->y() * ratio));
        const QImage shot = window->grab().toImage();
        const QRgb frame = ui::layout::qColorOf(ui::layout::kFrame).rgb();
        const QRgb tableBack = ui::layout::qColorOf(ui::layout::kTableBack).rgb();
        const auto at = [&](int x, int y) { return shot.pixel(x - corner.x(), y - corner.y()); };
        QAccessibleInterface* area = readerView(window->clientArea());
        for (int slot : {0, 1, 2}) {
            QAccessibleInterface* card = readerView(window->label({Element::player1, slot}));
            const QRect r = card->rect();
            const QPoint mid = r.center();
            QCOMPARE(at(r.left(), mid.y()), frame);
            QVERIFY(at(r.left() - 1, mid.y()) != frame);
            QCOMPARE(at(mid.x(), r.top()), frame);
            QVERIFY(at(mid.x(), r.top() - 1) != frame);
            QCOMPARE(at(mid.x(), r.bottom()), frame);
            QVERIFY(at(mid.x(), r.bottom() + 1) != frame);
            // A card ends where the next one's frame begins; the last shows whole.
            QCOMPARE(at(r.right() + 1, mid.y()), slot == 2 ? tableBack : frame);
            QCOMPARE(area->childAt(mid.x(), mid.y()), card);
        }
        for (int slot : {0, 1, 2})
            table->setVisible({Element::player1, slot}, false);
    }

    // What the rules tell is gathered and said once the human is on turn: before Qt has
    // announcement events, as a notification shown anew; with them, through one alone, the
    // notification widget never shown, so that a reader does not hear it twice. The discard
    // top keeps it readable on demand.
    void whatHappensIsSaidAsANotification() {
        table->tell({Happening::Kind::Dealt, 0, 20});
        table->tell({Happening::Kind::TurnTo, 1, 20, 0});
        table->tell({Happening::Kind::Played, 1, 22});
        table->tell({Happening::Kind::TurnTo, 0, 22, 0});
        ui::Announcer& announcer = window->announcer();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QTest::qWait(50);
        QVERIFY(!announcer.isVisible());
        QVERIFY(announcer.accessibleName().isEmpty());
#else
        QVERIFY(QTest::qWaitFor([&announcer] { return announcer.isVisible(); }, 5000));
        QAccessibleInterface* face = readerView(&announcer);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(
            face->text(QAccessible::Name),
            QString("新しいゲーム、最初のカード 青 5。プレーヤー2 青 7。あなたの番、場は 青 7。"));
#endif
        QCOMPARE(readerView(window->label({Element::ba}))->text(QAccessible::Description),
                 QString("あなたの番。色は 青。プレーヤー2 6枚、プレーヤー3 7枚、プレーヤー4 7枚。"
                         "この間に プレーヤー2 青 7。"));
    }

    // While the computers move nothing is said at rest, so a box opened then has what came
    // before it said as it opens: the challenge question after a computer's draw four.
    void whatCameBeforeABoxIsSaidAsItOpens() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("an announcement event leaves no name to read back");
#else
        table->tell({Happening::Kind::Dealt, 0, 20});
        table->tell({Happening::Kind::TurnTo, 3, 20, 0});
        table->tell({Happening::Kind::Played, 3, 44});
        table->tell({Happening::Kind::StackGrew, 3, 44, 4});
        table->tell({Happening::Kind::ColourChosen, 3, 14});
        QString said;
        ModalAnswerer answerer;
        answerer.then([&](QWidget* box) {
            said = window->announcer().accessibleName();
            ModalAnswerer::clickButton(QString::fromUtf8(view::text::kNo))(box);
        });
        table->ask(text::kChallengeQuestion, Answer::No);
        QCOMPARE(said, QString("新しいゲーム、最初のカード 青 5。"
                               "プレーヤー4 ワイルド ドロー4、色は 赤、前の色は 青。"));
#endif
    }

    // A box is a dialog named by its text, said once as it opens; only a refusal is an alert,
    // which a reader calls a warning. Besides its name only the label inside it carries the
    // text, so that a reader does not say it again as the button's description.
    void eachBoxIsSaidOnceAndWarnsOnlyWhereItRefuses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("warning");
        const auto q = [](std::string_view t) {
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        };
        QTest::newRow("a card refused") << q(text::kCannotPlay) << false << true;
        QTest::newRow("a finish") << q(text::kFinish[2]) << false << false;
        QTest::newRow("a challenge offered") << q(text::kChallengeQuestion) << true << false;
        QTest::newRow("a drawn card to lay") << q(text::kPlayDrawnQuestion) << true << false;
        QTest::newRow("a challenge won") << q(text::kChallengeSucceeded) << false << false;
        QTest::newRow("a challenge lost") << q(text::kChallengeFailed) << false << false;
        QTest::newRow("a full hand") << q(text::kHandFull) << false << false;
    }
    void eachBoxIsSaidOnceAndWarnsOnlyWhereItRefuses() {
        QFETCH(QString, text);
        QFETCH(bool, question);
        QFETCH(bool, warning);
        ModalAnswerer answerer;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList carriers; // the name of each node whose name or description holds the text
        answerer.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QAccessibleInterface* face = readerView(box);
            role = face->role();
            const std::function<void(QAccessibleInterface*)> walk =
                [&](QAccessibleInterface* node) {
                    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
                        if (node->text(kind).contains(text))
                            carriers << node->text(QAccessible::Name);
                    for (int i = 0; i < node->childCount(); ++i)
                        walk(node->child(i));
                };
            walk(face);
            box->defaultButton()->click();
        });
        if (question)
            table->ask(text.toStdString(), Answer::No);
        else
            table->message(text.toStdString());
        QCOMPARE(role, warning ? QAccessible::AlertMessage : QAccessible::Dialog);
        // The box by its name, and the label inside it that a reader passes over as its name
        // holds it; no button describes itself by it.
        QCOMPARE(carriers, (QStringList{text, text}));
    }

    // The colour dialog's title is only "Color": it says what it asks as well.
    void theColourDialogSaysWhatItAsks() {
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
