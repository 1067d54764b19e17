/*
 * Runs the built program's book commands through the shell and checks standard output and exit
 * status. dump prints a word book as JSON lines and is compared with fixture files; annotate
 * rewrites a book in place, filling empty readings, and is checked by parsing the rewritten file
 * against viet::PronounceText; search prints hits across a folder of books. Missing or extra
 * arguments and bad options exit with 2, unreadable input with another non-zero status, and
 * annotate runs that fail must leave the book's bytes and mode unchanged.
 */
#include "engine/UViet.h"
#include "lib/FieldCodec.h"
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
using miraku::test::ReadBytes;

namespace {

fs::path Fixture(std::string_view name) {
    // MIRAKU_TEST_DATA lets the test run point at the data folder; otherwise a path relative to
    // the working folder is used.
    const char* root = std::getenv("MIRAKU_TEST_DATA");
    return fs::path(root ? root : "tests/data") / "wordbook" / name;
}

using CliRun = miraku::test::CommandRun;

/// Runs `miraku book …` and collects its standard output and exit status.
CliRun RunBook(const std::string& args) {
    // Standard error is thrown away, so only standard output is compared.
    return miraku::test::RunCommand(miraku::test::MirakuProgram().string() + " book " + args +
                                    " 2>/dev/null");
}

std::string Quoted(const fs::path& path) {
    // Single quotes stop the shell from splitting or expanding spaces and other special bytes in
    // the path.
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

} // namespace

TEST(CliBookDump, PrintsTheBookAsJsonLines) {
    struct Case {
        const char* file;
        const char* options;
        const char* expected;
    } cases[] = {
        {"canonical.utx", "", "canonical.jsonl"},
        {"controls.utx", "--english", "controls_english.jsonl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Options come after the file name here and before it elsewhere, so dump takes them in
        // either place.
        const CliRun run = RunBook("dump " + Quoted(Fixture(c.file)) + " " + c.options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, ReadBytes(Fixture(c.expected)));
    }
}

TEST(CliBookDump, OptionsShortFilesAndErrors) {
    // With --trsmode 0 and --english the first line is the header object with the title's quotes
    // escaped, and no word line carries "sub":"1".
    const CliRun zero = RunBook("dump --trsmode 0 --english " + Quoted(Fixture("canonical.utx")));
    EXPECT_EQ(zero.status, 0);
    EXPECT_TRUE(zero.out.starts_with("{\"title\":\"Bài 1, \\\"chào\\\"\",\"group\":\"Nhóm "
                                     "A\",\"type\":\"Vocabulary_Building\"}\n"));
    EXPECT_EQ(zero.out.find("\"sub\":\"1\""), std::string::npos);
    // The "--trsmode=0" form gives the same output as a separate value.
    EXPECT_EQ(RunBook("dump --trsmode=0 --english " + Quoted(Fixture("canonical.utx"))).out,
              zero.out);

    // A book of only two lines prints just a header with empty title and group and the default
    // type text.
    const CliRun shortFile = RunBook("dump " + Quoted(Fixture("two_lines.utx")));
    EXPECT_EQ(shortFile.status, 0);
    EXPECT_EQ(shortFile.out, "{\"title\":\"\",\"group\":\"\",\"type\":\"単語理解\"}\n");

    // Any file name the system allows, and any bytes, are read.
    miraku::test::TempDir dir;
    // A file name made of raw bytes still reads the same book as the fixture.
    miraku::test::WriteBytes(dir / "b\xFF\x80.utx", ReadBytes(Fixture("canonical.utx")));
    EXPECT_EQ(RunBook("dump " + Quoted(dir / "b\xFF\x80.utx")).out,
              ReadBytes(Fixture("canonical.jsonl")));
    EXPECT_EQ(RunBook("dump " + Quoted(Fixture("garbage.bin"))).status, 0);

    EXPECT_NE(RunBook("dump " + Quoted(Fixture("missing.utx"))).status, 0);
    // Fixture("") is the wordbook folder itself, which dump must refuse.
    EXPECT_NE(RunBook("dump " + Quoted(Fixture(""))).status, 0); // a folder
    // Missing or extra arguments, a non-numeric or empty --trsmode and an unknown subcommand all
    // exit with 2.
    EXPECT_EQ(RunBook("dump").status, 2);
    EXPECT_EQ(RunBook("dump a b").status, 2);
    EXPECT_EQ(RunBook("dump --trsmode x " + Quoted(Fixture("canonical.utx"))).status, 2);
    EXPECT_EQ(RunBook("dump --trsmode= " + Quoted(Fixture("canonical.utx"))).status, 2);
    EXPECT_EQ(RunBook("shred x").status, 2);
}

TEST(CliBookAnnotate, FillsOnlyEmptyReadingsAndKeepsTheRest) {
    using namespace miraku;
    struct Case {
        const char* type;
        bool fillsIpa;
    } cases[] = {{"単語理解", true}, {"Fill_in_the_Blank", false}, {"odd type", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        test::TempDir dir;
        const WordBookHeader header{u"T", u"G", Utf8ToUtf16(c.type)};
        // Word 1 has spaces around its text and both readings empty, word 2 already has IPA, word
        // 3 already has Kana, and word 4 is text with nothing to read.
        const std::vector<WordEntry> words = {
            {1, u" cảm ơn ", u"", u"", u"thanks", u"n", u"1"},
            {2, u"xin chào", u"kept ipa", u"", u"hello", u"", u"0"},
            {3, u"tôi", u"", u"kept kana", u"I", u"", u""},
            {4, u"...", u"", u"", u"nothing to read", u"", u""},
        };
        ASSERT_TRUE(WriteWordBookFile(dir / "b.utx", header, words, 1));
        const CliRun run = RunBook("annotate --south --sv 1 " + Quoted(dir / "b.utx"));
        EXPECT_EQ(run.status, 0);

        const WordBookContent after = ParseWordBook(ReadBytes(dir / "b.utx"), 1);
        ASSERT_TRUE(after.hasHeader);
        EXPECT_EQ(after.header, header); // line 3 is not rewritten
        ASSERT_EQ(after.words.size(), words.size());
        // The expected readings use the options the command was given, South and 1, on the trimmed
        // text, since the stored Vietnamese keeps its spaces.
        const viet::ReadingOptions south{viet::Dialect::South, 1};
        const auto thanks = viet::PronounceText(u"cảm ơn", south);
        const auto hello = viet::PronounceText(u"xin chào", south);
        ASSERT_TRUE(thanks && hello);
        EXPECT_EQ(after.words[0].Kana, TrimText(thanks->kana));
        // IPA is stored with its line breaks encoded, Kana only trimmed.
        EXPECT_EQ(after.words[0].IPA, c.fillsIpa ? EncodeLineBreaks(TrimText(thanks->ipa)) : u"");
        EXPECT_EQ(after.words[1].IPA, u"kept ipa");
        EXPECT_EQ(after.words[1].Kana, TrimText(hello->kana));
        EXPECT_EQ(after.words[2].Kana, u"kept kana");
        // Every column annotate does not fill is the same as written.
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(after.words[i].Vietnamese, words[i].Vietnamese);
            EXPECT_EQ(after.words[i].Japanese, words[i].Japanese);
            EXPECT_EQ(after.words[i].Note, words[i].Note);
            EXPECT_EQ(after.words[i].Sub, words[i].Sub);
        }
    }
}

TEST(CliBookAnnotate, RefusesWhatIsNotAWordBook) {
    miraku::test::TempDir dir;
    // A two-line file, a missing file and a file with a seventh field fail and are left unchanged;
    // --sv without its number is a usage error, 2.
    miraku::test::WriteBytes(dir / "short.utx", ReadBytes(Fixture("two_lines.utx")));
    EXPECT_NE(RunBook("annotate " + Quoted(dir / "short.utx")).status, 0);
    EXPECT_EQ(ReadBytes(dir / "short.utx"), ReadBytes(Fixture("two_lines.utx")));
    EXPECT_NE(RunBook("annotate " + Quoted(dir / "missing.utx")).status, 0);
    // Lines that are not words would be lost by the rewrite.
    miraku::test::WriteBytes(dir / "odd.utx", ReadBytes(Fixture("seventh_field.utx")));
    EXPECT_NE(RunBook("annotate " + Quoted(dir / "odd.utx")).status, 0);
    EXPECT_EQ(ReadBytes(dir / "odd.utx"), ReadBytes(Fixture("seventh_field.utx")));
    EXPECT_EQ(RunBook("annotate --sv " + Quoted(dir / "short.utx")).status, 2);
}

TEST(CliBookSearch, PrintsOneLinePerHitInListOrder) {
    const std::string folder = Quoted(Fixture("search"));
    const CliRun run = RunBook("search " + folder + " hello");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadBytes(Fixture("search_hello.jsonl")));
    // Field 3 is what search uses without --field, and the option may also come after the folder
    // and before "--".
    EXPECT_EQ(RunBook("search --field 3 " + folder + " hello").out, run.out);
    EXPECT_EQ(RunBook("search " + folder + " --field=3 -- hello").out, run.out);

    // --field 0 searches the Vietnamese text; each hit line names the file, title and row number,
    // whether the match is exact, and the row's fields with JSON escaping.
    const CliRun viet = RunBook("search " + folder + " --field 0 'cảm ơn'");
    EXPECT_EQ(viet.out, "{\"file\":\"a_greetings.utx\",\"title\":\"Greetings\",\"no\":6,"
                        "\"exact\":true,\"vietnamese\":\"cảm ơn\",\"ipa\":\"\",\"kana\":\"\","
                        "\"meaning\":\"say \\\"hello\\\"\",\"note\":\"quoted\"}\n");
    // A text starting with dashes after "--"; no hit and an empty text print nothing.
    EXPECT_EQ(RunBook("search " + folder + " -- --hello").out, "");
    EXPECT_EQ(RunBook("search " + folder + " goodbye").out, "");
    const CliRun empty = RunBook("search " + folder + " ''");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(CliBookSearch, Errors) {
    const std::string folder = Quoted(Fixture("search"));
    // A missing folder or a file in a folder's place exits with 1; a missing or extra text,
    // --field 5 or -1, and the dump option --trsmode exit with 2.
    EXPECT_EQ(RunBook("search " + Quoted(Fixture("search") / "missing") + " hello").status, 1);
    EXPECT_EQ(RunBook("search " + Quoted(Fixture("canonical.utx")) + " hello").status, 1);
    EXPECT_EQ(RunBook("search " + folder).status, 2);
    EXPECT_EQ(RunBook("search " + folder + " a b").status, 2);
    EXPECT_EQ(RunBook("search --field 5 " + folder + " hello").status, 2);
    EXPECT_EQ(RunBook("search --field -1 " + folder + " hello").status, 2);
    EXPECT_EQ(RunBook("search --trsmode 1 " + folder + " hello").status, 2);
}

TEST(CliBookAnnotate, LeavesABookTheUserProtectedAsItIs) {
    using namespace miraku;
    test::TempDir dir;
    const fs::path book = dir / "b.utx";
    ASSERT_TRUE(WriteWordBookFile(book, {u"T", u"G", u"単語理解"},
                                  {{1, u"xin chào", u"", u"", u"hello", u"", u""}}, 1));
    const std::string before = ReadBytes(book);
    // The book is made read-only for everyone; annotate must exit 1 and leave both bytes and
    // permissions as they were.
    fs::permissions(book, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(RunBook("annotate " + Quoted(book)).status, 1);
    EXPECT_EQ(ReadBytes(book), before);
    EXPECT_EQ(fs::status(book).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}
