#pragma once

#include <string>
#include <string_view>

namespace zorbin::win32 {

// The rules and the view speak UTF-8; Windows' W functions take UTF-16.
std::wstring widen(std::string_view utf8);

} // namespace zorbin::win32
