/*
 * Judges a typed Vietnamese answer against the correct one and, for a wrong answer, finds which
 * syllables differ and builds the status text naming them. JudgeAnswer gives the plain verdict on
 * composed texts. CompareSyllables then pairs the syllables of the two texts by position and
 * compares letters and tone apart. MistakeText turns those checks into one line of text.
 */
#include "training/Judging.h"

#include "engine/Letters.h"
#include "lib/FieldCodec.h"
#include "training/TrainingCaptions.h"

namespace miraku {
namespace {

struct Span {
    size_t start;
    size_t length;
};

// Spans are the runs of characters viet::IsTrimmed rejects; runs it accepts only separate them, so
// leading, trailing or repeated separators give no empty span. Example: "  ab  c" gives {2,2} and
// {6,1}.
std::vector<Span> Syllables(std::u16string_view text) {
    std::vector<Span> spans;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && viet::IsTrimmed(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !viet::IsTrimmed(text[i]))
            ++i;
        if (i > start)
            spans.push_back({start, i - start});
    }
    return spans;
}

viet::ToneSplit Split(std::u16string_view syllable) {
    // Decomposing before splitting lets a precomposed and a decomposed form of the same syllable
    // give the same letters and tone.
    return viet::SplitTone(viet::DecomposeToneMarks(syllable));
}

} // namespace

Judgement JudgeAnswer(std::u16string_view typed, std::u16string_view correct) {
    Judgement j;
    j.answer = viet::ComposeToneMarks(TrimText(typed));
    j.correct = viet::ComposeToneMarks(correct);
    // An empty answer is never right, even against an empty correct text.
    j.right = !j.answer.empty() && j.answer == j.correct;
    return j;
}

std::vector<SyllableCheck> CompareSyllables(std::u16string_view typed,
                                            std::u16string_view correct) {
    const std::vector<Span> given = Syllables(typed);
    std::vector<SyllableCheck> checks;
    // Syllables pair by index alone: a missing or extra typed syllable shifts every later pair,
    // and typed syllables beyond the correct ones are ignored.
    size_t k = 0;
    for (const Span& span : Syllables(correct)) {
        // Each check starts as Letters with both tones 1, which is what a correct syllable with no
        // typed partner keeps.
        SyllableCheck check{span.start, span.length, SyllableMark::Letters, 1, 1};
        const viet::ToneSplit want = Split(correct.substr(span.start, span.length));
        check.correctTone = want.tone;
        if (k < given.size()) {
            const viet::ToneSplit got = Split(typed.substr(given[k].start, given[k].length));
            check.typedTone = got.tone;
            if (got.word == want.word)
                check.mark = got.tone == want.tone ? SyllableMark::Right : SyllableMark::Tone;
        }
        ++k;
        checks.push_back(check);
    }
    return checks;
}

std::u16string MistakeText(const std::vector<SyllableCheck>& checks, std::u16string_view correct,
                           bool japanese) {
    const auto toneName = [japanese](int tone) {
        return std::u16string(
            caption::ToneNames[tone >= 1 && tone <= 6 ? tone - 1 : 0].get(japanese));
    };
    std::u16string tones;
    std::u16string letters;
    for (const SyllableCheck& c : checks) {
        if (c.mark == SyllableMark::Tone) {
            if (!tones.empty())
                tones += u", ";
            tones += toneName(c.typedTone) + u" → " + toneName(c.correctTone);
        } else if (c.mark == SyllableMark::Letters) {
            if (!letters.empty())
                letters += u' ';
            letters += correct.substr(c.start, c.length);
        }
    }
    // Tone mistakes win: when there are any, the misspelt syllables are not listed at all.
    if (!tones.empty())
        return std::u16string(caption::ToneMistake.get(japanese)) + tones;
    if (!letters.empty())
        return std::u16string(caption::LetterMistake.get(japanese)) + letters;
    return {};
}

} // namespace miraku
