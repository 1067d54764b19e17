#include "input/IpaPad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace miraku;
using namespace miraku::input;

namespace {

// Records what the model asks of its widgets.
struct RecordingView : IIpaPadView {
    std::u16string inserted;
    std::vector<std::u16string> infos;
    int refocused = 0;
    void InsertText(std::u16string_view text) override { inserted += text; }
    void RefocusTarget() override { ++refocused; }
    void ShowSymbolInfo(std::u16string_view text) override { infos.emplace_back(text); }
    void CandidatesChanged() override {}
};

CandidateTexts TextsFrom(std::u16string_view file) {
    return BuildCandidateTexts(ParseCandidateText(file), true);
}

struct PadFixture : ::testing::Test {
    RecordingView view;
    IpaSelection shared;
    IpaPadModel pad{view, shared};
    void SetUp() override {
        pad.Init();
        pad.SetCandidateTexts(TextsFrom(u"\"A\",\"$0251\",\"$00E6\"\r\n\"E\",\"$025B\"\r\n"));
    }
    // Types a string into the target field; returns what the field received.
    std::u16string Type(std::u16string_view keys) {
        std::u16string field;
        for (const char16_t c : keys) {
            if (pad.TypedChar(c) == KeyOutcome::PassThrough)
                field += c;
        }
        return field;
    }
    std::u16string Captions() const {
        std::u16string s;
        for (int i = 0; i < kCandidateCount; ++i)
            s += pad.Button(i).caption;
        return s;
    }
    int Current() const { return shared.CurrentCandidate; }
};

} // namespace

TEST(IpaTriggers, CaptionsInKeyboardOrder) {
    EXPECT_EQ(TriggerCaption(0), u"!");
    EXPECT_EQ(TriggerCaption(1), u"\"");
    EXPECT_EQ(TriggerCaption(12), u"|");
    EXPECT_EQ(TriggerCaption(13), u"Q");
    EXPECT_EQ(TriggerCaption(23), u"`");
    EXPECT_EQ(TriggerCaption(25), u"A");
    EXPECT_EQ(TriggerCaption(36), u"}");
    EXPECT_EQ(TriggerCaption(37), u"Z");
    EXPECT_EQ(TriggerCaption(47), u"_");
    EXPECT_EQ(TriggerCaption(48), u"");
    EXPECT_EQ(FindTrigger(u'A'), 25);
    EXPECT_EQ(FindTrigger(u'a'), -1);
}

TEST(IpaCandidateTexts, BuiltFromTheFile) {
    const CandidateTexts texts = TextsFrom(u"\"A\",\"$0251\",\"$00E6\"\r\n"
                                           u"\"E\"\r\n"                  // one item: ignored
                                           u"\"a\",\"$0251\"\r\n"        // not a key
                                           u"\"Q\",\"xy\",\"$0254\"\r\n" // literal items
                                           u"\"\"\"\",\"$02C8\"\r\n");   // the quotation mark
    EXPECT_EQ(texts[25], u"\u0251\u00e6A");
    EXPECT_EQ(texts[FindTrigger(u'E')], u"");
    EXPECT_EQ(texts[13], u"xy\u0254Q");
    EXPECT_EQ(texts[1], u"\u02c8\"");
    // Without the trigger, for the editor.
    EXPECT_EQ(BuildCandidateTexts(ParseCandidateText(u"\"A\",\"$0251\""), false)[25], u"\u0251");
}

TEST(IpaCandidateTexts, LongTextKeepsTheFirstTen) {
    // Nine items, some of several characters: 12 candidates plus the trigger.
    const CandidateTexts texts =
        TextsFrom(u"\"S\",\"ab\",\"cd\",\"ef\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\"");
    EXPECT_EQ(texts[FindTrigger(u'S')], u"abcdefghij");
}

