/*
 * Reads a UTF-16 little-endian word book and writes training result marks back into it. Two copies
 * of the lines are kept. m_lines is fixed at Load and feeds the questions. m_diskLines follows the
 * file, and refreshFromDisk re-reads it whenever the file's stamp changes. A result finds its word
 * in the current file by the first five fields, rebuilds that one line, and writes the whole file
 * atomically. If the write fails, the in-memory line is put back.
 */
#include "training/TrainingBook.h"

#include "lib/CommaText.h"
#include "lib/FieldCodec.h"
#include "lib/Utf.h"
#include "training/TrainingCaptions.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordList.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace miraku {
namespace {

// The UTF-16 little-endian byte order mark; it is stripped on read and always written back.
constexpr std::string_view kByteOrderMark = "\xFF\xFE";

std::u16string DecodeBookText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return DecodeUtf16(bytes, false);
}

void AppendUtf16Le(std::string& bytes, std::u16string_view text) {
    // On a little-endian host the char16_t units already sit in memory in file order, so they are
    // copied as they are.
    if constexpr (std::endian::native == std::endian::little) {
        const size_t at = bytes.size();
        bytes.resize(at + text.size() * 2);
        std::memcpy(bytes.data() + at, text.data(), text.size() * 2);
    } else {
        bytes += EncodeUtf16Le(text);
    }
}

std::string EncodeBookLines(const std::vector<std::u16string>& lines) {
    // Two extra units per line for the CRLF that ends every line, the last one included.
    size_t units = 0;
    for (const std::u16string& line : lines)
        units += line.size() + 2;
    std::string bytes;
    bytes.reserve(kByteOrderMark.size() + units * 2);
    bytes += kByteOrderMark;
    for (const std::u16string& line : lines) {
        AppendUtf16Le(bytes, line);
        AppendUtf16Le(bytes, u"\r\n");
    }
    return bytes;
}

/// What tells a file changed without reading it: a replaced file is another
/// inode, a file rewritten in place has another time or size.
FileStamp StampOf(const std::filesystem::path& path) {
    struct stat st {};
    // A file that cannot be stat'ed gets the default stamp, whose exists is false.
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::u16string FoldAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

/// The first five fields of a word line: what names the word, whatever its mark.
std::optional<std::vector<std::u16string>> WordKey(std::u16string_view line) {
    std::vector<std::u16string> fields;
    SplitCommaText(line, fields, 5);
    // A line with fewer than five fields has no key, so it can never be matched.
    if (fields.size() < 5)
        return std::nullopt;
    return fields;
}

} // namespace

std::vector<TrainingBookItem> ListTrainingBooks(const std::filesystem::path& folder,
                                                bool japanese) {
    std::vector<BookRow> rows = ListWordBooks(folder);
    std::sort(rows.begin(), rows.end(), [](const BookRow& a, const BookRow& b) {
        const std::u16string fa = FoldAscii(a.fileName), fb = FoldAscii(b.fileName);
        // Names that differ only in case are ordered by their exact code units, so the order never
        // depends on the input order.
        return fa != fb ? fa < fb : a.fileName < b.fileName;
    });
    std::vector<TrainingBookItem> items;
    for (const BookRow& row : rows) {
        if (row.count <= 0)
            continue;
        // A type code that matches neither listed type is shown as Vocabulary_Building.
        QuestionType type = QuestionType::VocabularyBuilding;
        for (QuestionType t : {QuestionType::FillInTheBlank, QuestionType::Composition})
            if (QuestionTypeCode(t) == row.code)
                type = t;
        std::u16string text = u"・" + row.title + u" [" + row.group + u"] ･･･ [" +
                              std::u16string(QuestionTypeName(type, japanese)) + u"] （" +
                              AsciiToUtf16(std::to_string(row.count)) +
                              std::u16string(caption::BookCountUnit.get(japanese));
        items.push_back({row.fileName, std::move(text)});
    }
    return items;
}

std::optional<std::u16string> LineWithResult(std::u16string_view line, TrainingResult result) {
    std::vector<std::u16string> fields;
    // Anything but exactly six fields is refused, so a seven-field line never loses its last
    // field.
    if (!SplitCommaText(line, fields, 6) || fields.size() != 6)
        return std::nullopt;
    std::u16string out;
    for (size_t i = 0; i < 5; ++i) {
        out += u'"';
        out += fields[i];
        out += u"\",";
    }
    // Right is written "0", Wrong "1", and None leaves the mark empty.
    out += result == TrainingResult::Right   ? u"\"0\""
           : result == TrainingResult::Wrong ? u"\"1\""
                                             : u"\"\"";
    return out;
}

bool TrainingBook::Load(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        return false;
    std::vector<std::u16string> lines = SplitLines(DecodeBookText(*bytes));
    if (lines.size() < 3)
        return false;
    // State is replaced only after a successful read of at least three lines; a failed Load leaves
    // the previous book as it was.
    m_path = path;
    m_lines = lines;
    m_diskLines = std::move(lines);
    m_diskBytes = std::move(*bytes);
    m_stamp = StampOf(path);
    return true;
}

