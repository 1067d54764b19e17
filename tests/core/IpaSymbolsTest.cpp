/*
 * Tests the built-in table of phonetic symbols, which maps a UTF-16 code to an English and a
 * Japanese name and meaning. kKeyRanges lists the codes the table must hold. BuiltinSymbols must
 * list exactly those codes, once each in ascending order, and LookupBuiltinSymbol must find them
 * and nothing else. Further tests match chosen entries text for text, check that paired codes
 * share texts, and hold every entry to the text conventions. Hex formats codes for failure
 * messages.
 */
#include "input/IpaSymbols.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace miraku;

namespace {

// The keys the table must hold: ranges of code points, both ends included.
const std::vector<std::pair<char16_t, char16_t>> kKeyRanges = {
    {0x002C, 0x002C}, {0x002E, 0x002E}, {0x0060, 0x007A}, {0x007C, 0x007C}, {0x00B4, 0x00B4},
    {0x00E6, 0x00E7}, {0x00F0, 0x00F0}, {0x00F8, 0x00F8}, {0x010D, 0x010D}, {0x0111, 0x0111},
    {0x0127, 0x0127}, {0x0131, 0x0131}, {0x014B, 0x014B}, {0x0153, 0x0153}, {0x0161, 0x0161},
    {0x017E, 0x017E}, {0x0180, 0x0180}, {0x0188, 0x0188}, {0x0199, 0x0199}, {0x019B, 0x019B},
    {0x019E, 0x019E}, {0x01A5, 0x01A5}, {0x01AB, 0x01AB}, {0x01AD, 0x01AD}, {0x01BB, 0x01BB},
    {0x01C0, 0x01C3}, {0x01E5, 0x01E5}, {0x01F0, 0x01F0}, {0x0250, 0x025C}, {0x025E, 0x027E},
    {0x0280, 0x0284}, {0x0286, 0x02A8}, {0x02B0, 0x02B0}, {0x02B2, 0x02B2}, {0x02B7, 0x02B8},
    {0x02BB, 0x02BC}, {0x02C0, 0x02C0}, {0x02C6, 0x02C8}, {0x02CC, 0x02CC}, {0x02D0, 0x02D1},
    {0x02D6, 0x02D7}, {0x02DE, 0x02DE}, {0x02E0, 0x02E9}, {0x0300, 0x0304}, {0x0306, 0x030C},
    {0x030F, 0x030F}, {0x0311, 0x0311}, {0x0316, 0x031A}, {0x031C, 0x0325}, {0x0329, 0x032C},
    {0x032F, 0x0330}, {0x0334, 0x0334}, {0x0339, 0x033D}, {0x0361, 0x0361}, {0x03B2, 0x03B2},
    {0x03B8, 0x03B8}, {0x03BB, 0x03BB}, {0x03C7, 0x03C7}, {0x1D1C, 0x1D1C}, {0x1D4A, 0x1D4A},
    {0x1D4F, 0x1D4F}, {0x1D56, 0x1D57}, {0x1D5A, 0x1D5A}, {0x1DBF, 0x1DBF}, {0x2016, 0x2016},
    {0x203F, 0x203F}, {0x207F, 0x207F}, {0x2191, 0x2191}, {0x2193, 0x2193}, {0x2197, 0x2198},
};

// The counter is char32_t so that a range ending at 0xFFFF can still end; a char16_t counter would
// wrap to 0.
std::set<char16_t> ExpectedKeys() {
    std::set<char16_t> keys;
    for (auto [first, last] : kKeyRanges)
        for (char32_t c = first; c <= last; ++c)
            keys.insert(char16_t(c));
    return keys;
}

// "U+" and four hex digits plus the terminator need 7 bytes; a char16_t never needs more than four
// digits.
std::string Hex(char16_t code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(code));
    return buffer;
}

} // namespace

