/*
 * Converts between the input area's text and the bytes of a plain text file: saving rewrites every
 * line end as CR LF behind a UTF-16 little-endian byte-order mark, and opening decodes the bytes
 * and rejoins the lines with LF.
 */
#include "transfer/TextFiles.h"

#include "lib/TextFile.h"

#include <algorithm>

namespace miraku {

std::string EncodeSavedText(std::u16string_view text) {
    std::u16string lines;
    lines.reserve(text.size() + 16);
    for (const std::u16string_view line : SplitLineViews(text)) {
        lines += line;
        lines += u"\r\n";
    }
    // The CR LF follows every line, the last one included.
    return "\xFF\xFE" + EncodeUtf16Le(lines);
}

std::u16string DecodeOpenedText(std::string_view bytes) {
    const std::u16string text = DecodeText(bytes);
    std::u16string out;
    out.reserve(text.size());
    bool first = true;
    for (const std::u16string_view line : SplitLineViews(text)) {
        if (!first)
            out += u'\n';
        out += line;
        first = false;
    }
    return out;
}

bool IsBlankText(std::u16string_view text) {
    // An empty text counts as blank, because all_of holds over no elements.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= 0x20; });
}

} // namespace miraku
