/*
 * Both wrappers share WrapWith, which copies the text and replaces each U+0020 with a fixed break
 * string; they differ only in the indent after the CR LF.
 */
#include "lib/Wrap.h"

namespace miraku {
namespace {

std::u16string WrapWith(std::u16string_view text, std::u16string_view replacement) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        // Example: "ab cd" becomes "ab \r\n cd". Consecutive spaces each get a break of their own.
        if (c == u' ')
            out.append(replacement);
        else
            out += c;
    }
    return out;
}

} // namespace

std::u16string WrapAtSpaces(std::u16string_view text) {
    return WrapWith(text, u" \r\n ");
}

std::u16string WrapAtSpacesIndented(std::u16string_view text) {
    return WrapWith(text, u" \r\n     ");
}

} // namespace miraku
