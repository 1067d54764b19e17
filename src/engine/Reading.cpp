#include "engine/Reading.h"

#include "engine/Ipa.h"
#include "engine/Kana.h"
#include "engine/Syllable.h"

#include <algorithm>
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
    std::u16string prepared;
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
// depends only on its letters and the options, and running text repeats its
// syllables, so a repeated word copies its first reading. An open hash table
// that doubles when half full, up to a bound; past it, later words are simply
// read again.
class ReadingMemo {
public:
    static constexpr std::size_t kMinText = 1024; // shorter texts are read directly
    static constexpr std::size_t kMaxWord = 32;   // longer words are not kept

    static constexpr std::size_t kMaxReading = 65535; // longer readings are not kept

    /// A word's place in the text and its readings' places in the lines, in
    /// 24 bytes: the fewer cache lines the table takes, the faster a text of
    /// many different words is read. `silent`: the word prepares to nothing
    /// and is not read at all.
    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t word = 0;
        std::uint32_t ipa = 0;
        std::uint32_t kana = 0;
        std::uint16_t ipaSize = 0;
        std::uint16_t kanaSize = 0;
        std::uint8_t wordSize = 0; // 0: a free slot
        bool silent = false;
    };
    static_assert(kMaxWord <= UINT8_MAX && kMaxReading <= UINT16_MAX);

    explicit ReadingMemo(std::u16string_view text) : m_text(text), m_slots(kFirstSlots) {}

    /// The entry of `word` (a piece of the text), or null; `slot` is where to add it.
    const Entry* Find(std::u16string_view word, std::uint32_t hash, std::size_t& slot) const {
        const std::size_t mask = m_slots.size() - 1;
        for (slot = hash & mask;; slot = (slot + 1) & mask) {
            const Entry& entry = m_slots[slot];
            if (entry.wordSize == 0)
                return nullptr;
            if (entry.hash == hash && SameWord(m_text.substr(entry.word, entry.wordSize), word))
                return &entry;
        }
    }

    /// Adds the entry of a word Find did not know, at the slot it gave.
    void Add(std::size_t slot, const Entry& entry) {
        if (2 * (m_used + 1) > m_slots.size()) {
            if (m_slots.size() >= kMaxSlots)
                return;
            Grow();
            slot = FreeSlot(entry.hash);
        }
        m_slots[slot] = entry;
        ++m_used;
    }

    /// The hash Find and Add take, FNV-1a over the word's characters, in
    /// steps, so the reader computes it while it looks for the word's end.
    static constexpr std::uint64_t kHashStart = 14695981039346656037ull;
    static std::uint64_t HashStep(std::uint64_t hash, char16_t c) {
        return (hash ^ c) * 1099511628211ull;
    }
    static std::uint32_t HashEnd(std::uint64_t hash) {
        return static_cast<std::uint32_t>(hash ^ (hash >> 29));
    }

private:
    static constexpr std::size_t kFirstSlots = 1024;
    // 65 536 words, about 3 MB of slots at most.
    static constexpr std::size_t kMaxSlots = std::size_t(1) << 17;

    // Equality of two words of a few characters: a plain loop, as the
    // library's compare also orders them (two comparisons a character).
    static bool SameWord(std::u16string_view a, std::u16string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    std::size_t FreeSlot(std::uint32_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = hash & mask;
        while (m_slots[slot].wordSize != 0)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        std::vector<Entry> old(2 * m_slots.size());
        old.swap(m_slots);
        for (const Entry& entry : old)
            if (entry.wordSize != 0)
                m_slots[FreeSlot(entry.hash)] = entry;
    }

    std::u16string_view m_text;
    std::vector<Entry> m_slots;
    std::size_t m_used = 0;
};

} // namespace

