// The installation data that ships with the program: the default phonetic
// files and the sample word books must read back completely, name only real
// symbols and give every offered symbol a name and an explanation.
#include "engine/UViet.h"
#include "input/IpaSymbols.h"
#include "input/PhoneticData.h"
#include "lib/ULib.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace miraku;
namespace fs = std::filesystem;

namespace {

// Trigger keys of the IPA pad, in key order.
constexpr std::u16string_view kTriggers = u"!\"#$%&'()=-^|QWERTYUIOP`{ASDFGHJKL;:}ZXCVBNM<>?_";
// ParseCandidateFile accepts a line of 2 to kMaxCandidates + 1 comma items: the trigger plus at
// most this many candidates.
constexpr std::size_t kMaxCandidates = 9;

// The IPA line marks tone 3 with the combining breve below, a mark the
// built-in table does not list; the Vietnamese files offer it all the same.
constexpr char16_t kToneThreeMark = 0x032E;

// The repository's data folder: named by the test environment, else found
// from this source file's place in the tree.
fs::path SourceData() {
    // A set but empty MIRAKU_SOURCE_DATA is ignored, so the path then falls back to the source
    // tree.
    if (const char* dir = std::getenv("MIRAKU_SOURCE_DATA"); dir && *dir)
        return dir;
    // Three parent steps lead from tests/core/ShippedDataTest.cpp up through tests/core and tests
    // to the repository root, where the data folder sits.
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

// Formats a code as "U+" and at least four upper-case hex digits for failure messages; 0x032E
// gives "U+032E", and the longest result, "U+FFFF", fits the buffer with its terminator.
std::string Hex(char16_t code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(code));
    return buffer;
}

// Every line, the last one included, ends with CR LF; no lone CR or LF.
// `unit` is 1 for 8-bit text, 2 for UTF-16 LE.
void ExpectCrLfLines(const std::string& bytes, std::size_t unit, const std::string& where) {
    // ASSERT leaves this helper at once, so the substr below never starts before the first byte;
    // the file must hold at least one line end.
    ASSERT_GE(bytes.size(), 2 * unit) << where;
    // The UTF-16 LE line end is CR, NUL, LF, NUL; the explicit length keeps the embedded NULs,
    // which would otherwise end the literal.
    const std::string crlf = unit == 1 ? std::string("\r\n") : std::string("\r\0\n\0", 4);
    EXPECT_EQ(bytes.substr(bytes.size() - crlf.size()), crlf) << where << ": last line ends";
    // The scan steps by one code unit, so for UTF-16 it always reads the low byte of a unit and
    // never a byte split across two units.
    for (std::size_t i = 0; i + unit <= bytes.size(); i += unit) {
        // A UTF-16 unit with a non-zero high byte is neither CR nor LF even if its low byte is
        // 0x0D or 0x0A; U+010D, for one, has low byte 0x0D.
        const bool high = unit == 2 && bytes[i + 1] != 0;
        if (high)
            continue;
        if (bytes[i] == '\r') {
            // A CR must be followed by the LF unit; a CR as the very last unit gets a shorter
            // substr back and fails.
            EXPECT_EQ(bytes.substr(i + unit, unit), crlf.substr(unit)) << where << " at " << i;
        } else if (bytes[i] == '\n') {
            // A lone LF fails; the i >= unit test keeps an LF at the start of the file from
            // reading before the first byte.
            EXPECT_TRUE(i >= unit && bytes[i - unit] == '\r') << where << " at " << i;
        }
    }
}

// Reads a phonetic file as the candidate editor writes it: 8-bit text (UTF-8
// here) without a byte-order mark, CR LF line ends.
std::vector<std::u16string> ReadEditorFile(const std::string& name) {
    // Only EXPECT is used here, so a missing file yields an empty list and the caller's own checks
    // report it as well.
    const auto bytes = ReadFileBytes(SourceData() / "Tbl" / name);
    EXPECT_TRUE(bytes) << name << " is missing";
    if (!bytes)
        return {};
    EXPECT_NE(bytes->substr(0, 3), "\xEF\xBB\xBF") << name << " has a byte-order mark";
    EXPECT_TRUE(IsValidUtf8(*bytes)) << name;
    ExpectCrLfLines(*bytes, 1, name);
    // The byte-level checks run on the raw file; only then is it decoded and split into the lines
    // the parsers read.
    return SplitLines(DecodeText(*bytes));
}

// Lower-case digits are refused, so "$032e" does not parse although it names the same value as
// "$032E".
bool IsUpperHex(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// "$XXXX" (candidates) or "#$XXXX" (data codes): upper-case hexadecimal as the
// editor writes it.
std::optional<char16_t> ParseCode(std::u16string_view item, std::u16string_view prefix) {
    // Exactly four digits after the prefix: "$032E" passes with prefix "$" and "#$032E" with "#$",
    // while "$32E" and "$0032E" fail.
    if (item.size() != prefix.size() + 4 || item.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    unsigned code = 0;
    for (char16_t c : item.substr(prefix.size())) {
        if (!IsUpperHex(c))
            return std::nullopt;
        // Builds the value digit by digit; "032E" gives 0, 3, 3*16+2 = 50, then 50*16+14 = 814,
        // which is 0x032E.
        code = code * 16 + unsigned(c <= u'9' ? c - u'0' : c - u'A' + 10);
    }
    // Four hex digits top out at 0xFFFF, so the value always fits a char16_t.
    return char16_t(code);
}

using Candidates = std::map<char16_t, std::vector<char16_t>>; // trigger -> symbols

// Every line must count: one trigger, 1 to 9 coded candidates.
Candidates ParseCandidateFile(const std::string& name) {
    Candidates result;
    std::size_t lineNo = 0;
    // Meaningful only once a line has been accepted; the result.empty() test below stands in for
    // it on the first accepted line.
    std::size_t lastTriggerIndex = 0;
    for (const std::u16string& line : ReadEditorFile(name)) {
        const std::string where = name + " line " + std::to_string(++lineNo);
        const std::vector<std::u16string> items = SplitCommaText(line);
        // Counts the items first so a line with too many or too few items is reported but still
        // gets its trigger checked.
        const bool counts = items.size() >= 2 && items.size() <= kMaxCandidates + 1;
        EXPECT_TRUE(counts) << where << ": " << items.size() << " items";
        EXPECT_TRUE(!items.empty() && items[0].size() == 1) << where << ": one trigger character";
        const std::size_t index =
            items.empty() ? std::u16string_view::npos : kTriggers.find(items[0].front());
        EXPECT_NE(index, std::u16string_view::npos) << where << ": not a trigger key";
        // A bad line is skipped after being reported, so the rest of the file is still checked.
        if (!counts || index == std::u16string_view::npos)
            continue;
        const char16_t trigger = kTriggers[index];
        // The index must strictly grow, so a repeated trigger or one out of kTriggers order fails;
        // 'Q' (index 13) before 'A' (25) passes, the reverse does not.
        EXPECT_TRUE(result.empty() || index > lastTriggerIndex) << where << ": key order";
        lastTriggerIndex = index;
        // operator[] creates the trigger's entry even if none of its candidates parse, so that
        // trigger still counts in the map's size.
        std::vector<char16_t>& symbols = result[trigger];
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto code = ParseCode(items[i], u"$");
            EXPECT_TRUE(code) << where << " item " << i;
            if (!code)
                continue;
            // Catches a symbol offered twice under one trigger; repeats under different triggers
            // are caught only by the multiset comparison in FullSetOffersEveryBuiltinSymbolOnce.
            EXPECT_EQ(std::count(symbols.begin(), symbols.end(), *code), 0) << where;
            symbols.push_back(*code);
        }
    }
    return result;
}

using DataTexts = std::map<char16_t, std::array<std::u16string, 4>>; // code -> four texts

// Every line must count: a "#$XXXX" code and four texts, each symbol once.
DataTexts ParseDataFile(const std::string& name) {
    DataTexts result;
    std::size_t lineNo = 0;
    for (const std::u16string& line : ReadEditorFile(name)) {
        const std::string where = name + " line " + std::to_string(++lineNo);
        const std::vector<std::u16string> items = SplitCommaText(line);
        EXPECT_EQ(items.size(), 5u) << where;
        if (items.size() != 5)
            continue;
        const auto code = ParseCode(items[0], u"#$");
        EXPECT_TRUE(code) << where;
        if (!code)
            continue;
        // A second line for the same code is reported, then replaces the first one in the map.
        EXPECT_EQ(result.count(*code), 0u) << where << ": " << Hex(*code) << " twice";
        EXPECT_FALSE(items[1].empty()) << where;
        EXPECT_FALSE(items[2].empty()) << where;
        // The fourth item of the line (texts[2]) may be empty here; EveryOfferedSymbolHasData
        // demands all four texts only of VietIPADB.csv.
        EXPECT_FALSE(items[4].empty()) << where;
        result[*code] = {items[1], items[2], items[3], items[4]};
    }
    return result;
}

// A set, so a symbol offered under two triggers counts once; the full-set test uses a multiset to
// see such repeats.
std::set<char16_t> AllSymbols(const Candidates& candidates) {
    std::set<char16_t> all;
    for (const auto& [trigger, symbols] : candidates)
        all.insert(symbols.begin(), symbols.end());
    return all;
}

} // namespace

TEST(ShippedData, CandidateFilesNameOnlyRealSymbols) {
    // The names are copied into a std::string, so the comparison with "Viet_cand1.txt" below
    // compares text, not pointers.
    for (const std::string name : {"Viet_cand1.txt", "Ipa_cand_All.txt"}) {
        const Candidates candidates = ParseCandidateFile(name);
        EXPECT_FALSE(candidates.empty()) << name;
        for (char16_t code : AllSymbols(candidates)) {
            // An empty lookup result counts as a symbol the built-in table lacks.
            const bool known = !LookupBuiltinSymbol(code).empty();
            const bool engineMark = code == kToneThreeMark && name == "Viet_cand1.txt";
            EXPECT_TRUE(known || engineMark) << name << ": " << Hex(code);
        }
    }
}

TEST(ShippedData, FullSetOffersEveryBuiltinSymbolOnce) {
    const Candidates candidates = ParseCandidateFile("Ipa_cand_All.txt");
    std::multiset<char16_t> offered;
    for (const auto& [trigger, symbols] : candidates)
        offered.insert(symbols.begin(), symbols.end());
    std::multiset<char16_t> table;
    for (const BuiltinSymbol& row : BuiltinSymbols())
        table.insert(row.Code);
    // Multiset equality needs the same symbols with the same counts, so a missing symbol, an extra
    // one or one offered under two triggers all fail.
    EXPECT_EQ(offered, table);
    // Map keys come only from kTriggers, so equal sizes mean each trigger key has its own line.
    EXPECT_EQ(candidates.size(), kTriggers.size()) << "every trigger key offers something";
}

TEST(ShippedData, VietnameseSetOffersWhatTheIpaLineAndOtherTraditionsUse) {
    const std::set<char16_t> offered = AllSymbols(ParseCandidateFile("Viet_cand1.txt"));
    const std::u16string needed =
        u"ŋɲɣʰʂʒəɛɔɯː"                                  // letters of the IPA line
        u"\u0300\u032E\u0303\u0301\u0323\u0309"         // tone marks, and the hook of the spelling
        u"ɓɗʔɨɕʨʈ\u0361\u02E5\u02E6\u02E7\u02E8\u02E9"; // other transcriptions
    for (char16_t c : needed)
        EXPECT_EQ(offered.count(c), 1u) << Hex(c);
}

// Checks both directions: each offered symbol has a data line, and each data line names an offered
// symbol.
TEST(ShippedData, EveryOfferedSymbolHasData) {
    const DataTexts viet = ParseDataFile("VietIPADB.csv");
    const std::set<char16_t> vietOffered = AllSymbols(ParseCandidateFile("Viet_cand1.txt"));
    for (char16_t code : vietOffered)
        EXPECT_EQ(viet.count(code), 1u) << "VietIPADB.csv lacks " << Hex(code);
    for (const auto& [code, texts] : viet) {
        EXPECT_EQ(vietOffered.count(code), 1u) << "VietIPADB.csv: unused " << Hex(code);
        for (const std::u16string& text : texts)
            EXPECT_FALSE(text.empty()) << "VietIPADB.csv: " << Hex(code);
    }

    // The full-set data file says exactly what the built-in table says.
    const DataTexts full = ParseDataFile("IPAInfocsv2.csv");
    // The size check catches extra lines in the file, which the lookup loop below would not
    // notice.
    EXPECT_EQ(full.size(), BuiltinSymbols().size());
    for (const BuiltinSymbol& row : BuiltinSymbols()) {
        const auto it = full.find(row.Code);
        // ASSERT ends the test at the first missing code, so it->second below is never read from
        // end().
        ASSERT_NE(it, full.end()) << "IPAInfocsv2.csv lacks " << Hex(row.Code);
        // Built from the four texts in file order and compared with the table's entry as a whole.
        const SymbolInfo stored{it->second[0], it->second[1], it->second[2], it->second[3]};
        EXPECT_EQ(stored, row.Info) << Hex(row.Code);
    }
}

namespace {

const std::set<std::u16string> kQuestionTypes = {
    u"単語理解", u"Vocabulary_Building", u"空欄補充", u"Fill_in_the_Blank",
    u"作文問題", u"Composition",
};

// Any code unit at or above U+3000 counts as Japanese; Latin and precomposed Vietnamese letters
// all lie below it.
bool HasJapanese(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x3000; });
}

