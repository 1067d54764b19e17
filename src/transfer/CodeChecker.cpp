/*
 * Builds the code checker's report: the count of UTF-16 code units, then each unit as "/" and its
 * value in hex or decimal, with captions in the chosen language.
 */
#include "transfer/CodeChecker.h"

#include "lib/Caption.h"
#include "lib/Utf.h"

#include <cstdio>

namespace miraku {
namespace {

constexpr Caption kCountCaption{u"文字数： ", u"Count: "};
constexpr Caption kCodeCaption{u"コード： ", u"Code: "};

} // namespace

std::u16string CodeListing(std::u16string_view text, CodeBase base) {
    std::u16string out;
    // Six per unit covers the longest entry, "/" and five decimal digits for 65535; "/" and four
    // hex digits needs only five.
    out.reserve(text.size() * 6);
    for (const char16_t c : text) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, base == CodeBase::Hex ? "/%04X" : "/%u",
                      static_cast<unsigned>(c));
        out += AsciiToUtf16(buffer);
    }
    return out;
}

std::u16string CodeCheckerMessage(std::u16string_view text, CodeBase base, bool japanese) {
    std::u16string out(kCountCaption.get(japanese));
    // Counts UTF-16 code units, not characters, so a surrogate pair adds two.
    out += AsciiToUtf16(std::to_string(text.size()));
    out += u'\r';
    out += kCodeCaption.get(japanese);
    out += CodeListing(text, base);
    return out;
}

} // namespace miraku
