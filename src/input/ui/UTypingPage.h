#pragma once
// The Typing page: the Vietnamese pads with a "space" button under each
// layer, and the hint note beside them.
#include <QWidget>
#include <functional>

class QPlainTextEdit;

namespace miraku {

class TLang_Tabs;

class TTypingPage : public QWidget {
    Q_OBJECT
public:
    /// The pads type into `input`; `showsPads` tells whether this page is
    /// current, `capsLockOn` asks the keyboard.
    TTypingPage(QPlainTextEdit* input, std::function<bool()> showsPads,
                std::function<bool()> capsLockOn, QWidget* parent = nullptr);

    void initPads();
    void setNumberMode(bool on);
    /// Shows or hides the pads (the Training page has none).
    void setPadsVisible(bool visible);
    /// Places the pads and their buttons for a page control that high.
    void layoutPads(int pageControlHeight);
    void applyLanguage(bool japanese);

private:
    QWidget* makeLayerPage(const char* name, QWidget* pad);

    void placePads();

    QPlainTextEdit* m_input;
    int m_pageControlHeight = 0; ///< the height the pads were last laid out for
    TLang_Tabs* m_pads = nullptr;
    QPlainTextEdit* m_hints = nullptr; // HintMemo
};

} // namespace miraku
