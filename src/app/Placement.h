#pragma once
// Window geometry rules of the main window, free of any toolkit.
#include "app/Settings.h"

namespace miraku {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

inline constexpr int kMainMinWidth = 740;
inline constexpr int kMainMinHeight = 570;

/// Where the main window goes when first shown: the saved bounds, or (when any
/// saved value is 0 or negative) 740 wide, 570 high on screens lower than 700
/// and 700 high otherwise, centred on the screen.
Rect InitialPlacement(const Settings& settings, const Rect& screen);

/// The top-left corner that centres a 378 × 234 message box on `window`.
Point MessageBoxPosition(const Rect& window);

} // namespace miraku

namespace miraku {

/// Where the Typing page puts each Vietnamese pad and its "space" button.
struct TypingPadGeometry {
    int padTop, padHeight, buttonTop, buttonHeight;
    static constexpr int kButtonLeft = 134;
    static constexpr int kButtonWidth = 150;
};

/// Pads for a lower page control below 220 pixels are 123 high at top 2 with
/// 24-pixel buttons, else 153 high at top 16 with 28-pixel buttons; the
/// button's top is pad top + pad height + button height − 22.
TypingPadGeometry TypingPadLayout(int pageControlHeight);

/// The pad panel's open height: 150 for windows lower than 640, else 170.
int PadPanelTargetHeight(int windowHeight);

} // namespace miraku
