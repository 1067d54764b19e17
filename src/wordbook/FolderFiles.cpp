/*
 * Lists the regular files of a folder whose names end with a given suffix and sorts them by
 * FileNameLess. FileNameLess compares case-folded names first and the raw code units only to break
 * ties.
 */
#include "wordbook/FolderFiles.h"

#include "lib/Utf.h"
#include "wordbook/WordList.h"

#include <algorithm>

namespace miraku {

bool FileNameLess(std::u16string_view a, std::u16string_view b) {
    const std::u16string foldedA = FoldCaseForSort(a);
    const std::u16string foldedB = FoldCaseForSort(b);
    // For example, "a" and "A" fold alike, so the raw units decide and "A" (0x41) sorts before "a"
    // (0x61).
    if (foldedA != foldedB)
        return foldedA < foldedB;
    return a < b;
}

std::vector<FolderFile> ListFolderFiles(const std::filesystem::path& folder,
                                        std::u16string_view extension) {
    std::vector<FolderFile> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Links to files pass, because the test follows links; an entry whose type cannot be read
        // is skipped.
        if (!it->is_regular_file(typeError))
            continue;
        std::u16string name = Utf8ToUtf16(it->path().filename().string());
        // An empty extension matches every name, since every string ends with "".
        if (name.ends_with(extension))
            files.push_back({it->path(), std::move(name)});
    }
    std::sort(files.begin(), files.end(), [](const FolderFile& a, const FolderFile& b) {
        if (a.name != b.name)
            return FileNameLess(a.name, b.name);
        return a.path < b.path; // two names that differ only in bytes that are not UTF-8
    });
    return files;
}

} // namespace miraku
