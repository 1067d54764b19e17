#pragma once
// The rules of the word registration dialog that need no window: its labels,
// the layout of its fields, font fitting, validation and the word it builds.
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace miraku {

/// The texts of the dialog's fields as typed (line breaks as LF or CR LF).
struct WordFormFields {
    std::u16string vietnamese;
    std::u16string ipa;      ///< the IPA line (vocabulary building)
    std::u16string question; ///< the question or direction memo (other types)
    std::u16string kana;
    std::u16string meaning;
    std::u16string note;
};

/// Both required fields (Vietnamese and meaning, trimmed) hold text.
bool WordFormComplete(const WordFormFields& fields);
/// The warning shown when a required field is empty.
std::u16string WordFormMissingText(bool japanese);

/// The word the fields stand for (register and insert; `Sub` empty, `No` 0).
/// The IPA field holds the IPA line or, for the other types, the encoded memo;
/// the note is composed to precomposed tone letters and encoded.
WordEntry BuildWordEntry(const WordFormFields& fields, QuestionType type);
/// Puts the fields into an existing word (modify); `Sub` and `No` stay.
void UpdateWordEntry(WordEntry& word, const WordFormFields& fields, QuestionType type);
/// The fields a word shows in modify mode (IPA or memo and note decoded).
WordFormFields WordFormFromEntry(const WordEntry& word, QuestionType type);
/// A text from the main window's input area as a single-line field: every
/// line break (CR LF, CR or LF) becomes one space.
std::u16string SingleLineText(std::u16string_view text);

/// The dialog's rows, top to bottom.
enum class FormRow { Vietnamese, Ipa, Question, Kana, Meaning, Note };
/// The label of a row ("■" + text, wrapped where the label takes two lines).
std::u16string WordFormLabel(FormRow row, bool japanese, QuestionType type);

/// The five rows shown for a question type, top to bottom.
std::array<FormRow, 5> WordFormRows(QuestionType type);
/// The fixed heights of the memos: question 83, direction 61, note 87.
int WordFormMemoHeight(FormRow row, QuestionType type);
/// The free height put above the first field and between each two: the area
/// above the bottom page control minus the five field heights, divided by 6.
int WordFormGap(int areaHeight, const std::array<int, 5>& fieldHeights);

/// How a field's font size is fitted: the sample "W" or "あ" in factor × height.
struct FormFontFit {
    std::u16string_view sample;
    double factor;
    int height;
};
/// The fit for a row; `memoHeight` is the row's memo height for memos.
/// Japanese-font rows use the factor of the Japanese font's name.
FormFontFit WordFormFontFit(FormRow row, bool japanese, QuestionType type,
                            std::u16string_view japaneseFontName);
/// Largest size from 9 to 20 whose sample is at most trunc(factor × height)
/// high; 8 when even 9 is too high.
int FitFormFontSize(const FormFontFit& fit, const std::function<int(int size)>& heightAt);

/// The position box's choice when the dialog opens: the selected word's number,
/// or 1 when none (or the first) is selected; 0 when the book has no words.
int InitialInsertPosition(int wordCount, std::optional<int> selectedNo);

} // namespace miraku
