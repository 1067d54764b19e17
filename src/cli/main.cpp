// `miraku`: the core of MirakuPad for scripts and for tests of the whole program.
#include "cli/Commands.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const miraku::cli::Args&);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"read", miraku::cli::RunRead,
     "read [--south] [--sv N] [--whole]   Vietnamese text -> IPA<TAB>kana"},
    {"book", miraku::cli::RunBook,
     "book dump|annotate FILE [options]   inspect or fill a word book"},
};

int Usage(std::ostream& out, int status) {
    out << "usage: miraku --version\n";
    for (const Command& c : kCommands)
        out << "       miraku " << c.usage << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage(std::cerr, 2);
    const std::string_view first = argv[1];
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
