// `miraku book`: look into a word book as JSON Lines, fill in its readings, or
// search the word books of a folder.
#include "cli/Commands.h"

#include "engine/UViet.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordExchange.h"
#include "wordbook/WordSearch.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace miraku::cli {
namespace {

// The exit codes: 2 for a command line that cannot be used, 1 for a file or output that fails, and
// 0 for success.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;
/// The result-memorisation mode under which a book keeps its result marks.
constexpr int kKeepMarks = 1;

// RunBook prints this full help to standard output for -h or --help; Usage prints only the short
// form to standard error.
constexpr std::string_view kHelp =
    "Usage: miraku book dump FILE [--trsmode N] [--english]\n"
    "  or:  miraku book annotate FILE [--south] [--sv N]\n"
    "  or:  miraku book export FILE [--csv]\n"
    "  or:  miraku book import FILE.tsv|FILE.csv --title T [--type TYPE] [--group G]\n"
    "                         [--english] [--south] [--sv N] [--force] -o BOOK\n"
    "  or:  miraku book search FOLDER [--field N] TEXT\n"
    "Looks into a MirakuPad word book (.utx), fills in its readings, moves its\n"
    "words out to and in from TSV and CSV files, or searches the word books of a\n"
    "folder.\n"
    "\n"
    "  dump FILE       print the book as JSON Lines: first the header (title, group,\n"
    "                  question type), then one object per word (no, vietnamese,\n"
    "                  ipa, kana, japanese, note, sub)\n"
    "  annotate FILE   fill the empty katakana readings (and, in a vocabulary book,\n"
    "                  the empty IPA) from the reading engine and save the book;\n"
    "                  the header and the training marks stay as they are\n"
    "  export FILE     print the words as UTF-8 TSV (with the #separator, #html and\n"
    "                  #columns lines flash-card programs read) or, with --csv, as\n"
    "                  CSV with a header row; columns Vietnamese, IPA, Kana,\n"
    "                  Meaning, Note, Result\n"
    "  import FILE     make a new word book BOOK from a TSV or CSV file (CSV when\n"
    "                  the name ends in .csv). The columns come from a #columns:\n"
    "                  line or a first row naming them, else by position in the\n"
    "                  order above (two columns: Vietnamese and Meaning). When the\n"
    "                  IPA and Kana columns are empty or absent, the readings are\n"
    "                  filled from the reading engine. A malformed\n"
    "                  line is reported with its number and nothing is written\n"
    "  search FOLDER TEXT\n"
    "                  search every .utx book of FOLDER, in file-name order, for\n"
    "                  TEXT in one field (case-sensitive; a stored quote is\n"
    "                  \"#$22\"); print one JSON object per hit (file, title, no,\n"
    "                  exact, vietnamese, ipa, kana, meaning, note), whole-field\n"
    "                  hits first, the last found on top; nothing when none\n"
    "\n"
    "Options:\n"
    "  --trsmode N     dump: result memorisation mode, 0 none (marks read empty),\n"
    "                  1 every time, 2 accumulate (default 1)\n"
    "  --english       dump: name the question type in English\n"
    "  --south         annotate: read in the southern dialect (default: northern)\n"
    "  --sv N          annotate: southern reading of v: 0 v-j, 1 v-y, 2 v-v\n"
    "                  (default 2)\n"
    "  --csv           export: write CSV (default: TSV)\n"
    "  -o BOOK         import: the word book to write (.utx)\n"
    "  --title T       import: the book's title (required)\n"
    "  --type TYPE     import: question type, VB, FB or CO or its name\n"
    "                  (default VB, vocabulary building)\n"
    "  --group G       import: the book's group (default empty)\n"
    "  --english       import: store the question type's English name\n"
    "  --force         import: replace BOOK when it exists\n"
    "  --south, --sv   import: the dialect of the filled readings, as for annotate\n"
    "  --field N       search: 0 Vietnamese, 1 IPA, 2 kana, 3 meaning, 4 note\n"
    "                  (default 3)\n"
    "  --              search: what follows is FOLDER and TEXT, even when it\n"
    "                  starts with \"--\"\n"
    "  -h, --help      print this help and exit\n";

// The short synopsis goes to standard error, and the usage code is returned so that a caller can
// write `return Usage();`.
int Usage() {
    std::cerr << "usage: miraku book dump FILE [--trsmode N] [--english]\n"
                 "       miraku book annotate FILE [--south] [--sv N]\n"
                 "       miraku book export FILE [--csv]\n"
                 "       miraku book import FILE --title T [options] -o BOOK\n"
                 "       miraku book search FOLDER [--field N] TEXT\n"
                 "see miraku book --help\n";
    return kUsageError;
}

// A number is accepted only when from_chars consumes the whole text: "12x", "", " 3", "+3" and
// values outside int give nullopt, while "-1" is accepted.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

/// The command line after the subcommand: its operands and the options.
struct BookArgs {
    // The operands are kept in the order they appeared. The defaults match the help text: trsMode
    // 1, svIndex 2 (v-v), field 3 (meaning).
    std::vector<std::string> operands;
    int trsMode = 1;
    bool english = false;
    bool south = false;
    int svIndex = 2;
    int field = 3;
    bool csv = false;
    bool force = false;
    std::string output;
    std::string title;
    std::string type;
    std::string group;
};

/// Options each subcommand accepts: flags, and options taking a number.
struct OptionSet {
    // Member pointers let one parser set any BookArgs field by name. texts defaults to empty so
    // that a subcommand without text options can give just two brace lists.
    std::vector<std::pair<std::string, bool BookArgs::*>> flags;
    std::vector<std::pair<std::string, int BookArgs::*>> numbers;
    std::vector<std::pair<std::string, std::string BookArgs::*>> texts = {};
};

/// Parses the options and takes exactly `operandCount` operands; after "--"
/// everything is an operand.
std::optional<BookArgs> ParseBookArgs(const Args& args, const OptionSet& options,
                                      size_t operandCount = 1) {
    BookArgs parsed;
    bool optionsEnded = false;
    // Parsing starts at 1, skipping args[0], which is the subcommand name.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded) {
            parsed.operands.push_back(arg);
            continue;
        }
        bool known = false;
        // A flag sets its member to true; giving it twice changes nothing.
        for (const auto& [name, member] : options.flags) {
            if (arg == name) {
                parsed.*member = true;
                known = true;
            }
        }
        for (const auto& [name, member] : options.numbers) {
            // "--name N" or "--name=N".
            const bool joined = arg.starts_with(name + "=");
            if (arg != name && !joined)
                continue;
            std::optional<int> value;
            if (joined)
                value = ParseInt(arg.substr(name.size() + 1));
            else if (i + 1 < args.size())
                value = ParseInt(args[++i]);
            if (!value)
                return std::nullopt;
            parsed.*member = *value;
            known = true;
        }
        for (const auto& [name, member] : options.texts) {
            if (arg != name)
                continue;
            // Text options take only the separate form ("--title T"). A missing value fails the
            // parse.
            if (i + 1 >= args.size())
                return std::nullopt;
            parsed.*member = args[++i];
            known = true;
        }
        if (known)
            continue;
        // An unknown "--word" is an error. A single-dash argument such as "-x", or "-" alone,
        // falls through and becomes an operand.
        if (arg.starts_with("--") && arg.size() > 2)
            return std::nullopt;
        parsed.operands.push_back(arg);
    }
    // Because the count is checked exactly here, callers can index operands[0] (and operands[1]
    // for search) without further checks.
    if (parsed.operands.size() != operandCount)
        return std::nullopt;
    return parsed;
}

