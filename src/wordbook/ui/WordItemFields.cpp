/*
 * Builds the read-only label-and-value rows that show a word's items in a dialog's grid, and
 * places a dialog over the middle of its parent window.
 */
#include "wordbook/ui/WordItemFields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace miraku {

QLineEdit* AddItemRow(QGridLayout* grid, int row, const QString& label, const QString& value,
                      const char* name, bool rightAligned) {
    // The label and the field are both created with the grid's widget as parent, which then owns
    // them.
    QWidget* owner = grid->parentWidget();
    grid->addWidget(new QLabel(label, owner), row, 0);
    auto* field = new QLineEdit(value, owner);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    // Read-only with no focus, the field stays out of the tab chain, so keyboard focus goes only
    // to the dialog's own controls.
    field->setFocusPolicy(Qt::NoFocus);
    field->setStyleSheet(QStringLiteral("background: rgb(211,211,211);"));
    if (rightAligned)
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, 1);
    return field;
}

void CentreOnParent(QWidget* dialog) {
    // Without a parent the dialog stays where it is. The top-left is the owner's frame centre
    // minus the dialog's local centre: owner centre (500,400) and a 200x100 dialog (local centre
    // (99,49)) give (401,351).
    if (QWidget* owner = dialog->parentWidget())
        dialog->move(owner->frameGeometry().center() - dialog->rect().center());
}

} // namespace miraku
