/*
 * Reads the candidate and phonetic data files and turns them into candidate lines and a table of
 * phonetic records. Files are decoded to UTF-16 text and split into lines and comma items.
 * Five-character items are read as numeric codes through ParseNumber, which takes decimal or
 * hexadecimal with a "$", "x" or "0x" prefix. ParseCandidateText keeps one line per trigger and
 * stops at the first bad code. LoadPhoneticData joins the two Vietnamese files: the symbols found
 * in the candidate file, in order of first appearance, each take the first data line with their
 * code.
 */
#include "input/PhoneticData.h"

#include "lib/CommaText.h"
#include "lib/TextFile.h"

#include <algorithm>
#include <unordered_map>

namespace miraku {
namespace {

constexpr size_t kCodeItemLength = 5;
constexpr size_t kMinCandidateItems = 2;
constexpr size_t kMaxCandidateItems = 10;
constexpr size_t kDataItems = 5;

// Starting at base makes a non-digit fail the same test as a digit too large for the base; 'a' in
// base 10 gives 10 and so -1.
int DigitValue(char16_t c, int base) {
    int value = base; // not a digit
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

/// Length of a hexadecimal prefix at the start of `text` (0 when decimal).
size_t HexPrefixLength(std::u16string_view text) {
    if (text.starts_with(u"$") || text.starts_with(u"x") || text.starts_with(u"X"))
        return 1;
    if (text.starts_with(u"0x") || text.starts_with(u"0X"))
        return 2;
    return 0;
}

// An unreadable file gives nullopt, which each caller treats as a missing file.
std::optional<std::u16string> DecodeFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes)
        return std::nullopt;
    return DecodeText(*bytes);
}

/// Items 1 … n-1 of a candidate line as characters; nullopt on a bad code item.
std::optional<std::u16string> CandidateChars(const std::vector<std::u16string>& items) {
    std::u16string chars;
    for (size_t i = 1; i < items.size(); ++i) {
        // Items of any other length are literal text: a one-character item adds itself and a
        // longer one adds all its characters.
        if (items[i].size() != kCodeItemLength) {
            chars += items[i];
            continue;
        }
        // A five-character item is a numeric code, such as "$00E9" read as hexadecimal.
        const std::optional<char16_t> c = CodeItemToChar(items[i]);
        if (!c)
            return std::nullopt;
        chars += *c;
    }
    return chars;
}

/// The first bad code item of a line (for the error message).
std::u16string_view BadCodeItem(const std::vector<std::u16string>& items) {
    // Repeats CandidateChars' test to name the failing item, so the two must keep the same rule.
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i].size() == kCodeItemLength && !CodeItemToChar(items[i]))
            return items[i];
    }
    return {};
}

/// Step one of the load: every symbol the Vietnamese candidate file offers,
/// once each, in order of first appearance.
std::optional<std::u16string> CollectSymbols(std::u16string_view text, std::u16string& error) {
    std::u16string symbols;
    // One flag per char16_t value, 65536 in all, so any code unit indexes it.
    std::vector<bool> seen(0x10000, false);
    for (const std::u16string& line : SplitLines(text)) {
        const std::vector<std::u16string> items = SplitCommaText(line);
        // Lines with fewer than two items hold no candidates.
        if (items.size() < kMinCandidateItems)
            continue;
        const std::optional<std::u16string> chars = CandidateChars(items);
        if (!chars) {
            error = ConversionErrorText(BadCodeItem(items));
            return std::nullopt;
        }
        for (const char16_t c : *chars) {
            // A code whose low 16 bits are zero yields NUL, which is never collected.
            if (c != 0 && !seen[c]) {
                seen[c] = true;
                symbols += c;
            }
        }
    }
    return symbols;
}

/// Characters 2 to 6 of a data-file code item: the "$" and four digits.
std::u16string_view CodePart(std::u16string_view codeItem) {
    // Drops the first character and takes up to five after it; a shorter item gives what is left
    // and an empty item an empty view.
    return codeItem.substr(std::min<size_t>(1, codeItem.size()), kCodeItemLength);
}

TPhonet RecordOf(char16_t symbol, const DataFileLine& line) {
    // Data items 1 to 4 go into the record in the order 2, 1, 4, 3, after the symbol.
    return {symbol, line.items[2], line.items[1], line.items[4], line.items[3]};
}

} // namespace

