#include "wordbook/WordExchange.h"

#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace miraku {
namespace {

/// The columns of an exchanged word list, in their order by position.
enum class Column { Vietnamese, Ipa, Kana, Meaning, Note, Result, Ignored };

struct ColumnNames {
    Column column;
    std::u16string_view english; ///< the name written on export
    std::array<std::u16string_view, 7> others;
};

// Other names a first row may use, compared without case. The Meaning column
// is the word book's "Japanese" field, which holds English in English books;
// "Pronunciation" is what the word dialog calls the katakana reading.
constexpr ColumnNames kColumns[] = {
    {Column::Vietnamese,
     u"Vietnamese",
     {u"ベトナム語", u"越語", u"単語", u"tiếng việt", u"word", u"term", u"front"}},
    {Column::Ipa, u"IPA", {u"発音記号", u"phonetic", u"phonetic symbols", u"", u"", u"", u""}},
    {Column::Kana,
     u"Kana",
     {u"カナ", u"カタカナ", u"発音カナ", u"読み", u"katakana", u"pronunciation", u"発音"}},
    {Column::Meaning,
     u"Meaning",
     {u"意味", u"日本語", u"英語", u"訳", u"japanese", u"english", u"back"}},
    {Column::Note, u"Note", {u"備考", u"メモ", u"ノート", u"notes", u"memo", u"comment", u""}},
    {Column::Result, u"Result", {u"結果", u"成績", u"mark", u"", u"", u"", u""}},
};

constexpr std::u16string_view kStoredBreak = u"#$0D";

// ------------------------------------------------------------ UTF-8 edges

/// UTF-8, except that a lone surrogate is written as its own 3-byte sequence
/// instead of being lost.
std::string ToUtf8KeepingSurrogates(std::u16string_view text) {
    if (std::none_of(text.begin(), text.end(),
                     [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }))
        return Utf16ToUtf8(text);
    std::string out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if (c < 0xD800 || c > 0xDFFF)
            continue;
        out += Utf16ToUtf8(text.substr(start, i - start));
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
        start = i + 1;
    }
    out += Utf16ToUtf8(text.substr(start));
    return out;
}

/// The reverse of ToUtf8KeepingSurrogates: UTF-8 where a 3-byte surrogate
/// sequence gives its surrogate; other malformed bytes become U+FFFD.
std::u16string FromUtf8KeepingSurrogates(std::string_view bytes) {
    if (bytes.find('\xED') == std::string_view::npos)
        return Utf8ToUtf16(bytes);
    std::u16string out;
    size_t start = 0;
    for (size_t i = 0; i + 2 < bytes.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const auto b2 = static_cast<unsigned char>(bytes[i + 2]);
        if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80)
            continue;
        out += Utf8ToUtf16(bytes.substr(start, i - start));
        out += static_cast<char16_t>(0xD000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
        i += 2;
        start = i + 1;
    }
    out += Utf8ToUtf16(bytes.substr(start));
    return out;
}

// ----------------------------------------------------------------- export

char SeparatorOf(ExchangeFormat format) {
    return format == ExchangeFormat::Csv ? ',' : '\t';
}

/// Both forms quote the same fields, so a file reads the same whichever
/// separator a program assumes; a leading "#" would read as a header line.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of("\t,\"\r\n") != std::string::npos || field.starts_with('#');
}

void AppendField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

/// A stored field as exported text: its stored line breaks become LF.
std::string ExportText(std::u16string_view stored) {
    if (stored.find(kStoredBreak) == std::u16string_view::npos)
        return ToUtf8KeepingSurrogates(stored);
    return ToUtf8KeepingSurrogates(ReplaceText(stored, kStoredBreak, u"\n"));
}

} // namespace

ExchangeFormat ExchangeFormatOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".csv" ? ExchangeFormat::Csv : ExchangeFormat::Tsv;
}

