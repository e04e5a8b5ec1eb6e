// Where a window's frame goes: centred on what it belongs to, and kept on the screen.
#include "ui/frame_centring.h"

#include <QTest>

class FramePlacementTest : public QObject {
    Q_OBJECT
private slots:
    void frameTopLeft_data() {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPointF>("want");
        const QRect screen(0, 0, 1280, 1024);
        const QRect small(0, 0, 640, 480);
        const QSizeF table(659, 518);
        const QSizeF box(244, 92);
        QTest::newRow("the table on a screen it fits")
            << table << screen << screen << QPointF(310.5, 253);
        QTest::newRow("the table on a screen smaller every way")
            << table << small << small << QPointF(0, 0);
        QTest::newRow("a frame only wider than the screen")
            << QSizeF(700, 300) << small << small << QPointF(0, 90);
        QTest::newRow("a frame only taller than the screen")
            << QSizeF(300, 500) << small << small << QPointF(170, 0);
        QTest::newRow("a panel above the work area, the frame taller than it")
            << table << screen << QRect(0, 30, 1280, 480) << QPointF(310.5, 30);
        QTest::newRow("a second screen to the right, the frame wider than it")
            << QSizeF(1100, 500) << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768)
            << QPointF(1280, 134);
        QTest::newRow("a box on the table")
            << box << QRect(311, 253, 659, 518) << screen << QPointF(518.5, 466);
        QTest::newRow("a box on a table dragged past the bottom right")
            << box << QRect(1000, 900, 659, 518) << screen << QPointF(1036, 932);
        QTest::newRow("a box on a table dragged past the top left")
            << box << QRect(-300, -200, 659, 518) << screen << QPointF(0, 13);
        QTest::newRow("no screen known") << table << small << QRect() << QPointF(-9.5, -19);
    }
    void frameTopLeft() {
        QFETCH(QSizeF, frame);
        QFETCH(QRect, target);
        QFETCH(QRect, available);
        QFETCH(QPointF, want);
        QCOMPARE(zorbin::ui::frameTopLeft(frame, target, available), want);
    }
};

QTEST_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
