#include "wordbook/WordBook.h"

#include "lib/CommaText.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/QuestionType.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

namespace miraku {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::string_view kByteOrderMark = "\xFF\xFE";

WordBookHeader HeaderOf(const std::vector<std::u16string_view>& lines) {
    return {std::u16string(lines[0]), std::u16string(lines[1]), std::u16string(lines[2])};
}

/// DecodeQuotes without a copy: each "#$22", left to right, becomes a quote.
void DecodeQuotesInPlace(std::u16string& text) {
    constexpr std::u16string_view code = u"#$22";
    size_t out = text.find(code);
    if (out == std::u16string::npos)
        return;
    for (size_t in = out; in < text.size();) {
        if (std::u16string_view(text).substr(in, code.size()) == code) {
            text[out++] = u'"';
            in += code.size();
        } else {
            text[out++] = text[in++];
        }
    }
    text.resize(out);
}

/// Builds a word from a line split into `fields` (reused from line to line);
/// false when the line does not split into 6 or 7 fields.
bool TakeWordLine(std::u16string_view line, int trsMode, std::vector<std::u16string>& fields,
                  WordEntry& word) {
    if (!SplitCommaText(line, fields, 7) || fields.size() < 6)
        return false;
    const std::array<std::u16string*, 6> targets = {&word.Vietnamese, &word.IPA,  &word.Kana,
                                                    &word.Japanese,   &word.Note, &word.Sub};
    for (size_t i = 0; i < targets.size(); ++i) {
        DecodeQuotesInPlace(fields[i]);
        *targets[i] = std::move(fields[i]);
    }
    if (trsMode == 0)
        word.Sub.clear();
    return true;
}

/// Word books are UTF-16 little-endian with or without their FF FE mark.
std::u16string DecodeWordBookText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return DecodeUtf16(bytes, false);
}

/// A line break left raw in a header line or a field would split its line in
/// two: a field stores it as "#$0D" like a typed one, a header line as a space.
std::u16string WithoutRawLineBreaks(std::u16string text, std::u16string_view replacement) {
    if (text.find_first_of(u"\r\n") == std::u16string::npos)
        return text;
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out.append(replacement);
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void AppendQuoted(std::u16string& out, std::u16string_view field) {
    out += u'"';
    if (field.find_first_of(u"\"\r\n") == std::u16string_view::npos)
        out.append(field);
    else
        out.append(WithoutRawLineBreaks(EncodeQuotes(field), u"#$0D"));
    out += u'"';
}

/// Appends a word's line, without its line break.
void AppendWordLine(std::u16string& out, const WordEntry& word, int trsMode) {
    for (const std::u16string* field :
         {&word.Vietnamese, &word.IPA, &word.Kana, &word.Japanese, &word.Note}) {
        AppendQuoted(out, *field);
        out += u',';
    }
    // The result mark only holds a quote when its file had "#$22" there; it is
    // encoded like the other fields so that such a quote cannot end it early.
    AppendQuoted(out, trsMode == 0 ? std::u16string_view() : std::u16string_view(word.Sub));
}

} // namespace

namespace {

// Counts the lines of a word book's text by its code units, as SplitLineViews
// splits them (CR LF, CR or LF; no empty line after a final break), keeping
// only the first three: the header. Nothing else is decoded or kept.
class LineCounter {
public:
    /// Takes `count` little-endian units. Past the header, a piece is counted
    /// in one plain pass the compiler turns into vector code: large books in a
    /// folder cost little more than reading them.
    void Units(const unsigned char* in, std::size_t count) {
        std::size_t i = 0;
        for (; i < count && (m_lines < 3 || m_afterCr); ++i)
            Unit(UnitAt(in, i));
        if (i == count)
            return;
        // Each CR and each LF ends a line, but a CR LF pair only one. Bitwise
        // operators, not branches, keep both counts in vector code.
        std::size_t breaks = 0;
        std::size_t pairs = 0;
        for (std::size_t j = i; j + 1 < count; ++j) {
            const char16_t unit = UnitAt(in, j);
            breaks += static_cast<unsigned>(unit == u'\r') | static_cast<unsigned>(unit == u'\n');
            pairs += static_cast<unsigned>(unit == u'\r') &
                     static_cast<unsigned>(UnitAt(in, j + 1) == u'\n');
        }
        const char16_t last = UnitAt(in, count - 1);
        m_lines += breaks - pairs + IsBreak(last);
        m_inLine = !IsBreak(last);
        m_afterCr = last == u'\r';
    }
    void Unit(char16_t c) {
        if (m_afterCr) {
            m_afterCr = false;
            if (c == u'\n')
                return;
        }
        if (IsBreak(c)) {
            ++m_lines;
            m_inLine = false;
            m_afterCr = c == u'\r';
            return;
        }
        if (m_lines < 3)
            m_header[m_lines] += c;
        m_inLine = true;
    }
    /// Lines of the whole text, once every unit has been given.
    std::size_t Lines() const { return m_lines + (m_inLine ? 1 : 0); }
    WordBookHeader Header() const { return {m_header[0], m_header[1], m_header[2]}; }

private:
    static char16_t UnitAt(const unsigned char* in, std::size_t i) {
        if constexpr (std::endian::native == std::endian::little) {
            char16_t unit;
            std::memcpy(&unit, in + 2 * i, sizeof unit);
            return unit;
        }
        return static_cast<char16_t>(in[2 * i + 1] << 8 | in[2 * i]);
    }
    static bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

