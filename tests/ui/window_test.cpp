// The table window as it stands at start, element by element.
#include "tests/ui/window_fixture.h"
#include "ui/frm_table.h"
#include "ui/icon_drawing.h"
#include "ui/icons.h"
#include "view/texts.h"

#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <cmath>

using zorbin::Element;
using zorbin::ui::TableLabel;

namespace {

const QColor kCream(255, 255, 192);
const QColor kSystemText; // invalid: the system's own text colour

QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

} // namespace

class WindowTest : public QObject, private zorbin::test::TableWindowFixture {
    Q_OBJECT
private:
    TableLabel* find(const QString& name) {
        static const QMap<QString, Element> elements = {
            {"player1", Element::player1}, {"player2", Element::player2},
            {"player3", Element::player3}, {"player4", Element::player4},
            {"tensu", Element::tensu},     {"callMark", Element::callMark},
            {"ba", Element::ba},           {"yama", Element::yama},
            {"Label5", Element::Label5},   {"muki", Element::muki},
            {"drow", Element::drow}};
        if (name.startsWith("Label") && name != "Label5")
            return window->seatCaption(name.mid(5).toInt() - 1);
        const qsizetype open = name.indexOf('(');
        const QString base = open < 0 ? name : name.left(open);
        const int index = open < 0 ? 0 : name.mid(open + 1).chopped(1).toInt();
        return window->label({elements.value(base), index});
    }

private slots:
    void initTestCase() { openTable(); }
    void cleanupTestCase() { closeTable(); }

    // With a screen reader, Qt's AT-SPI bridge posts each key again to the window it came to,
    // once the reader has seen it: the Alt of Alt+H comes back after the menu has opened, and
    // is not the menu's. A key the window system brings while the menu is open is.
    void keysWhileTheHelpMenuIsOpen_data() {
        QTest::addColumn<bool>("pressed"); // brought by the window system, else posted again
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Alt posted again") << false << int(Qt::Key_Alt) << true;
        QTest::newRow("Escape posted again") << false << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape pressed") << true << int(Qt::Key_Escape) << false;
    }
    void keysWhileTheHelpMenuIsOpen() {
        QFETCH(bool, pressed);
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        auto* help = window->findChild<QMenu*>("mnuHelp");
        QVERIFY(help);
        window->menuBar()->setActiveAction(help->menuAction());
        QVERIFY(QTest::qWaitFor([help] { return help->isVisible(); }, 5000));
        const auto code = static_cast<Qt::Key>(key);
        const Qt::KeyboardModifiers modifiers =
            code == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier;
        if (pressed)
            QTest::keyClick(window->windowHandle(), code, modifiers);
        else
            QCoreApplication::postEvent(window->windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, code, modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(help->isVisible(), staysOpen);
        help->hide();
    }

    void window_frame() {
        QCOMPARE(window->windowTitle(), QString("Zorbin"));
        QCOMPARE(window->clientArea()->size(), QSize(9855 / 15, 7125 / 15));
        QCOMPARE(window->clientArea()->palette().color(QPalette::Window), kCream);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(window->minimumSize() != window->maximumSize()); // resizable
        QVERIFY(!window->windowIcon().isNull());
        // Offered at the sizes a window's icon is shown at, and drawn at any size asked for,
        // so it stays sharp at any pixel ratio.
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        for (int size : {128, 256})
            QCOMPARE(window->windowIcon().pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }

    // Minimised it may be; a maximise offered by a frame that ignores the flags is undone.
    void theTableMinimisesButDoesNotMaximise() {
        window->setWindowState(Qt::WindowMaximized);
        QTest::qWait(20);
        QCOMPARE(window->windowState(), Qt::WindowNoState);
        window->setWindowState(Qt::WindowMinimized);
        QTest::qWait(20);
        QCOMPARE(window->windowState(), Qt::WindowMinimized);
        window->setWindowState(Qt::WindowNoState);
    }

    void menu() {
        QCOMPARE(window->mnuStart()->text(), QString("ｽﾀｰﾄ(&S)"));
        QCOMPARE(window->mnuHelp()->title(), QString("ﾍﾙﾌﾟ(&H)"));
        QCOMPARE(window->mnuHelpAbout()->text(), QString("ﾊﾞｰｼﾞｮﾝ(&A)"));
        const QList<QAction*> top = window->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0], window->mnuStart());
        QVERIFY(!window->mnuStart()->menu()); // a command, not a drop-down
        QCOMPARE(top[1]->menu(), window->mnuHelp());
    }

    void startState_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");

