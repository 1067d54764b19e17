// `miraku book`: look into a word book as JSON Lines, or fill in its readings.
#include "cli/Commands.h"

#include "engine/UViet.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordExchange.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace miraku::cli {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;
/// The result-memorisation mode under which a book keeps its result marks.
constexpr int kKeepMarks = 1;

constexpr std::string_view kHelp =
    "Usage: miraku book dump FILE [--trsmode N] [--english]\n"
    "  or:  miraku book annotate FILE [--south] [--sv N]\n"
    "  or:  miraku book export FILE [--csv]\n"
    "  or:  miraku book import FILE.tsv|FILE.csv --title T [--type TYPE] [--group G]\n"
    "                         [--english] [--south] [--sv N] [--force] -o BOOK\n"
    "Looks into a MirakuPad word book (.utx), fills in its readings, or moves its\n"
    "words out to and in from TSV and CSV files.\n"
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
    "  -h, --help      print this help and exit\n";

int Usage() {
    std::cerr << "usage: miraku book dump FILE [--trsmode N] [--english]\n"
                 "       miraku book annotate FILE [--south] [--sv N]\n"
                 "       miraku book export FILE [--csv]\n"
                 "       miraku book import FILE --title T [options] -o BOOK\n"
                 "see miraku book --help\n";
    return kUsageError;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

/// The command line after the subcommand: one file and the options.
struct BookArgs {
    std::string file;
    int trsMode = 1;
    bool english = false;
    bool south = false;
    int svIndex = 2;
    bool csv = false;
    bool force = false;
    std::string output;
    std::string title;
    std::string type;
    std::string group;
};

/// Options each subcommand accepts: flags, and options taking a number.
struct OptionSet {
    std::vector<std::pair<std::string, bool BookArgs::*>> flags;
    std::vector<std::pair<std::string, int BookArgs::*>> numbers;
    std::vector<std::pair<std::string, std::string BookArgs::*>> texts = {};
};

std::optional<BookArgs> ParseBookArgs(const Args& args, const OptionSet& options) {
    BookArgs parsed;
    bool haveFile = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool known = false;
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
            if (i + 1 >= args.size())
                return std::nullopt;
            parsed.*member = args[++i];
            known = true;
        }
        if (known)
            continue;
        if (haveFile || (arg.starts_with("--") && arg.size() > 2))
            return std::nullopt;
        parsed.file = arg;
        haveFile = true;
    }
    if (!haveFile)
        return std::nullopt;
    return parsed;
}

/// A JSON string for UTF-16 text. UTF-8 cannot carry a lone surrogate, so
/// each one is written as its \uXXXX escape; everything else is escaped by
/// the JSON library.
std::string JsonString(std::u16string_view text) {
    std::string out = "\"";
    size_t start = 0;
    auto flush = [&](size_t end) {
        if (end == start)
            return;
        const std::string quoted =
            nlohmann::json(Utf16ToUtf8(text.substr(start, end - start))).dump();
        out.append(quoted, 1, quoted.size() - 2);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if (!high && !low)
            continue;
        flush(i);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out += escape;
        start = i + 1;
    }
    flush(text.size());
    out += '"';
    return out;
}

/// One JSON object on one line, keys in the given order.
class JsonLine {
public:
    JsonLine& add(std::string_view key, std::u16string_view value) {
        return addRaw(key, JsonString(value));
    }
    JsonLine& add(std::string_view key, int value) { return addRaw(key, std::to_string(value)); }
    std::string str() const { return m_text + "}"; }

private:
    JsonLine& addRaw(std::string_view key, const std::string& value) {
        m_text += m_text.size() > 1 ? "," : "";
        m_text += nlohmann::json(std::string(key)).dump() + ":" + value;
        return *this;
    }
    std::string m_text = "{";
};

/// Reads a word book named on the command line by the word-book reading
/// rules; nullopt, with a message, when it cannot be read. The file is read by
/// its path as given, so any file name works.
std::optional<WordBookContent> ReadBook(const std::filesystem::path& file, int trsMode) {
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        std::cerr << "miraku book: cannot read the word book " << file.string() << '\n';
        return std::nullopt;
    }
    return ParseWordBook(*bytes, trsMode);
}

int Dump(const Args& args) {
    const std::optional<BookArgs> parsed = ParseBookArgs(
        args, {{{"--english", &BookArgs::english}}, {{"--trsmode", &BookArgs::trsMode}}});
    if (!parsed)
        return Usage();
    const std::optional<WordBookContent> book = ReadBook(parsed->file, parsed->trsMode);
    if (!book)
        return kFailure;
    // As when a book is opened: a file with fewer than three lines gives no
    // header, and the question type is shown in the interface language.
    WordBookHeader header = book->hasHeader ? book->header : WordBookHeader{};
    header.QuestionTypeName = NormalizeQuestionType(header.QuestionTypeName, !parsed->english);
    std::string out = JsonLine()
                          .add("title", header.Title)
                          .add("group", header.Group)
                          .add("type", header.QuestionTypeName)
                          .str();
    out += '\n';
    for (const WordEntry& word : book->words) {
        out += JsonLine()
                   .add("no", word.No)
                   .add("vietnamese", word.Vietnamese)
                   .add("ipa", word.IPA)
                   .add("kana", word.Kana)
                   .add("japanese", word.Japanese)
                   .add("note", word.Note)
                   .add("sub", word.Sub)
                   .str();
        out += '\n';
    }
    std::cout << out << std::flush;
    return std::cout ? 0 : kFailure;
}

