// Cutting words into onset, rhyme and final, and the word-level steps before it.
#include "engine/Syllable.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

using namespace miraku;
using namespace miraku::viet;

// The empty word and a long native word are both accepted. Each rejected word holds at least one
// of j, z, f or w.
TEST(VietSyllable, ForeignLettersMakeAWordUnreadable) {
    EXPECT_TRUE(IsVietnameseSpelling(u""));
    EXPECT_TRUE(IsVietnameseSpelling(u"nghiêng"));
    for (const char16_t* word : {u"jazz", u"facebook", u"wa", u"zô", u"xof"})
        EXPECT_FALSE(IsVietnameseSpelling(word)) << Utf16ToUtf8(word);
}

// The i is doubled only when gi is followed by a final consonant or ends the word: gin gives giin
// and gich gives giich. Before a vowel (gia, giư, giup) nothing changes. gi need not start the
// word (agip), each occurrence is handled (gitgit), yet gigi stays as it is.
TEST(VietSyllable, AdjustGiDoublesTheVowelOfGi) {
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"gi", u"gii"},          {u"gin", u"giin"},   {u"giêng", u"giiêng"}, {u"gia", u"gia"},
        {u"giư", u"giư"},         {u"giup", u"giup"},  {u"ginh", u"giinh"},   {u"gich", u"giich"},
        {u"giêgin", u"giiêgin"},  {u"agip", u"agiip"}, {u"gigi", u"gigi"},    {u"ba", u"ba"},
        {u"gitgit", u"giitgiit"}, {u"", u""},
    };
    // The input is streamed as UTF-8, so a failing case names its word.
    for (const auto& c : cases)
        EXPECT_EQ(AdjustGi(c.in), c.out) << Utf16ToUtf8(c.in);
}

// Every ươu becomes iêu and every ưu becomes iu, several in one string included. ươ and ưa without
// a closing u are left alone.
TEST(VietSyllable, NorthernMergeReadsUouAndUuAsIeuAndIu) {
    const struct {
        std::u16string in, out;
    } cases[] = {
        {u"rươu", u"riêu"},   {u"hưu", u"hiu"}, {u"ngưu", u"ngiu"},
        {u"ươuưu", u"iêuiu"}, {u"ươ", u"ươ"},   {u"ưa", u"ưa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeNorthernRhymes(c.in), c.out) << Utf16ToUtf8(c.in);
}

// Each word is cut with tone 3 and must come back with it. The onset takes the longest spelling
// that fits (ngh, qu, gi), so qu and gi never leave a medial. A u or o after any other onset
// (khuyên, hoa, thuơ) is flagged medial and stays in the rhyme, while the u of mua and đuôc is not
// flagged.
TEST(VietSyllable, AnalysisFollowsTheListOrder) {
    const struct {
        std::u16string word;
        std::u16string onset;
        bool medial;
        std::u16string rhyme, final;
    } cases[] = {
        {u"nghiêng", u"ngh", false, u"iê", u"ng"}, {u"quôc", u"qu", false, u"ô", u"c"},
        {u"quyên", u"qu", false, u"yê", u"n"},     {u"gii", u"gi", false, u"i", u""},
        {u"giiêng", u"gi", false, u"iê", u"ng"},   {u"gia", u"gi", false, u"a", u""},
        {u"khuyên", u"kh", true, u"uyê", u"n"},    {u"thuơ", u"th", true, u"uơ", u""},
        {u"hoanh", u"h", true, u"oa", u"nh"},      {u"hoa", u"h", true, u"oa", u""},
        {u"mua", u"m", false, u"ua", u""},         {u"ngươi", u"ng", false, u"ươ", u"i"},
        {u"ăn", u"", false, u"ă", u"n"},           {u"yêu", u"", false, u"yê", u"u"},
        {u"uy", u"", false, u"u", u"y"},           {u"sach", u"s", false, u"a", u"ch"},
        {u"đuôc", u"đ", false, u"uô", u"c"},
    };
    for (const auto& c : cases) {
        // ASSERT ends the whole test at the first word that fails, because the checks below
        // dereference the optional.
        const auto parts = AnalyseSyllable(c.word, 3);
        ASSERT_TRUE(parts.has_value()) << Utf16ToUtf8(c.word);
        EXPECT_EQ(parts->Onset(), c.onset) << Utf16ToUtf8(c.word);
        EXPECT_EQ(parts->IsMedial(), c.medial) << Utf16ToUtf8(c.word);
        EXPECT_EQ(parts->Rhyme(), c.rhyme) << Utf16ToUtf8(c.word);
        EXPECT_EQ(parts->Final(), c.final) << Utf16ToUtf8(c.word);
        EXPECT_EQ(parts->tone, 3);
    }
}

// Empty input, a lone consonant cluster, two consonants and foreign words must all give nullopt.
TEST(VietSyllable, AnalysisFailsWhenTheSpellingDoesNotFit) {
    // oan and xoong: nucleus o, then no final fits; b, tr, qu: nothing after the onset.
    for (const char16_t* word :
         {u"oan", u"xoong", u"b", u"tr", u"qu", u"bc", u"paris", u"", u"bana"})
        EXPECT_FALSE(AnalyseSyllable(word, 1).has_value()) << Utf16ToUtf8(word);
}
