// Letters and tone marks: the two shapes of tone letters, lowering, stripping,
// tone splitting and replacement.
#include "engine/Letters.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace miraku;
using namespace miraku::viet;

namespace {

std::string Show(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X ", unsigned(c));
        out += hex;
    }
    return out;
}

// Each base letter with its tone letters: grave, hook above, tilde, acute, dot below.
struct ToneRow {
    std::u16string_view base;
    std::u16string_view letters;
};
// clang-format off
constexpr ToneRow kToneRows[] = {
    {u"a", u"àảãáạ"},
    {u"ă", u"ằẳẵắặ"},
    {u"â", u"ầẩẫấậ"},
    {u"i", u"ìỉĩíị"},
    {u"u", u"ùủũúụ"},
    {u"ư", u"ừửữứự"},
    {u"ê", u"ềểễếệ"},
    {u"e", u"èẻẽéẹ"},
    {u"ô", u"ồổỗốộ"},
    {u"o", u"òỏõóọ"},
    {u"ơ", u"ờởỡớợ"},
    {u"y", u"ỳỷỹýỵ"},
    {u"A", u"ÀẢÃÁẠ"},
    {u"Ă", u"ẰẲẴẮẶ"},
    {u"Â", u"ẦẨẪẤẬ"},
    {u"I", u"ÌỈĨÍỊ"},
    {u"U", u"ÙỦŨÚỤ"},
    {u"Ư", u"ỪỬỮỨỰ"},
    {u"Ê", u"ỀỂỄẾỆ"},
    {u"E", u"ÈẺẼÉẸ"},
    {u"Ô", u"ỒỔỖỐỘ"},
    {u"O", u"ÒỎÕÓỌ"},
    {u"Ơ", u"ỜỞỠỚỢ"},
    {u"Y", u"ỲỶỸÝỴ"},
};
// clang-format on
constexpr char16_t kToneMarks[5] = {0x0300, 0x0309, 0x0303, 0x0301, 0x0323};

struct Case {
    std::u16string in;
    std::u16string out;
};

void ExpectAll(const std::function<std::u16string(std::u16string_view)>& f,
               std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Show(f(c.in)), Show(c.out)) << Utf16ToUtf8(c.in);
}

} // namespace

// Composition happens only when a tone mark directly follows one of the tabled base letters: a
// mark after a consonant, after đ, after a lone surrogate, at the start, or as the second of two
// marks stays as it is, and the combining circumflex U+0302 is not a tone mark.
TEST(VietLetters, ComposesOnlyBaseLetterFollowedByToneMark) {
    ExpectAll(ComposeToneMarks, {
                                    {u"a\u0301n", u"án"},
                                    {u"A\u0300", u"À"},
                                    {u"ư\u0309", u"ử"},
                                    {u"Vi\u00EA\u0323t", u"Việt"},
                                    {u"b\u0301", u"b\u0301"},
                                    {u"a\u0301\u0300", u"á\u0300"},
                                    {u"a\u0302", u"a\u0302"},
                                    {u"\u0301a", u"\u0301a"},
                                    {u"\u0301", u"\u0301"},
                                    {u"a", u"a"},
                                    {u"", u""},
                                    {u"đ\u0301", u"đ\u0301"},
                                    {u"\xD800\u0301", u"\xD800\u0301"},
                                });
}

// Only the tone letters split: a letter such as ê stays precomposed, so "Việt" becomes ê followed
// by U+0323, never e with U+0302 and U+0323, and a lone low surrogate passes through.
TEST(VietLetters, DecomposesOnlyToneLetters) {
    ExpectAll(DecomposeToneMarks, {
                                      {u"Việt", u"Vi\u00EA\u0323t"},
                                      {u"a\u0302", u"a\u0302"},
                                      {u"ăâêôơưđ", u"ăâêôơưđ"},
                                      {u"ĐẤT", u"ĐÂ\u0301T"},
                                      {u"ỳ Ỵ", u"y\u0300 Y\u0323"},
                                      {u"\xDC00x", u"\xDC00x"},
                                  });
}

