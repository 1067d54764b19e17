/*
 * Tests the settings file MirakuPad.rng. DefaultSettings gives start values from the screen and
 * the installed fonts, FormatSettings writes one key,value line per setting in a fixed order, and
 * ReadSettings reads a file over existing values. On top of that ReadSettings applies quoting,
 * per-key fallbacks, encoding detection and length limits. Also covered are the helpers
 * LookupSetting and CutText, WriteSettings keeping the old file on failure, and WriteFailureText
 * turning an error number into a message in either interface language.
 */
#include "app/Settings.h"
#include "app/Captions.h"
#include "lib/TextFile.h"

#include "lib/Utf.h"
#include "support/TempDir.h"
#include <cerrno>

#include <gtest/gtest.h>

using namespace miraku;

namespace {

// Start values for an empty screen and font description.
Settings Start() {
    return DefaultSettings({});
}

// Each case reads into fresh start values, so a check sees only what its own bytes changed. The
// temporary directory goes away when the function returns.
Settings Read(std::string_view bytes) {
    test::TempDir dir;
    test::WriteBytes(dir / "MirakuPad.rng", bytes);
    Settings s = Start();
    ReadSettings(dir / "MirakuPad.rng", s);
    return s;
}

} // namespace

TEST(Settings, StartValuesDependOnScreenAndFonts) {
    const Settings s = Start();
    EXPECT_EQ(s.CRName[0], u"クラス０");
    EXPECT_EQ(s.CRName[5], u"クラス５");
    EXPECT_EQ(s.Lv1WidthArr, (std::array<int, 6>{150, 60, 120, 120, 150, 200}));
    EXPECT_EQ(s.UsrJpFont, u"メイリオ");
    EXPECT_FALSE(s.SmallFontFlg);
    // The first description value sets SmallFontFlg below 700 and clears it from 700 up. A true
    // second value switches UsrJpFont.
    EXPECT_TRUE(DefaultSettings({699, false}).SmallFontFlg);
    EXPECT_FALSE(DefaultSettings({700, false}).SmallFontFlg);
    EXPECT_EQ(DefaultSettings({768, true}).UsrJpFont, u"游ゴシック Medium");
}

TEST(Settings, WritesEveryKeyInOrderAsCrLfUtf8) {
    const std::string text = FormatSettings(Start());
    EXPECT_TRUE(text.starts_with("ClassRoom,0\r\nCFIndex,2\r\nSClassRoom,0\r\n"));
    EXPECT_NE(text.find("\r\nLv1WidthArr0,150\r\nLv1WidthArr1,60\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nsvIndex,2\r\nJpLocalFlg,1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nUsrJpFont,\"メイリオ\"\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("CRName5,\"クラス５\"\r\nbookAname,\"\"\r\nbookGname,\"\"\r\n"
                               "bookSname,\"\"\r\n"));
    // 51 line feeds means 51 lines, each ending in CRLF, including the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);
}

TEST(Settings, RoundTripsEveryValue) {
    // Every field is given a value unlike its start value, so a field that is dropped on write or
    // read breaks the equality.
    Settings s = Start();
    s.ClassRoom = 5, s.CFIndex = 1, s.SClassRoom = 4, s.SFIndex = 0, s.SColumn = 2;
    s.TRSmode = 2, s.MainFontSize = 30, s.IPAFontSize = 9, s.MainLeft = -20, s.MainTop = 7;
    s.MainWidth = 900, s.MainHeight = 800, s.PCon1Height = 300, s.svIndex = 0;
    s.Lv1WidthArr = {1, 2, 3, 4, 5, 6};
    s.JpLocalFlg = false, s.UnderStretchFlg = true, s.LastVisibleFlg = true;
    s.ResetInputFlg = false, s.RegClearFlg = false, s.KanaFlg = false, s.AutoPasteFlg = false;
    s.EiwaFlg = false, s.SlowPasteFlg = true, s.TransClearFlg = true, s.WBMenuSFlg = false;
    s.IPAFullFlg = true, s.FolderCustom = false, s.FirstWbFlg = false, s.QSmallFlg = true;
    s.SmallFontFlg = true, s.ProVisibleFlg = false, s.NambuFlg = true;
    s.UsrMainFont = u"Noto Sans", s.UsrIPAFont = u"Charis SIL", s.UsrJpFont = u"游ゴシック Medium";
    s.UsrEngFont = u"DejaVu Sans";
    s.CRName = {u"Lớp A", u"\"b\"", u"c\"\"", u"d", u"e", u"クラス　６"}; // quotes read back too
    s.bookAname = u"Hội thoại", s.bookGname = u"G", s.bookSname = u"S";
    EXPECT_EQ(Read(FormatSettings(s)), s);
}

