// Whole readings: IPA and kana of words and texts in both dialects, the
// special words, the choices for the cases the rules leave open, and bad input.
#include "engine/Reading.h"
#include "engine/UViet.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

using namespace miraku;
using namespace miraku::viet;

namespace {

// The second field is the southern variant index: in the tests below 0, 1 and 2 read initial v as
// ʒ, j and v, and out-of-range values such as 5, 7 and −1 read like 0.
const ReadingOptions kNorth{Dialect::North, 2};
const ReadingOptions kSouth0{Dialect::South, 0};
const ReadingOptions kSouth1{Dialect::South, 1};
const ReadingOptions kSouth2{Dialect::South, 2};

// Label for failure messages; the north label ignores svIndex.
std::string Name(const ReadingOptions& o) {
    return o.dialect == Dialect::North ? "north" : "south sv" + std::to_string(o.svIndex);
}

// Code units in hex, so combining marks show in a failure.
std::string Show(std::u16string_view text) {
    // Gives the readable UTF-8 and then every code unit in hex, so a misplaced combining tone mark
    // is visible in a failure.
    std::string out = Utf16ToUtf8(text) + " [";
    for (const char16_t c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %04X", unsigned(c));
        out += hex;
    }
    return out + " ]";
}

struct Case {
    ReadingOptions options;
    std::u16string text;
    std::u16string expected;
};

// ASSERT_TRUE returns from this helper, not from the test, so the remaining cases in the list are
// skipped after the first text with no reading.
void ExpectIpa(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const auto reading = PronounceText(c.text, c.options);
        ASSERT_TRUE(reading.has_value()) << Utf16ToUtf8(c.text);
        EXPECT_EQ(Show(reading->ipa), Show(c.expected))
            << Utf16ToUtf8(c.text) << ", " << Name(c.options);
    }
}

// Compared as UTF-8 without hex, since the kana tone signs are separate characters rather than
// combining marks.
void ExpectKana(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const auto reading = PronounceText(c.text, c.options);
        ASSERT_TRUE(reading.has_value()) << Utf16ToUtf8(c.text);
        EXPECT_EQ(Utf16ToUtf8(reading->kana), Utf16ToUtf8(c.expected))
            << Utf16ToUtf8(c.text) << ", " << Name(c.options);
    }
}

} // namespace

TEST(VietIpa, NorthernTranscriptions) {
    ExpectIpa({
        {kNorth, u"Việt", u"vi\u0323et"},   {kNorth, u"tiếng", u"ti\u0301eŋ"},
        {kNorth, u"người", u"ŋɯ\u0300əy"},  {kNorth, u"mùa", u"mu\u0300ːə"},
        {kNorth, u"hoa", u"hwaː"},          {kNorth, u"khuyên", u"xwien"},
        {kNorth, u"thuở", u"tʰwə\u032Eː"},  {kNorth, u"sách", u"sa\u0301ic"},
        {kNorth, u"anh", u"aiɲ"},           {kNorth, u"ếch", u"e\u0301ic"},
        {kNorth, u"mẹ", u"mɛ\u0323"},       {kNorth, u"chị", u"ci\u0323"},
        {kNorth, u"ngã", u"ŋa\u0303ː"},     {kNorth, u"gì", u"zi\u0300ː"},
        {kNorth, u"quốc", u"kwo\u0301k"},   {kNorth, u"rượu", u"zi\u0323ew"},
        {kNorth, u"Nam", u"nam"},           {kNorth, u"ăn", u"an"},
        {kNorth, u"hoạch", u"hwa\u0323ic"}, {kNorth, u"khuếch", u"xwe\u0301ic"},
        {kNorth, u"tra", u"caː"},           {kNorth, u"sông", u"soŋ"},
    });
}

