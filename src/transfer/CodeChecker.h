#pragma once
// The code checker: the UTF-16 code units of the input area, listed so the
// user sees exactly which letters (precomposed or with combining marks) were
// typed.
#include <string>
#include <string_view>

namespace miraku {

/// The base in which the code checker lists codes.
enum class CodeBase { Hex, Decimal };

/// "/" and the value of each code unit, in upper-case hexadecimal with at
/// least four digits or in decimal: Việt gives /0056/0069/1EC7/0074.
std::u16string CodeListing(std::u16string_view text, CodeBase base);

/// The checker's message: the count of code units, a CR, then the listing,
/// in the interface language.
std::u16string CodeCheckerMessage(std::u16string_view text, CodeBase base, bool japanese);

} // namespace miraku
