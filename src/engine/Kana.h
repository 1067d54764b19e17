#pragma once
// Katakana reading of one analysed syllable: vowel part from the tables,
// long-vowel mark, final part and tone sign.
#include "engine/Syllable.h"
#include "engine/UViet.h"

#include <string>

namespace miraku::viet {

/// The katakana reading of the syllable in the dialect of `options`
/// (South: v by svIndex).
std::u16string KanaOfSyllable(const SyllableParts& parts, const ReadingOptions& options);

/// The sign appended for tones 2, 3, 5 and 6; 0 for tones 1 and 4 and others.
char16_t KanaToneSign(int tone);

namespace detail {
/// The most characters the kana of one syllable takes.
inline constexpr std::size_t kMaxSyllableKana = 32;
/// KanaOfSyllable appending to `out`.
void AppendKana(const SyllableParts& parts, const ReadingOptions& options, std::u16string& out);
/// KanaOfSyllable written at `out` (room for kMaxSyllableKana); returns its end.
char16_t* WriteKana(const SyllableParts& parts, const ReadingOptions& options, char16_t* out);
} // namespace detail

} // namespace miraku::viet