TEST_F(PadFixture, TriggerShowsCandidatesAndDigitChooses) {
    EXPECT_EQ(Type(u"A"), u"");
    EXPECT_TRUE(shared.CandidateMode);
    EXPECT_EQ(Captions(), u"\u0251\u00e6A");
    EXPECT_EQ(pad.Button(0).face, CandidateFace::Current);
    EXPECT_EQ(pad.Button(1).face, CandidateFace::Filled);
    EXPECT_EQ(pad.Button(3).face, CandidateFace::Empty);
    EXPECT_FALSE(pad.Button(3).enabled);
    EXPECT_EQ(view.infos.back(), u"\u0251");
    EXPECT_EQ(Type(u"2"), u"");
    EXPECT_EQ(view.inserted, u"\u00e6");
    EXPECT_FALSE(shared.CandidateMode);
    EXPECT_EQ(pad.Button(1).face, CandidateFace::Current);
    EXPECT_EQ(pad.Button(0).face, CandidateFace::Filled);
}

TEST_F(PadFixture, SpaceWrapsAfterTheLastFilledButton) {
    Type(u"A");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Type(u" ");
        seen.push_back(Current());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    Type(u" \r"); // to the trigger itself, then Enter
    EXPECT_EQ(view.inserted, u"A");
    EXPECT_FALSE(shared.CandidateMode);
}

TEST_F(PadFixture, OtherKeys) {
    // Lower case goes through and clears the bar.
    Type(u"A1");
    EXPECT_EQ(Type(u"a"), u"a");
    EXPECT_EQ(Captions(), u"");
    // While a choice is open other characters go through, the bar stays.
    Type(u"A");
    EXPECT_EQ(Type(u"b"), u"b");
    EXPECT_EQ(Captions(), u"\u0251\u00e6A");
    EXPECT_TRUE(shared.CandidateMode);
    // "0" names the tenth button.
    Type(u"0");
    EXPECT_FALSE(shared.CandidateMode);
}

TEST_F(PadFixture, DigitBeyondTheFilledButtons) {
    Type(u"A");
    view.inserted.clear();
    Type(u"7");
    EXPECT_EQ(view.inserted, u"");
    EXPECT_FALSE(shared.CandidateMode);
    EXPECT_EQ(Current(), -1);
    for (int i = 0; i < kCandidateCount; ++i)
        EXPECT_NE(pad.Button(i).face, CandidateFace::Current) << i;
    EXPECT_EQ(view.infos.back(), u""); // the information is emptied
}

TEST_F(PadFixture, TriggerWithoutCandidates) {
    // "Z" has no line: swallowed, the bar stays empty.
    EXPECT_EQ(Type(u"Z"), u"");
    EXPECT_TRUE(shared.CandidateMode);
    EXPECT_EQ(Type(u" 3 "), u"");
    EXPECT_EQ(view.inserted, u"");
    EXPECT_TRUE(shared.CandidateMode);
    EXPECT_EQ(Type(u"\r"), u"");
    EXPECT_FALSE(shared.CandidateMode);
    EXPECT_EQ(view.inserted, u"");
    EXPECT_EQ(Current(), -1);
}

TEST_F(PadFixture, MissingFileStillSwallowsTriggers) {
    pad.SetCandidateTexts({});
    for (int key = 0; key < kTriggerCount; ++key)
        EXPECT_FALSE(pad.KeyEnabled(key));
    EXPECT_EQ(Type(u"Ab\r"), u"b");
}

TEST_F(PadFixture, KeyClickOpensTheChoiceAndRefocuses) {
    pad.KeyClick(FindTrigger(u'E'));
    EXPECT_TRUE(shared.CandidateMode);
    EXPECT_EQ(view.refocused, 1);
    EXPECT_EQ(Captions(), u"\u025bE");
    pad.CandidateClick(1);
    EXPECT_EQ(view.inserted, u"E");
    EXPECT_TRUE(shared.CandidateMode); // a click does not end the choice
}

