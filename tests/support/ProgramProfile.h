#pragma once
// A fresh temporary profile with the program's folders laid out, as the first
// start of the program leaves them: what every main-window test starts from.
#include "app/DataFolders.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace miraku::test {

/// Replaces `profile` with a new temporary one and returns its folders, set up.
inline DataFolders NewProgramProfile(std::unique_ptr<TempProfile>& profile) {
    profile = std::make_unique<TempProfile>();
    DataFolders folders = ComputeDataFolders(ResolveBaseFolders(profile->documents(), ""));
    SetUpFolders(folders, [](const std::u16string&) {});
    return folders;
}

/// Puts the phonetic tables the program ships into `folders`, over whatever a
/// first start left there.
inline void InstallShippedTables(const DataFolders& folders) {
    namespace fs = std::filesystem;
    const char* root = std::getenv("MIRAKU_SOURCE_DATA");
    for (const auto& entry : fs::directory_iterator(fs::path(root ? root : "data") / "Tbl"))
        fs::copy_file(entry.path(), folders.table / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
}

} // namespace miraku::test
