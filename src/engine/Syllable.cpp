#include "engine/Syllable.h"

#include "engine/Letters.h"

#include <cstdint>
#include <vector>

namespace miraku::viet {

namespace {

// "gi" before each consonant final, in the order they are tried, and the same
// with the vowel i doubled.
constexpr std::u16string_view kGiBeforeFinal[8] = {u"gich", u"ging", u"ginh", u"gip",
                                                   u"git",  u"gic",  u"gim",  u"gin"};
constexpr std::u16string_view kGiiBeforeFinal[8] = {u"giich", u"giing", u"giinh", u"giip",
                                                    u"giit",  u"giic",  u"giim",  u"giin"};

// The entries of each list grouped by first letter, in list order, each with
// its letters packed into one number, so a match tries only the few spellings
// that can fit and compares each in one step. No spelling is longer than three.
constexpr std::size_t kMaxSpelling = 3;
constexpr int kLetterKeys = 26 + 7;
constexpr int kMaxPerLetter = 6;

struct Candidate {
    std::int8_t entry = -1;
    std::uint8_t size = 0;
    std::uint64_t letters = 0;
};
using LetterIndex = std::array<std::array<Candidate, kMaxPerLetter>, kLetterKeys>;

// Keys: a-z, then the other letters that begin a spelling.
constexpr int LetterKey(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    switch (c) {
    case u'đ':
        return 26;
    case u'ă':
        return 27;
    case u'â':
        return 28;
    case u'ê':
        return 29;
    case u'ô':
        return 30;
    case u'ơ':
        return 31;
    case u'ư':
        return 32;
    default:
        return kNone;
    }
}

// Up to the first three letters, 16 bits each, the first in the lowest bits.
constexpr std::uint64_t Pack(std::u16string_view text) {
    std::uint64_t packed = text.empty() ? 0 : text[0];
    if (text.size() > 1)
        packed |= std::uint64_t(text[1]) << 16;
    if (text.size() > 2)
        packed |= std::uint64_t(text[2]) << 32;
    return packed;
}

constexpr std::uint64_t Mask(std::size_t size) {
    return (std::uint64_t(1) << (16 * size)) - 1;
}

template <std::size_t N>
constexpr LetterIndex BuildLetterIndex(const std::array<std::u16string_view, N>& list) {
    LetterIndex index{};
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i].size() > kMaxSpelling)
            throw "spelling too long";
        auto& slots = index[LetterKey(list[i][0])];
        std::size_t free = 0;
        while (slots[free].entry != -1)
            ++free;
        slots[free] = {static_cast<std::int8_t>(i), static_cast<std::uint8_t>(list[i].size()),
                       Pack(list[i])};
    }
    return index;
}

constexpr LetterIndex kOnsetIndex = BuildLetterIndex(kOnsets);
constexpr LetterIndex kMedialIndex = BuildLetterIndex(kMedials);
constexpr LetterIndex kNucleusIndex = BuildLetterIndex(kNuclei);
constexpr LetterIndex kFinalIndex = BuildLetterIndex(kFinals);

// Index of the first spelling of the list behind `index` that `text` begins with, or kNone.
int FirstPrefix(const LetterIndex& index, std::u16string_view text) {
    if (text.empty())
        return kNone;
    const int key = LetterKey(text[0]);
    if (key == kNone)
        return kNone;
    const std::uint64_t letters = Pack(text);
    for (const Candidate& candidate : index[key]) {
        if (candidate.entry < 0)
            break;
        if (candidate.size <= text.size() && (letters & Mask(candidate.size)) == candidate.letters)
            return candidate.entry;
    }
    return kNone;
}

} // namespace

bool IsVietnameseSpelling(std::u16string_view word) {
    for (const char16_t c : word)
        if (c == u'f' || c == u'j' || c == u'w' || c == u'z')
            return false;
    return true;
}

