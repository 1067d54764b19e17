#pragma once
// The services of the running program on a Linux desktop.
#include "platform/x11/DesktopShell.h"
#include "platform/x11/QtClipboard.h"
#include "platform/x11/QtDialogs.h"
#include "platform/x11/X11Windows.h"
#include "platform/x11/XkbLayouts.h"

namespace miraku {

/// Owns the real implementations; create it after the QApplication.
class X11Platform {
public:
    Platform platform() { return {&m_dialogs, &m_keyboard, &m_shell, &m_windows, &m_clipboard}; }

private:
    QtDialogs m_dialogs;
    XkbLayouts m_keyboard;
    DesktopShell m_shell;
    X11Windows m_windows;
    QtClipboard m_clipboard;
};

} // namespace miraku
