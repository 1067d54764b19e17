/*
 * Converts the registration dialog's typed fields into a word and back, and supplies the dialog's
 * labels, row order, memo heights, spacing and font sizes. Building and updating trim every field:
 * single-line fields have their breaks turned into spaces, while memos are normalised to CR LF and
 * encoded, so that WordFormFromEntry can decode them again. The question type picks the second row
 * and decides what goes in the IPA slot: vocabulary building keeps an IPA line there, and the
 * other types keep their question or direction memo. Font fitting turns a row's sample factor and
 * height into a pixel limit for FitSizeInRange.
 */
#include "wordbook/WordForm.h"

#include "engine/UViet.h"
#include "lib/FieldCodec.h"
#include "lib/Wrap.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/WordList.h"

namespace miraku {

bool WordFormComplete(const WordFormFields& fields) {
    return !TrimText(fields.vietnamese).empty() && !TrimText(fields.meaning).empty();
}

std::u16string WordFormMissingText(bool japanese) {
    return std::u16string(caption::RegMissingHead.get(japanese)) +
           std::u16string(caption::TransLanguageName.get(japanese)) +
           std::u16string(caption::RegMissingTail.get(japanese));
}

namespace {

std::u16string IpaFieldOf(const WordFormFields& fields, QuestionType type) {
    if (type == QuestionType::VocabularyBuilding)
        return SingleLineText(TrimText(fields.ipa));
    return EncodeLineBreaks(TrimText(fields.question));
}

/// Text from a multi-line memo, with LF-only breaks made CR LF first so that
/// each break is stored as one "#$0D".
std::u16string MemoText(std::u16string_view text) {
    // Collapsing CR LF to LF first keeps "a\r\nb" from becoming "a\r\r\nb"; both "a\nb" and
    // "a\r\nb" end as "a\r\nb" before encoding.
    return EncodeLineBreaks(ReplaceText(ReplaceText(text, u"\r\n", u"\n"), u"\n", u"\r\n"));
}

} // namespace

std::u16string SingleLineText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair gives one space ("a\r\nb" → "a b"), but LF then CR counts as two breaks
        // ("a\n\rb" → "a  b").
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += u' ';
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void UpdateWordEntry(WordEntry& word, const WordFormFields& fields, QuestionType type) {
    word.Vietnamese = SingleLineText(TrimText(fields.vietnamese));
    // WordFormFromEntry must be given the same type, or the stored memo is decoded into the IPA
    // field instead of the question field.
    word.IPA = type == QuestionType::VocabularyBuilding ? IpaFieldOf(fields, type)
                                                        : MemoText(TrimText(fields.question));
    word.Kana = SingleLineText(TrimText(fields.kana));
    word.Japanese = SingleLineText(TrimText(fields.meaning));
    // Only the note is composed to precomposed tone letters; the other fields keep their code
    // points as typed.
    word.Note = MemoText(viet::ComposeToneMarks(TrimText(fields.note)));
}

WordEntry BuildWordEntry(const WordFormFields& fields, QuestionType type) {
    WordEntry word;
    // UpdateWordEntry sets only the five text fields, so the new word keeps WordEntry's default
    // Sub and No.
    UpdateWordEntry(word, fields, type);
    return word;
}

WordFormFields WordFormFromEntry(const WordEntry& word, QuestionType type) {
    WordFormFields fields;
    fields.vietnamese = word.Vietnamese;
    if (type == QuestionType::VocabularyBuilding)
        fields.ipa = DecodeLineBreaks(word.IPA);
    else
        fields.question = DecodeLineBreaks(word.IPA);
    fields.kana = word.Kana;
    fields.meaning = word.Japanese;
    fields.note = DecodeLineBreaks(word.Note);
    return fields;
}

namespace {

/// A label's text after its "■" mark.
std::u16string LabelBody(FormRow row, bool japanese, QuestionType type) {
    switch (row) {
    case FormRow::Vietnamese:
        return japanese ? WrapAtSpacesIndented(caption::RegVietLabel.ja)
                        : WrapAtSpaces(caption::RegVietLabel.en);
    case FormRow::Ipa:
        return std::u16string(caption::RegIpaLabel.get(japanese));
    case FormRow::Question:
        if (type == QuestionType::Composition)
            return WrapAtSpacesIndented(caption::RegDirectionLabel.get(japanese));
        return WrapAtSpaces(caption::RegQuestionLabel.get(japanese));
    case FormRow::Kana:
        return japanese ? std::u16string(caption::RegKanaLabel.ja)
                        : WrapAtSpaces(caption::RegKanaLabel.en);
    case FormRow::Meaning: {
        std::u16string text(caption::TransLanguageName.get(japanese));
        text.append(caption::RegMeaningSuffix.get(japanese));
        return WrapAtSpaces(text);
    }
    case FormRow::Note:
        return std::u16string(caption::RegNoteLabel.get(japanese));
    }
    // Reached only for a value outside the enum's six rows, which gets an empty body after the
    // "■".
    return {};
}

} // namespace

std::u16string WordFormLabel(FormRow row, bool japanese, QuestionType type) {
    std::u16string label(u"■");
    label.append(LabelBody(row, japanese, type));
    return label;
}

std::array<FormRow, 5> WordFormRows(QuestionType type) {
    const FormRow second =
        type == QuestionType::VocabularyBuilding ? FormRow::Ipa : FormRow::Question;
    // Ipa and Question never both appear, so there are always five rows, matching the five heights
    // WordFormGap takes.
    return {FormRow::Vietnamese, second, FormRow::Kana, FormRow::Meaning, FormRow::Note};
}

int WordFormMemoHeight(FormRow row, QuestionType type) {
    if (row == FormRow::Note)
        return 87;
    if (row == FormRow::Question)
        return type == QuestionType::Composition ? 61 : 83;
    return 0;
}

int WordFormGap(int areaHeight, const std::array<int, 5>& fieldHeights) {
    int free = areaHeight;
    for (int h : fieldHeights)
        free -= h;
    // Integer division truncates: an area of 500 with heights 34, 83, 34, 34, 87 (272) leaves 228,
    // giving a gap of 38. A negative remainder gives a negative gap.
    return free / 6;
}

namespace {

double JapaneseFormFactor(std::u16string_view fontName) {
    if (fontName == u"メイリオ")
        return 0.8;
    if (fontName.find(u"游") != std::u16string_view::npos)
        return 0.78;
    // Any Japanese font other than these two gets the smallest factor.
    return 0.57;
}

} // namespace

FormFontFit WordFormFontFit(FormRow row, bool japanese, QuestionType type,
                            std::u16string_view japaneseFontName) {
    constexpr int kLine = 34;
    const FormFontFit jpLine{u"あ", JapaneseFormFactor(japaneseFontName), kLine};
    switch (row) {
    case FormRow::Vietnamese:
        return {u"W", 0.9, kLine};
    case FormRow::Ipa:
        return {u"W", 0.8, kLine};
    case FormRow::Question:
        if (type != QuestionType::Composition)
            return {u"W", 0.95, WordFormMemoHeight(row, type) / 3};
        if (japanese)
            return {u"あ", JapaneseFormFactor(japaneseFontName), WordFormMemoHeight(row, type) / 2};
        return {u"W", 0.98, WordFormMemoHeight(row, type) / 2};
    case FormRow::Kana:
    case FormRow::Meaning:
        return japanese ? jpLine : FormFontFit{u"W", 0.9, kLine};
    case FormRow::Note:
        if (japanese)
            return {u"あ", JapaneseFormFactor(japaneseFontName), WordFormMemoHeight(row, type) / 3};
        return {u"W", 0.98, WordFormMemoHeight(row, type) / 3};
    }
    return {u"W", 0.9, kLine};
}

int FitFormFontSize(const FormFontFit& fit, const std::function<int(int size)>& heightAt) {
    // The limit truncates: "W" at 0.9 × 34 = 30.6 allows 30 px. FitSizeInRange stops at the first
    // size that is too tall, so it assumes heights grow with size.
    return FitSizeInRange(9, 20, static_cast<int>(fit.factor * fit.height), heightAt);
}

int InitialInsertPosition(int wordCount, std::optional<int> selectedNo) {
    if (wordCount <= 0)
        return 0;
    // A selected number outside 1..wordCount falls back to 1, the same as when nothing is
    // selected.
    if (selectedNo && *selectedNo >= 1 && *selectedNo <= wordCount)
        return *selectedNo;
    return 1;
}

} // namespace miraku
