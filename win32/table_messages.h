#pragma once

#include <windows.h>

// The table window's own messages: those its stops send it, and those it posts to itself to
// be taken on a later turn of the message loop. One list, so that no two share a number.
namespace zorbin::win32::messages {

// A stop's key, sent on to the table: wParam and lParam the WM_KEYDOWN's; the table returns
// nonzero when it took the key.
inline constexpr UINT kStopKey = WM_APP + 2;
// A stop has taken Windows' focus: wParam its child window's id.
inline constexpr UINT kStopFocused = WM_APP + 3;
// A click on a card of a row or on the pile, waiting for the rules: wParam the label's
// element, lParam its index.
inline constexpr UINT kClicked = WM_APP + 10;
// The focus settles on the human's row once the rules have painted the whole of it.
inline constexpr UINT kSettleFocus = WM_APP + 11;
// The rules have given the message loop back.
inline constexpr UINT kAtRest = WM_APP + 12;

} // namespace zorbin::win32::messages
