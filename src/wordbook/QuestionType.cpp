/*
 * Maps each question kind to its two-letter code and its Japanese and English names through one
 * table. Each lookup scans the table in order. Name matching is exact and accepts either language,
 * and unknown input falls back to vocabulary building.
 */
#include "wordbook/QuestionType.h"

namespace miraku {
namespace {

struct QuestionTypeNames {
    QuestionType type;
    std::u16string_view code;
    std::u16string_view japanese;
    std::u16string_view english;
};

constexpr QuestionTypeNames kQuestionTypes[] = {
    {QuestionType::VocabularyBuilding, u"VB", u"単語理解", u"Vocabulary_Building"},
    {QuestionType::FillInTheBlank, u"FB", u"空欄補充", u"Fill_in_the_Blank"},
    {QuestionType::Composition, u"CO", u"作文問題", u"Composition"},
};

const QuestionTypeNames& NamesOf(QuestionType type) {
    for (const QuestionTypeNames& names : kQuestionTypes) {
        if (names.type == type)
            return names;
    }
    // A value that is not in the table gets the first row, the vocabulary-building names.
    return kQuestionTypes[0];
}

} // namespace

QuestionType QuestionTypeFromName(std::u16string_view name) {
    for (const QuestionTypeNames& names : kQuestionTypes) {
        // A name in either language matches, whatever the interface language is; the comparison is
        // exact, so "composition" is unknown.
        if (name == names.japanese || name == names.english)
            return names.type;
    }
    return QuestionType::VocabularyBuilding;
}

std::u16string_view QuestionTypeCode(QuestionType type) {
    return NamesOf(type).code;
}

std::u16string_view QuestionTypeName(QuestionType type, bool japanese) {
    return japanese ? NamesOf(type).japanese : NamesOf(type).english;
}

std::u16string NormalizeQuestionType(std::u16string_view name, bool japanese) {
    // For example, "Composition" with japanese true returns the Japanese Composition name from the
    // table, and an unknown "Quiz" becomes "Vocabulary_Building" when japanese is false.
    return std::u16string(QuestionTypeName(QuestionTypeFromName(name), japanese));
}

} // namespace miraku
