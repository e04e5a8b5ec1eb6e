#include "app/startup_checks.h"

#include "view/texts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zorbin {

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList heldBack;

QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// Why one platform could not start, in Japanese and in English.
struct Reason {
    QString japanese;
    QString english;
};

bool pluginMissing(const QString& platform) {
    const QString said =
        QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(platform);
    return std::any_of(heldBack.cbegin(), heldBack.cend(),
                       [&](const QString& message) { return message.contains(said); });
}

Reason whyNot(const QString& platform) {
    if (pluginMissing(platform))
        return {QStringLiteral("Qt の表示プラットフォーム「%1」がありません").arg(platform),
                QStringLiteral("the Qt platform plugin \"%1\" is not available").arg(platform)};
    if (platform == QLatin1String("xcb")) {
        const QString display = environment("DISPLAY");
        if (display.isEmpty())
            return {QStringLiteral("X の画面がありません（DISPLAY がありません）"),
                    QStringLiteral("no X display: DISPLAY is not set")};
        return {QStringLiteral("X の画面 %1 に接続できません").arg(display),
                QStringLiteral("cannot connect to the X display %1").arg(display)};
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        QString display = environment("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0"); // where a Wayland client looks by default
        return {QStringLiteral("Wayland の画面 %1 に接続できません").arg(display),
                QStringLiteral("cannot connect to the Wayland display %1").arg(display)};
    }
    return {QStringLiteral("Qt の表示プラットフォーム「%1」を開けません").arg(platform),
            QStringLiteral("the Qt platform \"%1\" could not start").arg(platform)};
}

// The platforms Qt tried: those the environment names, else its own choice for the session.
QStringList platformsTried() {
    QStringList named = environment("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& platform : named)
        platform = platform.section(QLatin1Char(':'), 0, 0); // "xcb:display=…" names xcb
    if (!named.isEmpty())
        return named;
    if (environment("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
}

// What is missing, worked out from the environment and from what Qt said.
QString missingDisplay() {
    if (environment("QT_QPA_PLATFORM").isEmpty() && environment("DISPLAY").isEmpty() &&
        environment("WAYLAND_DISPLAY").isEmpty())
        return QStringLiteral("画面がありません（DISPLAY も WAYLAND_DISPLAY もありません） / "
                              "no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    QStringList japanese;
    QStringList english;
    for (const QString& platform : platformsTried()) {
        const Reason reason = whyNot(platform);
        japanese << reason.japanese;
        english << reason.english;
    }
    return japanese.join(QStringLiteral("、")) + QStringLiteral(" / ") +
           english.join(QStringLiteral("; "));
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
    std::fprintf(stderr, "Zorbin: %s\n", view::text::kNoJapaneseFontDebian);
}

} // namespace zorbin
