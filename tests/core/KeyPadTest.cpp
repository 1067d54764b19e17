// The keyboard pad's key table, key layout arithmetic and Shift rules.
#include <gtest/gtest.h>

#include <set>

#include "input/KeyFace.h"
#include "input/KeyLayout.h"
#include "input/PadShift.h"

using namespace miraku::input;

namespace {

// One expected layout outcome: the panel size, the grid that ComputeKeyGrid must derive for it,
// and the rectangle of one key chosen by index.
struct LayoutCase {
    int width;
    int height;
    KeyGrid grid;
    int index;
    KeyRect rect;
};

// 145 x 43 is the smallest meaningful pad (10 x 10 keys, no gaps); 600 x 153
// has gaps and staggers that only come out right with truncating division.
const LayoutCase kLayoutCases[] = {
    {145, 43, {10, 10, 3, 1, 0, 0}, 0, {3, 1, 10, 10}},
    {145, 43, {10, 10, 3, 1, 0, 0}, 12, {123, 1, 10, 10}},
    {145, 43, {10, 10, 3, 1, 0, 0}, 13, {18, 11, 10, 10}},
    {145, 43, {10, 10, 3, 1, 0, 0}, 25, {20, 21, 10, 10}},
    {145, 43, {10, 10, 3, 1, 0, 0}, 37, {25, 31, 10, 10}},
    {145, 43, {10, 10, 3, 1, 0, 0}, 46, {115, 31, 10, 10}},
    {600, 153, {41, 36, 16, 4, 2, 1}, 0, {18, 4, 41, 36}},
    {600, 153, {41, 36, 16, 4, 2, 1}, 13, {79, 41, 41, 36}},
    {600, 153, {41, 36, 16, 4, 2, 1}, 24, {530, 41, 41, 36}},
    {600, 153, {41, 36, 16, 4, 2, 1}, 25, {87, 78, 41, 36}},
    {600, 153, {41, 36, 16, 4, 2, 1}, 37, {108, 115, 41, 36}},
};

// Compares field by field, so a failure names the grid value that differs.
void ExpectGrid(const KeyGrid& expected, const KeyGrid& actual) {
    EXPECT_EQ(expected.keyWidth, actual.keyWidth);
    EXPECT_EQ(expected.keyHeight, actual.keyHeight);
    EXPECT_EQ(expected.marginX, actual.marginX);
    EXPECT_EQ(expected.marginY, actual.marginY);
    EXPECT_EQ(expected.gapX, actual.gapX);
    EXPECT_EQ(expected.gapY, actual.gapY);
}

} // namespace

// For 145 x 43, row 0 starts at marginX 3 and key 12 at 3 + 12*10 = 123. Each later row is shifted
// right and moves down by keyHeight + gapY. For 600 x 153, key 24 is at 79 + 11*41 = 530, and the
// rows' tops are 4, 41, 78 and 115.
TEST(KeyLayoutTest, GridAndKeyPositions) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " key " << c.index);
        ExpectGrid(c.grid, ComputeKeyGrid(c.width, c.height));
        // The index is cast because the returned rectangles are indexed by size_t.
        EXPECT_EQ(c.rect, LayoutKeys(c.width, c.height)[static_cast<std::size_t>(c.index)]);
    }
}

