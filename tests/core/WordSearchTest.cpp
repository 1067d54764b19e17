/*
 * Tests the word book search over a folder of .utx files, taken from MIRAKU_TEST_DATA or else
 * tests/data, and over one book's bytes. Hits are turned into "file:number" strings, with "*"
 * before the number for an exact match, so each case states the expected order in one vector. The
 * cases pin down which lines count as words, how fields are split and decoded, and that matching
 * is case-sensitive, runs on the stored text and does not treat precomposed and decomposed letters
 * as equal. The last test checks the folder listing's filter and order.
 */
#include "wordbook/WordSearch.h"

#include "lib/TextFile.h"
#include "support/TempDir.h"
#include "wordbook/FolderFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace miraku;
namespace fs = std::filesystem;

namespace {

fs::path SearchFolder() {
    const char* root = std::getenv("MIRAKU_TEST_DATA");
    // The fallback is relative, so it resolves against the working directory the tests run in.
    return fs::path(root ? root : "tests/data") / "wordbook" / "search";
}

/// A hit as "file:number" with "*" for an exact hit, for compact expectations.
std::vector<std::string> Rows(const std::vector<SearchHit>& hits) {
    std::vector<std::string> rows;
    for (const SearchHit& hit : hits) {
        std::string row(hit.fileName.begin(), hit.fileName.end()); // ASCII names
        rows.push_back(row + ":" + (hit.exact ? "*" : "") + std::to_string(hit.no));
    }
    return rows;
}

std::string Book(std::u16string_view text) {
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

} // namespace

TEST(WordSearch, FindsHitsInTheFolderExactOnTop) {
    // The field index picks the column searched: 0 is Vietnamese, 3 the meaning and 4 the note.
    struct Case {
        const char* name;
        int field;
        std::u16string text;
        std::vector<std::string> rows;
    } cases[] = {
        // Exact hits above partial ones, the last exact hit found on top;
        // "Hello" is another case, the five-field line is skipped, the
        // seven-field line is a word, the blank line still counts.
        {"whole meaning",
         3,
         u"hello",
         {"B_greetings.utx:*1", "a_greetings.utx:*7", "a_greetings.utx:*1", "a_greetings.utx:2",
          "a_greetings.utx:6", "e_nobom.utx:1"}},
        {"other letter case", 3, u"HELLO", {}},
        {"typed quote against a stored #$22", 3, u"say \"hello\"", {}},
        {"the stored code itself", 3, u"say #$22hello#$22", {"a_greetings.utx:*6"}},
        {"precomposed",
         0,
         u"chào",
         {"a_greetings.utx:*2", "a_greetings.utx:1", "B_greetings.utx:1"}},
        {"decomposed", 0, u"cha\u0300o", {"a_greetings.utx:*8"}},
        {"note field, five-field line skipped", 4, u"field", {"a_greetings.utx:7"}},
        {"field out of range searches Vietnamese", 7, u"một", {"a_greetings.utx:*7"}},
        {"a text not found", 3, u"goodbye", {}},
        {"empty text", 3, u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(SearchWordBooks(SearchFolder(), c.field, c.text)), c.rows) << c.name;
}

TEST(WordSearch, HitCarriesTitleAndDecodedFields) {
    // Matching uses the stored "#$22" code, but the hit's fields come back decoded, so fields[3]
    // holds real quotes.
    const std::vector<SearchHit> hits = SearchWordBooks(SearchFolder(), 4, u"quoted");
    ASSERT_EQ(hits.size(), 1u);
    const SearchHit& hit = hits[0];
    EXPECT_EQ(hit.title, u"Greetings");
    EXPECT_EQ(hit.fields[0], u"cảm ơn");
    EXPECT_EQ(hit.fields[3], u"say \"hello\"");
    EXPECT_EQ(hit.fields[4], u"quoted");
    // Exact hits are shown with "*" before their number.
    EXPECT_EQ(HitNumberText(hit), u"*6");
    SearchHit exact;
    exact.no = 12;
    exact.exact = true;
    EXPECT_EQ(HitNumberText(exact), u"*12");
}

TEST(WordSearch, BookBytesByTheReadingRules) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"two lines only", Book(u"T\r\n\"x\",\"\",\"\",\"x\",\"\",\"\"\r\n"), u"x", {}},
        {"a lone CR and a lone LF end lines",
         Book(u"T\rG\nVB\r\n\"a\",\"\",\"\",\"\",\"\",\"\"\r\"x\",\"\",\"\",\"\",\"\",\"\"\n"),
         u"x",
         {"f:*2"}},
        {"a doubled quote inside a quoted field is one quote",
         Book(u"T\r\nG\r\nVB\r\n\"say \"\"hi\"\"\",\"\",\"\",\"\",\"\",\"\"\r\n"),
         u"say \"hi\"",
         {"f:*1"}},
        {"the header is not searched, blank lines count",
         Book(u"x\r\nx\r\nx\r\n\r\n\"x\",\"\",\"\",\"\",\"\",\"\"\r\n"),
         u"x",
         {"f:*2"}},
        {"unquoted fields split at blanks",
         Book(u"T\r\nG\r\nVB\r\nab cd,e,f,g,h,i\r\n"),
         u"ab",
         {"f:*1"}},
        {"a match across two code units is no match",
         Book(u"T\r\nG\r\nVB\r\n\"\u4100\u4100\",\"\",\"\",\"\",\"\",\"\"\r\n"),
         u"\u0041",
         {}},
    };
    for (const Case& c : cases) {
        // SearchResults gathers the hits of each book searched into it, and take() hands them
        // over.
        SearchResults results;
        SearchWordBookBytes(c.bytes, u"f", 0, c.text, results);
        EXPECT_EQ(Rows(results.take()), c.rows) << c.name;
    }
}

TEST(WordSearch, MissingFolderFindsNothing) {
    EXPECT_TRUE(SearchWordBooks(SearchFolder() / "missing", 3, u"hello").empty());
}

TEST(FolderFiles, SortedWithoutCaseThenWithCase) {
    test::TempDir dir;
    for (const char* name : {"b.utx", "B.utx", "a.utx", "C.utx", "notes.txt"})
        test::WriteBytes(dir / name, "x");
    // A directory named like a book must not be listed.
    fs::create_directory(dir / "folder.utx");
    std::vector<std::u16string> names;
    for (const FolderFile& f : ListFolderFiles(dir.path(), u".utx"))
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a.utx", u"B.utx", u"b.utx", u"C.utx"}));
    // Without a suffix all five files are listed, but the directory still is not.
    EXPECT_EQ(ListFolderFiles(dir.path()).size(), 5u);
}
