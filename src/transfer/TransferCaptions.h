#pragma once
// Texts of the transfer bar and the Transfer Mode menu, in both interface languages.
#include "lib/Caption.h"

namespace miraku::caption {

struct TransferModeItem {
    int code;
    const char* objectName;
    Caption caption;
};
/// The Transfer Mode menu: a mode code, its menu item's name and caption.
inline constexpr TransferModeItem TransferModes[8] = {
    {0,
     "MainStandard1",
     {u"標準転送（リッチテキスト）　ベトナム語", u"Standard Mode(RichText)  Vietnamese"}},
    {1,
     "Main16NCR1",
     {u" 16進 数値文字参照（NCR）　ベトナム語",
      u"16 Numeric Character Reference(NCR)  Vietnamese"}},
    {2,
     "Main10NCR1",
     {u" 10進 数値文字参照（NCR）　ベトナム語",
      u"10 Numeric Character Reference(NCR)  Vietnamese"}},
    {3, "MainUnicodetext1", {u"Unicodeテキスト　ベトナム語", u"Unicode text  Vietnamese"}},
    {10,
     "IPAStandard1",
     {u"標準転送（リッチテキスト）　発音記号", u"Standard Mode(RichText)  Phonetic Symbol"}},
    {11,
     "IPA16NCR1",
     {u" 16進 数値文字参照（NCR）　発音記号",
      u"16 Numeric Character Reference(NCR)  Phonetic Symbol"}},
    {12,
     "IPA10NCR1",
     {u" 10進 数値文字参照（NCR）　発音記号",
      u"10 Numeric Character Reference(NCR)  Phonetic Symbol"}},
    {13, "IPAUnicodetext1", {u"Unicodeテキスト　発音記号", u"Unicode text  Phonetic Symbol"}},
};
/// The transfer-mode indicator: the source label and the form box.
inline constexpr Caption TransferSource[2] = {{u"ベトナム語", u"Vietnamese"},
                                              {u"発音記号", u"Phonetic Symbol"}};
inline constexpr Caption TransferForm[4] = {{u"標準 RichText", u"Std RichText"},
                                            {u"NCR 16進", u"NCR 16"},
                                            {u"NCR 10進", u"NCR 10"},
                                            {u"Unicode ﾃｷｽﾄ", u"Unicode Text"}};
inline constexpr Caption AutoPaste{u"自動", u"Auto"};
inline constexpr Caption SendButton{u"転送\r\nF9", u"Send\r\nF9"};
inline constexpr Caption DestinationLamp{u"転送先ランプ", u"Destination lamp"};
/// The lamp's state for screen readers: a destination is captured, or none.
inline constexpr Caption LampRed{u"赤", u"red"};
inline constexpr Caption LampWhite{u"白", u"white"};
inline constexpr Caption TransferMenu{u"転送モード(&M)", u"TransMode(&N)"};

// Plain text files of the input area.
inline constexpr Caption OpenTextTitle{u"開く", u"Open"};
inline constexpr Caption SaveTextTitle{u"文書保存（拡張子は不要です）",
                                       u"Save Text (There is no need file extention.)"};
/// The save dialog's one file type, as "description (pattern)".
inline constexpr Caption SaveTextFilter{u"（ユニコードテキスト）　*.txt (*.txt)",
                                        u"Unicode Text  *.txt (*.txt)"};
inline constexpr Caption NoDataToSave{u"保存すべき文書がありません。",
                                      u"There is no data to save."};
inline constexpr Caption OverwriteFile{
    u"このファイルはすでにあります。上書きしてもよろしいですか？",
    u"This File already exists. Over write OK?"};
inline constexpr Caption CannotReadFile{u"ファイルを読み込めませんでした。\n",
                                        u"Could not read the file.\n"};
inline constexpr Caption FileTooLarge{u"ファイルが大きすぎるため開けません（8 MB まで）。\n",
                                      u"The file is too large to open (8 MB at most).\n"};
inline constexpr Caption CannotSaveFile{u"ファイルを保存できませんでした。\n",
                                        u"Could not save the file.\n"};

} // namespace miraku::caption
