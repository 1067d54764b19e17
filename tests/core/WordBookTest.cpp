/*
 * Tests reading and writing word-book files, which hold a UTF-16LE byte-order mark, three header
 * lines and then one quoted, comma-separated line per word. OpenedBook writes given bytes into a
 * temporary folder and opens them through WordBook. Most tests compare the parsed header and words
 * with expected values, then save and compare the file bytes. The save tests check that a failing
 * write leaves the old file and no extra entries, using a file size limit, an immutable folder, or
 * a folder standing in the file's place. The summary tests hold the piecewise byte scan to the
 * result of decoding and splitting the whole file.
 */
#include "wordbook/WordBook.h"
#include "lib/Utf.h"
#include "support/TempDir.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace miraku;
namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

namespace {

// Falls back to the relative tests/data when MIRAKU_TEST_DATA is unset, so the tests then depend
// on the working folder.
fs::path Fixture(std::string_view name) {
    const char* root = std::getenv("MIRAKU_TEST_DATA");
    return fs::path(root ? root : "tests/data") / "wordbook" / name;
}

// Gives the bytes without a byte-order mark; tests prepend "\xFF\xFE" themselves where a file
// needs one.
std::string Utf16Le(std::u16string_view text) {
    return EncodeUtf16Le(text);
}

/// A book file in a temporary folder, opened through WordBook.
struct OpenedBook {
    // dir is declared before book, so it is built first and dir.path() is ready for the WordBook
    // constructor; reordering the fields would break this. trsMode is passed on as the result
    // mode: 0 drops the marks, as ResultModeZeroDropsTheMarks shows. japanese picks the language
    // the question type is held in.
    explicit OpenedBook(std::string_view bytes, int trsMode = 1, bool japanese = true)
        : book(dir.path()) {
        WriteBytes(dir / "book.utx", bytes);
        result = book.OpenWordBook(u"book.utx", trsMode, japanese);
    }
    // Reads the file from disk each time, so tests see what the last SaveWordBook wrote.
    std::string fileBytes() const { return ReadBytes(dir / "book.utx"); }