std::string ExportWords(const std::vector<WordEntry>& words, ExchangeFormat format) {
    const char separator = SeparatorOf(format);
    const std::string newline = format == ExchangeFormat::Csv ? "\r\n" : "\n";
    std::string names;
    for (const ColumnNames& c : kColumns) {
        if (!names.empty())
            names += separator;
        names += Utf16ToUtf8(c.english);
    }
    std::string out;
    if (format == ExchangeFormat::Tsv)
        out = "#separator:tab\n#html:false\n#columns:" + names + "\n";
    else
        out = names + newline;
    for (const WordEntry& w : words) {
        const std::u16string_view fields[] = {w.Vietnamese, w.IPA,  w.Kana,
                                              w.Japanese,   w.Note, w.Sub};
        bool first = true;
        for (const std::u16string_view field : fields) {
            if (!first)
                out += separator;
            first = false;
            AppendField(out, ExportText(field));
        }
        out += newline;
    }
    return out;
}

// ----------------------------------------------------------------- import

namespace {

/// One row of the file: its fields as bytes, and the line it starts on. The
/// fields look into the file, or into the reader for a quoted field whose
/// doubled quotes had to be undone.
struct Row {
    std::vector<std::string_view> fields;
    int line = 0;
};

/// The parse state of an import: the bytes, where reading is, the line.
class RowReader {
public:
    RowReader(std::string_view bytes, char separator) : m_bytes(bytes) { setSeparator(separator); }

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    int line() const { return m_line; }
    void setSeparator(char separator) {
        m_separator = separator;
        m_fieldEnds = {separator, '\r', '\n'};
    }
    char separator() const { return m_separator; }

    /// The next physical line without its line break (for header lines).
    std::string_view peekLine() const {
        const size_t end = m_bytes.find_first_of("\r\n", m_pos);
        return m_bytes.substr(m_pos,
                              end == std::string_view::npos ? std::string_view::npos : end - m_pos);
    }
    void skipLine() {
        m_pos += peekLine().size();
        skipBreak();
    }

    /// Reads one row; nullopt with `error` set when it is malformed.
    std::optional<Row> readRow(std::string& error) {
        Row row;
        row.line = m_line;
        while (true) {
            if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"') {
                std::optional<std::string_view> field = readQuoted(error);
                if (!field)
                    return std::nullopt;
                row.fields.push_back(*field);
            } else {
                const size_t end = m_bytes.find_first_of(m_fieldEnds, m_pos);
                const size_t stop = end == std::string_view::npos ? m_bytes.size() : end;
                row.fields.push_back(m_bytes.substr(m_pos, stop - m_pos));
                m_pos = stop;
            }
            if (m_pos < m_bytes.size() && m_bytes[m_pos] == m_separator) {
                ++m_pos;
                continue;
            }
            skipBreak();
            return row;
        }
    }

private:
    void skipBreak() {
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
        ++m_line;
    }

    /// Counts the line breaks (CR LF, CR or LF) inside a quoted field.
    void countLines(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' ||
                (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                ++m_line;
        }
    }

    /// A quoted field from its opening quote; after it comes a separator, a
    /// line break or the end.
    std::optional<std::string_view> readQuoted(std::string& error) {
        const int opened = m_line;
        const size_t start = ++m_pos;
        std::string* unescaped = nullptr;
        size_t piece = start;
        while (true) {
            const size_t quote = m_bytes.find('"', m_pos);
            if (quote == std::string_view::npos) {
                m_line = opened;
                error = "a quoted field is not closed";
                return std::nullopt;
            }
            m_pos = quote + 1;
            if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"') { // a doubled quote
                if (!unescaped)
                    unescaped = &m_unescaped.emplace_back();
                unescaped->append(m_bytes.substr(piece, m_pos - piece));
                piece = ++m_pos;
                continue;
            }
            std::string_view field;
            if (unescaped) {
                unescaped->append(m_bytes.substr(piece, quote - piece));
                field = *unescaped;
            } else {
                field = m_bytes.substr(start, quote - start);
            }
            countLines(m_bytes.substr(start, quote - start));
            if (m_pos < m_bytes.size() && m_bytes[m_pos] != m_separator && m_bytes[m_pos] != '\r' &&
                m_bytes[m_pos] != '\n') {
                error = "text follows a closing quote";
                return std::nullopt;
            }
            return field;
        }
    }

    std::string_view m_bytes;
    char m_separator = '\t';
    std::string m_fieldEnds;             ///< the characters that end an unquoted field
    std::deque<std::string> m_unescaped; ///< quoted fields with their doubled quotes undone
    size_t m_pos = 0;
    int m_line = 1;
};