// The southern rules shown: final n after a or ă becomes ŋ, "anh" becomes "an", final t after i or
// ê becomes k, and "ch" becomes t.
TEST(VietIpa, SouthernTranscriptions) {
    ExpectIpa({
        {kSouth0, u"Việt", u"ʒi\u0323k"},
        {kSouth1, u"Việt", u"ji\u0323k"},
        {kSouth2, u"Việt", u"vi\u0323k"},
        {kSouth0, u"tiếng", u"ti\u0301ŋ"},
        {kSouth0, u"người", u"ŋɯ\u0300y"},
        {kSouth0, u"rượu", u"rɯ\u0323w"},
        {kSouth0, u"hoa", u"waː"},
        {kSouth0, u"khuyên", u"xweŋ"},
        {kSouth0, u"sách", u"ʂa\u0301t"},
        {kSouth0, u"anh", u"an"},
        {kSouth0, u"ăn", u"aŋ"},
        {kSouth0, u"bạn", u"ba\u0323ŋ"},
        {kSouth0, u"in", u"in"},
        {kSouth0, u"ít", u"i\u0301t"},
        {kSouth0, u"quốc", u"wo\u0301k"},
        {kSouth0, u"trà", u"tʂa\u0300ː"},
        {kSouth0, u"buồm", u"bu\u0300m"},
        {kSouth0, u"muốn", u"mu\u0301oŋ"},
        {kSouth0, u"mươi", u"mɯy"},
        {kSouth0, u"sướng", u"ʂɯ\u0301əŋ"},
        {kSouth0, u"vẽ", u"ʒɛ\u0303ː"},
        {kSouth0, u"ếch", u"e\u0301t"},
        {kSouth0, u"huyền", u"we\u0300ŋ"},
        {kSouth0, u"hết", u"he\u0301t"},
        {kSouth0, u"gì", u"ji\u0300ː"},
        {kSouth0, u"dạ", u"ja\u0323"},
        {ReadingOptions{Dialect::South, 7}, u"và", u"ʒa\u0300ː"},
        {ReadingOptions{Dialect::South, -1}, u"và", u"ʒa\u0300ː"},
    });
}

// Kana tone signs: none for the level tone, ↘ grave, _ hook, ↗ acute and ・ dot below. The tilde
// tone replaces the length mark ("bã" gives バ～, not バー). Before a final, as in "cũng", it appears
// as a different tilde character inside the word.
TEST(VietKana, NorthernReadings) {
    ExpectKana({
        {kNorth, u"Việt", u"ヴィェッ・"},
        {kNorth, u"Nam", u"ナム"},
        {kNorth, u"tiếng", u"ティェング↗"},
        {kNorth, u"Nhật", u"ニャッ・"},
        {kNorth, u"xin", u"シン"},
        {kNorth, u"chào", u"チャオ↘"},
        // The six tones on one open syllable.
        {kNorth, u"ba", u"バー"},
        {kNorth, u"bà", u"バー↘"},
        {kNorth, u"bả", u"バー_"},
        {kNorth, u"bã", u"バ～"},
        {kNorth, u"bá", u"バー↗"},
        {kNorth, u"bạ", u"バ・"},
        // Two-letter rhymes, open.
        {kNorth, u"mùa", u"ムーァ↘"},
        {kNorth, u"của", u"クーァ_"},
        {kNorth, u"mía", u"ミィーァ↗"},
        {kNorth, u"nữa", u"ヌ～ァ"},
        {kNorth, u"mụa", u"ムァ・"},
        // Medial clusters.
        {kNorth, u"hoa", u"ホアー"},
        {kNorth, u"khỏe", u"ホエー_"},
        {kNorth, u"thuở", u"トゥオー_"},
        {kNorth, u"khuyên", u"フイェン"},
        {kNorth, u"thoại", u"トアイ・"},
        {kNorth, u"hoạch", u"ホアック・"},
        // Finals after a and ê.
        {kNorth, u"sách", u"サィック↗"},
        {kNorth, u"anh", u"アィン"},
        {kNorth, u"bánh", u"バィン↗"},
        {kNorth, u"người", u"ングォイ↘"},
        {kNorth, u"điện", u"ディェン・"},
        {kNorth, u"ếch", u"エィック↗"},
        // No onset.
        {kNorth, u"ông", u"オング"},
        {kNorth, u"ơi", u"オイ"},
        {kNorth, u"ạ", u"ア・"},
        {kNorth, u"ở", u"オー_"},
        {kNorth, u"uống", u"ウォング↗"},
        {kNorth, u"yêu", u"イェウ"},
        {kNorth, u"gì", u"ズィー↘"},
        {kNorth, u"giếng", u"ズィェング↗"},
        {kNorth, u"quà", u"クアー↘"},
        {kNorth, u"quân", u"クァン"},
        {kNorth, u"tháng", u"タァング↗"},
        {kNorth, u"thế", u"テェー↗"},
        {kNorth, u"cũng", u"ク~ング"},
        {kNorth, u"ngã", u"ンガ～"},
        {kNorth, u"vẽ", u"ヴェ～"},
        {kNorth, u"mẹ", u"メ・"},
        {kNorth, u"chị", u"チ・"},
        {kNorth, u"rượu", u"ズィェウ・"},
        // Cells kept as written: c/uô, r/uê, h/uê and h/oe.
        {kNorth, u"cuốc", u"クオック↗"},
        {kNorth, u"ruê", u"ズェー"},
        {kNorth, u"huê", u"フェー"},
        {kNorth, u"hoe", u"ホェー"},
    });
}

