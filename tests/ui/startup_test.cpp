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

    QTemporaryDir locales; // built here, since a machine may have none but C

    // The environment of a desktop session with no display variables, in a UTF-8 locale.
    QProcessEnvironment bareEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "LC_ALL", "LC_CTYPE", "LANGUAGE"})
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("LANG", "C.UTF-8");
        return env;
    }

    // Starts the program with SIGTERM blocked and sends it at once: the program takes it once
    // its start-up checks are done and its window can close, and ends with status 0. `err`
    // gets what it wrote to standard error.
    static void startAndClose(QProcess& program, QString& err) {
        program.setChildProcessModifier([] {
            sigset_t terminate;
            sigemptyset(&terminate);
            sigaddset(&terminate, SIGTERM);
            sigprocmask(SIG_BLOCK, &terminate, nullptr);
        });
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
    }

private slots:
    void initTestCase() {
        // The locales package brings the sources; localedef comes with the C library.
        for (const auto& [name, charmap] :
             {std::pair{"ja_JP.eucJP", "EUC-JP"}, std::pair{"ja_JP.UTF-8", "UTF-8"}}) {
            QProcess localedef;
            localedef.start("localedef", {"-i", "ja_JP", "-f", charmap, locales.filePath(name)});
            QVERIFY(localedef.waitForFinished(60000));
            QVERIFY2(QDir(locales.filePath(name)).exists(),
                     qPrintable(localedef.readAllStandardError()));
        }
    }

    void withoutADisplayItSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("variable");      // NAME=value, or empty
        QTest::addColumn<QStringList>("arguments"); // the command line
        QTest::addColumn<QStringList>("named");     // each must be in the line
        QTest::addColumn<QStringList>("unnamed");   // none may be
        QTest::newRow("no DISPLAY at all")
            << QString() << QStringList() << QStringList{"DISPLAY"} << QStringList();
        QTest::newRow("a DISPLAY that does not answer")
            << "DISPLAY=:97" << QStringList() << QStringList{":97"} << QStringList();
        QTest::newRow("an unknown platform") << "QT_QPA_PLATFORM=nonsense" << QStringList()
                                             << QStringList{"\"nonsense\""} << QStringList();
        QTest::newRow("X asked for, no DISPLAY")
            << "QT_QPA_PLATFORM=xcb" << QStringList() << QStringList{"DISPLAY is not set"}
            << QStringList();
        QTest::newRow("Wayland asked for, no compositor")
            << "QT_QPA_PLATFORM=wayland" << QStringList()
            << QStringList{"Wayland display wayland-0"} << QStringList();
        QTest::newRow("an unknown platform, then X")
            << "QT_QPA_PLATFORM=nonsense;xcb" << QStringList()
            << QStringList{"\"nonsense\" is not available", "DISPLAY is not set"} << QStringList();
        // Qt takes its options from the command line before the environment.
        QTest::newRow("an unknown platform on the command line")
            << QString() << QStringList{"-platform", "nonsense"}
            << QStringList{"\"nonsense\" is not available"} << QStringList{"display"};
        QTest::newRow("an unknown platform after two dashes, over X in the environment")
            << "QT_QPA_PLATFORM=xcb" << QStringList{"--platform", "nonsense"}
            << QStringList{"\"nonsense\" is not available"} << QStringList{"DISPLAY"};
        QTest::newRow("a display on the command line that does not answer")
            << QString() << QStringList{"-display", ":89"} << QStringList{"X display :89"}
            << QStringList{"not set"};
        QTest::newRow("a display on the command line over the environment's")
            << "DISPLAY=:97" << QStringList{"-display", ":89"} << QStringList{"X display :89"}
            << QStringList{":97"};
    }
    void withoutADisplayItSaysWhatIsMissing() {
        QFETCH(QString, variable);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, named);
        QFETCH(QStringList, unnamed);
        QProcessEnvironment env = bareEnvironment();
        if (!variable.isEmpty())
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORBIN_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString err = QString::fromUtf8(program.readAllStandardError()).trimmed();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(!err.contains('\n'), qPrintable(err)); // one line
        QVERIFY2(err.startsWith("Zorbin: "), qPrintable(err));
        for (const QString& part : named)
            QVERIFY2(err.contains(part), qPrintable(err));
        for (const QString& part : unnamed)
            QVERIFY2(!err.section(" / ", 1).contains(part), qPrintable(err));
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

    // The line in the encoding of the user's locale; where it cannot write Japanese, in
    // English alone.
    void theLineIsWrittenInTheLocalesEncoding_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("want");
        const QByteArray english = " no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        // 画面がありません（DISPLAY も WAYLAND_DISPLAY もありません） in EUC-JP.
        const QByteArray eucJp = "\xb2\xe8\xcc\xcc\xa4\xac\xa4\xa2\xa4\xea\xa4\xde\xa4\xbb\xa4\xf3"
                                 "\xa1\xca"
                                 "DISPLAY \xa4\xe2 WAYLAND_DISPLAY \xa4\xe2"
                                 "\xa4\xa2\xa4\xea\xa4\xde\xa4\xbb\xa4\xf3\xa1\xcb";
        QTest::newRow("EUC-JP") << "ja_JP.eucJP"
                                << "Zorbin: " + eucJp + " /" + english;
        QTest::newRow("UTF-8")
            << "ja_JP.UTF-8"
            << "Zorbin: " +
                   QString("画面がありません（DISPLAY も WAYLAND_DISPLAY もありません）").toUtf8() +
                   " /" + english;
        QTest::newRow("C") << "C"
                           << "Zorbin:" + english;
        QTest::newRow("a locale not installed") << "xx_XX.eucJP"
                                                << "Zorbin:" + english;
    }
    void theLineIsWrittenInTheLocalesEncoding() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, want);
        QProcessEnvironment env = bareEnvironment();
        env.insert("LANG", locale);
        env.insert("LOCPATH", locales.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORBIN_PROGRAM), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(), want);
    }

    // The fonts are fontconfig's on every platform, whether or not Qt lists them (the minimal
    // platform lists none).
    void aJapaneseFontIsLookedForWhereItIsInstalled_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("withIpaGothic"); // else no font at all
        for (const char* platform : {"offscreen", "minimal"}) {
            QTest::newRow(qPrintable(QString(platform) + ", no font")) << platform << false;
            QTest::newRow(qPrintable(QString(platform) + ", IPA Gothic")) << platform << true;
        }
    }
    void aJapaneseFontIsLookedForWhereItIsInstalled() {
        QFETCH(QString, platform);
        QFETCH(bool, withIpaGothic);
        const QString ipaGothic = "/usr/share/fonts/opentype/ipafont-gothic";
        QVERIFY2(!withIpaGothic || QDir(ipaGothic).exists(),
                 "fonts-ipafont-gothic, which the build installs, is missing");
        QTemporaryDir fonts;
        QFile config(fonts.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                     "<fontconfig><cachedir>" +
                     fonts.filePath("cache").toUtf8() + "</cachedir>" +
                     (withIpaGothic ? "<dir>" + ipaGothic.toUtf8() + "</dir>" : QByteArray()) +
                     "</fontconfig>");
        config.close();
        QProcessEnvironment env = bareEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("FONTCONFIG_FILE", config.fileName());
        QProcess program;
        program.setProcessEnvironment(env);
        QString err;
        startAndClose(program, err); // it goes on, with or without the font
        QVERIFY2(err.contains("fonts-ipafont-gothic") == !withIpaGothic, qPrintable(err));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
