#pragma once
// The subcommands of the `miraku` tool. Each takes the arguments after its
// name and returns the process exit status.
#include <string>
#include <vector>

namespace miraku::cli {

using Args = std::vector<std::string>;

/// True when the command line asks for the command's help (--help or -h).
bool WantsHelp(const Args& args);

int RunRead(const Args& args);
int RunBook(const Args& args);
int RunSpeak(const Args& args);

} // namespace miraku::cli
