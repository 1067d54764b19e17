#pragma once
// The candidate editor's data: the rows of a data file as the editor lists
// them, the list operations (add, insert, modify, delete, move), the
// candidate texts of the 48 triggers, and both writers.
#include "input/IpaPad.h"
#include "input/PhoneticData.h"
#include "lib/TextFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miraku::input {

/// Number of candidate slots of the editor.
inline constexpr int kSlotCount = 9;

/// One row of the editor's data list.
struct DataRow {
    int No = 0;          ///< row number (the line of the file when loaded)
    char16_t Char = 0;   ///< the symbol; 0 when the code is unreadable
    std::u16string Code; ///< as stored: "#$" and four hexadecimal digits
    /// English name, Japanese name, English and Japanese meaning, as stored
    /// (a double quote kept as "#$22")
    std::array<std::u16string, 4> Texts;
    bool operator==(const DataRow&) const = default;
};
using DataRows = std::vector<DataRow>;

/// The rows of a data file: one per line of exactly 5 items, numbered by the
/// line's position, so lines of another shape leave gaps.
DataRows RowsFromDataFile(const DataFileContent& file);

/// The fields of a data page as the user typed them: code (hexadecimal
/// digits without "#$"), English name, Japanese name, English and Japanese
/// meaning.
struct DataFields {
    std::u16string code;
    std::array<std::u16string, 4> texts;
};

/// Why a row could not be made from the fields.
struct RowProblem {
    bool missingField = false; ///< code or a name is empty: nothing happens
    std::u16string error;      ///< the code is not a number: the parser's message
};

/// The row the fields describe, numbered `no`: "Char" is the code read as
/// hexadecimal, "Code" is "#$" and the code as typed, the texts are trimmed
/// and their double quotes stored as "#$22". Needs the code and both names.
std::optional<DataRow> MakeDataRow(const DataFields& fields, int no, RowProblem* problem);

/// The edit fields' texts of a row (its stored "#$22" back to double quotes).
DataFields FieldsOfRow(const DataRow& row);

/// Numbers the rows 1 … n in list order.
void Renumber(DataRows& rows);
/// Index of the row numbered `no`, or -1.
int RowIndexOfNo(const DataRows& rows, int no);
/// Index of the first row whose symbol is `ch`, or -1.
int RowIndexOfChar(const DataRows& rows, char16_t ch);
/// "No" of the first row whose code is "#$" + `hex4`, or 0.
int NoOfCode(const DataRows& rows, std::u16string_view hex4);

/// Appends `row` numbered by the row count + 1; returns its index.
int AddRow(DataRows& rows, DataRow row);
/// Inserts `row` before the row numbered `beforeNo` (at the end when none
/// is), then renumbers; returns the new row's index.
int InsertRow(DataRows& rows, DataRow row, int beforeNo);
/// Replaces the row numbered `no`, which keeps its number; returns its index
/// or -1 when there is no such row.
int ModifyRow(DataRows& rows, int no, DataRow row);
/// Deletes the row numbered `no` and renumbers; false when there is none.
bool DeleteRow(DataRows& rows, int no);
/// Moves the row numbered `from` above the row numbered `to`, renumbers;
/// returns the moved row's index, or -1 when either row is missing.
int MoveRow(DataRows& rows, int from, int to);

/// The data file's text: one line per row, the five stored texts quoted and
/// joined by commas, CR LF after every line.
std::u16string DataFileText(const DataRows& rows);

/// Candidate texts of the editor: the candidates of each trigger without the
/// trigger character, kept whole.
CandidateTexts EditorCandidateTexts(const CandidateFileContent& file);

/// The candidate file's text: one line per trigger with candidates, in key
/// order: the trigger quoted, then each candidate as a quoted "$" and four
/// upper-case hexadecimal digits; CR LF after every line. A quotation-mark
/// trigger is written doubled, so that it reads back as that trigger.
std::u16string CandidateFileText(const CandidateTexts& texts);

/// Four upper-case hexadecimal digits of a code ("025A").
std::u16string Hex4(char16_t code);

/// The symbol a slot's code box names: exactly four hexadecimal digits 0-9,
/// A-F; nullopt for anything else (lower-case digits too).
std::optional<char16_t> SlotCodeChar(std::u16string_view text);

/// Whether a typed file name names a file of the table folder itself: not
/// empty, not "." or "..", no folder separator.
bool IsPlainFileName(std::u16string_view name);

/// Writes a file of the table folder atomically in the files' encoding (UTF-8
/// without byte-order mark); the old file stays as it was on failure.
WriteResult WriteTableFile(const std::filesystem::path& file, std::u16string_view text);

} // namespace miraku::input
