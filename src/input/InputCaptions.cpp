/*
 * Joins the hints in the chosen language, with a blank CR LF line between neighbours.
 */
#include "input/InputCaptions.h"

namespace miraku {

std::u16string HintText(bool japanese) {
    std::u16string text;
    for (const Caption& hint : caption::Hints) {
        if (!text.empty())
            text += u"\r\n\r\n";
        text += hint.get(japanese);
    }
    return text;
}

} // namespace miraku
