#pragma once
// A fresh temporary profile with the program's folders laid out, as the first
// start of the program leaves them: what every main-window test starts from.
#include "app/DataFolders.h"
#include "support/TempDir.h"

#include <memory>

namespace miraku::test {

/// Replaces `profile` with a new temporary one and returns its folders, set up.
inline DataFolders NewProgramProfile(std::unique_ptr<TempProfile>& profile) {
    profile = std::make_unique<TempProfile>();
    DataFolders folders = ComputeDataFolders(ResolveBaseFolders(profile->documents(), ""));
    SetUpFolders(folders, [](const std::u16string&) {});
    return folders;
}

} // namespace miraku::test
