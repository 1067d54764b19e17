// The rules of the transfer and the plain text files of the input area.
#include "transfer/Transfer.h"
#include "lib/TextFile.h"
#include "support/TempDir.h"
#include "transfer/TextFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace miraku;

// The tens digit of the code sets phonetic, and the units digit picks the form in the order Rich,
// HexNcr, DecNcr, Text, so 12 decodes to phonetic DecNcr.
TEST(TransferMode, TensDigitIsTheSourceUnitsDigitTheForm) {
    struct Case {
        int code;
        bool phonetic;
        TransferForm form;
    } cases[] = {
        {0, false, TransferForm::Rich},   {1, false, TransferForm::HexNcr},
        {2, false, TransferForm::DecNcr}, {3, false, TransferForm::Text},
        {10, true, TransferForm::Rich},   {11, true, TransferForm::HexNcr},
        {12, true, TransferForm::DecNcr}, {13, true, TransferForm::Text},
    };
    for (const Case& c : cases) {
        const TransferMode mode = DecodeTransferMode(c.code);
        EXPECT_EQ(mode.phonetic, c.phonetic) << c.code;
        EXPECT_EQ(mode.form, c.form) << c.code;
    }
}

// Only the exact desktop and start menu titles are refused; a longer title and an empty one still
// count as destinations.
TEST(Destination, DesktopAndStartMenuTitlesAreNeverDestinations) {
    EXPECT_FALSE(IsDestinationTitle(u"Program Manager"));
    EXPECT_FALSE(IsDestinationTitle(u"スタート メニュー"));
    EXPECT_TRUE(IsDestinationTitle(u"Program Manager - notes"));
    EXPECT_TRUE(IsDestinationTitle(u""));
}

// A window is a browser when its title or its class names one; the lowercase title case shows that
// the title match is case-sensitive.
TEST(Destination, BrowsersByTitleOrWindowClass) {
    struct Case {
        std::u16string title;
        std::u16string windowClass;
        bool browser;
    } cases[] = {
        {u"Start - Microsoft Edge", u"", true},
        {u"Start", u"microsoft-edge Microsoft-edge", true},
        {u"Mozilla", u"Navigator firefox-esr", true},
        {u"Tab", u"chromium Chromium", true},
        {u"Tab", u"google-chrome Google-chrome", true},
        {u"Document1 - Writer", u"libreoffice-writer", false},
        {u"microsoft edge", u"", false}, // the title rule is as written
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBrowserWindow(c.title, c.windowClass), c.browser);
}

// A true first argument gives 1200 ms whatever the second is; otherwise the second picks 300 or
// 900.
TEST(Destination, PasteDelays) {
    EXPECT_EQ(PasteDelayMs(false, false), 300);
    EXPECT_EQ(PasteDelayMs(false, true), 900);
    EXPECT_EQ(PasteDelayMs(true, false), 1200);
    EXPECT_EQ(PasteDelayMs(true, true), 1200);
}

// A false first flag takes the main font, its size and charset 163. A true first flag takes the
// Japanese font with charset 128 when the second flag is true, and otherwise the IPA font with
// charset 0. The kana choice uses the IPA size 12, not the main size 20.
TEST(RichTransfer, FontBySourceAndReadingKind) {
    FontOptions fonts;
    fonts.UsrMainFont = u"Main";
    fonts.MainFontSize = 20;
    fonts.UsrJpFont = u"Kana";
    fonts.UsrIPAFont = u"Ipa";
    fonts.IPAFontSize = 12;
    const RichFont input = ChooseRichFont(false, true, fonts);
    EXPECT_EQ(input.charset, 163);
    EXPECT_EQ(input.name, u"Main");
    EXPECT_EQ(input.size, 20);
    const RichFont kana = ChooseRichFont(true, true, fonts);
    EXPECT_EQ(kana.charset, 128);
    EXPECT_EQ(kana.name, u"Kana");
    EXPECT_EQ(kana.size, 12);
    const RichFont ipa = ChooseRichFont(true, false, fonts);
    EXPECT_EQ(ipa.charset, 0);
    EXPECT_EQ(ipa.name, u"Ipa");
}

// Double quotes are dropped from the font name, which is then wrapped in single quotes; <, > and &
// are escaped, and both CRLF and LF become <br>.
TEST(RichTransfer, HtmlCarriesFontAndEscapesMarkup) {
    const std::u16string html = BuildHtmlDocument(u"Noto \"Sans\"", 18, u"a<b> & c\r\nViệt\nx");
    EXPECT_NE(html.find(u"font-family:'Noto Sans'; font-size:18pt;"), std::u16string::npos);
    EXPECT_NE(html.find(u"a&lt;b&gt; &amp; c<br>Việt<br>x</span>"), std::u16string::npos);
}

TEST(RichTransfer, OtherFormsAreTheEncodedText) {
    EXPECT_EQ(EncodeForTransfer(TransferForm::HexNcr, u"Việt"), u"Vi&#x1EC7;t");
    EXPECT_EQ(EncodeForTransfer(TransferForm::DecNcr, u"Việt"), u"Vi&#7879;t");
    EXPECT_EQ(EncodeForTransfer(TransferForm::Text, u"Việt"), u"Việt");
}

// Saving turns LF into CRLF, adds a final CRLF and prefixes the FF FE byte order mark; opening
// undoes all three.
TEST(TextFiles, SavedTextIsUtf16LeWithBomAndCrLf) {
    const std::string bytes = EncodeSavedText(u"Việt\nNam");
    EXPECT_EQ(bytes, std::string("\xFF\xFE", 2) + EncodeUtf16Le(u"Việt\r\nNam\r\n"));
    EXPECT_EQ(DecodeOpenedText(bytes), u"Việt\nNam");
}

// The empty line and the trailing combining grave survive a write through WriteFileAtomic and a
// read back.
TEST(TextFiles, RoundTripKeepsVietnameseAndEmptyLines) {
    const std::u16string text = u"Tiếng Việt\n\nxin chào\u0300";
    test::TempDir dir;
    const auto file = dir.path() / "round.txt";
    ASSERT_TRUE(WriteFileAtomic(file, EncodeSavedText(text)));
    EXPECT_EQ(DecodeOpenedText(*ReadFileBytes(file)), text);
}

// Needs MIRAKU_TEST_DATA to name the test data folder. Files without a byte order mark are read as
// UTF-8, or else as code page 932.
TEST(TextFiles, FilesWithoutBomOpenAsUtf8ElseCp932) {
    const std::filesystem::path data = std::getenv("MIRAKU_TEST_DATA");
    EXPECT_EQ(DecodeOpenedText(*ReadFileBytes(data / "textfile/utf8-no-bom.txt")),
              u"Xin chào\nViệt Nam");
    EXPECT_EQ(DecodeOpenedText(*ReadFileBytes(data / "textfile/cp932.txt")), u"日本語\nベトナム");
}

// Blank means nothing but ASCII spaces and control characters, so the empty string is blank and
// U+3000 is not.
TEST(TextFiles, BlankMeansOnlySpacesAndControls) {
    EXPECT_TRUE(IsBlankText(u""));
    EXPECT_TRUE(IsBlankText(u"  \r\n\t "));
    EXPECT_FALSE(IsBlankText(u" a "));
    EXPECT_FALSE(IsBlankText(u"\u3000")); // an ideographic space is text
}
