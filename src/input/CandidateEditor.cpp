/*
 * Converts between the candidate editor's rows and its table files. Lines of a loaded data file
 * become DataRows, typed fields become rows and back, and the list operations edit a DataRows
 * vector in place. Rows are found by No, so each operation that shifts positions (insert, delete,
 * move) calls Renumber before it returns an index, keeping No at 1…n in list order. DataFileText
 * and CandidateFileText then write the rows and the per-trigger candidate texts as quoted,
 * comma-joined CR LF lines, and WriteTableFile stores that text as UTF-8.
 */
#include "input/CandidateEditor.h"

#include "lib/FieldCodec.h"
#include "lib/Utf.h"

#include <algorithm>

namespace miraku::input {
namespace {

// The prefix every stored Code carries: FieldsOfRow strips it, and MakeDataRow and NoOfCode add it
// back.
constexpr std::u16string_view kCodePrefix = u"#$";
constexpr std::u16string_view kLineEnd = u"\r\n";

/// An item in double quotes; a quote inside is doubled so that the
/// field-splitting rule reads the item back as it was.
void AppendQuoted(std::u16string& line, std::u16string_view item) {
    // Example: the item a"b is written as "a""b".
    line += u'"';
    for (const char16_t c : item) {
        line += c;
        if (c == u'"')
            line += u'"';
    }
    line += u'"';
}

// Only upper-case letters count, so "025a" is refused even though it names the same code as
// "025A".
bool IsUpperHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

} // namespace

DataRows RowsFromDataFile(const DataFileContent& file) {
    DataRows rows;
    rows.reserve(file.lines.size());
    for (const DataFileLine& line : file.lines) {
        DataRow row;
        // No is the file's line number, so lines of another shape leave gaps until something
        // renumbers.
        row.No = line.lineNo;
        // A code the helper cannot read leaves Char at 0, while Code keeps the raw item, so the
        // row is still listed and saved unchanged.
        row.Char = DataFileCode(line.items[0]).value_or(0);
        row.Code = line.items[0];
        // Items 1 to 4 fill the four Texts; this relies on each line holding exactly five items.
        std::copy(line.items.begin() + 1, line.items.end(), row.Texts.begin());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<DataRow> MakeDataRow(const DataFields& fields, int no, RowProblem* problem) {
    RowProblem local;
    // Callers may pass null when they do not need the reason; the local then takes the writes.
    RowProblem& p = problem != nullptr ? *problem : local;
    // Cleared first, so a reused problem never carries an earlier reason.
    p = {};
    const std::u16string code = TrimText(fields.code);
    // The two meanings may be empty. Only the code and both names are required, and a gap here
    // sets missingField without a parser message.
    if (code.empty() || TrimText(fields.texts[0]).empty() || TrimText(fields.texts[1]).empty()) {
        p.missingField = true;
        return std::nullopt;
    }
    // The "$" prefix makes ParseNumber read the code as hexadecimal, so "25A" gives 0x25A. On
    // failure the parser's message is kept for the caller.
    const std::optional<std::int32_t> value = ParseNumber(u"$" + code);
    if (!value) {
        p.error = ConversionErrorText(code);
        return std::nullopt;
    }
    DataRow row;
    row.No = no;
    // Only the low 16 bits become the symbol: "1025A" gives 0x025A, while Code keeps all five
    // digits.
    row.Char = static_cast<char16_t>(*value & 0xFFFF);
    // Code keeps the trimmed text as it was typed, not padded or upper-cased, so NoOfCode finds it
    // only under that exact spelling.
    row.Code = std::u16string(kCodePrefix) + code;
    // Each text is trimmed and its double quotes are encoded for storage, the reverse of
    // FieldsOfRow.
    for (size_t i = 0; i < row.Texts.size(); ++i)
        row.Texts[i] = EncodeQuotes(TrimText(fields.texts[i]));
    return row;
}

DataFields FieldsOfRow(const DataRow& row) {
    // A Code without the "#$" prefix is handed back whole.
    DataFields fields;
    fields.code =
        row.Code.starts_with(kCodePrefix) ? row.Code.substr(kCodePrefix.size()) : row.Code;
    for (size_t i = 0; i < row.Texts.size(); ++i)
        fields.texts[i] = DecodeQuotes(row.Texts[i]);
    return fields;
}

void Renumber(DataRows& rows) {
    // Numbering starts at 1, so afterwards No equals index + 1.
    int no = 0;
    for (DataRow& row : rows)
        row.No = ++no;
}

int RowIndexOfNo(const DataRows& rows, int no) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [no](const DataRow& r) { return r.No == no; });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

int RowIndexOfChar(const DataRows& rows, char16_t ch) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [ch](const DataRow& r) { return r.Char == ch; });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

int NoOfCode(const DataRows& rows, std::u16string_view hex4) {
    // hex4 is appended as given, so it must match the stored digits exactly in case and length.
    const std::u16string code = std::u16string(kCodePrefix) + std::u16string(hex4);
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&code](const DataRow& r) { return r.Code == code; });
    // 0 stands for no match.
    return it == rows.end() ? 0 : it->No;
}