TEST_F(PadFixture, SelectionIsSharedBetweenPads) {
    RecordingView otherView;
    IpaPadModel other{otherView, shared};
    other.SetCandidateTexts(TextsFrom(u"\"A\",\"$0252\""));
    Type(u"A"); // a choice opened on the first pad is open for every pad
    EXPECT_EQ(other.TypedChar(u'A'), KeyOutcome::PassThrough);
    EXPECT_EQ(other.TypedChar(u'\r'), KeyOutcome::Swallow); // and ends there
    EXPECT_FALSE(shared.CandidateMode);
    EXPECT_EQ(other.TypedChar(u'A'), KeyOutcome::Swallow);
    EXPECT_EQ(other.TypedChar(u'1'), KeyOutcome::Swallow);
    EXPECT_EQ(otherView.inserted, u"\u0252");
}

TEST(IpaLayout, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(2.4), 2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(IpaLayout, PadOf700By170) {
    const IpaPadGeometry g = LayoutIpaPad(700, 170);
    // 170*7/24 = 49.58 -> 49; 170*17/24 = 120.4 -> 120.
    EXPECT_EQ(g.bar, (Rect{0, 0, 700, 49}));
    EXPECT_EQ(g.keys, (Rect{0, 49, 700, 120}));
    // kw 50, kh trunc(120/4.2)=28, mx (700-650)/2=25, my (120-112)/2=4, gx 2, gy 1.
    EXPECT_EQ(g.keyRects[0], (Rect{27, 4, 50, 28}));
    EXPECT_EQ(g.keyRects[12], (Rect{27 + 600, 4, 50, 28}));
    EXPECT_EQ(g.keyRects[13], (Rect{27 + 25, 4 + 29, 50, 28}));
    EXPECT_EQ(g.keyRects[25], (Rect{27 + 35, 4 + 58, 50, 28}));
    EXPECT_EQ(g.keyRects[47], (Rect{27 + 60 + 500, 4 + 87, 50, 28}));
    // cw trunc(69.3)=69, ch trunc(47.04)=47, left (700-690)/2=5, top nearest(1.0)=1.
    EXPECT_EQ(g.candidateRects[0], (Rect{5, 1, 69, 47}));
    EXPECT_EQ(g.candidateRects[9], (Rect{5 + 9 * 69, 1, 69, 47}));
}

TEST(IpaLayout, CandidateTopRoundsHalfToEven) {
    // H = 150: bar 43, ch trunc(41.28) = 41, (43-41)/2 = 1.
    EXPECT_EQ(LayoutIpaPad(500, 150).candidateRects[0].top, 1);
    // H = 120: bar 35, ch 33, (35-33)/2 = 1; H = 96: bar 28, ch 26, 1.
    // H = 240: bar 70, ch 67, (70-67)/2 = 1.5 -> 2; H = 360: bar 105, ch 100, 2.5 -> 2.
    EXPECT_EQ(LayoutIpaPad(500, 240).candidateRects[0].top, 2);
    EXPECT_EQ(LayoutIpaPad(500, 360).candidateRects[0].top, 2);
}

TEST(IpaSymbolInfo, BothLanguagesAndBothSources) {
    const PhoneticTable table = {{u'\u0251', u"名前", u"Name", u"意味", u"Meaning"}};
    const SymbolInfoSource data{false, &table};
    EXPECT_EQ(SymbolInfoText(u"\u0251", data, true),
              u"■名称\r\n 名前\r\n■Unicode 16進\r\n 0251\r\n■意味\r\n 意味");
    EXPECT_EQ(SymbolInfoText(u"\u0251", data, false),
              u"■Name\r\n Name\r\n■Unicode Hex\r\n 0251\r\n■Meaning\r\n Meaning");
    // The full set takes the built-in table even when the data file says otherwise.
    const SymbolInfoSource full{true, &table};
    EXPECT_EQ(SymbolInfoText(u"\u0251", full, false),
              u"■Name\r\n Script A\r\n■Unicode Hex\r\n 0251\r\n■Meaning\r\n Open back unrounded "
              u"vowel");
    // Unknown symbols show their code with empty texts; no text shows nothing.
    EXPECT_EQ(SymbolInfoText(u"A", data, false),
              u"■Name\r\n \r\n■Unicode Hex\r\n 0041\r\n■Meaning\r\n ");
    EXPECT_EQ(SymbolInfoText(u"", full, true), u"");
}
