// Rules of the Word Book page's lists and dialogs that need no window.
#include "wordbook/WordList.h"
#include "lib/Utf.h"
#include "lib/Wrap.h"
#include "support/TempDir.h"
#include "wordbook/WordForm.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace miraku;
namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

namespace {

// Builds a test word whose Japanese is always "j", so only Vietnamese, Note and Sub differ between
// entries; No keeps its default until sorting or moving renumbers it.
WordEntry Word(std::u16string viet, std::u16string note = u"", std::u16string sub = u"") {
    WordEntry w;
    w.Vietnamese = std::move(viet);
    w.Japanese = u"j";
    w.Note = std::move(note);
    w.Sub = std::move(sub);
    return w;
}

// Reduces a list to its Vietnamese texts so order checks compare plain strings.
std::vector<std::u16string> Viets(const std::vector<WordEntry>& words) {
    std::vector<std::u16string> out;
    for (const WordEntry& w : words)
        out.push_back(w.Vietnamese);
    return out;
}

// A word book file's bytes: the FF FE byte order mark followed by the text in UTF-16
// little-endian.
std::string Book(std::u16string_view text) {
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

} // namespace

TEST(WrapTest, EverySpaceStartsALine) {
    EXPECT_EQ(WrapAtSpaces(u"Vietnamese (compulsory)"), u"Vietnamese \r\n (compulsory)");
    EXPECT_EQ(WrapAtSpacesIndented(u"ベトナム語 （必須）"), u"ベトナム語 \r\n     （必須）");
    // Only U+0020 counts: the ideographic space is copied.
    EXPECT_EQ(WrapAtSpaces(u"日本語　（必須）"), u"日本語　（必須）");
    EXPECT_EQ(WrapAtSpaces(u""), u"");
    // Each U+0020 becomes " \r\n ", so two spaces in a row leave a line holding only two spaces:
    // "a \r\n  \r\n b".
    EXPECT_EQ(WrapAtSpaces(u"a  b"), u"a \r\n  \r\n b");
}

// Only a Sub of exactly "1" or exactly "0" gets its own colour. Empty, padded, multi-digit or
// non-digit marks all share the third colour.
TEST(WordListTest, ResultColourBySub) {
    EXPECT_EQ(ResultColour(u"1"), (Rgb{175, 238, 238}));
    EXPECT_EQ(ResultColour(u"0"), (Rgb{255, 250, 240}));
    for (std::u16string_view other : {u"", u"2", u"01", u" 1", u"x"})
        EXPECT_EQ(ResultColour(other), (Rgb{255, 252, 246}));
}

// Columns 0 and 4 trade the Vietnamese and Japanese fields when the direction flag flips. Column
// 2's caption follows the question type and the language: "問題文" for fill-in-the-blank in Japanese,
// "Direction" for composition and "IPA" for vocabulary building in English.
TEST(WordListTest, ColumnsSwapWithTheDirection) {
    EXPECT_EQ(WordListField(0, true), WordField::Vietnamese);
    EXPECT_EQ(WordListField(4, true), WordField::Japanese);
    EXPECT_EQ(WordListField(0, false), WordField::Japanese);
    EXPECT_EQ(WordListField(4, false), WordField::Vietnamese);
    EXPECT_EQ(WordListCaption(0, false, true, QuestionType::VocabularyBuilding), u"日本語");
    EXPECT_EQ(WordListCaption(4, false, false, QuestionType::VocabularyBuilding), u"Vietnamese");
    EXPECT_EQ(WordListCaption(0, true, false, QuestionType::VocabularyBuilding), u"Vietnamese");
    EXPECT_EQ(WordListCaption(2, true, true, QuestionType::FillInTheBlank), u"問題文");
    EXPECT_EQ(WordListCaption(2, true, false, QuestionType::Composition), u"Direction");
    EXPECT_EQ(WordListCaption(2, true, false, QuestionType::VocabularyBuilding), u"IPA");
    EXPECT_EQ(WordListColumnFont(2, true, true, QuestionType::Composition), ListFont::Japanese);
    EXPECT_EQ(WordListColumnFont(0, false, false, QuestionType::VocabularyBuilding),
              ListFont::English);
    EXPECT_EQ(WordListColumnFont(4, false, true, QuestionType::VocabularyBuilding), ListFont::Main);
}

// The linear measure makes a size's height twice its size. FitSizeInRange returns the last size
// whose height is within the limit, or the top of the range (30) when every size fits. When even
// the low end is too high it returns one below the range (7 for 8..30 with limit 3).
TEST(WordListTest, FontFittingStopsAtTheFirstTooHighSize) {
    auto linear = [](int size) { return size * 2; };
    // Limit 28 * 0.88 = 24: size 12 is 24 high, 13 is 26.
    const FontFit main = ListFontFit(ListFont::Main, u"");
    EXPECT_EQ(FitSizeInRange(8, 30, static_cast<int>(28 * main.factor), linear), 12);
    EXPECT_EQ(FitSizeInRange(8, 30, 1000, linear), 30);
    EXPECT_EQ(FitSizeInRange(8, 30, 3, linear), 7);
    // For the Japanese list font the factor depends on the face name, so "メイリオ", "游ゴシック Medium"
    // and "Noto Sans CJK JP" each give a different factor.
    EXPECT_DOUBLE_EQ(ListFontFit(ListFont::Japanese, u"メイリオ").factor, 0.86);
    EXPECT_DOUBLE_EQ(ListFontFit(ListFont::Japanese, u"游ゴシック Medium").factor, 0.82);
    EXPECT_DOUBLE_EQ(ListFontFit(ListFont::Japanese, u"Noto Sans CJK JP").factor, 0.65);
}

// Each character is 10 wide here. Text is kept whole only if it is strictly narrower than the
// room.
TEST(WordListTest, CellTextFitsWithDots) {
    auto width = [](std::u16string_view t) { return static_cast<int>(t.size()) * 10; };
    EXPECT_EQ(FitCellText(u"abcd", 41, width), u"abcd");
    // Exactly as wide as the room is not narrower: it is shortened.
    EXPECT_EQ(FitCellText(u"abcd", 40, width), u"a...");
    // Shortened text may fill the room exactly: "abc..." is 60 wide in a room of 60.
    EXPECT_EQ(FitCellText(u"abcdefgh", 60, width), u"abc...");
    // When even the dots do not fit, the result is still "..." and not an empty cell.
    EXPECT_EQ(FitCellText(u"abcdefgh", 5, width), u"...");
    // Empty text is 0 wide, and 0 is not narrower than a room of 0, so it too becomes "...".
    EXPECT_EQ(FitCellText(u"", 0, width), u"...");
    // A megabyte on one line is measured only as far as a cell could show it.
    const std::u16string huge(1 << 20, u'x');
    size_t measured = 0;
    auto counting = [&measured](std::u16string_view t) {
        measured += t.size();
        return static_cast<int>(t.size()) * 10;
    };
    EXPECT_EQ(FitCellText(huge, 100, counting), u"xxxxxxx...");
    // The counter sums the lengths of every piece passed to the measure, so staying under 10,000
    // shows the megabyte is never measured whole.
    EXPECT_LT(measured, 10'000u);
}

TEST(WordListTest, SortingTwiceRestoresAscendingOrder) {
    std::vector<WordEntry> words = {Word(u"b"), Word(u"B"), Word(u"a"), Word(u"Ă"), Word(u"c")};
    // In descending order Ă (U+0102) lands above c. That means folded texts are compared by code
    // unit, not in Vietnamese alphabet order.
    SortWords(words, WordField::Vietnamese, -1);
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"Ă", u"c", u"b", u"B", u"a"}));
    // Sorting renumbers No by position, so the last of five words gets 5.
    EXPECT_EQ(words.back().No, 5);
    SortWords(words, WordField::Vietnamese, +1);
    // Case is folded: b and B stay next to each other, in their previous order.
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"a", u"b", u"B", u"c", u"Ă"}));
}

