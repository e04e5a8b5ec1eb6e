#include "app/startup_checks.h"

#include "app/console_line.h"
#include "ui/x11_window.h"
#include "view/texts.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <utility>

namespace zorbin {

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList heldBack;
// What the command line asks of Qt, which wins over the environment: the platforms to try
// (-platform) and the X display (-display); empty where it does not say.
QString platformOption;
QString displayOption;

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
        const QString display = displayOption.isEmpty() ? environment("DISPLAY") : displayOption;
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

// The platforms Qt was asked for: by the command line, else by the environment; none where
// neither names one.
QString platformsNamed() {
    return platformOption.isEmpty() ? environment("QT_QPA_PLATFORM") : platformOption;
}

// The platforms Qt tried: those named, else its own choice for the session.
QStringList platformsTried() {
    QStringList named = platformsNamed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& platform : named)
        platform = platform.section(QLatin1Char(':'), 0, 0); // "xcb:display=…" names xcb
    if (!named.isEmpty())
        return named;
    if (environment("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
}

// What is missing, worked out from the command line, the environment and what Qt said.
Reason missingDisplay() {
    if (platformsNamed().isEmpty() && displayOption.isEmpty() && environment("DISPLAY").isEmpty() &&
        environment("WAYLAND_DISPLAY").isEmpty())
        return {QStringLiteral("画面がありません（DISPLAY も WAYLAND_DISPLAY もありません）"),
                QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set")};
    QStringList japanese;
    QStringList english;
    for (const QString& platform : platformsTried()) {
        const Reason reason = whyNot(platform);
        japanese << reason.japanese;
        english << reason.english;
    }
    return {japanese.join(QStringLiteral("、")), english.join(QStringLiteral("; "))};
}

// Once the program runs: the X server may go. Qt says so in English and ends with status 1;
// the program's own line stands in for what it says.
void watchDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static bool said = false;
    if (!ui::x11::connectionBroken()) {
        previousHandler(type, context, message);
        return;
    }
    if (std::exchange(said, true))
        return;
    const QString display = displayOption.isEmpty() ? environment("DISPLAY") : displayOption;
    sayOnStderr(QStringLiteral("X の画面 %1 との接続が切れました").arg(display),
                QStringLiteral("the connection to the X display %1 was lost").arg(display));
}

void watchStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack << message;
        return;
    }
    const Reason missing = missingDisplay();
    sayOnStderr(missing.japanese, missing.english);
    (void)context;
    std::_Exit(1); // Qt is half made: nothing of it may run on
}

// The value of Qt's option `name` on the command line, as Qt reads it: "-name value", or
// "--name value".
QString option(int argc, char** argv, const char* name) {
    QString found;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg(argv[i]);
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == QByteArray("-") + name)
            found = QString::fromLocal8Bit(argv[++i]);
    }
    return found;
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
    platformOption = option(argc, argv, "platform");
    displayOption = option(argc, argv, "display");
    previousHandler = qInstallMessageHandler(watchStartup);
}

DisplayCheck::~DisplayCheck() {
    started();
}

void DisplayCheck::started() {
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(watchDisplay);
    for (const QString& said : heldBack)
        qWarning("%s", qPrintable(said));
    heldBack.clear();
}

void warnWithoutJapaneseFont() {
    // Asked of fontconfig, where the fonts are, rather than of Qt, whose font list on some
    // platforms (minimal) is empty whatever is installed.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> japanese(
        FcPatternBuild(nullptr, FC_LANG, FcTypeString, "ja", nullptr), &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> family(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, japanese.get(), family.get()), &FcFontSetDestroy);
    if (found && found->nfont > 0)
        return;
    const QString line = QString::fromUtf8(view::text::kNoJapaneseFontDebian);
    const qsizetype divide = line.indexOf(QStringLiteral(" / "));
    sayOnStderr(line.left(divide), line.mid(divide + 3));
}

} // namespace zorbin
