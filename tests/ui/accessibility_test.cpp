// What a screen reader is told: every label of the table is static text whose name says what
// it shows and follows what the rules paint; the colour buttons have names too.
#include "ui/color_dialog.h"
#include "ui/fonts.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace zorbin;
using zorbin::ui::FrmTable;
using zorbin::ui::QtTable;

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

class AccessibilityTest : public QObject {
    Q_OBJECT
private:
    FrmTable* window = nullptr;
    QtTable* table = nullptr;

private slots:
    void initTestCase() {
        ui::installApplicationFont();
        window = new FrmTable;
        table = new QtTable(*window, 5);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() {
        delete table;
        delete window;
    }

    void everyLabelIsNamedStaticText() {
        const QList<ui::TableLabel*> labels = window->findChildren<ui::TableLabel*>();
        QCOMPARE(labels.size(), 4 * 28 + 5);
        for (ui::TableLabel* label : labels) {
            QAccessibleInterface* face = readerView(label);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::StaticText);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(label->caption()));
        }
        QCOMPARE(nameOf(window->label({Element::yama})), QString("山（クリックで引く）"));
        QCOMPARE(nameOf(window->seatCaption(0)), QString("プレーヤー１"));
        QCOMPARE(nameOf(window->label({Element::ba})), QString("場 カードなし"));
        QCOMPARE(nameOf(window->label({Element::tensu, 3})), QString("プレーヤー４の得点 なし"));
    }

    void namesFollowWhatIsPainted_data() {
        QTest::addColumn<Element>("element");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("back"); // invalid: left as it is
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("want");
        const QColor none;
        QTest::newRow("a red seven") << Element::player1 << 0 << QColor(255, 0, 0) << "7"
                                     << "赤 ７";
        QTest::newRow("a green skip") << Element::player1 << 1 << QColor(0, 255, 0) << "S"
                                      << "緑 スキップ";
        QTest::newRow("a wild in the hand") << Element::player1 << 2 << QColor(255, 255, 255) << "W"
                                            << "ワイルド";
        QTest::newRow("a draw four in the hand")
            << Element::player1 << 3 << QColor(255, 255, 255) << "D4"
            << "ワイルド ドロー４";
        QTest::newRow("a computer's card")
            << Element::player2 << 0 << QColor(192, 192, 192) << "Zorbin"
            << "裏向きのカード";
        QTest::newRow("a blue reverse on top") << Element::ba << 0 << QColor(0, 0, 255) << "R"
                                               << "場 青 リバース";
        QTest::newRow("a wild turned yellow on top")
            << Element::ba << 0 << QColor(255, 255, 0) << "W"
            << "場 黄 ワイルド";
        QTest::newRow("a score") << Element::tensu << 1 << none << "-12"
                                 << "プレーヤー２の得点 -12";
        QTest::newRow("a one-card call") << Element::callMark << 2 << none << "Zorbin"
                                         << "プレーヤー３ 残り１枚";
        QTest::newRow("no call") << Element::callMark << 2 << none << ""
                                 << "プレーヤー３ コールなし";
        QTest::newRow("whose turn") << Element::Label5 << 0 << none << "プレーヤー　２"
                                    << "手番 プレーヤー　２";
        QTest::newRow("the direction") << Element::muki << 0 << none << "↓"
                                       << "順番の向き 下へ";
        QTest::newRow("a draw four announced") << Element::drow << 0 << none << "Ｄ４！！"
                                               << "ドロー Ｄ４！！";
    }
    void namesFollowWhatIsPainted() {
        QFETCH(Element, element);
        QFETCH(int, index);
        QFETCH(QColor, back);
        QFETCH(QString, caption);
        QFETCH(QString, want);
        const Label label{element, index};
        if (back.isValid())
            table->setBackColour(label, {static_cast<std::uint8_t>(back.red()),
                                         static_cast<std::uint8_t>(back.green()),
                                         static_cast<std::uint8_t>(back.blue())});
        table->setCaption(label, caption.toStdString());
        QCOMPARE(nameOf(window->label(label)), want);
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
