#include "engine/Reading.h"

#include "engine/Ipa.h"
#include "engine/Kana.h"
#include "engine/Syllable.h"

#include <cstdint>
#include <vector>

namespace miraku::viet {

namespace {

// Words are separated by runs of U+0001-U+0020 (U+0000 belongs to a word).
bool IsSeparator(char16_t c) {
    return c >= 0x01 && c <= 0x20;
}

void TrimEnds(std::u16string& line) {
    std::size_t end = line.size();
    while (end > 0 && IsTrimmed(line[end - 1]))
        --end;
    line.resize(end);
    std::size_t begin = 0;
    while (begin < line.size() && IsTrimmed(line[begin]))
        ++begin;
    line.erase(0, begin);
}

// The per-word texts of one reading, reused from word to word.
struct WordBuffers {
    std::u16string toneless;
    std::u16string adjusted;
    std::u16string merged;
};

bool AppendSpecialWord(std::u16string_view word, int tone, Dialect dialect, Reading& lines) {
    if (word.size() < 2 || word.size() > 4)
        return false;
    if (word == u"liên" && dialect == Dialect::South) {
        lines.ipa += u"li";
        if (const char16_t mark = IpaToneMark(tone))
            lines.ipa += mark;
        lines.ipa += u"en";
        if (tone == 4) {
            lines.kana += u"リエ~ン";
        } else {
            lines.kana += u"リエン";
            if (const char16_t sign = KanaToneSign(tone))
                lines.kana += sign;
        }
        return true;
    }
    if (word == u"alô") {
        lines.ipa += u"aloː";
        lines.kana += u"アロー";
        return true;
    }
    if (word == u"oan" && tone == 5) {
        lines.ipa += u"o\u0301an";
        lines.kana += u"オアン↗";
        return true;
    }
    if (word == u"oe" && tone == 6) {
        lines.ipa += u"o\u0323ɛ";
        lines.kana += u"オエ・";
        return true;
    }
    return false;
}

bool IsForeignLetter(char16_t c) {
    return c == u'f' || c == u'j' || c == u'w' || c == u'z';
}

void ReadWord(std::u16string_view word, const ReadingOptions& options, WordBuffers& buffers,
              Reading& lines) {
    // One pass: the toneless word, its tone, and whether it holds a letter
    // that Vietnamese does not write.
    std::u16string& toneless = buffers.toneless;
    toneless.resize(word.size());
    char16_t* next = toneless.data();
    int tone = 1;
    bool foreign = false;
    bool gi = false;    // AdjustGi has something to look at
    bool uHorn = false; // so has MergeNorthernRhymes
    char16_t previous = 0;
    for (const char16_t c : word) {
        if (const int t = ToneOfMark(c)) {
            tone = t;
            continue;
        }
        *next++ = c;
        foreign = foreign || IsForeignLetter(c);
        gi = gi || (previous == u'g' && c == u'i');
        uHorn = uHorn || c == u'ư';
        previous = c;
    }
    toneless.resize(static_cast<std::size_t>(next - toneless.data()));
    if (foreign) {
        lines.ipa += toneless;
        lines.kana += toneless;
        return;
    }
    if (AppendSpecialWord(toneless, tone, options.dialect, lines))
        return;
    std::u16string_view spelling = toneless;
    if (gi)
        spelling = detail::AdjustGi(spelling, buffers.adjusted);
    if (uHorn && options.dialect == Dialect::North)
        spelling = detail::MergeNorthernRhymes(spelling, buffers.merged);
    if (const std::optional<SyllableParts> parts = AnalyseSyllable(spelling, tone)) {
        detail::AppendIpa(*parts, options, lines.ipa);
        detail::AppendKana(*parts, options, lines.kana);
    } else {
        lines.ipa += spelling;
        lines.kana += spelling;
    }
}

// The readings of the words already read in one text. A word's reading
// depends only on its spelling and the options, and running text repeats its
// syllables, so a repeated word copies its first reading. A fixed-size open
// hash table; when it fills up, later words are simply read again.
class ReadingMemo {
public:
    static constexpr std::size_t kMinText = 1024; // shorter texts are read directly
    static constexpr std::size_t kMaxWord = 16;   // longer words are not kept

