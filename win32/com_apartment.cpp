#include "win32/com_apartment.h"

// Needs the types of windows.h.
#include <objbase.h>

namespace zorbin::win32 {

const wchar_t* const kNoCom =
    L"COM を使えませんでした。画面読み上げソフトには捨て札の説明と場の進行が伝わらないことが"
    L"あります。ゲームはこのまま遊べます / COM could not be started: a screen reader may not "
    L"get the discard top's description and the news of the game; the game plays on";

ComApartment::ComApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    started = SUCCEEDED(result);
    otherModel = result == RPC_E_CHANGED_MODE;
}

ComApartment::~ComApartment() {
    if (started)
        CoUninitialize();
}

} // namespace zorbin::win32
