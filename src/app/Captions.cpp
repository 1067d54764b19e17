/*
 * Builds the captions that join a fixed text with a runtime value: the window title with its
 * transfer destination, the class panel heading, the size status and default class room names.
 * Each picks its Japanese or English form from the flag.
 */
#include "app/Captions.h"

#include "lib/Utf.h"

namespace miraku {

std::u16string WindowCaption(bool japanese, std::u16string_view destination) {
    std::u16string text(caption::ProgramName.get(japanese));
    if (!destination.empty()) {
        text += japanese ? u"  転送先: [ " : u"  Dest: [ ";
        text += destination;
        text += u" ]";
    }
    return text;
}

std::u16string ClassPanelHeading(bool japanese, std::u16string_view classRoomName) {
    return std::u16string(japanese ? u"クラス選択：　" : u"Class Selection: ") +
           std::u16string(classRoomName);
}

std::u16string SizeStatusText(bool japanese, int width, int height) {
    return std::u16string(japanese ? u" 幅, 高さ (" : u" Wd,Ht (") +
           AsciiToUtf16(std::to_string(width) + "," + std::to_string(height) + ")");
}

std::u16string DefaultClassRoomName(bool japanese, int n) {
    // Full-width digits zero to five, indexed by n, so n must be 0–5: n = 3 gives "クラス３", while
    // English gives "Class 3".
    static constexpr std::u16string_view kFullWidthDigits = u"０１２３４５";
    if (japanese)
        return u"クラス" + std::u16string(1, kFullWidthDigits[static_cast<size_t>(n)]);
    return u"Class " + AsciiToUtf16(std::to_string(n));
}

} // namespace miraku
