/*
 * Holds the fixed feedback tables of the training, the judging labels and the verdict rows.
 * Alongside them are the helpers that pick a verdict's pictures and fit label font sizes by a
 * caller's measure.
 */
#include "training/Feedback.h"

#include "training/TrainingGame.h"

#include <array>

namespace miraku {
namespace {

constexpr Caption kGood{u"いいね", u"Perfect"};

const JudgementLabels kRight{{{u"正解!", u"Right!"}, kGood, 0.95, 0.95},
                             {{u"いいね", u"Good"}, kGood, 0.9, 0.95}};
const JudgementLabels kWrong{{{u"間違い", u"Wrong"}, {u"間違い", u"Perfect"}, 0.9, 0.95},
                             {{u"残念!", u"Sorry!"}, kGood, 0.95, 0.95}};

// Ordered from the top score down; scores between rows, such as 95 or 85, match none.
const std::array<VerdictRow, 6> kVerdicts{{
    {100,
     100,
     {{u"満点!", u"Perfect"}, kGood, 0.95, 0.95},
     {{u"完璧", u"Great!"}, kGood, 0.9, 0.95},
     5},
    {90,
     90,
     {{u"惜しい!", u"Close!"}, {u"惜しい!", u"Perfect"}},
     {{u"もう1度", u"Again"}, {u"もう１度", u"Perfect"}},
     4},
    {70,
     80,
     {{u"順調だ", u"All Right"}, {u"順調だ", u"All Right"}},
     {{u"続けて!", u"Carry on!"}, {u"続けて!", u"Carry on!"}},
     3},
    {40,
     60,
     {{u"ガンバ", u"Fight!"}, {u"ガンバ", u"Perfect"}},
     {{u"復習", u"Review"}, {u"ガンバ", u"Review"}, 0.9, 0.95},
     2},
    {10, 30, {{u"駄目!", u"Bad"}, kGood}, {{u"もっと", u"More!"}, kGood}, 1},
    {0, 0, {{u"ﾁｮｯﾄ!", u"Wait!"}, kGood}, {{u"怒るよ", u"Mean it?"}, {u"いいね", u"Mean it?"}}, 0},
}};

} // namespace

const JudgementLabels& RightLabels() {
    return kRight;
}

const JudgementLabels& WrongLabels() {
    return kWrong;
}

// Returns the first row whose inclusive range holds the score: 75 gives the 70-80 row, picture 3.
const VerdictRow* VerdictFor(int score) {
    for (const VerdictRow& row : kVerdicts)
        if (score >= row.lowScore && score <= row.highScore)
            return &row;
    return nullptr;
}

PictureChoice VerdictPictures(const VerdictRow& row, IRandomSource& random) {
    if (row.lowScore < 100)
        return {row.picture, row.picture};
    // Scales the random value by 3 and clamps to 0-2, giving 5, 6 or 7: a value of 0.5 gives 1, so
    // 6. The woman's variant is drawn first.
    const auto variant = [&random] {
        const int k = static_cast<int>(random.next() * 3);
        return 5 + (k < 0 ? 0 : k > 2 ? 2 : k);
    };
    const int woman = variant();
    return {woman, variant()};
}

int FitFontSize(int first, int last, int limit, double factor,
                const std::function<int(int size)>& measure) {
    const int allowed = static_cast<int>(limit * factor);
    // Every fitting size overwrites best, so the largest fitting size wins; with limit 100 and
    // factor 0.95 the allowed measure is 95.
    int best = 8;
    for (int size = first; size <= last; ++size) {
        if (measure(size) <= allowed)
            best = size;
    }
    return best;
}

double JapaneseFitFactor(std::u16string_view fontName) {
    if (fontName == u"メイリオ")
        return 0.86;
    if (fontName.find(u'游') != std::u16string_view::npos)
        return 0.82;
    return 0.57;
}

} // namespace miraku