TEST(IpaSymbols, HoldsExactlyTheListedKeysInOrder) {
    const std::set<char16_t> expected = ExpectedKeys();
    // Checks the range list itself before the table is compared against it.
    ASSERT_EQ(expected.size(), 230u);

    std::vector<char16_t> codes;
    for (const BuiltinSymbol& row : BuiltinSymbols())
        codes.push_back(row.Code);
    EXPECT_EQ(std::set<char16_t>(codes.begin(), codes.end()), expected);
    // Comparing against the set's sorted order, not only the set, catches repeated or out-of-order
    // rows.
    EXPECT_EQ(codes, std::vector<char16_t>(expected.begin(), expected.end()))
        << "each key once, ascending";

    // Every listed key is found, and nothing around the listed keys.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        // All 65536 codes are tried, so any code outside the list must give an empty entry.
        const bool listed = expected.count(char16_t(c)) != 0;
        EXPECT_EQ(!LookupBuiltinSymbol(char16_t(c)).empty(), listed) << Hex(char16_t(c));
    }
}

TEST(IpaSymbols, TellingEntriesAreVerbatim) {
    struct Case {
        char16_t code;
        // Entries are compared whole, so all four texts must match exactly, including an empty
        // English meaning.
        SymbolInfo info;
    } cases[] = {
        {0x002C, {u"Comma", u"コンマ", u"Pause(comma)/Not IPA", u"休止/非IPA"}},
        {0x002E, {u"Period", u"ピリオド", u"Syllable break", u"音節の切れ目"}},
        {0x0061,
         {u"Lower-case A", u"小文字のA", u"Open front unrounded vowel", u"開 前舌 非円唇 母音"}},
        {0x0067, {u"Looptail G", u"輪状の尾のG", u"Voiced velar plosive", u"有声 軟口蓋 破裂音"}},
        {0x006C,
         {u"Lower-case L", u"小文字のL", u"Voiced dental or alveolar lateral approximant",
          u"舌先を上の歯茎につけ、舌の両側から「ウ」と「ル」を同時に出す感じ。有声 歯あるいは歯茎 "
          u"側面接近音"}},
        {0x0070,
         {u"Lower-case P", u"小文字のP", u"Voiceless bilabial plosive", u"無声 両唇 破裂音"}},
        {0x0199,
         {u"Hooktop K", u"上かぎつきのK", u"Voiceless velar implosive/1993 Disuse",
          u"無声 軟口蓋 入破音/1993 廃止"}},
        {0x0251, {u"Script A", u"筆記体のA", u"Open back unrounded vowel", u"開 後舌 非円唇 母音"}},
        {0x0259,
         {u"Schwa", u"シュワー", u"Mid central vowel",
          u"「ア」と「オ」の中間。「ウ」をあいまいに発音する感じ。中段 中舌 母音"}},
        {0x0283,
         {u"Esh", u"エッシュ", u"Voiceless postalveolar fricative",
          u"音は「シ」。無声 後部歯茎 摩擦音"}},
        {0x029A, {u"Closed epsilon", u"閉じたエプシロン", u"", u"閉じた逆向きのエプシロンで置換"}},
        {0x02E5, {u"Extra-high tone letter", u"超高調記号", u"Extra high level", u"超高平板"}},
        {0x0309,
         {u"Combining Hook Above", u"上つきのカギ",
          u"used as the tone mark(Thanh hoi) of Vietnamese",
          u"ベトナム語の声調（タインホイ）として用いられる。"}},
        {0x0361,
         {u"Top tie bar", u"上部連結線", u"Affricate or double articulation",
          u"破擦音あるいは二重調音"}},
        {0x2197, {u"Upward diagonal arrow", u"斜め上向き矢印", u"Global rise", u"全体的上昇"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookupBuiltinSymbol(c.code), c.info) << Hex(c.code);
}

TEST(IpaSymbols, SharedPairsGiveIdenticalTexts) {
    const std::pair<char16_t, char16_t> pairs[] = {
        {0x0111, 0x0127}, {0x0180, 0x0188}, {0x01BB, 0x01C0},
        {0x01E5, 0x01F0}, {0x0293, 0x0294}, {0x1D5A, 0x1DBF},
    };
    // Each pair must give equal entries, and the name checks below pin which texts each pair
    // carries.
    for (auto [a, b] : pairs)
        EXPECT_EQ(LookupBuiltinSymbol(a), LookupBuiltinSymbol(b)) << Hex(a) << " " << Hex(b);
    EXPECT_EQ(LookupBuiltinSymbol(0x0111).NameEn, u"Barred H");
    EXPECT_EQ(LookupBuiltinSymbol(0x0180).NameEn, u"Hooktop C");
    EXPECT_EQ(LookupBuiltinSymbol(0x01C0).NameEn, u"Pipe");
    EXPECT_EQ(LookupBuiltinSymbol(0x01F0).NameEn, u"J wedge");
    EXPECT_EQ(LookupBuiltinSymbol(0x0294).NameEn, u"Glottal stop");

    // No other two keys share all four texts.
    std::set<std::u16string> seen;
    int duplicates = 0;
    for (const BuiltinSymbol& row : BuiltinSymbols()) {
        const SymbolInfo& i = row.Info;
        std::u16string key = std::u16string(i.NameEn) + u'\t' + std::u16string(i.NameJp) + u'\t' +
                             std::u16string(i.MeaningEn) + u'\t' + std::u16string(i.MeaningJp);
        // Every row after the first with the same four texts counts once, so six duplicates means
        // exactly one per listed pair and no others.
        if (!seen.insert(key).second)
            ++duplicates;
    }
    EXPECT_EQ(duplicates, 6);
}

TEST(IpaSymbols, EveryEntryFollowsTheTextConventions) {
    for (const BuiltinSymbol& row : BuiltinSymbols()) {
        const SymbolInfo& i = row.Info;
        const std::string where = Hex(row.Code) + " " + Utf16ToUtf8(i.NameEn);
        EXPECT_FALSE(i.NameEn.empty()) << where;
        EXPECT_FALSE(i.NameJp.empty()) << where;
        EXPECT_FALSE(i.MeaningJp.empty()) << where;
        // Only 0x029A has an empty English meaning, and it must have one.
        EXPECT_EQ(i.MeaningEn.empty(), row.Code == 0x029A) << where;

        // "Not IPA" and "Disuse" marks come in both languages or not at all.
        const bool notIpaEn = i.MeaningEn.find(u"Not IPA") != std::u16string_view::npos ||
                              i.MeaningEn.find(u"not IPA") != std::u16string_view::npos;
        const bool notIpaJp = i.MeaningJp.find(u"非IPA") != std::u16string_view::npos;
        // A Not IPA note in either English spelling must come with the Japanese mark, and the
        // reverse.
        EXPECT_EQ(notIpaEn, notIpaJp) << where;
        // Disuse marks are matched with a leading space in both languages.
        const bool disuseEn = i.MeaningEn.find(u" Disuse") != std::u16string_view::npos;
        const bool disuseJp = i.MeaningJp.find(u" 廃止") != std::u16string_view::npos;
        EXPECT_EQ(disuseEn, disuseJp) << where;

        // No text may break the quoted items of the phonetic data files.
        for (std::u16string_view text : {i.NameEn, i.NameJp, i.MeaningEn, i.MeaningJp}) {
            // Quotation marks, line breaks and tabs are barred because the texts sit inside quoted
            // items of line-based files.
            EXPECT_EQ(text.find(u'"'), std::u16string_view::npos) << where;
            EXPECT_EQ(text.find_first_of(u"\r\n\t"), std::u16string_view::npos) << where;
        }
    }
}

// These codes are unlisted ones next to or between listed ranges, plus both ends of the 16-bit
// range.
TEST(IpaSymbols, UnknownCodesGiveFourEmptyTexts) {
    for (char16_t code :
         {char16_t(0x0000), char16_t(0x0041), char16_t(0x0305), char16_t(0x032E), char16_t(0xFFFF)})
        EXPECT_TRUE(LookupBuiltinSymbol(code).empty()) << Hex(code);
}
