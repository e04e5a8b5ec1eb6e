#pragma once

#include <utility>
#include <windows.h>

namespace zorbin::win32 {

// A GDI object the program made (a brush, a font), deleted when its owner lets it go. It moves
// and never copies, so that each object is deleted once, by its last owner.
template <typename Handle> class GdiObject {
public:
    GdiObject() = default;
    // Takes `made` over; null (a creation that failed) owns nothing.
    explicit GdiObject(Handle made) : object(made) {}
    ~GdiObject() { release(); }
    GdiObject(GdiObject&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            release();
            object = std::exchange(other.object, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    void release() {
        if (object)
            DeleteObject(object);
        object = nullptr;
    }

    Handle object = nullptr;
};

using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;

// Fills `area` with `colour` through a brush made for the call.
inline void fillSolid(HDC dc, const RECT& area, COLORREF colour) {
    const Brush brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

} // namespace zorbin::win32
