/*
 * Tests reading of the phonetic symbol data. The candidate file maps a trigger character to its
 * candidate symbols, the data file holds five-item description lines keyed by a code, and
 * LoadPhoneticData joins the two into a table of TPhonet records, one per candidate symbol.
 * ParseNumber and CodeItemToChar are the number and code readers both files depend on. Fixture
 * files come from a directory tree, and smaller inputs are written into a TempDir.
 */
#include "input/PhoneticData.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace miraku;
namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

namespace {

// MIRAKU_TEST_DATA overrides the root. Without it, the path is relative, so the tests must run
// from the repository root.
fs::path Fixture(std::string_view name) {
    const char* root = std::getenv("MIRAKU_TEST_DATA");
    return fs::path(root ? root : "tests/data") / "phonetic" / name;
}

} // namespace

// Accepted prefixes are $, x, X, 0x and 0X, with one optional sign and leading spaces, but no tab
// and no trailing space. Hexadecimal wraps at 32 bits ($FFFFFFFF is -1), yet decimal past INT_MAX
// and hex with nine digits are rejected.
TEST(NumberParser, ReadsDecimalAndHexadecimal) {
    struct Case {
        std::u16string text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {u"$0251", 0x251},
        {u"x00E6", 0xE6},
        {u"X00e6", 0xE6},
        {u"0x1F", 31},
        {u"0X1f", 31},
        {u"  12", 12},
        {u"+12", 12},
        {u"-12", -12},
        {u"-$10", -16},
        {u"007", 7},
        {u"$FFFFFFFF", -1},
        {u"2147483647", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"12 ", std::nullopt},
        {u"", std::nullopt},
        {u"$", std::nullopt},
        {u"0x", std::nullopt},
        {u"1.5", std::nullopt},
        {u"$100000000", std::nullopt},
        {u"2147483648", std::nullopt},
        {u"\t1", std::nullopt},
        {u"$02G1", std::nullopt},
        {u"--1", std::nullopt},
        {u"１２", std::nullopt}, // full-width digits are not digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << Utf16ToUtf8(c.text);
}

// Only five-character items are parsed. Any other length gives code 0 rather than nullopt, and a
// five-character item that is not a number gives nullopt. Values wrap into 16 bits: 99999 &
// 0xFFFF.
TEST(NumberParser, CodeItemToCharTakesOnlyFiveCharacterItems) {
    struct Case {
        std::u16string item;
        std::optional<char16_t> c;
    } cases[] = {
        {u"$0251", u'\u0251'},
        {u"$00e6", u'\u00E6'},
        {u"   65", u'A'},
        {u"65535", u'\uFFFF'},
        {u"99999", static_cast<char16_t>(99999 & 0xFFFF)},
        {u"$025", u'\0'},
        {u"$02511", u'\0'},
        {u"A", u'\0'},
        {u"", u'\0'},
        {u"$02G1", std::nullopt},
        {u"hello", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeItemToChar(c.item), c.c) << Utf16ToUtf8(c.item);
    // DataFileCode drops the leading '#' and applies the same rule, so "#$259" has four characters
    // left and yields 0.
    EXPECT_EQ(DataFileCode(u"#$0251"), u'\u0251');
    EXPECT_EQ(DataFileCode(u"#$259"), u'\0'); // three digits: code 0
    EXPECT_EQ(DataFileCode(u"#"), u'\0');
    EXPECT_EQ(DataFileCode(u"#$ZZZZ"), std::nullopt);
}

TEST(CandidateFile, LinesWithTwoToTenItemsCountAndTheLaterWins) {
    const CandidateFileContent file = ReadCandidateFile(Fixture("viet/Viet_cand1.txt"));
    ASSERT_TRUE(file.found);
    EXPECT_TRUE(file.error.empty());
    // The file is found and gives no error.
    ASSERT_EQ(file.lines.size(), 3u); // the lone "A" and the 11-item "I" line do not count
    EXPECT_EQ(file.lines[0].trigger, u'A');
    EXPECT_EQ(file.lines[0].candidates, u"\u0250");
    EXPECT_EQ(file.lines[1].trigger, u'E');
    EXPECT_EQ(file.lines[1].candidates, u"\u025B\u0259\u0251");
    EXPECT_EQ(file.lines[2].candidates, u"\u0254\u0254"); // a literal item stands for itself

    // A missing file is reported through found, not through error.
    EXPECT_FALSE(ReadCandidateFile(Fixture("viet/none.txt")).found);
}

// Reading stops at the first bad code. Its error quotes the item, the lines before it are kept,
// and the "C" line after it is never read.
TEST(CandidateFile, AnUnreadableCodeEndsTheReading) {
    const CandidateFileContent file =
        ParseCandidateText(u"\"A\",\"$0251\"\r\n\"B\",\"$02G1\"\r\n\"C\",\"$0252\"\r\n");
    EXPECT_EQ(file.error, u"'$02G1' is not a valid integer value");
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].trigger, u'A');
}

