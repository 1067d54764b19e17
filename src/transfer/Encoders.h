#pragma once
// The forms text takes on its way to another application: a small RTF
// document carrying the font, and hexadecimal or decimal numeric character
// references. Every encoder works on UTF-16 code units one by one.
#include "lib/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace miraku {

/// The name of the RTF work file in the system folder.
inline constexpr std::string_view kWorkRtfFile = "Work.rtf";

/// The RTF document for `text` in one font: every code unit is written as
/// "\uN?" with N unsigned; the size is in points. Character sets other than
/// 1, 128, 129, 134, 161, 162, 163, 204 and 222 are written as 0. A font name
/// character outside printable ASCII, and the characters that end or nest an
/// RTF font entry, are written as "\uN?" so any reader gets the name right.
std::string BuildRtfDocument(std::uint8_t charset, int size, std::u16string_view fontName,
                             std::u16string_view text);

/// Writes the document as one line ending with CR LF to "Work.rtf" in the
/// system folder (atomically).
WriteResult WriteWorkRtf(const std::filesystem::path& systemFolder, std::uint8_t charset, int size,
                         std::u16string_view fontName, std::u16string_view text);

/// Printable ASCII (32-126) as it is, every other code unit as "&#xHHHH;"
/// (upper case, at least four digits).
std::u16string EncodeHexNcr(std::u16string_view text);

/// Printable ASCII (32-126) as it is, every other code unit as "&#N;".
std::u16string EncodeDecNcr(std::u16string_view text);

} // namespace miraku
