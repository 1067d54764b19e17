/*
 * Turns raw file bytes into UTF-16 text and lines. ReadFileBytes loads a file. DecodeText picks
 * UTF-8, the UTF-16 decoder or the CP932 decoder by byte-order mark and UTF-8 validity.
 * SplitLineViews cuts the decoded text into views, which SplitLines copies. CP932 goes through
 * iconv and UTF-8 through Utf.h.
 */
#include "lib/TextFile.h"

#include "lib/Utf.h"

#include <cerrno>
#include <fstream>
#include <iconv.h>

namespace miraku {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    // Folders, devices and missing paths all give nullopt before any open is tried.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in large blocks: a file may grow or shrink while it is read, so the
    // size is only a hint.
    std::string bytes;
    if (const auto size = std::filesystem::file_size(path, ec); !ec)
        bytes.reserve(static_cast<size_t>(size));
    char block[1 << 16];
    // The condition also takes a short last block: read fails at end of file, but gcount still
    // holds the bytes it got.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.append(block, static_cast<size_t>(in.gcount()));
    // Only badbit counts as an error; the failbit set by reaching end of file is expected.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string out(bytes.size() / 2, u'\0');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // `hi` is the index of the high byte in each pair: the bytes 41 00 decode to U+0041 when
    // little-endian.
    const int hi = bigEndian ? 0 : 1;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(in[2 * i + hi] << 8 | in[2 * i + 1 - hi]);
    if (bytes.size() % 2 != 0)
        out += u'\uFFFD';
    return out;
}

std::string EncodeUtf16Le(std::u16string_view text) {
    std::string out(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        out[2 * i] = static_cast<char>(text[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return out;
}

std::u16string DecodeCp932(std::string_view bytes) {
    std::u16string out;
    // When iconv cannot convert from CP932, the bytes are decoded as UTF-8 instead, with malformed
    // sequences becoming U+FFFD.
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    // iconv reports failure as (iconv_t)-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        return Utf8ToUtf16(bytes);
    out.reserve(bytes.size());
    // iconv takes a non-const char**, so the input is first copied into a string it can advance
    // through.
    std::string in(bytes);
    char* src = in.data();
    size_t srcLeft = in.size();
    char buffer[4096];
    // Each pass converts into the 4096-byte buffer and appends the UTF-16LE pairs produced. E2BIG
    // only means the buffer filled, and the loop goes on with the remaining input.
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const size_t produced = sizeof buffer - dstLeft;
        for (size_t i = 0; i + 1 < produced; i += 2)
            out += static_cast<char16_t>(static_cast<unsigned char>(buffer[i]) |
                                         static_cast<unsigned char>(buffer[i + 1]) << 8);
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or truncated sequence: one replacement, skip one byte.
            out += u'\uFFFD';
            ++src;
            --srcLeft;
            // The conversion state is reset before resuming at the byte after the skipped one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

std::u16string DecodeText(std::string_view bytes) {
    // Byte-order marks are checked first and dropped. Only then is UTF-8 validity tested, so a
    // plain ASCII file decodes as UTF-8, never as CP932.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8ToUtf16(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), true);
    if (IsValidUtf8(bytes))
        return Utf8ToUtf16(bytes);
    return DecodeCp932(bytes);
}

std::vector<std::u16string_view> SplitLineViews(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // CR followed by LF is one break: "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a",
        // "" and "b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Only a non-empty tail is added, which is why a final break adds no empty line; empty text
    // gives no lines at all.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    const std::vector<std::u16string_view> views = SplitLineViews(text);
    return {views.begin(), views.end()};
}

} // namespace miraku