        const int captionTop[4] = {5520, 4080, 1680, 240};
        const int rowTop[4] = {5880, 4440, 2040, 600};
        const char* seatCaption[4] = {"プレーヤー１", "プレーヤー２", "プレーヤー３",
                                      "プレーヤー４"};
        for (int seat = 0; seat < 4; ++seat) {
            const QString n = QString::number(seat);
            QTest::newRow(qPrintable("Label" + QString::number(seat + 1)))
                << "Label" + QString::number(seat + 1) << twips(360, captionTop[seat], 1215, 255)
                << kCream << kSystemText << false << false << QString(seatCaption[seat]) << true;
            QTest::newRow(qPrintable("tensu" + n))
                << "tensu(" + n + ")" << twips(1680, captionTop[seat], 855, 255) << kCream
                << QColor(0, 0, 255) << true << true << QString() << true;
            QTest::newRow(qPrintable("callMark" + n))
                << "callMark(" + n + ")" << twips(2760, captionTop[seat], 735, 255) << kCream
                << QColor(255, 0, 0) << false << false << QString() << true;
            for (int k = 0; k < 25; ++k) {
                const QString name = QString("player%1(%2)").arg(seat + 1).arg(k);
                QTest::newRow(qPrintable(name))
                    << name << twips(360 + 360 * k, rowTop[seat], 495, 735) << QColor(Qt::white)
                    << kSystemText << true << false << QString() << false;
            }
        }
        QTest::newRow("ba") << "ba" << twips(3720, 3240, 495, 735) << QColor(Qt::white)
                            << QColor(Qt::black) << true << false << QString() << true;
        QTest::newRow("yama") << "yama" << twips(4800, 3240, 495, 735) << QColor(192, 192, 192)
                              << kSystemText << true << false << QString("Zorbin (山)") << true;
        QTest::newRow("Label5") << "Label5" << twips(5520, 3480, 1215, 255) << kCream
                                << QColor(0, 0, 255) << false << false << QString("プレーヤー")
                                << true;
        QTest::newRow("muki") << "muki" << twips(6840, 3480, 375, 375) << kCream
                              << QColor(0, 0, 255) << false << false << QString() << true;
        QTest::newRow("drow") << "drow" << twips(5520, 3840, 1215, 255) << kCream
                              << QColor(255, 0, 0) << false << false << QString() << true;
    }

    void startState() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        QFETCH(bool, border);
        QFETCH(bool, right);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        TableLabel* label = find(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->backColour(), back);
        if (text.isValid())
            QCOMPARE(label->textColour(), text);
        QCOMPARE(label->hasBorder(), border);
        QCOMPARE(label->alignsRight(), right);
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->isVisible(), visible);
    }

    // The window icon's sizes the build drew are what the program's drawing gives now.
    void theWindowIconIsTheDrawing() {
        for (const int size : zorbin::ui::kWindowIconSizes) {
            const QImage offered = zorbin::ui::programIcon().pixmap(size, size).toImage();
            QCOMPARE(offered.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     zorbin::ui::renderedIcon(zorbin::ui::drawProgramIcon, {size, size}));
        }
    }

    // The icon a launcher cuts to its own shape: the ground to every edge, the drawing within
    // the circle every shape keeps and reaching out to it, not shrunk into a stamp.
    void theMaskableIconKeepsToTheSafeCircle() {
        constexpr int size = 512;
        const QColor ground(0x5c, 0x61, 0x66);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        zorbin::ui::drawMaskableProgramIcon(painter, ground);
        painter.end();
        const double safe = zorbin::ui::kMaskableSafeRadius * size;
        double reach = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double fromCentre = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
                if (image.pixelColor(x, y) == ground)
                    continue;
                QVERIFY2(fromCentre <= safe, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                reach = std::max(reach, fromCentre);
            }
        QVERIFY2(reach > 0.9 * safe, qPrintable(QString::number(reach / safe)));
    }

    // The card slots are made when first asked for, in whatever order, and stack as laid
    // out: each over its left neighbour, so that a click in the overlap is the right card's,
    // and all under the announcer.
    void slotsMadeOutOfOrderStackAsLaidOut() {
        zorbin::ui::FrmTable fresh;
        zorbin::test::showExposed(fresh);
        QVERIFY(!fresh.labelIfMade({Element::player2, 3}));
        TableLabel* right = fresh.label({Element::player2, 4});
        TableLabel* left = fresh.label({Element::player2, 3});
        QCOMPARE(fresh.labelIfMade({Element::player2, 3}), left);
        const QObjectList& order = fresh.clientArea()->children();
        QVERIFY(order.indexOf(left) < order.indexOf(right));
        QVERIFY(order.indexOf(right) < order.indexOf(&fresh.announcer()));
        left->show();
        right->show();
        const QPoint overlap = right->geometry().topLeft() + QPoint(2, 10);
        QVERIFY(left->geometry().contains(overlap));
        QCOMPARE(fresh.clientArea()->childAt(overlap), right);
    }

    // The labels and the application name the face Qt takes from the designed list, alone
    // when it is one of them; the whole list when none of them is installed.
    void fonts() {
        QStringList designed;
        for (const char* family : zorbin::view::text::kFontFamilies)
            designed << QString::fromUtf8(family);
        QFont listed;
        listed.setFamilies(designed);
        const QString taken = QFontInfo(listed).family();
        const QStringList want = designed.contains(taken) ? QStringList{taken} : designed;
        const QFont card = window->label({Element::player1, 0})->font();
        QCOMPARE(card.families(), want);
        QCOMPARE(QFontInfo(card).family(), taken);
        QCOMPARE(card.pointSize(), 12);
        QCOMPARE(window->label({Element::ba})->font().pointSize(), 12);
        QCOMPARE(window->label({Element::muki})->font().pointSize(), 12);
        const QFont label5 = window->label({Element::Label5})->font();
        QCOMPARE(label5.pointSize(), 9);
        QVERIFY(label5.underline());
        QCOMPARE(QApplication::font().families(), want);
    }

    // "Zorbin (山)" wraps to three lines; at every pixel ratio all three show between the
    // borders, none cut off by them.
    void thePileCaptionShowsWhole_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2);
    }
    void thePileCaptionShowsWhole() {
        QFETCH(qreal, ratio);
        TableLabel* yama = window->label({Element::yama});
        QImage image(yama->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        yama->render(&image);
        // Rows holding the caption's ink, inside the border; the border takes the outermost
        // device pixel rows, and at most two.
        const int border = qMax(1, qRound(ratio));
        QList<int> inkRows;
        for (int y = border; y < image.height() - border; ++y)
            for (int x = border; x < image.width() - border; ++x)
                if (qGray(image.pixel(x, y)) < 120) {
                    inkRows << y;
                    break;
                }
        QVERIFY(!inkRows.isEmpty());
        // Ink in the rows next to the border would be letters cut off by it.
        const QString rows = QString("ink rows %1 to %2 of %3")
                                 .arg(inkRows.first())
                                 .arg(inkRows.last())
                                 .arg(image.height());
        QVERIFY2(inkRows.first() > border, qPrintable(rows));
        QVERIFY2(inkRows.last() < image.height() - border - 1, qPrintable(rows));
        // The third line reaches down into the bottom quarter of the card.
        QVERIFY2(inkRows.last() > image.height() * 3 / 4, qPrintable(rows));
    }

    // A card's frame is as wide on every side, in whole device pixels, with none of the card's
    // colour outside it.
    void framesAreEvenAtEveryRatio_data() { thePileCaptionShowsWhole_data(); }
    void framesAreEvenAtEveryRatio() {
        QFETCH(qreal, ratio);
        TableLabel* card = window->label({Element::player1, 3});
        card->setBackColour(QColor(255, 0, 0));
        QImage image(card->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        card->render(&image);
        card->setBackColour(Qt::white);
        const auto isRed = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 0, 0); };
        const int midX = image.width() / 2;
        const int midY = image.height() / 2;
        // The frame's width on each side, counted from the edge to the first red pixel.
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        while (!isRed(left, midY))
            ++left;
        while (!isRed(image.width() - 1 - right, midY))
            ++right;
        while (!isRed(midX, top))
            ++top;
        while (!isRed(midX, image.height() - 1 - bottom))
            ++bottom;
        const int want = qMax(1, qRound(ratio));
        QCOMPARE(left, want);
        QCOMPARE(right, want);
        QCOMPARE(top, want);
        QCOMPARE(bottom, want);
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(!isRed(x, 0) && !isRed(x, image.height() - 1));
        for (int y = 0; y < image.height(); ++y)
            QVERIFY(!isRed(0, y) && !isRed(image.width() - 1, y));
    }

    void eachSlotLiesOverItsLeftNeighbour() {
        for (int k = 1; k < 25; ++k) {
            TableLabel* left = window->label({Element::player2, k - 1});
            TableLabel* right = window->label({Element::player2, k});
            left->show();
            right->show();
            // A point in the 135-twip overlap belongs to the slot on the right.
            const QPoint overlap(right->x() + 2, right->y() + 10);
            QVERIFY(left->geometry().contains(overlap));
            QCOMPARE(window->clientArea()->childAt(overlap), right);
            left->hide();
            right->hide();
        }
        const QRect last = window->label({Element::player1, 24})->geometry();
        QVERIFY(window->clientArea()->rect().contains(last));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
