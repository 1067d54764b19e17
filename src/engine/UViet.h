#pragma once
// The pronunciation engine: Vietnamese text in, IPA and katakana readings out.
// Everything here is a pure function of its arguments; the options are passed
// in by the caller, never read from settings.
#include "engine/Letters.h"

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

} // namespace miraku::viet
