/*
 * Decides where the main window first appears and where a 378 × 234 message box goes; both results
 * are found by centring.
 */
#include "app/Placement.h"

namespace miraku {

Rect InitialPlacement(const Settings& s, const Rect& screen) {
    if (s.MainWidth > 0 && s.MainHeight > 0 && s.MainTop > 0 && s.MainLeft > 0)
        return {s.MainLeft, s.MainTop, s.MainWidth, s.MainHeight};
    Rect r;
    r.width = kMainMinWidth;
    // On a 1080-high screen the height is 700, so the top is screen.top + 190.
    r.height = screen.height < 700 ? kMainMinHeight : 700;
    r.left = screen.left + (screen.width - r.width) / 2;
    r.top = screen.top + (screen.height - r.height) / 2;
    return r;
}

Point MessageBoxPosition(const Rect& window) {
    return {window.left + (window.width - 378) / 2, window.top + (window.height - 234) / 2};
}

} // namespace miraku