// The same southern variant index chooses the onset for v and for i-initial spellings: ジ, イ or ヴィ
// for "Việt" and "via".
TEST(VietKana, SouthernReadings) {
    ExpectKana({
        {kSouth0, u"Việt", u"ジック・"},
        {kSouth1, u"Việt", u"イック・"},
        {kSouth2, u"Việt", u"ヴィック・"},
        {kSouth0, u"vẽ", u"ジェ～"},
        {kSouth1, u"vẽ", u"イェ～"},
        {kSouth2, u"vẽ", u"ヴェ～"},
        {ReadingOptions{Dialect::South, 5}, u"vẽ", u"ジェ～"},
        {kSouth0, u"tiếng", u"ティング↗"},
        {kSouth0, u"điện", u"ディング・"},
        {kSouth0, u"nhiều", u"ニウ↘"},
        {kSouth0, u"muốn", u"ムォング↗"},
        {kSouth0, u"buồm", u"ブム↘"},
        {kSouth0, u"người", u"ングイ↘"},
        {kSouth0, u"mươi", u"ムイ"},
        {kSouth0, u"sướng", u"スォング↗"},
        {kSouth0, u"rượu", u"ルウ・"},
        {kSouth0, u"sách", u"サッ↗"},
        {kSouth0, u"anh", u"アン"},
        {kSouth0, u"bánh", u"バン↗"},
        {kSouth0, u"Nhật", u"ニャック・"},
        {kSouth0, u"ăn", u"アング"},
        {kSouth0, u"bạn", u"バング・"},
        {kSouth0, u"in", u"イン"},
        {kSouth0, u"ít", u"イッ↗"},
        {kSouth0, u"hoa", u"オアー"},
        {kSouth0, u"khuyên", u"フエング"},
        {kSouth0, u"huyền", u"フエング↘"},
        {kSouth0, u"quà", u"ウァー↘"},
        {kSouth0, u"quân", u"ウァング"},
        {kSouth0, u"gì", u"イー↘"},
        {kSouth0, u"giếng", u"イング↗"},
        {kSouth0, u"dạ", u"ヤ・"},
        {kSouth0, u"rồi", u"ロイ↘"},
        {kSouth0, u"uống", u"ウング↗"},
        {kSouth0, u"yêu", u"イウ"},
        {kSouth0, u"via", u"ジーャ"},
        {kSouth1, u"via", u"イーァ"},
        {kSouth2, u"via", u"ヴィーァ"},
        {kSouth0, u"tiên", u"ティング"},
        {kSouth0, u"tiêng", u"ティング"},
        {kSouth0, u"miêu", u"ミウ"},
        {kSouth0, u"tiê", u"ティーェ"},
        {kSouth0, u"thuyết", u"トゥエック↗"},
    });
}