    /// A word's place in the text and its readings' places in the lines.
    struct Entry {
        std::uint32_t word = 0, wordSize = 0;
        std::uint32_t ipa = 0, ipaSize = 0;
        std::uint32_t kana = 0, kanaSize = 0;
    };

    explicit ReadingMemo(std::u16string_view text) : m_text(text), m_slots(kSlots) {}

    /// The entry of the word at `at`, or null; `slot` is where to add it.
    const Entry* Find(std::size_t at, std::size_t size, std::size_t& slot) const {
        const std::u16string_view word = m_text.substr(at, size);
        for (slot = Hash(word) & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
            const Entry& entry = m_slots[slot];
            if (entry.wordSize == 0)
                return nullptr;
            if (m_text.substr(entry.word, entry.wordSize) == word)
                return &entry;
        }
    }

    void Add(std::size_t slot, const Entry& entry) {
        if (m_used >= kSlots / 2)
            return;
        m_slots[slot] = entry;
        ++m_used;
    }

private:
    static constexpr std::size_t kSlots = 16384;

    static std::size_t Hash(std::u16string_view word) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char16_t c : word)
            hash = (hash ^ c) * 1099511628211ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }

    std::u16string_view m_text;
    std::vector<Entry> m_slots;
    std::size_t m_used = 0;
};

// Appends a piece of the line that is already in it.
void AppendOwn(std::u16string& line, std::size_t at, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        line.push_back(line[at + i]);
}

Reading ReadText(std::u16string_view prepared, const ReadingOptions& options) {
    Reading lines;
    // A reading is about as long as its word.
    lines.ipa.reserve(prepared.size() + prepared.size() / 4);
    lines.kana.reserve(prepared.size() + prepared.size() / 4);
    WordBuffers buffers;
    std::optional<ReadingMemo> memo;
    // Offsets in the memo are 32-bit.
    if (prepared.size() >= ReadingMemo::kMinText && prepared.size() < (1u << 30))
        memo.emplace(prepared);
    for (std::size_t i = 0; i < prepared.size();) {
        if (IsSeparator(prepared[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < prepared.size() && !IsSeparator(prepared[end]))
            ++end;
        lines.ipa += u' ';
        lines.kana += u' ';
        const std::size_t size = end - i;
        std::size_t slot = 0;
        const ReadingMemo::Entry* known =
            memo && size <= ReadingMemo::kMaxWord ? memo->Find(i, size, slot) : nullptr;
        if (known != nullptr) {
            AppendOwn(lines.ipa, known->ipa, known->ipaSize);
            AppendOwn(lines.kana, known->kana, known->kanaSize);
        } else {
            const std::size_t ipa = lines.ipa.size();
            const std::size_t kana = lines.kana.size();
            ReadWord(prepared.substr(i, size), options, buffers, lines);
            if (memo && size <= ReadingMemo::kMaxWord)
                memo->Add(slot, {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(size),
                                 static_cast<std::uint32_t>(ipa),
                                 static_cast<std::uint32_t>(lines.ipa.size() - ipa),
                                 static_cast<std::uint32_t>(kana),
                                 static_cast<std::uint32_t>(lines.kana.size() - kana)});
        }
        i = end;
    }
    TrimEnds(lines.ipa);
    TrimEnds(lines.kana);
    return lines;
}

} // namespace

std::optional<Reading> SpecialWordReading(std::u16string_view word, int tone, Dialect dialect) {
    Reading lines;
    if (!AppendSpecialWord(word, tone, dialect, lines))
        return std::nullopt;
    return lines;
}

Reading ReadNorth(std::u16string_view prepared) {
    return ReadText(prepared, ReadingOptions{Dialect::North, 2});
}

Reading ReadSouth(std::u16string_view prepared, int svIndex) {
    return ReadText(prepared, ReadingOptions{Dialect::South, svIndex});
}

std::optional<Reading> PronounceText(std::u16string_view text, const ReadingOptions& options) {
    const std::u16string prepared = PrepareForReading(text);
    if (prepared.empty())
        return std::nullopt;
    return options.dialect == Dialect::South ? ReadSouth(prepared, options.svIndex)
                                             : ReadNorth(prepared);
}

} // namespace miraku::viet