TEST(Settings, ReadsLineRulesFallbacksAndEncodings) {
    struct Case {
        const char* name;
        std::string file;
        void (*check)(const Settings&);
    } cases[] = {
        {"english", "JpLocalFlg,0\r\n", [](const Settings& s) { EXPECT_FALSE(s.JpLocalFlg); }},
        {"name", "CRName0,\"Class A\"\r\n",
         [](const Settings& s) { EXPECT_EQ(s.CRName[0], u"Class A"); }},
        {"empty name keeps default", "CRName0,\"\"\r\n",
         [](const Settings& s) { EXPECT_EQ(s.CRName[0], u"クラス０"); }},
        {"unquoted space", "CRName0,Class A\r\n",
         [](const Settings& s) { EXPECT_EQ(s.CRName[0], u"クラス０"); }},
        {"quote inside", "UsrMainFont,\"a\"b\"\r\n",
         [](const Settings& s) { EXPECT_EQ(s.UsrMainFont, u"Segoe UI"); }},
        {"int fallback", "MainFontSize,abc\r\nLv1WidthArr3,x\r\nsvIndex,?\r\n",
         [](const Settings& s) {
             // These fallbacks are per key and not the start values: Lv1WidthArr3 starts at 120
             // but falls back to 50, and svIndex starts at 2 but falls back to 1.
             EXPECT_EQ(s.MainFontSize, 18);
             EXPECT_EQ(s.Lv1WidthArr[3], 50);
             EXPECT_EQ(s.svIndex, 1);
         }},
        {"overflow is not an integer", "MainTop,99999999999\r\n",
         [](const Settings& s) { EXPECT_EQ(s.MainTop, -1); }},
        {"negative", "MainLeft,-5\n", [](const Settings& s) { EXPECT_EQ(s.MainLeft, -5); }},
        {"flag true is false", "KanaFlg,true\r\n",
         [](const Settings& s) { EXPECT_FALSE(s.KanaFlg); }},
        {"first occurrence wins", "ClassRoom,3\r\nClassRoom,4\r\n",
         [](const Settings& s) { EXPECT_EQ(s.ClassRoom, 3); }},
        {"key is case-sensitive", "classroom,3\r\n",
         [](const Settings& s) { EXPECT_EQ(s.ClassRoom, 0); }},
        {"unknown keys ignored", "Foo,1\rClassRoom,2\r",
         [](const Settings& s) { EXPECT_EQ(s.ClassRoom, 2); }},
        {"folder flag", "FolderCustom,0\r\n",
         [](const Settings& s) { EXPECT_FALSE(s.FolderCustom); }},
        {"utf-8 mark", "\xEF\xBB\xBFUsrJpFont,\"メイリオ2\"\r\n",
         [](const Settings& s) { EXPECT_EQ(s.UsrJpFont, u"メイリオ2"); }},
        {"utf-16 mark",
         std::string("\xFF\xFE"
                     "C\0R\0N\0a\0m\0e\0"
                     "1\0,\0\"\0\xA1\x1E\"\0",
                     24),
         [](const Settings& s) { EXPECT_EQ(s.CRName[1], u"ạ"); }},
        {"cp932", "UsrJpFont,\"\x83\x81\x83\x43\x83\x8A\x83\x49\"\r\n",
         [](const Settings& s) { EXPECT_EQ(s.UsrJpFont, u"メイリオ"); }},
    };
    // Each Read starts from fresh defaults, so the order of cases does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Read(c.file));
    }
}

