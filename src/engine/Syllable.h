#pragma once
// Cutting one Vietnamese word (lower-cased, tone marks removed) into onset,
// rhyme and final with the fixed, ordered spelling lists.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace miraku::viet {

/// Onsets in match order (longer spellings before their prefixes); also the
/// row order of the kana tables.
inline constexpr std::array<std::u16string_view, 27> kOnsets = {
    u"ngh", u"ch", u"tr", u"gi", u"gh", u"kh", u"ng", u"nh", u"qu", u"th", u"ph", u"b", u"c", u"k",
    u"d",   u"r",  u"đ",  u"g",  u"h",  u"l",  u"m",  u"n",  u"p",  u"s",  u"x",  u"t", u"v"};
/// Rhyme beginnings with a w-glide, in match order; the columns of the medial kana tables.
inline constexpr std::array<std::u16string_view, 8> kMedials = {u"uyê", u"oa", u"oă", u"uâ",
                                                                u"uy",  u"uê", u"oe", u"uơ"};
/// Vowel spellings in match order (the seven diphthongs first); the columns of
/// the general kana tables.
inline constexpr std::array<std::u16string_view, 19> kNuclei = {
    u"ia", u"iê", u"yê", u"ua", u"uô", u"ưa", u"ươ", u"a", u"ă", u"â",
    u"i",  u"y",  u"u",  u"ư",  u"ê",  u"e",  u"ô",  u"o", u"ơ"};
/// Finals in match order: eight consonants, then four glides.
inline constexpr std::array<std::u16string_view, 12> kFinals = {
    u"ch", u"ng", u"nh", u"p", u"t", u"c", u"m", u"n", u"i", u"y", u"u", u"o"};

inline constexpr int kNone = -1;

/// The index of a spelling in one of the lists, kNone when missing.
template <std::size_t N>
constexpr int SpellingIndex(const std::array<std::u16string_view, N>& list,
                            std::u16string_view spelling) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == spelling)
            return static_cast<int>(i);
    return kNone;
}

/// Entries the reading rules test by name.
inline constexpr int kOnsetH = SpellingIndex(kOnsets, u"h");
inline constexpr int kOnsetV = SpellingIndex(kOnsets, u"v");
inline constexpr int kMedialUye = SpellingIndex(kMedials, u"uyê");
inline constexpr int kNucleusA = SpellingIndex(kNuclei, u"a");
inline constexpr int kNucleusE = SpellingIndex(kNuclei, u"ê");
inline constexpr int kNucleusI = SpellingIndex(kNuclei, u"i");
inline constexpr int kFinalCh = SpellingIndex(kFinals, u"ch");
inline constexpr int kFinalNh = SpellingIndex(kFinals, u"nh");
inline constexpr int kFinalT = SpellingIndex(kFinals, u"t");
inline constexpr int kFinalN = SpellingIndex(kFinals, u"n");
/// The diphthongs ia, iê, yê, ua, uô, ưa, ươ head the nucleus list.
inline constexpr int kDiphthongCount = 7;

enum class RhymeKind { Nucleus, Medial };

/// The pieces of an analysed syllable, as indices into the spelling lists.
struct SyllableParts {
    int onset = kNone; ///< index into kOnsets, or kNone
    RhymeKind rhymeKind = RhymeKind::Nucleus;
    int rhyme = 0;     ///< index into kNuclei or kMedials, by rhymeKind
    int final = kNone; ///< index into kFinals, or kNone (open syllable)
    int tone = 1;      ///< tone number 1-6

    bool HasOnset() const { return onset != kNone; }
    bool IsOpen() const { return final == kNone; }
    bool IsMedial() const { return rhymeKind == RhymeKind::Medial; }
    std::u16string_view Onset() const {
        return HasOnset() ? kOnsets[onset] : std::u16string_view();
    }
    std::u16string_view Rhyme() const { return IsMedial() ? kMedials[rhyme] : kNuclei[rhyme]; }
    std::u16string_view Final() const { return IsOpen() ? std::u16string_view() : kFinals[final]; }
    /// First letter of the final, 0 in an open syllable.
    char16_t FinalLetter() const { return IsOpen() ? char16_t(0) : kFinals[final][0]; }
    bool IsNucleus(int index) const { return !IsMedial() && rhyme == index; }
    /// The seven diphthongs and uyê: the rhymes that carry two vowel letters.
    bool HasTwoLetterRhyme() const {
        return IsMedial() ? rhyme == kMedialUye : rhyme < kDiphthongCount;
    }

    bool operator==(const SyllableParts&) const = default;
};

/// False when the word holds one of the letters f, j, w, z.
bool IsVietnameseSpelling(std::u16string_view word);
/// Doubles the i of "gi" where it is both part of the onset and the vowel
/// (gi -> gii, gin -> giin, giêng -> giiêng).
std::u16string AdjustGi(std::u16string_view word);
/// Northern reading of ươu and ưu as iêu and iu.
std::u16string MergeNorthernRhymes(std::u16string_view word);
/// Cuts the word into onset, rhyme and final; nothing when it does not fit.
std::optional<SyllableParts> AnalyseSyllable(std::u16string_view word, int tone);

} // namespace miraku::viet

namespace miraku::viet::detail {

/// AdjustGi and MergeNorthernRhymes for the reader: the word itself when it
/// does not change, else the changed word, written into a buffer the caller reuses.
std::u16string_view AdjustGi(std::u16string_view word, std::u16string& buffer);
std::u16string_view MergeNorthernRhymes(std::u16string_view word, std::u16string& buffer);

} // namespace miraku::viet::detail
