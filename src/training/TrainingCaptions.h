#pragma once
// Texts of the Training page, in both interface languages.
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

} // namespace miraku::caption
