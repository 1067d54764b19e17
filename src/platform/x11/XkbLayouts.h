#pragma once
// Keyboard layouts as XKB groups. No X11 header here: Xlib's macros clash
// with Qt's names, so they stay inside the .cpp file.
#include "platform/Platform.h"

namespace miraku {

/// Layout names are the XKB layout codes of the groups ("us", "vn", "jp").
/// Without an X display (offscreen, Wayland) nothing switches.
class XkbLayouts : public IKeyboard {
public:
    XkbLayouts();
    std::u16string activeLayout() override;
    bool activateLayout(const std::u16string& name) override;
    std::u16string vietnameseLayout() override;
    bool capsLockOn() override;

private:
    void* m_display = nullptr; // Display*, owned by Qt
};

} // namespace miraku
