// The message boxes, the question, the colour dialog and the About box, run through the
// window's table as the rules run them.
#include "tests/ui/modal_answerer.h"
#include "tests/ui/window_fixture.h"
#include "ui/color_dialog.h"
#include "ui/frm_about.h"
#include "ui/frm_table.h"
#include "ui/qt_table.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using zorbin::Answer;
using zorbin::ColourChoice;
using zorbin::ui::ColorDialog;
using zorbin::ui::FrmAbout;
using zorbin::ui::QtTable;

Q_DECLARE_METATYPE(ColourChoice)
Q_DECLARE_METATYPE(Answer)

class DialogsTest : public QObject, private zorbin::test::TableWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() { openTable(); }
    void cleanupTestCase() { closeTable(); }

    void messageBox() {
        ModalAnswerer answerer;
        QString title;
        QString okText;
        bool iconless = false;
        bool modal = false;
        answerer.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            title = box->windowTitle();
            iconless = box->icon() == QMessageBox::NoIcon;
            modal = box->windowModality() != Qt::NonModal && box->parentWidget() == window;
            okText = box->defaultButton()->text();
            QVERIFY(box->width() >= 3300 / 15); // room for the title bar to show "Zorbin"
            QVERIFY(box->textFormat() == Qt::PlainText);
            QCOMPARE(box->buttons().size(), 1);
            QTest::keyClick(box, Qt::Key_Return);
        });
        table->message("成功！！");
        QCOMPARE(answerer.texts, QStringList{"成功！！"});
        QCOMPARE(title, QString("Zorbin"));
        QCOMPARE(okText, QString("OK"));
        QVERIFY(iconless);
        QVERIFY(modal);
    }

    // Each of the rules' windows offers a close box and no minimise or maximise button, and a
    // frame that shows them anyway cannot take the window away while the game waits on it.
    void everyDialogOffersOnlyItsCloseBox_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"message", "question", "colour", "about"})
            QTest::newRow(kind) << QString(kind);
    }
    void everyDialogOffersOnlyItsCloseBox() {
        QFETCH(QString, kind);
        ModalAnswerer answerer;
        Qt::WindowFlags flags;
        Qt::WindowStates afterMinimise;
        Qt::WindowStates afterMaximise;
        answerer.then([&](QWidget* w) {
            flags = w->windowFlags();
            w->setWindowState(Qt::WindowMinimized);
            QTest::qWait(20);
            afterMinimise = w->windowState();
            w->setWindowState(Qt::WindowMaximized);
            QTest::qWait(20);
            afterMaximise = w->windowState();
            w->close();
        });
        if (kind == "message")
            table->message("このカードは出せません");
        else if (kind == "question")
            table->ask("チャレンジしますか？", Answer::No);
        else if (kind == "colour")
            table->chooseColour();
        else
            table->showAbout();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // only the hints named below
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(afterMinimise, Qt::WindowNoState);
        QCOMPARE(afterMaximise, Qt::WindowNoState);
    }

    void aClickOnTheTableLeavesTheKeyboardWithTheBox() {
        ModalAnswerer answerer;
        bool keptActive = false;
        answerer.then([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            window->activateWindow(); // as a click on the blocked table does under X
            QTest::qWait(50);
            keptActive = QApplication::activeWindow() == w;
            QTest::keyClick(w, Qt::Key_Return);
        });
        table->message("このカードは出せません");
        QVERIFY(keptActive);
    }

    void question_data() {
        QTest::addColumn<Answer>("defaultButton");
        QTest::addColumn<QString>("press"); // "enter" or a button's text
        QTest::addColumn<Answer>("want");
        QTest::newRow("enter picks No") << Answer::No << "enter" << Answer::No;
        QTest::newRow("enter picks Yes") << Answer::Yes << "enter" << Answer::Yes;
        QTest::newRow("click yes") << Answer::No << "はい(&Y)" << Answer::Yes;
        QTest::newRow("click no") << Answer::Yes << "いいえ(&N)" << Answer::No;
    }
    void question() {
        QFETCH(Answer, defaultButton);
        QFETCH(QString, press);
        QFETCH(Answer, want);
        ModalAnswerer answerer;
        QStringList buttons;
        answerer.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->windowTitle(), QString("Zorbin"));
            for (auto* b : box->buttons())
                buttons << b->text();
            if (press == "enter")
                QTest::keyClick(box, Qt::Key_Return);
            else
                ModalAnswerer::clickButton(press)(box);
        });
        QCOMPARE(table->ask("チャレンジしますか？", defaultButton), want);
        QCOMPARE(answerer.texts, QStringList{"チャレンジしますか？"});
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"いいえ(&N)", "はい(&Y)"}));
    }

    void colourDialog_data() {
        QTest::addColumn<int>("button"); // -1: the close box
        QTest::addColumn<ColourChoice>("want");
        QTest::newRow("red") << 0 << ColourChoice::Red;
        QTest::newRow("blue") << 1 << ColourChoice::Blue;
        QTest::newRow("yellow") << 2 << ColourChoice::Yellow;
        QTest::newRow("green") << 3 << ColourChoice::Green;
        QTest::newRow("close box") << -1 << ColourChoice::Closed;
    }
    void colourDialog() {
        QFETCH(int, button);
        QFETCH(ColourChoice, want);
        ModalAnswerer answerer;
        bool escapeIgnored = false;
        answerer.then([&](QWidget* w) {
            auto* dialog = qobject_cast<ColorDialog*>(w);
            QVERIFY(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            escapeIgnored = dialog->isVisible();
            if (button < 0)
                dialog->close();
            else
                QTest::mouseClick(dialog->command1(button), Qt::LeftButton);
        });
        QCOMPARE(table->chooseColour(), want);
        QCOMPARE(answerer.titles, QStringList{"Color"});
        QVERIFY(escapeIgnored);
    }

    // The keyboard alone: Tab and the arrows go from colour to colour, Space or Enter takes one.
    void colourDialogByKeys_data() {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<ColourChoice>("want");
        QTest::newRow("enter on the first") << "Return" << ColourChoice::Red;
        QTest::newRow("space on the first") << "Space" << ColourChoice::Red;
        QTest::newRow("tab") << "Tab Return" << ColourChoice::Blue;
        QTest::newRow("tab twice") << "Tab Tab Space" << ColourChoice::Yellow;
        QTest::newRow("back") << "Shift+Tab Return" << ColourChoice::Green;
        // The arrows as the buttons lie: red and yellow above, blue and green below.
        QTest::newRow("right") << "Right Return" << ColourChoice::Yellow;
        QTest::newRow("right twice") << "Right Right Space" << ColourChoice::Blue;
        QTest::newRow("left") << "Left Return" << ColourChoice::Green;
        QTest::newRow("down") << "Down Return" << ColourChoice::Blue;
        QTest::newRow("right then up") << "Right Up Return" << ColourChoice::Green;
        QTest::newRow("escape does nothing") << "Escape Tab Return" << ColourChoice::Blue;
    }
    void colourDialogByKeys() {
        QFETCH(QString, pressed);
        QFETCH(ColourChoice, want);
        ModalAnswerer answerer;
        answerer.then([&](QWidget* dialog) {
            // The first colour takes the focus once the dialog is active, which on a loaded
            // machine comes after the dialog shows.
            QVERIFY(QTest::qWaitFor([dialog] { return dialog->focusWidget() != nullptr; }, 5000));
            for (const QString& name : pressed.split(' ')) {
                const QKeyCombination key = QKeySequence(name)[0];
                QTest::keyClick(dialog->focusWidget(), key.key(), key.keyboardModifiers());
            }
            if (dialog->isVisible())
                dialog->close(); // the keys chose nothing
        });
        QCOMPARE(table->chooseColour(), want);
    }

    void colourDialogLayout() {
        ColorDialog dialog(window);
        QCOMPARE(dialog.windowTitle(), QString("Color"));
        QCOMPARE(dialog.size(), QSize(2385 / 15, 1380 / 15));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!dialog.windowIcon().isNull());
        const QRect want[4] = {QRect(16, 8, 57, 33), QRect(16, 48, 57, 33), QRect(88, 8, 57, 33),
                               QRect(88, 48, 57, 33)};
        const char* colours[4] = {"#ff0000", "#0000ff", "#ffff00", "#00ff00"};
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = dialog.command1(i);
            QCOMPARE(b->geometry(), want[i]);
            QVERIFY(b->text().isEmpty());
            QVERIFY(!b->isDefault() && !b->autoDefault());
            QVERIFY(b->styleSheet().contains(colours[i]));
        }
        // The tab order follows the index.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(dialog.command1(i - 1)->nextInFocusChain(), dialog.command1(i));
    }

    void everyColourDialogSharesOneIcon() {
        ColorDialog first(window);
        ColorDialog second(window);
        QCOMPARE(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
        QVERIFY(first.windowIcon().availableSizes().contains(QSize(64, 64)));
    }

    void aboutBox() {
        FrmAbout about(window);
        QCOMPARE(about.windowTitle(), QString("Zorbinのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(about.size(), QSize(382, 208));
        QCOMPARE(about.lblTitle->text(), QString("Zorbin"));
        QCOMPARE(about.lblVersion->text(), QString("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
        const QStringList lines = about.lblDescription->text().split("\r\n");
        QCOMPARE(lines, (QStringList{"カードゲームZorbinです。", "Ｄ２、Ｄ４の重ね出しＯＫです。",
                                     "得点の計算は、負けた人が減点され",
                                     "勝った人にその分加算されます。"}));
        QCOMPARE(about.lblDisclaimer->text(), QString("このソフトはフリーソフトです。"));
        QCOMPARE(about.cmdOK->text(), QString("OK"));
        QVERIFY(about.cmdOK->isDefault());
        QCOMPARE(about.picIcon->geometry(), QRect(15, 16, 32, 32));
        QCOMPARE(about.lblTitle->geometry(), QRect(70, 16, 259, 32));
        QCOMPARE(about.lblDescription->geometry(), QRect(70, 75, 259, 78));
        QCOMPARE(about.cmdOK->geometry(), QRect(284, 175, 87, 23));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("enter") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("click OK") << 3;
    }
    void aboutBoxCloses() {
        QFETCH(int, how);
        ModalAnswerer answerer;
        answerer.then([how](QWidget* w) {
            auto* about = qobject_cast<FrmAbout*>(w);
            QVERIFY(about);
            switch (how) {
            case 0:
                QTest::keyClick(about, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(about, Qt::Key_Escape);
                break;
            case 2:
                about->close();
                break;
            default:
                QTest::mouseClick(about->cmdOK, Qt::LeftButton);
            }
        });
        table->showAbout();
        QCOMPARE(answerer.titles, QStringList{"Zorbinのﾊﾞｰｼﾞｮﾝ情報"});
        QVERIFY(!table->closing());
    }

    void busyPointer() {
        table->setBusy(true);
        table->setBusy(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        table->setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
    }

    void theAboutBoxOpenedDuringAPauseHoldsIt() {
        QtTable slow(*window, 100);
        ModalAnswerer answerer;
        QElapsedTimer clock;
        qint64 closedAt = 0;
        answerer.then([&](QWidget* w) {
            QTest::qWait(400); // well past the end of the pause
            closedAt = clock.elapsed();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTimer::singleShot(20, [&] { slow.showAbout(); });
        clock.start();
        slow.pause();
        QVERIFY(closedAt >= 400);
        QVERIFY(clock.elapsed() >= closedAt);
        QVERIFY(!slow.closing());
    }

    void pauseKeepsTheWindowLive() {
        QtTable slow(*window, 300);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        slow.pause();
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(ticks >= 5); // events were delivered throughout
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
