#pragma once
// Plain text files of the input area: saved as UTF-16 little-endian with a
// byte-order mark and CR LF line ends; opened in whatever encoding they have.
#include <cstdint>
#include <string>
#include <string_view>

namespace miraku {

/// The largest file File, Open loads: far beyond any text typed here, small
/// enough that the input area stays responsive.
inline constexpr std::uintmax_t kMaxOpenedTextBytes = 8u << 20;

/// The bytes of a saved text: byte-order mark, then every line followed by
/// CR LF (the lines split at CR LF, CR or LF).
std::string EncodeSavedText(std::u16string_view text);

/// The text of an opened file for the input area: decoded by its byte-order
/// mark, else as UTF-8 when valid, else as CP932; lines joined with LF.
std::u16string DecodeOpenedText(std::string_view bytes);

/// True when nothing but spaces and control characters (U+0000-U+0020) is left.
bool IsBlankText(std::u16string_view text);

} // namespace miraku
