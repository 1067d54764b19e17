/*
 * Tests exchanging word lists with spreadsheet and flash-card files. ExportWords writes TSV behind
 * a flash-card header or CSV behind a header row. ImportWords reads many variants back into
 * numbered words and reports malformed input with its line. HardWords carries tabs, commas,
 * quotes, #$0D codes and lone surrogates that a round trip must keep. The CLI tests run the miraku
 * book subcommand through a shell: they export every sample book, import it back, and compare dump
 * output.
 */
#include "wordbook/WordExchange.h"
#include "lib/Utf.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"
#include "wordbook/WordBook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace miraku;
using miraku::test::ReadBytes;
using miraku::test::TempDir;
using miraku::test::WriteBytes;

namespace {

// No is left 0 here; Numbered fills it in before comparing.
WordEntry Word(std::u16string vi, std::u16string ipa, std::u16string kana, std::u16string ja,
               std::u16string note = {}, std::u16string sub = {}) {
    return {0,
            std::move(vi),
            std::move(ipa),
            std::move(kana),
            std::move(ja),
            std::move(note),
            std::move(sub)};
}

// Numbers the words from 1 in list order, the numbering ImportWords results are expected to carry.
std::vector<WordEntry> Numbered(std::vector<WordEntry> words) {
    for (size_t i = 0; i < words.size(); ++i)
        words[i].No = static_cast<int>(i + 1);
    return words;
}

/// Words whose fields carry everything the file forms must protect.
std::vector<WordEntry> HardWords() {
    // Only the first two words carry marks (0 and 1); the others keep the empty default. The
    // fourth word mixes a lone high and a lone low surrogate with a valid pair.
    return Numbered({
        Word(u"xin chào", u"sin˧˧ ʨaːw˨˩", u"シン チャオ", u"こんにちは", u"", u"0"),
        Word(u"a\tb", u"say \"hi\"", u"x,y", u"line one#$0Dline two", u"#not a header", u"1"),
        Word(u"\"quoted\"", u"", u"", u"trailing break#$0D", u" spaced "),
        Word(std::u16string(u"lone \xD800 high"), std::u16string(u"\xDC01"),
             std::u16string(u"pair \xD83D\xDE00"), u"", u"#$0D#$0D"),
    });
}

} // namespace

// TSV ends lines with LF and CSV with CR LF. A field holding a tab, quote, comma or break is
// quoted, with quotes doubled. #$0D is written as a real LF inside the quotes. The Result column
// is empty because neither word has a mark.
TEST(WordExchange, ExportWritesTheFlashCardHeaderAndQuotesFields) {
    const std::vector<WordEntry> words = Numbered({
        Word(u"cảm ơn", u"kaːm˧˩ ʔəːn˧˧", u"カム オン", u"ありがとう"),
        Word(u"a\tb", u"say \"hi\"", u"x,y", u"one#$0Dtwo"),
    });
    EXPECT_EQ(ExportWords(words, ExchangeFormat::Tsv),
              "#separator:tab\n#html:false\n#columns:Vietnamese\tIPA\tKana\tMeaning\tNote\tResult\n"
              "cảm ơn\tkaːm˧˩ ʔəːn˧˧\tカム オン\tありがとう\t\t\n"
              "\"a\tb\"\t\"say \"\"hi\"\"\"\t\"x,y\"\t\"one\ntwo\"\t\t\n");
    EXPECT_EQ(ExportWords(words, ExchangeFormat::Csv),
              "Vietnamese,IPA,Kana,Meaning,Note,Result\r\n"
              "cảm ơn,kaːm˧˩ ʔəːn˧˧,カム オン,ありがとう,,\r\n"
              "\"a\tb\",\"say \"\"hi\"\"\",\"x,y\",\"one\ntwo\",,\r\n");
}

// Both formats must give back HardWords exactly, numbering, codes and surrogates included.
// hasReadings must be set for these files.
TEST(WordExchange, ExportThenImportGivesTheSameWords) {
    for (const ExchangeFormat format : {ExchangeFormat::Tsv, ExchangeFormat::Csv}) {
        SCOPED_TRACE(format == ExchangeFormat::Csv ? "csv" : "tsv");
        const ImportedWords back = ImportWords(ExportWords(HardWords(), format), format);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.words, HardWords());
        EXPECT_TRUE(back.hasReadings);
    }
}

