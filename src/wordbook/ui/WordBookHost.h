#pragma once
// What the Word Book page and its dialogs ask of the main window: settings,
// platform services, keyboard layouts, the two text areas and the status bar.
#include "app/DataFolders.h"
#include "app/Placement.h"
#include "app/Settings.h"
#include "platform/Platform.h"

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace miraku {

class IWordBookHost {
public:
    virtual ~IWordBookHost() = default;
    virtual Settings& settings() = 0;
    virtual const Platform& platform() const = 0;
    virtual const DataFolders& folders() const = 0;
    /// Top-left corner for message boxes centred on the main window.
    virtual Point messageBoxPosition() const = 0;
    virtual void SwitchToVietnameseLayout() = 0;
    virtual void RestoreStartLayout() = 0;
    /// The main window's input area (Memo1) and one-line area (Edit2).
    virtual QPlainTextEdit* inputArea() = 0;
    virtual QLineEdit* oneLineArea() = 0;
    virtual bool numberMode() const = 0;
    /// Inverts number mode for the whole program (F3).
    virtual void toggleNumberMode() = 0;
    /// Stops a pending word call of the training (its word is not opened).
    virtual void StopWordCall() = 0;
    /// The first and second status-bar panels.
    virtual void showTitleStatus(const QString& text) = 0;
    virtual void showFolderStatus(const QString& text) = 0;
};

} // namespace miraku
