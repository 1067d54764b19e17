// `miraku read` as a script uses it: the built program, text on standard input.
#include "support/CommandRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using miraku::test::TempDir;
using miraku::test::WriteBytes;

namespace {

using miraku::test::CommandRun;

// Where the built `miraku` is: MIRAKU_BIN as the test run sets it, else the
// folder of this test program, which the build shares with it.
std::filesystem::path BinFolder() {
    // MIRAKU_BIN comes first; otherwise /proc/self/exe, a Linux link to the running test program,
    // gives its folder. If that link cannot be read the path is empty, so HaveMiraku looks for
    // miraku in the working folder.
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
    // The input goes through a file redirected to standard input, so the program meets end of
    // input as soon as it has read it.
    TempDir dir;
    WriteBytes(dir / "in.txt", input);
    std::string command = "'";
    command += (BinFolder() / "miraku").string();
    // The program path is single-quoted for the shell, while options are inserted bare so they
    // split into separate words; standard error is dropped.
    command += "' read " + options + " < '" + (dir / "in.txt").string() + "' 2>/dev/null";
    return miraku::test::RunCommand(command);
}

// Tests skip rather than fail when the program is not built.
#define SKIP_WITHOUT_BIN()                                                                         \
    if (!HaveMiraku())                                                                             \
    GTEST_SKIP() << "miraku not built beside the tests"

} // namespace