// Columns are found by an English header row in any case, a Japanese header row or a #columns
// line, and otherwise by position: two columns are Vietnamese and meaning, six are a full row.
// Tags, notetype and deck columns are dropped, and a mark other than the known ones is emptied. In
// HTML fields, <br> becomes #$0D, entities are decoded and tags removed.
TEST(WordExchange, ImportsWhatSpreadsheetsAndFlashCardProgramsWrite) {
    const WordEntry hello = Word(u"xin chào", u"", u"", u"こんにちは");
    const WordEntry thanks = Word(u"cảm ơn", u"", u"", u"ありがとう");
    struct Case {
        const char* name;
        std::string_view bytes;
        ExchangeFormat format;
        std::vector<WordEntry> words;
    } cases[] = {
        {"two columns by position, CR LF, BOM",
         "\xEF\xBB\xBFxin chào\tこんにちは\r\ncảm ơn\tありがとう\r\n",
         ExchangeFormat::Tsv,
         {hello, thanks}},
        {"English header row in any case, columns in another order",
         "MEANING,vietnamese\nこんにちは,xin chào\n",
         ExchangeFormat::Csv,
         {hello}},
        {"Japanese header row",
         "ベトナム語,意味,備考\ncảm ơn,ありがとう,丁寧\n",
         ExchangeFormat::Csv,
         {Word(u"cảm ơn", u"", u"", u"ありがとう", u"丁寧")}},
        {"#columns line with extra header lines and a tags column",
         "#separator:tab\n#html:false\n#deck:Viet\n#columns:Meaning\tVietnamese\tTags\n"
         "こんにちは\txin chào\tgreeting\n",
         ExchangeFormat::Tsv,
         {hello}},
        {"a semicolon separator named in the file",
         "#separator:semicolon\nxin chào;こんにちは\n",
         ExchangeFormat::Csv,
         {hello}},
        {"notetype and deck columns by position",
         "#separator:tab\n#notetype column:1\n#deck column:2\nBasic\tViet\txin chào\tこんにちは\n",
         ExchangeFormat::Tsv,
         {hello}},
        {"HTML fields",
         "#separator:tab\n#html:true\nxin chào\tこんにちは<br>&amp; <b>hi</b>\n",
         ExchangeFormat::Tsv,
         {Word(u"xin chào", u"", u"", u"こんにちは#$0D& hi")}},
        {"quoted CR LF, CR and LF line breaks are one stored break each",
         "\"a\r\nb\rc\nd\",x\n",
         ExchangeFormat::Csv,
         {Word(u"a#$0Db#$0Dc#$0Dd", u"", u"", u"x")}},
        {"blank rows are skipped, missing fields stay empty",
         "\n\nxin chào\t\t\tこんにちは\n\t\t\n",
         ExchangeFormat::Tsv,
         {hello}},
        {"full rows by position with a result mark and an unknown mark",
         "a,b,c,d,e,1\nf,g,h,i,j,x\n",
         ExchangeFormat::Csv,
         {Word(u"a", u"b", u"c", u"d", u"e", u"1"), Word(u"f", u"g", u"h", u"i", u"j")}},
        {"no final line break", "xin chào,こんにちは", ExchangeFormat::Csv, {hello}},
        {"UTF-16 with a byte-order mark, as spreadsheets save Unicode text",
         std::string_view("\xFF\xFEx\0i\0n\0\t\0\x93\x30\n\0", 14),
         ExchangeFormat::Tsv,
         {Word(u"xin", u"", u"", u"ん")}},
        {"CP932 from a Japanese spreadsheet",
         "xin,\x82\xA0\r\n",
         ExchangeFormat::Csv,
         {Word(u"xin", u"", u"", u"あ")}},
    };
    // The expected words are numbered here, so ImportWords must number from 1 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedWords got = ImportWords(c.bytes, c.format);
        ASSERT_TRUE(got) << got.error;
        EXPECT_EQ(got.words, Numbered(c.words));
    }
}

