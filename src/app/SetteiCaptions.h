/*
 * Holds every caption of the settings dialog as a compile-time Caption pair, with the Japanese
 * text first and the English text second, grouped by the tab that shows it. The interface language
 * picks one half of each pair. A few messages end in a CR LF line break, so that a reason, a
 * folder or a list of file names can be appended after them.
 */
#pragma once
// Every text of the settings dialog, in both interface languages.
#include "lib/Caption.h"

namespace miraku::caption::settei {

inline constexpr Caption SetteiCaption{u"設定画面", u"Settings Screen"};
inline constexpr Caption FontTab{u"フォント", u"Font"};
inline constexpr Caption LanguageTab{u"言語(Lang)", u"Language"};
inline constexpr Caption ClassRoomTab{u"クラスルーム", u"Class Room"};
inline constexpr Caption FolderTab{u"フォルダ", u"Folder"};
// ResetTab and ResetButton carry the same texts but stay separate constants, so either one can
// change without the other.
inline constexpr Caption ResetTab{u"リセット", u"Reset"};

// Font page.
inline constexpr Caption IpaFontGroup{u"発音記号フォント", u"Phonetic Symbol Font"};
inline constexpr Caption JpFontGroup{u"日本語フォント", u"Japanese Font"};
inline constexpr Caption EngFontGroup{u"英語フォント", u"English Font"};
inline constexpr Caption IpaSizeBox{u"発音記号フォントのサイズ", u"Phonetic Symbol Font Size"};
// Both languages show the same text; the 14 matches the fallback of IPAFontSize when the settings
// file holds no number.
inline constexpr Caption IpaSizeNote{u"Init: 14", u"Init: 14"};

// Language page.
inline constexpr Caption LanguageGroup{u"インターフェースおよび基本言語",
                                       u"Interface and Base Language"};
// The Japanese texts carry the English names in parentheses, so both radios can be read whichever
// language is shown.
inline constexpr Caption JapaneseRadio{u"日本語 (Japanese)", u"Japanese"};
inline constexpr Caption EnglishRadio{u"英語 (English)", u"English"};
inline constexpr Caption ChangeButton{u"変更(Change)", u"Change"};

// Class Room and Folder pages.
inline constexpr Caption ClassRoomGroup{u"クラス名のカスタマイズ", u"Class Room Name Customize"};
inline constexpr Caption ApplyButton{u"適用する", u"Apply"};
inline constexpr Caption InitializeButton{u"初期化", u"Initialize"};
inline constexpr Caption ClassNameMissing{
    u"クラス名に抜けがあります。すべての名称を入れて下さい。",
    u"There are omissions in the class names. Please fill out the class names."};
inline constexpr Caption FolderGroup{u"フォルダ名のカスタマイズ", u"Folder Name Customize"};
inline constexpr Caption NoCustomizeRadio{u"名前を付けずフォルダ名を使う; bookA, bookG, bookS",
                                          u"Use folder name as it is; bookA, bookG, bookS"};
inline constexpr Caption CustomizeRadio{u"カスタマイズ", u"Customize"};

// Reset page.
inline constexpr Caption ResetGroup{u"設定値の初期化", u"Initialize Settings"};
inline constexpr Caption ResetButton{u"リセット", u"Reset"};
inline constexpr Caption ResetNote1{u"設定値を初期化したい場合、リセット",
                                    u"If you want to initialize settings,"};
inline constexpr Caption ResetNote2{u"ボタンを押し再起動して下さい。",
                                    u"push Reset button, and Restart."};
// Only the Japanese text breaks its question onto a second line; the English one is a single line.
inline constexpr Caption ResetQuestion{
    u"一旦終了します。再起動した時、初期化されます。\r\nリセットしてもいいですか？",
    u"Quit once. When restarting, the settings are initialized. Reset OK?"};
// Said before the program ends when the settings file could not be deleted;
// the reason follows.
inline constexpr Caption ResetDeleteFailed{
    u"設定ファイルを削除できませんでした。次回の起動でも今の設定が使われます。\r\n",
    u"The settings file could not be deleted. The next start keeps the current settings.\r\n"};
inline constexpr Caption RestoreGroup{u"4つの発音記号ファイルを初期値に戻す",
                                      u"Restore Phonetic Symbol 4 Files"};
inline constexpr Caption RestoreButton{u"復元", u"Restore"};
// The English text is split over two literals, which the compiler joins into one string.
inline constexpr Caption RestoreQuestion{
    u"発音記号に関連するデータファイルと候補ファイルを初期値に戻しますが、よろしいですか？",
    u"The data files and the candidate files related to phonetic symbols are restored "
    u"(initialize), OK?"};
// Said when the installation holds no default tables; the folder follows.
inline constexpr Caption RestoreNoSource{
    u"初期値のファイルが見つからないため、何も復元できませんでした:\r\n",
    u"Nothing could be restored: the default files cannot be found in\r\n"};
// Said when some files could not be replaced; their names follow.
inline constexpr Caption RestoreFailed{u"次のファイルを復元できませんでした:\r\n",
                                       u"These files could not be restored:\r\n"};

// Both buttons under the pages.
inline constexpr Caption OkButton{u"OK", u"OK"};
inline constexpr Caption CancelButton{u"キャンセル", u"Cancel"};

} // namespace miraku::caption::settei
