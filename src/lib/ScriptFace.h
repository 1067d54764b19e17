#pragma once
// The arithmetic of the two-caption key button: font fitting, face rectangles
// and caption placement. The widget only measures text and paints.
#include <functional>

namespace miraku {

/// A rectangle with exclusive right and bottom edges (width = right - left).
struct FaceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    FaceRect Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    FaceRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const FaceRect&) const = default;
};

struct FacePoint {
    int x = 0;
    int y = 0;
    bool operator==(const FacePoint&) const = default;
};

/// Smallest and largest font sizes tried by FitFontSize; kFitTooSmall is the
/// answer when even the smallest size is too high.
inline constexpr int kFitFirstSize = 8;
inline constexpr int kFitLastSize = 30;
inline constexpr int kFitTooSmall = 7;

/// Largest font size in 8..30 whose sample text height (as measured by
/// `sampleHeightAt(size)`) does not exceed trunc(height * rate); 7 when even
/// size 8 is too high.
int FitFontSize(double rate, int height, const std::function<int(int size)>& sampleHeightAt);

/// The rectangles of one paint of the face, worked out before any drawing.
struct ScriptFacePlan {
    bool outerFrame = false; ///< 1-pixel window-frame outline (default look or focus)
    FaceRect outerFrameRect; ///< where that outline goes
    bool pressed = false;    ///< pressed: shadow outline filled with the select colour
    FaceRect frameRect;      ///< pressed outline, or the raised frame when not pressed
    FaceRect face;           ///< area filled with the face colour; captions align to it
    bool focusFrame = false; ///< dotted focus frame (default look and focused)
    FaceRect focusFrameRect; ///< where that dotted frame goes
};

/// Width of the raised frame drawn around a face that is not pressed.
inline constexpr int kRaisedFrameWidth = 2;

/// Plans the face for the item rectangle `item`: an outline for the default or
/// focused look, then either the pressed face (shrunk by one and moved 2 pixels
/// right and down) or the raised frame with the face inside it.
ScriptFacePlan PlanScriptFace(FaceRect item, bool drawnAsDefault, bool focused, bool pressed);

/// Top-left corner of the enabled main caption: two thirds of the way to the
/// face's right and bottom edges, measured from the control's origin.
FacePoint MainCaptionOrigin(const FaceRect& face, int textWidth, int textHeight);

/// Top-left corner of the disabled (embossed) main caption: centred in the
/// face's size, measured from the control's origin.
FacePoint DisabledCaptionOrigin(const FaceRect& face, int textWidth, int textHeight);

} // namespace miraku
