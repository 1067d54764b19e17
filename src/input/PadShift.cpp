/*
 * Decides whether a Shift edge changes a pad's layer tab, and which layout a Vietnamese field asks
 * for.
 */
#include "input/PadShift.h"

namespace miraku::input {

std::optional<KeyLayer> ShiftLayerSwitch(ShiftEdge edge, const ShiftConditions& conditions,
                                         KeyLayer shown) {
    // Any blocking condition wins over the edge, so with Caps Lock on neither edge switches.
    if (conditions.capsLock || conditions.numberMode || !conditions.hostShowsPad) {
        return std::nullopt;
    }
    if (edge == ShiftEdge::Down && shown == KeyLayer::Lower) {
        return KeyLayer::Upper;
    }
    if (edge == ShiftEdge::Up && shown == KeyLayer::Upper) {
        return KeyLayer::Lower;
    }
    // A repeated edge, such as Down while Upper shows, changes nothing.
    return std::nullopt;
}

FieldLayout VietnameseFieldLayout(bool numberMode) {
    return numberMode ? FieldLayout::Start : FieldLayout::Vietnamese;
}

} // namespace miraku::input
