#include "win32/accessible_description.h"

#include <initguid.h>
// Needs the GUIDs defined by initguid.h.
#include <oleacc.h>

namespace zorbin::win32 {

AccessibleDescription::~AccessibleDescription() {
    if (services)
        services->Release();
}

void AccessibleDescription::set(HWND control, const std::wstring& text) {
    if (text == described)
        return;
    described = text;
    if (!triedServices) {
        triedServices = true;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&services))))
            services = nullptr;
    }
    if (services)
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_DESCRIPTION, described.c_str());
}

} // namespace zorbin::win32