// The range is the combining diacritical marks block, which a decomposed Vietnamese letter would
// contain.
bool HasCombiningMark(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= 0x0300 && c <= 0x036F; });
}

// words counts only lines with six fields; japanese is true when every counted meaning has
// Japanese, which also holds for a book with no words (0 == 0).
struct SampleBook {
    std::u16string type;
    std::size_t words = 0;
    bool japanese = false;
};

// Reads one sample book by the word-book format and checks every line.
SampleBook ReadSampleBook(const fs::path& path) {
    SampleBook book;
    const std::string where = path.filename().string();
    const auto bytes = ReadFileBytes(path);
    EXPECT_TRUE(bytes) << where;
    if (!bytes)
        return book;
    // The UTF-16 LE byte-order mark, followed by an even number of bytes in all.
    EXPECT_EQ(bytes->substr(0, 2), "\xFF\xFE") << where;
    EXPECT_EQ(bytes->size() % 2, 0u) << where;
    // The two mark bytes are left out so the scan stays aligned on code units.
    ExpectCrLfLines(bytes->substr(2), 2, where);
    const std::vector<std::u16string> lines = SplitLines(DecodeText(*bytes));
    EXPECT_GE(lines.size(), 3u) << where;
    if (lines.size() < 3)
        return book;
    EXPECT_FALSE(lines[0].empty()) << where << ": title";
    book.type = lines[2];
    EXPECT_EQ(kQuestionTypes.count(book.type), 1u) << where << ": question type";
    const bool fillIn = book.type == u"空欄補充" || book.type == u"Fill_in_the_Blank";

    std::size_t japaneseMeanings = 0;
    // i is 0-based, while messages give i + 1 so they match the line numbers of the file.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string at = where + " line " + std::to_string(i + 1);
        const std::vector<std::u16string> fields = SplitCommaText(lines[i]);
        // A line without six fields is reported and not counted as a word.
        EXPECT_EQ(fields.size(), 6u) << at;
        if (fields.size() != 6)
            continue;
        ++book.words;
        // Checked on the raw line, and only its first character.
        EXPECT_EQ(lines[i].front(), u'"') << at << ": fields are quoted";
        EXPECT_FALSE(fields[0].empty()) << at;
        EXPECT_FALSE(HasCombiningMark(fields[0])) << at << ": Vietnamese is precomposed";
        EXPECT_FALSE(HasCombiningMark(fields[3])) << at;
        EXPECT_FALSE(fields[3].empty()) << at << ": meaning";
        // The sixth field holds the training result, which shipped books must leave empty.
        EXPECT_TRUE(fields[5].empty()) << at << ": no training result";
        if (fillIn) {
            // A fill-in question marks its blank with "___" in the second field.
            EXPECT_NE(fields[1].find(u"___"), std::u16string::npos) << at << ": blank";
            EXPECT_FALSE(HasCombiningMark(fields[1])) << at;
        }
        japaneseMeanings += HasJapanese(fields[3]) ? 1 : 0;
    }
    // With 30 words, 30 Japanese meanings give true, and 0 give false; 12 give false and fail the
    // check below.
    book.japanese = japaneseMeanings == book.words;
    EXPECT_TRUE(japaneseMeanings == 0 || book.japanese) << where << ": one meaning language";
    return book;
}

} // namespace

