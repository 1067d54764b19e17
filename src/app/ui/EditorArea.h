#pragma once
// The main window's text fields as input areas for the pages and dialogs.
#include "lib/InputArea.h"

class QLineEdit;
class QPlainTextEdit;

namespace miraku {

/// The input area (Memo1). Text comes in with CR LF or LF line breaks.
class TMemoArea : public IInputArea {
public:
    explicit TMemoArea(QPlainTextEdit* memo) : m_memo(memo) {}
    std::u16string text() const override;
    void setText(std::u16string_view text, Caret caret = Caret::End) override;
    void insertAtCaret(std::u16string_view text) override;
    void replaceSelection(std::u16string_view text) override;
    void clear() override;
    void focus() override;

private:
    QPlainTextEdit* m_memo;
};

/// The one-line area (Edit2).
class TLineArea : public IInputArea {
public:
    explicit TLineArea(QLineEdit* line) : m_line(line) {}
    std::u16string text() const override;
    void setText(std::u16string_view text, Caret caret = Caret::End) override;
    void insertAtCaret(std::u16string_view text) override;
    void replaceSelection(std::u16string_view text) override;
    void clear() override;
    void focus() override;

private:
    QLineEdit* m_line;
};

} // namespace miraku
