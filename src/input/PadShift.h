#pragma once
// The rules by which a pad's layer tabs follow the Shift key in the field the
// pad serves, and by which a Vietnamese field picks its keyboard layout.
#include <optional>

#include "input/KeyFace.h"

namespace miraku::input {

/// What a host knows at the moment Shift goes down or up in its field.
struct ShiftConditions {
    bool capsLock = false;     ///< Caps Lock toggled on (platform state)
    bool numberMode = false;   ///< F3 number mode on
    bool hostShowsPad = false; ///< the host shows the keyboard page this pad lives on
};

enum class ShiftEdge { Down, Up };

/// The layer tab to switch to, or nothing: Shift down shows "Upper" over
/// "Lower", Shift up the reverse, and only with Caps Lock off, number mode off
/// and the host's keyboard page showing.
std::optional<KeyLayer> ShiftLayerSwitch(ShiftEdge edge, const ShiftConditions& conditions,
                                         KeyLayer shown);

/// Keyboard layout a Vietnamese field asks for when it is entered.
enum class FieldLayout { Vietnamese, Start };

/// Number mode hands the keyboard back to the start layout for digits and
/// symbols; otherwise a Vietnamese field wants the Vietnamese layout.
FieldLayout VietnameseFieldLayout(bool numberMode);

} // namespace miraku::input
