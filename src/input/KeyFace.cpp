/*
 * Holds the Vietnamese pad's 47-key table as one constant row per key and derives from it what
 * each key shows and inserts. KeyFace picks a row's lower or upper pair. KeyAppearance turns that
 * entry into caption, hint, font rates and colours through KeyClassColor. ToneKeyName maps the
 * five tone keys to words. KeyInsertText does not use the table; it only trims a caption. The
 * texts are string views into constant data, so returned views stay valid for the whole run.
 */
#include "input/KeyFace.h"

#include <array>

namespace miraku::input {

namespace {

// One key in both layers; the class is shared, so a key keeps its colour when the layer changes.
struct KeyRow {
    std::u16string_view lowerText;
    std::u16string_view lowerHint;
    std::u16string_view upperText;
    std::u16string_view upperHint;
    KeyClass keyClass;
};

// One-letter aliases keep each table row on one line.
constexpr KeyClass P = KeyClass::Plain;
constexpr KeyClass S = KeyClass::Special;
constexpr KeyClass T = KeyClass::Tone;

// Rows follow a JIS keyboard: 0-12 the digit row, 13-24 Q row, 25-36 A row,
// 37-46 Z row. The tone keys type combining marks, the same in both layers.
constexpr std::array<KeyRow, kKeyCount> kKeys{{
    {u"`", u"", u"~", u"", P},
    {u"ă", u"1", u"Ă", u"1", S},
    {u"â", u"2", u"Â", u"2", S},
    {u"ê", u"3", u"Ê", u"3", S},
    {u"ô", u"4", u"Ô", u"4", S},
    {u"\u0300", u"5", u"\u0300", u"5", T},
    {u"\u0309", u"6", u"\u0309", u"6", T},
    {u"\u0303", u"7", u"\u0303", u"7", T},
    {u"\u0301", u"8", u"\u0301", u"8", T},
    {u"\u0323", u"9", u"\u0323", u"9", T},
    {u"đ", u"0", u"Đ", u"0", S},
    {u"-", u"-", u"_", u"=", P},
    {u"₫", u"^", u"+", u"~", S},
    {u"q", u"", u"Q", u"", P},
    {u"w", u"", u"W", u"", P},
    {u"e", u"", u"E", u"", P},
    {u"r", u"", u"R", u"", P},
    {u"t", u"", u"T", u"", P},
    {u"y", u"", u"Y", u"", P},
    {u"u", u"", u"U", u"", P},
    {u"i", u"", u"I", u"", P},
    {u"o", u"", u"O", u"", P},
    {u"p", u"", u"P", u"", P},
    {u"ư", u"@", u"Ư", u"`", S},
    {u"ơ", u"[", u"Ơ", u"{", S},
    {u"a", u"", u"A", u"", P},
    {u"s", u"", u"S", u"", P},
    {u"d", u"", u"D", u"", P},
    {u"f", u"", u"F", u"", P},
    {u"g", u"", u"G", u"", P},
    {u"h", u"", u"H", u"", P},
    {u"j", u"", u"J", u"", P},
    {u"k", u"", u"K", u"", P},
    {u"l", u"", u"L", u"", P},
    {u";", u"", u":", u"", P},
    {u"'", u"", u"\"", u"", P},
    {u"\\", u"", u"|", u"", S},
    {u"z", u"", u"Z", u"", P},
    {u"x", u"", u"X", u"", P},
    {u"c", u"", u"C", u"", P},
    {u"v", u"", u"V", u"", P},
    {u"b", u"", u"B", u"", P},
    {u"n", u"", u"N", u"", P},
    {u"m", u"", u"M", u"", P},
    {u",", u"", u"<", u"", P},
    {u".", u"", u">", u"", P},
    {u"/", u"", u"?", u"", P},
}};

// Keys 5..9 in order.
constexpr int kFirstToneKey = 5;
// Indexed by key index minus kFirstToneKey, so key 5 gives "huyền" and key 9 gives "nặng".
constexpr std::array<std::u16string_view, 5> kToneNames{u"huyền", u"hỏi", u"ngã", u"sắc", u"nặng"};

constexpr Rgb kBlack{0, 0, 0};
// Main caption scale for plain and special keys; tone keys use kToneMainRate instead.
constexpr double kMainRate = 0.8;
constexpr double kToneMainRate = 1.0;
constexpr double kSubRate = 0.3;

// Every code unit up to U+0020 is trimmable: the space and all C0 control characters, but no other
// Unicode space.
bool IsTrimmed(char16_t c) {
    return c <= u' ';
}

} // namespace

KeyFaceEntry KeyFace(KeyLayer layer, int index) {
    // Any index outside the table, negative ones included, gives a default entry: empty views and
    // the Plain class.
    if (index < 0 || index >= kKeyCount) {
        return {};
    }
    const KeyRow& row = kKeys[static_cast<std::size_t>(index)];
    if (layer == KeyLayer::Lower) {
        return {row.lowerText, row.lowerHint, row.keyClass};
    }
    return {row.upperText, row.upperHint, row.keyClass};
}

std::u16string_view ToneKeyName(int index) {
    // Shifting by the first tone key lets one range check reject indexes below 5 and above 9;
    // index 3 gives -2 and so an empty view.
    const int tone = index - kFirstToneKey;
    if (tone < 0 || tone >= static_cast<int>(kToneNames.size())) {
        return {};
    }
    return kToneNames[static_cast<std::size_t>(tone)];
}

Rgb KeyClassColor(KeyClass keyClass) {
    // Plain falls out of the switch to black, as does any value outside the enumeration.
    switch (keyClass) {
    case KeyClass::Special:
        return {0, 0, 255};
    case KeyClass::Tone:
        return {255, 0, 0};
    case KeyClass::Plain:
        break;
    }
    return kBlack;
}

KeyLook KeyAppearance(KeyLayer layer, int index) {
    // An index outside the table gives an empty caption in black at the plain rate, through
    // KeyFace's default entry.
    const KeyFaceEntry face = KeyFace(layer, index);
    KeyLook look;
    look.caption = face.text;
    look.subCap = face.hint;
    look.mainFRate = face.keyClass == KeyClass::Tone ? kToneMainRate : kMainRate;
    look.subFRate = kSubRate;
    look.foreColor1 = KeyClassColor(face.keyClass);
    // The hint is always black, whatever the class.
    look.foreColor2 = kBlack;
    return look;
}

std::u16string KeyInsertText(std::u16string_view caption) {
    std::size_t begin = 0;
    std::size_t end = caption.size();
    // Two cursors trim both ends before one copy; u" a\t" gives "a", and an all-blank caption
    // makes them meet and gives an empty string.
    while (begin < end && IsTrimmed(caption[begin])) {
        ++begin;
    }
    while (end > begin && IsTrimmed(caption[end - 1])) {
        --end;
    }
    return std::u16string(caption.substr(begin, end - begin));
}

} // namespace miraku::input
