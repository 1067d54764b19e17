/*
 * Implements the field codecs as plain substitutions. EncodeQuotes, DecodeQuotes and
 * DecodeLineBreaks go through ReplaceText; EncodeLineBreaks walks the text itself so that it can
 * drop LF while coding CR. TrimText strips control characters and spaces from both ends. No state
 * is shared.
 */
#include "lib/FieldCodec.h"

namespace miraku {
namespace {

constexpr std::u16string_view kQuoteCode = u"#$22";
constexpr std::u16string_view kLineBreakCode = u"#$0D";

bool IsBlankOrControl(char16_t c) {
    return c <= u' ';
}

} // namespace

std::u16string ReplaceText(std::u16string_view text, std::u16string_view from,
                           std::u16string_view to) {
    std::u16string out;
    size_t start = 0;
    // When `from` never occurs, the text comes back as a plain copy with no reserve. Otherwise the
    // search resumes just past each match, so matches never overlap: replacing "aa" in "aaa" gives
    // one replacement followed by "a".
    size_t hit = text.find(from);
    if (hit == std::u16string_view::npos)
        return std::u16string(text);
    out.reserve(text.size());
    while (hit != std::u16string_view::npos) {
        out.append(text.substr(start, hit - start));
        out.append(to);
        start = hit + from.size();
        hit = text.find(from, start);
    }
    out.append(text.substr(start));
    return out;
}

std::u16string EncodeQuotes(std::u16string_view text) {
    return ReplaceText(text, u"\"", kQuoteCode);
}

std::u16string DecodeQuotes(std::u16string_view text) {
    return ReplaceText(text, kQuoteCode, u"\"");
}

std::u16string EncodeLineBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    // Example: "a\r\nb" becomes "a#$0Db". A lone LF is dropped, so "a\nb" becomes "ab", and a lone
    // CR still becomes "#$0D".
    for (const char16_t c : text) {
        if (c == u'\r')
            out.append(kLineBreakCode);
        else if (c != u'\n')
            out += c;
    }
    return out;
}

std::u16string DecodeLineBreaks(std::u16string_view text) {
    return ReplaceText(text, kLineBreakCode, u"\r\n");
}

std::u16string TrimText(std::u16string_view text) {
    size_t first = 0;
    size_t last = text.size();
    // The two loops stop where `first` and `last` meet, so a text made only of blanks and control
    // characters trims to an empty string.
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return std::u16string(text.substr(first, last - first));
}

} // namespace miraku
