// `miraku read` as a script uses it: the built program, text on standard input.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

using miraku::test::TempDir;
using miraku::test::WriteBytes;

namespace {

struct CommandRun {
    int status = -1;
    std::string out;
};

// Where the built `miraku` is: MIRAKU_BIN as the test run sets it, else the
// folder of this test program, which the build shares with it.
std::filesystem::path BinFolder() {
    if (const char* bin = std::getenv("MIRAKU_BIN"))
        return bin;
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

bool HaveMiraku() {
    return std::filesystem::exists(BinFolder() / "miraku");
}

// Runs `miraku read <options>` on `input`.
CommandRun ReadCommand(const std::string& options, const std::string& input) {
    TempDir dir;
    WriteBytes(dir / "in.txt", input);
    std::string command = "'";
    command += (BinFolder() / "miraku").string();
    command += "' read " + options + " < '" + (dir / "in.txt").string() + "' 2>/dev/null";
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.out.append(chunk, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#define SKIP_WITHOUT_BIN()                                                                         \
    if (!HaveMiraku())                                                                             \
    GTEST_SKIP() << "miraku not built beside the tests"

} // namespace

TEST(CliRead, OneReadingPerLine) {
    SKIP_WITHOUT_BIN();
    const CommandRun run = ReadCommand("", "Xin chào!\r\n!!!\n! ?\nba\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "sin ca\xCC\x80w\tシン チャオ↘\n\n\t\nbaː\tバー\n");
}

TEST(CliRead, LastLineWithoutBreakAndEmptyInput) {
    SKIP_WITHOUT_BIN();
    EXPECT_EQ(ReadCommand("", "ba").out, "baː\tバー\n");
    const CommandRun empty = ReadCommand("", "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(CliRead, ByteOrderMarkIsNotText) {
    SKIP_WITHOUT_BIN();
    EXPECT_EQ(ReadCommand("", "\xEF\xBB\xBFXin\nba\n").out, "sin\tシン\nbaː\tバー\n");
    EXPECT_EQ(ReadCommand("--whole", "\xEF\xBB\xBFXin\n").out, "sin\tシン\n");
    // Only a mark at the very start goes.
    EXPECT_EQ(ReadCommand("", "ba\n\xEF\xBB\xBF\n").out, "baː\tバー\n\xEF\xBB\xBF\t\xEF\xBB\xBF\n");
}

TEST(CliRead, SouthAndTheReadingsOfV) {
    SKIP_WITHOUT_BIN();
    EXPECT_EQ(ReadCommand("--south --sv 0", "vẽ\n").out, "ʒɛ\xCC\x83ː\tジェ～\n");
    EXPECT_EQ(ReadCommand("--sv 1 --south", "vẽ\n").out, "jɛ\xCC\x83ː\tイェ～\n");
    EXPECT_EQ(ReadCommand("--south", "vẽ\n").out, "vɛ\xCC\x83ː\tヴェ～\n");
    EXPECT_EQ(ReadCommand("--sv 0", "vẽ\n").out, "vɛ\xCC\x83ː\tヴェ～\n");
}

TEST(CliRead, WholeInputAsOneText) {
    SKIP_WITHOUT_BIN();
    EXPECT_EQ(ReadCommand("--whole", "ba\r\nbà\n\n").out, "baː ba\xCC\x80ː\tバー バー↘\n");
    EXPECT_EQ(ReadCommand("--whole", "!!!\n").out, "\n");
}

TEST(CliRead, BadOptionsFail) {
    SKIP_WITHOUT_BIN();
    for (const char* options : {"--sv 3", "--sv", "--sv x", "--north", "extra"}) {
        const CommandRun run = ReadCommand(options, "ba\n");
        EXPECT_NE(run.status, 0) << options;
        EXPECT_EQ(run.out, "") << options;
    }
}

TEST(CliRead, BrokenUtf8StillReads) {
    SKIP_WITHOUT_BIN();
    const CommandRun run = ReadCommand("", std::string("ba \xFF\xC3\n\0x\n", 9));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 4), "baː");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}
