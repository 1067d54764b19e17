#pragma once
// The pad panel under the input area: a phonetic page and a Vietnamese page of
// pads, with a note beside them. It slides open and shut.
#include "controls/CaptionList.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

namespace miraku {

class TLang_Tabs;

class TPadPanel : public QWidget {
    Q_OBJECT
public:
    /// The pads type into `input`; the panel opens on its phonetic page while
    /// the user is in `oneLine`. `showsPads` tells whether the page the panel's
    /// Vietnamese pads serve is current; `capsLockOn` asks the keyboard.
    TPadPanel(QPlainTextEdit* input, QLineEdit* oneLine, std::function<bool()> showsPads,
              std::function<bool()> capsLockOn, bool japanese, QWidget* parent = nullptr);

    /// Whether the panel has finished sliding open.
    bool isOpen() const { return m_open; }
    /// Starts sliding open, or shut when open; returns whether it is opening.
    bool toggle();
    /// Shut at once, without sliding.
    void shut();
    void initPads();
    void setNumberMode(bool on);
    /// Captions in the language; the panel shuts and its note is emptied.
    void applyLanguage(bool japanese);

private:
    void slide();

    QPlainTextEdit* m_input;
    QLineEdit* m_oneLine;
    TCaptionList m_captions;
    QTabWidget* m_pages = nullptr;
    TLang_Tabs* m_pads = nullptr; // the Vietnamese page
    QPlainTextEdit* m_memo = nullptr;
    QTimer* m_timer = nullptr; // NobiTimer: slides the panel
    bool m_open = false;
    bool m_opening = false;
};

} // namespace miraku
