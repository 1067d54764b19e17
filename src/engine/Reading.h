#pragma once
// The reading driver: a prepared text read word by word into an IPA line and
// a kana line.
#include "engine/UViet.h"

#include <optional>
#include <string_view>

namespace miraku::viet {

/// The readings of a word read from the list of special words (liên in the
/// South, alô, oán, oẹ) instead of by analysis; nothing for any other word.
/// `word` is toneless, as SplitTone leaves it.
std::optional<Reading> SpecialWordReading(std::u16string_view word, int tone, Dialect dialect);

/// Reads a prepared text (decomposed, lowered, stripped) in the North.
/// Each word's reading follows one space; both lines are trimmed at the ends.
Reading ReadNorth(std::u16string_view prepared);
/// Reads a prepared text in the South, v by `svIndex`.
Reading ReadSouth(std::u16string_view prepared, int svIndex);

} // namespace miraku::viet
