/*
 * Tests the shared text and file helpers: SplitCommaText for lines of comma-separated items with
 * quoting, DecodeText and SplitLines for reading text files, conversion between UTF-8 and UTF-16
 * with replacement of broken input, and WriteFileAtomic, which must either fully replace a file or
 * leave the old one untouched. Tests that touch the disk work inside a TempDir.
 */
#include "lib/ULib.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace miraku;
using miraku::test::TempDir;

// Unquoted blanks split items, so "Class A" without quotes gives two items. A doubled quote inside
// quotes is one literal quote, while a lone inner quote closes the item and the rest becomes a new
// item. A trailing comma adds an empty item, but "a, " adds none. Surrounding blanks are trimmed,
// an unterminated quote runs to the line end, and an embedded NUL stays inside its item.
TEST(CommaText, SplitsLikeTheFilesExpect) {
    struct Case {
        std::u16string line;
        std::vector<std::u16string> items;
    } cases[] = {
        {u"", {}},
        {u"MainFontSize,18", {u"MainFontSize", u"18"}},
        {u"CRName0,\"Class A\"", {u"CRName0", u"Class A"}},
        {u"CRName0,Class A", {u"CRName0", u"Class", u"A"}},
        {u"k,\"a\"\"b\"", {u"k", u"a\"b"}},
        {u"k,\"a\"b\"", {u"k", u"a", u"b\""}},
        {u"k,\"\"", {u"k", u""}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u"a,", {u"a", u""}},
        {u"a, ", {u"a"}},
        {u"  a ,\tb  ", {u"a", u"b"}},
        {u"\"unterminated, still", {u"unterminated, still"}},
        {std::u16string(u"a,b\0c,d", 7), {u"a", std::u16string(u"b\0c", 3), u"d"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommaText(c.line), c.items) << Utf16ToUtf8(c.line);
}

// The limited form fills the vector with at most max items and returns true only when the whole
// line fit.
TEST(CommaText, ALimitedSplitStopsAtTheLimit) {
    struct Case {
        std::u16string line;
        size_t max;
        bool whole;
        size_t kept;
    } cases[] = {
        {u"a,b,c", 3, true, 3},
        {u"a,b,c", 2, false, 2},
        {u"a,b,", 3, true, 3},
        {u"a,b,", 2, false, 2},
        {std::u16string(1'000'000, u','), 7, false, 7},
        {u"", 0, true, 0},
        {u"a", 0, false, 0},
    };
    // Shared by all cases, so each kept count also checks that a call replaces what the previous
    // case left in the vector.
    std::vector<std::u16string> items;
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommaText(c.line, items, c.max), c.whole)
            << Utf16ToUtf8(c.line.substr(0, 9));
        EXPECT_EQ(items.size(), c.kept) << Utf16ToUtf8(c.line.substr(0, 9));
    }
}

// A byte-order mark wins first: UTF-8, then UTF-16 little-endian, then big-endian. Without a mark,
// valid UTF-8 is taken as UTF-8, and anything else is read as CP932.
TEST(TextFile, DecodesByMarkThenUtf8ThenCp932) {
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFk\xC3\xA9"), u"ké");
    EXPECT_EQ(DecodeText(std::string("\xFF\xFEk\0\xE9\0", 6)), u"ké");
    EXPECT_EQ(DecodeText(std::string("\xFE\xFF\0k\0\xE9", 6)), u"ké");
    EXPECT_EQ(DecodeText("\xE3\x83\xA1\xE3\x82\xA4"), u"メイ");
    EXPECT_EQ(DecodeText("\x83\x81\x83\x43\x83\x8A\x83\x49"), u"メイリオ"); // CP932
    // A lone lead byte with nothing after it becomes one U+FFFD.
    EXPECT_EQ(DecodeText("\x81"), u"\uFFFD");                               // truncated
}

TEST(TextFile, SplitsLinesAtEveryBreak) {
    // "\r\n", "\r" and "\n" each count as one break.
    EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd"), (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
    // A break at the very end adds no empty line after it, so only the blank line between the two
    // breaks survives.
    EXPECT_EQ(SplitLines(u"a\r\n\r\n"), (std::vector<std::u16string>{u"a", u""}));
    EXPECT_TRUE(SplitLines(u"").empty());
}

TEST(Utf, RoundTripsAndReplacesBrokenInput) {
    const std::u16string text = u"Việt 日本 \U0001F600";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    // A lone high surrogate becomes the UTF-8 form of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_EQ(Utf8ToUtf16("a\xFF"), u"a\uFFFD");
}

// The second write must replace the first, and a failed third write must leave "two" in place.
TEST(AtomicWrite, ReplacesOrLeavesTheOldFileIntact) {
    TempDir dir;
    const auto file = dir / "f.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "one"));
    ASSERT_TRUE(WriteFileAtomic(file, "two"));
    EXPECT_EQ(miraku::test::ReadBytes(file), "two");

    { // The disk fills up half-way through the write (works as root too).
        // Writes past 2 bytes fail while this limit is in scope, so "three" fails part-way
        // through.
        miraku::test::FileSizeLimit limit(2);
        const WriteResult failed = WriteFileAtomic(file, "three");
        EXPECT_FALSE(failed.ok);
        EXPECT_FALSE(failed.error.empty());
    }
    EXPECT_EQ(miraku::test::ReadBytes(file), "two");
    // Exactly one directory entry is left, so a failed write also removed its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";

    // The parent of this path is a regular file, so the write cannot even start.
    EXPECT_FALSE(WriteFileAtomic(dir / "f.txt" / "below-a-file", "x").ok);
}
