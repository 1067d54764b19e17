/*
 * Adapts the main window's multi-line and one-line Qt edits to IInputArea by forwarding each call
 * to the edit being wrapped; ownership of the edits stays with the window.
 */
#include "app/ui/EditorArea.h"

#include "controls/QtText.h"
#include "input/ui/PadInsert.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace miraku {

std::u16string TMemoArea::text() const {
    return U(m_memo->toPlainText());
}

void TMemoArea::setText(std::u16string_view text, Caret caret) {
    m_memo->setPlainText(QLines(text));
    // The caret is moved explicitly after replacing the text, which puts it at whichever end was
    // asked for.
    m_memo->moveCursor(caret == Caret::End ? QTextCursor::End : QTextCursor::Start);
}

void TMemoArea::insertAtCaret(std::u16string_view text) {
    m_memo->textCursor().insertText(QLines(text));
}

void TMemoArea::replaceSelection(std::u16string_view text) {
    input::ReplaceSelection(m_memo, QLines(text));
}

void TMemoArea::clear() {
    m_memo->clear();
}

void TMemoArea::focus() {
    m_memo->setFocus();
}

std::u16string TLineArea::text() const {
    return U(m_line->text());
}

void TLineArea::setText(std::u16string_view text, Caret caret) {
    m_line->setText(Q(text));
    // The end position is the length of the stored QString, which counts UTF-16 units, as the line
    // edit's cursor positions do.
    m_line->setCursorPosition(caret == Caret::End ? static_cast<int>(m_line->text().size()) : 0);
}

void TLineArea::insertAtCaret(std::u16string_view text) {
    m_line->insert(Q(text));
}

void TLineArea::replaceSelection(std::u16string_view text) {
    input::ReplaceSelection(m_line, Q(text));
}

void TLineArea::clear() {
    m_line->clear();
}

void TLineArea::focus() {
    m_line->setFocus();
}

} // namespace miraku