// Each folder must hold .utx books only, exactly one Japanese and one English book for each listed
// type, each with at least the minimum number of words.
TEST(ShippedData, SampleBooksReadCompletelyInBothLanguages) {
    // Question type (English name) -> fewest words a sample book of it holds.
    using Kinds = std::map<std::u16string, std::size_t>;
    const std::pair<const char*, Kinds> folders[] = {
        {"bookA", {{u"Vocabulary_Building", 30}, {u"Composition", 10}}},
        {"bookG", {{u"Fill_in_the_Blank", 15}}},
        {"bookS", {{u"Vocabulary_Building", 100}}},
    };
    // A book whose type is found here has a Japanese type name; the value is the English name of
    // the same type.
    const std::map<std::u16string, std::u16string> englishName = {
        {u"単語理解", u"Vocabulary_Building"},
        {u"空欄補充", u"Fill_in_the_Blank"},
        {u"作文問題", u"Composition"}};
    for (const auto& [folder, kinds] : folders) {
        std::set<std::pair<std::u16string, bool>> shipped; // (type, Japanese meanings)
        for (const fs::directory_entry& entry :
             fs::directory_iterator(SourceData() / "Shelf" / "Class0" / folder)) {
            EXPECT_EQ(entry.path().extension(), ".utx") << entry.path();
            const SampleBook book = ReadSampleBook(entry.path());
            const auto japanese = englishName.find(book.type);
            // A Japanese type name must go with Japanese meanings, and an English one with English
            // meanings.
            EXPECT_EQ(japanese != englishName.end(), book.japanese)
                << entry.path() << ": the question type is named in the meanings' language";
            const std::u16string type =
                japanese != englishName.end() ? japanese->second : book.type;
            const auto kind = kinds.find(type);
            EXPECT_NE(kind, kinds.end()) << entry.path() << ": question type";
            if (kind != kinds.end()) {
                EXPECT_GE(book.words, kind->second) << entry.path();
            }
            shipped.insert({type, book.japanese});
        }
        for (const auto& [type, minimum] : kinds) {
            // The minimum appears in the message only to tell the failing kind apart.
            EXPECT_EQ(shipped.count({type, true}), 1u) << folder << ": Japanese " << minimum;
            EXPECT_EQ(shipped.count({type, false}), 1u) << folder << ": English " << minimum;
        }
    }
}

