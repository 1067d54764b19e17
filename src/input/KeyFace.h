#pragma once
// The Vietnamese keyboard pad's key table: what each of the 47 keys inserts in
// the unshifted and the shifted layer, its hint caption and its colour class.
#include <cstdint>
#include <string>
#include <string_view>

namespace miraku::input {

/// Number of keys on a keyboard pad (four rows: 13, 12, 12, 10).
inline constexpr int kKeyCount = 47;

/// The two layers of the pad: unshifted ("Lower") and shifted ("Upper").
enum class KeyLayer { Lower, Upper };

/// Colour class of a key's main caption.
enum class KeyClass { Plain, Special, Tone };

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

/// One key in one layer: the inserted text (also the main caption), the hint
/// naming the JIS key that types it (often empty) and the colour class.
struct KeyFaceEntry {
    std::u16string_view text;
    std::u16string_view hint;
    KeyClass keyClass = KeyClass::Plain;
};

/// The key table; an index outside 0..46 gives an empty plain key.
KeyFaceEntry KeyFace(KeyLayer layer, int index);

/// The Vietnamese name of the tone a tone key (5..9) types ("huyền" ... "nặng"),
/// so that a screen reader has a word for a bare combining mark; empty otherwise.
std::u16string_view ToneKeyName(int index);

/// Main caption colour of a class: plain black, special blue, tone red.
Rgb KeyClassColor(KeyClass keyClass);

/// The pad's panel colour (light pink); fixed, not a setting.
inline constexpr Rgb kPadPanelColor{255, 182, 193};

/// Everything SetupKeys gives one key besides the face colour, which is the
/// system tooltip background and so is chosen by the widget.
struct KeyLook {
    std::u16string_view caption;
    std::u16string_view subCap;
    double mainFRate = 0.8;
    double subFRate = 0.3;
    Rgb foreColor1;
    Rgb foreColor2;
};

/// The look of key `index` in `layer`; the tone keys get a larger main caption.
KeyLook KeyAppearance(KeyLayer layer, int index);

/// The text a click on a key inserts: its caption without leading and trailing
/// white space and control characters (U+0000..U+0020).
std::u16string KeyInsertText(std::u16string_view caption);

} // namespace miraku::input
