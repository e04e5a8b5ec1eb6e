#include "win32/focus_cues.h"

namespace zorbin::win32 {

bool FocusCues::change(WPARAM w) {
    if (!(HIWORD(w) & UISF_HIDEFOCUS) || (LOWORD(w) != UIS_SET && LOWORD(w) != UIS_CLEAR))
        return false;
    const bool hide = LOWORD(w) == UIS_SET;
    if (hide == hidden)
        return false;
    hidden = hide;
    return true;
}

LRESULT FocusCues::query(LRESULT system) const {
    return (system & ~UISF_HIDEFOCUS) | (hidden ? UISF_HIDEFOCUS : 0);
}

} // namespace zorbin::win32