// lineCount counts every line, while lines keeps only those with exactly five items.
TEST(DataFile, OnlyLinesWithFiveItemsCount) {
    const DataFileContent file = ReadDataFile(Fixture("viet/VietIPADB.csv"));
    ASSERT_TRUE(file.found);
    EXPECT_EQ(file.lineCount, 9);
    ASSERT_EQ(file.lines.size(), 7u);
    EXPECT_EQ(file.lines[0].items[2], u"筆記体のA"); // the legacy code page decodes
    EXPECT_EQ(file.lines[1].items[1], u"Ash, ae");
    EXPECT_EQ(file.lines[2].lineNo, 5); // the 6- and 4-item lines leave a gap
}

// ASSERT_TRUE relies on PhoneticLoad's bool conversion, which the tests below show tracks error
// rather than whether the table is empty.
TEST(PhoneticTable, LoadsOneRecordPerSymbolFromTheFirstMatchingLine) {
    const PhoneticLoad load = LoadPhoneticData(Fixture("viet"));
    ASSERT_TRUE(load);
    // Symbols: 0251 00E6 025B 0259 0254 0268 026A 028F 0250 (the 11-item line counts here).
    ASSERT_EQ(load.table.size(), 9u);
    EXPECT_EQ(load.table[0], (TPhonet{u'\u0251', u"筆記体のA", u"Script A", u"開 後舌 非円唇 母音",
                                      u"Open back unrounded vowel"}));
    EXPECT_EQ(load.table[1].NameEn, u"Ash, ae");
    // The table keeps the candidate symbols' order but packs matched records first. Five symbols
    // match (0251, 00E6, 0259, 0254, 028F) and the other four become empty records at indices 5 to
    // 8.
    EXPECT_EQ(load.table[2].Code, u'\u0259'); // 025B has no 5-item line
    // The "#$22" text is kept as written and is not turned into a quote.
    EXPECT_EQ(load.table[2].MeaningJp, u"say #$22uh#$22");
    EXPECT_EQ(load.table[3].Code, u'\u0254');
    EXPECT_EQ(load.table[4].Code, u'\u028F');
    for (size_t i = 5; i < load.table.size(); ++i)
        EXPECT_EQ(load.table[i], TPhonet{});

    // Lookup goes by Code. An unknown code, or an empty table, gives a default TPhonet.
    EXPECT_EQ(LookupPhonetData(load.table, u'\u0251').NameEn, u"Script A");
    EXPECT_EQ(LookupPhonetData(load.table, u'\u025B'), TPhonet{});
    EXPECT_EQ(LookupPhonetData({}, u'\u0251'), TPhonet{});
}

TEST(PhoneticTable, MissingFilesAndBadCodes) {
    TempDir dir;
    // With neither file present the load gives an empty table.
    EXPECT_TRUE(LoadPhoneticData(dir.path()).table.empty());
    WriteBytes(dir / "Viet_cand1.txt", "\"A\",\"$0251\"\r\n");
    // With the candidate file alone the load still succeeds, but nothing fills the table.
    const PhoneticLoad noData = LoadPhoneticData(dir.path());
    EXPECT_TRUE(noData);
    EXPECT_TRUE(noData.table.empty());

    WriteBytes(dir / "VietIPADB.csv", "\"#$0251\",\"a\",\"b\",\"c\",\"d\"\r\n"
                                      "\"#$ZZZZ\",\"a\",\"b\",\"c\",\"d\"\r\n");
    // The bad code lies below the only match, so the scan never reaches it.
    EXPECT_TRUE(LoadPhoneticData(dir.path()));
    // $0252 has no data line, so the scan reaches the bad "#$ZZZZ" line. The error then empties
    // the whole table, even though $0251 matched.
    WriteBytes(dir / "Viet_cand1.txt", "\"A\",\"$0251\",\"$0252\"\r\n");
    const PhoneticLoad badCode = LoadPhoneticData(dir.path());
    EXPECT_EQ(badCode.error, u"'$ZZZZ' is not a valid integer value");
    EXPECT_TRUE(badCode.table.empty());

    // A bad code in the candidate file itself is reported with its own text.
    WriteBytes(dir / "Viet_cand1.txt", "\"A\",\"$0251\"\r\n\"B\",\"$XYZ1\"\r\n");
    EXPECT_EQ(LoadPhoneticData(dir.path()).error, u"'$XYZ1' is not a valid integer value");
}

// The candidate file is UTF-8 with a mark and the data file is UTF-16LE with a mark. NameJp comes
// from the data line's third item.
TEST(PhoneticTable, ByteOrderMarksSelectTheEncoding) {
    TempDir dir;
    WriteBytes(dir / "Viet_cand1.txt", "\xEF\xBB\xBF\"A\",\"\xC9\x91\"\r\n"); // UTF-8 ɑ
    std::string data =
        "\xFF\xFE" + EncodeUtf16Le(u"\"#$0251\",\"Script A\",\"筆記体\",\"x\",\"y\"\r\n");
    WriteBytes(dir / "VietIPADB.csv", data);
    const PhoneticLoad load = LoadPhoneticData(dir.path());
    ASSERT_EQ(load.table.size(), 1u);
    EXPECT_EQ(load.table[0].NameJp, u"筆記体");
}