// The words of many texts and their readings, in one store: an entry's word,
// IPA and kana follow each other there. An open hash table like the memo's,
// hashed the same way, with fixed bounds on its slots and its store, so a long
// stream of texts never makes it grow past a few megabytes.
struct ReadingCache::Table {
    static constexpr std::size_t kMaxSlots = std::size_t(1) << 16; // 32 768 words
    static constexpr std::size_t kMaxStore = std::size_t(1) << 20; // characters

    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t at = 0; // the word's place in the store
        std::uint16_t ipaSize = 0;
        std::uint16_t kanaSize = 0;
        std::uint8_t wordSize = 0; // 0: a free slot
        bool silent = false;
    };

    ReadingOptions options;
    std::u16string store;
    std::vector<Entry> slots = std::vector<Entry>(1024);
    std::size_t used = 0;

    void Reset(const ReadingOptions& newOptions) {
        options = newOptions;
        store = {};
        slots.assign(1024, Entry{});
        used = 0;
    }

    std::u16string_view Word(const Entry& entry) const {
        return std::u16string_view(store).substr(entry.at, entry.wordSize);
    }
    std::u16string_view Ipa(const Entry& entry) const {
        return std::u16string_view(store).substr(entry.at + entry.wordSize, entry.ipaSize);
    }
    std::u16string_view Kana(const Entry& entry) const {
        return std::u16string_view(store).substr(entry.at + entry.wordSize + entry.ipaSize,
                                                 entry.kanaSize);
    }

    const Entry* Find(std::u16string_view word, std::uint32_t hash, std::size_t& slot) const {
        const std::size_t mask = slots.size() - 1;
        for (slot = hash & mask;; slot = (slot + 1) & mask) {
            const Entry& entry = slots[slot];
            if (entry.wordSize == 0)
                return nullptr;
            if (entry.hash == hash && Word(entry) == word)
                return &entry;
        }
    }

    /// Keeps a word Find did not know (at `slot`), unless the table is full.
    void Add(std::size_t slot, std::uint32_t hash, std::u16string_view word,
             const Reading* reading) {
        const std::size_t ipaSize = reading ? reading->ipa.size() : 0;
        const std::size_t kanaSize = reading ? reading->kana.size() : 0;
        const std::size_t size = word.size() + ipaSize + kanaSize;
        if (word.size() > UINT8_MAX || ipaSize > UINT16_MAX || kanaSize > UINT16_MAX ||
            store.size() + size > kMaxStore)
            return;
        if (2 * (used + 1) > slots.size()) {
            if (slots.size() >= kMaxSlots)
                return;
            Grow();
            slot = FreeSlot(hash);
        }
        Entry& entry = slots[slot];
        entry.hash = hash;
        entry.at = static_cast<std::uint32_t>(store.size());
        entry.wordSize = static_cast<std::uint8_t>(word.size());
        entry.silent = reading == nullptr;
        entry.ipaSize = static_cast<std::uint16_t>(ipaSize);
        entry.kanaSize = static_cast<std::uint16_t>(kanaSize);
        store += word;
        if (reading) {
            store += reading->ipa;
            store += reading->kana;
        }
        ++used;
    }

private:
    std::size_t FreeSlot(std::uint32_t hash) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = hash & mask;
        while (slots[slot].wordSize != 0)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        std::vector<Entry> old(2 * slots.size());
        old.swap(slots);
        for (const Entry& entry : old)
            if (entry.wordSize != 0)
                slots[FreeSlot(entry.hash)] = entry;
    }
};

namespace {

// One line of readings under construction. Most words of a text repeat, and
// reading a repeated word copies its few characters from earlier in the line;
// a string append costs checks and a call of memcpy each time, so the line is
// kept at the size of its room and written directly.
class LineBuilder {
public:
    explicit LineBuilder(std::size_t room) : m_line(room, u'\0') {}

    std::size_t Size() const { return m_size; }

    void Append(char16_t c) {
        MakeRoom(1);
        m_line[m_size++] = c;
    }
    void Append(std::u16string_view text) {
        MakeRoom(text.size());
        for (const char16_t c : text)
            m_line[m_size++] = c;
    }
    /// Appends the piece of the line at `at`.
    void AppendOwn(std::size_t at, std::size_t size) {
        MakeRoom(size);
        char16_t* const data = m_line.data();
        for (std::size_t i = 0; i < size; ++i)
            data[m_size + i] = data[at + i];
        m_size += size;
    }

