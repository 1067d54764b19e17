/*
 * Draws every word-list cell itself instead of leaving it to the style. The background comes from
 * the word's result, or from the highlight when the row is selected. The font depends on the
 * column and the model's direction, language and question type, and the page supplies it through a
 * callback. The text is shortened to fit the cell. The delegate reads the view state from the
 * model on each paint, so the model must be updated before a repaint.
 */
#include "wordbook/ui/WordListDelegate.h"

#include "controls/QtText.h"
#include "wordbook/ui/WordListModel.h"

#include <QPainter>

namespace miraku {

TWordListDelegate::TWordListDelegate(const TWordListModel& model, FontSource fonts, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_fonts(std::move(fonts)) {}

void TWordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const int column = index.column();
    const WordEntry* word = m_model.word(index.row());
    // A row past the end of the book's words gets nothing drawn, not even a background.
    if (!word || column >= kWordListColumns - 1)
        return; // the result column stays unpainted
    QColor background, text;
    if (option.state & QStyle::State_Selected) {
        background = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    } else {
        // An unselected row's colour follows the word's Sub field through ResultColour.
        const Rgb c = ResultColour(word->Sub);
        background = QColor(c.r, c.g, c.b);
        text = option.palette.color(QPalette::Text);
    }
    // Saving and restoring the painter keeps this cell's font and pen from carrying over to the
    // next cell.
    painter->save();
    painter->fillRect(option.rect, background);
    // The callback returns the font for this kind of column at its fitted size.
    const QFont font = m_fonts(
        WordListColumnFont(column, m_model.fj(), m_model.japanese(), m_model.questionType()));
    painter->setFont(font);
    painter->setPen(text);
    const QFontMetrics metrics(font);
    const std::u16string full = WordFieldText(*word, WordListField(column, m_model.fj()));
    // The text is fitted to 4 px less than the cell width, matching the left inset below: a 120-px
    // cell allows 116 px, measured in the same font that draws it.
    const std::u16string shown =
        FitCellText(full, option.rect.width() - 4,
                    [&metrics](std::u16string_view t) { return metrics.horizontalAdvance(Q(t)); });
    QRect area = option.rect;
    Qt::Alignment align = Qt::AlignVCenter;
    // Column 1 is centred across the whole cell. Every other column is left-aligned with a 4-px
    // inset.
    if (column == 1) {
        align |= Qt::AlignHCenter;
    } else {
        area.setLeft(area.left() + 4);
        align |= Qt::AlignLeft;
    }
    painter->drawText(area, static_cast<int>(align) | Qt::TextSingleLine, Q(shown));
    painter->restore();
}

} // namespace miraku
