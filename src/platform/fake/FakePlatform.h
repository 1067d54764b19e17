#pragma once
// Recording fakes of the platform services, for tests: they keep a log of
// what was asked of them and answer from scripted replies.
#include "platform/Platform.h"

#include <deque>
#include <string>
#include <vector>

namespace miraku {

class FakeDialogs : public IDialogs {
public:
    struct Shown {
        MessageKind kind;
        std::u16string text;
        std::optional<Point> position;
    };
    std::vector<Shown> shown;
    std::deque<MessageButton> answers;             ///< next replies; default Yes/Ok
    std::deque<std::filesystem::path> fileAnswers; ///< next file dialog replies; empty = cancel
    struct FileRequest {
        std::u16string title;
        std::filesystem::path folder; ///< the starting folder (or proposed file)
        std::u16string filter;
    };
    std::vector<FileRequest> fileRequests; ///< every file dialog asked for

    MessageButton messageBox(MessageKind kind, const std::u16string& text, const std::u16string&,
                             std::optional<Point> position = std::nullopt) override;
    std::optional<std::filesystem::path> openFileName(const std::u16string& title,
                                                      const std::filesystem::path& folder,
                                                      const std::u16string& filter) override;
    std::optional<std::filesystem::path> saveFileName(const std::u16string& title,
                                                      const std::filesystem::path& folder,
                                                      const std::u16string& filter) override;

private:
    std::optional<std::filesystem::path> nextFile();
};

class FakeKeyboard : public IKeyboard {
public:
    std::u16string active = u"us";
    std::vector<std::u16string> layouts = {u"us", u"vn"};
    std::vector<std::u16string> activations; ///< every activateLayout call
    bool capsLock = false;

    std::u16string activeLayout() override { return active; }
    bool activateLayout(const std::u16string& name) override;
    std::u16string vietnameseLayout() override;
    bool capsLockOn() override { return capsLock; }
};

class FakeShell : public IShell {
public:
    std::vector<std::filesystem::path> opened;
    bool hasViewer = true; ///< false: the desktop has no program for the document
    bool openDocument(const std::filesystem::path& file) override {
        opened.push_back(file);
        return hasViewer;
    }
};

/// A desktop of scripted windows: `front` is the foreground window, `alive`
/// the windows that can still be raised; `log` records "activate 42" and
/// "paste" in the order they were asked for.
class FakeWindows : public IWindows {
public:
    bool hasDesktop = true; ///< false: as on Wayland, nothing can be raised or typed into
    std::optional<ForegroundWindow> front;
    std::vector<WindowId> alive;
    std::vector<std::string> log;

    bool available() override { return hasDesktop; }
    std::optional<ForegroundWindow> foreground() override {
        return hasDesktop ? front : std::nullopt;
    }
    bool activate(WindowId window) override;
    bool sendPaste() override;
};

class FakeClipboard : public IClipboard {
public:
    std::vector<ClipboardContent> contents; ///< every content placed, the last is current
    void setContent(const ClipboardContent& content) override { contents.push_back(content); }
};

struct FakePlatform {
    FakeDialogs dialogs;
    FakeKeyboard keyboard;
    FakeShell shell;
    FakeWindows windows;
    FakeClipboard clipboard;
    Platform platform() { return {&dialogs, &keyboard, &shell, &windows, &clipboard}; }
};

} // namespace miraku