TEST(KeyLayoutTest, KeysOfARowTouchAndStayInsideThePanelWidth) {
    for (auto [w, h] : {std::pair{145, 43}, {600, 153}, {1234, 170}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const auto rects = LayoutKeys(w, h);
        for (int first : {0, 13, 25, 37}) {
            // Rows end at 12, 24, 36 and 46, giving rows of 13, 12, 12 and 10 keys, 47 in all.
            const int last = first == 0 ? 12 : first == 13 ? 24 : first == 25 ? 36 : 46;
            for (int i = first; i < last; ++i) {
                const auto& a = rects[static_cast<std::size_t>(i)];
                const auto& b = rects[static_cast<std::size_t>(i + 1)];
                // Keys in a row touch: each right edge is the next key's left edge, whatever the
                // gaps in the grid.
                EXPECT_EQ(a.left + a.width, b.left) << "key " << i;
                EXPECT_EQ(a.top, b.top) << "key " << i;
            }
        }
        // The check also covers 1234 x 170, which appears only in this test.
        for (const auto& r : rects) {
            EXPECT_GE(r.left, 0);
            EXPECT_LE(r.left + r.width, w);
        }
    }
}

TEST(KeyLayoutTest, CollapsedPanelGivesEmptyKeys) {
    // The pad panel slides open from a height of 1.
    for (const auto& r : LayoutKeys(740, 1)) {
        // A panel 1 pixel high gives zero-height keys, all at the top.
        EXPECT_EQ(0, r.height);
        EXPECT_EQ(0, r.top);
    }
    for (const auto& r : LayoutKeys(0, 0)) {
        // An empty panel gives all-zero rectangles.
        EXPECT_EQ((KeyRect{0, 0, 0, 0}), r);
    }
}

TEST(KeyFaceTest, SampleKeysInBothLayers) {
    struct Case {
        int index;
        std::u16string_view lower, lowerHint, upper, upperHint;
        // One class for both layers, as the two checks on keyClass below require.
        KeyClass keyClass;
    };
    const Case cases[] = {
        {0, u"`", u"", u"~", u"", KeyClass::Plain},
        {1, u"ă", u"1", u"Ă", u"1", KeyClass::Special},
        {8, u"\u0301", u"8", u"\u0301", u"8", KeyClass::Tone},
        {10, u"đ", u"0", u"Đ", u"0", KeyClass::Special},
        {11, u"-", u"-", u"_", u"=", KeyClass::Plain},
        {12, u"₫", u"^", u"+", u"~", KeyClass::Special},
        {13, u"q", u"", u"Q", u"", KeyClass::Plain},
        {23, u"ư", u"@", u"Ư", u"`", KeyClass::Special},
        {24, u"ơ", u"[", u"Ơ", u"{", KeyClass::Special},
        {35, u"'", u"", u"\"", u"", KeyClass::Plain},
        {36, u"\\", u"", u"|", u"", KeyClass::Special},
        {43, u"m", u"", u"M", u"", KeyClass::Plain},
        {44, u",", u"", u"<", u"", KeyClass::Plain},
        {46, u"/", u"", u"?", u"", KeyClass::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const KeyFaceEntry lower = KeyFace(KeyLayer::Lower, c.index);
        const KeyFaceEntry upper = KeyFace(KeyLayer::Upper, c.index);
        EXPECT_EQ(c.lower, lower.text);
        EXPECT_EQ(c.lowerHint, lower.hint);
        EXPECT_EQ(c.upper, upper.text);
        EXPECT_EQ(c.upperHint, upper.hint);
        EXPECT_EQ(c.keyClass, lower.keyClass);
        EXPECT_EQ(c.keyClass, upper.keyClass);
    }
}

// Across both layers no two non-tone keys may share a text, so a repeated entry in the table fails
// here.
TEST(KeyFaceTest, EveryKeyHasADistinctTextExceptTheToneMarks) {
    std::set<std::u16string_view> seen;
    int tones = 0;
    for (int i = 0; i < kKeyCount; ++i) {
        for (KeyLayer layer : {KeyLayer::Lower, KeyLayer::Upper}) {
            const KeyFaceEntry face = KeyFace(layer, i);
            // An empty face would go into the set as a duplicate, so stop at the first one.
            ASSERT_FALSE(face.text.empty()) << i;
            if (face.keyClass == KeyClass::Tone) {
                ++tones;
                EXPECT_EQ(KeyFace(KeyLayer::Lower, i).text, KeyFace(KeyLayer::Upper, i).text);
            } else {
                // set::insert reports false in .second when the text is already present.
                EXPECT_TRUE(seen.insert(face.text).second) << "duplicate at key " << i;
            }
        }
    }
    // Five tone keys, each counted once per layer.
    EXPECT_EQ(10, tones); // keys 5..9 in both layers
    // Joining the five lower faces pins down the order of the combining marks on keys 5 to 9.
    EXPECT_EQ(u"\u0300\u0309\u0303\u0301\u0323",
              std::u16string(KeyFace(KeyLayer::Lower, 5).text) +
                  std::u16string(KeyFace(KeyLayer::Lower, 6).text) +
                  std::u16string(KeyFace(KeyLayer::Lower, 7).text) +
                  std::u16string(KeyFace(KeyLayer::Lower, 8).text) +
                  std::u16string(KeyFace(KeyLayer::Lower, 9).text));
}

TEST(KeyFaceTest, ToneKeysAreNamed) {
    EXPECT_EQ(u"huyền", ToneKeyName(5));
    EXPECT_EQ(u"nặng", ToneKeyName(9));
    // The two keys just outside 5..9 and both out-of-range indices give no name.
    for (int i : {-1, 4, 10, 47}) {
        EXPECT_TRUE(ToneKeyName(i).empty()) << i;
    }
}

// 47 is one past the last key. Out-of-range indices give an empty face rather than failing.
TEST(KeyFaceTest, OutOfRangeIsAnEmptyPlainKey) {
    for (int i : {-1, 47, 1000}) {
        const KeyFaceEntry face = KeyFace(KeyLayer::Upper, i);
        EXPECT_TRUE(face.text.empty());
        EXPECT_TRUE(face.hint.empty());
        EXPECT_EQ(KeyClass::Plain, face.keyClass);
    }
}

TEST(KeyFaceTest, AppearanceByClass) {
    // Key 13 is a plain key: black text, main caption at 0.8 and sub caption at 0.3.
    const KeyLook plain = KeyAppearance(KeyLayer::Lower, 13);
    EXPECT_DOUBLE_EQ(0.8, plain.mainFRate);
    EXPECT_DOUBLE_EQ(0.3, plain.subFRate);
    EXPECT_EQ((Rgb{0, 0, 0}), plain.foreColor1);
    EXPECT_EQ((Rgb{0, 0, 0}), plain.foreColor2);

    // The caption and sub caption come from the face text and hint of the layer asked for.
    const KeyLook special = KeyAppearance(KeyLayer::Upper, 23);
    EXPECT_EQ((Rgb{0, 0, 255}), special.foreColor1);
    EXPECT_EQ(u"Ư", special.caption);
    EXPECT_EQ(u"`", special.subCap);

    for (int i = 5; i <= 9; ++i) {
        const KeyLook tone = KeyAppearance(KeyLayer::Upper, i);
        EXPECT_DOUBLE_EQ(1.0, tone.mainFRate) << i;
        EXPECT_EQ((Rgb{255, 0, 0}), tone.foreColor1) << i;
    }
    // Keys 4 and 10, just outside the tone range, keep the plain size.
    EXPECT_DOUBLE_EQ(0.8, KeyAppearance(KeyLayer::Lower, 4).mainFRate);
    EXPECT_DOUBLE_EQ(0.8, KeyAppearance(KeyLayer::Lower, 10).mainFRate);
}

TEST(KeyFaceTest, InsertTextTrimsBlanksAndControlsOnly) {
    EXPECT_EQ(u"a", KeyInsertText(u" \t a\r\n"));
    EXPECT_EQ(u"\u0301", KeyInsertText(u"\u0301")); // a combining mark is not blank
    // Controls at both ends are removed, while the inner space stays.
    EXPECT_EQ(u"a b", KeyInsertText(u"\x01"
                                    u"a b\x1f"));
    // A text made only of blanks becomes empty.
    EXPECT_EQ(u"", KeyInsertText(u" \t\n "));
    EXPECT_EQ(u"\u00a0", KeyInsertText(u"\u00a0")); // only U+0000..U+0020 go
    EXPECT_EQ(u"", KeyInsertText(u""));
}

// ShiftLayerSwitch returns the layer to show, or nullopt when nothing changes.
TEST(PadShiftTest, LayerFollowsShiftOnlyWhenAllowed) {
    struct Case {
        ShiftEdge edge;
        ShiftConditions conditions;
        KeyLayer shown;
        std::optional<KeyLayer> expected;
    };
    // The only conditions here under which a Shift edge switches layers: either of the first two
    // flags set, or the third cleared, blocks it.
    const ShiftConditions ok{false, false, true};
    const Case cases[] = {
        {ShiftEdge::Down, ok, KeyLayer::Lower, KeyLayer::Upper},
        {ShiftEdge::Up, ok, KeyLayer::Upper, KeyLayer::Lower},
        {ShiftEdge::Down, ok, KeyLayer::Upper, std::nullopt},
        {ShiftEdge::Up, ok, KeyLayer::Lower, std::nullopt},
        {ShiftEdge::Down, {true, false, true}, KeyLayer::Lower, std::nullopt},
        {ShiftEdge::Up, {true, false, true}, KeyLayer::Upper, std::nullopt},
        {ShiftEdge::Down, {false, true, true}, KeyLayer::Lower, std::nullopt},
        {ShiftEdge::Up, {false, true, true}, KeyLayer::Upper, std::nullopt},
        {ShiftEdge::Down, {false, false, false}, KeyLayer::Lower, std::nullopt},
    };
    for (const Case& c : cases) {
        // An edge that matches the layer already shown gives nullopt.
        EXPECT_EQ(c.expected, ShiftLayerSwitch(c.edge, c.conditions, c.shown));
    }
}

TEST(PadShiftTest, NumberModeHandsBackTheStartLayout) {
    // Number mode hands back the start layout instead of the Vietnamese one.
    EXPECT_EQ(FieldLayout::Vietnamese, VietnameseFieldLayout(false));
    EXPECT_EQ(FieldLayout::Start, VietnameseFieldLayout(true));
}