// errorLine is 1-based, and the message starts with "line N: ". An unclosed quote is reported at
// the line where it opens, and a missing Vietnamese column at the header line.
TEST(WordExchange, MalformedFilesNameTheirLine) {
    struct Case {
        std::string_view bytes;
        int line;
    } cases[] = {
        {"a,b\n\"open,c\nd,e\n", 2},             // the quote never closes
        {"a,b\nc,\"d\"e\n", 2},                  // text after a closing quote
        {"Vietnamese,Meaning\na,b\nc,d,e\n", 3}, // more fields than named columns
        {"Meaning,Note\nx,y\n", 1},              // no Vietnamese column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ImportedWords got = ImportWords(c.bytes, ExchangeFormat::Csv);
        EXPECT_FALSE(got);
        EXPECT_EQ(got.errorLine, c.line);
        // rfind from position 0 can only match at the start, so this checks for a prefix.
        EXPECT_EQ(got.error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << got.error;
    }
}

// The extension is compared without regard to case, and .txt is read as TSV.
TEST(WordExchange, FormatFollowsTheFileName) {
    EXPECT_EQ(ExchangeFormatOf("words.CSV"), ExchangeFormat::Csv);
    EXPECT_EQ(ExchangeFormatOf("words.tsv"), ExchangeFormat::Tsv);
    EXPECT_EQ(ExchangeFormatOf("words.txt"), ExchangeFormat::Tsv);
}

// ------------------------------------------------------------------- CLI

namespace {

using CliRun = test::CommandRun;

/// Runs `miraku book …`; its error output comes with the standard output.
CliRun RunBook(const std::string& args) {
    // The redirect folds standard error into out, so tests can search failure messages there.
    return test::RunCommand(test::MirakuProgram().string() + " book " + args + " 2>&1");
}

// Single quotes keep each path one shell word, spaces included.
std::string Q(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Falls back to the relative data/Shelf when MIRAKU_SOURCE_DATA is unset.
fs::path SampleShelf() {
    const char* root = std::getenv("MIRAKU_SOURCE_DATA");
    return fs::path(root ? root : "data") / "Shelf";
}

} // namespace

// Each .utx sample is exported in both forms and imported with --force over the same back.utx. The
// dumps are then compared from their first line break on, because the import gets the title T.
TEST(CliBookExchange, EverySampleBookGoesOutAndBackInUnchanged) {
    TempDir dir;
    int books = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SampleShelf())) {
        if (entry.path().extension() != ".utx")
            continue;
        ++books;
        for (const char* form : {"tsv", "csv"}) {
            SCOPED_TRACE(entry.path().string() + " " + form);
            const fs::path out = dir / (std::string("words.") + form);
            const CliRun exported =
                RunBook("export " + Q(entry.path()) + (form[0] == 'c' ? " --csv" : ""));
            ASSERT_EQ(exported.status, 0) << exported.out;
            WriteBytes(out, exported.out);
            const fs::path book = dir / "back.utx";
            const CliRun imported =
                RunBook("import " + Q(out) + " --title T --force -o " + Q(book));
            ASSERT_EQ(imported.status, 0) << imported.out;
            const std::string original = RunBook("dump " + Q(entry.path())).out;
            const std::string again = RunBook("dump " + Q(book)).out;
            // The words are the same byte for byte; only the header line differs.
            EXPECT_EQ(original.substr(original.find('\n')), again.substr(again.find('\n')));
        }
    }
    // Makes sure that at least one sample book was found, so an empty shelf cannot pass.
    EXPECT_GT(books, 0);
}

// --type FB must store 空欄補充, and the word gets a Kana reading. A second import onto the same book
// without --force exits 1 and leaves the file byte-identical.
TEST(CliBookExchange, ImportFillsReadingsAndKeepsExistingBooks) {
    TempDir dir;
    WriteBytes(dir / "two.csv", "xin chào,こんにちは\n");
    const fs::path book = dir / "new.utx";
    ASSERT_EQ(
        RunBook("import " + Q(dir / "two.csv") + " --title 'My words' --type FB -o " + Q(book))
            .status,
        0);
    std::optional<WordBookContent> read = ParseWordBook(ReadBytes(book), 1);
    ASSERT_TRUE(read && read->hasHeader);
    EXPECT_EQ(read->header.Title, u"My words");
    EXPECT_EQ(read->header.QuestionTypeName, u"空欄補充");
    ASSERT_EQ(read->words.size(), 1u);
    EXPECT_FALSE(read->words[0].Kana.empty());
    EXPECT_TRUE(read->words[0].IPA.empty()); // a fill-in-the-blank book keeps its IPA field

    const std::string before = ReadBytes(book);
    const CliRun again = RunBook("import " + Q(dir / "two.csv") + " --title X -o " + Q(book));
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(ReadBytes(book), before);
}

TEST(CliBookExchange, AMalformedImportWritesNothing) {
    TempDir dir;
    WriteBytes(dir / "bad.tsv", "a\tb\nc\t\"never closed\n");
    const CliRun run =
        RunBook("import " + Q(dir / "bad.tsv") + " --title T -o " + Q(dir / "x.utx"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("line 2"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(dir / "x.utx"));
    EXPECT_EQ(RunBook("import " + Q(dir / "bad.tsv") + " -o " + Q(dir / "x.utx")).status, 2);
    EXPECT_EQ(RunBook("export " + Q(dir / "bad.tsv")).status, 1); // not a word book
    EXPECT_EQ(RunBook("import " + Q(dir / "bad.tsv") + " --title T --type ZZ -o x").status, 2);
}
