#include "engine/Reading.h"

#include "engine/Ipa.h"
#include "engine/Kana.h"
#include "engine/Syllable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// Room for `size` characters in a buffer reused from word to word: it only
// grows, so a word of the usual few letters neither fills nor frees memory.
char16_t* RoomIn(std::u16string& buffer, std::size_t size) {
    if (buffer.size() < size) [[unlikely]]
        buffer.resize(std::max<std::size_t>(size, 64));
    return buffer.data();
}

// The per-word texts of one reading, reused from word to word.
struct WordBuffers {
    std::u16string prepared;
    std::u16string toneless;
    std::u16string adjusted;
    std::u16string merged;
    Reading special;
};

// The readings of one word, where they were written.
struct ReadingView {
    std::u16string_view ipa;
    std::u16string_view kana;
};

bool AppendSpecialWord(std::u16string_view word, int tone, Dialect dialect, Reading& lines) {
    // Each special word begins with l, a or o.
    if (word.size() < 2 || word.size() > 4 ||
        (word[0] != u'l' && word[0] != u'a' && word[0] != u'o'))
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

// f, j, w or z: one test of a bit instead of four comparisons.
bool IsForeignLetter(char16_t c) {
    constexpr std::uint32_t kForeign =
        1u << (u'f' - u'f') | 1u << (u'j' - u'f') | 1u << (u'w' - u'f') | 1u << (u'z' - u'f');
    const unsigned offset = unsigned(c) - u'f';
    return offset < 32 && (kForeign >> offset) & 1;
}

// One line of readings under construction. Most words of a text repeat, and
// reading a repeated word copies its few characters from the memo; a string
// append costs checks and a call of memcpy each time, so the line is written
// directly. Its memory is reserved at the start and zeroed in steps just ahead
// of the writing, so a page is first touched where it is written.
class LineBuilder {
public:
    explicit LineBuilder(std::size_t capacity) { m_line.reserve(capacity); }

    void Append(char16_t c) {
        *Room(1) = c;
        ++m_size;
    }
    void Append(std::u16string_view text) {
        char16_t* const out = Room(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            out[i] = text[i];
        m_size += text.size();
    }
    /// Appends a space when `space`, then the first `size` of the `N`
    /// characters at `from`, copying all `N` in one step (the ones past
    /// `size` are overwritten by what follows).
    template <std::size_t N> void AppendFixed(bool space, const char16_t* from, std::size_t size) {
        char16_t* out = Room(1 + N);
        *out = u' ';
        out += space;
        std::memcpy(out, from, N * sizeof(char16_t));
        m_size += space + size;
    }

    /// Room for `size` characters at the end, written directly; Commit takes
    /// the end of what was written.
    char16_t* Room(std::size_t size) {
        if (m_line.size() - m_size < size) [[unlikely]]
            Grow(size);
        return m_line.data() + m_size;
    }
    void Commit(const char16_t* end) { m_size = static_cast<std::size_t>(end - m_line.data()); }

    std::size_t Size() const { return m_size; }
    /// The characters written since the line had `size` of them.
    std::u16string_view Since(std::size_t size) const {
        return std::u16string_view(m_line).substr(size, m_size - size);
    }

    /// The line, trimmed at both ends.
    std::u16string Take() {
        m_line.resize(m_size);
        TrimEnds(m_line);
        return std::move(m_line);
    }

private:
    static constexpr std::size_t kStep = 16384;

    void Grow(std::size_t size) { m_line.append(std::max(kStep, size), u'\0'); }

    std::u16string m_line; // m_size characters written, then zeros
    std::size_t m_size = 0;
};

// A word of the text as the memo and the cache compare it: its size and its
// first eight characters packed into two numbers (the first character in the
// lowest bits), so the few characters of a syllable compare in two steps
// without reading the text again; a longer word compares the rest as well.
struct WordKey {
    std::uint64_t head = 0; // characters 0-3
    std::uint64_t tail = 0; // characters 4-7
    std::size_t size = 0;

    static constexpr std::size_t kPacked = 8;

    /// The key of the word at `at` of `text`.
    static WordKey Of(std::u16string_view text, std::size_t at, std::size_t size) {
        WordKey key;
        key.size = size;
        if (std::endian::native == std::endian::little && text.size() - at >= kPacked) {
            std::memcpy(&key.head, text.data() + at, sizeof key.head);
            std::memcpy(&key.tail, text.data() + at + 4, sizeof key.tail);
            // Masks without branches: a word has at least one character.
            const std::size_t headBits = 16 * std::min<std::size_t>(size, 4);
            const std::size_t tailBits =
                16 * (std::min<std::size_t>(size, kPacked) - std::min<std::size_t>(size, 4));
            key.head &= ~std::uint64_t(0) >> (64 - headBits);
            key.tail &= tailBits == 0 ? 0 : ~std::uint64_t(0) >> (64 - tailBits);
            return key;
        }
        const std::size_t packed = std::min(size, kPacked);
        for (std::size_t i = 0; i < packed; ++i) {
            const std::uint64_t c = text[at + i];
            if (i < 4)
                key.head |= c << (16 * i);
            else
                key.tail |= c << (16 * (i - 4));
        }
        return key;
    }

    /// A hash whose low bits (the slot of a table) depend on all the bits of
    /// the key: the high half of the products, folded onto itself.
    std::uint32_t Hash() const {
        const std::uint64_t mixed =
            head * 0x9E3779B97F4A7C15ull + (tail ^ size) * 0xC2B2AE3D27D4EB4Full;
        const std::uint64_t high = mixed >> 32;
        return static_cast<std::uint32_t>(high ^ (high >> 15));
    }
};

// The readings of the words already read in one text. A word's reading
// depends only on its letters and the options, and running text repeats its
// syllables, so a repeated word copies its first reading. Each word read is
// an entry of one cache line that holds its key and its readings; an open
// hash table of entry numbers, doubled when half full, finds them. Up to a
// bound: past it, later words are simply read again. A text of many
// different words so finds a known word in few places of memory.
class ReadingMemo {
public:
    static constexpr std::size_t kMinText = 1024; // shorter texts are read directly
    static constexpr std::size_t kMaxWord = 32;   // longer words are not kept

    /// A word's key, its place in the text and its readings, each in room
    /// of a fixed size that is copied whole. `silent`: the word prepares to
    /// nothing and is not read at all.
    struct Entry {
        static constexpr std::size_t kRoom = 10; // longer readings are not kept

        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint32_t word = 0;
        std::uint8_t wordSize = 0;
        std::uint8_t ipaSize = 0;
        std::uint8_t kanaSize = 0;
        bool silent = false;
        char16_t ipa[kRoom] = {};
        char16_t kana[kRoom] = {};
    };
    static_assert(kMaxWord <= UINT8_MAX && sizeof(Entry) == 64);

    // The table starts at the size the text's words could fill (a word and
    // its separator take two characters or more, and most words repeat), so
    // a long text is not rehashed again and again as it is read; the
    // entries' room is only reserved, and memory is touched as they come.
    explicit ReadingMemo(std::u16string_view text)
        : m_text(text), m_slots(FirstSlots(text.size())) {
        m_entries.reserve(m_slots.size() / 2);
    }

    /// Whether the entries have grown past what the processor keeps at
    /// hand, so that fetching them ahead pays.
    bool OutgrowsCache() const { return m_entries.size() > kCachedEntries; }

    /// Asks the processor to fetch the first slot of a word's hash, so it is
    /// at hand when the word is read a little later.
    void FetchSlot(std::uint32_t hash) const {
        __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
    }
    /// Asks it to fetch the entry that the first slot of a word's hash names,
    /// when its tag fits; a hint only, Find decides.
    void FetchEntry(std::uint32_t hash) const {
        const std::uint32_t value = m_slots[hash & (m_slots.size() - 1)];
        if (value != 0 && (value & kTagBits) == (hash & kTagBits))
            __builtin_prefetch(&m_entries[(value & kNumberBits) - 1]);
    }

    /// The entry of `word` (at `at` in the text, `hash` its key's), or null;
    /// `slot` is where to add it.
    const Entry* Find(const WordKey& key, std::uint32_t hash, std::size_t at,
                      std::size_t& slot) const {
        const std::size_t mask = m_slots.size() - 1;
        for (slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t value = m_slots[slot];
            if (value == 0)
                return nullptr;
            if ((value & kTagBits) != (hash & kTagBits))
                continue;
            const Entry& entry = m_entries[(value & kNumberBits) - 1];
            if (entry.head == key.head && entry.tail == key.tail && entry.wordSize == key.size &&
                SameRest(entry.word, at, key.size))
                return &entry;
        }
    }

    /// Keeps a word Find did not know (at `slot`) with its readings, or as
    /// silent when `reading` is null; nothing when a bound is reached.
    void Add(std::size_t slot, const WordKey& key, std::uint32_t hash, std::size_t at,
             const ReadingView* reading) {
        if (reading && (reading->ipa.size() > Entry::kRoom || reading->kana.size() > Entry::kRoom))
            return;
        if (2 * (m_entries.size() + 1) > m_slots.size()) {
            if (m_slots.size() >= kMaxSlots)
                return;
            Grow();
            slot = FreeSlot(hash);
        }
        Entry& entry = m_entries.emplace_back();
        entry.head = key.head;
        entry.tail = key.tail;
        entry.word = static_cast<std::uint32_t>(at);
        entry.wordSize = static_cast<std::uint8_t>(key.size);
        entry.silent = reading == nullptr;
        if (reading) {
            entry.ipaSize = static_cast<std::uint8_t>(reading->ipa.size());
            entry.kanaSize = static_cast<std::uint8_t>(reading->kana.size());
            CopyShort(reading->ipa, entry.ipa);
            CopyShort(reading->kana, entry.kana);
        }
        m_slots[slot] = SlotValue(hash, m_entries.size());
    }

private:
    static constexpr std::size_t kFirstSlots = 1024;
    static constexpr std::size_t kCachedEntries = 4096; // 256 KB

    static std::size_t FirstSlots(std::size_t textSize) {
        return std::clamp(std::bit_ceil(textSize / 4), kFirstSlots, kMaxSlots);
    }
    // 65 536 words: 4 MB of entries and 512 KB of slots at most.
    static constexpr std::size_t kMaxSlots = std::size_t(1) << 17;
    // A slot holds its entry's number + 1 and, above it, the high bits of the
    // word's hash, so a probe reads an entry only when those bits match.
    static constexpr std::uint32_t kNumberBits = (std::uint32_t(1) << 17) - 1;
    static constexpr std::uint32_t kTagBits = ~kNumberBits;
    static_assert(kMaxSlots / 2 <= kNumberBits);

    static std::uint32_t SlotValue(std::uint32_t hash, std::size_t entries) {
        return (hash & kTagBits) | static_cast<std::uint32_t>(entries);
    }

    // A plain loop: the library's copy of a few characters costs more.
    static void CopyShort(std::u16string_view from, char16_t* to) {
        for (std::size_t i = 0; i < from.size(); ++i)
            to[i] = from[i];
    }

    // The characters past the packed ones of two words of `size` characters
    // at `a` and `b` in the text are equal.
    bool SameRest(std::size_t a, std::size_t b, std::size_t size) const {
        for (std::size_t i = WordKey::kPacked; i < size; ++i)
            if (m_text[a + i] != m_text[b + i])
                return false;
        return true;
    }

    std::size_t FreeSlot(std::uint32_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = hash & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        m_slots.assign(2 * m_slots.size(), 0);
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries[i];
            WordKey key;
            key.head = entry.head;
            key.tail = entry.tail;
            key.size = entry.wordSize;
            m_slots[FreeSlot(key.Hash())] = SlotValue(key.Hash(), i + 1);
        }
    }

    std::u16string_view m_text;
    std::vector<std::uint32_t> m_slots; // 0: a free slot
    std::vector<Entry> m_entries;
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
             const ReadingView* reading) {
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
        m_remembers = m_memo || m_cache;
    }

    /// Reads the whole text; true when it prepares to anything at all (a
    /// separator, or a word that is not prepared away).
    bool Read() {
        bool anything = false;
        std::size_t from = 0;
        while (!m_memo || !m_memo->OutgrowsCache()) {
            TextWord word;
            NextWord(from, anything, word);
            if (word.size == 0)
                return anything;
            anything = ReadWordAt(word) || anything;
        }
        return ReadAhead(from) || anything;
    }

    /// The lines read, trimmed at both ends.
    Reading TakeLines() { return Reading{m_ipa.Take(), m_kana.Take()}; }

private:
    // A reading is about as long as its word.
    static std::size_t LineRoom(std::u16string_view text) { return text.size() + text.size() / 4; }

    // Reads the words from `from` on like Read, once the memo of a long text
    // of many different words is larger than the processor's caches: waiting
    // for its memory would then cost more than the reading. So words are
    // found two ahead of the one read, in a ring of four: the slot of the
    // word after next and the entry of the next one are fetched while the
    // current word is read.
    bool ReadAhead(std::size_t from) {
        bool anything = false;
        TextWord ahead[4];
        NextWord(from, anything, ahead[0]);
        NextWord(from, anything, ahead[1]);
        for (std::size_t n = 0; ahead[n & 3].size != 0; ++n) {
            TextWord& after = ahead[(n + 2) & 3];
            NextWord(from, anything, after);
            m_memo->FetchSlot(after.hash);
            m_memo->FetchEntry(ahead[(n + 1) & 3].hash);
            anything = ReadWordAt(ahead[n & 3]) || anything;
        }
        return anything;
    }

    // A word of the text, with its key when the memo or the cache may know it.
    struct TextWord {
        std::size_t at = 0;
        std::size_t size = 0; // 0: past the last word
        WordKey key;
        std::uint32_t hash = 0;
    };

    // Whether a word of `size` characters may be in the memo or the cache.
    bool Remembers(std::size_t size) const { return m_remembers & (size <= ReadingMemo::kMaxWord); }

    // The first word at or after `from`, which moves past it; `separated`
    // becomes true when separators come before it.
    void NextWord(std::size_t& from, bool& separated, TextWord& word) const {
        while (from < m_text.size() && IsSeparator(m_text[from])) {
            separated = true;
            ++from;
        }
        word.at = from;
        while (from < m_text.size() && !IsSeparator(m_text[from]))
            ++from;
        word.size = from - word.at;
        if (word.size != 0 && Remembers(word.size)) {
            word.key = WordKey::Of(m_text, word.at, word.size);
            word.hash = word.key.Hash();
        }
    }

    // Reads a word, from the memo when it was read before. False when it
    // prepares to nothing. Inlined into both loops of words: a repeated word
    // costs little more than the call would.
    [[gnu::always_inline]] bool ReadWordAt(const TextWord& text) {
        const std::size_t at = text.at;
        const std::u16string_view word = m_text.substr(at, text.size);
        if (!Remembers(text.size))
            return AppendWord(word);
        const WordKey& key = text.key;
        if (m_cache)
            return ReadCachedWord(word, text.hash);
        std::size_t slot = 0;
        if (const ReadingMemo::Entry* known = m_memo->Find(key, text.hash, at, slot)) {
            if (known->silent)
                return false;
            constexpr std::size_t kRoom = ReadingMemo::Entry::kRoom;
            m_ipa.AppendFixed<kRoom>(m_started, known->ipa, known->ipaSize);
            m_kana.AppendFixed<kRoom>(m_started, known->kana, known->kanaSize);
            m_started = true;
            return true;
        }
        const bool read = AppendWord(word);
        const ReadingView reading = LastReading();
        m_memo->Add(slot, key, text.hash, at, read ? &reading : nullptr);
        return read;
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
        const ReadingView reading = LastReading();
        m_cache->Add(slot, hash, word, read ? &reading : nullptr);
        return read;
    }

    // Reads a word that is not in the memo. False, reading nothing, when a
    // raw word prepares to nothing.
    bool AppendWord(std::u16string_view word) {
        if (m_form == WordForm::Raw) {
            char16_t* const prepared = RoomIn(m_buffers.prepared, 2 * word.size());
            const char16_t* const end = WritePrepared(word, prepared);
            if (end == prepared)
                return false;
            word = std::u16string_view(prepared, static_cast<std::size_t>(end - prepared));
        }
        StartReading();
        m_ipaStart = m_ipa.Size();
        m_kanaStart = m_kana.Size();
        ReadWord(word);
        return true;
    }

    // The readings of the word AppendWord read last.
    ReadingView LastReading() const {
        return ReadingView{m_ipa.Since(m_ipaStart), m_kana.Since(m_kanaStart)};
    }

    // Reads one prepared word into the lines.
    void ReadWord(std::u16string_view word) {
        // One pass: the toneless word, its tone, and whether it holds a letter
        // that Vietnamese does not write.
        char16_t* const letters = RoomIn(m_buffers.toneless, word.size());
        char16_t* next = letters;
        int tone = 1;
        bool foreign = false;
        bool gi = false;    // AdjustGi has something to look at
        bool uHorn = false; // so has MergeNorthernRhymes
        char16_t previous = 0;
        // Without branches on the letters: the marks of a text of many
        // different words stand anywhere, and a wrong guess costs more than
        // the few steps of each letter.
        for (const char16_t c : word) {
            const int t = ToneOfMark(c);
            const bool letter = t == 0;
            tone = letter ? tone : t;
            *next = c;
            next += letter;
            foreign |= letter & IsForeignLetter(c);
            gi |= letter & (previous == u'g') & (c == u'i');
            uHorn |= letter & (c == u'ư');
            previous = letter ? c : previous;
        }
        const std::u16string_view toneless(letters, static_cast<std::size_t>(next - letters));
        if (foreign) {
            m_ipa.Append(toneless);
            m_kana.Append(toneless);
            return;
        }
        Reading& special = m_buffers.special;
        if (AppendSpecialWord(toneless, tone, m_options.dialect, special)) {
            m_ipa.Append(special.ipa);
            m_kana.Append(special.kana);
            special.ipa.clear();
            special.kana.clear();
            return;
        }
        std::u16string_view spelling = toneless;
        if (gi)
            spelling = detail::AdjustGi(spelling, m_buffers.adjusted);
        if (uHorn && m_options.dialect == Dialect::North)
            spelling = detail::MergeNorthernRhymes(spelling, m_buffers.merged);
        if (const std::optional<SyllableParts> parts = AnalyseSyllable(spelling, tone)) {
            m_ipa.Commit(detail::WriteIpa(*parts, m_options, m_ipa.Room(detail::kMaxSyllableIpa)));
            m_kana.Commit(
                detail::WriteKana(*parts, m_options, m_kana.Room(detail::kMaxSyllableKana)));
        } else {
            m_ipa.Append(spelling);
            m_kana.Append(spelling);
        }
    }

    // The space before a reading.
    void StartReading() {
        if (m_started) {
            m_ipa.Append(u' ');
            m_kana.Append(u' ');
        }
        m_started = true;
    }

    std::u16string_view m_text;
    WordForm m_form;
    const ReadingOptions& m_options;
    LineBuilder m_ipa;
    LineBuilder m_kana;
    // Where the reading of the word read last starts.
    std::size_t m_ipaStart = 0;
    std::size_t m_kanaStart = 0;
    bool m_started = false;
    WordBuffers m_buffers;
    std::optional<ReadingMemo> m_memo;
    ReadingCache::Table* m_cache;
    bool m_remembers = false; // there is a memo or a cache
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