    /// The line, trimmed at both ends.
    std::u16string Take() {
        m_line.resize(m_size);
        TrimEnds(m_line);
        return std::move(m_line);
    }

private:
    void MakeRoom(std::size_t size) {
        if (m_line.size() - m_size < size)
            m_line.resize(std::max(2 * m_line.size(), m_size + size));
    }

    std::u16string m_line;
    std::size_t m_size = 0;
};

// Whether the words of a text still need the preparation (raw text, prepared
// one word at a time) or are prepared already.
enum class WordForm { Raw, Prepared };

// Reads the words of a text (separated by runs of separators) into the two
// lines, one space before each reading but the first.
class TextReader {
public:
    TextReader(std::u16string_view text, WordForm form, const ReadingOptions& options,
               ReadingCache::Table* cache = nullptr)
        : m_text(text), m_form(form), m_options(options), m_ipa(LineRoom(text)),
          m_kana(LineRoom(text)), m_cache(cache) {
        // Offsets in the memo are 32-bit.
        if (!cache && text.size() >= ReadingMemo::kMinText && text.size() < (1u << 30))
            m_memo.emplace(text);
    }

    /// Reads the whole text; true when it prepares to anything at all (a
    /// separator, or a word that is not prepared away).
    bool Read() {
        bool anything = false;
        for (std::size_t i = 0; i < m_text.size();) {
            if (IsSeparator(m_text[i])) {
                anything = true;
                ++i;
                continue;
            }
            std::uint64_t hash = ReadingMemo::kHashStart;
            std::size_t end = i;
            do
                hash = ReadingMemo::HashStep(hash, m_text[end++]);
            while (end < m_text.size() && !IsSeparator(m_text[end]));
            anything = ReadWordAt(i, end - i, ReadingMemo::HashEnd(hash)) || anything;
            i = end;
        }
        return anything;
    }

    /// The lines read, trimmed at both ends.
    Reading TakeLines() { return Reading{m_ipa.Take(), m_kana.Take()}; }

private:
    // A reading is about as long as its word.
    static std::size_t LineRoom(std::u16string_view text) { return text.size() + text.size() / 4; }

    // Reads the word at `at` (`hash` is its ReadingMemo hash), from the memo
    // when it was read before. False when it prepares to nothing.
    bool ReadWordAt(std::size_t at, std::size_t size, std::uint32_t hash) {
        const std::u16string_view word = m_text.substr(at, size);
        if (m_cache && size <= ReadingMemo::kMaxWord)
            return ReadCachedWord(word, hash);
        if (!m_memo || size > ReadingMemo::kMaxWord)
            return AppendWord(word);
        std::size_t slot = 0;
        if (const ReadingMemo::Entry* known = m_memo->Find(word, hash, slot)) {
            if (known->silent)
                return false;
            StartReading();
            m_ipa.AppendOwn(known->ipa, known->ipaSize);
            m_kana.AppendOwn(known->kana, known->kanaSize);
            return true;
        }
        ReadingMemo::Entry entry;
        entry.hash = hash;
        entry.word = static_cast<std::uint32_t>(at);
        entry.wordSize = static_cast<std::uint8_t>(size);
        entry.silent = !AppendWord(word);
        if (!entry.silent) {
            const std::size_t ipaSize = m_ipa.Size() - m_ipaStart;
            const std::size_t kanaSize = m_kana.Size() - m_kanaStart;
            if (ipaSize > ReadingMemo::kMaxReading || kanaSize > ReadingMemo::kMaxReading)
                return true;
            entry.ipa = static_cast<std::uint32_t>(m_ipaStart);
            entry.ipaSize = static_cast<std::uint16_t>(ipaSize);
            entry.kana = static_cast<std::uint32_t>(m_kanaStart);
            entry.kanaSize = static_cast<std::uint16_t>(kanaSize);
        }
        m_memo->Add(slot, entry);
        return !entry.silent;
    }

