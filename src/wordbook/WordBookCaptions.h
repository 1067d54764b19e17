/*
 * Each Caption pairs a Japanese text with its English text, the English being the member `en` that
 * FolderButtonText reads; a plain u16string_view is one text used under both interface languages.
 * Arrays are read by position, so their order must match the columns, folder kinds or question
 * types they label. Several captions are pieces that are joined with other text, which is why some
 * begin or end with a space, a bracket, a colon or a line break. An embedded "\r\n" splits a text
 * over two lines.
 */
#pragma once
// Every text of the Word Book page and of the dialogs that change word books
// and words, in both interface languages.
#include "lib/Caption.h"

#include <string>
#include <string_view>

namespace miraku::caption {

// Word Book page.
inline constexpr Caption SpeakShort{u"読上", u"Say"};
inline constexpr Caption SpeakTip{u"読み上げ", u"Speak"};
inline constexpr Caption ExportWBTitle{u"単語帳のエクスポート", u"Export Word Book"};
inline constexpr Caption ImportWBTitle{u"単語帳のインポート", u"Import Word Book"};
// Entries are separated by ";;", each a label with its patterns in brackets; .txt is read as TSV,
// since ExchangeFormatOf treats every extension except .csv that way.
inline constexpr std::u16string_view ExchangeFilter =
    u"TSV (*.tsv *.txt);;CSV (*.csv);;TSV, CSV (*.tsv *.csv *.txt)";
inline constexpr Caption WordBookMenuLabel{u"単語帳メニュー", u"Word Book Menu"};
inline constexpr Caption NewWBButton{u"新規作成", u"Create WB"};
// Like TransLanguageName, the second language differs between the two sides: the English text
// names English where the Japanese text names Japanese.
inline constexpr Caption DirectionFJ{u"越日", u"VIE-EN"};
inline constexpr Caption DirectionJF{u"日越", u"EN-VIE"};
// One heading per book-list column, in column order; the fifth is the same in both languages.
inline constexpr Caption BookListColumns[5] = {{u"タイトル", u"Title"},
                                               {u"ファイル名", u"Filename"},
                                               {u"グループ", u"Group"},
                                               {u"個数", u"Cnt"},
                                               {u"QT", u"QT"}};
inline constexpr Caption VietLanguageName{u"ベトナム語", u"Vietnamese"};
// Names the meaning column's language, which is Japanese in one interface and English in the
// other.
inline constexpr Caption TransLanguageName{u"日本語", u"English"};
/// Word-list columns 1-3 and 5; columns 0 and 4 carry the language names.
inline constexpr Caption WordListNo{u"No", u"No"};
inline constexpr Caption WordListIpa{u"発音記号", u"IPA"};
inline constexpr Caption WordListKana{u"発音カナ", u"Pronunciation"};
inline constexpr Caption WordListNote{u"備考", u"Note"};
// FolderButtonText matches these English names exactly and shows "book", a line break and what
// follows the fourth character, so each must begin with "book": "bookG" becomes "book" over "G".
inline constexpr Caption FolderNames[3] = {
    {u"会話", u"bookA"}, {u"文法", u"bookG"}, {u"語彙", u"bookS"}};

// Word list and word-book list.
inline constexpr Caption WordListQuestion{u"問題文", u"Question"};
inline constexpr Caption WordListDirection{u"指示文", u"Direction"};
// Ends open at "[", so the title follows it.
inline constexpr Caption TitleStatus{u"●ﾀｲﾄﾙ : [", u"●Title : ["};
inline constexpr Caption FolderStatus{u"●単語帳ﾌｫﾙﾀﾞ: ", u"●WBFolder: "};
inline constexpr Caption SaveFailed{u"単語帳を保存できませんでした。変更は取り消されました。",
                                    u"Could not save the word book. The change was undone."};
// Said when a book with unreadable lines opens: the count follows the first part.
inline constexpr Caption UnreadLinesCount{u"この単語帳には読み取れない行が ",
                                          u"This word book has "};
// Continues UnreadLinesCount after the count, so it starts with a space: with 3 lines the English
// reads "This word book has 3 line(s) that cannot be read." and then goes on on a second line.
inline constexpr Caption UnreadLinesKept{
    u" 行あります。\r\nこれらの行は一覧に表示されません。最初に変更を保存する前に、"
    u"元のファイルをそのまま控えとして単語帳の横に残します。",
    u" line(s) that cannot be read.\r\nThey are not shown in the list. Before the first change "
    u"is saved, the original file is kept unchanged as a copy beside the word book."};
// Ends in a line break so the kept file's name stands on its own line.
inline constexpr Caption OriginalKeptAs{
    u"読み取れない行を含む元のファイルを控えとして残しました:\r\n",
    u"The original file, with the lines that cannot be read, was kept as:\r\n"};

// The word-book dialog (create and change).
inline constexpr Caption NewFrmTitle{u"単語帳の新規作成", u"Create a New Word Book"};
// Shown when the dialog creates a book; NewFrmGuideChange takes its place when it changes one.
inline constexpr Caption NewFrmGuideCreate{
    u"→ タイトルとグループを入力してから作成ボタンを押して下さい。",
    u"→ Enter Title and Group and push Create button."};
inline constexpr Caption NewFrmGuideChange{
    u"→ 入力内容を変更した場合は、更新ボタンを押して下さい。",
    u"→ If you change the Information, push Change button"};
inline constexpr Caption NewFrmTitleLabel{u"■ タイトル名: ", u"■ Title Name: "};
inline constexpr Caption NewFrmGroupLabel{u"■ グループ名: ", u"■ Group Name: "};
inline constexpr Caption NewFrmTypeLabel{u"■ 問題タイプ: ", u"■ Question Type: "};
inline constexpr Caption NewFrmFolderLabel{u"■ フォルダ: ", u"■ Folder: "};
inline constexpr Caption NewFrmCreate{u"作 成", u"Create"};
inline constexpr Caption NewFrmChange{u"更 新", u"Change"};
inline constexpr Caption CancelButton{u"キャンセル", u"Cancel"};
// One note per question type, in type order; each starts with a colon as a continuation, and the
// second and third make the IPA field serve as the question or the instructions field.
inline constexpr Caption QuestionTypeNotes[3] = {
    {u"：普通の単語帳はこちら。", u": Ordinary Wordbook is here."},
    {u"：発音記号欄を問題文欄として使う。", u": Use IPA field as question field."},
    {u"：発音記号欄を指示文欄として使う。", u": Use IPA field as instructions field."}};
inline constexpr Caption TitleRequired{
    u"単語帳を作るにはタイトル名は必要です。",
    u"It is necessary to input Title Name to create a Word Book."};
/// The save dialog of a new book: the same under both interface languages.
inline constexpr std::u16string_view NewBookSaveTitle =
    u"単語帳のファイル名指定　（「保存」ボタンを押すと空のファイルを作ります。）";
// Japanese only, like NewBookSaveTitle; its one entry limits the save dialog to .utx files.
inline constexpr std::u16string_view NewBookSaveFilter = u"（ユニコードテキスト）　*.utx (*.utx)";

// The registration dialog.
inline constexpr Caption RegFrmTitle{u"単語登録", u"Register Word"};
inline constexpr Caption ModFrmTitle{u"単語編集", u"Modify Word"};
// The key in brackets, F4, is part of the text in both languages, as on ModButtonCaption.
inline constexpr Caption RegButtonCaption{u"登 録 (F4)", u"Register (F4)"};
inline constexpr Caption ModButtonCaption{u"更 新 (F4)", u"Modify (F4)"};
inline constexpr Caption InsertButton{u"挿 入", u"Insert"};
inline constexpr Caption RegVietLabel{u"ベトナム語 （必須）", u"Vietnamese (compulsory)"};
inline constexpr Caption RegIpaLabel{u"発音記号", u"IPA"};
inline constexpr Caption RegQuestionLabel{u"問題文 (ベトナム語)", u"Question (Vietnamese)"};
inline constexpr Caption RegDirectionLabel{u"指示文 (日本語)", u"Instructions (English)"};
inline constexpr Caption RegKanaLabel{u"発音カナ", u"Pronuncia- tion"};
// Starts with a space, so it can be appended after a label.
inline constexpr Caption RegMeaningSuffix{u" 　（必須）", u" (compulsory)"};
inline constexpr Caption RegNoteLabel{u"備　考", u"Note"};
inline constexpr Caption RegHint{
    u"★ヒント： F3キーでキーボードが切り替り、数字や！マークが入力できます。（トグルです）",
    u"★Hint: If you push F3 Key, keyboards switch and you can enter numbers or ! mark. (Toggle)"};
// Head and tail of one warning around a text placed between them; the English tail is only the
// closing full stop.
inline constexpr Caption RegMissingHead{u"ベトナム語と",
                                        u"It is necessary to input Vietnamese and "};
inline constexpr Caption RegMissingTail{u"は、必ず入力して下さい。", u"."};

// Moving and deleting words.
inline constexpr Caption MoveFrmTitle{u"単語移動", u"Move Word"};
inline constexpr Caption MoveGuide{u"→ 移動先番号を指定して、移動ボタンを押して下さい。",
                                   u"→ Select the destination number, and push Move button."};
inline constexpr Caption MoveDestination{u"■移動先番号：", u"■Destination: "};
// One text under both interface languages, unlike the captions around it.
inline constexpr std::u16string_view MoveInsertNote = u"Insert above this number";
inline constexpr Caption MoveSource{u"■移動元番号：", u"■From: "};
inline constexpr Caption MoveItem{u"■対象単語", u"■Item: "};
inline constexpr Caption ItemVietnamese{u"ベトナム語：", u"Vietnamese: "};
inline constexpr Caption ItemJapanese{u"日本語：", u"Japanese: "};
inline constexpr Caption MoveButton{u"移動", u"Move"};
inline constexpr Caption DelFrmTitle{u"単語削除", u"Delete Word"};
inline constexpr Caption DelQuestion{u"→ 以下のアイテムを削除しますがよろしいですか？",
                                     u"→ Delete the Item below, OK?"};
inline constexpr Caption DelNumber{u"■No : ", u"■No: "};
inline constexpr Caption DelItem{u"■アイテム：", u"■Items: "};
inline constexpr Caption DelButton{u"削除", u"Delete"};

// The word search dialog.
inline constexpr Caption SearchFrmTitle{u"単語帳検索", u"Search Word"};
/// The field box; the fourth entry is the meaning language's name.
inline constexpr Caption SearchFields[5] = {{u"ベトナム語", u"Vietnamese"},
                                            {u"発音記号", u"Phonetic Symbol"},
                                            {u"発音カナ", u"Kana"},
                                            {u"日本語", u"English"},
                                            {u"備考", u"Note"}};
inline constexpr Caption SearchButton{u"検索", u"Search"};
inline constexpr Caption SearchResultsPage{u"検索結果", u"Search Results"};
/// Result-list columns; column 5 is the meaning language's name.
inline constexpr Caption SearchColumns[7] = {{u"ベトナム語", u"Vietnamese"},
                                             {u"発音記号", u"IPA"},
                                             {u"カナ", u"Kana"},
                                             {u"単語帳", u"Word Book"},
                                             {u"No", u"No"},
                                             {u"日本語", u"English"},
                                             {u"備考", u"Note"}};
/// The single row of a search without hits, under both interface languages.
inline constexpr std::u16string_view SearchNoHit = u"- なし -";
inline constexpr Caption InputThisWord{u"この単語を入力", u"Input This Word"};
inline constexpr Caption ModifyThisWord{u"この単語を編集", u"Modfy This Word"};
inline constexpr Caption SearchClose{u"閉じる", u"Close"};

// The word-book copy tool.
inline constexpr Caption WBCopyFrmTitle{u"単語帳コピーツール", u"Word Book Copy Tool"};
inline constexpr Caption WBCopyGuide{
    u"単語帳をコピーするにはFromフォルダとToフォルダを定め、コピーボタンを押して下さい。",
    u"To Copy Word Books, Choose From Folder and To Folder, and Push Copy button."};
// The line break puts the arrow below the label on the button.
inline constexpr Caption WBCopyButton{u"コピー\r\n→", u"COPY\r\n→"};
/// Column and path-line headings, the same under both interface languages.
inline constexpr std::u16string_view WBCopyFrom = u"From:";
inline constexpr std::u16string_view WBCopyTo = u"To:";
// States that copying replaces files of the same name in the To folder.
inline constexpr Caption WBCopyNote{u"※コピーは上書きコピーです。", u"•Copy is Overwrite Copy."};
inline constexpr Caption WBCopyClose{u"閉じる", u"close"};
// Ends in a colon; the names of the files that failed follow it.
inline constexpr Caption WBCopyFailed{u"次のファイルはコピーできませんでした:",
                                      u"These files could not be copied:"};

} // namespace miraku::caption

namespace miraku {

/// A folder button's text: a default English name is shown on two lines.
std::u16string FolderButtonText(std::u16string_view displayName);

} // namespace miraku
