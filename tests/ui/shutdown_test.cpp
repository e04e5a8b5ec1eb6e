// Ending the program at any moment: each scenario runs the window in a process of its own and
// ends it there, by closing the window or by a quit of the application.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class ShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void endsCleanly_data() {
        QTest::addColumn<QString>("scenario");
        for (const char* s :
             {"close-before-game", "close-between-moves", "close-during-pause", "quit-in-message",
              "quit-in-question", "quit-in-about", "quit-in-colour"})
            QTest::newRow(s) << QString(s);
    }
    void endsCleanly() {
        QFETCH(QString, scenario);
        QProcess driver;
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        driver.start(QStringLiteral(ZORBIN_SHUTDOWN_DRIVER), {scenario});
        QVERIFY(driver.waitForFinished(20000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        const QString err = QString::fromUtf8(driver.readAllStandardError());
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QVERIFY2(driver.exitCode() == 0, qPrintable(err));
        const auto match =
            QRegularExpression("ended (\\d) moves-after-end (\\d+) shown-after-end (\\d+) "
                               "ms-to-exit (-?\\d+)")
                .match(out);
        QVERIFY2(match.hasMatch(), qPrintable(out + err));
        QCOMPARE(match.captured(1), QString("1"));
        QCOMPARE(match.captured(2), QString("0")); // no computer move after the end
        QCOMPARE(match.captured(3), QString("0")); // no message or question either
        QVERIFY2(match.captured(4).toInt() < 1000, qPrintable(out));
        QVERIFY2(!err.contains("Sanitizer"), qPrintable(err));
    }
};

QTEST_MAIN(ShutdownTest)
#include "shutdown_test.moc"
