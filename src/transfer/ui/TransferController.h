#pragma once
// Sending the typed text to another program: the transfer mode, the captured
// destination window, the Send command (F9) and the delayed paste.
#include "engine/PronunciationOptions.h"
#include "lib/FontOptions.h"
#include "platform/Platform.h"
#include "transfer/TransferOptions.h"

#include <QObject>
#include <filesystem>
#include <functional>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace miraku {

class TTransferController : public QObject {
    Q_OBJECT
public:
    /// What a transfer reads from and writes to besides its own options.
    struct Sources {
        QPlainTextEdit* input = nullptr; ///< Memo1, the source of codes 0-3
        QLineEdit* oneLine = nullptr;    ///< Edit2, the source of codes 10-13
        const FontOptions* fonts = nullptr;
        const PronunciationOptions* pronunciation = nullptr;
        std::filesystem::path systemFolder; ///< where Work.rtf is written
        Platform platform;
        bool japanese = true;
        std::function<Point()> messageBoxPosition;
    };

    TTransferController(TransferOptions& options, QObject* parent = nullptr);
    /// Connects the transfer to the text areas and the desktop; before this the
    /// Send command does nothing.
    void bind(Sources sources);
    void setJapanese(bool japanese) { m_sources.japanese = japanese; }

    TransferOptions& options() { return m_options; }
    /// The mode code of the Transfer Mode menu: 0-3 the Vietnamese text, 10-13
    /// its phonetic reading; the remainder by ten is the form.
    int mode() const { return m_mode; }
    void setMode(int mode);
    /// The Send command (F9, objectName TransferTxt).
    QAction* sendAction() const { return m_send; }

    /// Sends the source's selection, or its whole text, in the mode's form:
    /// onto the clipboard, then into the destination if one is captured.
    void TransferTxt();
    /// This program came to the front (stop watching) or left it (watch
    /// which window is in front, every 100 ms).
    void setApplicationActive(bool active);
    /// One look at the foreground window: it becomes the destination unless
    /// it is one of this program's windows, the desktop, a panel or the start menu.
    void SearchTimerTimer();
    /// The auto-paste box: unticking forgets the destination.
    void setAutoPaste(bool on);
    void forgetDestination();

    bool hasDestination() const { return m_destination != 0; }
    WindowId destination() const { return m_destination; }
    /// The captured window's title; empty when none is captured.
    const std::u16string& destinationTitle() const { return m_destinationTitle; }
    bool destinationIsBrowser() const { return m_browser; }

signals:
    void modeChanged(int mode);
    /// A destination was captured or forgotten: the lamp and the window caption follow.
    void destinationChanged();

private:
    void PasteTimerTimer();
    /// The text to send and whether it is a selection; empty when there is none.
    std::pair<std::u16string, bool> sourceText(bool phonetic) const;
    bool placeOnClipboard(bool phonetic, std::u16string_view text);
    void afterTransfer(bool phonetic, bool selectionSent);

    TransferOptions& m_options;
    Sources m_sources;
    int m_mode = 0;
    QAction* m_send = nullptr;
    QTimer* m_searchTimer = nullptr; // SearchTimer
    QTimer* m_pasteTimer = nullptr;  // PasteTimer
    WindowId m_destination = 0;
    std::u16string m_destinationTitle;
    bool m_browser = false;
};

} // namespace miraku
