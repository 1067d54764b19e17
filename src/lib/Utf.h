#pragma once
// UTF-8 / UTF-16 conversion at the edges of the core, which works on UTF-16.
#include <string>
#include <string_view>

namespace miraku {

/// Decodes UTF-8; each malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
/// Encodes UTF-16; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
/// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUtf8(std::string_view bytes);
/// Plain ASCII text as UTF-16 (for literals and numbers).
std::u16string AsciiToUtf16(std::string_view ascii);

/// The first `maxUnits` code units of `text`, without splitting a surrogate
/// pair: names read from files are cut so that a damaged file cannot make a
/// caption the window takes ages to lay out.
std::u16string_view CutText(std::u16string_view text, size_t maxUnits);

} // namespace miraku