/// Appends a JSON string for UTF-16 text, as the JSON library writes one
/// (UTF-8; quote, backslash and the control characters escaped, \b \f \n \r
/// \t by name, the others as \u00xx). UTF-8 cannot carry a lone surrogate, so
/// each one is written as its \uXXXX escape.
void AppendJsonString(std::string& out, std::u16string_view text) {
    const auto escape = [&out](unsigned code) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", code);
        out += hex;
    };
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        // Each element is one UTF-16 unit. Units outside the surrogate range are whole code points
        // and are encoded directly.
        const char32_t c = text[i];
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    escape(c);
                else
                    out += static_cast<char>(c);
            }
        } else if (c < 0x800) {
            // Two-byte UTF-8: U+00E9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Only a high surrogate followed by a low one forms a pair. A lone low surrogate, or a
            // high one at the end or before a non-low unit, is escaped instead.
            const bool pair = c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                              text[i + 1] <= 0xDFFF;
            if (!pair) {
                escape(c);
                continue;
            }
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is then
            // written as four bytes.
            const char32_t cp = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // The three-byte form covers the rest of 0x800 to 0xFFFF, since surrogates were
            // handled above.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out += '"';
}

/// One JSON object on one line, keys (plain words) in the given order,
/// appended to `out`.
class JsonLine {
public:
    // The opening brace is written at construction and each add appends at once. end must be
    // called to close the object and add the newline.
    explicit JsonLine(std::string& out) : m_out(out) { m_out += '{'; }
    JsonLine& add(std::string_view key, std::u16string_view value) {
        AppendJsonString(Key(key), value);
        return *this;
    }
    JsonLine& add(std::string_view key, int value) {
        Key(key) += std::to_string(value);
        return *this;
    }
    JsonLine& add(std::string_view key, bool value) {
        Key(key) += value ? "true" : "false";
        return *this;
    }
    void end() { m_out += "}\n"; }

private:
    // Every key but the first is preceded by a comma. Keys are copied unescaped, so only plain
    // words may be used.
    std::string& Key(std::string_view key) {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += key;
        m_out += "\":";
        return m_out;
    }
    std::string& m_out;
    bool m_first = true;
};