TEST(WordListTest, NoteColumnSortsWithoutFoldingCase) {
    std::vector<WordEntry> words = {Word(u"1", u"b"), Word(u"2", u"B"), Word(u"3", u"a")};
    // Notes compare without folding: "B" (0x42) sorts before "a" and "b".
    SortWords(words, WordField::Note, +1);
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"2", u"3", u"1"}));
    // A sort request on the No column leaves the order as it was.
    SortWords(words, WordField::No, -1); // the No column does not sort
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"2", u"3", u"1"}));
}

TEST(WordListTest, SortingMatchesAnOrdinalStableSortOfLongTexts) {
    // Texts that agree far beyond their first few characters, differ only in
    // length or in a NUL, and hold code units above 0xFF, in both directions.
    const std::u16string stem = u"the same long beginning ";
    std::vector<std::u16string> notes;
    const std::vector<std::u16string> tails = {
        u"", u"a", u"b", u"ab", std::u16string(1, u'\0'), u"\u0100", u"\u00FF", u"\uFFFF", u"a"};
    for (const std::u16string& tail : tails) {
        notes.push_back(stem + tail);
        notes.push_back(stem.substr(0, 7) + tail);
        notes.push_back(stem.substr(0, 8) + tail);
        notes.push_back(stem.substr(0, 9) + tail);
    }
    for (const int direction : {+1, -1}) {
        std::vector<WordEntry> words;
        for (size_t i = 0; i < notes.size(); ++i)
            words.push_back(Word(AsciiToUtf16(std::to_string(i)), notes[i]));
        std::vector<WordEntry> expected = words;
        // std::u16string's operator< compares char16_t code units and puts a proper prefix first.
        // Descending swaps the operands but still keeps equal notes in their original order.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            return direction > 0 ? a.Note < b.Note : b.Note < a.Note;
        });
        SortWords(words, WordField::Note, direction);
        EXPECT_EQ(Viets(words), Viets(expected)) << "direction " << direction;
    }
}

