#pragma once
// Why a file could not be written, in words the user understands.
#include <string>
#include <string_view>

namespace miraku {

/// A failed write told in the interface language: a sentence for the common
/// causes (no permission, read-only file system, disk full, file in use or
/// locked, missing folder), then the system's own text as a detail line.
std::u16string WriteFailureText(int errorNumber, std::string_view detail, bool japanese);

} // namespace miraku