// Checks every tone letter both ways one at a time, then the whole run at once, so a conversion
// that depends on its neighbours would show here too.
TEST(VietLetters, EveryToneLetterRoundTrips) {
    std::u16string all;
    std::u16string allDecomposed;
    for (const ToneRow& row : kToneRows) {
        // The letter and mark indexing below relies on each base being one code unit and each row
        // holding exactly five letters in kToneMarks order.
        ASSERT_EQ(row.base.size(), 1u);
        ASSERT_EQ(row.letters.size(), 5u);
        for (int mark = 0; mark < 5; ++mark) {
            const std::u16string letter(1, row.letters[mark]);
            // The expected decomposition is the row's base letter followed by the mark at the same
            // index, for example "a" + U+0301 for á.
            const std::u16string pair = std::u16string(row.base) + kToneMarks[mark];
            EXPECT_EQ(Show(DecomposeToneMarks(letter)), Show(pair)) << Utf16ToUtf8(letter);
            EXPECT_EQ(Show(ComposeToneMarks(pair)), Show(letter)) << Utf16ToUtf8(letter);
            all += letter;
            allDecomposed += pair;
        }
    }
    // 24 rows times 5 marks gives 120 letters, all single code units.
    EXPECT_EQ(all.size(), 120u);
    EXPECT_EQ(DecomposeToneMarks(all), allDecomposed);
    EXPECT_EQ(ComposeToneMarks(allDecomposed), all);
    // The base letters themselves are precomposed letters that stay whole.
    std::u16string bases;
    for (const ToneRow& row : kToneRows)
        bases += row.base;
    // Precomposed Latin letters outside the tables also come through both conversions whole.
    bases += u"đĐçñüöÿ";
    EXPECT_EQ(DecomposeToneMarks(bases), bases);
    EXPECT_EQ(ComposeToneMarks(DecomposeToneMarks(bases)), bases);
}

TEST(VietLetters, NoOtherCharacterTakesPartInTheConversions) {
    // Over every UTF-16 code unit: exactly the 120 tone letters decompose, and
    // exactly the 24 base letters combine with each of the five marks.
    std::u16string every;
    // The counter is char32_t because a char16_t counter could never exceed 0xFFFF, and the loop
    // would not end; the text includes surrogates and U+0000.
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        every += static_cast<char16_t>(c);
    // Each of the 120 tone letters grows by exactly one code unit, and every other code unit keeps
    // its length.
    EXPECT_EQ(DecomposeToneMarks(every).size(), every.size() + 120);
    EXPECT_EQ(ComposeToneMarks(DecomposeToneMarks(every)), every);
    for (const char16_t mark : kToneMarks) {
        std::u16string pairs;
        for (const char16_t c : every)
            (pairs += c) += mark;
        // Exactly 24 pairs (the 24 base letters) fuse into one code unit, so the text shrinks by
        // 24; Show({&mark, 1}) names the mark in a failure.
        EXPECT_EQ(ComposeToneMarks(pairs).size(), pairs.size() - 24) << Show({&mark, 1});
    }
}

TEST(VietLetters, LowersOnlyTheListedCapitals) {
    ExpectAll(LowerVietnamese, {
                                   {u"ĐẤT", u"đẤt"},
                                   {DecomposeToneMarks(u"ĐẤT"), u"đâ\u0301t"},
                                   {u"AZaz@[", u"azaz@["},
                                   {u"ÂÊÔĂĐƠƯ", u"âêôăđơư"},
                                   {u"ÀÉÇÝ", u"ÀÉÇÝ"},
                               });
}

// Stripping removes rather than replaces: "bạn! 123 - ok" keeps the three spaces around the
// removed digits and dash; ASCII punctuation and the tested code units from U+00A0 to U+00DF go,
// while controls, whitespace, U+00E0 and above, and kana or kanji stay.
TEST(VietLetters, StripsPunctuationDigitsAndLatin1Capitals) {
    ExpectAll(StripForReading, {
                                   {u"Xin chào, bạn! 123 - ok", u"Xin chào bạn   ok"},
                                   {u"é÷É×", u"é÷"},
                                   {u"\t\r\n\x01 ", u"\t\r\n\x01 "},
                                   {u"!@AZ[`az{\u00DF\u00E0", u"AZaz\u00E0"},
                                   {u"ăđơư\u0301カナ漢", u"ăđơư\u0301カナ漢"},
                                   {u"\u00A0\u00C0", u""},
                               });
}