// The product's own readers must take in as many lines as the test's reader, and the whole table
// must load.
TEST(ShippedData, ProductReadersTakeEveryLine) {
    const fs::path tbl = SourceData() / "Tbl";
    for (const char* name : {"Viet_cand1.txt", "Ipa_cand_All.txt"}) {
        const CandidateFileContent content = ReadCandidateFile(tbl / name);
        EXPECT_TRUE(content.found) << name;
        EXPECT_TRUE(content.error.empty()) << name;
        // ReadEditorFile gives the line count that the product reader must match.
        EXPECT_EQ(content.lines.size(), ReadEditorFile(name).size()) << name;
    }
    for (const char* name : {"VietIPADB.csv", "IPAInfocsv2.csv"}) {
        const DataFileContent content = ReadDataFile(tbl / name);
        EXPECT_TRUE(content.found) << name;
        // Each line the data reader counted must also have been kept.
        EXPECT_EQ(static_cast<int>(content.lines.size()), content.lineCount) << name;
    }
    EXPECT_TRUE(LoadPhoneticData(tbl)) << "the phonetic table loads without an error";
}

TEST(ShippedData, VocabularyBooksCarryTheEnginesReadings) {
    int books = 0;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(SourceData() / "Shelf" / "Class0")) {
        if (entry.path().extension() != ".utx")
            continue;
        const auto bytes = ReadFileBytes(entry.path());
        ASSERT_TRUE(bytes);
        const WordBookContent book = ParseWordBook(*bytes, 1);
        EXPECT_TRUE(book.hasHeader) << entry.path();
        EXPECT_EQ(book.skippedLines, 0) << entry.path();
        // Both language versions of a vocabulary book normalise to this English name and are
        // checked; other types are skipped.
        if (NormalizeQuestionType(book.header.QuestionTypeName, false) != u"Vocabulary_Building")
            continue;
        ++books;
        for (const WordEntry& word : book.words) {
            // Each stored IPA and kana field must equal what the engine derives now from the
            // Vietnamese field.
            const auto reading = viet::PronounceText(word.Vietnamese, {});
            ASSERT_TRUE(reading) << Utf16ToUtf8(word.Vietnamese);
            EXPECT_EQ(word.IPA, reading->ipa) << Utf16ToUtf8(word.Vietnamese);
            EXPECT_EQ(word.Kana, reading->kana) << Utf16ToUtf8(word.Vietnamese);
        }
    }
    // Four: the Japanese and English vocabulary books of bookA and bookS, since bookG holds none
    // and SampleBooksReadCompletelyInBothLanguages requires exactly one per language.
    EXPECT_EQ(books, 4);
}