/// Output written in pieces as it is made, so its size never adds up in memory.
class PieceWriter {
public:
    // Callers append to text() and then call Flush, which decides whether the gathered text is
    // written yet.
    std::string& text() { return m_text; }
    /// Writes what has gathered once it is large; false on a write error.
    bool Flush(bool always = false) {
        // Below 65536 bytes nothing is written unless always is set. The buffer is cleared after a
        // write even when it fails, so text is never written twice.
        if (!always && m_text.size() < (1 << 16))
            return true;
        const bool ok = std::fwrite(m_text.data(), 1, m_text.size(), stdout) == m_text.size();
        m_text.clear();
        return ok;
    }

private:
    std::string m_text;
};

/// The bytes of a word book named on the command line; nullopt, with a
/// message, when it cannot be read. The file is read by its path as given, so
/// any file name works.
std::optional<std::string> ReadBookBytes(const std::filesystem::path& file) {
    // The path is passed unchanged to ReadFileBytes; failure is reported here once, so callers
    // only return kFailure.
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes)
        std::cerr << "miraku book: cannot read the word book " << file.string() << '\n';
    return bytes;
}

/// The word book by the word-book reading rules; nullopt, with a message,
/// when it cannot be read.
std::optional<WordBookContent> ReadBook(const std::filesystem::path& file, int trsMode) {
    const std::optional<std::string> bytes = ReadBookBytes(file);
    if (!bytes)
        return std::nullopt;
    // trsMode decides how ParseWordBook reads the result marks.
    return ParseWordBook(*bytes, trsMode);
}