const std::u16string& TrainingBook::line(size_t i) const {
    static const std::u16string kEmpty;
    // Out-of-range lines read as a shared empty string, so title(), group() and typeName() never
    // fail.
    return i < m_lines.size() ? m_lines[i] : kEmpty;
}

TrainingWord TrainingBook::word(int w) const {
    TrainingWord word;
    if (w < 0 || w >= wordCount())
        return word;
    std::vector<std::u16string> fields;
    // Word w is file line w + 3, after title, group and type; six or seven fields make it valid.
    if (!SplitCommaText(m_lines[static_cast<size_t>(w) + 3], fields, 7) || fields.size() < 6)
        return word;
    word.valid = true;
    word.vietnamese = DecodeQuotes(fields[0]);
    word.ipa = DecodeLineBreaks(DecodeQuotes(fields[1]));
    word.kana = DecodeLineBreaks(DecodeQuotes(fields[2]));
    word.japanese = DecodeQuotes(fields[3]);
    word.note = DecodeLineBreaks(DecodeQuotes(fields[4]));
    return word;
}

int TrainingBook::listIndex(int w) const {
    if (w < 0 || w >= wordCount() || !word(w).valid)
        return -1;
    int index = 0;
    // Each earlier word is split again to count the valid ones, so the cost grows with w.
    for (int i = 0; i < w; ++i)
        index += word(i).valid ? 1 : 0;
    return index;
}

int TrainingBook::lineOfWord(int w) {
    const size_t asked = static_cast<size_t>(w) + 3;
    if (!refreshFromDisk())
        return -1; // the book is gone: a result never brings it back
    // The file may have changed since the training read it (a word edited or
    // inserted through the Word Book page): find the asked word in the file
    // as it is now, at its old place if it is still there.
    const auto key = WordKey(m_lines[asked]);
    if (!key)
        return -1;
    // The word's old position is tried first. Otherwise the first line from 3 onward with the same
    // key wins, so of two identical words the earlier one is marked.
    if (asked < m_diskLines.size() && WordKey(m_diskLines[asked]) == key)
        return static_cast<int>(asked);
    for (size_t i = 3; i < m_diskLines.size(); ++i)
        if (WordKey(m_diskLines[i]) == key)
            return static_cast<int>(i);
    return -1;
}

WriteResult TrainingBook::RecordResult(int w, TrainingResult result) {
    if (w < 0 || w >= wordCount() || m_path.empty())
        return {};
    // The check is on the line as read at Load, so the word shown as a question decides whether
    // anything is written.
    if (!LineWithResult(m_lines[static_cast<size_t>(w) + 3], result))
        return {}; // a word whose line has not six fields never gets a result
    const int at = lineOfWord(w);
    if (at < 0)
        return {};
    auto rebuilt = LineWithResult(m_diskLines[static_cast<size_t>(at)], result);
    if (!rebuilt)
        return {};
    // The previous line is kept so a failed save leaves m_diskLines matching the file.
    std::u16string old = std::exchange(m_diskLines[static_cast<size_t>(at)], std::move(*rebuilt));
    WriteResult written = save();
    if (!written)
        m_diskLines[static_cast<size_t>(at)] = std::move(old);
    return written;
}

WriteResult TrainingBook::ClearResults() {
    if (m_path.empty())
        return {};
    if (!refreshFromDisk())
        return {}; // the book is gone: clearing never brings it back
    std::vector<std::u16string> lines = m_diskLines;
    for (size_t i = 3; i < lines.size(); ++i)
        if (auto rebuilt = LineWithResult(lines[i], TrainingResult::None))
            lines[i] = std::move(*rebuilt);
    // The cleared lines go into m_diskLines for save; on failure the second swap restores the old
    // ones.
    std::swap(lines, m_diskLines);
    WriteResult written = save();
    if (!written)
        std::swap(lines, m_diskLines);
    return written;
}

bool TrainingBook::refreshFromDisk() {
    const FileStamp stamp = StampOf(m_path);
    if (!stamp.exists)
        return false;
    // An unchanged stamp trusts the cached lines without reading the file.
    if (stamp == m_stamp)
        return true;
    std::optional<std::string> now = ReadFileBytes(m_path);
    if (!now)
        return false;
    m_stamp = stamp;
    // Only the stamp is updated when the bytes are the same, so the lines are not split again.
    if (*now == m_diskBytes)
        return true; // touched, not changed
    m_diskLines = SplitLines(DecodeBookText(*now));
    m_diskBytes = std::move(*now);
    return true;
}

WriteResult TrainingBook::save() {
    std::string bytes = EncodeBookLines(m_diskLines);
    WriteResult written = WriteFileAtomic(m_path, bytes);
    if (written) {
        // The written bytes and the new stamp are cached so the next refresh does not take this
        // program's own write for an outside change.
        m_diskBytes = std::move(bytes);
        m_stamp = StampOf(m_path);
    }
    return written;
}

} // namespace miraku