// When a tilde tone meets a closed two-letter rhyme, the tilde goes between the nucleus and the
// final (ムォ~イ), in both kana and, for the shown cases, in the IPA mark placement.
TEST(VietDecisions, ToneFourOnClosedTwoLetterRhymesGoesBeforeTheFinal) {
    ExpectKana({
        {kNorth, u"muỗi", u"ムォ~イ"},
        {kNorth, u"Nguyễn", u"ングイェ~ン"},
        {kNorth, u"ngưỡng", u"ングォ~ング"},
        {kSouth0, u"muỗi", u"ム~イ"},
        {kSouth0, u"Nguyễn", u"ングエ~ング"},
        {kSouth0, u"ngưỡng", u"ングォ~ング"},
        {kSouth0, u"diễn", u"イ~ング"},
    });
    ExpectIpa({
        {kNorth, u"muỗi", u"mu\u0303oy"},
        {kNorth, u"Nguyễn", u"ŋwi\u0303en"},
        {kSouth0, u"muỗi", u"mu\u0303y"},
    });
}

// On an open rhyme that reads short, the tilde is appended instead, and the north keeps the second
// vowel ("iễ" gives イ～ェ).
TEST(VietDecisions, ToneFourOnAShortOpenTwoLetterRhymeIsAppended) {
    ExpectKana({
        {kSouth0, u"iễ", u"イ～"},
        {kSouth0, u"uỗ", u"ウ～"},
        {kSouth0, u"ưỡ", u"ウ～"},
        {kSouth0, u"ữa", u"ウ～ォ"},
        {kNorth, u"iễ", u"イ～ェ"},
    });
}

// Spellings with no cell of their own, such as ng before ư or ngh before a, read as the
// neighbouring row: "ngưu" reads as ŋiw and "ngha" as ŋaː.
TEST(VietDecisions, EmptyCellsReadWithThePartnerRow) {
    ExpectKana({
        {kNorth, u"ngưu", u"ンギウ"},
        {kNorth, u"ngưũ", u"ンギ~ウ"},
        {kNorth, u"ngha", u"ンガー"},
        {kNorth, u"gha", u"ガー"},
        {kNorth, u"ghô", u"ゴー"},
        {kSouth0, u"ngi", u"ンギー"},
        {kSouth0, u"nghuôm", u"ングム"},
    });
    ExpectIpa({{kNorth, u"ngưu", u"ŋiw"}, {kNorth, u"ngha", u"ŋaː"}});
}

// uyê with no final keeps the ie piece and still takes the tone, in IPA and in kana.
TEST(VietDecisions, UyeWithoutFinalKeepsItsPiece) {
    ExpectIpa({
        {kNorth, u"khuyê", u"xwie"},
        {kNorth, u"khuyề", u"xwi\u0300e"},
        {kNorth, u"khuyệ", u"xwi\u0323e"},
        {kSouth0, u"khuyế", u"xwi\u0301e"},
    });
    ExpectKana({{kNorth, u"khuyề", u"フイーェ↘"}, {kSouth0, u"khuyễ", u"フイ～ェ"}});
}

// For these spellings the expected IPA and kana are both just the toneless letters "oan" or "oe",
// whatever the tone.
TEST(VietDecisions, OanAndOeWithOtherTonesAreReadAsUsual) {
    for (const ReadingOptions& options : {kNorth, kSouth0}) {
        for (const char16_t* text : {u"oan", u"oàn", u"oạn", u"oe", u"oé", u"oẽ"}) {
            const auto reading = PronounceText(text, options);
            ASSERT_TRUE(reading.has_value());
            // The precomposed spellings are 3 code units for the oan family and 2 for the oe
            // family, so the length picks the expected text.
            const std::u16string toneless = std::u16string(text).size() == 3 ? u"oan" : u"oe";
            EXPECT_EQ(reading->ipa, toneless) << Utf16ToUtf8(text);
            EXPECT_EQ(reading->kana, toneless) << Utf16ToUtf8(text);
        }
    }
}