TEST(WordListTest, FoldCaseCoversVietnameseLetters) {
    EXPECT_EQ(FoldCaseForSort(u"ĐƯỜNG Ơ ÂÊÔ ẠỶ"), u"đường ơ âêô ạỷ");
    // × and ÷ sit among the Latin-1 letters but have no case, so they pass through unchanged.
    EXPECT_EQ(FoldCaseForSort(u"×÷"), u"×÷");
}

TEST(WordListTest, MoveDestinationsAndMoves) {
    // Positions are 1-based and mean "insert before". A word's own position and the one right
    // after it would leave the order unchanged, so for 5 words at position 2 only 1, 4 and 5
    // remain.
    EXPECT_EQ(MoveDestinations(2, 2), std::vector<int>{1});
    EXPECT_TRUE(MoveDestinations(2, 1).empty());
    EXPECT_EQ(MoveDestinations(5, 2), (std::vector<int>{1, 4, 5}));
    std::vector<WordEntry> words = {Word(u"1"), Word(u"2", u"", u"1"), Word(u"3"), Word(u"4"),
                                    Word(u"5")};
    // Targets 3 (just after itself), 6 (past five words) and 0 are all refused, and the list stays
    // untouched.
    EXPECT_FALSE(MoveWordTo(words, 2, 3));
    EXPECT_FALSE(MoveWordTo(words, 2, 6));
    EXPECT_FALSE(MoveWordTo(words, 2, 0));
    ASSERT_TRUE(MoveWordTo(words, 2, 5));
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"1", u"3", u"4", u"2", u"5"}));
    // The moved word keeps its Sub mark, but its No becomes its new position, 4.
    EXPECT_EQ(words[3].Sub, u"1");
    EXPECT_EQ(words[3].No, 4);
    ASSERT_TRUE(MoveWordTo(words, 4, 1));
    EXPECT_EQ(Viets(words), (std::vector<std::u16string>{u"2", u"1", u"3", u"4", u"5"}));
}

TEST(WordListTest, BookListReadsHeadersSortsByGroupAndCounts) {
    TempDir dir;
    WriteBytes(dir / "a.utx",
               Book(u"Alpha\r\nG1\r\nFill_in_the_Blank\r\n\"x\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n"));
    WriteBytes(dir / "b.utx", Book(u"Beta\r\nG3\r\n作文問題\r\n"));
    WriteBytes(dir / "c.utx", Book(u"Gamma\r\nG2\r\nwhatever\r\n"));
    // A file with only two lines has no full header and is left out, as is the .txt file, which is
    // why three rows remain.
    WriteBytes(dir / "short.utx", Book(u"only\r\ntwo\r\n"));
    WriteBytes(dir / "other.txt", Book(u"T\r\nG\r\nVB\r\n"));
    std::vector<BookRow> rows = ListWordBooks(dir.path());
    ASSERT_EQ(rows.size(), 3u);
    // true sorts groups descending (G3, G2, G1) and false ascending. The type line "作文問題" maps to
    // CO, "Fill_in_the_Blank" to FB, and an unknown type such as "whatever" to VB.
    SortBookRows(rows, true);
    EXPECT_EQ(rows[0].fileName, u"b.utx");
    EXPECT_EQ(rows[0].code, u"CO");
    EXPECT_EQ(rows[2].title, u"Alpha");
    EXPECT_EQ(rows[2].count, 2); // the blank line counts
    EXPECT_EQ(rows[2].code, u"FB");
    EXPECT_EQ(rows[1].code, u"VB");
    SortBookRows(rows, false);
    EXPECT_EQ(rows[0].group, u"G1");
    EXPECT_EQ(TotalWordCount(rows), 2);
    EXPECT_TRUE(ListWordBooks(dir / "missing").empty());
}