std::u16string Lower(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + (u'a' - u'A'));
    }
    return out;
}

std::optional<Column> ColumnNamed(std::string_view name) {
    const std::u16string key = Lower(TrimText(Utf8ToUtf16(name)));
    if (key.empty())
        return std::nullopt;
    for (const ColumnNames& c : kColumns) {
        if (key == Lower(c.english))
            return c.column;
        for (const std::u16string_view other : c.others) {
            if (!other.empty() && key == Lower(other))
                return c.column;
        }
    }
    return std::nullopt;
}

/// The columns a first row names, when it is a header row: two or more known
/// names, or only known names.
std::optional<std::vector<Column>> HeaderRow(const Row& row) {
    std::vector<Column> columns;
    int known = 0;
    int filled = 0;
    for (const std::string_view field : row.fields) {
        const std::optional<Column> column = ColumnNamed(field);
        columns.push_back(column.value_or(Column::Ignored));
        known += column ? 1 : 0;
        filled += TrimText(Utf8ToUtf16(field)).empty() ? 0 : 1;
    }
    if (known >= 2 || (known > 0 && known == filled))
        return columns;
    return std::nullopt;
}

std::optional<char> SeparatorNamed(std::string_view value) {
    static constexpr std::pair<std::string_view, char> kNames[] = {
        {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"pipe", '|'}, {"space", ' '}};
    for (const auto& [name, c] : kNames) {
        if (value == name)
            return c;
    }
    if (value.size() == 1 && value[0] != '"' && value[0] != '\r' && value[0] != '\n')
        return value[0];
    return std::nullopt;
}

/// What the leading "#key:value" lines say.
struct FileHeader {
    std::optional<std::string> columns; ///< the "#columns:" value as written
    std::vector<int> ignored;           ///< 0-based positions of "… column:N" lines
    bool html = false;
};

/// A "… column:N" value as a 0-based position; nullopt unless it is 1…999.
std::optional<int> PositionValue(std::string_view value) {
    if (value.empty() || value.size() > 3)
        return std::nullopt;
    int position = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        position = position * 10 + (c - '0');
    }
    return position > 0 ? std::optional<int>(position - 1) : std::nullopt;
}

/// Reads the leading "#key:value" lines, setting the separator they name.
/// A "#" line without a colon is not a header line: it starts the data.
FileHeader ReadHeaderLines(RowReader& reader) {
    FileHeader header;
    while (!reader.atEnd()) {
        const std::string_view line = reader.peekLine();
        const size_t colon = line.find(':');
        if (!line.starts_with('#') || colon == std::string_view::npos)
            break;
        const std::string_view key = line.substr(1, colon - 1);
        const std::string_view value = line.substr(colon + 1);
        if (key == "separator") {
            if (const std::optional<char> c = SeparatorNamed(value))
                reader.setSeparator(*c);
        } else if (key == "html") {
            header.html = value == "true";
        } else if (key == "columns") {
            header.columns = std::string(value);
        } else if (key.ends_with(" column")) {
            if (const std::optional<int> position = PositionValue(value))
                header.ignored.push_back(*position);
        }
        reader.skipLine();
    }
    return header;
}

