/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Utf8SequenceLength checks and
 * decodes a single sequence, and both Utf8ToUtf16 and IsValidUtf8 rely on it, so they agree on
 * what is malformed. AppendUtf8 and AppendUtf16 encode code points. CutText shortens UTF-16 text
 * without separating the halves of a surrogate pair.
 */
#include "lib/Utf.h"

namespace miraku {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence that starts at bytes[i], 0 when it is malformed.
size_t Utf8SequenceLength(std::string_view bytes, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len = 0;
    char32_t min = 0;
    // The lead byte's high bits pick the length. Stray continuation bytes 0x80-0xBF and bytes
    // 0xF8-0xFF fall through to return 0.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as malformed.
    if (i + len > bytes.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it fails.
    // Surrogate code points and values above U+10FFFF fail too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // Example: U+1F600 minus 0x10000 is 0xF600, giving the high unit 0xD800+0x3D = 0xD83D and
        // the low unit 0xDC00+0x200 = 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = Utf8SequenceLength(utf8, i, cp);
        // A malformed sequence yields one U+FFFD and advances only one byte. So a truncated E3 81
        // gives two replacements, because the 81 is then rejected on its own.
        if (len == 0) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
        } else {
            AppendUtf16(out, cp);
            i += len;
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // The reserve is only an estimate; the string grows as needed.
    out.reserve(utf16.size() * 3 / 2);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // Only a high surrogate directly followed by a low one is combined; any other surrogate
        // unit is replaced on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = Utf8SequenceLength(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::u16string AsciiToUtf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string_view CutText(std::u16string_view text, size_t maxUnits) {
    if (text.size() <= maxUnits)
        return text;
    size_t end = maxUnits;
    // text[end] is in range because text is longer than maxUnits. If the cut would keep a high
    // surrogate whose low half comes next, it moves back one unit, so maxUnits 1 on a lone pair
    // gives empty text.
    if (end > 0 && text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF && text[end] >= 0xDC00 &&
        text[end] <= 0xDFFF)
        --end;
    return text.substr(0, end);
}

} // namespace miraku
