#pragma once
// Putting the installation's default phonetic files back over the user's.
#include <filesystem>
#include <string>
#include <vector>

namespace miraku {

/// What a restore did.
struct TableRestore {
    bool sourceMissing = false;        ///< no default folder: nothing was copied
    std::vector<std::string> restored; ///< file names replaced, sorted
    std::vector<std::string> failed;   ///< file names that could not be replaced, sorted
};

/// Copies every file of `source` (not sub-folders) into `target`, replacing
/// files of the same name. Each copy is atomic, so a file that fails keeps its
/// old contents; a missing `target` is created.
TableRestore RestoreDefaultTables(const std::filesystem::path& source,
                                  const std::filesystem::path& target);

} // namespace miraku
