#pragma once
// The feedback of the training: the labels of a judging, the verdict after a
// game with its pictures, and the font fitting of the page's labels.
#include "lib/Caption.h"

#include <functional>

namespace miraku {

class IRandomSource;

/// A feedback label: its text, the text its font size is fitted to, and the
/// share of the 100-pixel column that text may take (Japanese, English).
struct FeedbackLabel {
    Caption text;
    Caption reference;
    double factorJa = 0.95;
    double factorEn = 0.95;
    double factor(bool japanese) const { return japanese ? factorJa : factorEn; }
};

/// The two labels of a judging (Label10 above Label11).
struct JudgementLabels {
    FeedbackLabel upper;
    FeedbackLabel lower;
};
const JudgementLabels& RightLabels();
const JudgementLabels& WrongLabels();

/// One row of the verdict table.
struct VerdictRow {
    int lowScore;
    int highScore;
    FeedbackLabel upper; ///< Label12
    FeedbackLabel lower; ///< Label13
    int picture;         ///< 0-4; the perfect score chooses among 5, 6 and 7
};
/// The verdict of a score; nullptr for a score outside the table.
const VerdictRow* VerdictFor(int score);

inline constexpr int kPicturesPerPerson = 8;
struct PictureChoice {
    int woman = 0;
    int man = 0;
};
/// The pictures of a verdict: the row's picture on both sides, or for a
/// perfect score each side chosen at random among the three variants.
PictureChoice VerdictPictures(const VerdictRow& row, IRandomSource& random);

/// The largest size from `first` to `last` at which `measure(size)` is at most
/// trunc(limit × factor) pixels; 8 when even `first` is too large.
int FitFontSize(int first, int last, int limit, double factor,
                const std::function<int(int size)>& measure);
/// FitByHeight: sizes 9-20 measured by one line's height.
inline int FitByHeight(int limit, double factor, const std::function<int(int)>& height) {
    return FitFontSize(9, 20, limit, factor, height);
}
/// FitByWidth: sizes 9-30 measured by the sample's width.
inline int FitByWidth(int limit, double factor, const std::function<int(int)>& width) {
    return FitFontSize(9, 30, limit, factor, width);
}
/// The factor FitJapanese uses for a Japanese font of that name.
double JapaneseFitFactor(std::u16string_view fontName);

} // namespace miraku