/// Field text of a file written with HTML: line-break tags become line
/// breaks, other tags go, the common entities are decoded.
std::string FromHtml(std::string_view html) {
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""},
        {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "},
    };
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const size_t close = html.find('>', i);
            if (close == std::string_view::npos) {
                out += html.substr(i);
                break;
            }
            std::string tag(html.substr(i + 1, close - i - 1));
            std::transform(tag.begin(), tag.end(), tag.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (tag.starts_with("br") || tag == "div" || tag == "/div" || tag == "p")
                out += out.empty() || tag == "/div" ? "" : "\n";
            i = close;
            continue;
        }
        bool decoded = false;
        for (const auto& [entity, text] : kEntities) {
            if (html.substr(i).starts_with(entity)) {
                out += text;
                i += entity.size() - 1;
                decoded = true;
                break;
            }
        }
        if (!decoded)
            out += html[i];
    }
    return out;
}

/// An imported field as stored text: each line break (CR LF, CR or LF)
/// becomes one "#$0D".
std::u16string StoredText(std::string_view field, bool html) {
    std::u16string text =
        html ? FromUtf8KeepingSurrogates(FromHtml(field)) : FromUtf8KeepingSurrogates(field);
    if (text.find_first_of(u"\r\n") == std::u16string::npos)
        return text;
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += kStoredBreak;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The result mark as the word book keeps it: "0", "1" or nothing.
std::u16string ResultMark(std::u16string_view text) {
    const std::u16string mark = TrimText(text);
    return mark == u"0" || mark == u"1" ? mark : std::u16string();
}

bool IsBlank(const Row& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](std::string_view f) { return f.empty(); });
}

/// True when the bytes hold a surrogate in the 3-byte form the export writes.
bool HasSurrogateForm(std::string_view bytes) {
    for (size_t i = bytes.find('\xED'); i != std::string_view::npos && i + 1 < bytes.size();
         i = bytes.find('\xED', i + 1)) {
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        if (next >= 0xA0 && next <= 0xBF)
            return true;
    }
    return false;
}

/// The file as UTF-8 without a byte-order mark. Spreadsheets also write
/// UTF-16 with a byte-order mark ("Unicode text") and, on Japanese systems,
/// CP932: those are converted; UTF-8, with the surrogate form, is kept.
std::string AsUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return ToUtf8KeepingSurrogates(DecodeText(bytes));
    if (IsValidUtf8(bytes) || HasSurrogateForm(bytes))
        return std::string(bytes);
    return Utf16ToUtf8(DecodeCp932(bytes));
}

ImportedWords Fault(int line, const std::string& what) {
    ImportedWords result;
    result.errorLine = line;
    result.error = "line " + std::to_string(line) + ": " + what;
    return result;
}

/// Columns by position: the full order, or Vietnamese and Meaning for a file
/// of two columns; the "… column:N" positions hold no word field.
std::vector<Column> ColumnsByPosition(size_t width, const std::vector<int>& ignored) {
    std::vector<Column> columns;
    const std::vector<Column> order =
        width <= ignored.size() + 2
            ? std::vector<Column>{Column::Vietnamese, Column::Meaning}
            : std::vector<Column>{Column::Vietnamese, Column::Ipa,  Column::Kana,
                                  Column::Meaning,    Column::Note, Column::Result};
    size_t next = 0;
    for (size_t i = 0; i < width; ++i) {
        const bool skip =
            std::find(ignored.begin(), ignored.end(), static_cast<int>(i)) != ignored.end();
        columns.push_back(skip || next >= order.size() ? Column::Ignored : order[next++]);
    }
    return columns;
}

WordEntry WordOf(const Row& row, const std::vector<Column>& columns, bool html) {
    WordEntry word;
    for (size_t i = 0; i < row.fields.size() && i < columns.size(); ++i) {
        std::u16string text = StoredText(row.fields[i], html);
        switch (columns[i]) {
        case Column::Vietnamese:
            word.Vietnamese = std::move(text);
            break;
        case Column::Ipa:
            word.IPA = std::move(text);
            break;
        case Column::Kana:
            word.Kana = std::move(text);
            break;
        case Column::Meaning:
            word.Japanese = std::move(text);
            break;
        case Column::Note:
            word.Note = std::move(text);
            break;
        case Column::Result:
            word.Sub = ResultMark(text);
            break;
        case Column::Ignored:
            break;
        }
    }
    return word;
}

} // namespace

