#pragma once
// The two ways a pad puts its text into a host's field.
#include <QString>

class QWidget;

namespace miraku::input {

/// Focuses `field` and replaces its selection (or inserts at the caret) with
/// `text`. Works on QPlainTextEdit, QTextEdit and QLineEdit; other widgets and
/// null are ignored.
void ReplaceSelection(QWidget* field, const QString& text);

/// Caret-keeping insertion: reads the field's selection start, focuses the
/// field, puts the caret back at that start (dropping the selection, not the
/// selected text) and inserts `text` there. Same widgets as ReplaceSelection.
void InsertAtSelectionStart(QWidget* field, const QString& text);

} // namespace miraku::input
