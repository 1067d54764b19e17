#pragma once
// The phonetic data files of the table folder: the candidate files that say
// which symbols a trigger key of the IPA pad offers, the data files that name
// and explain each symbol, and the phonetic table loaded from them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

inline constexpr std::string_view kVietCandidateFile = "Viet_cand1.txt";
inline constexpr std::string_view kFullCandidateFile = "Ipa_cand_All.txt";
inline constexpr std::string_view kVietDataFile = "VietIPADB.csv";
inline constexpr std::string_view kFullDataFile = "IPAInfocsv2.csv";

/// The number parser: leading spaces, an optional sign, then a decimal number
/// or a hexadecimal one after "$", "x", "X", "0x" or "0X" (digits in either
/// case) and nothing after it. Hexadecimal values up to 32 bits wrap into the
/// signed range ("$FFFFFFFF" is -1). nullopt when the text is not such a number.
std::optional<std::int32_t> ParseNumber(std::u16string_view text);

/// The message of a conversion error for an item the number parser cannot read.
std::u16string ConversionErrorText(std::u16string_view item);

/// The character a five-character item codes ("$0251" is U+0251; the number is
/// cut to 16 bits); U+0000 for an item of any other length; nullopt (a
/// conversion error) when a five-character item is not a number.
std::optional<char16_t> CodeItemToChar(std::u16string_view item);

/// The symbol a data-file code item ("#$0251") stands for: characters 2 to 6
/// through CodeItemToChar, so a shorter code gives U+0000. nullopt on a
/// conversion error.
std::optional<char16_t> DataFileCode(std::u16string_view codeItem);

/// The candidates one trigger key offers.
struct CandidateLine {
    char16_t trigger = 0;      ///< the first character of item 0
    std::u16string candidates; ///< items 1 … n-1 converted and joined, in order
};

/// A candidate file as read.
struct CandidateFileContent {
    bool found = false; ///< false when the file is missing or unreadable
    /// One entry per trigger, in the order triggers first appear; when two
    /// lines name the same trigger the later line's candidates are kept.
    std::vector<CandidateLine> lines;
    /// A conversion error that ended the reading ("" when none); `lines` then
    /// holds what was read before the bad line.
    std::u16string error;
};

/// Reads candidate-file text: lines with 2 to 10 items count, others are ignored.
CandidateFileContent ParseCandidateText(std::u16string_view text);
/// Reads a candidate file (byte-order mark, else UTF-8, else the legacy code page).
CandidateFileContent ReadCandidateFile(const std::filesystem::path& file);

/// One counted line of a data file.
struct DataFileLine {
    int lineNo = 0; ///< position of the line in the file, from 1
    /// code, English name, Japanese name, English and Japanese explanation,
    /// kept as stored (a stored "#$22" stays "#$22")
    std::array<std::u16string, 5> items;
};

/// A data file as read.
struct DataFileContent {
    bool found = false;
    int lineCount = 0;               ///< all lines of the file
    std::vector<DataFileLine> lines; ///< the lines with exactly 5 items
};

DataFileContent ParseDataText(std::u16string_view text);
DataFileContent ReadDataFile(const std::filesystem::path& file);

/// One phonetic symbol of the phonetic table.
struct TPhonet {
    char16_t Code = 0;
    std::u16string NameJp;
    std::u16string NameEn;
    std::u16string MeaningJp;
    std::u16string MeaningEn;

    bool operator==(const TPhonet&) const = default;
};

/// One record per symbol of the Vietnamese candidate file; records past the
/// last symbol found in the data file are empty.
using PhoneticTable = std::vector<TPhonet>;

/// The outcome of loading the phonetic table.
struct PhoneticLoad {
    PhoneticTable table; ///< empty when a file is missing or on an error
    /// A conversion error that ended the load, to be shown to the user; the
    /// load did not complete, so the caller keeps the table it had.
    std::u16string error;
    explicit operator bool() const { return error.empty(); }
};

/// Builds the phonetic table from "Viet_cand1.txt" and "VietIPADB.csv" in the
/// given table folder. A missing file gives an empty table without an error.
PhoneticLoad LoadPhoneticData(const std::filesystem::path& tableFolder);

/// The texts of the first record with that code; a record with empty texts
/// (and code 0) when there is none.
TPhonet LookupPhonetData(const PhoneticTable& table, char16_t code);

} // namespace miraku
