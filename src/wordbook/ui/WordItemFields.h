#pragma once
// The read-only rows that show a word in the move and delete dialogs.
#include "lib/Caption.h"

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace miraku {

/// Adds a label and a read-only, light grey value field to `grid`'s row.
QLineEdit* AddItemRow(QGridLayout* grid, int row, const QString& label, const QString& value,
                      const char* name, bool rightAligned = false);
/// Centres a dialog on its parent window.
void CentreOnParent(QWidget* dialog);

} // namespace miraku
