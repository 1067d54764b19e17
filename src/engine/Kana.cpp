#include "engine/Kana.h"

#include "engine/KanaTables.h"

#include <algorithm>

namespace miraku::viet {

namespace {

constexpr char16_t kLongMark = u'ー';
constexpr char16_t kSmallI = u'ィ';
// Tone 4 between the vowel part and a final part, and after an open vowel.
constexpr char16_t kClosedTilde = u'~';
constexpr char16_t kOpenTilde = u'～';
// Signs appended for tones 1-6 (tone 4 is placed by its own rule).
constexpr char16_t kToneSigns[7] = {0, 0, u'↘', u'_', 0, u'↗', u'・'};

// The finals whose first letter selects reading A of a southern two-way cell,
// by the column that holds the cell: iê, yê, uô and ươ of the general tables
// (the other nuclei have no two-way cells), and uyê of the medial tables.
// clang-format off
constexpr std::u16string_view kNucleusChoiceLetters[19] = {
    // ia   iê         yê         ua    uô     ưa    ươ
    u"",    u"mpunct", u"mpunct", u"",  u"mi", u"",  u"mpiu",
};
// clang-format on
constexpr std::u16string_view kUyeChoiceLetters = u"mpunct";

// The reading under construction, written in place at the memory it is
// given (room for kCapacity characters): no allocation, and no copy after.
class Buffer {
public:
    explicit Buffer(char16_t* chars) : m_chars(chars) {}

    void Append(std::u16string_view text) {
        // A plain loop: a call of memmove costs more than these few characters.
        const std::size_t count = std::min(text.size(), kCapacity - m_size);
        for (std::size_t i = 0; i < count; ++i)
            m_chars[m_size + i] = text[i];
        m_size += count;
    }
    void Append(char16_t c) {
        if (m_size < kCapacity)
            m_chars[m_size++] = c;
    }
    void InsertBeforeLast(char16_t c) {
        if (m_size == 0 || m_size >= kCapacity)
            return;
        m_chars[m_size] = m_chars[m_size - 1];
        m_chars[m_size - 1] = c;
        ++m_size;
    }
    void ReplaceSecondToLast(char16_t c) { m_chars[m_size - 2] = c; }
    /// Each "ィィ" becomes "ィ", leftmost first, without overlaps.
    void CollapseDoubleSmallI() {
        if (View().find(kSmallI) == std::u16string_view::npos)
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_size; ++i) {
            m_chars[kept++] = m_chars[i];
            if (m_chars[i] == kSmallI && i + 1 < m_size && m_chars[i + 1] == kSmallI)
                ++i;
        }
        m_size = kept;
    }
    std::u16string_view View() const { return {m_chars, m_size}; }
    char16_t* End() const { return m_chars + m_size; }

private:
    static constexpr std::size_t kCapacity = detail::kMaxSyllableKana;
    char16_t* m_chars;
    std::size_t m_size = 0;
};

// The partner rows that share a sound: ng/ngh and g/gh, each standing before
// the vowels the other does not.
constexpr int kPartnerRows[][2] = {
    {SpellingIndex(kOnsets, u"ng"), SpellingIndex(kOnsets, u"ngh")},
    {SpellingIndex(kOnsets, u"g"), SpellingIndex(kOnsets, u"gh")},
};

int PartnerRow(int row) {
    for (const auto& pair : kPartnerRows) {
        if (row == pair[0])
            return pair[1];
        if (row == pair[1])
            return pair[0];
    }
    return row;
}

int SouthRow(const SyllableParts& parts, const ReadingOptions& options) {
    if (parts.onset != kOnsetV)
        return parts.onset;
    const int sv = options.svIndex >= 0 && options.svIndex <= 2 ? options.svIndex : 0;
    return kana::kSouthVRow + sv;
}

// A two-way cell "A/B": A when the final's first letter is in `letters`.
// Two-way cells stand only in the southern tables, in the columns that name
// letters to choose by; other cells are taken without a search for the slash.
std::u16string_view ChooseReading(std::u16string_view cell, std::u16string_view letters,
                                  char16_t finalLetter) {
    if (letters.empty())
        return cell;
    const std::size_t slash = cell.find(u'/');
    if (slash == std::u16string_view::npos)
        return cell;
    const bool first = finalLetter != 0 && letters.find(finalLetter) != std::u16string_view::npos;
    return first ? cell.substr(0, slash) : cell.substr(slash + 1);
}

std::u16string_view VowelPart(const SyllableParts& parts, const ReadingOptions& options) {
    const bool north = options.dialect == Dialect::North;
    if (!parts.HasOnset())
        return north ? kana::kNorthVowelInitial[parts.rhyme]
                     : kana::kSouthVowelInitial[parts.rhyme];
    const int row = north ? parts.onset : SouthRow(parts, options);
    if (parts.IsMedial()) {
        const std::u16string_view cell =
            north ? kana::kNorthMedial[row][parts.rhyme] : kana::kSouthMedial[row][parts.rhyme];
        return parts.rhyme == kMedialUye && !north
                   ? ChooseReading(cell, kUyeChoiceLetters, parts.FinalLetter())
                   : cell;
    }
    const auto cellAt = [&](int r) {
        return north ? kana::kNorthGeneral[r][parts.rhyme] : kana::kSouthGeneral[r][parts.rhyme];
    };
    std::u16string_view cell = cellAt(row);
    // An empty cell (ng before i after the northern merge of ưu) is read with
    // the partner row so the onset is never lost.
    if (cell.empty())
        cell = cellAt(PartnerRow(row));
    return north ? cell
                 : ChooseReading(cell, kNucleusChoiceLetters[parts.rhyme], parts.FinalLetter());
}

std::u16string_view FinalPart(const SyllableParts& parts, Dialect dialect) {
    if (parts.IsOpen())
        return {};
    if (dialect == Dialect::North)
        return kana::kNorthFinals[parts.final]
                                 [parts.IsNucleus(kNucleusA) || parts.IsNucleus(kNucleusE)];
    return kana::kSouthFinals[parts.final]
                             [parts.IsNucleus(kNucleusI) || parts.IsNucleus(kNucleusE)];
}

} // namespace

