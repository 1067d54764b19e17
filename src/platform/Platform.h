#pragma once
// The operating-system services the program uses, as plain interfaces. The
// program runs on the X11 implementations; tests hand in recording fakes.
#include "lib/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace miraku {

enum class MessageKind { Warning, Question, Information };
enum class MessageButton { Yes, No, Ok };

/// Modal message boxes and file dialogs.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    /// Warnings have one Yes button, questions Yes and No, information OK.
    /// `position` is the box's top-left corner, when given.
    virtual MessageButton messageBox(MessageKind kind, const std::u16string& text,
                                     const std::u16string& title,
                                     std::optional<Point> position = std::nullopt) = 0;
    /// A file to open, or nothing when cancelled. `filter` is "Text (*.txt)" style.
    virtual std::optional<std::filesystem::path> openFileName(const std::u16string& title,
                                                              const std::filesystem::path& folder,
                                                              const std::u16string& filter) = 0;
    virtual std::optional<std::filesystem::path> saveFileName(const std::u16string& title,
                                                              const std::filesystem::path& folder,
                                                              const std::u16string& filter) = 0;
};

/// Keyboard layouts (XKB groups) and the Caps Lock state.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    /// The active layout's name; empty when unknown.
    virtual std::u16string activeLayout() = 0;
    /// Activates a layout by name; false when there is no such layout.
    virtual bool activateLayout(const std::u16string& name) = 0;
    /// The name of the Vietnamese layout; empty when none is configured.
    virtual std::u16string vietnameseLayout() = 0;
    virtual bool capsLockOn() = 0;
};

/// Opening documents with the desktop's default program.
class IShell {
public:
    virtual ~IShell() = default;
    virtual bool openDocument(const std::filesystem::path& file) = 0;
};

/// A top-level window of the desktop, as the window system names it.
using WindowId = std::uint64_t;

/// What kind of window the desktop says a window is.
enum class WindowKind { Normal, Desktop, Dock };

/// The window in the foreground and what the transfer needs to know of it.
struct ForegroundWindow {
    WindowId id = 0;
    std::u16string title;
    std::u16string windowClass; ///< the program's class names ("Navigator firefox"), may be empty
    WindowKind kind = WindowKind::Normal;
    bool ownProcess = false; ///< one of this program's own windows
};

/// The desktop's windows: which one is in front, raising one, and typing the
/// paste keystroke into whatever window has the keyboard.
class IWindows {
public:
    virtual ~IWindows() = default;
    /// Whether the desktop lets a program see and raise other programs'
    /// windows and type into them (not on Wayland or without a display).
    virtual bool available() = 0;
    /// The foreground window, or nothing when none is known.
    virtual std::optional<ForegroundWindow> foreground() = 0;
    /// Brings the window to the front; false when it no longer exists.
    virtual bool activate(WindowId window) = 0;
    /// Ctrl down, V down, V up, Ctrl up, into the focused window.
    virtual bool sendPaste() = 0;
};

/// What one transfer places on the clipboard: the plain text always, and for
/// the rich form an RTF document and the same text as HTML.
struct ClipboardContent {
    std::u16string text;
    std::string rtf;     ///< empty: plain text only
    std::u16string html; ///< empty: plain text only
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void setContent(const ClipboardContent& content) = 0;
};

/// Everything platform-specific the main window needs; not owned.
struct Platform {
    IDialogs* dialogs = nullptr;
    IKeyboard* keyboard = nullptr;
    IShell* shell = nullptr;
    IWindows* windows = nullptr;
    IClipboard* clipboard = nullptr;
};

} // namespace miraku
