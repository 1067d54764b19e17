/*
 * Puts a pad's text into a host's field, choosing the method by the widget's class. A QLineEdit is
 * edited through its own insert. A QPlainTextEdit or QTextEdit is edited through a copy of its
 * text cursor, which is then written back. ReplaceSelection lets the text replace any selection,
 * while InsertAtSelectionStart first moves the caret to the selection's start, so the selected
 * text stays after the new text. Null, read-only and any other widgets are left untouched.
 */
#include "input/ui/PadInsert.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace miraku::input {

namespace {

// Any widget that is neither document editor gives a null cursor, which InsertIntoDocument treats
// as nothing to insert into.
QTextCursor CursorOf(QWidget* field) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        return plain->textCursor();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        return rich->textCursor();
    }
    return {};
}

// The cursor copy is written back so that the widget's caret ends up after the inserted text.
void SetCursorOf(QWidget* field, const QTextCursor& cursor) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->setTextCursor(cursor);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        rich->setTextCursor(cursor);
    }
}

// Inserts into a text document field, optionally collapsing the selection to
// its start first.
void InsertIntoDocument(QWidget* field, const QString& text, bool keepSelectedText) {
    QTextCursor cursor = CursorOf(field);
    if (cursor.isNull()) {
        return;
    }
    if (keepSelectedText) {
        // setPosition without KeepAnchor moves both anchor and position, so the selection
        // collapses to its start. For example, with "bc" selected in "abcd", inserting "x" gives
        // "axbcd".
        cursor.setPosition(cursor.selectionStart());
    }
    // Plain text only: the pads type letters, never formatting.
    cursor.insertText(text);
    SetCursorOf(field, cursor);
}

// A read-only field takes no typing from a pad either.
bool IsReadOnly(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        return line->isReadOnly();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        return plain->isReadOnly();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        return rich->isReadOnly();
    }
    // An unknown widget counts as read-only, so both public functions skip it.
    return true;
}

} // namespace

void ReplaceSelection(QWidget* field, const QString& text) {
    if (field == nullptr || IsReadOnly(field)) {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->insert(text);
        return;
    }
    InsertIntoDocument(field, text, false);
}

void InsertAtSelectionStart(QWidget* field, const QString& text) {
    if (field == nullptr || IsReadOnly(field)) {
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // The start is read before setCursorPosition, which drops the selection. With "bc"
        // selected in "abcd", start is 1 and inserting "x" gives "axbcd"; with no selection, the
        // text goes in at the caret.
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        line->setFocus(Qt::OtherFocusReason);
        line->setCursorPosition(start);
        line->insert(text);
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    InsertIntoDocument(field, text, true);
}

} // namespace miraku::input
