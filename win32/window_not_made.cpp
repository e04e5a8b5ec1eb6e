#include "win32/window_not_made.h"

#include "win32/message_boxes.h"

namespace zorbin::win32 {

const wchar_t* const kWindowNotMade =
    L"ウィンドウを作れませんでした。Windows のメモリかハンドルが足りない可能性があります。"
    L"ほかのプログラムを閉じてから、もう一度起動してください / a window could not be made: "
    L"Windows may be short of memory or handles; close other programs and start Zorbin again";

const wchar_t* const kTimerNotMade =
    L"コンピューターの番を待つタイマーを作れませんでした。Windows のメモリかハンドルが足りない"
    L"可能性があります。ほかのプログラムを閉じてから、もう一度起動してください / the computer "
    L"players' pause could not set its timer: Windows may be short of memory or handles; close "
    L"other programs and start Zorbin again";

void sayNotMade(const wchar_t* what) {
    tableMessageBox(nullptr, what, MB_OK | MB_ICONERROR);
}

void endForNotMade(const wchar_t* what) {
    sayNotMade(what);
    PostQuitMessage(1);
}

} // namespace zorbin::win32
