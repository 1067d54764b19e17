#pragma once
// What the Word Book page and its dialogs ask of the main window: the options
// they own, the fonts and readings they show, platform services, keyboard
// layouts, the two areas the user types into and the status bar.
#include "engine/PronunciationOptions.h"
#include "input/IpaPad.h"
#include "lib/FontOptions.h"
#include "lib/Geometry.h"
#include "lib/InputArea.h"
#include "platform/Platform.h"
#include "wordbook/WordBookOptions.h"

#include <filesystem>
#include <string>

class QString;

namespace miraku {

class IWordBookHost {
public:
    virtual ~IWordBookHost() = default;
    virtual WordBookOptions& wordBookOptions() = 0;
    virtual const PronunciationOptions& pronunciationOptions() const = 0;
    virtual const FontOptions& fontOptions() const = 0;
    /// The interface language: Japanese, else English.
    virtual bool japanese() const = 0;
    /// The word-book folder `kind` (0-2) of class room `classRoom`.
    virtual std::filesystem::path wordBookFolder(int classRoom, int kind) const = 0;
    virtual const Platform& platform() const = 0;
    /// Top-left corner for message boxes centred on the main window.
    virtual Point messageBoxPosition() const = 0;
    virtual void SwitchToVietnameseLayout() = 0;
    virtual void RestoreStartLayout() = 0;
    /// The main window's input area (Memo1) and one-line area (Edit2).
    virtual IInputArea& inputArea() = 0;
    virtual IInputArea& oneLineArea() = 0;
    virtual bool numberMode() const = 0;
    /// Inverts number mode for the whole program (F3).
    virtual void toggleNumberMode() = 0;
    /// Stops a pending word call of the training (its word is not opened).
    virtual void StopWordCall() = 0;
    /// The first and second status-bar panels.
    virtual void showTitleStatus(const QString& text) = 0;
    virtual void showFolderStatus(const QString& text) = 0;
    /// What the dialogs' IPA pads read (candidate files, symbol information).
    virtual const input::IIpaPadSource& ipaPadSource() const = 0;
    /// Speaks a Vietnamese text in the chosen voice, or stops the speech
    /// under way (a second press).
    virtual void speakVietnamese(const std::u16string& /*text*/) {}
};

} // namespace miraku
