#pragma once
// The katakana tables of both dialects, as constant data. An empty cell is a
// letter sequence Vietnamese does not write. A southern cell "A/B" holds two
// readings: A before the finals its column names, B otherwise.
#include <string_view>

namespace miraku::viet::kana {

/// Rows of the southern tables: the 26 onsets before v, then one v row per svIndex.
inline constexpr int kSouthRows = 29;
inline constexpr int kSouthVRow = 26;

/// Onset (kOnsets order) by nucleus (kNuclei order).
extern const std::u16string_view kNorthGeneral[27][19];
/// Onset by medial cluster (kMedials order).
extern const std::u16string_view kNorthMedial[27][8];
/// Nucleus, for syllables without onset.
extern const std::u16string_view kNorthVowelInitial[19];
/// Final part by final (kFinals order): plain, and after the nuclei a and ê.
extern const std::u16string_view kNorthFinals[12][2];

/// As the northern tables, rows 26-28 being v read as j, y and v.
extern const std::u16string_view kSouthGeneral[kSouthRows][19];
extern const std::u16string_view kSouthMedial[kSouthRows][8];
extern const std::u16string_view kSouthVowelInitial[19];
/// Final part by final: plain, and after the rhymes i and ê.
extern const std::u16string_view kSouthFinals[12][2];

} // namespace miraku::viet::kana
