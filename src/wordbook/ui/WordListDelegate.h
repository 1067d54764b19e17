#pragma once
// Paints the word list's rows: result colours, one font per column at its
// fitted size, texts shortened with "..." to their cells.
#include "wordbook/WordList.h"

#include <QStyledItemDelegate>
#include <functional>

namespace miraku {

class TWordListModel;

class TWordListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using FontSource = std::function<QFont(ListFont)>;
    TWordListDelegate(const TWordListModel& model, FontSource fonts, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const TWordListModel& m_model;
    FontSource m_fonts;
};

} // namespace miraku
