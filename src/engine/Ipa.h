#pragma once
// IPA transcription of one analysed syllable: onset piece, rhyme piece with
// length and tone marks, final piece.
#include "engine/Syllable.h"
#include "engine/UViet.h"

#include <string>

namespace miraku::viet {

/// The IPA of the syllable in the dialect of `options` (South: v by svIndex).
std::u16string IpaOfSyllable(const SyllableParts& parts, const ReadingOptions& options);

/// The combining IPA mark of tones 2-6 (breve below for tone 3); 0 for others.
char16_t IpaToneMark(int tone);

namespace detail {
/// The most characters the IPA of one syllable takes.
inline constexpr std::size_t kMaxSyllableIpa = 16;
/// IpaOfSyllable appending to `out`.
void AppendIpa(const SyllableParts& parts, const ReadingOptions& options, std::u16string& out);
/// IpaOfSyllable written at `out` (room for kMaxSyllableIpa); returns its end.
char16_t* WriteIpa(const SyllableParts& parts, const ReadingOptions& options, char16_t* out);
} // namespace detail

} // namespace miraku::viet
