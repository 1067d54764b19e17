#pragma once
// The pronunciation engine: Vietnamese text in, IPA and katakana readings out.
// Everything here is a pure function of its arguments; the options are passed
// in by the caller, never read from settings.
#include "engine/Letters.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace miraku::viet {

enum class Dialect { North, South };

/// How to read: the dialect and, for the South, the reading of v
/// (0 "v-j", 1 "v-y", 2 "v-v"; any other value reads as "v-j").
struct ReadingOptions {
    Dialect dialect = Dialect::North;
    int svIndex = 2;
};

/// The two lines of a reading: IPA and katakana, one reading per word.
struct Reading {
    std::u16string ipa;
    std::u16string kana;
};

/// Raw text in; nothing when it prepares to empty, else the IPA and kana lines.
std::optional<Reading> PronounceText(std::u16string_view text, const ReadingOptions& options);

/// The readings of the words already read, kept from one text to the next, so
/// a stream of short texts (the lines of a file, the words of a book) reads
/// each different word once. A word's reading depends only on its letters and
/// the options; the cache forgets everything when the options change. Its
/// size is bounded: once full it keeps what it has and reads new words afresh.
class ReadingCache {
public:
    ReadingCache();
    ~ReadingCache();
    ReadingCache(const ReadingCache&) = delete;
    ReadingCache& operator=(const ReadingCache&) = delete;

    /// The words it knows.
    std::size_t Size() const;

    struct Table;

private:
    friend std::optional<Reading> PronounceText(std::u16string_view, const ReadingOptions&,
                                                ReadingCache&);
    std::unique_ptr<Table> m_table;
};

/// As PronounceText above, with the same result, taking known words from `cache`.
std::optional<Reading> PronounceText(std::u16string_view text, const ReadingOptions& options,
                                     ReadingCache& cache);

} // namespace miraku::viet
