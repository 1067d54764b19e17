#include "wordbook/WordSearch.h"

#include "lib/CommaText.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/FolderFiles.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace miraku {
namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr size_t kHeaderLines = 3;
constexpr size_t kWordFields = 6;

/// The lines of a book's text, as views.
struct BookLines {
    std::u16string text;
    std::vector<std::u16string_view> lines;
};

BookLines ReadLines(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    BookLines book;
    book.text = DecodeUtf16(bytes, false);
    book.lines = SplitLineViews(book.text);
    return book;
}

/// Where `text` occurs in `line`, by a byte search of its code units (much
/// faster than a search unit by unit); npos when nowhere.
size_t FindUnits(std::u16string_view line, std::u16string_view text) {
    if (text.empty())
        return 0;
    const auto* base = reinterpret_cast<const char*>(line.data());
    const size_t size = line.size() * sizeof(char16_t);
    const size_t needle = text.size() * sizeof(char16_t);
    size_t from = 0;
    while (from + needle <= size) {
        const void* at = ::memmem(base + from, size - from, text.data(), needle);
        if (at == nullptr)
            return std::u16string_view::npos;
        const size_t offset = static_cast<size_t>(static_cast<const char*>(at) - base);
        if (offset % sizeof(char16_t) == 0)
            return offset / sizeof(char16_t);
        from = offset + 1; // matched across two code units: look further
    }
    return std::u16string_view::npos;
}

/// Compares one word line; adds a hit when its field matches.
void SearchLine(std::u16string_view line, int no, const BookLines& book,
                std::u16string_view fileName, int field, std::u16string_view text,
                std::vector<std::u16string>& fields, SearchResults& results) {
    SplitCommaText(line, fields);
    if (fields.size() < kWordFields)
        return;
    const std::u16string& value = fields[static_cast<size_t>(field)];
    const bool exact = value == text;
    if (!exact && FindUnits(value, text) == std::u16string_view::npos)
        return;
    SearchHit hit;
    hit.fileName = fileName;
    hit.title = book.lines[0];
    hit.no = no;
    hit.exact = exact;
    for (size_t i = 0; i < hit.fields.size(); ++i)
        hit.fields[i] = DecodeQuotes(fields[i]);
    results.add(std::move(hit));
}

} // namespace

void SearchResults::add(SearchHit hit) {
    (hit.exact ? m_exact : m_partial).push_back(std::move(hit));
}

std::vector<SearchHit> SearchResults::take() {
    std::vector<SearchHit> list;
    list.reserve(m_exact.size() + m_partial.size());
    std::move(m_exact.rbegin(), m_exact.rend(), std::back_inserter(list));
    std::move(m_partial.begin(), m_partial.end(), std::back_inserter(list));
    m_exact.clear();
    m_partial.clear();
    return list;
}

void SearchWordBookBytes(std::string_view bytes, std::u16string_view fileName, int field,
                         std::u16string_view text, SearchResults& results) {
    if (text.empty() || field < 0 || field >= kSearchFieldCount)
        return;
    const BookLines book = ReadLines(bytes);
    if (book.lines.size() < kHeaderLines)
        return;
    // A field as split holds the text of its line unchanged, except that a
    // doubled quote in a quoted field stands for one: a text without quotes
    // can only match a line that holds it, so the other lines are not split.
    const bool quickRule = text.find(u'"') == std::u16string_view::npos;
    std::vector<std::u16string> fields;
    for (size_t i = kHeaderLines; i < book.lines.size(); ++i) {
        const std::u16string_view line = book.lines[i];
        if (quickRule && FindUnits(line, text) == std::u16string_view::npos)
            continue;
        SearchLine(line, static_cast<int>(i - kHeaderLines + 1), book, fileName, field, text,
                   fields, results);
    }
}

std::vector<SearchHit> SearchWordBooks(const std::filesystem::path& folder, int field,
                                       std::u16string_view text) {
    if (field < 0 || field >= kSearchFieldCount)
        field = 0;
    if (text.empty())
        return {};
    SearchResults results;
    for (const FolderFile& file : ListFolderFiles(folder, u".utx")) {
        if (const std::optional<std::string> bytes = ReadFileBytes(file.path))
            SearchWordBookBytes(*bytes, file.name, field, text, results);
    }
    return results.take();
}

std::u16string HitNumberText(const SearchHit& hit) {
    std::u16string number = AsciiToUtf16(std::to_string(hit.no));
    return hit.exact ? u"*" + number : number;
}

} // namespace miraku
