#include "app/console_line.h"

#include <QByteArray>
#include <QString>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>
#include <optional>
#include <string>

namespace zorbin {

namespace {

// The character set of the environment's locale; ASCII where it names none that is installed.
std::string environmentCharset() {
    locale_t named = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!named)
        return "ANSI_X3.4-1968";
    std::string charset = nl_langinfo_l(CODESET, named);
    freelocale(named);
    return charset;
}

// `text` in `charset`; none where the charset cannot write all of it.
std::optional<std::string> encoded(const QString& text, const std::string& charset) {
    QByteArray utf8 = text.toUtf8();
    if (charset == "UTF-8")
        return utf8.toStdString();
    iconv_t convert = iconv_open(charset.c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(convert) == -1) // iconv_open's failure
        return std::nullopt;
    std::string out(static_cast<std::size_t>(utf8.size()) * 4 + 8, '\0');
    char* in = utf8.data();
    auto inLeft = static_cast<std::size_t>(utf8.size());
    char* to = out.data();
    std::size_t outLeft = out.size();
    const bool whole =
        iconv(convert, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) &&
        iconv(convert, nullptr, nullptr, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(convert);
    if (!whole)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

void sayOnStderr(const QString& japanese, const QString& english) {
    const std::string charset = environmentCharset();
    const QString prefix = QStringLiteral("Zorbin: ");
    std::optional<std::string> line =
        encoded(prefix + japanese + QStringLiteral(" / ") + english + QLatin1Char('\n'), charset);
    if (!line)
        line = encoded(prefix + english + QLatin1Char('\n'), charset);
    if (!line)
        line = (prefix + english + QLatin1Char('\n')).toUtf8().toStdString();
    std::fputs(line->c_str(), stderr);
    std::fflush(stderr);
}

} // namespace zorbin
