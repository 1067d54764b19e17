#include "wordbook/WordSearch.h"

#include "lib/CommaText.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/FolderFiles.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>

namespace miraku {
namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr size_t kHeaderLines = 3;
constexpr size_t kWordFields = 6;

/// A book's text: the bytes read as UTF-16 little-endian after an optional FF FE.
std::u16string BookText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if constexpr (std::endian::native != std::endian::little)
        return DecodeUtf16(bytes, false);
    // The bytes are already the code units: one copy, no conversion.
    std::u16string text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    if (bytes.size() % 2 != 0)
        text += u'\uFFFD';
    return text;
}

bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

/// The number of line breaks (CR LF, a lone CR, a lone LF) that end in
/// [from, to) of `text`; a CR LF counts at its CR.
size_t CountLineBreaks(std::u16string_view text, size_t from, size_t to) {
    size_t breaks = 0;
    for (size_t i = from; i < to; ++i) {
        const char16_t before = i > 0 ? text[i - 1] : u'\0';
        const bool ends = text[i] == u'\r' || (text[i] == u'\n' && before != u'\r');
        breaks += ends ? 1 : 0;
    }
    return breaks;
}

/// The first line of `text` (the book's title).
std::u16string_view FirstLine(std::u16string_view text) {
    return text.substr(0, std::min(text.find_first_of(u"\r\n"), text.size()));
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
void SearchLine(std::u16string_view line, int no, std::u16string_view title,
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
    hit.title = title;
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
    // No field holds a line break: a text with one is found nowhere.
    if (text.empty() || field < 0 || field >= kSearchFieldCount ||
        text.find_first_of(u"\r\n") != std::u16string_view::npos)
        return;
    const std::u16string book = BookText(bytes);
    const std::u16string_view all = book;
    std::vector<std::u16string> fields;
    if (text.find(u'"') != std::u16string_view::npos) {
        // A doubled quote in a quoted field stands for one quote, so a text
        // with quotes may match a line that does not hold it: split them all.
        const std::vector<std::u16string_view> lines = SplitLineViews(all);
        for (size_t i = kHeaderLines; i < lines.size(); ++i)
            SearchLine(lines[i], static_cast<int>(i - kHeaderLines + 1), lines[0], fileName, field,
                       text, fields, results);
        return;
    }
    // Otherwise a field holds the text of its line unchanged: only the lines
    // that hold the text are split, found by a search of the whole book.
    size_t counted = 0;   // line breaks are counted up to here
    size_t lineIndex = 0; // the line that starts at `counted`
    for (size_t at = FindUnits(all, text); at != std::u16string_view::npos;) {
        size_t start = at;
        while (start > 0 && !IsLineBreak(all[start - 1]))
            --start;
        lineIndex += CountLineBreaks(all, counted, start);
        counted = start;
        const size_t end = std::min(all.find_first_of(u"\r\n", at), all.size());
        if (lineIndex >= kHeaderLines)
            SearchLine(all.substr(start, end - start),
                       static_cast<int>(lineIndex - kHeaderLines + 1), FirstLine(all), fileName,
                       field, text, fields, results);
        const size_t next = FindUnits(all.substr(end), text);
        at = next == std::u16string_view::npos ? next : end + next;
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