    TempDir dir;
    WordBook book;
    // Set by the constructor's open; tests use it as a bool and read its outcome and skippedLines.
    OpenResult result;
};

// The title keeps its comma and quotes because header lines are written raw, not quoted like word
// lines.
const WordBookHeader kCanonicalHeader = {u"Bài 1, \"chào\"", u"Nhóm A", u"単語理解"};

// The words are numbered 1 to 4 in file order. They cover an empty mark, marks 0 and 1, quotes in
// the meaning, a #$0D code in the note, lone surrogates and commas inside fields.
std::vector<WordEntry> CanonicalWords() {
    return {
        {1, u"cảm ơn", u"", u"", u"thanks", u"", u""},
        {2, u"xin chào", u"sin tʃaːw", u"シン チャオ", u"hello \"friend\"", u"line1#$0Dline2",
         u"0"},
        {3, u"\xD800x\xDC00", u"", u"", u"lone surrogates", u"", u"1"},
        {4, u"tôi", u"", u"", u"I, me", u"with, comma", u""},
    };
}

/// Sets the immutable flag of a folder for the life of the object: no file can
/// be created in it, not even by root. `ok()` is false where the file system
/// has no such flag.
class ImmutableFolder {
public:
    // Reads the current flags first so the destructor can put back exactly those. m_ok is set only
    // when the open and both ioctl calls succeed, so an unsupported file system leaves the folder
    // unchanged.
    explicit ImmutableFolder(const fs::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            m_flags = flags;
            flags |= FS_IMMUTABLE_FL;
            m_ok = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Restores the saved flags only if they were changed, so the folder can be written and emptied
    // again after the test.
    ~ImmutableFolder() {
        if (m_ok)
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copies are deleted because two objects would restore the flags and close the same descriptor
    // twice.
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool ok() const { return m_ok; }

private:
    int m_fd;
    int m_flags = 0;
    bool m_ok = false;
};

// Counts direct entries only, folders included; the tests use it to show that no temporary or
// backup file was left.
size_t FilesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

} // namespace

// With no words, the file is exactly the mark and three CR LF-ended header lines. The title's
// comma and quotes are written raw and read back unchanged.
TEST(WordBookFile, NewBookIsTheMarkAndThreeLines) {
    TempDir dir;
    ASSERT_TRUE(WriteWordBookFile(dir / "new.utx", {u"My, \"book\"", u"G", u"作文問題"}, {}, 1));
    EXPECT_EQ(ReadBytes(dir / "new.utx"),
              "\xFF\xFE" + Utf16Le(u"My, \"book\"\r\nG\r\n作文問題\r\n"));
    WordBook book(dir.path());
    ASSERT_TRUE(book.OpenWordBook(u"new.utx", 1, true));
    EXPECT_EQ(book.header().Title, u"My, \"book\"");
    EXPECT_TRUE(book.words().empty());
}

// Each field is quoted, and a quote inside it is written as #$22 with no doubling. Text that
// already reads #$22 is written unchanged. The mark fills the sixth field only in mode 1,
// otherwise that field is empty quotes. The thanks line is 29 UTF-16 units: 12 quotes, 5 commas,
// cảm ơn (6) and thanks (6).
TEST(WordBookFile, WordLineLayout) {
    const WordEntry thanks{1, u"cảm ơn", u"", u"", u"thanks", u"", u""};
    EXPECT_EQ(FormatWordLine(thanks, 1), u"\"cảm ơn\",\"\",\"\",\"thanks\",\"\",\"\"");
    EXPECT_EQ(FormatWordLine(thanks, 1).size(), 29u);
    const WordEntry quoted{1, u"a\"b", u"i", u"k", u"say \"x\"", u"n#$22", u"1"};
    EXPECT_EQ(FormatWordLine(quoted, 1),
              u"\"a#$22b\",\"i\",\"k\",\"say #$22x#$22\",\"n#$22\",\"1\"");
    EXPECT_EQ(FormatWordLine(quoted, 0),
              u"\"a#$22b\",\"i\",\"k\",\"say #$22x#$22\",\"n#$22\",\"\"");
    // A quote read into the result mark from "#$22" cannot end the field early.
    const WordEntry oddMark{1, u"v", u"", u"", u"", u"", u"1\"x"};
    EXPECT_EQ(FormatWordLine(oddMark, 1), u"\"v\",\"\",\"\",\"\",\"\",\"1#$22x\"");
    EXPECT_EQ(ParseWordLine(FormatWordLine(oddMark, 1), 1)->Sub, u"1\"x");
}

// The fixture is exactly the form SaveWordBook writes, so opening and saving must reproduce every
// byte, header and marks included.
TEST(WordBookFile, CanonicalFileReadsAndWritesBackByteForByte) {
    const std::string original = ReadBytes(Fixture("canonical.utx"));
    ASSERT_FALSE(original.empty());
    OpenedBook b(original);
    ASSERT_TRUE(b.result);
    EXPECT_EQ(b.book.fileName(), u"book.utx");
    EXPECT_EQ(b.book.header(), kCanonicalHeader);
    EXPECT_EQ(b.book.words(), CanonicalWords());
    ASSERT_TRUE(b.book.SaveWordBook(1));
    EXPECT_EQ(b.fileBytes(), original);
}

// Each variant must parse like the canonical file, and the save must write the canonical bytes.
// Saving therefore settles on CR LF breaks and the byte-order mark whatever form was read.
TEST(WordBookFile, LineBreaksAndMarkDoNotMatter) {
    for (const char* name : {"cr_only.utx", "lf_only.utx", "no_bom.utx", "mixed_breaks.utx"}) {
        SCOPED_TRACE(name);
        OpenedBook b(ReadBytes(Fixture(name)));
        ASSERT_TRUE(b.result);
        EXPECT_EQ(b.book.header(), kCanonicalHeader);
        EXPECT_EQ(b.book.words(), CanonicalWords());
        ASSERT_TRUE(b.book.SaveWordBook(1));
        EXPECT_EQ(b.fileBytes(), ReadBytes(Fixture("canonical.utx")));
    }
}

// The fixture stores Composition, yet the rewrite holds 作文問題 because the book was opened with
// japanese true. The two loaded words are renumbered 1 and 2 in load order.
TEST(WordBookFile, FieldCountsDecideWhichLinesLoad) {
    OpenedBook b(ReadBytes(Fixture("seventh_field.utx")));
    ASSERT_TRUE(b.result);
    ASSERT_EQ(b.book.words().size(), 2u); // 6 + trailing comma and 7 load; 5 and 8 do not
    // Only non-blank lines that fail to split are counted. In the second text the empty and
    // blank-only lines add nothing, and the lone "a" line adds 1.
    EXPECT_EQ(ParseWordBook(ReadBytes(Fixture("seventh_field.utx")), 1).skippedLines, 2);
    EXPECT_EQ(
        ParseWordBook("\xFF\xFE" + Utf16Le(u"T\r\nG\r\nQ\r\n\r\n  \r\n\"a\"\r\n"), 1).skippedLines,
        1);
    EXPECT_EQ(b.book.words()[0], (WordEntry{1, u"a", u"b", u"c", u"d", u"e", u"1"}));
    EXPECT_EQ(b.book.words()[1], (WordEntry{2, u"x", u"", u"", u"", u"", u"0"}));
    ASSERT_TRUE(b.book.SaveWordBook(1));
    EXPECT_EQ(b.fileBytes(), "\xFF\xFE" + Utf16Le(u"T\r\nG\r\n作文問題\r\n"
                                                  u"\"a\",\"b\",\"c\",\"d\",\"e\",\"1\"\r\n"
                                                  u"\"x\",\"\",\"\",\"\",\"\",\"0\"\r\n"));
}

// When lines were skipped on open, the first save keeps the unchanged file as book.utx.2.bak,
// while the existing book.utx.bak keeps its content. keptCopy reports the copy until the next save
// clears it. A book opened with nothing skipped gets no copy.
TEST(WordBookSave, SkippedLinesAreKeptInANumberedCopyBeforeTheFirstSave) {
    const std::string original = ReadBytes(Fixture("seventh_field.utx"));
    OpenedBook b(original);
    EXPECT_EQ(b.result.skippedLines, 2);
    WriteBytes(b.dir / "book.utx.bak", "an older copy");
    ASSERT_TRUE(CommitChange(b.book, 1, [](WordBook& book) { book.words()[0].Japanese = u"x"; }));
    EXPECT_EQ(b.book.keptCopy(), b.dir / "book.utx.2.bak");
    EXPECT_EQ(ReadBytes(b.dir / "book.utx.2.bak"), original);
    EXPECT_EQ(ReadBytes(b.dir / "book.utx.bak"), "an older copy");
    EXPECT_NE(b.fileBytes(), original);
    ASSERT_TRUE(b.book.SaveWordBook(1)); // the lines are safe now: no second copy
    EXPECT_TRUE(b.book.keptCopy().empty());
    EXPECT_EQ(FilesIn(b.dir.path()), 3u);

    OpenedBook whole(ReadBytes(Fixture("canonical.utx")));
    ASSERT_TRUE(whole.book.SaveWordBook(1));
    EXPECT_TRUE(whole.book.keptCopy().empty());
    EXPECT_EQ(FilesIn(whole.dir.path()), 1u);
}

// Each line is parsed in mode 1 and must give exactly six fields. Five commas give six empty
// fields, but four give only five and the line is skipped. The explicit lengths keep embedded NULs
// that would otherwise end the literals. Only #$22 is read back as a quote; #$0D stays as text.
TEST(WordBookFile, AwkwardWordLinesSplitByTheOneRule) {
    using Fields = std::vector<std::u16string>;
    struct Case {
        std::u16string line;
        std::optional<Fields> word; // nullopt: the line is skipped
    } cases[] = {
        // Outside quotes blanks separate fields just as commas do.
        {u"a b\tc d e f", Fields{u"a", u"b", u"c", u"d", u"e", u"f"}},
        {u"\"a\" \"b\" \"c\" \"d\" \"e\" \"f\"", Fields{u"a", u"b", u"c", u"d", u"e", u"f"}},
        // Text right after a closing quote starts the next field.
        {u"\"a\"b,\"c\",\"d\",\"e\",\"f\"", Fields{u"a", u"b", u"c", u"d", u"e", u"f"}},
        // An unquoted field keeps the quotes inside it.
        {u"a\"b,c,d,e,f,g", Fields{u"a\"b", u"c", u"d", u"e", u"f", u"g"}},
        {u",,,,,", Fields{u"", u"", u"", u"", u"", u""}},
        {u",,,,", std::nullopt},
        // Only a comma that is the very last character adds an empty field.
        {u"a,b,c,d,e,", Fields{u"a", u"b", u"c", u"d", u"e", u""}},
        {u"a,b,c,d,e, ", std::nullopt},
        {u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",,", std::nullopt},
        // Blanks around fields and control characters; a NUL is no blank but text.
        {std::u16string(u"\t\x01\"a\" , \"b\",\0\"c\",\"d\",\"e\",\"f\"\x1F", 29),
         Fields{u"a", u"b", std::u16string(u"\0\"c\"", 4), u"d", u"e", u"f"}},
        {std::u16string(u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\0,", 25), std::nullopt},
        // Doubled quotes, codes decoded in every field, the mark included.
        {u"\"\"\"\",\"a\"\"b\",\"#$2222\",\"##$22\",\"#$0D\",\"#$22\"",
         Fields{u"\"", u"a\"b", u"\"22", u"#\"", u"#$0D", u"\""}},
        // An unterminated quote runs to the end; doubled quotes still count as one.
        {u"a,b,c,d,e,\"x\"\"y, z", Fields{u"a", u"b", u"c", u"d", u"e", u"x\"y, z"}},
        {u"a,b,c,d,\"e,f", std::nullopt},
        {u"", std::nullopt},
        {u" \t ", std::nullopt},
    };
    // Member pointers in file field order, so expected field i is compared with the i-th member of
    // the parsed entry.
    const std::array<std::u16string WordEntry::*, 6> members = {
        &WordEntry::Vietnamese, &WordEntry::IPA,  &WordEntry::Kana,
        &WordEntry::Japanese,   &WordEntry::Note, &WordEntry::Sub};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.line));
        const std::optional<WordEntry> word = ParseWordLine(c.line, 1);
        ASSERT_EQ(word.has_value(), c.word.has_value());
        if (!word)
            continue;
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ((*word).*members[i], (*c.word)[i]) << "field " << i;
        // Mode 0 must accept every line that mode 1 accepts and must leave the mark empty. The
        // result is dereferenced unchecked.
        EXPECT_EQ(ParseWordLine(c.line, 0)->Sub, u"");
    }
}

// An open quote swallows the rest of its line, commas included, but not the next line. The
// rewritten file, with every field quoted, must read back to the same two words.
TEST(WordBookFile, UnterminatedQuoteRunsToTheEndOfTheLine) {
    OpenedBook b(ReadBytes(Fixture("unterminated_quote.utx")));
    ASSERT_EQ(b.book.words().size(), 2u);
    EXPECT_EQ(b.book.words()[0].Sub, u"open, to the end");
    EXPECT_EQ(b.book.words()[1].Vietnamese, u"next");
    ASSERT_TRUE(b.book.SaveWordBook(1));
    WordBook again(b.dir.path());
    ASSERT_TRUE(again.OpenWordBook(u"book.utx", 1, true));
    EXPECT_EQ(again.words(), b.book.words());
}

// The save turns quotes in memory into #$22 and keeps a typed #$22 as it is. After a reload both
// read as a quote, so an in-memory #$22 does not survive a save and reopen.
TEST(WordBookFile, LiteralCodesDecodeAfterAReload) {
    TempDir dir;
    WordBook book(dir.path());
    ASSERT_TRUE(WriteWordBookFile(dir / "b.utx", {u"T", u"G", u"単語理解"}, {}, 1));
    ASSERT_TRUE(book.OpenWordBook(u"b.utx", 1, true));
    book.words().push_back({1, u"v", u"", u"", u"meaning \"quoted\"", u"typed #$22", u""});
    ASSERT_TRUE(book.SaveWordBook(1));
    EXPECT_NE(ReadBytes(dir / "b.utx").find(Utf16Le(u"\"meaning #$22quoted#$22\"")),
              std::string::npos);
    ASSERT_TRUE(book.OpenWordBook(u"b.utx", 1, true));
    EXPECT_EQ(book.words()[0].Japanese, u"meaning \"quoted\"");
    EXPECT_EQ(book.words()[0].Note, u"typed \"");
}

// On open, the stored question type is replaced by its name in the interface language, and the
// save writes that name. Only exact matches of the six names count. Lower case, a leading blank or
// an empty line fall back to vocabulary building in the chosen language. QuestionTypeCode gives VB
// for an unknown name.
TEST(WordBookFile, QuestionTypeFollowsTheInterfaceLanguage) {
    struct Case {
        std::u16string stored;
        bool japanese;
        std::u16string held;
    } cases[] = {
        {u"Fill_in_the_Blank", true, u"空欄補充"},
        {u"空欄補充", false, u"Fill_in_the_Blank"},
        {u"Composition", true, u"作文問題"},
        {u"作文問題", false, u"Composition"},
        {u"単語理解", false, u"Vocabulary_Building"},
        {u"Vocabulary_Building", true, u"単語理解"},
        {u"composition", false, u"Vocabulary_Building"},
        {u"", true, u"単語理解"},
        {u" Composition", true, u"単語理解"},
    };
    for (const Case& c : cases) {
        // Each case is a header-only book, so the saved file must be exactly the three header
        // lines with the held name.
        OpenedBook b("\xFF\xFE" + Utf16Le(u"T\r\nG\r\n" + c.stored + u"\r\n"), 1, c.japanese);
        EXPECT_EQ(b.book.header().QuestionTypeName, c.held) << Utf16ToUtf8(c.stored);
        ASSERT_TRUE(b.book.SaveWordBook(1));
        EXPECT_EQ(b.fileBytes(), "\xFF\xFE" + Utf16Le(u"T\r\nG\r\n" + c.held + u"\r\n"));
    }
    EXPECT_EQ(QuestionTypeCode(QuestionTypeFromName(u"空欄補充")), u"FB");
    EXPECT_EQ(QuestionTypeCode(QuestionTypeFromName(u"Composition")), u"CO");
    EXPECT_EQ(QuestionTypeCode(QuestionTypeFromName(u"other")), u"VB");
}

// In mode 0, marks are cleared on open and left out on save even when set in memory. The reload
// uses mode 1 to show that no mark reached the file.
TEST(WordBookFile, ResultModeZeroDropsTheMarks) {
    const std::string original = ReadBytes(Fixture("canonical.utx"));
    OpenedBook b(original, 0);
    for (const WordEntry& word : b.book.words())
        EXPECT_EQ(word.Sub, u"");
    // Marks set in memory are not written either.
    b.book.words()[0].Sub = u"1";
    ASSERT_TRUE(b.book.SaveWordBook(0));
    OpenedBook again(b.fileBytes(), 1);
    for (const WordEntry& word : again.book.words())
        EXPECT_EQ(word.Sub, u"");
    EXPECT_EQ(again.book.words().size(), CanonicalWords().size());
}

// Fewer than three lines, no bytes at all, or only a byte-order mark give TooShort. The book stays
// closed with the default header, and a save then succeeds without touching the file.
TEST(WordBookFile, ShortFilesTakeNothing) {
    for (const char* name : {"two_lines.utx", "empty.utx", "bom_only.utx"}) {
        SCOPED_TRACE(name);
        OpenedBook b(ReadBytes(Fixture(name)));
        EXPECT_EQ(b.result.outcome, OpenOutcome::TooShort);
        EXPECT_FALSE(b.book.isOpen());
        EXPECT_EQ(b.book.header(), (WordBookHeader{u"", u"", u"単語理解"}));
        EXPECT_TRUE(b.book.words().empty());
        EXPECT_TRUE(b.book.SaveWordBook(1)); // nothing open: nothing written
        EXPECT_EQ(b.fileBytes(), ReadBytes(Fixture(name)));
    }
}

// A failed open, short or missing, keeps the book that was already open, so the next save rewrites
// a.utx unchanged.
TEST(WordBookFile, AShortOrMissingFileLeavesTheOpenBookWhole) {
    TempDir dir;
    const std::string original = ReadBytes(Fixture("canonical.utx"));
    WriteBytes(dir / "a.utx", original);
    WriteBytes(dir / "short.utx", ReadBytes(Fixture("two_lines.utx")));
    WordBook book(dir.path());
    ASSERT_TRUE(book.OpenWordBook(u"a.utx", 1, true));
    EXPECT_EQ(book.OpenWordBook(u"short.utx", 1, true).outcome, OpenOutcome::TooShort);
    EXPECT_EQ(book.OpenWordBook(u"missing.utx", 1, true).outcome, OpenOutcome::Missing);
    EXPECT_EQ(book.fileName(), u"a.utx");
    EXPECT_EQ(book.words(), CanonicalWords());
    ASSERT_TRUE(book.SaveWordBook(1));
    EXPECT_EQ(ReadBytes(dir / "a.utx"), original);
}

// Breaks typed into memory cannot reach the file as breaks. The title's CR LF becomes one space.
// In word fields each CR LF, CR or LF becomes #$0D, which reads back as text.
TEST(WordBookFile, RawLineBreaksInMemoryCannotSplitALine) {
    TempDir dir;
    WordBook book(dir.path());
    ASSERT_TRUE(WriteWordBookFile(dir / "b.utx", {u"T", u"G", u"単語理解"}, {}, 1));
    ASSERT_TRUE(book.OpenWordBook(u"b.utx", 1, true));
    book.header().Title = u"two\r\nlines";
    book.words().push_back({1, u"a\nb", u"", u"", u"", u"x\r\ny\rz", u""});
    ASSERT_TRUE(book.SaveWordBook(1));
    ASSERT_TRUE(book.OpenWordBook(u"b.utx", 1, true));
    EXPECT_EQ(book.header().Title, u"two lines");
    ASSERT_EQ(book.words().size(), 1u);
    EXPECT_EQ(book.words()[0].Vietnamese, u"a#$0Db");
    EXPECT_EQ(book.words()[0].Note, u"x#$0Dy#$0Dz");
}

// RenumberWords sets No from each word's position, starting at 1. After the swap and erase,
// canonical's fourth word tôi is first with No 1.
TEST(WordBookFile, RenumberFollowsTheListOrder) {
    OpenedBook b(ReadBytes(Fixture("canonical.utx")));
    std::swap(b.book.words()[0], b.book.words()[3]);
    b.book.words().erase(b.book.words().begin() + 1);
    b.book.RenumberWords();
    EXPECT_EQ(b.book.words()[0].No, 1);
    EXPECT_EQ(b.book.words()[0].Vietnamese, u"tôi");
    EXPECT_EQ(b.book.words()[2].No, 3);
}

// The added word makes the new file larger than the limit of half the old size, so the save must
// fail with a message. The old file must stay identical and no temporary file may remain. The
// limit lasts only for the inner block.
TEST(WordBookSave, FailedWriteLeavesTheOldFileByteIdentical) {
    OpenedBook b(ReadBytes(Fixture("canonical.utx")));
    const std::string before = b.fileBytes();
    b.book.words().push_back({0, u"a word long enough to need more room", u"", u"", u"", u"", u""});
    WriteResult saved;
    {
        test::FileSizeLimit limit(static_cast<long>(before.size()) / 2);
        saved = b.book.SaveWordBook(1);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_EQ(b.fileBytes(), before);
    EXPECT_EQ(FilesIn(b.dir.path()), 1u); // no temporary file left behind
}

// An immutable folder refuses new files even for root, so the save must fail while the old file
// stays as it was. The test is skipped where the flag cannot be set.
TEST(WordBookSave, ReadOnlyFolderLeavesTheOldFileByteIdentical) {
    OpenedBook b(ReadBytes(Fixture("canonical.utx")));
    const std::string before = b.fileBytes();
    b.book.words().pop_back();
    WriteResult saved;
    {
        ImmutableFolder readOnly(b.dir.path());
        // GTEST_SKIP returns from the test, and readOnly's destructor still runs on the way out.
        if (!readOnly.ok())
            GTEST_SKIP() << "the file system cannot make a folder read-only for root";
        saved = b.book.SaveWordBook(1);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(b.fileBytes(), before);
    EXPECT_EQ(FilesIn(b.dir.path()), 1u);
}

// With a folder standing where book.utx was, the save must fail and leave that folder and its
// content in place, adding nothing beside it.
TEST(WordBookSave, UnusableTargetIsReported) {
    OpenedBook b(ReadBytes(Fixture("canonical.utx")));
    fs::remove(b.dir / "book.utx");
    fs::create_directories(b.dir / "book.utx" / "inside");
    const WriteResult saved = b.book.SaveWordBook(1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(fs::is_directory(b.dir / "book.utx" / "inside"));
    EXPECT_EQ(FilesIn(b.dir.path()), 1u);
}

// odd_bytes.utx ends in one byte past the last whole UTF-16 unit. The words still equal the
// canonical ones. Each garbage prefix (0 to 3 bytes, 1001, all 4096) either fails to open or must
// survive a save and reopen unchanged.
TEST(WordBookBadInput, OddByteCountAndGarbageReadByTheRules) {
    OpenedBook odd(ReadBytes(Fixture("odd_bytes.utx")));
    ASSERT_TRUE(odd.result);
    EXPECT_EQ(odd.book.words(),
              CanonicalWords()); // the stray byte makes a line that does not split

    const std::string garbage = ReadBytes(Fixture("garbage.bin"));
    ASSERT_EQ(garbage.size(), 4096u);
    for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{1001}, garbage.size()}) {
        SCOPED_TRACE(cut);
        OpenedBook b(garbage.substr(0, cut));
        if (!b.result)
            continue;
        // Whatever was read is written so that it reads back the same.
        ASSERT_TRUE(b.book.SaveWordBook(1));
        WordBook again(b.dir.path());
        ASSERT_TRUE(again.OpenWordBook(u"book.utx", 1, true));
        EXPECT_EQ(again.header(), b.book.header());
        EXPECT_EQ(again.words(), b.book.words());
    }
}

// Every seventh unit is a quote, so the 10 MB note mixes lone surrogates with quotes that must
// round-trip through #$22. The second book opens a quote that runs for 5,000,000 units to the end
// of the file.
TEST(WordBookBadInput, TenMegabyteLineAndLoneSurrogatesSurvive) {
    std::u16string huge(5'000'000, u'\xD800'); // 10 MB of lone surrogates
    for (size_t i = 0; i < huge.size(); i += 7)
        huge[i] = u'"';
    const WordEntry word{1, u"v", u"", u"", u"", huge, u"1"};
    TempDir dir;
    ASSERT_TRUE(WriteWordBookFile(dir / "big.utx", {u"T", u"G", u"単語理解"}, {word}, 1));
    WordBook book(dir.path());
    ASSERT_TRUE(book.OpenWordBook(u"big.utx", 1, true));
    ASSERT_EQ(book.words().size(), 1u);
    EXPECT_EQ(book.words()[0], word);

    const std::string unterminated =
        "\xFF\xFE" + Utf16Le(u"T\r\nG\r\nX\r\n\"" + std::u16string(5'000'000, u'a'));
    OpenedBook open(unterminated);
    EXPECT_TRUE(open.book.words().empty()); // one field only: skipped
}

// The summary gives the header as stored, with no language mapping, and counts every line after
// the header, whether or not it would load. Too short or missing files give nothing.
TEST(WordBookSummary, HeaderAndLineCountForTheLists) {
    const auto canonical = ReadWordBookSummary(Fixture("canonical.utx"));
    ASSERT_TRUE(canonical);
    EXPECT_EQ(canonical->header, kCanonicalHeader);
    EXPECT_EQ(canonical->wordCount, 4);
    // Malformed lines count as words here; the odd byte adds one line.
    const auto seventh = ReadWordBookSummary(Fixture("seventh_field.utx"));
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->header.QuestionTypeName, u"Composition"); // as stored
    EXPECT_EQ(seventh->wordCount, 4);
    EXPECT_EQ(ReadWordBookSummary(Fixture("odd_bytes.utx"))->wordCount, 5);
    EXPECT_FALSE(ReadWordBookSummary(Fixture("two_lines.utx")));
    EXPECT_FALSE(ReadWordBookSummary(Fixture("missing.utx")));
}

TEST(WordBookSummary, TheByteScanCountsAsTheDecodedText) {
    // The lists scan bytes in pieces; each file must give the header and line
    // count of its whole decoded text, breaks across a piece's end included.
    const std::string pad = Utf16Le(std::u16string(32767, u'x')); // one piece less a unit
    const std::string files[] = {
        "\xFF\xFE" + Utf16Le(u"T\r\nG\r\nQ"),
        Utf16Le(u"T\rG\nQ\r\n\r\n\n\r"),
        "\xFF\xFE" + Utf16Le(u"T\r\nG\r\nQ\r\n") + "\x41",
        "\xFE\xFF" + Utf16Le(u"T\nG\nQ\nw\n"),
        "\xFF\xFE" + pad + Utf16Le(u"\r\nG\r\nQ\r\nw"),
        pad + Utf16Le(u"T\r\nG\nQ\r\nw\r\n"),
        pad + "\x0D" + Utf16Le(u"\n\nG\r\nQ\r\n"),
        // past the header: a CR LF split by the piece's end, then every kind of break
        Utf16Le(u"T\r\nG\r\nQ\r\n" + std::u16string(32758, u'w') + u"\r\na\rb\nc\r\n\rd"),
        Utf16Le(u"T\r\nG\r\n"),
        "\xFF\xFE",
        "\xFF",
        "",
    };
    TempDir dir;
    for (const std::string& bytes : files) {
        WriteBytes(dir / "b.utx", bytes);
        // Only the little-endian mark is removed here, so the FE FF bytes of the fourth file stay
        // in the decoded text and in the expected title.
        const std::string_view body = std::string_view(bytes).starts_with("\xFF\xFE")
                                          ? std::string_view(bytes).substr(2)
                                          : std::string_view(bytes);
        const std::u16string text = DecodeUtf16(body, false);
        const std::vector<std::u16string_view> lines = SplitLineViews(text);
        const auto summary = ReadWordBookSummary(dir / "b.utx");
        // A summary must exist exactly when the decoded text has at least three lines. Its count
        // is the lines beyond those three.
        ASSERT_EQ(summary.has_value(), lines.size() >= 3) << bytes.size();
        if (!summary)
            continue;
        EXPECT_EQ(summary->wordCount, static_cast<int>(lines.size()) - 3) << bytes.size();
        const WordBookHeader header{std::u16string(lines[0]), std::u16string(lines[1]),
                                    std::u16string(lines[2])};
        EXPECT_EQ(summary->header, header) << bytes.size();
    }
}