int AddRow(DataRows& rows, DataRow row) {
    // The number is the count plus one, which fits a list already numbered 1…n.
    row.No = static_cast<int>(rows.size()) + 1;
    rows.push_back(std::move(row));
    return static_cast<int>(rows.size()) - 1;
}

int InsertRow(DataRows& rows, DataRow row, int beforeNo) {
    // The numbers may still have the gaps of the loaded file: insert before
    // the first row at or past the chosen number.
    const auto at = std::find_if(rows.begin(), rows.end(),
                                 [beforeNo](const DataRow& r) { return r.No >= beforeNo; });
    // Taken before the insert, this is also the new row's index. When no row reaches beforeNo, at
    // is end and the row is appended.
    const auto index = at - rows.begin();
    rows.insert(at, std::move(row));
    // Renumbering closes any gaps left from loading and moves every later row up by one.
    Renumber(rows);
    return static_cast<int>(index);
}

int ModifyRow(DataRows& rows, int no, DataRow row) {
    const int index = RowIndexOfNo(rows, no);
    if (index < 0)
        return -1;
    // The replacement keeps the old number whatever row.No it came with, so the list order does
    // not change.
    row.No = no;
    rows[static_cast<size_t>(index)] = std::move(row);
    return index;
}

bool DeleteRow(DataRows& rows, int no) {
    const int index = RowIndexOfNo(rows, no);
    if (index < 0)
        return false;
    // erase shifts the later rows down, and Renumber then brings their numbers in line.
    rows.erase(rows.begin() + index);
    Renumber(rows);
    return true;
}

int MoveRow(DataRows& rows, int from, int to) {
    const int source = RowIndexOfNo(rows, from);
    const int destination = RowIndexOfNo(rows, to);
    if (source < 0 || destination < 0)
        return -1;
    // Copied because the original element is erased afterwards, and the insert may reallocate the
    // vector.
    DataRow copy = rows[static_cast<size_t>(source)];
    rows.insert(rows.begin() + destination, std::move(copy));
    // The insert moves the original one place on when it stood at or after the destination.
    // Example: in A B C D, moving A (0) above C (2) gives A B A C D, index 0 is erased to leave B
    // A C D, and A ends at index 1, which is destination - 1.
    const int removed = source < destination ? source : source + 1;
    rows.erase(rows.begin() + removed);
    Renumber(rows);
    // Moving a row above itself (source == destination) leaves the order as it was and returns
    // destination.
    return source < destination ? destination - 1 : destination;
}

std::u16string DataFileText(const DataRows& rows) {
    std::u16string text;
    for (const DataRow& row : rows) {
        // Code and the four texts make five quoted fields per line, the shape RowsFromDataFile
        // expects.
        AppendQuoted(text, row.Code);
        for (const std::u16string& item : row.Texts) {
            text += u',';
            AppendQuoted(text, item);
        }
        text += kLineEnd;
    }
    return text;
}

CandidateTexts EditorCandidateTexts(const CandidateFileContent& file) {
    return BuildCandidateTexts(file, false);
}

std::u16string CandidateFileText(const CandidateTexts& texts) {
    std::u16string text;
    // Keys are written in trigger order, and keys without candidates are left out.
    for (int key = 0; key < kTriggerCount; ++key) {
        const std::u16string& candidates = texts[static_cast<size_t>(key)];
        if (candidates.empty())
            continue;
        // Example: trigger Q with candidates U+025A and U+00E6 gives "Q","$025A","$00E6" followed
        // by CR LF.
        AppendQuoted(text, TriggerCaption(key));
        for (const char16_t c : candidates) {
            text += u",\"$";
            text += Hex4(c);
            text += u'"';
        }
        text += kLineEnd;
    }
    return text;
}

std::u16string Hex4(char16_t code) {
    // Filled from the right, one nibble per digit: 0x025A yields A, 5, 2, 0 and so gives "025A".
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string hex(4, u'0');
    for (int i = 3; i >= 0; --i) {
        hex[static_cast<size_t>(i)] = kDigits[code & 0xF];
        code = static_cast<char16_t>(code >> 4);
    }
    return hex;
}

std::optional<char16_t> SlotCodeChar(std::u16string_view text) {
    // Only exactly four upper-case hexadecimal digits get past this check; "025a" or "25A" return
    // nullopt before ParseNumber is reached.
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), IsUpperHexDigit))
        return std::nullopt;
    // Appended piece by piece: GCC 12 at -O3 warns falsely on u"$" + string.
    std::u16string number = u"$";
    number += text;
    return static_cast<char16_t>(*ParseNumber(number));
}

bool IsPlainFileName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..")
        return false;
    // The three-character view includes the NUL, so any name holding '/', '\\' or a NUL character
    // is refused.
    return name.find_first_of(std::u16string_view(u"/\\\0", 3)) == std::u16string_view::npos;
}

WriteResult WriteTableFile(const std::filesystem::path& file, std::u16string_view text) {
    // The UTF-16 text is converted to UTF-8 before the atomic write.
    return WriteFileAtomic(file, Utf16ToUtf8(text));
}

} // namespace miraku::input
