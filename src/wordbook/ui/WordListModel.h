#pragma once
// Table models of the Word Book page: the words of the open book (ListView1)
// and the word books of the current folder (ListView2).
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordList.h"

#include <QAbstractTableModel>
#include <vector>

namespace miraku {

/// The open word book's words, one row each, in seven columns. It reads the
/// book's word list directly; the page resets it after every change.
class TWordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TWordListModel(const WordBook& book, QObject* parent = nullptr);

    /// Direction, interface language and question type: call reload() after.
    void setView(bool fj, bool japanese, QuestionType type);
    bool fj() const { return m_fj; }
    bool japanese() const { return m_japanese; }
    QuestionType questionType() const { return m_type; }
    /// Shows the book's current words.
    void reload();
    const WordEntry* word(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const WordBook& m_book;
    bool m_fj = true;
    bool m_japanese = true;
    QuestionType m_type = QuestionType::VocabularyBuilding;
};

/// The word books of the current folder.
class TBookListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<BookRow> rows);
    void setJapanese(bool japanese);
    std::vector<BookRow>& rows() { return m_rows; }
    const std::vector<BookRow>& rows() const { return m_rows; }
    /// Sorts the rows by group (see SortBookRows).
    void sortByGroup(bool descending);
    /// The row of the book with that file name, -1 when it is not listed.
    int rowOf(const std::u16string& fileName) const;
    /// Shows a changed count of the rows.
    void refreshCounts();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<BookRow> m_rows;
    bool m_japanese = true;
};

} // namespace miraku