// Words are split on whitespace and control characters and joined by single spaces. Digits and
// punctuation drop out, so "! ?" and "123 - 456" read as empty strings. An unreadable word is
// given back lowered and stripped, without its tone marks.
TEST(VietReading, TextsAreReadWordByWord) {
    const struct {
        ReadingOptions options;
        std::u16string text, ipa, kana;
    } cases[] = {
        {kNorth, u"Xin chào!", u"sin ca\u0300w", u"シン チャオ↘"},
        {kNorth, u"Tiếng Việt", u"ti\u0301eŋ vi\u0323et", u"ティェング↗ ヴィェッ・"},
        {kSouth2, u"Tiếng Việt", u"ti\u0301ŋ vi\u0323k", u"ティング↗ ヴィック・"},
        {kNorth, u"Paris 2024", u"paris", u"paris"},
        {kSouth0, u"jazz", u"jazz", u"jazz"},
        {kNorth, u"Facebook", u"facebook", u"facebook"},
        {kNorth, u"ba\r\nbà", u"baː ba\u0300ː", u"バー バー↘"},
        {kNorth, u"\tba  \x01\x1F bà\n", u"baː ba\u0300ː", u"バー バー↘"},
        {kNorth, u"! ?", u"", u""},
        {kNorth, u"123 - 456", u"", u""},
        {kNorth, u"ĐẤT NƯỚC", u"də\u0301t nɯ\u0301ək", u"ダッ↗ ヌォック↗"},
        // An unreadable word shows in its form after the gi and northern rhyme steps.
        {kNorth, u"gìnx", u"giinx", u"giinx"},
        {kNorth, u"rửux", u"riux", u"riux"},
        {kSouth0, u"rửux", u"rưux", u"rưux"},
        {kNorth, u"gìf", u"gif", u"gif"},
        // Capital tone letters read through their decomposition; of two tone
        // marks the later one counts.
        {kNorth, u"ĐÀ NẴNG", u"da\u0300ː na\u0303ŋ", u"ダー↘ ナ~ング"},
        {kSouth1, u"Bá\u0300", u"ba\u0300ː", u"バー↘"},
        // Only the five tone marks after a precomposed base letter are read:
        // a combining circumflex or the other grave and acute code points
        // leave the word unreadable, and a no-break space or the Latin-1
        // capital eth is stripped like any Latin-1 symbol.
        {kNorth, u"Vie\u0323\u0302t", u"vie\u0302t", u"vie\u0302t"},
        {kSouth0, u"ba\u0341", u"ba\u0341", u"ba\u0341"},
        {kNorth, u"xin\u00A0chào", u"xinchao", u"xinchao"},
        {kNorth, u"\u00D0à", u"a\u0300ː", u"アー↘"},
        // Special words.
        {kSouth0, u"Liên", u"lien", u"リエン"},
        {kSouth0, u"liễn", u"li\u0303en", u"リエ~ン"},
        {kSouth1, u"liền", u"li\u0300en", u"リエン↘"},
        {kSouth2, u"liển", u"li\u032Een", u"リエン_"},
        {kSouth0, u"liến liện", u"li\u0301en li\u0323en", u"リエン↗ リエン・"},
        {kNorth, u"liên", u"lien", u"リィェン"},
        {kNorth, u"alô", u"aloː", u"アロー"},
        {kSouth0, u"Alố", u"aloː", u"アロー"},
        {kNorth, u"oán", u"o\u0301an", u"オアン↗"},
        {kSouth0, u"oán", u"o\u0301an", u"オアン↗"},
        {kNorth, u"oẹ", u"o\u0323ɛ", u"オエ・"},
        {kSouth2, u"oẹ", u"o\u0323ɛ", u"オエ・"},
    };
    for (const auto& c : cases) {
        const auto reading = PronounceText(c.text, c.options);
        ASSERT_TRUE(reading.has_value()) << Utf16ToUtf8(c.text);
        EXPECT_EQ(Show(reading->ipa), Show(c.ipa))
            << Utf16ToUtf8(c.text) << ", " << Name(c.options);
        EXPECT_EQ(Utf16ToUtf8(reading->kana), Utf16ToUtf8(c.kana))
            << Utf16ToUtf8(c.text) << ", " << Name(c.options);
    }
}

