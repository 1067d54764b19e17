#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;
using miraku::test::ReadBytes;

namespace {

fs::path Fixture(std::string_view name) {
    const char* root = std::getenv("MIRAKU_TEST_DATA");
    return fs::path(root ? root : "tests/data") / "wordbook" / name;
}

struct CliRun {
    int status = -1;
    std::string out;
};

/// Runs `miraku book …` and collects its standard output and exit status.
CliRun RunBook(const std::string& args) {
    const char* bin = std::getenv("MIRAKU_BIN");
    const std::string command =
        (fs::path(bin ? bin : "bin") / "miraku").string() + " book " + args + " 2>/dev/null";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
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
        const CliRun run = RunBook("dump " + Quoted(Fixture(c.file)) + " " + c.options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, ReadBytes(Fixture(c.expected)));
    }
}

TEST(CliBookDump, OptionsShortFilesAndErrors) {
    const CliRun zero = RunBook("dump --trsmode 0 --english " + Quoted(Fixture("canonical.utx")));
    EXPECT_EQ(zero.status, 0);
    EXPECT_TRUE(zero.out.starts_with("{\"title\":\"Bài 1, \\\"chào\\\"\",\"group\":\"Nhóm "
                                     "A\",\"type\":\"Vocabulary_Building\"}\n"));
    EXPECT_EQ(zero.out.find("\"sub\":\"1\""), std::string::npos);

    const CliRun shortFile = RunBook("dump " + Quoted(Fixture("two_lines.utx")));
    EXPECT_EQ(shortFile.status, 0);
    EXPECT_EQ(shortFile.out, "{\"title\":\"\",\"group\":\"\",\"type\":\"単語理解\"}\n");

    EXPECT_NE(RunBook("dump " + Quoted(Fixture("missing.utx"))).status, 0);
    EXPECT_NE(RunBook("dump " + Quoted(Fixture(""))).status, 0); // a folder
    EXPECT_EQ(RunBook("dump").status, 2);
    EXPECT_EQ(RunBook("dump a b").status, 2);
    EXPECT_EQ(RunBook("dump --trsmode x " + Quoted(Fixture("canonical.utx"))).status, 2);
    EXPECT_EQ(RunBook("shred x").status, 2);
}
