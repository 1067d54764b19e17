/*
 * Two table models for the Word Book page. The word model keeps no rows of its own: it reads the
 * page's WordBook by reference on every call, so after the book changes, reload() has to reset the
 * views. The book model holds a copy of the rows passed to setRows(). Its group sort moves the
 * highlight and the current row along with their books.
 */
#include "wordbook/ui/WordListModel.h"

#include "controls/QtText.h"
#include "wordbook/WordBookCaptions.h"

namespace miraku {

TWordListModel::TWordListModel(const WordBook& book, QObject* parent)
    : QAbstractTableModel(parent), m_book(book) {}

// Only stores the values and emits nothing; reload() must follow for headers and cells to use
// them.
void TWordListModel::setView(bool fj, bool japanese, QuestionType type) {
    m_fj = fj;
    m_japanese = japanese;
    m_type = type;
}

// The empty reset makes views query rowCount() and data() again from the book. Headers are
// signalled separately because their captions depend on direction, language and question type.
void TWordListModel::reload() {
    beginResetModel();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, kWordListColumns - 1);
}

const WordEntry* TWordListModel::word(int row) const {
    // Out-of-range rows, including -1, give nullptr, which data() and the delegate treat as an
    // empty cell.
    if (row < 0 || row >= static_cast<int>(m_book.words().size()))
        return nullptr;
    return &m_book.words()[static_cast<size_t>(row)];
}

int TWordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_book.words().size());
}

int TWordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kWordListColumns;
}

QVariant TWordListModel::data(const QModelIndex& index, int role) const {
    const WordEntry* w = word(index.row());
    if (!w || role != Qt::DisplayRole)
        return {};
    // The field a column shows depends on the direction, so switching direction swaps the contents
    // without moving any columns.
    return Q(WordFieldText(*w, WordListField(index.column(), m_fj)));
}

QVariant TWordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Q(WordListCaption(section, m_fj, m_japanese, m_type));
}

// A full reset: any persistent index into the old rows becomes invalid.
void TBookListModel::setRows(std::vector<BookRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TBookListModel::setJapanese(bool japanese) {
    m_japanese = japanese;
    emit headerDataChanged(Qt::Horizontal, 0, kBookListColumns - 1);
}

void TBookListModel::sortByGroup(bool descending) {
    emit layoutAboutToBeChanged();
    // The highlight and the current row are persistent indexes: move them with
    // their books, or a re-sort leaves them on another book.
    const QModelIndexList before = persistentIndexList();
    // File names taken before the sort let each index find its book again. For example, if the
    // highlight is on row 2 with file "b" and the sort puts "b" first, the index moves to (0,
    // column). Rows that share a file name all land on the first match.
    std::vector<std::u16string> files;
    files.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before)
        files.push_back(m_rows[static_cast<size_t>(i.row())].fileName);
    SortBookRows(m_rows, descending);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k)
        after.append(index(rowOf(files[static_cast<size_t>(k)]), before[k].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// A linear search that returns the first match, or -1 when no row has that name.
int TBookListModel::rowOf(const std::u16string& fileName) const {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].fileName == fileName)
            return static_cast<int>(r);
    }
    return -1;
}

// Only the count column is repainted. An empty list is skipped, since rowCount() - 1 would be -1.
void TBookListModel::refreshCounts() {
    if (!m_rows.empty())
        emit dataChanged(index(0, 3), index(rowCount() - 1, 3));
}

int TBookListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TBookListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kBookListColumns;
}

QVariant TBookListModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    const BookRow& row = m_rows[static_cast<size_t>(index.row())];
    // Columns 3 and above (count and code) are centred; the others are left-aligned.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= 3 ? QVariant(Qt::AlignCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return Q(row.title);
    case 1:
        return Q(row.fileName);
    case 2:
        return Q(row.group);
    case 3:
        // The count is returned as a number, not as text.
        return row.count;
    default:
        return Q(row.code);
    }
}

QVariant TBookListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Out-of-range sections go to the base class, which keeps the index into the caption array in
    // bounds.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kBookListColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Q(caption::BookListColumns[section], m_japanese);
}

} // namespace miraku
