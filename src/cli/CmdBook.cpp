#include "cli/Commands.h"

#include <iostream>

namespace miraku::cli {

int RunBook(const Args&) {
    std::cerr << "miraku book: not available yet\n";
    return 2;
}

} // namespace miraku::cli
