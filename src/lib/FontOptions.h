#pragma once
// The fonts the user chose; every window that shows typed text reads them.
#include <string>

namespace miraku {

struct FontOptions {
    int MainFontSize = 18;
    int IPAFontSize = 14;
    std::u16string UsrMainFont = u"Segoe UI";
    std::u16string UsrIPAFont = u"Segoe UI";
    std::u16string UsrJpFont = u"メイリオ";
    std::u16string UsrEngFont = u"Segoe UI";

    bool operator==(const FontOptions&) const = default;
};

} // namespace miraku
