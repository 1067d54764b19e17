#pragma once
// Copying every file of one folder into another, overwriting files of the
// same name: how word books are brought over from another folder.
#include <filesystem>
#include <string>
#include <vector>

namespace miraku {

/// A file of the source folder that was not copied, and why.
struct CopyFailure {
    std::u16string name;
    std::string reason;
};

/// How a folder copy ended.
struct FolderCopyResult {
    int copied = 0;
    /// Source and destination are one folder: nothing was done.
    bool sameFolder = false;
    std::vector<CopyFailure> failures;
};

/// Copies each file of `from` (not its sub-folders), in file-name order, to a
/// file of the same name in `to`, replacing it. Each file is written through
/// a temporary file in `to` and renamed into place, so an interrupted copy
/// leaves the old file or the whole new one. A folder copied onto itself, or
/// a file onto itself by another path, is left untouched. Entries that are
/// not directories and cannot be copied (unreadable files, broken links,
/// devices) are reported, never skipped silently.
FolderCopyResult CopyFolderFilesAtomically(const std::filesystem::path& from,
                                           const std::filesystem::path& to);

} // namespace miraku
