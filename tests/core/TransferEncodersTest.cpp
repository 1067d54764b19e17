/*
 * Checks, against hand-built expectations, how UTF-16 text becomes hex and decimal numeric
 * character references, a one-paragraph RTF document and its Work.rtf file, and the code checker's
 * listing and message. Each failing check also prints its input in UTF-8.
 */
#include "lib/Utf.h"
#include "support/TempDir.h"
#include "transfer/CodeChecker.h"
#include "transfer/Encoders.h"

#include <gtest/gtest.h>

using namespace miraku;

namespace {

// Fixed RTF prefix up to the charset number; each expected document adds the charset, a space, the
// font name, kAfterFont, the size and then the escaped text.
const std::string kHeader = "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041"
                            "{\\fonttbl{\\f0\\fnil\\fcharset";
// Ends in a backslash so the size control follows directly, as in fs36.
const std::string kAfterFont = ";}}\\viewkind4\\uc1\\pard\\lang1041\\f0\\";

} // namespace

// Printable ASCII passes unchanged, including & # ; and space. DEL, control characters and every
// code unit above 0x7E are escaped one at a time, so U+1F600 gives two references, one per
// surrogate.
TEST(NcrEncoders, EscapeEverythingButPrintableAscii) {
    struct Case {
        std::u16string text;
        std::u16string hex;
        std::u16string dec;
    } cases[] = {
        {u"Việt Nam", u"Vi&#x1EC7;t Nam", u"Vi&#7879;t Nam"},
        {u"\r\n", u"&#x000D;&#x000A;", u"&#13;&#10;"},
        {u"\t", u"&#x0009;", u"&#9;"},
        {u"", u"", u""},
        {u"&#; ~", u"&#; ~", u"&#; ~"},
        {u"\x7F\x1F", u"&#x007F;&#x001F;", u"&#127;&#31;"},
        {u"e\u0301", u"e&#x0301;", u"e&#769;"},
        {u"\U0001F600", u"&#xD83D;&#xDE00;", u"&#55357;&#56832;"}, // two code units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeHexNcr(c.text), c.hex) << Utf16ToUtf8(c.text);
        EXPECT_EQ(EncodeDecNcr(c.text), c.dec) << Utf16ToUtf8(c.text);
    }
}

TEST(RtfDocument, EscapesEveryCodeUnit) {
    EXPECT_EQ(BuildRtfDocument(163, 18, u"Segoe UI", u"Việt"),
              kHeader + "163 Segoe UI" + kAfterFont + "fs36\\u86?\\u105?\\u7879?\\u116?\\f1\\par}");
    EXPECT_EQ(BuildRtfDocument(128, 10, u"F", u""),
              kHeader + "128 F" + kAfterFont + "fs20\\f1\\par}");
    EXPECT_EQ(BuildRtfDocument(0, 12, u"F", u"\u9F20 \r\n"),
              kHeader + "0 F" + kAfterFont + "fs24\\u40736?\\u32?\\u13?\\u10?\\f1\\par}");
}

// Charset values outside the ten listed ones are written as 0; 2, 77, 130 and 255 stand for the
// unlisted ones.
TEST(RtfDocument, CharacterSetsOutsideTheListBecomeZero) {
    for (int charset : {0, 1, 128, 129, 134, 161, 162, 163, 204, 222, 2, 77, 130, 255}) {
        const bool listed = charset != 2 && charset != 77 && charset != 130 && charset != 255;
        const std::string expected = "fcharset" + std::to_string(listed ? charset : 0) + " F;";
        EXPECT_NE(
            BuildRtfDocument(static_cast<std::uint8_t>(charset), 9, u"F", u"a").find(expected),
            std::string::npos)
            << charset;
    }
}

TEST(RtfDocument, NonAsciiFontNamesAreEscaped) {
    const std::string doc = BuildRtfDocument(128, 9, u"メイリオ", u"a");
    EXPECT_NE(doc.find("fcharset128 \\u12513?\\u12452?\\u12522?\\u12458?;}}"), std::string::npos);
    // Characters that would end or nest the font entry are escaped too.
    EXPECT_NE(BuildRtfDocument(0, 9, u"A;{B}\\", u"").find("0 A\\u59?\\u123?B\\u125?\\u92?;}}"),
              std::string::npos);
}

// Work.rtf holds the document plus one CRLF, and a folder that does not exist makes WriteWorkRtf
// return false.
TEST(RtfDocument, WorkFileIsOneCrLfLine) {
    test::TempDir dir;
    ASSERT_TRUE(WriteWorkRtf(dir.path(), 163, 18, u"Segoe UI", u"Việt"));
    EXPECT_EQ(test::ReadBytes(dir / "Work.rtf"),
              BuildRtfDocument(163, 18, u"Segoe UI", u"Việt") + "\r\n");
    EXPECT_FALSE(WriteWorkRtf(dir / "missing", 163, 18, u"F", u"x"));
}

// Each code unit follows a slash, in hex as four uppercase digits or in decimal unpadded. The
// message counts code units, joins its two lines with a lone CR, and uses the Japanese labels when
// the flag is true.
TEST(CodeChecker, ListsEveryCodeUnit) {
    EXPECT_EQ(CodeListing(u"Việt", CodeBase::Hex), u"/0056/0069/1EC7/0074");
    EXPECT_EQ(CodeListing(u"Việt", CodeBase::Decimal), u"/86/105/7879/116");
    EXPECT_EQ(CodeListing(u"e\u0323\r\n", CodeBase::Hex), u"/0065/0323/000D/000A");
    EXPECT_EQ(CodeListing(u"\U00012345", CodeBase::Hex), u"/D808/DF45");
    EXPECT_EQ(CodeListing(u"", CodeBase::Decimal), u"");
    EXPECT_EQ(CodeCheckerMessage(u"Việt", CodeBase::Hex, true),
              u"文字数： 4\rコード： /0056/0069/1EC7/0074");
    EXPECT_EQ(CodeCheckerMessage(u"Vie\u0323\u0302t", CodeBase::Decimal, false),
              u"Count: 6\rCode: /86/105/101/803/770/116");
}
