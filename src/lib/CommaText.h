#pragma once
// The one rule by which every comma-separated line of the program's files is
// split: settings, word books, phonetic and candidate files.
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// Splits a line into items. Items are separated by commas and, outside double
/// quotes, by blanks (U+0001-U+0020; a NUL is an ordinary character). An item that
/// starts with a double quote runs to the next double quote that is not
/// doubled; a doubled quote inside stands for one quote; an unterminated quote
/// runs to the end of the line. A comma at the very end adds an empty item.
std::vector<std::u16string> SplitCommaText(std::u16string_view line);

/// The same split into a vector the caller keeps, so that reading many lines
/// does not allocate a new vector for each.
void SplitCommaText(std::u16string_view line, std::vector<std::u16string>& items);

/// The same split, stopped after `maxItems` items: a reader that wants a few
/// items does not build millions of empty ones for a line of commas. False
/// when the line holds more than `maxItems` items.
bool SplitCommaText(std::u16string_view line, std::vector<std::u16string>& items, size_t maxItems);

} // namespace miraku