TEST(VietReading, TextsThatPrepareToNothingGiveNoReading) {
    for (const char16_t* text : {u"", u"!!!", u"  \t\r\n", u"\u00C7"})
        EXPECT_FALSE(PronounceText(text, kNorth).has_value()) << Utf16ToUtf8(text);
}

// The drivers take text that is already decomposed and lowered and return a Reading directly;
// whitespace alone gives an empty IPA. "liên" is a special word only in the south, and "oan" is
// not a special word in the south.
TEST(VietReading, DriversTakeAPreparedText) {
    const Reading north = ReadNorth(u"vi\u00EA\u0323t nam");
    EXPECT_EQ(north.kana, u"ヴィェッ・ ナム");
    const Reading south = ReadSouth(u"vi\u00EA\u0323t nam", 1);
    EXPECT_EQ(south.kana, u"イック・ ナム");
    EXPECT_EQ(ReadNorth(u"  ").ipa, u"");
    EXPECT_FALSE(SpecialWordReading(u"liên", 1, Dialect::North).has_value());
    EXPECT_TRUE(SpecialWordReading(u"liên", 1, Dialect::South).has_value());
    EXPECT_FALSE(SpecialWordReading(u"oan", 1, Dialect::South).has_value());
}

// The words of `order`, each followed by a space or a line break as `seed`
// draws, read as one text in every setting, equal their readings one by one.
void ExpectReadsAsItsWordsOneByOne(const std::vector<std::u16string>& order, std::uint32_t seed) {
    std::u16string text;
    for (const std::u16string& word : order) {
        // The same linear congruential step as the tests use; about one separator in seven is a
        // line break, so both separators meet every word.
        seed = seed * 1103515245u + 12345u;
        text += word;
        text += (seed >> 8) % 7 == 0 ? u"\n" : u" ";
    }
    for (const ReadingOptions& options : {kNorth, kSouth0, kSouth1, kSouth2}) {
        const auto whole = PronounceText(text, options);
        ASSERT_TRUE(whole.has_value());
        Reading joined;
        // Each distinct word is read alone once and reused, so the reference stays cheap over
        // thousands of repeats.
        std::map<std::u16string, Reading> alone; // each word is read alone once
        for (const std::u16string& word : order) {
            if (!alone.contains(word)) {
                const auto one = PronounceText(word, options);
                ASSERT_TRUE(one.has_value()) << Utf16ToUtf8(word);
                alone[word] = *one;
            }
            (joined.ipa += u' ') += alone[word].ipa;
            (joined.kana += u' ') += alone[word].kana;
        }
        // substr(1) drops the leading space that the loop puts before every word.
        EXPECT_EQ(whole->ipa, joined.ipa.substr(1)) << Name(options);
        EXPECT_EQ(whole->kana, joined.kana.substr(1)) << Name(options);
    }
}

TEST(VietReading, ALongTextReadsAsItsWordsOneByOne) {
    // Long texts remember the readings of repeated words; each must still be
    // the word's own reading, whatever came before it.
    std::vector<std::u16string> words = {
        u"Tiếng",  u"Việt", u"người", u"nghiêng", u"gì",     u"gin",    u"rượu",  u"hưu",
        u"ngưu",   u"liên", u"liễn",  u"alô",     u"oán",    u"oan",    u"oẹ",    u"muỗi",
        u"Nguyễn", u"via",  u"jazz",  u"paris",   u"\xD800", u"\u0301", u"khuyề", u"quốc",
    };
    // Words that agree in their first eight characters, and a reading too
    // long to be remembered.
    words.insert(words.end(), {u"nghiêngnga", u"nghiêngngo", u"nghiê\u0300ng,", u"nghiê\u0300ng.",
                               u"fabcdefghijklmnop"});
    std::vector<std::u16string> order;
    std::uint32_t seed = 7;
    // 6000 draws from the list, so each word repeats many times after different neighbours.
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1103515245u + 12345u;
        order.push_back(words[(seed >> 16) % std::size(words)]);
    }
    ExpectReadsAsItsWordsOneByOne(order, 7);
}

