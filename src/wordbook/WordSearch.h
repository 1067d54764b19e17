#pragma once
// Searching every word book of one folder for a text in one field of its
// words. The field is compared as it is split from the file (quotes still
// "#$22"), case-sensitively; whole-field hits stand above the other hits.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// The fields a search can look in: the first five fields of a word.
inline constexpr int kSearchFieldCount = 5;

/// One word found by a search.
struct SearchHit {
    std::u16string fileName; ///< the book's file name in the searched folder
    std::u16string title;    ///< the book's first header line
    /// The word line's position among the lines after the header (the fourth
    /// line of the file is 1), blank and unreadable lines counted.
    int no = 0;
    bool exact = false; ///< the whole field equals the search text
    /// Vietnamese, IPA, kana, meaning and note with their quotes decoded.
    std::array<std::u16string, kSearchFieldCount> fields;

    bool operator==(const SearchHit&) const = default;
};

/// The hits of a search, in list order: exact hits first (the last found on
/// top), then the other hits in the order found.
class SearchResults {
public:
    void add(SearchHit hit);
    /// Moves the hits out in list order.
    std::vector<SearchHit> take();

private:
    std::vector<SearchHit> m_exact; ///< in the order found
    std::vector<SearchHit> m_partial;
};

/// Searches one book's bytes (read as a word book: UTF-16 little-endian, an
/// optional FF FE) for `text` in field `field` (0-4). A book with fewer than
/// three lines and lines with fewer than six fields give nothing.
void SearchWordBookBytes(std::string_view bytes, std::u16string_view fileName, int field,
                         std::u16string_view text, SearchResults& results);

/// Searches every "*.utx" file of `folder`, in file-name order, for `text` in
/// field `field` (outside 0-4: field 0). An empty text finds nothing;
/// unreadable files are skipped.
std::vector<SearchHit> SearchWordBooks(const std::filesystem::path& folder, int field,
                                       std::u16string_view text);

/// The number column of a hit: N, with "*" before it for an exact hit.
std::u16string HitNumberText(const SearchHit& hit);

} // namespace miraku
