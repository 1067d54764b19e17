#include "training/SheetLayout.h"

#include "wordbook/QuestionType.h"

namespace miraku {

SheetKind SheetKindOf(std::u16string_view typeName) {
    if (typeName.empty())
        return SheetKind::Vocabulary;
    const std::pair<QuestionType, SheetKind> kinds[] = {
        {QuestionType::VocabularyBuilding, SheetKind::Vocabulary},
        {QuestionType::FillInTheBlank, SheetKind::Blank},
        {QuestionType::Composition, SheetKind::Composition},
    };
    for (const auto& [type, kind] : kinds)
        if (typeName == QuestionTypeName(type, true) || typeName == QuestionTypeName(type, false))
            return kind;
    return SheetKind::Unlisted;
}

SheetFields SheetFieldLayout(SheetKind kind, int height) {
    // An unlisted type keeps the sheet as designed: the fields where the
    // Vocabulary_Building rule puts them in the lowest upper part it is made for.
    if (kind == SheetKind::Unlisted)
        return SheetFieldLayout(SheetKind::Vocabulary, kDesignedUpperHeight);
    struct Rule {
        int units, meaningTop, meaningHeight, gap, secondHeight, answerHeight, answerUnits;
    };
    // Per layout: U = (height - 183) div units; the meaning field at U + top,
    // the others each U + gap below the previous one.
    const Rule rule = kind == SheetKind::Blank         ? Rule{11, 0, 52, 2, 57, 32, 2}
                      : kind == SheetKind::Composition ? Rule{9, 5, 52, 5, 28, 38, 1}
                                                       : Rule{11, 4, 56, 4, 35, 36, 2};
    const int u = (height - 183) / rule.units;
    SheetFields f;
    f.meaning = {kind == SheetKind::Blank ? 2 : u + rule.meaningTop, u + rule.meaningHeight};
    f.second = {f.meaning.bottom() + u + rule.gap, u + rule.secondHeight};
    f.answer = {f.second.bottom() + u + rule.gap, rule.answerUnits * u + rule.answerHeight};
    f.correct = {f.answer.bottom() + u + rule.gap, f.answer.height};
    return f;
}

} // namespace miraku