TEST(VietReading, ATextOfManyDifferentWordsReadsAsItsWordsOneByOne) {
    // Thousands of different syllables, more than the processor keeps at
    // hand of remembered readings, each written twice in random order: the
    // later words are looked up ahead of their reading.
    const std::u16string_view onsets[] = {u"", u"ngh", u"gi", u"qu", u"th", u"b", u"đ", u"v"};
    const std::u16string_view rhymes[] = {u"a", u"iê", u"ươ", u"uyê", u"oa", u"ư", u"ô", u"e"};
    const std::u16string_view finals[] = {u"", u"ch", u"ng", u"nh", u"t", u"u", u"i", u"m"};
    const std::u16string_view marks[] = {u"",       u"\u0300", u"\u0309",
                                         u"\u0303", u"\u0301", u"\u0323"};
    // 8 onsets × 8 rhymes × 8 finals × 6 marks × 2 cases gives 6144 words, each pushed twice for
    // 12288 entries.
    std::vector<std::u16string> order;
    for (const auto onset : onsets)
        for (const auto rhyme : rhymes)
            for (const auto final : finals)
                for (const auto mark : marks)
                    for (const auto capital : {false, true}) {
                        // The mark goes after the first rhyme letter, as with "iê" + U+0303 on i,
                        // so it is not always the nucleus letter that takes it.
                        std::u16string word =
                            std::u16string(onset) + rhyme[0] + std::u16string(mark) +
                            std::u16string(rhyme.substr(1)) + std::u16string(final);
                        if (capital)
                            word[0] = word[0] == u'đ' ? u'Đ' : word[0] - (word[0] < 0x80) * 32;
                        order.push_back(word);
                        order.push_back(word);
                    }
    std::uint32_t seed = 11;
    // Fisher–Yates shuffle with a fixed seed, so the two copies of a word land far apart.
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        seed = seed * 1103515245u + 12345u;
        std::swap(order[i], order[(seed >> 8) % (i + 1)]);
    }
    ExpectReadsAsItsWordsOneByOne(order, 11);
}

TEST(VietReading, ACacheOfManyTextsGivesEachTextsOwnReading) {
    // Texts read one after another through one cache, twice over (the second
    // time from the cache), each option in turn: every reading must be what
    // the text gives alone, including texts that read as nothing or as
    // empty lines, words of nothing but marks and words at the trimmed ends.
    const std::u16string texts[] = {
        u"Xin chào!",
        u"! ?",
        u"!!!",
        u"",
        u"\tba  \x01\x1F bà\n",
        u"ba",
        u"Tiếng Việt, Tiếng Việt",
        u"liên liễn alô oán oan oẹ oe",
        u"jazz Facebook gìf rửux",
        u"\xD800 \u0301 \u0300\u0309 ba\x7F\x1B",
        std::u16string(u"b\0a ba\0 \0ba", 11),
        std::u16string(u"ba\0", 4),
        u"ĐẤT NƯỚC đất nước",
        std::u16string(40, u'a') + u" " + std::u16string(40, u'a'),
    };
    // One cache is shared by all options and rounds; kNorth comes again at the end, so northern
    // texts are read once more after the southern entries.
    ReadingCache cache;
    for (const ReadingOptions& options : {kNorth, kSouth0, kSouth1, kSouth2, kNorth}) {
        for (int round = 0; round < 2; ++round) {
            for (const std::u16string& text : texts) {
                const auto alone = PronounceText(text, options);
                const auto cached = PronounceText(text, options, cache);
                ASSERT_EQ(cached.has_value(), alone.has_value()) << Show(text) << Name(options);
                if (!alone)
                    continue;
                EXPECT_EQ(Show(cached->ipa), Show(alone->ipa)) << Show(text) << Name(options);
                EXPECT_EQ(Show(cached->kana), Show(alone->kana)) << Show(text) << Name(options);
            }
        }
    }
}

