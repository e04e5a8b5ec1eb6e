#pragma once

class QString;

namespace zorbin {

// Writes one line of the program's to standard error, "Zorbin: ", the Japanese, " / ", the
// English, in the encoding of the locale the environment names (LC_ALL, LC_CTYPE, LANG), which
// Qt does not write in: it takes every locale for UTF-8. Where that encoding cannot write the
// Japanese (the C locale, say), the English stands alone.
void sayOnStderr(const QString& japanese, const QString& english);

} // namespace zorbin
