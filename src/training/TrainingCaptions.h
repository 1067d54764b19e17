#pragma once
// Texts of the Training page, its question sheet and its feedback, in both
// interface languages.
#include "lib/Caption.h"

namespace miraku::caption {

inline constexpr Caption TrainingSteps[3] = {
    {u"１．単語帳ページで「会話」「文法」「語彙」の中から単語帳フォルダを選んで下さい。",
     u"1. Select Word Book Folder (bookA, bookG, bookG) on Word Book Page."},
    {u"２．上の問題選択ボックスで単語帳を選びSTARTボタンを押すとトレーニング開始です。",
     u"2. Choose a Word Book in the Question Select Box above and push START button."},
    {u"３．解答欄にタイピングで答えを入力し、最後にEnterキーを押すと判定します。",
     u"3. Enter the answer in the answer area, and push Enter key, then it is judged."},
};

// The select box.
inline constexpr Caption BookCountUnit{u"個）", u"個）"};
inline constexpr Caption NoTrainingBooks{
    u" 単語が登録されている単語帳がないので学習できません。",
    u" Not available since there is no Word Book containing words."};
inline constexpr Caption ChooseTrainingBook{
    u" 単語帳を選んでSTARTボタンを押して下さい。",
    u" Please select a Word Book, and push the START button."};

// The top strip and the game questions.
inline constexpr Caption RemainingGames{u"残りの 勝負数", u"Remaining Games"};
inline constexpr Caption StartButton{u"START", u"START"};
inline constexpr Caption NextButton{u"Next", u"Next"};
inline constexpr Caption ScoreCaption{u"Score", u"Score"};
inline constexpr Caption NextGameQuestion{u"次の勝負に行きますか？", u"Do you try the next game?"};
inline constexpr Caption RetryQuestion{u"同じ単語帳を順番を変えて最初からやります？",
                                       u"Do you want to retry the same WordBook after shuffling?"};

// The question sheet.
inline constexpr Caption CallButton{u"加筆 F8", u"Call F8"}; // wrapped at its spaces
inline constexpr Caption SheetTabs[3] = {
    {u"指　示", u"Direction"}, {u"PAD", u"PAD"}, {u"補　足", u"Supplement"}};
inline constexpr Caption AnswerCaption{u"解答欄", u"Answer"};
inline constexpr Caption CorrectCaption{u"正解欄", u"Correct Answer"}; // English wrapped
inline constexpr Caption JudgeButton{u"判定", u"Judge"};
inline constexpr Caption HintButton{u"ヒント", u"Hint"};
inline constexpr Caption SmallCaption{u"文字小", u"Small"};
/// Second-text captions by question type: Vocabulary_Building (English
/// wrapped), Fill_in_the_Blank, Composition; an unlisted type takes the first.
inline constexpr Caption SecondTextCaptions[3] = {
    {u"発音記号", u"Phonetic Symbol"}, {u"問題文", u"Question"}, {u"指示文", u"Direction"}};
/// Direction pieces of Vocabulary_Building: before and after the translation
/// language name.
inline constexpr Caption VocabularyDirectionHead{u"", u"Write "};
inline constexpr Caption VocabularyDirectionTail{u"の意味のベトナム語を入力しなさい。",
                                                 u" words in Vietnamese."};
inline constexpr Caption VocabularySubDirection{u"（ヒントボタンを押すと答えの発音が表示されます）",
                                                u"(To display Hint about sound, push Hint button)"};
inline constexpr Caption BlankDirection{u"空欄に最も適当なベトナム語を入力しなさい。",
                                        u"Fill in the blank in Vietnamese."};
inline constexpr Caption BlankSubDirection{u"（もしくは問題文の答えを入力しなさい）", u""};
inline constexpr Caption CompositionDirection{u"日本語の意味の文章か語句を入力しなさい。",
                                              u"Write a sentence or words in Vietnamese."};

/// The tone names shown where an answer has the letters right and the tone
/// wrong, by tone number 1-6. The Japanese names are those the phonetic symbol
/// notes give the tone marks; the level tone has no mark and keeps its own name.
inline constexpr Caption ToneNames[6] = {{u"ngang", u"ngang"},      {u"タインフエン", u"huyền"},
                                         {u"タインホイ", u"hỏi"},   {u"タインガー", u"ngã"},
                                         {u"タインサック", u"sắc"}, {u"タインナン", u"nặng"}};
inline constexpr Caption ToneMistake{u"声調の誤り: ", u"Wrong tone: "};
inline constexpr Caption LetterMistake{u"綴りの誤り: ", u"Wrong spelling: "};

} // namespace miraku::caption
