/*
 * Tests the candidate editor's data and candidate file helpers on in-memory texts and one
 * temporary folder. Data files are parsed with ParseDataText, turned into numbered rows by
 * RowsFromDataFile, edited with AddRow, InsertRow, ModifyRow, DeleteRow and MoveRow, and written
 * back with DataFileText; the tests follow the row numbers and the order of the first names
 * through each step. Candidate slots are checked through CandidateFileText, ParseCandidateText and
 * SlotCodeChar, and saving through IsPlainFileName and WriteTableFile.
 */
#include "input/CandidateEditor.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace miraku;
using namespace miraku::input;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

namespace {

// The path every data test starts from: parse a data file's text, then convert it to rows.
DataRows Rows(std::u16string_view file) {
    return RowsFromDataFile(ParseDataText(file));
}

std::vector<int> Numbers(const DataRows& rows) {
    std::vector<int> numbers;
    for (const DataRow& r : rows)
        numbers.push_back(r.No);
    return numbers;
}

// Joins the first text of each row, so a row order reads as a short string such as "abcde".
std::u16string Names(const DataRows& rows) {
    std::u16string names;
    for (const DataRow& r : rows)
        names += r.Texts[0];
    return names;
}

// Builds a row from a four-digit code and a first name, with "jp" as second text; the dereference
// relies on MakeDataRow accepting these fields, and no problem report is asked for.
DataRow Row(std::u16string_view code, std::u16string_view name) {
    return *MakeDataRow({std::u16string(code), {std::u16string(name), u"jp", u"", u""}}, 0,
                        nullptr);
}

// Five lines where the third has only four quoted items, so loading keeps four rows.
constexpr std::u16string_view kFourRows = u"\"#$0251\",\"a\",\"jp\",\"m\",\"jm\"\r\n"
                                          u"\"#$00E6\",\"b\",\"jp\",\"m\",\"jm\"\r\n"
                                          u"\"#$0254\",\"c\",\"jp\",\"m\"\r\n" // 4 items
                                          u"\"#$025B\",\"d\",\"jp\",\"m\",\"jm\"\r\n"
                                          u"\"#$0259\",\"e\",\"jp\",\"m\",\"jm\"\r\n";

} // namespace

// Row numbers follow the file's lines, so the skipped third line leaves a gap; Code keeps its "#$"
// prefix while Char holds the character.
TEST(CandidateEditorData, LoadLeavesGapsForOddLines) {
    const DataRows rows = Rows(kFourRows);
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(rows[0].Char, u'\u0251');
    EXPECT_EQ(rows[0].Code, u"#$0251");
    // A code with only three hex digits is not read, and Char becomes 0.
    EXPECT_EQ(Rows(u"\"#$251\",\"a\",\"b\",\"c\",\"d\"")[0].Char, 0); // three digits: code 0
}

// AddRow returns the new row's index, 4, and numbers it by the count after adding, 5, which
// repeats the last loaded number; the bare code gets the "#$" prefix.
TEST(CandidateEditorData, AddNumbersByRowCount) {
    DataRows rows = Rows(kFourRows);
    EXPECT_EQ(AddRow(rows, Row(u"0283", u"f")), 4);
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 4, 5, 5}));
    EXPECT_EQ(rows[4].Char, u'\u0283');
    EXPECT_EQ(rows[4].Code, u"#$0283");
}

TEST(CandidateEditorData, InsertModifyDeleteMoveRenumber) {
    DataRows rows = Rows(kFourRows);
    // Inserting before row number 4 puts X at index 2 and renumbers every row 1 to 5, closing the
    // gap.
    EXPECT_EQ(InsertRow(rows, Row(u"0283", u"X"), 4), 2);
    EXPECT_EQ(Names(rows), u"abXde");
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3, 4, 5}));
    // ModifyRow finds the row by its number, 3, returns its index, 2, and keeps the number; an
    // unknown number gives -1.
    EXPECT_EQ(ModifyRow(rows, 3, Row(u"0292", u"Y")), 2);
    EXPECT_EQ(rows[2].No, 3);
    EXPECT_EQ(rows[2].Char, u'\u0292');
    EXPECT_EQ(ModifyRow(rows, 9, Row(u"0292", u"Y")), -1);
    // DeleteRow also takes a row number, here 1 removing "a", and renumbers the rest.
    EXPECT_TRUE(DeleteRow(rows, 1));
    EXPECT_EQ(Names(rows), u"bYde");
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(DeleteRow(rows, 7));
    // Down: "b" above "e"; up: "e" above "b".
    EXPECT_EQ(MoveRow(rows, 1, 4), 2);
    EXPECT_EQ(Names(rows), u"Ydbe");
    EXPECT_EQ(MoveRow(rows, 4, 1), 0);
    EXPECT_EQ(Names(rows), u"eYdb");
    EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3, 4}));
}