TEST(Settings, GarbageGivesStartValues) {
    std::string garbage;
    for (int i = 0; i < 200000; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    EXPECT_EQ(Read(garbage), Start());
    EXPECT_EQ(Read(std::string(3'000'000, 'x')), Start()); // one huge line
    EXPECT_EQ(Read("ClassRo"), Start());                   // truncated
    Settings missing = Start();
    // A missing file leaves the given values untouched and does not fail the call.
    ReadSettings("/nonexistent/MirakuPad.rng", missing);
    EXPECT_EQ(missing, Start());
}

TEST(Settings, LongNamesAreCutWhenRead) {
    const std::string huge(3'000'000, 'n');
    // The UTF-8 emoji is 4 bytes but 2 UTF-16 units, and lands right at the limit.
    const Settings s = Read("CRName0,\"" + huge + "\"\r\nUsrMainFont," + huge + "\r\nbookAname,\"" +
                            std::string(kMaxSettingTextLength - 1, 'a') + "\xF0\x9F\x98\x80\"\r\n");
    // Quoted and unquoted names alike are cut to kMaxSettingTextLength UTF-16 units.
    EXPECT_EQ(s.CRName[0], std::u16string(kMaxSettingTextLength, u'n'));
    EXPECT_EQ(s.UsrMainFont, std::u16string(kMaxSettingTextLength, u'n'));
    // A surrogate pair is not split: the emoji that does not fit goes whole.
    EXPECT_EQ(s.bookAname, std::u16string(kMaxSettingTextLength - 1, u'a'));
    // The limit counts UTF-16 units: 4 holds "ab" plus both halves of the pair, and 3 would split
    // the pair, so the pair goes.
    EXPECT_EQ(CutText(u"ab\U0001F600", 4), u"ab\U0001F600");
    EXPECT_EQ(CutText(u"ab\U0001F600", 3), u"ab");
    EXPECT_EQ(CutText(u"ab", 0), u"");
}

TEST(Settings, LookupSettingTakesTheFirstTwoItemLine) {
    const std::vector<std::u16string> lines = {u"A,1,2", u"A", u"A,\"x y\"", u"A,3"};
    // "A,1,2" has three items and "A" one, so the first two-item line wins, with its quoted space
    // kept. A key with no line gives an empty string.
    EXPECT_EQ(LookupSetting(lines, u"A"), u"x y");
    EXPECT_EQ(LookupSetting(lines, u"B"), u"");
}

TEST(Settings, FailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    const auto file = dir / "MirakuPad.rng";
    ASSERT_TRUE(WriteSettings(file, Start()));
    const std::string before = test::ReadBytes(file);
    Settings changed = Start();
    changed.ClassRoom = 4;
    {
        // Writes past 100 bytes fail, which is less than the formatted file needs.
        test::FileSizeLimit limit(100);
        EXPECT_FALSE(WriteSettings(file, changed).ok);
    }
    // The file still holds the bytes from before the failed write.
    EXPECT_EQ(test::ReadBytes(file), before);
}

TEST(WriteFailure, CommonCausesAreToldInTheInterfaceLanguage) {
    test::TempDir dir;
    const WriteResult missing = WriteFileAtomic(dir / "no-such-folder" / "f.txt", "x");
    ASSERT_FALSE(missing);
    // Every message ends with the system error text in parentheses after a CRLF.
    const std::u16string detail = u"\r\n(" + Utf8ToUtf16(missing.error) + u")";
    EXPECT_EQ(WriteFailureText(missing.errorNumber, missing.error, true),
              u"保存先のフォルダがありません。" + detail);
    EXPECT_EQ(WriteFailureText(missing.errorNumber, missing.error, false),
              u"The folder to save in does not exist." + detail);
    // Each of these common causes gets a sentence before the detail.
    for (const int err : {EACCES, EPERM, EROFS, ENOSPC, EBUSY})
        EXPECT_NE(WriteFailureText(err, "x", true), u"(x)") << err;
    // An error with no sentence of its own gives only the bracketed detail.
    EXPECT_EQ(WriteFailureText(EIO, "input/output error", false), u"(input/output error)");
}
