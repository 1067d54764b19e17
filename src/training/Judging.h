#pragma once
// Judging a typed answer against the word's Vietnamese text, and showing
// where a wrong answer went wrong, syllable by syllable and tone-aware.
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

struct Judgement {
    bool right = false;
    std::u16string answer;  ///< the typed answer, trimmed and composed
    std::u16string correct; ///< the correct answer, composed
};

/// Trims the typed answer of U+0000-U+0020 at both ends and composes the tone
/// marks of both texts; right when the answer is not empty and equals the
/// correct answer code unit for code unit.
Judgement JudgeAnswer(std::u16string_view typed, std::u16string_view correct);

/// How one syllable of the correct answer compares with the typed one at the
/// same place.
enum class SyllableMark {
    Right,   ///< letters and tone as in the answer
    Letters, ///< other letters (or no syllable typed there)
    Tone,    ///< the same letters with another tone
};

struct SyllableCheck {
    size_t start = 0;  ///< position in the correct text
    size_t length = 0; ///< code units
    SyllableMark mark = SyllableMark::Right;
    int correctTone = 1; ///< 1-6
    int typedTone = 1;   ///< 1-6; 1 when no syllable was typed there
};

/// The syllables (runs between U+0000-U+0020) of `correct`, each compared with
/// the syllable at the same place in `typed` after both are split into letters
/// and tone, so precomposed and decomposed letters compare alike.
std::vector<SyllableCheck> CompareSyllables(std::u16string_view typed, std::u16string_view correct);

/// The status text for the mistakes found: the tone mistakes, each as
/// "hỏi → ngã" (typed tone, then the right one); without any, the wrongly
/// spelt syllables of the correct text; empty when every syllable is right.
std::u16string MistakeText(const std::vector<SyllableCheck>& checks, std::u16string_view correct,
                           bool japanese);

} // namespace miraku
