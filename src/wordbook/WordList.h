#pragma once
// The rules behind the two lists of the Word Book page: what each word-list
// column shows, row colours by training result, text and font fitting,
// sorting, the word-book list of a folder, moving words and the status texts.
#include "lib/Caption.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

inline constexpr int kWordListColumns = 7;
inline constexpr int kBookListColumns = 5;

/// Width limits of a list column.
struct ColumnWidth {
    int initial, min, max;
};
inline constexpr ColumnWidth kWordListWidths[kWordListColumns] = {
    {150, 150, 1200}, {60, 60, 80},    {120, 120, 1200}, {120, 120, 1200},
    {150, 150, 1200}, {200, 100, 800}, {1, 1, 1}};
inline constexpr ColumnWidth kBookListWidths[kBookListColumns] = {
    {100, 60, 160}, {90, 60, 160}, {80, 60, 160}, {60, 40, 80}, {40, 40, 45}};

/// Row heights of the word list and the word-book list.
int WordListRowHeight(bool smallFont);
int BookListRowHeight(bool smallFont);

/// The field a word-list column shows. `fj` is direction F-J (Vietnamese first).
enum class WordField { Vietnamese, No, IPA, Kana, Japanese, Note, Sub };
WordField WordListField(int column, bool fj);
/// The text of a field (`No` as its decimal number).
std::u16string WordFieldText(const WordEntry& word, WordField field);
const std::u16string& WordFieldRef(const WordEntry& word, WordField field);

/// A word-list column's caption for the direction, language and question type.
std::u16string WordListCaption(int column, bool fj, bool japanese, QuestionType type);

/// The fonts the word list paints with.
enum class ListFont { Main, Ipa, English, Japanese };
/// The font a column is painted in; the local font is the Japanese font under
/// the Japanese interface, the English one otherwise.
ListFont WordListColumnFont(int column, bool fj, bool japanese, QuestionType type);
/// The sample measured for a font, and the share of the row height it may take.
struct FontFit {
    std::u16string_view sample;
    double factor;
};
FontFit ListFontFit(ListFont font, std::u16string_view japaneseFontName);

/// The largest size from `first` to `last` whose measured height does not
/// exceed `limit`; `first - 1` when even `first` is too high.
int FitSizeInRange(int first, int last, int limit, const std::function<int(int size)>& heightAt);

/// A row colour as red, green, blue.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
/// The background of an unselected word by its result mark.
Rgb ResultColour(std::u16string_view sub);
inline constexpr Rgb kBookListBackground{64, 64, 64};

/// The text drawn in a cell `available` pixels wide (the cell width minus 4):
/// the whole text when it is narrower, else the longest head of the text that
/// fits with "..." appended ("..." alone when nothing fits).
std::u16string FitCellText(std::u16string_view text, int available,
                           const std::function<int(std::u16string_view)>& widthOf);

/// The text the Vietnamese column is compared by: letters lower-cased.
std::u16string FoldCaseForSort(std::u16string_view text);
/// Sorts the words by a field, ordinally by UTF-16 code unit, descending when
/// `direction` is negative; the Vietnamese field is compared case-folded.
/// Words with equal texts keep their order. Renumbers the words.
void SortWords(std::vector<WordEntry>& words, WordField field, int direction);

/// One row of the word-book list.
struct BookRow {
    std::u16string title;
    std::u16string fileName;
    std::u16string group;
    int count = 0;
    std::u16string_view code; ///< "VB", "FB" or "CO"
};
/// Every "*.utx" file of `folder` with at least three lines, in file-name order.
std::vector<BookRow> ListWordBooks(const std::filesystem::path& folder);
/// Sorts the rows by group, ordinally; descending when `descending`.
void SortBookRows(std::vector<BookRow>& rows, bool descending);
/// The sum of the rows' counts.
int TotalWordCount(const std::vector<BookRow>& rows);

/// Status bar texts.
std::u16string TitleStatusText(bool japanese, std::u16string_view title);
std::u16string FolderStatusText(bool japanese, const std::filesystem::path& folder, int total);
/// The question asked before a word-list column is sorted.
std::u16string SortQuestion(bool japanese, std::u16string_view columnCaption);
/// The question asked before a word book is deleted (Japanese in both languages).
std::u16string DeleteBookQuestion(std::u16string_view title, std::u16string_view fileName);

/// The destinations offered for the word numbered `k` of `n`: 1 to n except
/// k and k + 1.
std::vector<int> MoveDestinations(int n, int k);
/// Moves the word numbered `k` above the word numbered `d` and renumbers;
/// false (nothing changed) when d is not an offered destination.
bool MoveWordTo(std::vector<WordEntry>& words, int k, int d);
/// Where the moved word ends: d when d < k, else d - 1.
int MovedWordNumber(int k, int d);

/// The file name proposed for a new book: its title and ".utx" (blanks kept);
/// a slash, which would name a folder, becomes "_".
std::u16string ProposedBookFileName(std::u16string_view title);

/// Runs `change` on the open book and saves it. When the save fails, the book
/// (header and words) is put back as it was and the failure is returned.
WriteResult CommitChange(WordBook& book, int trsMode, const std::function<void(WordBook&)>& change);

} // namespace miraku