    // Reads a word from the cache of many texts, and keeps it there when new.
    bool ReadCachedWord(std::u16string_view word, std::uint32_t hash) {
        std::size_t slot = 0;
        if (const ReadingCache::Table::Entry* known = m_cache->Find(word, hash, slot)) {
            if (known->silent)
                return false;
            StartReading();
            m_ipa.Append(m_cache->Ipa(*known));
            m_kana.Append(m_cache->Kana(*known));
            return true;
        }
        const bool read = AppendWord(word);
        m_cache->Add(slot, hash, word, read ? &m_word : nullptr);
        return read;
    }

    // Reads a word that is not in the memo. False, reading nothing, when a
    // raw word prepares to nothing.
    bool AppendWord(std::u16string_view word) {
        if (m_form == WordForm::Raw) {
            m_buffers.prepared.clear();
            AppendPrepared(m_buffers.prepared, word);
            if (m_buffers.prepared.empty())
                return false;
            word = m_buffers.prepared;
        }
        StartReading();
        m_word.ipa.clear();
        m_word.kana.clear();
        ReadWord(word, m_options, m_buffers, m_word);
        m_ipa.Append(m_word.ipa);
        m_kana.Append(m_word.kana);
        return true;
    }

    // The space before a reading, and where the reading starts.
    void StartReading() {
        if (m_started) {
            m_ipa.Append(u' ');
            m_kana.Append(u' ');
        }
        m_started = true;
        m_ipaStart = m_ipa.Size();
        m_kanaStart = m_kana.Size();
    }

    std::u16string_view m_text;
    WordForm m_form;
    const ReadingOptions& m_options;
    LineBuilder m_ipa;
    LineBuilder m_kana;
    Reading m_word; // the reading of one word that is not in the memo
    bool m_started = false;
    std::size_t m_ipaStart = 0;
    std::size_t m_kanaStart = 0;
    WordBuffers m_buffers;
    std::optional<ReadingMemo> m_memo;
    ReadingCache::Table* m_cache;
};

Reading ReadPrepared(std::u16string_view prepared, const ReadingOptions& options) {
    TextReader reader(prepared, WordForm::Prepared, options);
    reader.Read();
    return reader.TakeLines();
}

} // namespace

std::optional<Reading> SpecialWordReading(std::u16string_view word, int tone, Dialect dialect) {
    Reading lines;
    if (!AppendSpecialWord(word, tone, dialect, lines))
        return std::nullopt;
    return lines;
}

Reading ReadNorth(std::u16string_view prepared) {
    return ReadPrepared(prepared, ReadingOptions{Dialect::North, 2});
}

Reading ReadSouth(std::u16string_view prepared, int svIndex) {
    return ReadPrepared(prepared, ReadingOptions{Dialect::South, svIndex});
}

namespace {

std::optional<Reading> PronounceRaw(std::u16string_view text, const ReadingOptions& options,
                                    ReadingCache::Table* cache) {
    // The preparation goes word by word with the reading, so a repeated word
    // is neither prepared nor read again; it trims the ends of the whole text
    // first, as PrepareForReading does.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    TextReader reader(text.substr(begin, end - begin), WordForm::Raw, options, cache);
    if (!reader.Read())
        return std::nullopt;
    return reader.TakeLines();
}

} // namespace

std::optional<Reading> PronounceText(std::u16string_view text, const ReadingOptions& options) {
    return PronounceRaw(text, options, nullptr);
}

ReadingCache::ReadingCache() : m_table(std::make_unique<Table>()) {}
ReadingCache::~ReadingCache() = default;

std::size_t ReadingCache::Size() const {
    return m_table->used;
}

std::optional<Reading> PronounceText(std::u16string_view text, const ReadingOptions& options,
                                     ReadingCache& cache) {
    ReadingCache::Table& table = *cache.m_table;
    if (table.options.dialect != options.dialect || table.options.svIndex != options.svIndex)
        table.Reset(options);
    return PronounceRaw(text, options, &table);
}

} // namespace miraku::viet
