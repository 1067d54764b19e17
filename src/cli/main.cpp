// `miraku`: the core of MirakuPad for scripts and for tests of the whole program.
#include "cli/Commands.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// One subcommand. `name` must equal the first argument exactly, `run` gets the arguments after it,
// and `usage` is the line shown in the top-level help.
struct Command {
    std::string_view name;
    int (*run)(const miraku::cli::Args&);
    std::string_view usage;
};

// One row per command; `miraku --help` lists them, and the manual page is
// made from that list and each command's own --help.
constexpr Command kCommands[] = {
    {"read", miraku::cli::RunRead,
     "read [--south] [--sv N] [--whole]   Vietnamese text -> IPA<TAB>kana"},
    {"book", miraku::cli::RunBook,
     "book dump|annotate FILE [options]   inspect or fill a word book"},
    {"speak", miraku::cli::RunSpeak,
     "speak [--south] TEXT [--wav FILE]   speak Vietnamese text, or write it as WAV"},
};

// Writes the help to the given stream and returns `status`, so a caller can return its result
// directly. Help that was asked for goes to standard output with 0, and a wrong command line gets
// it on standard error with 2.
int Usage(std::ostream& out, int status) {
    out << "Usage: miraku COMMAND [OPTION]... [FILE]\n"
           "  or:  miraku --help | --version\n"
           "The core of MirakuPad for scripts: readings (IPA and katakana) of Vietnamese\n"
           "text, its speech, and the word books of MirakuPad. Text in and out is UTF-8.\n"
           "\n"
           "Commands:\n";
    for (const Command& c : kCommands)
        out << "  " << c.usage << '\n';
    out << "\n"
           "'miraku COMMAND --help' prints the options of one command.\n"
           "Exit status: 0 on success, 1 when the command fails, 2 for a wrong command line.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n";
    return status;
}

} // namespace

// Every argument is scanned, so -h or --help anywhere asks for help, even where a command would
// take it as text.
bool miraku::cli::WantsHelp(const Args& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

int main(int argc, char** argv) {
    // No command at all is a wrong command line, status 2.
    if (argc < 2)
        return Usage(std::cerr, 2);
    const std::string_view first = argv[1];
    // Only the first argument is checked here, so `miraku read --version` reaches read's option
    // parser instead.
    if (first == "--version") {
        std::cout << MIRAKU_VERSION << '\n';
        return 0;
    }
    if (first == "--help" || first == "-h")
        return Usage(std::cout, 0);
    for (const Command& c : kCommands) {
        if (c.name == first)
            return c.run(miraku::cli::Args(argv + 2, argv + argc));
    }
    std::cerr << "miraku: unknown command '" << first << "'\n";
    return Usage(std::cerr, 2);
}