bool FillReadings(WordEntry& word, bool fillIpa, const viet::ReadingOptions& options,
                  viet::ReadingCache* cache) {
    const bool needKana = TrimText(word.Kana).empty();
    const bool needIpa = fillIpa && TrimText(word.IPA).empty();
    if (!needKana && !needIpa)
        return false;
    const std::u16string text = TrimText(word.Vietnamese);
    const std::optional<viet::Reading> reading =
        cache ? viet::PronounceText(text, options, *cache) : viet::PronounceText(text, options);
    if (!reading)
        return false;
    if (needKana)
        word.Kana = TrimText(reading->kana);
    if (needIpa)
        word.IPA = EncodeLineBreaks(TrimText(reading->ipa));
    return true;
}

std::filesystem::path ImportedBookPath(const std::filesystem::path& folder,
                                       const std::filesystem::path& source) {
    const std::string stem = source.stem().empty() ? "import" : source.stem().string();
    std::error_code ec;
    std::filesystem::path candidate = folder / (stem + ".utx");
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n)
        candidate = folder / (stem + "_" + std::to_string(n) + ".utx");
    return candidate;
}

std::u16string ImportFailedMessage(const std::string& error, bool japanese) {
    return (japanese ? u"取り込めませんでした。単語帳は作っていません。\r\n"
                     : u"The file could not be imported; no word book was made.\r\n") +
           Utf8ToUtf16(error);
}

std::u16string ImportedMessage(size_t words, std::u16string_view fileName, bool japanese) {
    const std::u16string count = AsciiToUtf16(std::to_string(words));
    if (japanese)
        return count + u" 語を " + std::u16string(fileName) + u" に取り込みました。";
    return u"Imported " + count + u" words into " + std::u16string(fileName) + u".";
}

ImportedWords ImportWords(std::string_view bytes, ExchangeFormat format) {
    const std::string utf8 = AsUtf8(bytes);
    RowReader reader(utf8, SeparatorOf(format));
    const FileHeader header = ReadHeaderLines(reader);

    std::vector<Row> rows;
    std::string error;
    while (!reader.atEnd()) {
        std::optional<Row> row = reader.readRow(error);
        if (!row)
            return Fault(reader.line(), error);
        if (!IsBlank(*row))
            rows.push_back(std::move(*row));
    }

    std::optional<std::vector<Column>> columns;
    if (header.columns) {
        std::string ignoredError;
        RowReader names(*header.columns, reader.separator());
        if (std::optional<Row> row = names.readRow(ignoredError))
            columns = HeaderRow(*row);
    }
    if (!columns && !rows.empty()) {
        columns = HeaderRow(rows.front());
        if (columns)
            rows.erase(rows.begin());
    }
    if (!columns) {
        size_t width = 0;
        for (const Row& row : rows)
            width = std::max(width, row.fields.size());
        columns = ColumnsByPosition(width, header.ignored);
    }
    if (std::find(columns->begin(), columns->end(), Column::Vietnamese) == columns->end())
        return Fault(1, "no column holds the Vietnamese words");

    ImportedWords result;
    for (const Row& row : rows) {
        for (size_t i = columns->size(); i < row.fields.size(); ++i) {
            if (!row.fields[i].empty())
                return Fault(row.line, "the row has " + std::to_string(row.fields.size()) +
                                           " fields, more than the " +
                                           std::to_string(columns->size()) + " columns");
        }
        result.words.push_back(WordOf(row, *columns, header.html));
        WordEntry& word = result.words.back();
        word.No = static_cast<int>(result.words.size());
        result.hasReadings = result.hasReadings || !word.IPA.empty() || !word.Kana.empty();
    }
    result.ok = true;
    return result;
}

} // namespace miraku
