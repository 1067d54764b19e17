#include "transfer/Encoders.h"

#include "lib/Utf.h"

#include <algorithm>
#include <cstdio>

namespace miraku {
namespace {

// A charset outside this list is written into the font table as 0.
constexpr std::uint8_t kRtfCharsets[] = {1, 128, 129, 134, 161, 162, 163, 204, 222};

constexpr std::string_view kRtfHeader =
    "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl{\\f0\\fnil\\fcharset";
constexpr std::string_view kRtfAfterFont = ";}}\\viewkind4\\uc1\\pard\\lang1041\\f0\\";
constexpr std::string_view kRtfEnd = "\\f1\\par}";

bool IsPrintableAscii(char16_t c) {
    return c >= 32 && c <= 126;
}

/// Characters of a font name that may stand in the font table as they are.
bool IsPlainFontChar(char16_t c) {
    // Backslash and braces are RTF control characters, and ';' ends a font-table entry, so these
    // are escaped like non-ASCII units.
    return IsPrintableAscii(c) && c != u'\\' && c != u'{' && c != u'}' && c != u';';
}

void AppendUnicodeEscape(std::string& out, char16_t c) {
    out += "\\u";
    out += std::to_string(static_cast<unsigned>(c));
    out += '?';
}

template <typename Escape> std::u16string EncodeNcr(std::u16string_view text, Escape escape) {
    std::u16string out;
    // Only a lower bound, because each escaped unit grows to several characters.
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (IsPrintableAscii(c))
            out += c;
        else
            out += escape(c);
    }
    return out;
}

} // namespace

std::string BuildRtfDocument(std::uint8_t charset, int size, std::u16string_view fontName,
                             std::u16string_view text) {
    const bool known = std::find(std::begin(kRtfCharsets), std::end(kRtfCharsets), charset) !=
                       std::end(kRtfCharsets);
    std::string out(kRtfHeader);
    out += std::to_string(known ? charset : 0);
    out += ' ';
    for (const char16_t c : fontName) {
        if (IsPlainFontChar(c))
            out += static_cast<char>(c);
        else
            AppendUnicodeEscape(out, c);
    }
    out += kRtfAfterFont;
    // \fs takes half-points, so size 12 gives "fs24"; doubling in long long keeps a large int from
    // overflowing.
    out += "fs" + std::to_string(2 * static_cast<long long>(size));
    // Every text unit is escaped, ASCII included, so the text never needs RTF quoting.
    for (const char16_t c : text)
        AppendUnicodeEscape(out, c);
    out += kRtfEnd;
    return out;
}

WriteResult WriteWorkRtf(const std::filesystem::path& systemFolder, std::uint8_t charset, int size,
                         std::u16string_view fontName, std::u16string_view text) {
    return WriteFileAtomic(systemFolder / kWorkRtfFile,
                           BuildRtfDocument(charset, size, fontName, text) + "\r\n");
}

std::u16string EncodeHexNcr(std::u16string_view text) {
    return EncodeNcr(text, [](char16_t c) {
        char buffer[16];
        // Each non-printable or non-ASCII unit becomes at least four upper-case hex digits: U+1EC7
        // gives "&#x1EC7;". Surrogate halves are escaped one by one.
        std::snprintf(buffer, sizeof buffer, "&#x%04X;", static_cast<unsigned>(c));
        return AsciiToUtf16(buffer);
    });
}

std::u16string EncodeDecNcr(std::u16string_view text) {
    return EncodeNcr(text, [](char16_t c) {
        // Decimal form: U+1EC7 gives "&#7879;".
        return AsciiToUtf16("&#" + std::to_string(static_cast<unsigned>(c)) + ";");
    });
}

} // namespace miraku
