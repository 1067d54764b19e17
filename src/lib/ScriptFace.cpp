/*
 * Works out the key button's layout in integer arithmetic. FitFontSize searches font sizes through
 * a measurer the caller supplies, PlanScriptFace derives the nested rectangles for one paint, and
 * the caption functions place text relative to the planned face.
 */
#include "lib/ScriptFace.h"

namespace miraku {

int FitFontSize(double rate, int height, const std::function<int(int size)>& sampleHeightAt) {
    // The limit is truncated, so height 25 at rate 0.5 gives 12. The loop stops at the first size
    // that is too high, so larger sizes after it are never tried.
    const int limit = static_cast<int>(height * rate);
    int fitted = kFitTooSmall;
    for (int size = kFitFirstSize; size <= kFitLastSize; ++size) {
        if (sampleHeightAt(size) > limit) {
            break;
        }
        fitted = size;
    }
    return fitted;
}

// Example: item {0,0,40,30}, drawn as default, focused and not pressed. The outline sits on the
// item and the frame on {1,1,39,29}. The face is {3,3,37,27} and the focus frame {4,4,36,26}.
ScriptFacePlan PlanScriptFace(FaceRect item, bool drawnAsDefault, bool focused, bool pressed) {
    ScriptFacePlan plan;
    FaceRect r = item;
    if (drawnAsDefault || focused) {
        plan.outerFrame = true;
        plan.outerFrameRect = r;
        r = r.Shrunk(1);
    }
    plan.pressed = pressed;
    plan.frameRect = r;
    if (pressed) {
        r = r.Shrunk(1).Moved(2, 2);
    } else {
        r = r.Shrunk(kRaisedFrameWidth);
    }
    plan.face = r;
    if (drawnAsDefault && focused) {
        plan.focusFrame = true;
        plan.focusFrameRect = item.Shrunk(4);
    }
    return plan;
}

FacePoint MainCaptionOrigin(const FaceRect& face, int textWidth, int textHeight) {
    // Uses the face's right and bottom edges, not its size: with face.right 40 and text width 10,
    // x is (40-10)*2/3 = 20.
    return {(face.right - textWidth) * 2 / 3, (face.bottom - textHeight) * 2 / 3};
}

FacePoint DisabledCaptionOrigin(const FaceRect& face, int textWidth, int textHeight) {
    return {(face.Width() - textWidth) / 2, (face.Height() - textHeight) / 2};
}

} // namespace miraku
