#pragma once

#include <windows.h>

namespace zorbin::win32 {

// Whether the table shows the focus ring: the UI state's UISF_HIDEFOCUS, followed from the
// messages that change it and answered to those that ask for it. Kept here as well, as not
// every Windows (nor Wine) keeps it for a top-level window that is no dialog.
class FocusCues {
public:
    // WM_CHANGEUISTATE or WM_UPDATEUISTATE: true when the ring now shows where it did not, or
    // hides where it showed, so that the stops are drawn again.
    bool change(WPARAM w);
    // WM_QUERYUISTATE: `system`, the state Windows keeps, with the ring's as followed here.
    LRESULT query(LRESULT system) const;

private:
    bool hidden = false;
};

} // namespace zorbin::win32