char16_t* detail::WriteKana(const SyllableParts& parts, const ReadingOptions& options,
                            char16_t* out) {
    const std::u16string_view vowel = VowelPart(parts, options);
    const bool twoLetter = parts.HasTwoLetterRhyme();
    const bool longTwoLetter = twoLetter && vowel.size() >= 2;
    Buffer reading(out);
    reading.Append(vowel);
    if (parts.IsOpen()) {
        if (longTwoLetter && parts.tone != 6)
            reading.InsertBeforeLast(kLongMark);
        else if (!twoLetter && parts.tone != 4 && parts.tone != 6)
            reading.Append(kLongMark);
    }
    const std::u16string_view final = FinalPart(parts, options.dialect);
    if (parts.tone == 4) {
        if (!parts.IsOpen()) {
            // Closed: the tilde stands between the vowel part and the final part.
            reading.Append(kClosedTilde);
            reading.Append(final);
        } else if (longTwoLetter) {
            // The long mark before the last vowel kana turns into the tilde.
            reading.ReplaceSecondToLast(kOpenTilde);
        } else {
            reading.Append(kOpenTilde);
        }
    } else {
        reading.Append(final);
        if (const char16_t sign = KanaToneSign(parts.tone))
            reading.Append(sign);
    }
    reading.CollapseDoubleSmallI();
    return reading.End();
}

void detail::AppendKana(const SyllableParts& parts, const ReadingOptions& options,
                        std::u16string& out) {
    char16_t kana[kMaxSyllableKana];
    out.append(kana, WriteKana(parts, options, kana));
}

char16_t KanaToneSign(int tone) {
    return tone >= 2 && tone <= 6 ? kToneSigns[tone] : 0;
}

std::u16string KanaOfSyllable(const SyllableParts& parts, const ReadingOptions& options) {
    std::u16string out;
    detail::AppendKana(parts, options, out);
    return out;
}

} // namespace miraku::viet
