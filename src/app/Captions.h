/*
 * Holds each text as a constexpr Caption pair, Japanese form first and English second, grouped by
 * the part of the window that shows it. Below the constants, four functions are declared that join
 * a caption with a runtime value; WindowCaption reads ProgramName through get with the language
 * flag.
 */
#pragma once
// Every text the main window and the version dialog show, in both interface
// languages. The windows pick a form with the language flag when they show it;
// no other place holds these texts.
#include "input/InputCaptions.h"
#include "lib/Caption.h"
#include "lib/WriteFailure.h"
#include "training/TrainingCaptions.h"
#include "transfer/TransferCaptions.h"
#include "wordbook/WordBookCaptions.h"

#include <string>
#include <string_view>

namespace miraku {

namespace caption {

// Main menu.
inline constexpr Caption FileMenu{u"ファイル(&F)", u"File(&F)"};
inline constexpr Caption Open{u"開く", u"Open"};
inline constexpr Caption Save{u"上書き保存", u"Save"};
inline constexpr Caption SaveAs{u"名前を付けて保存", u"Save as"};
// In Qt menu texts the letter after & is the keyboard accelerator and the & itself is not shown;
// here E in both forms.
inline constexpr Caption Exit{u"終了(&E)", u"Exit(&E)"};
inline constexpr Caption EditMenu{u"編集(&E)", u"Edit(&E)"};
inline constexpr Caption Undo{u"元に戻す", u"Undo"};
inline constexpr Caption Cut{u"切り取り(&T)", u"Cut (&T)"};
inline constexpr Caption Copy{u"コピー(&C)", u"Copy (&C)"};
inline constexpr Caption Paste{u"貼り付け", u"Paste"};
inline constexpr Caption Delete{u"削除", u"Delete"};
inline constexpr Caption SelectAll{u"すべてを選択", u"SelectAll"};
inline constexpr Caption DisplayMenu{u"表示(&V)", u"View(&V)"};
// A single caption split over two source lines.
inline constexpr Caption DispPro{u"１行発音エリアを表示する(&V)",
                                 u"Visible One Line Pronunciation Area(&V)"};
inline constexpr Caption WordBookMenu{u"単語帳(&W)", u"Word Book(&W)"};
inline constexpr Caption NewWB{u"単語帳の新規作成", u"Create New Word Book"};
inline constexpr Caption ChangeProp{u"単語帳のプロパティ変更", u"Change Property of Word Book"};
inline constexpr Caption CloseWB{u"単語帳を閉じる", u"Close Word Book"};
inline constexpr Caption DelWB{u"単語帳の削除", u"Delete Word Book"};
inline constexpr Caption RegWord{u"単語登録", u"Register Word"};
inline constexpr Caption ModWord{u"単語編集", u"Modify Word"};
inline constexpr Caption DelWord{u"単語削除", u"Delete Word"};
inline constexpr Caption MoveWord{u"単語移動", u"Move Word"};
inline constexpr Caption ExportWB{u"エクスポート…", u"Export…"};
inline constexpr Caption ImportWB{u"インポート…", u"Import…"};
inline constexpr Caption SachWord{u"単語帳検索", u"Search Word"};
// Both forms mark O as the accelerator.
inline constexpr Caption OptionsMenu{u"オプション(&Option)", u"Options(&O)"};
inline constexpr Caption Settings{u"設定(&Settings)", u"Settings(&S)"};
inline constexpr Caption ToolsMenu{u"ツール(&T)", u"Tools(&T)"};
inline constexpr Caption CodeChecker16{u"コード値チェッカー 16進", u"Code Checker Hex(16)"};
inline constexpr Caption CodeChecker10{u"コード値チェッカー 10進", u"Code Checker Dec(10)"};
inline constexpr Caption WBCopyTool{u"単語帳コピーツール", u"Word Book Copy Tool"};
inline constexpr Caption TableTool{u"候補編集ツール", u"Candidate Editor Tool"};
inline constexpr Caption HelpMenu{u"ヘルプ(&H)", u"Help(&H)"};
inline constexpr Caption Help{u"ヘルプ", u"Help"};
// Ends with a line break, so text appended after it starts on a new line of the message.
inline constexpr Caption HelpMissing{u"ヘルプファイルが見つかりません:\r\n",
                                     u"The help document cannot be found:\r\n"};
// Shown when the single-instance lock cannot be taken; it too ends with a line break for text that
// follows.
inline constexpr Caption LockFailed{
    u"MirakuPad を起動できません。二重起動を防ぐロックを取得できませんでした。\r\n",
    u"MirakuPad cannot start: the lock that keeps it to one copy cannot be taken.\r\n"};
inline constexpr Caption VersionInfo{u"バージョン情報", u"Version Information"};

// Names screen readers announce for controls that show no text of their own.
inline constexpr Caption FontNameBox{u"入力エリアのフォント", u"Font of the input area"};
// These names are never drawn on screen; they only label the controls for assistive software.
inline constexpr Caption FontSizeBox{u"入力エリアのフォントサイズ", u"Font size of the input area"};
inline constexpr Caption InputArea{u"入力エリア", u"Input area"};
inline constexpr Caption OneLineArea{u"１行発音エリア", u"One line pronunciation area"};

// Toolbar, pages and word-book controls.
inline constexpr Caption ExitButton{u"終了\r\nF1", u"Exit\r\nF1"};
// As in each toolbar caption here, \r\n puts the button's name on one line and its function key on
// the next; Clear reads the same in both languages.
inline constexpr Caption ClearButton{u"Clear\r\nF2", u"Clear\r\nF2"};
inline constexpr Caption KanaButton{u"カナ", u"Pron"};
inline constexpr Caption RegButton{u"登録\r\nF4", u"Reg\r\nF4"};
inline constexpr Caption ModButton{u"編集\r\nF5", u"Mod\r\nF5"};
inline constexpr Caption SachButton{u"検索\r\nF6", u"Sach\r\nF6"};
// The English form uses the Vietnamese word rather than an English one.
inline constexpr Caption PhonButton{u"ミラク\r\nF7", u"Việt\r\nF7"};
inline constexpr Caption TypingPage{u"文字入力", u"Typing"};
inline constexpr Caption WordBookPage{u"単語帳", u"Word Book"};
inline constexpr Caption TrainingPage{u"トレーニング", u"Training"};

// Option panels.
inline constexpr Caption ClassPanel{u"クラス選択", u"Class Selection"};
// The note's three word-book folders per class room match kFolderKindCount; the folder word is in
// half-width katakana.
inline constexpr Caption ClassNote{u"※各クラスの下に３つの\r\n単語帳ﾌｫﾙﾀﾞがあります。",
                                   u"•There are 3 WB folders\r\nin each class room."};
inline constexpr Caption TransferPanel{u"転送オプション", u"Transfer Option"};
inline constexpr Caption SlowPaste{u"スロー貼り付け", u"Slow Paste"};
inline constexpr Caption SlowPasteNote{u"※自動貼り付けされない\r\n 場合に利用して下さい。",
                                       u"•Use this option, when \r\n autopaste doesn't work."};
inline constexpr Caption TransClear{u"転送後クリア", u"Transfer Clear"};
inline constexpr Caption TransClearNote{u"※転送後に入力エリアを\r\n クリアします。",
                                        u"•Clear input area \r\n after transferring."};
inline constexpr Caption PhoneticPanel{u"発音オプション", u"Phonetic Option"};
inline constexpr Caption SouthDialect{u"南部方言", u"South dialect"};
// Unchecking South dialect selects the North dialect.
inline constexpr Caption SouthNote{u"※外すと北部方言です。", u"•If uncheck, North dialect."};
inline constexpr Caption PhoneticFull{u"発音記号フル", u"Phonetic Full"};
// Line breaks inside option notes wrap them to the narrow panel width.
inline constexpr Caption PhoneticFullNote{u"※チェックを外すと\r\n　ベトナム語専用です。",
                                          u"•If you uncheck, Set for\r\n Vietnamese is available."};
inline constexpr Caption TrainingPanel{u"トレーニング・オプション", u"Training Option"};
inline constexpr Caption TrainingNote{
    u"※トレーニング結果を\r\n記憶し、単語リスト上に\r\n正誤を色で表示します。",
    u"•Memorize results and\r\n display them in different \r\n colors in Word List."};
// One caption per memorisation choice, in the order no memorising, every time, accumulate, so it
// is indexed 0–2 and any other index is out of range.
inline constexpr Caption Memorisation[3] = {
    {u"記憶しない", u"No memorize"}, {u"１回毎", u"Every time"}, {u"累積する", u"Accumulate"}};
inline constexpr Caption WordBookPanel{u"単語帳オプション", u"Word Book Option"};
inline constexpr Caption LastVisible{u"最下行表示", u"Last Visible"};
// Applies when a word book is loaded: the list scrolls to its last word.
inline constexpr Caption LastVisibleNote{u"※単語帳を読み込んだ時\r\n 最下行を表示します。",
                                         u"•Display the last word\r\n as word book is loaded."};
inline constexpr Caption ResetInput{u"リセット入力", u"Reset Input"};
inline constexpr Caption ResetInputNote{u"※単語リストから入力時\r\n リセットしてから入力。",
                                        u"•Clear input area before\r\nentering from Word List."};
inline constexpr Caption RegClear{u"登録後クリア", u"Register Clear"};
inline constexpr Caption RegClearNote{u"※単語登録をした後に\r\n 入力エリアをクリアする。",
                                      u"•Clear input area \r\n after registering a word."};
inline constexpr Caption ScreenPanel{u"画面オプション", u"Screen Option"};
inline constexpr Caption UnderStretch{u"下伸び", u"Under Stretch"};
// Stretching applies to the word list when the window is resized.
inline constexpr Caption UnderStretchNote{u"※画面を拡大した時\r\n 単語リストを伸ばします。",
                                          u"•When screen is resized,\r\n stretch Word List."};
inline constexpr Caption ResetUnder{u"下部リセット", u"Reset Under"};
inline constexpr Caption ResetUnderNote{u"下部高さを初期化します。",
                                        u"•Initialize the under height."};

// Hints of the Typing page.

// Folder and class room default names.

// Version dialog.
inline constexpr Caption VersionCaption{u"バージョン情報", u"Version Information"};
// The label is followed directly by its value, hence the full-width colon in Japanese and the
// trailing space in English.
inline constexpr Caption VersionNameLabel{u"■アプリケーション名：", u"■Application Name: "};
// WindowCaption starts every window caption with this name.
inline constexpr Caption ProgramName{u"ミラクの手帳", u"MirakuPad"};
inline constexpr Caption VersionLabel{u"■バージョン：", u"■Version: "};
inline constexpr Caption CloseButton{u"閉じる", u"close"};

} // namespace caption

/// The window caption, with the transfer destination's title when there is one.
std::u16string WindowCaption(bool japanese, std::u16string_view destination = {});
/// The Class Selection panel heading once the window is shown.
std::u16string ClassPanelHeading(bool japanese, std::u16string_view classRoomName);
/// The status bar's size text.
std::u16string SizeStatusText(bool japanese, int width, int height);
/// The default display name of class room `n` (0-5).
std::u16string DefaultClassRoomName(bool japanese, int n);

} // namespace miraku
