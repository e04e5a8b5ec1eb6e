#include "app/startup_checks.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace zorbin {

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList heldBack;

QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// What is missing, worked out from the environment and from what Qt said.
QString missingDisplay() {
    const QString platform = environment("QT_QPA_PLATFORM");
    const QRegularExpression notFound(QStringLiteral("platform plugin \"([^\"]+)\""));
    for (const QString& said : heldBack) {
        const auto match = notFound.match(said);
        if (match.hasMatch() && said.contains(QStringLiteral("Could not find")))
            return QStringLiteral("Qt の表示プラットフォーム「%1」がありません / "
                                  "the Qt platform plugin \"%1\" is not available")
                .arg(match.captured(1));
    }
    const QString x = environment("DISPLAY");
    const QString wayland = environment("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty() && platform.isEmpty())
        return QStringLiteral("画面がありません（DISPLAY も WAYLAND_DISPLAY もありません） / "
                              "no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    const QString display = x.isEmpty() ? wayland : x;
    return QStringLiteral("画面 %1 に接続できません / cannot connect to the display %1")
        .arg(display.isEmpty() ? platform : display);
}

void watchStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack << message;
        return;
    }
    const QByteArray line = ("Zorbin: " + missingDisplay() + "\n").toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    (void)context;
    std::_Exit(1); // Qt is half made: nothing of it may run on
}

} // namespace

DisplayCheck::DisplayCheck() {
    previousHandler = qInstallMessageHandler(watchStartup);
}

DisplayCheck::~DisplayCheck() {
    started();
}

void DisplayCheck::started() {
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(previousHandler);
    for (const QString& said : heldBack)
        qWarning("%s", qPrintable(said));
    heldBack.clear();
}

void warnWithoutJapaneseFont() {
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return;
    std::fputs("Zorbin: 日本語を表示できるフォントがありません。fonts-ipafont-gothic（または "
               "fonts-noto-cjk）を入れてください / no font can show Japanese: install "
               "fonts-ipafont-gothic (or fonts-noto-cjk)\n",
               stderr);
}

} // namespace zorbin
