#pragma once
// Other programs' windows on an X11 desktop. No X11 header here: Xlib's
// macros clash with Qt's names, so they stay inside the .cpp file.
#include "platform/Platform.h"

namespace miraku {

/// The foreground window from EWMH (_NET_ACTIVE_WINDOW, else the input focus
/// walked up to its top-level window), raising by the window manager's
/// activation request, and Ctrl+V through XTest. Without an X display
/// (Wayland, offscreen) nothing is available.
class X11Windows : public IWindows {
public:
    X11Windows();
    bool available() override;
    std::optional<ForegroundWindow> foreground() override;
    bool activate(WindowId window) override;
    bool sendPaste() override;

private:
    void* m_display = nullptr; // Display*, owned by Qt
    bool m_xtest = false;
};

} // namespace miraku
