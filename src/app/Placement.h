#pragma once
// Window geometry rules of the main window, free of any toolkit.
#include "app/Settings.h"
#include "input/PadGeometry.h"
#include "lib/Geometry.h"

namespace miraku {

inline constexpr int kMainMinWidth = 740;
inline constexpr int kMainMinHeight = 570;

/// Where the main window goes when first shown: the saved bounds, or (when any
/// saved value is 0 or negative) 740 wide, 570 high on screens lower than 700
/// and 700 high otherwise, centred on the screen.
Rect InitialPlacement(const Settings& settings, const Rect& screen);

/// The top-left corner that centres a 378 × 234 message box on `window`.
Point MessageBoxPosition(const Rect& window);

} // namespace miraku
