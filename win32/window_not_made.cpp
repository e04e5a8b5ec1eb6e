#include "win32/window_not_made.h"

#include "win32/message_boxes.h"

namespace zorbin::win32 {

const wchar_t* const kWindowNotMade =
    L"ウィンドウを作れませんでした。Windows のメモリかハンドルが足りない可能性があります。"
    L"ほかのプログラムを閉じてから、もう一度起動してください / a window could not be made: "
    L"Windows may be short of memory or handles; close other programs and start Zorbin again";

void sayWindowNotMade() {
    tableMessageBox(nullptr, kWindowNotMade, MB_OK | MB_ICONERROR);
}

void endForWindowNotMade() {
    sayWindowNotMade();
    PostQuitMessage(1);
}

} // namespace zorbin::win32