int Dump(const Args& args) {
    // dump accepts the --english flag and the --trsmode number.
    const std::optional<BookArgs> parsed = ParseBookArgs(
        args, {{{"--english", &BookArgs::english}}, {{"--trsmode", &BookArgs::trsMode}}});
    if (!parsed)
        return Usage();
    const std::optional<std::string> bytes = ReadBookBytes(parsed->operands[0]);
    if (!bytes)
        return kFailure;
    // The book goes out a line at a time as it is read: no decoded copy of
    // it, nor the whole output, is held at once.
    WordBookLines lines(*bytes);
    // The && short-circuits, so Next is not called again after the first missing line.
    std::u16string headerLines[3];
    bool hasHeader = true;
    for (std::u16string& line : headerLines)
        hasHeader = hasHeader && lines.Next(line);
    // As when a book is opened: a file with fewer than three lines gives no
    // header, and the question type is shown in the interface language.
    WordBookHeader header;
    if (hasHeader)
        header = {headerLines[0], headerLines[1], headerLines[2]};
    // With --english the English name is asked for; otherwise the Japanese one.
    header.QuestionTypeName = NormalizeQuestionType(header.QuestionTypeName, !parsed->english);
    PieceWriter out;
    // The header object is always written, with empty fields when the file has no header.
    JsonLine(out.text())
        .add("title", header.Title)
        .add("group", header.Group)
        .add("type", header.QuestionTypeName)
        .end();
    int no = 0;
    bool written = true;
    // No words are read when there is no header, and the loop stops after the first failed write.
    for (std::u16string line; hasHeader && written && lines.Next(line);) {
        const std::optional<WordEntry> word = ParseWordLine(line, parsed->trsMode);
        // A line that does not parse as a word is skipped silently, so "no" counts only parsed
        // words, starting at 1.
        if (!word)
            continue;
        JsonLine(out.text())
            .add("no", ++no)
            .add("vietnamese", word->Vietnamese)
            .add("ipa", word->IPA)
            .add("kana", word->Kana)
            .add("japanese", word->Japanese)
            .add("note", word->Note)
            .add("sub", word->Sub)
            .end();
        // Flush is asked after every word but writes only once 64 KiB have gathered.
        written = out.Flush();
    }
    // The forced flush writes the rest, and fflush reports errors that stdio may still be holding
    // back.
    if (!out.Flush(true) || !written || std::fflush(stdout) != 0) {
        std::cerr << "miraku book: cannot write standard output\n";
        return kFailure;
    }
    return 0;
}

int Annotate(const Args& args) {
    const std::optional<BookArgs> parsed =
        ParseBookArgs(args, {{{"--south", &BookArgs::south}}, {{"--sv", &BookArgs::svIndex}}});
    if (!parsed)
        return Usage();
    const std::filesystem::path file = parsed->operands[0];
    std::optional<std::string> bytes = ReadBookBytes(file);
    if (!bytes)
        return kFailure;
    // The book is rewritten a word at a time as it is read: its words are
    // never all held at once, only the file and the new file's bytes.
    WordBookLines lines(*bytes);
    std::u16string headerLines[3];
    // A book with fewer than three lines fails here, before anything is read or written.
    for (std::u16string& line : headerLines) {
        if (!lines.Next(line)) {
            std::cerr << "miraku book: " << file.string()
                      << " is not a word book (fewer than 3 lines)\n";
            return kFailure;
        }
    }
    // The header is kept exactly as stored and the result marks are kept: only
    // empty readings change.
    const WordBookHeader header{headerLines[0], headerLines[1], headerLines[2]};
    // IPA is filled only in vocabulary-building books; katakana is filled in every book.
    const bool fillIpa =
        QuestionTypeFromName(header.QuestionTypeName) == QuestionType::VocabularyBuilding;
    const viet::ReadingOptions options{parsed->south ? viet::Dialect::South : viet::Dialect::North,
                                       parsed->svIndex};
    // The same cache is passed to every FillReadings call of this run.
    viet::ReadingCache cache;
    // The new file's bytes are built from the unchanged header, one word at a time as they are
    // read.
    WordBookBytes out(header);
    int words = 0;
    int filled = 0;
    int skippedLines = 0;
    for (std::u16string line; lines.Next(line);) {
        std::optional<WordEntry> word = ParseWordLine(line, kKeepMarks);
        if (!word) {
            // Blank lines hold nothing a save could lose.
            if (line.find_first_not_of(u" \t") != std::u16string::npos)
                ++skippedLines;
            continue;
        }
        ++words;
        // filled counts the words for which FillReadings returned true.
        filled += FillReadings(*word, fillIpa, options, &cache) ? 1 : 0;
        out.AddWord(*word, kKeepMarks);
    }
    if (skippedLines > 0) {
        // Saving rewrites the book from its words; a line that is not a word
        // would be lost, so the book is left alone.
        std::cerr << "miraku book: " << file.string() << " has " << skippedLines
                  << " line(s) that are not words; not rewritten\n";
        return kFailure;
    }
    // When nothing was filled, the file is not touched. Otherwise the input bytes are released
    // first, so only the new bytes are held during the write; lines is not read after this point.
    if (filled > 0) {
        bytes.reset();
        if (const WriteResult saved = WriteFileAtomic(file, out.Take()); !saved) {
            std::cerr << "miraku book: " << saved.error << '\n';
            return kFailure;
        }
    }
    // The summary is printed even when nothing changed, e.g. "annotated 0 of 12 words".
    std::cout << "annotated " << filled << " of " << words << " words\n";
    return 0;
}

