#pragma once
// Running the built command-line program as a script would: its standard
// output and exit status.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace miraku::test {

struct CommandRun {
    int status = -1; ///< the exit status; -1 when the command did not end normally
    std::string out;
};

/// Runs a shell command line and collects its standard output and exit status.
inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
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

/// The built `miraku`: in MIRAKU_BIN as the test run sets it, else in `bin`.
inline std::filesystem::path MirakuProgram() {
    const char* bin = std::getenv("MIRAKU_BIN");
    return std::filesystem::path(bin ? bin : "bin") / "miraku";
}

} // namespace miraku::test
