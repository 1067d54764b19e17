#pragma once
// The rules of sending text to another program: what the mode code means,
// which windows may become the destination, how long to wait before the
// paste, and the forms the text takes on the clipboard.
#include "lib/FontOptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace miraku {

/// The form the text is sent in: the units digit of the mode code.
enum class TransferForm { Rich = 0, HexNcr = 1, DecNcr = 2, Text = 3 };

/// A mode code split into its source (tens digit: 0 the input area, 1 the
/// one-line area) and its form (units digit).
struct TransferMode {
    bool phonetic = false;
    TransferForm form = TransferForm::Rich;
};
TransferMode DecodeTransferMode(int code);

/// The longest window title the destination watch keeps.
inline constexpr std::size_t kMaxDestinationTitle = 254;

/// False for the titles of the desktop and the start menu, which are never
/// a destination whatever else is known of the window.
bool IsDestinationTitle(std::u16string_view title);

/// A browser wants a slower paste: a title naming the browser of the
/// original desktop, or a window class naming a common browser.
bool IsBrowserWindow(std::u16string_view title, std::u16string_view windowClass);

/// The delay between raising the destination and pressing Ctrl+V, in ms.
int PasteDelayMs(bool slowPaste, bool browser);

/// The font a rich-text transfer carries.
struct RichFont {
    std::uint8_t charset = 0;
    std::u16string name;
    int size = 0;
};
/// The input area sends in the input font (Vietnamese character set); the
/// one-line area in the Japanese font when it shows katakana, else in the
/// IPA font.
RichFont ChooseRichFont(bool phonetic, bool kana, const FontOptions& fonts);

/// The text as the clipboard's plain text in the NCR and Unicode forms
/// (for the rich form: the text itself).
std::u16string EncodeForTransfer(TransferForm form, std::u16string_view text);

/// An HTML document with the text in one font family and size (points), for
/// receivers that take HTML rather than RTF. Line breaks become <br>; spaces
/// are kept.
std::u16string BuildHtmlDocument(std::u16string_view fontName, int size, std::u16string_view text);

} // namespace miraku