TEST(VietReading, AFullCacheStillReadsNewWords) {
    // More different words than the cache keeps: it stops growing, and the
    // words it could not keep still read as they do alone.
    ReadingCache cache;
    // Takes the cache size after every word, so the final value is the size once the cache has
    // stopped growing.
    std::size_t kept = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::u16string word = u"ba" + AsciiToUtf16(std::to_string(i)) + u"x";
        const auto cached = PronounceText(word, kNorth, cache);
        ASSERT_TRUE(cached.has_value());
        EXPECT_EQ(cached->ipa, PronounceText(word, kNorth)->ipa);
        kept = cache.Size();
    }
    // Bounds only: the cache must hold more than 1000 words but fewer than all 50000.
    EXPECT_GT(kept, 1000u);
    EXPECT_LT(kept, 50000u);
}

TEST(VietReading, BadInputFinishesInEverySetting) {
    // 2^20 'a's in one word, plus 2^18 repeats of each pattern, to check that every setting
    // returns.
    const std::u16string big(1 << 20, u'a');
    std::u16string gis, marks, mixed;
    for (int i = 0; i < (1 << 18); ++i) {
        gis += u"giê";
        marks += u"\u0301";
        mixed += (i % 3 == 0) ? u"ươu" : (i % 3 == 1) ? u"ngh\xD800" : u"\x01\u0309\x7F";
    }
    const std::u16string texts[] = {
        u"\xD800 \xDC00 a\xD800 \xDBFF\xDFFF",
        u"\u0301 \u0300\u0309 \u0323a",
        u"\x01\x02ba\x7F\x1B\x1F",
        std::u16string(u"b\0a ba\0", 7),
        big,
        gis,
        marks,
        mixed,
    };
    for (const ReadingOptions& options : {kNorth, kSouth0, kSouth1, kSouth2}) {
        for (const std::u16string& text : texts) {
            const auto reading = PronounceText(text, options);
            ASSERT_TRUE(reading.has_value());
            // Output stays within four units per input unit plus four.
            EXPECT_LE(reading->ipa.size(), 4 * text.size() + 4);
        }
        // One huge unreadable word comes back unchanged in both IPA and kana.
        const auto reading = PronounceText(big, options);
        EXPECT_EQ(reading->ipa, big);
        EXPECT_EQ(reading->kana, big);
    }
}

TEST(VietReading, LongRunsOfOneSpellingRead) {
    // Spellings that the gi step and the northern merge rewrite, repeated many
    // times with and without spaces between them.
    for (const char16_t* unit : {u"gi", u"giê", u"ươu", u"Nguyễn"}) {
        for (const ReadingOptions& options : {kNorth, kSouth0}) {
            const auto one = PronounceText(unit, options);
            ASSERT_TRUE(one.has_value());
            std::u16string spaced, joined, expected;
            // 4096 copies of the unit; the expected text is the single-unit kana joined by single
            // spaces.
            for (int i = 0; i < (1 << 12); ++i) {
                spaced += unit;
                spaced += u' ';
                joined += unit;
                expected += one->kana;
                expected += u' ';
            }
            // Drops the trailing space, since readings are joined, not terminated, by spaces.
            expected.pop_back();
            const auto reading = PronounceText(spaced, options);
            ASSERT_TRUE(reading.has_value());
            EXPECT_EQ(reading->kana, expected) << Utf16ToUtf8(unit) << ", " << Name(options);
            // The unspaced run is one long word, so only a returned value is checked, not its
            // content.
            EXPECT_TRUE(PronounceText(joined, options).has_value()) << Utf16ToUtf8(unit);
        }
    }
}
