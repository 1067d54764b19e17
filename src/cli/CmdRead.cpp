#include "cli/Commands.h"

#include <iostream>

namespace miraku::cli {

int RunRead(const Args&) {
    std::cerr << "miraku read: not available yet\n";
    return 2;
}

} // namespace miraku::cli
