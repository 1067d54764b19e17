#pragma once
// Word lists in and out of the program as UTF-8 TSV and CSV, in the forms
// spreadsheets and flash-card programs read and write.
#include "engine/UViet.h"
#include "wordbook/WordBook.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

enum class ExchangeFormat { Tsv, Csv };

/// CSV for a name ending in ".csv" (any case), else TSV.
ExchangeFormat ExchangeFormatOf(const std::filesystem::path& file);

/// The words as a UTF-8 file, columns Vietnamese, IPA, Kana, Meaning, Note,
/// Result. TSV starts with the "#separator:tab", "#html:false" and
/// "#columns:…" lines, CSV with a header row. A field holding a tab, a comma, a
/// quote, a line break or a leading "#" is quoted (RFC 4180); a stored line
/// break ("#$0D") goes out as a line break. A lone surrogate, which UTF-8
/// cannot hold, is written in the 3-byte form that the import reads back.
std::string ExportWords(const std::vector<WordEntry>& words, ExchangeFormat format);

/// What an import read: the words (numbered from 1), whether the file
/// carried readings, or the first fault.
struct ImportedWords {
    bool ok = false;
    std::vector<WordEntry> words;
    /// Some word has an IPA or a Kana reading; when none has, the readings
    /// are the reading engine's to fill.
    bool hasReadings = false;
    int errorLine = 0; ///< 1-based line of the fault
    std::string error; ///< the fault in plain words, with its line
    explicit operator bool() const { return ok; }
};

/// Reads a TSV or CSV file: UTF-8 with or without a byte-order mark (also
/// UTF-16 with one, and CP932 when the bytes are not UTF-8), LF or
/// CR LF, leading "#key:value" lines (separator, html, columns and the
/// "… column:N" lines), quoted fields. Columns come from "#columns:", else from
/// a first row naming them (English or Japanese, any case), else by position
/// (a file of two columns is Vietnamese and Meaning). A line break in a field
/// is stored as "#$0D". Blank rows are skipped; a malformed row fails the whole
/// import with its line number.
ImportedWords ImportWords(std::string_view bytes, ExchangeFormat format);

/// Fills a word's empty katakana reading (and, with `fillIpa`, its empty IPA)
/// from the reading engine, as the registration dialog's pronunciation button
/// does; true when something was filled. A `cache` shared by the words of a
/// book reads each different word of the book once.
bool FillReadings(WordEntry& word, bool fillIpa, const viet::ReadingOptions& options,
                  viet::ReadingCache* cache = nullptr);

/// A file name for a book imported from `source` into `folder`: the source's
/// name with ".utx", numbered ("NAME_2.utx", …) when that name is taken.
std::filesystem::path ImportedBookPath(const std::filesystem::path& folder,
                                       const std::filesystem::path& source);

/// The messages of the import command.
std::u16string ImportFailedMessage(const std::string& error, bool japanese);
std::u16string ImportedMessage(size_t words, std::u16string_view fileName, bool japanese);

} // namespace miraku
