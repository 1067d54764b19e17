// Font fitting, face rectangles and caption placement of the key button.
#include <gtest/gtest.h>

#include <vector>

#include "lib/ScriptFace.h"

using namespace miraku;

namespace {

// A font whose text height is a third more than its size, like a typical
// sans-serif at 96 dpi: size 12 -> 16 px.
int LinearHeight(int size) {
    return size * 4 / 3;
}

} // namespace

TEST(FitFontSizeTest, LargestSizeWithinTheFraction) {
    struct Case {
        double rate;
        int height;
        int expected;
    };
    const Case cases[] = {
        {0.8, 20, 12},  // limit 16: size 12 is 16 px, 13 is 17 px
        {0.25, 20, 7},  // limit 5: even size 8 (10 px) is too high
        {0.8, 5, 7},    // a very flat button
        {0.8, 0, 7},    // nothing to fit into
        {1.0, 200, 30}, // never beyond 30
        {0.3, 43, 9},   // limit 12: size 9 is 12 px
        {0.8, 15, 9},   // limit 12
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FitFontSize(c.rate, c.height, LinearHeight))
            << c.rate << " x " << c.height;
    }
}

TEST(FitFontSizeTest, StopsAtTheFirstSizeTooHigh) {
    std::vector<int> asked;
    // A font whose measured height is not monotonic must not be searched past
    // the first failure.
    const int size = FitFontSize(0.8, 20, [&](int s) {
        asked.push_back(s);
        return s == 10 ? 40 : 10;
    });
    EXPECT_EQ(9, size);
    EXPECT_EQ((std::vector<int>{8, 9, 10}), asked);
}

TEST(ScriptFaceTest, PlanByState) {
    const FaceRect item{0, 0, 40, 30};

    const ScriptFacePlan up = PlanScriptFace(item, false, false, false);
    EXPECT_FALSE(up.outerFrame);
    EXPECT_FALSE(up.pressed);
    EXPECT_EQ(item, up.frameRect);
    EXPECT_EQ((FaceRect{2, 2, 38, 28}), up.face);
    EXPECT_FALSE(up.focusFrame);

    // Pressed: shrink by one inside the shadow outline, then move 2 right and down.
    const ScriptFacePlan down = PlanScriptFace(item, false, false, true);
    EXPECT_TRUE(down.pressed);
    EXPECT_EQ(item, down.frameRect);
    EXPECT_EQ((FaceRect{3, 3, 41, 31}), down.face);

    // Focused default button: outline, and the dotted frame 4 inside the item.
    const ScriptFacePlan focused = PlanScriptFace(item, true, true, true);
    EXPECT_TRUE(focused.outerFrame);
    EXPECT_EQ(item, focused.outerFrameRect);
    EXPECT_EQ((FaceRect{1, 1, 39, 29}), focused.frameRect);
    EXPECT_EQ((FaceRect{4, 4, 40, 30}), focused.face);
    EXPECT_TRUE(focused.focusFrame);
    EXPECT_EQ((FaceRect{4, 4, 36, 26}), focused.focusFrameRect);

    // Focus without the default look outlines but draws no dotted frame.
    const ScriptFacePlan focusOnly = PlanScriptFace(item, false, true, false);
    EXPECT_TRUE(focusOnly.outerFrame);
    EXPECT_FALSE(focusOnly.focusFrame);
    EXPECT_EQ((FaceRect{3, 3, 37, 27}), focusOnly.face);
}

TEST(ScriptFaceTest, CaptionOrigins) {
    const FaceRect face{2, 2, 38, 28};
    EXPECT_EQ((FacePoint{17, 8}), MainCaptionOrigin(face, 12, 16));
    // Pressing moves the face's right and bottom edges 3 pixels (one less frame
    // pixel, then 2 down and right), so the caption moves exactly 2 pixels.
    for (auto [w, h] : {std::pair{40, 30}, {21, 20}, {55, 38}}) {
        const FaceRect item{0, 0, w, h};
        const FacePoint up =
            MainCaptionOrigin(PlanScriptFace(item, false, false, false).face, 7, 9);
        const FacePoint down =
            MainCaptionOrigin(PlanScriptFace(item, false, false, true).face, 7, 9);
        EXPECT_EQ((FacePoint{up.x + 2, up.y + 2}), down) << w << "x" << h;
    }
    // Wider than the face: truncation toward zero, not down.
    EXPECT_EQ((FacePoint{-6, -6}), MainCaptionOrigin(FaceRect{0, 0, 10, 10}, 20, 20));
    EXPECT_EQ((FacePoint{12, 5}), DisabledCaptionOrigin(face, 12, 16));
}