TEST(CandidateEditorData, FieldsNeedCodeAndNames) {
    RowProblem problem;
    // A missing first name sets missingField; a non-hex digit in the code fails with an error text
    // instead.
    EXPECT_FALSE(MakeDataRow({u"0251", {u"", u"jp", u"", u""}}, 1, &problem));
    EXPECT_TRUE(problem.missingField);
    EXPECT_FALSE(MakeDataRow({u"02G1", {u"en", u"jp", u"", u""}}, 1, &problem));
    EXPECT_FALSE(problem.missingField);
    EXPECT_FALSE(problem.error.empty());
    // Surrounding spaces are trimmed and each double quote is stored as "#$22"; FieldsOfRow turns
    // it back into a quote and gives the code without its prefix.
    const auto row = MakeDataRow({u"0251", {u" Say \"a\" ", u"jp", u"", u""}}, 1, &problem);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Texts[0], u"Say #$22a#$22");
    EXPECT_EQ(FieldsOfRow(*row).texts[0], u"Say \"a\"");
    EXPECT_EQ(FieldsOfRow(*row).code, u"0251");
}

TEST(CandidateEditorData, WrittenFileReadsBack) {
    DataRows rows = Rows(u"\"#$0251\",\"Script, A\",\"筆記体\",\"Open #$22back#$22\",\"開\"\r\n");
    rows[0].Texts[3] += u"\"raw\""; // a quote that slipped in stays readable
    // The written text ends in CRLF and reads back to the same texts, including a comma inside a
    // field and a raw quote added after loading.
    const std::u16string text = DataFileText(rows);
    EXPECT_TRUE(text.ends_with(u"\r\n"));
    const DataRows back = Rows(text);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Texts, rows[0].Texts);
    // Writing the rows of kFourRows keeps the four rows that loaded.
    EXPECT_EQ(Rows(DataFileText(Rows(kFourRows))).size(), 4u);
}

TEST(CandidateEditorCandidates, WriterFormatAndRoundTrip) {
    CandidateTexts texts;
    texts[25] = u"\u0251\u00e6";
    texts[1] = u"\u02c8";
    // Slot 1 is written first under a quote key and slot 25 under "A", each character as "$" and
    // four hex digits, one CRLF line per filled slot; parsing that text back gives the same slots.
    EXPECT_EQ(CandidateFileText(texts), u"\"\"\"\",\"$02C8\"\r\n\"A\",\"$0251\",\"$00E6\"\r\n");
    EXPECT_EQ(EditorCandidateTexts(ParseCandidateText(CandidateFileText(texts))), texts);
}

// Only exactly four upper-case hex digits give a character; lower case, three digits, a trailing
// space or an empty text give none, and Hex4 writes upper case with leading zeros.
TEST(CandidateEditorCandidates, SlotCodes) {
    struct Case {
        std::u16string_view text;
        std::optional<char16_t> ch;
    } cases[] = {{u"025A", u'\u025a'},     {u"025a", std::nullopt}, {u"25A", std::nullopt},
                 {u"0251 ", std::nullopt}, {u"", std::nullopt},     {u"FFFF", u'\uffff'}};
    for (const Case& c : cases)
        EXPECT_EQ(SlotCodeChar(c.text), c.ch) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(Hex4(u'\u025a'), u"025A");
}

TEST(CandidateEditorFiles, OnlyPlainNamesInTheTableFolder) {
    // Empty names, dot names and any name with a forward or backward slash are refused, so a name
    // cannot leave the table folder; spaces are allowed.
    for (std::u16string_view bad : {u"", u".", u"..", u"../x.txt", u"a/b.txt", u"a\\b"})
        EXPECT_FALSE(IsPlainFileName(bad));
    EXPECT_TRUE(IsPlainFileName(u"My cand"));
}

TEST(CandidateEditorFiles, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    const auto file = dir / "Viet_cand1.txt";
    WriteBytes(file, "old");
    ASSERT_TRUE(WriteTableFile(file, u"\"A\",\"$0251\"\r\n"));
    EXPECT_EQ(ReadBytes(file), "\"A\",\"$0251\"\r\n");
    // A failed write says so and leaves what was there.
    EXPECT_FALSE(WriteTableFile(dir / "missing" / "x.txt", u"new"));
    const auto blocked = dir / "blocked.txt";
    WriteBytes(blocked / "inside", "kept"); // a folder in the file's place
    EXPECT_FALSE(WriteTableFile(blocked, u"new"));
    EXPECT_EQ(ReadBytes(blocked / "inside"), "kept");
    EXPECT_EQ(ReadBytes(file), "\"A\",\"$0251\"\r\n");
}
