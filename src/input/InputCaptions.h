/*
 * Holds the fixed texts of the Typing page, the pad panel and the candidate editor tool. Each
 * Caption pairs a Japanese text with an English one, in that order, and get(japanese) picks one of
 * them. Some messages come in pieces that are joined around a row number. A few guidance texts are
 * plain string views that read the same in both interfaces.
 */
#pragma once
// Texts of the Typing page and the pad panel, in both interface languages.
#include "lib/Caption.h"

#include <string>

namespace miraku::caption {

// Three hints, the array HintText loops over; each entry is Japanese first, English second.
inline constexpr Caption Hints[3] = {
    {u"★ヒント１： ファンクションキー(F3)でキーボードが切り替り、数字や！マーク等の記号が入力"
     u"できます。（トグル）",
     u"★Hint 1: If you push F3 Key, keyboards switch and you can enter numbers or symbols like ! "
     u"mark. (Toggle)"},
    {u"★ヒント２：ベトナム語を入力しミラクボタン（F7）を押すと、発音をカナで表示します。",
     u"★Hint 2 : After inputting vietnamese sentences, when yoou push Viet Button(F7), that "
     u"pronunciation is displayed in Phonetic symbols or JP Kana."},
    {u"★ヒント３：ミラクの文字の色が青の場合、北部標準語です。発音オプションで南部方言に変えら"
     u"れます。その時は文字の色は赤になります。",
     u"★Hint 3 : When the font color of Viet Button is blue, the pronunciation is North "
     u"standard. You can change it to South dialect in the Phonetic Option. Then the font color "
     u"becomes red."},
};
// Tab captions of the pad's two pages.
inline constexpr Caption PadIpaPage{u"発音記号", u"Phonetic"};
inline constexpr Caption PadVietPage{u"ﾍﾞﾄﾅﾑ語", u"Viet"};
// Headings of the symbol information beside an IPA pad.
inline constexpr Caption InfoName{u"■名称", u"■Name"};
// Heads the four hexadecimal digits that SymbolInfoText prints with Hex4.
inline constexpr Caption InfoCode{u"■Unicode 16進", u"■Unicode Hex"};
inline constexpr Caption InfoMeaning{u"■意味", u"■Meaning"};

} // namespace miraku::caption

namespace miraku {

/// The hint memo: the three hints separated by empty lines (CR LF).
std::u16string HintText(bool japanese);

} // namespace miraku