TEST(CliRead, OneReadingPerLine) {
    SKIP_WITHOUT_BIN();
    // Lines may end in CRLF or LF; each output line is the IPA reading, a tab and the kana
    // reading. "!!!" gives an empty line, yet "! ?" still gives a tab.
    const CommandRun run = ReadCommand("", "Xin chào!\r\n!!!\n! ?\nba\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "sin ca\xCC\x80w\tシン チャオ↘\n\n\t\nbaː\tバー\n");
}

TEST(CliRead, LastLineWithoutBreakAndEmptyInput) {
    SKIP_WITHOUT_BIN();
    // A last line without a break still gets a reading and a break; empty input writes nothing and
    // exits 0.
    EXPECT_EQ(ReadCommand("", "ba").out, "baː\tバー\n");
    const CommandRun empty = ReadCommand("", "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(CliRead, ByteOrderMarkIsNotText) {
    SKIP_WITHOUT_BIN();
    // The mark at the very start is dropped in both line mode and --whole mode.
    EXPECT_EQ(ReadCommand("", "\xEF\xBB\xBFXin\nba\n").out, "sin\tシン\nbaː\tバー\n");
    EXPECT_EQ(ReadCommand("--whole", "\xEF\xBB\xBFXin\n").out, "sin\tシン\n");
    // Only a mark at the very start goes.
    EXPECT_EQ(ReadCommand("", "ba\n\xEF\xBB\xBF\n").out, "baː\tバー\n\xEF\xBB\xBF\t\xEF\xBB\xBF\n");
}

TEST(CliRead, SouthAndTheReadingsOfV) {
    SKIP_WITHOUT_BIN();
    // With --south, --sv 0 and 1 give two different readings of v; with --south alone or --sv
    // alone, v keeps its own reading, so --sv changes only the southern reading.
    EXPECT_EQ(ReadCommand("--south --sv 0", "vẽ\n").out, "ʒɛ\xCC\x83ː\tジェ～\n");
    EXPECT_EQ(ReadCommand("--sv 1 --south", "vẽ\n").out, "jɛ\xCC\x83ː\tイェ～\n");
    EXPECT_EQ(ReadCommand("--south", "vẽ\n").out, "vɛ\xCC\x83ː\tヴェ～\n");
    EXPECT_EQ(ReadCommand("--sv 0", "vẽ\n").out, "vɛ\xCC\x83ː\tヴェ～\n");
}

TEST(CliRead, WholeInputAsOneText) {
    SKIP_WITHOUT_BIN();
    // --whole reads all lines as one text and writes one reading pair and one break; punctuation
    // alone gives a bare break with no tab.
    EXPECT_EQ(ReadCommand("--whole", "ba\r\nbà\n\n").out, "baː ba\xCC\x80ː\tバー バー↘\n");
    EXPECT_EQ(ReadCommand("--whole", "!!!\n").out, "\n");
}

TEST(CliRead, BadOptionsFail) {
    SKIP_WITHOUT_BIN();
    // --sv 3, --sv with no value or a non-numeric one, an unknown option and an extra argument all
    // fail and print nothing.
    for (const char* options : {"--sv 3", "--sv", "--sv x", "--north", "extra"}) {
        const CommandRun run = ReadCommand(options, "ba\n");
        EXPECT_NE(run.status, 0) << options;
        EXPECT_EQ(run.out, "") << options;
    }
}

TEST(CliRead, BrokenUtf8StillReads) {
    SKIP_WITHOUT_BIN();
    // The explicit length 9 keeps the NUL byte inside the input; whatever the invalid bytes
    // become, the first line starts with the reading of "ba" and exactly two lines come out.
    const CommandRun run = ReadCommand("", std::string("ba \xFF\xC3\n\0x\n", 9));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 4), "baː");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

namespace {

// A running `miraku read` on two pipes, for what it answers before its input ends.
class ReadProcess {
public:
    // The child's standard input is the read end of one pipe and its standard output the write end
    // of the other; all four original descriptors are closed in the child after the dup2 actions,
    // and the parent keeps only in[1] to write and out[0] to read. If pipe fails, every member
    // stays -1 and no process starts.
    ReadProcess() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        for (const int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        const std::string program = (BinFolder() / "miraku").string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("read"), nullptr};
        // On spawn failure m_pid stays -1, so the destructor has nothing to kill.
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~ReadProcess() {
        // Closing input first lets the child see end of input; SIGKILL and waitpid then end and
        // reap it unless Wait already has.
        CloseInput();
        if (m_out >= 0)
            close(m_out);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ReadProcess(const ReadProcess&) = delete;
    ReadProcess& operator=(const ReadProcess&) = delete;

    bool Write(const std::string& bytes) {
        // A short write counts as failure.
        return write(m_in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void CloseInput() {
        if (m_in >= 0)
            close(m_in);
        m_in = -1;
    }
    /// What it writes until `lines` line breaks have come, or nothing new for 20 s.
    std::string ReadLines(int lines) {
        std::string got;
        while (std::count(got.begin(), got.end(), '\n') < lines) {
            pollfd fd{m_out, POLLIN, 0};
            // Also stops on end of file or a read error, returning what came so far; a single
            // chunk can bring more than the requested number of breaks.
            if (poll(&fd, 1, 20000) <= 0)
                break;
            char chunk[256];
            const ssize_t n = read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
        return got;
    }
    // -1 stands for a child that did not exit normally; resetting m_pid keeps the destructor from
    // killing an id already reaped.
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

} // namespace

TEST(CliRead, EachLineIsAnsweredBeforeTheInputEnds) {
    SKIP_WITHOUT_BIN();
    ReadProcess read;
    // The mark comes in pieces: it is still recognised, and the line after it read.
    ASSERT_TRUE(read.Write("\xEF\xBB"));
    ASSERT_TRUE(read.Write("\xBF"
                           "ba\r\n"));
    // The reply must arrive while input is still open, so each line is answered as soon as it is
    // complete.
    EXPECT_EQ(read.ReadLines(1), "baː\tバー\n");
    ASSERT_TRUE(read.Write("Xin "));
    // "Xin " alone is not answered; once its line ends it is, "!!!" gives an empty line, and "ba"
    // without a break gets no answer yet.
    ASSERT_TRUE(read.Write("chào\n!!!\nba"));
    EXPECT_EQ(read.ReadLines(2), "sin ca\xCC\x80w\tシン チャオ↘\n\n");
    read.CloseInput();
    // Closing input ends the last line, whose reading then comes out and the program exits 0.
    EXPECT_EQ(read.ReadLines(1), "baː\tバー\n");
    EXPECT_EQ(read.Wait(), 0);
}
