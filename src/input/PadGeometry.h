#pragma once
// Where the pads go on the Typing page and how high the pad panel opens.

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