// PrepareForReading must equal trimming, then decomposing, lowering and stripping, with the trim
// done first: in the first text "É × \t" loses " \t" to the trim, and the spaces left once É and ×
// are stripped remain at the end.
TEST(VietLetters, PreparationIsDecomposeLowerStripInOneGo) {
    const std::u16string texts[] = {
        u"  Xin CHÀO, Việt Nam! 2024 ĐẤT Ấ é É × \t",
        u"\x01\x02Ỵ\u0301\xD800x\x1F",
        u"",
        u" \t\n ",
    };
    for (const std::u16string& text : texts) {
        // Trims every code unit at or below U+0020 from both ends, which covers control characters
        // as well as spaces.
        std::size_t b = 0, e = text.size();
        while (b < e && text[b] <= 0x20)
            ++b;
        while (e > b && text[e - 1] <= 0x20)
            --e;
        const std::u16string expected =
            StripForReading(LowerVietnamese(DecomposeToneMarks(text.substr(b, e - b))));
        EXPECT_EQ(Show(PrepareForReading(text)), Show(expected)) << Utf16ToUtf8(text);
    }
}

TEST(VietLetters, SplitToneKeepsTheLastCombiningMark) {
    const struct {
        std::u16string word;
        std::u16string toneless;
        int tone;
    } cases[] = {
        {u"vi\u00EA\u0323t", u"viêt", 6},
        {u"ba", u"ba", 1},
        {u"a\u0301\u0300", u"a", 2},
        {u"á", u"á", 1},
        {u"\u0309", u"", 3},
        {u"ng\u0303a", u"nga", 4},
        {u"a\u0302", u"a\u0302", 1},
    };
    for (const auto& c : cases) {
        const ToneSplit split = SplitTone(c.word);
        EXPECT_EQ(Show(split.word), Show(c.toneless)) << Utf16ToUtf8(c.word);
        EXPECT_EQ(split.tone, c.tone) << Utf16ToUtf8(c.word);
    }
}

// Matches are taken leftmost first without overlap, and inserted text is not searched again: "aba"
// with a→aa gives "aabaa", and "aaaa" with aa→a gives "aa". An empty pattern, or one longer than
// the text, leaves the text unchanged.
TEST(VietLetters, ReplaceAllIsLeftmostNonOverlappingAndNeverRescans) {
    const struct {
        std::u16string text, from, to, out;
    } cases[] = {
        {u"ươu", u"ươu", u"iêu", u"iêu"},
        {u"ィィィ", u"ィィ", u"ィ", u"ィィ"},
        {u"aba", u"a", u"aa", u"aabaa"},
        {u"abc", u"", u"x", u"abc"},
        {u"abcb", u"b", u"", u"ac"},
        {u"QZVX@RWJN", u"Z", u"zz", u"QzzVX@RWJN"},
        {u"xQZVX@RWJNx", u"x", u"y", u"yQZVX@RWJNy"},
        {u"aaaa", u"aa", u"a", u"aa"},
        {u"", u"a", u"b", u""},
        {u"ab", u"abc", u"x", u"ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.out) << Utf16ToUtf8(c.text);
}

TEST(VietLetters, ReplaceAllAgreesWithPlainSearchForLongPatterns) {
    // Patterns long enough to take the prefix-table search, with many partial matches.
    const auto reference = [](std::u16string_view text, std::u16string_view from,
                              std::u16string_view to) {
        std::u16string out;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
            } else {
                out += text[i++];
            }
        }
        return out;
    };
    // A fixed-seed linear congruential generator keeps the 300 rounds the same from run to run;
    // the >> 16 drops the weak low bits.
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 300; ++round) {
        std::u16string text, from;
        // Patterns are 1 to 30 units long, mostly 'a' with about one 'b' in four.
        const std::size_t fromSize = 1 + next() % 30;
        for (std::size_t i = 0; i < fromSize; ++i)
            from += next() % 4 == 0 ? u'b' : u'a';
        for (int part = 0; part < 20; ++part)
            text += next() % 2 ? from : from.substr(0, next() % fromSize) + u"a";
        EXPECT_EQ(ReplaceAll(text, from, u"<>"), reference(text, from, u"<>"))
            << Utf16ToUtf8(text) << " / " << Utf16ToUtf8(from);
    }
}

TEST(VietLetters, ReplaceAllLeavesALongNearMissAlone) {
    // A long pattern that almost matches everywhere: nothing is replaced.
    const std::u16string from = std::u16string(40, u'a') + u'b';
    // 131072 'a's; the pattern's 40 'a's match at nearly every position but its final 'b' never
    // does.
    const std::u16string text(1 << 17, u'a');
    EXPECT_EQ(ReplaceAll(text, from, u"x"), text);
    // With a 'b' appended, only the last 41 units match: 131073 − 41 = 131032 'a's, which is (1 <<
    // 17) − 40, are followed by one 'x'.
    EXPECT_EQ(ReplaceAll(text + u'b', from, u"x"), std::u16string((1 << 17) - 40, u'a') + u'x');
}