// The candidate editor tool.
namespace miraku::caption::table {

// Captions of the candidate editor tool's window, pages, group boxes and buttons.
inline constexpr Caption Window{u"候補編集ツール", u"Candidate Editor Tool"};
inline constexpr Caption CandidatePage{u"候補エディタ", u"Candidate Editor"};
inline constexpr Caption DataPage{u"データエディタ", u"Data Editor"};
inline constexpr Caption TriggerBox{u"トリガー", u"Trigger"};
inline constexpr Caption CandidatesBox{u"候補", u"Candidates"};
inline constexpr Caption NewDataBox{u"新しいデータ", u"New Data"};
inline constexpr Caption ModifyDataBox{u"データの更新", u"Modify Data"};
inline constexpr Caption DataFile{u"データファイル", u"Data File"};
inline constexpr Caption CandidateFile{u"候補ファイル", u"Candidate File"};
inline constexpr Caption RegisterSave{u"登録保存", u"Register+Save"};
inline constexpr Caption Open{u"開く", u"Open"};
inline constexpr Caption Save{u"保存", u"Save"};
inline constexpr Caption Exit{u"終了", u"Exit"};
inline constexpr Caption Add{u"追加", u"Add"};
inline constexpr Caption Insert{u"挿入", u"Insert"};
inline constexpr Caption Modify{u"更新", u"Modify"};
inline constexpr Caption Del{u"削除", u"Del"};
inline constexpr Caption Move{u"移動", u"Move"};
inline constexpr Caption Reflect{u"反映", u"Reflect"};
// Labels of a data page's four texts, in the order of DataFields::texts: English name, Japanese
// name, English meaning and Japanese meaning.
inline constexpr Caption Name1{u"英語名:", u"Name1:"};
inline constexpr Caption Name2{u"名　前:", u"Name2:"};
inline constexpr Caption Meaning1{u"英語内容:", u"Meaning1:"};
inline constexpr Caption Meaning2{u"内　容:", u"Meaning2:"};
inline constexpr Caption Step1{u"●STEP1: 最初に発音記号データファイルと候補ファイルを選択します。",
                               u"●STEP1: First, select a Phonetic data file and a candidate file."};
inline constexpr Caption Saved{
    u"● ファイルの変更を本体に反させるには「反映」ボタンを押します。",
    u"● To reflect the changes of saved files to the main program, push Reflect button."};
inline constexpr Caption ChooseTrigger{u"いずれかのトリガーボタンを選んで下さい。",
                                       u"Please choose any trigger button."};
// Shown when the candidate file name box is empty; the name is typed without an extension.
inline constexpr Caption NoCandidateName{
    u"候補ファイル名が入力されていません。入力して下さい。（拡張子は不要）",
    u"There is no candidate file name. Please input. (File extension no needs)"};
// Shown when a typed code has no row in the data list.
inline constexpr Caption NotRegistered{u"このユニコードは登録されていません。",
                                       u"This Unicode is not registered."};
inline constexpr Caption InsertWhere{u"挿入先のNoを指定して下さい。",
                                     u"Please choose the insert destination No:"};
inline constexpr Caption MoveWhere{u"移動先のNoを指定して下さい。",
                                   u"Please choose the move destination No:"};
inline constexpr Caption NothingLoaded{
    u"データファイルと候補ファイルのいずれもロードされていません。",
    u"Neither data file nor candidate file is unloaded."};
inline constexpr Caption ReflectAsk{
    u"ここで保存したデータファイルか候補ファイルの変更を本体に反映しますがよろしいですか？",
    u"Changes of the data file or the candidate file that you saved here are reflected to the "
    u"main program, OK?"};
// The message for a name that IsPlainFileName refuses.
inline constexpr Caption NotAFileName{
    u"ファイル名だけを入力して下さい。フォルダを含む名前は使えません。",
    u"Please type a file name only. A name with a folder cannot be used."};
// The two pieces go on either side of the row number: Japanese "No:" n followed by the question,
// English "Delete No:" n ", OK?".
inline constexpr Caption DeleteAsk1{u"No:", u"Delete No:"};
inline constexpr Caption DeleteAsk2{u"を削除しますがよろしいですか?", u", OK?"};
// Three pieces around two row numbers, the moved row and the row it goes above, in the order
// MoveRow takes them.
inline constexpr Caption MoveAsk1{u"No:", u"Move No:"};
inline constexpr Caption MoveAsk2{u"データを、No:", u" data above No:"};
inline constexpr Caption MoveAsk3{u"データの上に移動しますがよろしいですか？", u"data, OK?"};
inline constexpr Caption AboveNo{u"above No:", u"above No:"};
// Guidance, English in both interfaces.
inline constexpr std::u16string_view Step2 = u"STEP2:  Push a trigger button.";
// Step3a and Step3b are the two lines of the third step.
inline constexpr std::u16string_view Step3a =
    u"STEP3:  Set the focus by clicking an under box, and";
inline constexpr std::u16string_view Step3b =
    u"input an unicode value by double clicking the table.";
// A button caption goes between RegisterHintA and RegisterHintB to complete the sentence.
inline constexpr std::u16string_view RegisterHintA = u"when you change candidates, push ";
inline constexpr std::u16string_view RegisterHintB = u"button.";
// Headings of the data list's seven columns, in DataRow order: No, Char, Code, then the four
// Texts.
inline constexpr std::u16string_view ListColumns[7] = {u"No",
                                                       u"Char",
                                                       u"Code",
                                                       u"English Name",
                                                       u"Japanese Name",
                                                       u"English Meaning",
                                                       u"Japanese Meaning"};

} // namespace miraku::caption::table