int Search(const Args& args) {
    const std::optional<BookArgs> parsed =
        ParseBookArgs(args, {{}, {{"--field", &BookArgs::field}}}, 2);
    // A field outside 0 to kSearchFieldCount − 1 is a usage error.
    if (!parsed || parsed->field < 0 || parsed->field >= kSearchFieldCount)
        return Usage();
    const std::filesystem::path folder = parsed->operands[0];
    std::error_code ec;
    // The error_code form means that an unreadable path is reported as "no such folder" rather
    // than throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "miraku book: no such folder " << folder.string() << '\n';
        return kFailure;
    }
    const std::u16string text = Utf8ToUtf16(parsed->operands[1]);
    std::string out;
    // Hits are written in the order SearchWordBooks returns them, all gathered in one string
    // before any output.
    for (const SearchHit& hit : SearchWordBooks(folder, parsed->field, text)) {
        JsonLine(out)
            .add("file", hit.fileName)
            .add("title", hit.title)
            .add("no", hit.no)
            .add("exact", hit.exact)
            .add("vietnamese", hit.fields[0])
            .add("ipa", hit.fields[1])
            .add("kana", hit.fields[2])
            .add("meaning", hit.fields[3])
            .add("note", hit.fields[4])
            .end();
    }
    std::cout << out << std::flush;
    // The stream state after the flush tells whether the output was written.
    return std::cout ? 0 : kFailure;
}

int Export(const Args& args) {
    // export takes only the --csv flag.
    const std::optional<BookArgs> parsed = ParseBookArgs(args, {{{"--csv", &BookArgs::csv}}, {}});
    if (!parsed)
        return Usage();
    // kKeepMarks makes the marks readable, so the Result column carries them.
    const std::optional<WordBookContent> book = ReadBook(parsed->operands[0], kKeepMarks);
    if (!book)
        return kFailure;
    if (!book->hasHeader) {
        std::cerr << "miraku book: " << parsed->operands[0]
                  << " is not a word book (fewer than 3 lines)\n";
        return kFailure;
    }
    // Lines that are not words are reported but do not stop the export.
    if (book->skippedLines > 0)
        std::cerr << "miraku book: " << parsed->operands[0] << " has " << book->skippedLines
                  << " line(s) that are not words; they are left out\n";
    std::cout << ExportWords(book->words, parsed->csv ? ExchangeFormat::Csv : ExchangeFormat::Tsv)
              << std::flush;
    return std::cout ? 0 : kFailure;
}

/// The question type a --type value names: a code (VB, FB, CO) or a name.
std::optional<QuestionType> TypeNamed(const std::string& value) {
    // An empty or absent --type means vocabulary building.
    if (value.empty())
        return QuestionType::VocabularyBuilding;
    const std::u16string name = Utf8ToUtf16(value);
    for (const QuestionType type : {QuestionType::VocabularyBuilding, QuestionType::FillInTheBlank,
                                    QuestionType::Composition}) {
        // A type matches by its code or by its name in either language.
        if (name == QuestionTypeCode(type) || name == QuestionTypeName(type, true) ||
            name == QuestionTypeName(type, false))
            return type;
    }
    return std::nullopt;
}

