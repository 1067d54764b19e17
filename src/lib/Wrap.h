#pragma once
// Caption wrapping for labels that take two lines: every space starts a new
// line, so a label is as narrow as its longest word.
#include <string>
#include <string_view>

namespace miraku {

/// Every space (U+0020) becomes a space, CR LF and one space; other characters
/// (the ideographic space U+3000 included) are copied.
std::u16string WrapAtSpaces(std::u16string_view text);

/// Every space (U+0020) becomes a space, CR LF and five spaces.
std::u16string WrapAtSpacesIndented(std::u16string_view text);

} // namespace miraku
