#include "win32/announcer.h"

#include <oleauto.h>

namespace zorbin::win32 {

namespace {

// UI Automation's NotificationKind_Other and NotificationProcessing_ImportantAll: a sentence
// of the game, none of them to be dropped for a later one.
constexpr int kKindOther = 4;
constexpr int kProcessingImportantAll = 0;

template <typename Function> Function lookUp(HMODULE library, const char* name) {
    // GetProcAddress gives every function as FARPROC; the caller names its real type.
    return library
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
               : nullptr;
}

} // namespace

UiaAnnouncer::UiaAnnouncer(HWND table) : window(table) {
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    hostProvider = lookUp<HostProvider>(core, "UiaHostProviderFromHwnd");
    raise = lookUp<RaiseNotification>(core, "UiaRaiseNotificationEvent");
}

void UiaAnnouncer::say(const std::wstring& text) {
    if (!hostProvider || !raise || text.empty())
        return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider)
        return;
    BSTR said = SysAllocString(text.c_str());
    BSTR activity = SysAllocString(L"ZorbinTable");
    raise(provider, kKindOther, kProcessingImportantAll, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}

} // namespace zorbin::win32
