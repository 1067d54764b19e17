#pragma once
// Placement of the 47 keys of a keyboard pad inside its panel: four staggered
// rows like a physical keyboard, scaled to the panel.
#include <array>

#include "input/KeyFace.h"

namespace miraku::input {

struct KeyRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const KeyRect&) const = default;
};

/// Key size, margins and row gaps for a panel W x H (all truncated toward zero).
struct KeyGrid {
    int keyWidth = 0;  ///< trunc(W / 14.5)
    int keyHeight = 0; ///< trunc(H / 4.2)
    int marginX = 0;   ///< trunc((W - 13 * keyWidth) / 4)
    int marginY = 0;   ///< trunc((H - 4 * keyHeight) / 2)
    int gapX = 0;      ///< trunc(keyWidth * 0.05)
    int gapY = 0;      ///< trunc(keyHeight * 0.05)
};

/// Size and position every key gets from InitKeys, before the first layout.
inline constexpr KeyRect kPlaceholderKeyRect{1, 1, 1, 1};

KeyGrid ComputeKeyGrid(int panelWidth, int panelHeight);

/// Where key `index` (0..46) goes in a grid; keys of a row touch one another
/// and each lower row is staggered ½, 7/10 and 12/10 of a key further right.
KeyRect KeyRectAt(const KeyGrid& grid, int index);

/// All 47 key rectangles for a panel W x H.
std::array<KeyRect, kKeyCount> LayoutKeys(int panelWidth, int panelHeight);

} // namespace miraku::input
