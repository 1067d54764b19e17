/*
 * Splits a default English folder name such as "bookA" into "book\r\nA"; any other name comes back
 * unchanged.
 */
#include "wordbook/WordBookCaptions.h"

namespace miraku {

std::u16string FolderButtonText(std::u16string_view displayName) {
    for (const Caption& name : caption::FolderNames) {
        if (displayName == name.en)
            return u"book\r\n" + std::u16string(name.en.substr(4));
    }
    return std::u16string(displayName);
}

} // namespace miraku
