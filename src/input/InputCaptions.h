#pragma once
// Texts of the Typing page and the pad panel, in both interface languages.
#include "lib/Caption.h"

#include <string>

namespace miraku::caption {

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
inline constexpr Caption PadIpaPage{u"発音記号", u"Phonetic"};
inline constexpr Caption PadVietPage{u"ﾍﾞﾄﾅﾑ語", u"Viet"};
// Headings of the symbol information beside an IPA pad.
inline constexpr Caption InfoName{u"■名称", u"■Name"};
inline constexpr Caption InfoCode{u"■Unicode 16進", u"■Unicode Hex"};
inline constexpr Caption InfoMeaning{u"■意味", u"■Meaning"};

} // namespace miraku::caption

namespace miraku {

/// The hint memo: the three hints separated by empty lines (CR LF).
std::u16string HintText(bool japanese);

} // namespace miraku
