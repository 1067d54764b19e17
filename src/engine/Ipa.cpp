#include "engine/Ipa.h"

namespace miraku::viet {

namespace {

constexpr char16_t kLengthMark = u'ː';

// IPA tone marks by tone number; tone 3 is written with the breve below.
constexpr char16_t kIpaToneMarks[7] = {0, 0, 0x0300, 0x032E, 0x0303, 0x0301, 0x0323};

// Onset pieces in the order of kOnsets.
// clang-format off
constexpr std::u16string_view kNorthOnsets[27] = {
    u"ŋ", u"c", u"c", u"z", u"ɣ", u"x", u"ŋ", u"ɲ", u"kw", u"tʰ", u"f", u"b", u"k", u"k",
    u"z", u"z", u"d", u"ɣ", u"h", u"l", u"m", u"n", u"p", u"s", u"s", u"t", u"v"};
constexpr std::u16string_view kSouthOnsets[27] = {
    u"ŋ", u"c", u"tʂ", u"j", u"ɣ", u"x", u"ŋ", u"ɲ", u"w", u"tʰ", u"f", u"b", u"k", u"k",
    u"j", u"r", u"d", u"ɣ", u"h", u"l", u"m", u"n", u"p", u"ʂ", u"s", u"t", u"ʒ"};
// Southern v by svIndex: 0 "v-j", 1 "v-y", 2 "v-v".
constexpr std::u16string_view kSouthV[3] = {u"ʒ", u"j", u"v"};

// Rhyme pieces in the order of kMedials and kNuclei (both dialects).
constexpr std::u16string_view kMedialPieces[8] = {
    u"wie", u"wa", u"wa", u"wə", u"wi", u"we", u"wɛ", u"wə"};
constexpr std::u16string_view kNucleusPieces[19] = {
    u"iə", u"ie", u"ie", u"uə", u"uo", u"ɯə", u"ɯə", u"a", u"a", u"ə",
    u"i", u"i", u"u", u"ɯ", u"e", u"ɛ", u"o", u"ɔ", u"ə"};

// Final pieces in the order of kFinals, before the context rules.
constexpr std::u16string_view kNorthFinals[12] = {
    u"c", u"ŋ", u"ɲ", u"p", u"t", u"k", u"m", u"n", u"y", u"y", u"w", u"w"};
constexpr std::u16string_view kSouthFinals[12] = {
    u"t", u"ŋ", u"n", u"p", u"k", u"k", u"m", u"ŋ", u"y", u"y", u"w", u"w"};
// clang-format on

// A rhyme piece under construction: a few characters, no allocation.
class Piece {
public:
    explicit Piece(std::u16string_view text) : m_size(text.size()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            m_chars[i] = text[i];
    }
    std::size_t Size() const { return m_size; }
    void Insert(std::size_t at, char16_t c) {
        for (std::size_t i = m_size; i > at; --i)
            m_chars[i] = m_chars[i - 1];
        m_chars[at] = c;
        ++m_size;
    }
    void Append(char16_t c) { m_chars[m_size++] = c; }
    std::u16string_view View() const { return {m_chars, m_size}; }

private:
    char16_t m_chars[8] = {};
    std::size_t m_size;
};

bool Contains(std::u16string_view letters, char16_t c) {
    return c != 0 && letters.find(c) != std::u16string_view::npos;
}

std::u16string_view OnsetPiece(const SyllableParts& parts, const ReadingOptions& options) {
    if (!parts.HasOnset())
        return {};
    if (options.dialect == Dialect::North)
        return kNorthOnsets[parts.onset];
    // In the South h is silent before a w-glide: hoa is read waː.
    if (parts.IsMedial() && parts.onset == kOnsetH)
        return {};
    if (parts.onset == kOnsetV)
        return options.svIndex >= 0 && options.svIndex <= 2 ? kSouthV[options.svIndex] : kSouthV[0];
    return kSouthOnsets[parts.onset];
}

// The southern single vowels of the diphthongs before some finals.
// Rhyme -> the finals (by first letter) before which it becomes a single vowel.
struct SingleVowel {
    std::u16string_view rhyme;
    std::u16string_view letters;
    std::u16string_view piece;
};
constexpr SingleVowel kSouthernSingleNuclei[] = {
    {u"iê", u"mpunct", u"i"},
    {u"yê", u"mpunct", u"i"},
    {u"uô", u"mi", u"u"},
    {u"ươ", u"mpiu", u"ɯ"},
};
constexpr SingleVowel kSouthernSingleUye = {u"uyê", u"mpunct", u"we"};

std::u16string_view SouthernRhymeBefore(const SyllableParts& parts) {
    const char16_t letter = parts.FinalLetter();
    if (parts.IsMedial())
        return parts.rhyme == kMedialUye && Contains(kSouthernSingleUye.letters, letter)
                   ? kSouthernSingleUye.piece
                   : u"";
    if (parts.rhyme >= kDiphthongCount)
        return {};
    const std::u16string_view rhyme = parts.Rhyme();
    for (const SingleVowel& entry : kSouthernSingleNuclei)
        if (entry.rhyme == rhyme)
            return Contains(entry.letters, letter) ? entry.piece : u"";
    return {};
}

std::u16string_view BaseRhymePiece(const SyllableParts& parts, Dialect dialect) {
    if (dialect == Dialect::South && !parts.IsOpen()) {
        const std::u16string_view single = SouthernRhymeBefore(parts);
        if (!single.empty())
            return single;
    }
    return parts.IsMedial() ? kMedialPieces[parts.rhyme] : kNucleusPieces[parts.rhyme];
}

Piece RhymePiece(const SyllableParts& parts, Dialect dialect) {
    Piece piece(BaseRhymePiece(parts, dialect));
    // Open syllables are long, except under the dot below. uyê (never written
    // without a final) keeps its piece as it is.
    if (parts.IsOpen() && parts.tone != 6 && !(parts.IsMedial() && parts.rhyme == kMedialUye)) {
        if (!parts.IsMedial() && parts.HasTwoLetterRhyme())
            piece.Insert(1, kLengthMark);
        else
            piece.Append(kLengthMark);
    }
    if (IpaToneMark(parts.tone) != 0) {
        const std::size_t at = parts.IsMedial() ? 2 : 1;
        piece.Insert(at < piece.Size() ? at : piece.Size(), IpaToneMark(parts.tone));
    }
    return piece;
}

bool EndsInAOrE(std::u16string_view rhyme) {
    return rhyme.ends_with(u'a') || rhyme.ends_with(u'ê');
}

bool IsExactlyIOrE(const SyllableParts& parts) {
    return parts.IsNucleus(kNucleusI) || parts.IsNucleus(kNucleusE);
}

std::u16string_view FinalPiece(const SyllableParts& parts, Dialect dialect) {
    if (parts.IsOpen())
        return {};
    if (dialect == Dialect::North) {
        if ((parts.final == kFinalCh || parts.final == kFinalNh) && EndsInAOrE(parts.Rhyme()))
            return parts.final == kFinalCh ? u"ic" : u"iɲ";
        return kNorthFinals[parts.final];
    }
    if ((parts.final == kFinalT || parts.final == kFinalN) && IsExactlyIOrE(parts))
        return parts.final == kFinalT ? u"t" : u"n";
    return kSouthFinals[parts.final];
}

} // namespace

char16_t IpaToneMark(int tone) {
    return tone >= 2 && tone <= 6 ? kIpaToneMarks[tone] : 0;
}

namespace {

char16_t* Write(std::u16string_view piece, char16_t* out) {
    for (const char16_t c : piece)
        *out++ = c;
    return out;
}

} // namespace

char16_t* detail::WriteIpa(const SyllableParts& parts, const ReadingOptions& options,
                           char16_t* out) {
    // Onset and final pieces take two characters at most, the rhyme piece eight.
    out = Write(OnsetPiece(parts, options), out);
    out = Write(RhymePiece(parts, options.dialect).View(), out);
    return Write(FinalPiece(parts, options.dialect), out);
}

void detail::AppendIpa(const SyllableParts& parts, const ReadingOptions& options,
                       std::u16string& out) {
    char16_t ipa[kMaxSyllableIpa];
    out.append(ipa, WriteIpa(parts, options, ipa));
}

std::u16string IpaOfSyllable(const SyllableParts& parts, const ReadingOptions& options) {
    std::u16string out;
    detail::AppendIpa(parts, options, out);
    return out;
}

} // namespace miraku::viet
