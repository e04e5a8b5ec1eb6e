// Starting the real program where something it needs is missing.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <utility>

class StartupTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir runtime;

    // The environment of a desktop session with no display variables.
    QProcessEnvironment bareEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        return env;
    }

private slots:
    void withoutADisplayItSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("variable");  // NAME=value, or empty
        QTest::addColumn<QStringList>("named"); // each must be in the line
        QTest::newRow("no DISPLAY at all") << QString() << QStringList{"DISPLAY"};
        QTest::newRow("a DISPLAY that does not answer") << "DISPLAY=:97" << QStringList{":97"};
        QTest::newRow("an unknown platform")
            << "QT_QPA_PLATFORM=nonsense" << QStringList{"\"nonsense\""};
        QTest::newRow("X asked for, no DISPLAY")
            << "QT_QPA_PLATFORM=xcb" << QStringList{"DISPLAY is not set"};
        QTest::newRow("Wayland asked for, no compositor")
            << "QT_QPA_PLATFORM=wayland" << QStringList{"Wayland display wayland-0"};
        QTest::newRow("an unknown platform, then X")
            << "QT_QPA_PLATFORM=nonsense;xcb"
            << QStringList{"\"nonsense\" is not available", "DISPLAY is not set"};
    }
    void withoutADisplayItSaysWhatIsMissing() {
        QFETCH(QString, variable);
        QFETCH(QStringList, named);
        QProcessEnvironment env = bareEnvironment();
        if (!variable.isEmpty())
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QVERIFY(program.waitForFinished(20000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(!err.contains('\n'), qPrintable(err)); // one line
        QVERIFY2(err.startsWith("Zorbin: "), qPrintable(err));
        for (const QString& part : named)
            QVERIFY2(err.contains(part), qPrintable(err));
        QVERIFY2(err.contains(" / "), qPrintable(err)); // in Japanese, then in English
        // A platform's name never stands where a display's should.
        QVERIFY2(!err.contains(QRegularExpression("display (xcb|wayland|nonsense)(?![-\\w])")),
                 qPrintable(err));
    }

    // SIGTERM as a desktop sends at log-out, SIGINT and SIGHUP as a terminal sends at Ctrl+C
    // and when it closes. A launcher may start the program with the signal blocked, so that a
    // signal sent at once waits until the program takes it in: the first thing main() does,
    // before any window exists.
    void aSignalClosesItCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("whileItStarts"); // sent at once, blocked at the start
        const std::pair<const char*, int> sent[] = {
            {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        for (const auto& [name, signal] : sent) {
            QTest::newRow(name) << signal << false;
            QTest::newRow(qPrintable(QString(name) + " while it starts")) << signal << true;
        }
    }
    void aSignalClosesItCleanly() {
        QFETCH(int, signal);
        QFETCH(bool, whileItStarts);
        QProcessEnvironment env = bareEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([signal, whileItStarts] {
            std::signal(signal, SIG_DFL); // as a terminal leaves it, whatever the test's is
            if (!whileItStarts)
                return;
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, signal);
            sigprocmask(SIG_BLOCK, &blocked, nullptr);
        });
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        if (!whileItStarts)
            QTest::qWait(500);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // nohup, or a shell's background job, starts the program with these ignored: so they stay.
    void anIgnoredInterruptOrHangUpLeavesItRunning_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void anIgnoredInterruptOrHangUpLeavesItRunning() {
        QFETCH(int, signal);
        QProcessEnvironment env = bareEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([signal] { std::signal(signal, SIG_IGN); });
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTest::qWait(500);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(!program.waitForFinished(1000));
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate(); // SIGTERM still ends it
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 0);
    }

    void withoutAJapaneseFontItNamesThePackageAndRunsOn() {
        QTemporaryDir fonts;
        QFile config(fonts.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                     "<fontconfig><cachedir>" +
                     fonts.filePath("cache").toUtf8() + "</cachedir></fontconfig>");
        config.close();
        QProcessEnvironment env = bareEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("FONTCONFIG_FILE", config.fileName());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QString err;
        QVERIFY(QTest::qWaitFor(
            [&] {
                program.waitForReadyRead(50);
                err += QString::fromLocal8Bit(program.readAllStandardError());
                return err.contains("fonts-ipafont-gothic");
            },
            20000));
        QTest::qWait(300);
        QCOMPARE(program.state(), QProcess::Running); // it goes on without the font
        program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
