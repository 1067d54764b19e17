#pragma once
// The word book a training runs on, held as the lines of its file, and the
// result marks the training writes into it.
#include "lib/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// One entry of the training's select box.
struct TrainingBookItem {
    std::u16string fileName;
    std::u16string text; ///< "・title [group] ･･･ [type] （N個）"
};

/// The word books of `folder` that hold at least one word, sorted by file name
/// (case-insensitively, then case-sensitively), with their select-box texts.
std::vector<TrainingBookItem> ListTrainingBooks(const std::filesystem::path& folder, bool japanese);

/// The result mark of a first judging.
enum class TrainingResult { Right, Wrong, None };

/// A word line rebuilt with a new result mark: the six fields each quoted and
/// joined by commas, the first five exactly as split (still encoded). nullopt
/// when the line does not split into exactly six fields.
std::optional<std::u16string> LineWithResult(std::u16string_view line, TrainingResult result);

/// The identity and last change of a file on disk.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

/// The fields of one word as a question shows them.
struct TrainingWord {
    bool valid = false;        ///< the line split into 6 or 7 fields
    std::u16string vietnamese; ///< the correct answer (quotes decoded)
    std::u16string ipa;        ///< hint text (quotes and line breaks decoded)
    std::u16string kana;       ///< reading text
    std::u16string japanese;   ///< the meaning (quotes decoded)
    std::u16string note;       ///< quotes and line breaks decoded
};

/// The training book: the file and every line of it, as read. Results are
/// written into the file at once; a write never undoes a change another part
/// of the program made to the file since the training read it.
class TrainingBook {
public:
    /// Reads the file (UTF-16 little-endian, with or without its mark); false
    /// when it cannot be read or has fewer than three lines.
    bool Load(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_path; }
    const std::u16string& title() const { return line(0); }
    const std::u16string& group() const { return line(1); }
    const std::u16string& typeName() const { return line(2); }
    int wordCount() const { return m_lines.size() < 3 ? 0 : static_cast<int>(m_lines.size()) - 3; }
    const std::vector<std::u16string>& lines() const { return m_lines; }
    /// Word `w` (0-based) as a question shows it.
    TrainingWord word(int w) const;

    /// The position of word `w` among the words the Word Book page lists
    /// (lines that split into 6 or 7 fields); -1 when `w` is not one of them.
    int listIndex(int w) const;

    /// Marks word `w` right or wrong and saves the file. A line without exactly
    /// six fields is left as it is (nothing is written then).
    WriteResult RecordResult(int w, TrainingResult result);
    /// Empties the result mark of every word and saves the file once.
    WriteResult ClearResults();

private:
    const std::u16string& line(size_t i) const;
    /// Takes the file as it is on disk now when it changed since it was read
    /// or written here; the index of word `w`'s line in it, or -1 when that
    /// word is no longer in the file.
    int lineOfWord(int w);
    /// Reads the file again when its stamp changed; false when it is gone.
    bool refreshFromDisk();
    WriteResult save();

    std::filesystem::path m_path;
    std::vector<std::u16string> m_lines;     ///< as read at Load: the questions
    std::vector<std::u16string> m_diskLines; ///< the file as last read or written here
    std::string m_diskBytes;                 ///< the same, as bytes
    FileStamp m_stamp;                       ///< the file's stamp when last read or written
};

} // namespace miraku