int Import(const Args& args) {
    // import accepts three flags, the --sv number, and four text options, among them -o and
    // --title.
    const std::optional<BookArgs> parsed = ParseBookArgs(args, {{{"--south", &BookArgs::south},
                                                                 {"--force", &BookArgs::force},
                                                                 {"--english", &BookArgs::english}},
                                                                {{"--sv", &BookArgs::svIndex}},
                                                                {{"-o", &BookArgs::output},
                                                                 {"--title", &BookArgs::title},
                                                                 {"--type", &BookArgs::type},
                                                                 {"--group", &BookArgs::group}}});
    // -o is required, and the title must be non-blank after trimming.
    if (!parsed || parsed->output.empty() || TrimText(Utf8ToUtf16(parsed->title)).empty())
        return Usage();
    const std::optional<QuestionType> type = TypeNamed(parsed->type);
    if (!type) {
        std::cerr << "miraku book: unknown question type '" << parsed->type << "'\n";
        // An unknown type returns the usage code, but with its own message instead of the
        // synopsis.
        return kUsageError;
    }
    const std::filesystem::path output = parsed->output;
    std::error_code ec;
    // symlink_status is used so that a symbolic link counts as existing even when its target does
    // not.
    if (!parsed->force && std::filesystem::exists(std::filesystem::symlink_status(output, ec))) {
        std::cerr << "miraku book: " << output.string()
                  << " exists; not replaced (--force replaces it)\n";
        return kFailure;
    }
    const std::optional<std::string> bytes = ReadFileBytes(parsed->operands[0]);
    if (!bytes) {
        std::cerr << "miraku book: cannot read " << parsed->operands[0] << '\n';
        return kFailure;
    }
    // The file's name decides between CSV and TSV.
    ImportedWords imported = ImportWords(*bytes, ExchangeFormatOf(parsed->operands[0]));
    // On failure, imported carries the error text, which is printed after the file name.
    if (!imported) {
        std::cerr << "miraku book: " << parsed->operands[0] << ", " << imported.error << '\n';
        return kFailure;
    }
    const viet::ReadingOptions options{parsed->south ? viet::Dialect::South : viet::Dialect::North,
                                       parsed->svIndex};
    // As in annotate, IPA is filled only for vocabulary building.
    const bool fillIpa = *type == QuestionType::VocabularyBuilding;
    // A file without any reading (IPA and Kana columns empty or absent) gets
    // them from the engine; readings the file has, or left empty, stay so.
    if (!imported.hasReadings) {
        viet::ReadingCache cache;
        for (WordEntry& word : imported.words)
            FillReadings(word, fillIpa, options, &cache);
    }
    // Title and group are trimmed. The type name is stored in Japanese unless --english is given.
    const WordBookHeader header{TrimText(Utf8ToUtf16(parsed->title)),
                                TrimText(Utf8ToUtf16(parsed->group)),
                                std::u16string(QuestionTypeName(*type, !parsed->english))};
    // The words are written with kKeepMarks, so any result marks the file carried are kept.
    if (const WriteResult saved = WriteWordBookFile(output, header, imported.words, kKeepMarks);
        !saved) {
        std::cerr << "miraku book: " << saved.error << '\n';
        return kFailure;
    }
    std::cout << "imported " << imported.words.size() << " words\n";
    return 0;
}

} // namespace

// Help is checked before anything else. args[0] names the subcommand and is passed along with the
// rest, which is why ParseBookArgs starts at 1.
int RunBook(const Args& args) {
    if (WantsHelp(args)) {
        std::cout << kHelp;
        return 0;
    }
    if (args.empty())
        return Usage();
    if (args[0] == "dump")
        return Dump(args);
    if (args[0] == "annotate")
        return Annotate(args);
    if (args[0] == "export")
        return Export(args);
    if (args[0] == "import")
        return Import(args);
    if (args[0] == "search")
        return Search(args);
    return Usage();
}

} // namespace miraku::cli
