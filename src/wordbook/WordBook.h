#pragma once
// The word-book file: a UTF-16 little-endian text with a three-line header and
// one quoted, comma-separated line per word, and the open word book in memory.
#include "lib/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace miraku {

/// One word of a book. In memory quotes are decoded and line breaks are still
/// encoded ("#$0D"). `No` is the 1-based position in the book, never stored.
struct WordEntry {
    int No = 0;
    std::u16string Vietnamese;
    std::u16string IPA;
    std::u16string Kana;
    std::u16string Japanese;
    std::u16string Note;
    std::u16string Sub; ///< training result mark: "", "0" right, "1" wrong

    bool operator==(const WordEntry&) const = default;
};

/// The three header lines of a word-book file, stored as they are.
struct WordBookHeader {
    std::u16string Title;
    std::u16string Group;
    std::u16string QuestionTypeName;

    bool operator==(const WordBookHeader&) const = default;
};

/// A word book as read from its bytes.
struct WordBookContent {
    bool hasHeader = false; ///< false when the text has fewer than three lines
    WordBookHeader header;
    std::vector<WordEntry> words; ///< numbered from 1
    int skippedLines = 0;         ///< non-blank lines after the header that are not words
};

/// Reads word-book bytes: an optional FF FE mark, then UTF-16 little-endian
/// whatever the bytes are. Word lines that do not split into 6 or 7 fields are
/// skipped; `Sub` is loaded empty when `trsMode` is 0.
WordBookContent ParseWordBook(std::string_view bytes, int trsMode);

/// The lines of word-book bytes one at a time, exactly as ParseWordBook splits
/// them, for readers that go through a book without holding it all decoded.
class WordBookLines {
public:
    explicit WordBookLines(std::string_view bytes);
    /// Puts the next line into `line`; false after the last one.
    bool Next(std::u16string& line);

private:
    std::string_view m_bytes;
    std::size_t m_at = 0; ///< the next byte to read
};

/// The word a line stands for when it splits into 6 or 7 fields (`No` left 0).
std::optional<WordEntry> ParseWordLine(std::u16string_view line, int trsMode);

/// One word as its file line (without the line break).
std::u16string FormatWordLine(const WordEntry& word, int trsMode);

/// A word book's bytes made a word at a time, as SerializeWordBook makes them,
/// for writers that never hold all of a book's words at once.
class WordBookBytes {
public:
    explicit WordBookBytes(const WordBookHeader& header);
    void AddWord(const WordEntry& word, int trsMode);
    /// The bytes so far, given up.
    std::string Take() { return std::move(m_bytes); }

private:
    void AddLine(std::u16string_view line);
    std::string m_bytes;
    std::u16string m_line; ///< reused from word to word
};

/// The whole file: FF FE, the header lines and one line per word, each line
/// ending with CR LF. With `trsMode` 0 every result mark is written empty.
std::string SerializeWordBook(const WordBookHeader& header, const std::vector<WordEntry>& words,
                              int trsMode);

/// What the word-book lists show of a book without loading its words.
struct WordBookSummary {
    WordBookHeader header; ///< as stored (not normalised)
    int wordCount = 0;     ///< lines after the header, blank and malformed ones included
};

/// Reads a book's header and counts its lines by the reading rules; nullopt
/// when the file is missing, unreadable or has fewer than three lines.
std::optional<WordBookSummary> ReadWordBookSummary(const std::filesystem::path& path);

/// Writes a word-book file atomically (also used to create a new, empty book).
WriteResult WriteWordBookFile(const std::filesystem::path& path, const WordBookHeader& header,
                              const std::vector<WordEntry>& words, int trsMode);

/// How an attempt to open a word book ended.
enum class OpenOutcome {
    Opened,   ///< header and words taken from the file
    TooShort, ///< fewer than three lines: nothing taken, nothing changed
    Missing,  ///< no such file or it cannot be read: nothing changed
};

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Opened;
    std::string error;    ///< why a missing or unreadable file was not opened
    int skippedLines = 0; ///< lines of the opened file that are not words
    explicit operator bool() const { return outcome == OpenOutcome::Opened; }
};

/// The open word book: the current word-book folder, the file name within it
/// (empty when no book is open), the header and the word list. The word list is
/// the authoritative copy; every change is written back with SaveWordBook.
class WordBook {
public:
    WordBook() = default;
    explicit WordBook(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }
    /// Changes the current word-book folder; the open book is forgotten.
    void setFolder(std::filesystem::path folder);

    const std::u16string& fileName() const { return m_fileName; }
    bool isOpen() const { return !m_fileName.empty(); }
    /// Full path of a file name in the current folder.
    std::filesystem::path pathOf(std::u16string_view fileName) const;

    WordBookHeader& header() { return m_header; }
    const WordBookHeader& header() const { return m_header; }
    std::vector<WordEntry>& words() { return m_words; }
    const std::vector<WordEntry>& words() const { return m_words; }

    /// Reads the named file of the current folder into the book. A missing or
    /// unreadable file, or one with fewer than three lines, changes nothing
    /// (the book that was open stays open with its words). The question type
    /// held is then normalised to the interface language.
    OpenResult OpenWordBook(std::u16string_view fileName, int trsMode, bool japanese);

    /// Writes the header and the word list to the open file atomically; writes
    /// nothing when no book is open. On failure the file on disk is unchanged.
    /// When the book was opened with lines that are not words, the first save
    /// first keeps the file as it was read in a new copy beside it (see
    /// keptCopy); if that copy cannot be written, nothing is saved.
    WriteResult SaveWordBook(int trsMode);

    /// The copy of the original file the latest save wrote; empty when it
    /// wrote none.
    const std::filesystem::path& keptCopy() const { return m_keptCopy; }

    /// Sets each word's `No` to its 1-based position.
    void RenumberWords();

    /// Forgets the open book: empty word list, file name and header.
    void InitWB();

private:
    std::filesystem::path m_folder;
    std::u16string m_fileName;
    WordBookHeader m_header;
    std::vector<WordEntry> m_words;
    std::string m_unreadOriginal; ///< the file as read, while it holds skipped lines
    std::filesystem::path m_keptCopy;
};

/// A name beside `book` for a copy of it that names no existing file:
/// "NAME.utx.bak", then "NAME.utx.2.bak", "NAME.utx.3.bak"…
std::filesystem::path FreeCopyPath(const std::filesystem::path& book);

} // namespace miraku
