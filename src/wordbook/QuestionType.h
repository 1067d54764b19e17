#pragma once
// The three kinds of question a word book asks, with their codes and the names
// that stand on line 3 of a word-book file.
#include <string>
#include <string_view>

namespace miraku {

/// The kind of question; it says what a word's `IPA` field holds.
enum class QuestionType { VocabularyBuilding, FillInTheBlank, Composition };

/// The kind a name on line 3 stands for; any unknown name is vocabulary building.
QuestionType QuestionTypeFromName(std::u16string_view name);
/// The two-letter code shown in the word-book list ("VB", "FB", "CO").
std::u16string_view QuestionTypeCode(QuestionType type);
/// The name of the kind in the interface language.
std::u16string_view QuestionTypeName(QuestionType type, bool japanese);
/// A name held for a book, made the name of the same kind in the interface
/// language (unknown names become the vocabulary-building name).
std::u16string NormalizeQuestionType(std::u16string_view name, bool japanese);

} // namespace miraku