int Annotate(const Args& args) {
    const std::optional<BookArgs> parsed =
        ParseBookArgs(args, {{{"--south", &BookArgs::south}}, {{"--sv", &BookArgs::svIndex}}});
    if (!parsed)
        return Usage();
    const std::filesystem::path file = parsed->file;
    // The header is kept exactly as stored and the result marks are kept: only
    // empty readings change.
    std::optional<WordBookContent> book = ReadBook(file, kKeepMarks);
    if (!book)
        return kFailure;
    if (!book->hasHeader) {
        std::cerr << "miraku book: " << file.string()
                  << " is not a word book (fewer than 3 lines)\n";
        return kFailure;
    }
    if (book->skippedLines > 0) {
        // Saving rewrites the book from its words; a line that is not a word
        // would be lost, so the book is left alone.
        std::cerr << "miraku book: " << file.string() << " has " << book->skippedLines
                  << " line(s) that are not words; not rewritten\n";
        return kFailure;
    }
    const bool fillIpa =
        QuestionTypeFromName(book->header.QuestionTypeName) == QuestionType::VocabularyBuilding;
    const viet::ReadingOptions options{parsed->south ? viet::Dialect::South : viet::Dialect::North,
                                       parsed->svIndex};
    int filled = 0;
    for (WordEntry& word : book->words)
        filled += FillReadings(word, fillIpa, options) ? 1 : 0;
    if (filled > 0) {
        if (const WriteResult saved =
                WriteWordBookFile(file, book->header, book->words, kKeepMarks);
            !saved) {
            std::cerr << "miraku book: " << saved.error << '\n';
            return kFailure;
        }
    }
    std::cout << "annotated " << filled << " of " << book->words.size() << " words\n";
    return 0;
}

int Export(const Args& args) {
    const std::optional<BookArgs> parsed = ParseBookArgs(args, {{{"--csv", &BookArgs::csv}}, {}});
    if (!parsed)
        return Usage();
    const std::optional<WordBookContent> book = ReadBook(parsed->file, kKeepMarks);
    if (!book)
        return kFailure;
    if (!book->hasHeader) {
        std::cerr << "miraku book: " << parsed->file
                  << " is not a word book (fewer than 3 lines)\n";
        return kFailure;
    }
    if (book->skippedLines > 0)
        std::cerr << "miraku book: " << parsed->file << " has " << book->skippedLines
                  << " line(s) that are not words; they are left out\n";
    std::cout << ExportWords(book->words, parsed->csv ? ExchangeFormat::Csv : ExchangeFormat::Tsv)
              << std::flush;
    return std::cout ? 0 : kFailure;
}

/// The question type a --type value names: a code (VB, FB, CO) or a name.
std::optional<QuestionType> TypeNamed(const std::string& value) {
    if (value.empty())
        return QuestionType::VocabularyBuilding;
    const std::u16string name = Utf8ToUtf16(value);
    for (const QuestionType type : {QuestionType::VocabularyBuilding, QuestionType::FillInTheBlank,
                                    QuestionType::Composition}) {
        if (name == QuestionTypeCode(type) || name == QuestionTypeName(type, true) ||
            name == QuestionTypeName(type, false))
            return type;
    }
    return std::nullopt;
}

int Import(const Args& args) {
    const std::optional<BookArgs> parsed = ParseBookArgs(args, {{{"--south", &BookArgs::south},
                                                                 {"--force", &BookArgs::force},
                                                                 {"--english", &BookArgs::english}},
                                                                {{"--sv", &BookArgs::svIndex}},
                                                                {{"-o", &BookArgs::output},
                                                                 {"--title", &BookArgs::title},
                                                                 {"--type", &BookArgs::type},
                                                                 {"--group", &BookArgs::group}}});
    if (!parsed || parsed->output.empty() || TrimText(Utf8ToUtf16(parsed->title)).empty())
        return Usage();
    const std::optional<QuestionType> type = TypeNamed(parsed->type);
    if (!type) {
        std::cerr << "miraku book: unknown question type '" << parsed->type << "'\n";
        return kUsageError;
    }
    const std::filesystem::path output = parsed->output;
    std::error_code ec;
    if (!parsed->force && std::filesystem::exists(std::filesystem::symlink_status(output, ec))) {
        std::cerr << "miraku book: " << output.string()
                  << " exists; not replaced (--force replaces it)\n";
        return kFailure;
    }
    const std::optional<std::string> bytes = ReadFileBytes(parsed->file);
    if (!bytes) {
        std::cerr << "miraku book: cannot read " << parsed->file << '\n';
        return kFailure;
    }
    ImportedWords imported = ImportWords(*bytes, ExchangeFormatOf(parsed->file));
    if (!imported) {
        std::cerr << "miraku book: " << parsed->file << ", " << imported.error << '\n';
        return kFailure;
    }
    const viet::ReadingOptions options{parsed->south ? viet::Dialect::South : viet::Dialect::North,
                                       parsed->svIndex};
    const bool fillIpa = *type == QuestionType::VocabularyBuilding;
    // A file without any reading (IPA and Kana columns empty or absent) gets
    // them from the engine; readings the file has, or left empty, stay so.
    if (!imported.hasReadings) {
        for (WordEntry& word : imported.words)
            FillReadings(word, fillIpa, options);
    }
    const WordBookHeader header{TrimText(Utf8ToUtf16(parsed->title)),
                                TrimText(Utf8ToUtf16(parsed->group)),
                                std::u16string(QuestionTypeName(*type, !parsed->english))};
    if (const WriteResult saved = WriteWordBookFile(output, header, imported.words, kKeepMarks);
        !saved) {
        std::cerr << "miraku book: " << saved.error << '\n';
        return kFailure;
    }
    std::cout << "imported " << imported.words.size() << " words\n";
    return 0;
}

} // namespace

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
    return Usage();
}

} // namespace miraku::cli