    std::size_t m_lines = 0;
    bool m_inLine = false;
    bool m_afterCr = false;
    std::u16string m_header[3];
};

} // namespace

std::optional<WordBookSummary> ReadWordBookSummary(const std::filesystem::path& path) {
    // The book lists show every book of a folder: scan the bytes a piece at a
    // time rather than read and decode whole books, which may be large.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    LineCounter counter;
    char chunk[1 << 16];
    std::size_t carried = 0; // an odd byte waiting for its partner
    bool first = true;
    for (std::size_t n; (n = std::fread(chunk + carried, 1, sizeof chunk - carried, file)) > 0;) {
        std::string_view bytes(chunk, carried + n);
        if (first && bytes.size() >= 2) {
            if (bytes.starts_with(kByteOrderMark))
                bytes.remove_prefix(kByteOrderMark.size());
            first = false;
        } else if (first) {
            carried = bytes.size();
            continue;
        }
        counter.Units(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size() / 2);
        carried = bytes.size() % 2;
        if (carried)
            chunk[0] = bytes.back();
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    if (carried) // a last odd byte reads as U+FFFD (it cannot be a line break)
        counter.Unit(u'\uFFFD');
    if (counter.Lines() < 3)
        return std::nullopt;
    return WordBookSummary{counter.Header(), static_cast<int>(counter.Lines()) - 3};
}

WordBookLines::WordBookLines(std::string_view bytes) : m_bytes(bytes) {
    if (m_bytes.starts_with(kByteOrderMark))
        m_bytes.remove_prefix(kByteOrderMark.size());
}

bool WordBookLines::Next(std::u16string& line) {
    // As DecodeUtf16 and SplitLineViews: little-endian units, an odd last
    // byte as U+FFFD, breaks at CR LF, CR or LF, no line after a final break.
    const auto* in = reinterpret_cast<const unsigned char*>(m_bytes.data());
    const std::size_t evenEnd = m_bytes.size() - m_bytes.size() % 2;
    if (m_at >= m_bytes.size())
        return false;
    line.clear();
    std::size_t i = m_at;
    for (; i < evenEnd; i += 2) {
        const char16_t c = static_cast<char16_t>(in[i + 1] << 8 | in[i]);
        if (c == u'\r' || c == u'\n') {
            m_at = i + 2;
            if (c == u'\r' && m_at < evenEnd && in[m_at] == '\n' && in[m_at + 1] == 0)
                m_at += 2;
            return true;
        }
        line += c;
    }
    if (i < m_bytes.size())
        line += u'\uFFFD';
    m_at = m_bytes.size();
    return true;
}

std::optional<WordEntry> ParseWordLine(std::u16string_view line, int trsMode) {
    std::vector<std::u16string> fields;
    WordEntry word;
    if (!TakeWordLine(line, trsMode, fields, word))
        return std::nullopt;
    return word;
}

WordBookContent ParseWordBook(std::string_view bytes, int trsMode) {
    const std::u16string text = DecodeWordBookText(bytes);
    const std::vector<std::u16string_view> lines = SplitLineViews(text);
    WordBookContent content;
    if (lines.size() < 3)
        return content;
    content.hasHeader = true;
    content.header = HeaderOf(lines);
    content.words.reserve(lines.size() - 3);
    std::vector<std::u16string> fields;
    for (size_t i = 3; i < lines.size(); ++i) {
        WordEntry& word = content.words.emplace_back();
        if (TakeWordLine(lines[i], trsMode, fields, word)) {
            word.No = static_cast<int>(content.words.size());
        } else {
            content.words.pop_back();
            // Blank lines hold nothing a save could lose.
            if (lines[i].find_first_not_of(u" \t") != std::u16string_view::npos)
                ++content.skippedLines;
        }
    }
    return content;
}

std::u16string FormatWordLine(const WordEntry& word, int trsMode) {
    std::u16string line;
    AppendWordLine(line, word, trsMode);
    return line;
}

WordBookBytes::WordBookBytes(const WordBookHeader& header) : m_bytes(kByteOrderMark) {
    for (const std::u16string* line : {&header.Title, &header.Group, &header.QuestionTypeName})
        AddLine(WithoutRawLineBreaks(*line, u" "));
}

void WordBookBytes::AddWord(const WordEntry& word, int trsMode) {
    m_line.clear();
    AppendWordLine(m_line, word, trsMode);
    AddLine(m_line);
}

void WordBookBytes::AddLine(std::u16string_view line) {
    // Encoded as it comes: the book is never held as UTF-16 text as well.
    for (const std::u16string_view part : {line, kLineEnd}) {
        for (const char16_t c : part) {
            m_bytes += static_cast<char>(c & 0xFF);
            m_bytes += static_cast<char>(c >> 8);
        }
    }
}

std::string SerializeWordBook(const WordBookHeader& header, const std::vector<WordEntry>& words,
                              int trsMode) {
    WordBookBytes out(header);
    for (const WordEntry& word : words)
        out.AddWord(word, trsMode);
    return out.Take();
}

WriteResult WriteWordBookFile(const std::filesystem::path& path, const WordBookHeader& header,
                              const std::vector<WordEntry>& words, int trsMode) {
    return WriteFileAtomic(path, SerializeWordBook(header, words, trsMode));
}

void WordBook::setFolder(std::filesystem::path folder) {
    m_folder = std::move(folder);
    InitWB();
}

std::filesystem::path WordBook::pathOf(std::u16string_view fileName) const {
    return m_folder / Utf16ToUtf8(fileName);
}

OpenResult WordBook::OpenWordBook(std::u16string_view fileName, int trsMode, bool japanese) {
    OpenResult result;
    const std::filesystem::path path = pathOf(fileName);
    std::optional<std::string> bytes;
    if (!fileName.empty())
        bytes = ReadFileBytes(path);
    if (!bytes) {
        result.outcome = OpenOutcome::Missing;
        result.error = "cannot read the word book " + path.string();
        return result;
    }
    if (WordBookContent content = ParseWordBook(*bytes, trsMode); !content.hasHeader) {
        // The book that was open stays open with its words: emptying the list
        // here would let the next save wipe that book.
        result.outcome = OpenOutcome::TooShort;
    } else {
        m_fileName = fileName;
        m_header = std::move(content.header);
        m_words = std::move(content.words);
        result.skippedLines = content.skippedLines;
        // The list cannot hold the skipped lines: keep the bytes until a copy
        // of them is written, so a save never drops them silently.
        m_unreadOriginal = content.skippedLines > 0 ? std::move(*bytes) : std::string();
    }
    m_header.QuestionTypeName = NormalizeQuestionType(m_header.QuestionTypeName, japanese);
    return result;
}

std::filesystem::path FreeCopyPath(const std::filesystem::path& book) {
    std::filesystem::path copy = book;
    copy += ".bak";
    for (int n = 2; std::filesystem::exists(copy); ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "." + string.
        copy = book;
        copy += ".";
        copy += std::to_string(n);
        copy += ".bak";
    }
    return copy;
}

WriteResult WordBook::SaveWordBook(int trsMode) {
    m_keptCopy.clear();
    if (!isOpen())
        return {};
    if (!m_unreadOriginal.empty()) {
        const std::filesystem::path copy = FreeCopyPath(pathOf(m_fileName));
        if (WriteResult kept = WriteFileAtomic(copy, m_unreadOriginal); !kept)
            return kept;
        m_unreadOriginal.clear();
        m_keptCopy = copy;
    }
    return WriteWordBookFile(pathOf(m_fileName), m_header, m_words, trsMode);
}

void WordBook::RenumberWords() {
    int no = 0;
    for (WordEntry& word : m_words)
        word.No = ++no;
}

void WordBook::InitWB() {
    m_unreadOriginal.clear();
    m_fileName.clear();
    m_header = {};
    m_words.clear();
}

} // namespace miraku