std::u16string_view detail::AdjustGi(std::u16string_view word, std::u16string& buffer) {
    if (word.find(u"gi") == std::u16string_view::npos)
        return word;
    buffer.clear();
    if (AppendReplaced(buffer, word, u"giê", u"giiê"))
        return buffer;
    if (word == u"gi")
        return u"gii";
    for (std::size_t i = 0; i < std::size(kGiBeforeFinal); ++i) {
        buffer.clear();
        if (AppendReplaced(buffer, word, kGiBeforeFinal[i], kGiiBeforeFinal[i]))
            return buffer;
    }
    return word;
}

std::u16string_view detail::MergeNorthernRhymes(std::u16string_view word, std::u16string& buffer) {
    if (word.find(u"ưu") == std::u16string_view::npos &&
        word.find(u"ươu") == std::u16string_view::npos)
        return word;
    // ươu -> iêu, then ưu -> iu. Neither replacement can create or cut an
    // occurrence of the other spelling, so one pass trying both does the same.
    buffer.clear();
    for (std::size_t i = 0; i < word.size();) {
        const std::u16string_view rest = word.substr(i);
        if (rest.starts_with(u"ươu")) {
            buffer += u"iêu";
            i += 3;
        } else if (rest.starts_with(u"ưu")) {
            buffer += u"iu";
            i += 2;
        } else {
            buffer += word[i++];
        }
    }
    return buffer;
}

std::u16string AdjustGi(std::u16string_view word) {
    std::u16string buffer;
    return std::u16string(detail::AdjustGi(word, buffer));
}

std::u16string MergeNorthernRhymes(std::u16string_view word) {
    std::u16string buffer;
    return std::u16string(detail::MergeNorthernRhymes(word, buffer));
}

namespace {

// The cut itself: the first onset that fits, then the first rhyme, then a
// final that takes the rest exactly.
std::optional<SyllableParts> CutSyllable(std::u16string_view word) {
    SyllableParts parts;
    parts.onset = FirstPrefix(kOnsetIndex, word);
    std::u16string_view rest = word;
    if (parts.HasOnset()) {
        rest.remove_prefix(kOnsets[parts.onset].size());
        if (rest.empty())
            return std::nullopt;
        parts.rhyme = FirstPrefix(kMedialIndex, rest);
        if (parts.rhyme != kNone)
            parts.rhymeKind = RhymeKind::Medial;
    }
    if (!parts.IsMedial()) {
        parts.rhyme = FirstPrefix(kNucleusIndex, rest);
        if (parts.rhyme == kNone)
            return std::nullopt;
    }
    rest.remove_prefix(parts.Rhyme().size());
    if (rest.empty())
        return parts;
    parts.final = FirstPrefix(kFinalIndex, rest);
    if (parts.final == kNone || rest.size() != kFinals[parts.final].size())
        return std::nullopt;
    return parts;
}

// The letters the spelling lists are written with, each as a number 1-31;
// 0 for every other character.
constexpr std::u16string_view kSpellingLetters = u"abcdeghiklmnopqrstuvxyđăâêôơư";
constexpr char16_t kEndLetterCodes = 0x01B1;
constexpr auto kLetterCodes = [] {
    std::array<std::uint8_t, kEndLetterCodes> codes{};
    for (std::size_t i = 0; i < kSpellingLetters.size(); ++i)
        codes[kSpellingLetters[i]] = static_cast<std::uint8_t>(i + 1);
    return codes;
}();
static_assert(kSpellingLetters.size() <= 31);

// Every spelling the cut accepts is an onset (or none), a rhyme and a final
// (or none) of the lists put together, so there are fewer than 10 000 of them,
// none longer than eight letters. They are all cut once, the first time a
// word is analysed, into an open hash table that then answers with one
// lookup; a spelling the table does not hold is not a syllable. A slot is one
// number: the spelling (five bits a letter, and its length) and its cut, so
// the whole table takes 128 KB and stays in the cache.
class SpellingTable {
public:
    SpellingTable() {
        std::u16string spelling;
        for (int onset = kNone; onset < int(kOnsets.size()); ++onset)
            for (int rhyme = 0; rhyme < int(kMedials.size() + kNuclei.size()); ++rhyme)
                for (int final = kNone; final < int(kFinals.size()); ++final) {
                    spelling.clear();
                    if (onset != kNone)
                        spelling += kOnsets[onset];
                    spelling += rhyme < int(kMedials.size()) ? kMedials[rhyme]
                                                             : kNuclei[rhyme - kMedials.size()];
                    if (final != kNone)
                        spelling += kFinals[final];
                    if (const std::optional<SyllableParts> parts = CutSyllable(spelling))
                        Add(KeyOf(spelling), *parts);
                }
    }

