#pragma once
// Vietnamese letters and tone marks: the two shapes of tone letters
// (precomposed, or base letter + combining mark) and the preparation of text
// for reading. All text is UTF-16; a character is one code unit.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace miraku::viet {

/// The combining tone marks, by tone number (tone 1 has no mark).
inline constexpr char16_t kGraveMark = 0x0300;     // tone 2
inline constexpr char16_t kHookAboveMark = 0x0309; // tone 3
inline constexpr char16_t kTildeMark = 0x0303;     // tone 4
inline constexpr char16_t kAcuteMark = 0x0301;     // tone 5
inline constexpr char16_t kDotBelowMark = 0x0323;  // tone 6

/// The tone number (2-6) of a combining tone mark, 0 for any other character.
inline int ToneOfMark(char16_t c) {
    // A lookup over the marks' range, so a reader can ask without branching.
    constexpr auto kTones = [] {
        std::array<std::uint8_t, kDotBelowMark - kGraveMark + 1> tones{};
        tones[kGraveMark - kGraveMark] = 2;
        tones[kHookAboveMark - kGraveMark] = 3;
        tones[kTildeMark - kGraveMark] = 4;
        tones[kAcuteMark - kGraveMark] = 5;
        tones[kDotBelowMark - kGraveMark] = 6;
        return tones;
    }();
    const unsigned offset = unsigned(c) - kGraveMark;
    return offset < kTones.size() ? kTones[offset] : 0;
}

/// Base letter + combining tone mark -> precomposed tone letter; every other
/// character (also a mark after anything else) stays.
std::u16string ComposeToneMarks(std::u16string_view text);
/// Precomposed tone letter -> base letter + combining tone mark; every other
/// character stays (the base letters ă â ê ô ơ ư are never split).
std::u16string DecomposeToneMarks(std::u16string_view text);
/// Lowers A-Z and Â Ê Ô Ă Đ Ơ Ư, nothing else (not the precomposed capital tone letters).
std::u16string LowerVietnamese(std::u16string_view text);
/// Removes punctuation, digits and Latin-1 symbols and capitals (U+0021-U+0040,
/// U+005B-U+0060, U+007B-U+00DF); keeps controls, space, letters and all from U+00E0 up.
std::u16string StripForReading(std::u16string_view text);

/// A word without its tone marks, and its tone number 1-6.
struct ToneSplit {
    std::u16string word;
    int tone = 1;
};
/// Removes the combining tone marks; the last one sets the tone (1 without any).
/// Precomposed tone letters are left as they are.
ToneSplit SplitTone(std::u16string_view word);

/// Replaces every occurrence of `from` by `to`: leftmost first, non-overlapping,
/// inserted text never searched again. An empty `from` changes nothing. Linear time.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to);
/// ReplaceAll appending its result to `out`; returns true when anything was replaced.
bool AppendReplaced(std::u16string& out, std::u16string_view text, std::u16string_view from,
                    std::u16string_view to);

/// Appends a few characters; cheaper than a general append for the short
/// pieces readings are made of.
inline void AppendShort(std::u16string& out, std::u16string_view text) {
    for (const char16_t c : text)
        out.push_back(c);
}

/// True for the characters U+0000-U+0020 that are trimmed from both ends of texts and lines.
inline bool IsTrimmed(char16_t c) {
    return c <= 0x20;
}
/// Appends the text decomposed, lowered and stripped, as PrepareForReading
/// does, but without trimming its ends: one word of a text at a time.
void AppendPrepared(std::u16string& out, std::u16string_view text);
/// AppendPrepared into memory of the caller's, with room for twice the
/// text's size; returns the end of what it wrote.
char16_t* WritePrepared(std::u16string_view text, char16_t* out);
/// The text for the readers: ends trimmed of U+0000-U+0020, then decomposed,
/// lowered and stripped, in this order (one pass).
std::u16string PrepareForReading(std::u16string_view text);

} // namespace miraku::viet
