#pragma once

#include <string>
#include <windows.h>

namespace zorbin::win32 {

// MessageBoxW titled with the application title, its buttons captioned in Japanese on every
// Windows ("OK", "はい(&Y)", "いいえ(&N)"), not in the language of the system.
int tableMessageBox(HWND owner, const std::wstring& text, UINT type);

} // namespace zorbin::win32