    std::optional<SyllableParts> Find(std::u16string_view spelling) const {
        const std::uint64_t key = KeyOf(spelling);
        if (key == 0)
            return std::nullopt;
        for (std::size_t slot = Hash(key) & kMask;; slot = (slot + 1) & kMask) {
            const std::uint64_t value = m_slots[slot];
            if (value == 0)
                return std::nullopt;
            if ((value & kKeyBits) == key)
                return PartsOf(value);
        }
    }

private:
    static constexpr std::size_t kMaxLetters = 8;
    static constexpr std::size_t kSlots = std::size_t(1) << 14;
    static constexpr std::size_t kMask = kSlots - 1;
    // Bits 0-39: the letters; 40-43: the length; 44-58: the cut.
    static constexpr int kSizeShift = 40;
    static constexpr int kPartsShift = 44;
    static constexpr std::uint64_t kKeyBits = (std::uint64_t(1) << kPartsShift) - 1;

    // The key of a spelling, 0 when it is empty, too long or holds a
    // character the lists do not.
    static std::uint64_t KeyOf(std::u16string_view spelling) {
        if (spelling.empty() || spelling.size() > kMaxLetters)
            return 0;
        std::uint64_t key = std::uint64_t(spelling.size()) << kSizeShift;
        for (std::size_t i = 0; i < spelling.size(); ++i) {
            const char16_t c = spelling[i];
            const std::uint64_t code = c < kEndLetterCodes ? kLetterCodes[c] : 0;
            if (code == 0)
                return 0;
            key |= code << (5 * i);
        }
        return key;
    }

    static std::size_t Hash(std::uint64_t key) {
        const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 40);
    }

    // The cut in 15 bits: onset + 1 (5), medial (1), rhyme (5), final + 1 (4).
    static std::uint64_t PartsBits(const SyllableParts& parts) {
        return std::uint64_t(parts.onset + 1) | std::uint64_t(parts.IsMedial()) << 5 |
               std::uint64_t(parts.rhyme) << 6 | std::uint64_t(parts.final + 1) << 11;
    }
    static SyllableParts PartsOf(std::uint64_t value) {
        const std::uint64_t bits = value >> kPartsShift;
        SyllableParts parts;
        parts.onset = static_cast<int>(bits & 31) - 1;
        parts.rhymeKind = (bits >> 5) & 1 ? RhymeKind::Medial : RhymeKind::Nucleus;
        parts.rhyme = static_cast<int>((bits >> 6) & 31);
        parts.final = static_cast<int>((bits >> 11) & 15) - 1;
        return parts;
    }

    void Add(std::uint64_t key, const SyllableParts& parts) {
        std::size_t slot = Hash(key) & kMask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & kMask;
        m_slots[slot] = key | PartsBits(parts) << kPartsShift;
    }

    std::vector<std::uint64_t> m_slots = std::vector<std::uint64_t>(kSlots);
};

} // namespace

std::optional<SyllableParts> AnalyseSyllable(std::u16string_view word, int tone) {
    static const SpellingTable table;
    std::optional<SyllableParts> parts = table.Find(word);
    if (parts)
        parts->tone = tone;
    return parts;
}

} // namespace miraku::viet
