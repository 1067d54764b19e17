#pragma once
// The options the Word Book page and its dialogs own.
#include <array>

namespace miraku {

struct WordBookOptions {
    int ClassRoom = 0;
    int CFIndex = 2; ///< the current folder kind; outside 0-2 none
    int TRSmode = 1; ///< memorisation of training results
    std::array<int, 6> Lv1WidthArr = {150, 60, 120, 120, 150, 200};
    bool LastVisibleFlg = false;
    bool ResetInputFlg = true;
    bool RegClearFlg = true;
    bool EiwaFlg = true;
    bool WBMenuSFlg = true;
    bool SmallFontFlg = false;
    // The word search's last choices: class room, folder kind, field.
    int SClassRoom = 0;
    int SFIndex = 1;
    int SColumn = 3;

    bool operator==(const WordBookOptions&) const = default;
};

} // namespace miraku
