#pragma once
// The pad panel under the input area: a phonetic page and a Vietnamese page of
// pads, with a note beside them. It slides open and shut.
#include "controls/CaptionList.h"
#include "input/IpaPad.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

namespace miraku {

class TLang_Tabs;
class TIPA_PAD1;

class TPadPanel : public QWidget {
    Q_OBJECT
public:
    /// The pads type into `input`; the panel opens on its phonetic page while
    /// the user is in `oneLine`. `showsPads` tells whether the page the panel's
    /// Vietnamese pads serve is current; `capsLockOn` asks the keyboard. The
    /// phonetic page's pad types into `oneLine` and reads `ipaSource`.
    TPadPanel(QPlainTextEdit* input, QLineEdit* oneLine, const input::IIpaPadSource& ipaSource,
              std::function<bool()> showsPads, std::function<bool()> capsLockOn, bool japanese,
              QWidget* parent = nullptr);

    /// Whether the panel has finished sliding open.
    bool isOpen() const { return m_open; }
    /// Starts sliding open, or shut when open; returns whether it is opening.
    bool toggle();
    /// Shut at once, without sliding.
    void shut();
    void initPads();
    /// The phonetic page's pad (the main window's IPA pad).
    TIPA_PAD1* ipaPad() const { return m_ipa; }
    /// Reloads the IPA pad's candidates when the full-set option no longer
    /// names the file they came from; returns a conversion error ("" if none).
    QString followIpaFullSet();
    void setNumberMode(bool on);
    /// Captions in the language; the panel shuts and its note is emptied.
    void applyLanguage(bool japanese);

private:
    void slide();

    QPlainTextEdit* m_input;
    QLineEdit* m_oneLine;
    TCaptionList m_captions;
    QTabWidget* m_pages = nullptr;
    TLang_Tabs* m_pads = nullptr;     // the Vietnamese page
    TIPA_PAD1* m_ipa = nullptr;       // the phonetic page
    QPlainTextEdit* m_memo = nullptr; // Memo2: the IPA pad's symbol information
    QTimer* m_timer = nullptr;        // NobiTimer: slides the panel
    bool m_open = false;
    bool m_opening = false;
};

} // namespace miraku
