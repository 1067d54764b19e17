#pragma once
// How readings are made and shown: dialect, the v reading, kana or IPA.
namespace miraku {

struct PronunciationOptions {
    int svIndex = 2;     ///< 0 v-j, 1 v-y, 2 v-v
    bool KanaFlg = true; ///< readings in katakana, else IPA
    bool IPAFullFlg = false;
    bool NambuFlg = false; ///< the southern dialect

    bool operator==(const PronunciationOptions&) const = default;
};

} // namespace miraku
