#pragma once
// The files of a folder in a fixed order. A folder listing on Linux comes in
// no particular order, so everything that walks the files of a folder sorts
// them first: by name case-insensitively, then case-sensitively.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace miraku {

/// The order of file names: letters compared without case first, then as they
/// are (code unit by code unit), so "a.utx" < "B.utx" < "b.utx".
bool FileNameLess(std::u16string_view a, std::u16string_view b);

/// A file found in a folder: its path as listed (which opens it even when its
/// name is not valid UTF-8) and its name as shown.
struct FolderFile {
    std::filesystem::path path;
    std::u16string name;
};

/// The regular files of `folder` (links to files included) whose names end
/// with `extension` ("" for every file), sorted by FileNameLess. A missing or
/// unreadable folder gives an empty list.
std::vector<FolderFile> ListFolderFiles(const std::filesystem::path& folder,
                                        std::u16string_view extension = {});

} // namespace miraku
