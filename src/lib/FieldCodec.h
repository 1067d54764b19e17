#pragma once
// The small text codecs that keep double quotes and line breaks out of the
// line structure of word books and phonetic files, and the trimming applied to
// every text field before it is stored.
#include <string>
#include <string_view>

namespace miraku {

/// Every double quote becomes the four characters "#$22".
std::u16string EncodeQuotes(std::u16string_view text);
/// Every "#$22" becomes a double quote (left to right; the code is not escaped,
/// so a literal "#$22" decodes too).
std::u16string DecodeQuotes(std::u16string_view text);
/// Every CR becomes "#$0D" and every LF is dropped, so CR LF becomes "#$0D".
std::u16string EncodeLineBreaks(std::u16string_view text);
/// Every "#$0D" (capital D only) becomes CR LF.
std::u16string DecodeLineBreaks(std::u16string_view text);

/// The text without its leading and trailing characters U+0000-U+0020.
std::u16string TrimText(std::u16string_view text);

/// Replaces every occurrence of `from` (non-empty) by `to`, left to right.
std::u16string ReplaceText(std::u16string_view text, std::u16string_view from,
                           std::u16string_view to);

} // namespace miraku
