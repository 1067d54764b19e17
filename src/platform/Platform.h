#pragma once
// The operating-system services the program uses, as plain interfaces. The
// program runs on the X11 implementations; tests hand in recording fakes.
#include "lib/Geometry.h"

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

/// Everything platform-specific the main window needs; not owned.
struct Platform {
    IDialogs* dialogs = nullptr;
    IKeyboard* keyboard = nullptr;
    IShell* shell = nullptr;
};

} // namespace miraku