TEST(WordListTest, StatusAndQuestionTexts) {
    EXPECT_EQ(TitleStatusText(false, u"T"), u"●Title : [T]");
    // In the Japanese form the folder label is half-width katakana, followed by the path, an
    // ellipsis and the word count in brackets.
    EXPECT_EQ(FolderStatusText(true, fs::path("/d/bookS"), 0), u"●単語帳ﾌｫﾙﾀﾞ: /d/bookS…[0]");
    EXPECT_EQ(SortQuestion(false, u"Note"),
              u"Sort Column[Note].  If you choose \"OK\", the Items order can not restore. OK?");
    EXPECT_EQ(DeleteBookQuestion(u"T", u"t.utx"),
              u"■単語帳タイトル： [T]\r\n■ファイル名：　　\"t.utx\"\r\n\r\n"
              u"この単語帳を削除しますがよろしいですか？");
}

TEST(WordListTest, ProposedFileNameKeepsTheTitle) {
    // Spaces, including a trailing one, are kept. A slash becomes an underscore, and ".utx" is
    // appended.
    EXPECT_EQ(ProposedBookFileName(u"My  Words "), u"My  Words .utx");
    EXPECT_EQ(ProposedBookFileName(u"A/B"), u"A_B.utx");
}

TEST(WordListTest, FailedSaveRestoresTheBook) {
    TempDir dir;
    WriteBytes(dir / "b.utx", Book(u"T\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    WordBook book(dir.path());
    ASSERT_TRUE(book.OpenWordBook(u"b.utx", 1, true));
    const std::string before = ReadBytes(dir / "b.utx");
    {
        // While this limit is in place any write over 20 bytes fails, so the commit's save cannot
        // succeed.
        test::FileSizeLimit limit(20);
        const WriteResult r = CommitChange(book, 1, [](WordBook& b) {
            b.words().push_back(Word(u"new word that makes the file long"));
            b.header().Title = u"Changed";
        });
        EXPECT_FALSE(r);
    }
    // After the failed save, both the added word and the new title are rolled back in memory, and
    // the file's bytes match the earlier read.
    EXPECT_EQ(book.words().size(), 1u);
    EXPECT_EQ(book.header().Title, u"T");
    EXPECT_EQ(ReadBytes(dir / "b.utx"), before);
    EXPECT_TRUE(CommitChange(book, 1, [](WordBook& b) { b.words().clear(); }));
    // With every word removed, the saved file holds only its three header lines.
    EXPECT_EQ(ReadBytes(dir / "b.utx"), Book(u"T\r\nG\r\n単語理解\r\n"));
}

TEST(WordFormTest, BuildsTheStoredWord) {
    WordFormFields f;
    f.vietnamese = u"  ca\u0301m ơn \n";
    f.ipa = u" kam ";
    f.question = u"line1\nline2";
    f.kana = u"カム";
    f.meaning = u" thanks ";
    f.note = u"ê\u0323\r\nb";
    const WordEntry vb = BuildWordEntry(f, QuestionType::VocabularyBuilding);
    // Surrounding blanks and the trailing newline are trimmed, but the decomposed accent is kept
    // as typed.
    EXPECT_EQ(vb.Vietnamese, u"ca\u0301m ơn"); // stored as typed
    EXPECT_EQ(vb.IPA, u"kam");
    EXPECT_EQ(vb.Japanese, u"thanks");
    // A line break in the note is stored as the code "#$0D", whether typed as "\n" or "\r\n".
    EXPECT_EQ(vb.Note, u"ệ#$0Db");
    EXPECT_EQ(vb.Sub, u"");
    const WordEntry fb = BuildWordEntry(f, QuestionType::FillInTheBlank);
    // For fill-in-the-blank, the question text is stored in the IPA field with its line break
    // coded.
    EXPECT_EQ(fb.IPA, u"line1#$0Dline2");
    const WordFormFields back = WordFormFromEntry(fb, QuestionType::FillInTheBlank);
    // Reading a word back into the form turns "#$0D" into "\r\n".
    EXPECT_EQ(back.question, u"line1\r\nline2");
    EXPECT_EQ(back.note, u"ệ\r\nb");
    // Each CRLF, lone CR and lone LF becomes one space.
    EXPECT_EQ(SingleLineText(u"a\r\nb\rc\nd"), u"a b c d");
}

// Modifying a word replaces its texts but keeps the result mark in Sub and its number No.
TEST(WordFormTest, ModifyKeepsTheResultMark) {
    WordEntry w = Word(u"old", u"", u"1");
    w.No = 3;
    WordFormFields f;
    f.vietnamese = u"new";
    f.meaning = u"m";
    UpdateWordEntry(w, f, QuestionType::VocabularyBuilding);
    EXPECT_EQ(w.Sub, u"1");
    EXPECT_EQ(w.No, 3);
    EXPECT_EQ(w.Vietnamese, u"new");
}

// Tab and ASCII spaces count as empty, an ideographic space counts as text, and both Vietnamese
// and the meaning must be filled.
TEST(WordFormTest, ValidationNeedsVietnameseAndMeaning) {
    WordFormFields f;
    f.vietnamese = u" \t";
    f.meaning = u"m";
    EXPECT_FALSE(WordFormComplete(f));
    f.vietnamese = u"v";
    f.meaning = u"　"; // an ideographic space is text
    EXPECT_TRUE(WordFormComplete(f));
    f.meaning = u"";
    EXPECT_FALSE(WordFormComplete(f));
    EXPECT_EQ(WordFormMissingText(true), u"ベトナム語と日本語は、必ず入力して下さい。");
    EXPECT_EQ(WordFormMissingText(false), u"It is necessary to input Vietnamese and English.");
}

TEST(WordFormTest, LabelsLayoutAndFonts) {
    EXPECT_EQ(WordFormLabel(FormRow::Vietnamese, false, QuestionType::VocabularyBuilding),
              u"■Vietnamese \r\n (compulsory)");
    EXPECT_EQ(WordFormLabel(FormRow::Meaning, true, QuestionType::VocabularyBuilding),
              u"■日本語 \r\n 　（必須）");
    // The English pronunciation label carries a hyphen and a space, so wrapping splits it into
    // "Pronuncia-" and "tion".
    EXPECT_EQ(WordFormLabel(FormRow::Kana, false, QuestionType::VocabularyBuilding),
              u"■Pronuncia- \r\n tion");
    EXPECT_EQ(WordFormLabel(FormRow::Question, true, QuestionType::Composition),
              u"■指示文 \r\n     (日本語)");
    EXPECT_EQ(WordFormMemoHeight(FormRow::Question, QuestionType::FillInTheBlank), 83);
    EXPECT_EQ(WordFormMemoHeight(FormRow::Question, QuestionType::Composition), 61);
    EXPECT_EQ(WordFormMemoHeight(FormRow::Note, QuestionType::Composition), 87);
    // The five heights sum to 223, which leaves 177 of the 400. The expected gap is 29.
    EXPECT_EQ(WordFormGap(400, {34, 34, 34, 34, 87}), 29);
    auto linear = [](int size) { return size * 2; };
    // Vietnamese: trunc(0.9 * 34) = 30 -> size 15.
    EXPECT_EQ(FitFormFontSize(
                  WordFormFontFit(FormRow::Vietnamese, true, QuestionType::VocabularyBuilding, u""),
                  linear),
              15);
    // 0.1 × 34 gives a limit of 3, which no size meets. The result is 8, so unlike FitSizeInRange
    // this does not drop below its lowest size.
    EXPECT_EQ(FitFormFontSize({u"W", 0.1, 34}, linear), 8);
    // With room for anything the size stops at 20.
    EXPECT_EQ(FitFormFontSize({u"W", 1.0, 1000}, linear), 20);
    // Note under Japanese with a font of "游" in its name: 0.78 * (87 / 3).
    const FormFontFit note =
        WordFormFontFit(FormRow::Note, true, QuestionType::VocabularyBuilding, u"游ゴシック");
    EXPECT_DOUBLE_EQ(note.factor, 0.78);
    // 87 / 3 = 29. With the factor 0.78 that allows heights up to about 22.
    EXPECT_EQ(note.height, 29);
    // An empty list inserts at 0. Without a selection a non-empty list inserts at 1, and with one
    // it inserts at the selected position.
    EXPECT_EQ(InitialInsertPosition(0, std::nullopt), 0);
    EXPECT_EQ(InitialInsertPosition(5, std::nullopt), 1);
    EXPECT_EQ(InitialInsertPosition(5, 4), 4);
}

TEST(WordListTest, BooksOfOneGroupListInFileNameOrder) {
    TempDir dir;
    for (const char* name : {"b.utx", "C.utx", "a.utx", "B.utx"})
        WriteBytes(dir / name, Book(u"T\r\nG\r\nVB\r\n"));
    std::vector<BookRow> rows = ListWordBooks(dir.path());
    SortBookRows(rows, true);
    std::vector<std::u16string> names;
    for (const BookRow& row : rows)
        names.push_back(row.fileName);
    // Within one group, names compare without case first, and ties put the upper-case name first:
    // B.utx before b.utx.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a.utx", u"B.utx", u"b.utx", u"C.utx"}));
}
