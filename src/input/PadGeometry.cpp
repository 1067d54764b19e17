/*
 * Turns a height into fixed pixel placements; one threshold picks between two sets of sizes.
 */
#include "input/PadGeometry.h"

namespace miraku {

TypingPadGeometry TypingPadLayout(int pageControlHeight) {
    TypingPadGeometry g{};
    const bool low = pageControlHeight < 220;
    g.padTop = low ? 2 : 16;
    g.padHeight = low ? 123 : 153;
    g.buttonHeight = low ? 24 : 28;
    // A tall page: 16 + 153 + 28 − 22 = 175.
    g.buttonTop = g.padTop + g.padHeight + g.buttonHeight - 22;
    return g;
}

int PadPanelTargetHeight(int windowHeight) {
    return windowHeight < 640 ? 150 : 170;
}

} // namespace miraku