std::optional<std::int32_t> ParseNumber(std::u16string_view text) {
    // Only leading spaces are skipped; a trailing space reaches the digit loop and fails.
    while (text.starts_with(u' '))
        text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with(u'+') || text.starts_with(u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const size_t prefix = HexPrefixLength(text);
    const int base = prefix > 0 ? 16 : 10;
    text.remove_prefix(prefix);
    if (text.empty())
        return std::nullopt;
    // Hexadecimal accepts all 32 bits and wraps into int32 below, so "$FFFFFFFF" gives -1; decimal
    // allows -2147483648 but at most +2147483647.
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t value = 0;
    for (const char16_t c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        // Checking after each digit keeps value below base times limit, so the int64 cannot
        // overflow.
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    // A sign before a hexadecimal number negates the 32-bit pattern, so "-$1" is -1.
    if (negative)
        value = -value;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::u16string ConversionErrorText(std::u16string_view item) {
    std::u16string text(u"'");
    text.append(item);
    text.append(u"' is not a valid integer value");
    return text;
}

std::optional<char16_t> CodeItemToChar(std::u16string_view item) {
    // Any other length is no code and maps to NUL instead of failing.
    if (item.size() != kCodeItemLength)
        return u'\0';
    const std::optional<std::int32_t> value = ParseNumber(item);
    if (!value)
        return std::nullopt;
    // Only the low 16 bits are kept: "65601" gives 65.
    return static_cast<char16_t>(static_cast<std::uint32_t>(*value) & 0xFFFF);
}

std::optional<char16_t> DataFileCode(std::u16string_view codeItem) {
    return CodeItemToChar(CodePart(codeItem));
}

CandidateFileContent ParseCandidateText(std::u16string_view text) {
    CandidateFileContent content;
    // Set as soon as the text decoded, even if no line parses; ReadCandidateFile returns a default
    // content for an unreadable file.
    content.found = true;
    std::unordered_map<char16_t, size_t> lineOfTrigger;
    std::vector<std::u16string> items;
    for (const std::u16string& line : SplitLines(text)) {
        // A line the splitter rejects at its limit of kMaxCandidateItems, one with fewer than two
        // items, or one with an empty first item is skipped.
        if (!SplitCommaText(line, items, kMaxCandidateItems) || items.size() < kMinCandidateItems ||
            items[0].empty())
            continue;
        std::optional<std::u16string> chars = CandidateChars(items);
        if (!chars) {
            content.error = ConversionErrorText(BadCodeItem(items));
            // The first bad code ends parsing; the lines read before it are kept along with the
            // error.
            break;
        }
        // Only the first character of the first item is the trigger.
        const char16_t trigger = items[0].front();
        // The map remembers each trigger's position, so a repeated trigger replaces its candidates
        // in place and keeps its first position.
        const auto [known, added] = lineOfTrigger.try_emplace(trigger, content.lines.size());
        if (added)
            content.lines.push_back({trigger, std::move(*chars)});
        else
            content.lines[known->second].candidates = std::move(*chars);
    }
    return content;
}

CandidateFileContent ReadCandidateFile(const std::filesystem::path& file) {
    const std::optional<std::u16string> text = DecodeFile(file);
    return text ? ParseCandidateText(*text) : CandidateFileContent{};
}

DataFileContent ParseDataText(std::u16string_view text) {
    DataFileContent content;
    content.found = true;
    for (const std::u16string& line : SplitLines(text)) {
        // Counted before the item check, so skipped lines are numbered too and each number is the
        // 1-based line of the file.
        ++content.lineCount;
        std::vector<std::u16string> items;
        // Only lines with exactly five items are kept.
        if (!SplitCommaText(line, items, kDataItems) || items.size() != kDataItems)
            continue;
        DataFileLine row{content.lineCount, {}};
        std::move(items.begin(), items.end(), row.items.begin());
        content.lines.push_back(std::move(row));
    }
    return content;
}

DataFileContent ReadDataFile(const std::filesystem::path& file) {
    const std::optional<std::u16string> text = DecodeFile(file);
    return text ? ParseDataText(*text) : DataFileContent{};
}

PhoneticLoad LoadPhoneticData(const std::filesystem::path& tableFolder) {
    PhoneticLoad load;
    const std::optional<std::u16string> candidates = DecodeFile(tableFolder / kVietCandidateFile);
    // Each early return leaves an empty table; of these, only a bad candidate code sets the error.
    if (!candidates)
        return load;
    const std::optional<std::u16string> symbols = CollectSymbols(*candidates, load.error);
    if (!symbols)
        return load;
    const DataFileContent data = ReadDataFile(tableFolder / kVietDataFile);
    if (!data.found)
        return load;

    // Each symbol takes the first line with its code. Codes count as read
    // from the top down to that line, so a bad code below every match never
    // stops the load, while a symbol that must look past a bad code does.
    size_t firstBad = data.lines.size();
    std::unordered_map<char16_t, size_t> firstLineOf;
    // Scanning stops at the first bad code, so codes below it are never indexed; try_emplace keeps
    // the first line of a repeated code.
    for (size_t i = 0; i < data.lines.size() && firstBad == data.lines.size(); ++i) {
        if (const std::optional<char16_t> code = DataFileCode(data.lines[i].items[0]))
            firstLineOf.try_emplace(*code, i);
        else
            firstBad = i;
    }
    // Sized for every symbol; matched symbols are written in order from the front.
    load.table.resize(symbols->size());
    size_t filled = 0;
    for (const char16_t symbol : *symbols) {
        if (const auto found = firstLineOf.find(symbol); found != firstLineOf.end()) {
            load.table[filled++] = RecordOf(symbol, data.lines[found->second]);
        } else if (firstBad < data.lines.size()) {
            load.error = ConversionErrorText(CodePart(data.lines[firstBad].items[0]));
            load.table.clear();
            return load;
        }
    }
    return load;
}

// Linear search for the first record with the code; a default record when none matches.
TPhonet LookupPhonetData(const PhoneticTable& table, char16_t code) {
    for (const TPhonet& record : table) {
        if (record.Code == code)
            return record;
    }
    return {};
}

} // namespace miraku
