/*
 * Copies the entries of one folder that are not sub-folders into another folder and reports how
 * the copy went. CopyFolderFilesAtomically first returns early when both paths are one folder.
 * When the destination is not a folder, each source entry is reported failed with one shared
 * reason. Otherwise SourceEntries lists the entries in FileNameLess order, and CopyOne reads each
 * file whole and writes it with WriteFileAtomic, adding to the copied count or to the failures.
 */
#include "wordbook/FolderCopy.h"

#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/FolderFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace miraku {
namespace fs = std::filesystem;
namespace {

// Gives false when either path is missing or cannot be compared, because the error code must be
// clear, so a destination that does not exist yet is never taken for the source.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

/// The entries of `from` that are not folders, sorted like file lists.
std::vector<FolderFile> SourceEntries(const fs::path& from) {
    std::vector<FolderFile> entries;
    std::error_code ec;
    fs::directory_iterator it(from, ec), end;
    // A listing error ends the loop and keeps the entries found so far; a missing folder yields
    // none.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as not a folder, so it is kept and CopyOne
        // reports why it was not copied.
        if (it->is_directory(typeError))
            continue;
        entries.push_back({it->path(), Utf8ToUtf16(it->path().filename().string())});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderFile& a, const FolderFile& b) {
        // Ties on the shown name fall back to the path, so the order stays fixed even for names
        // that are not valid UTF-8.
        return a.name != b.name ? FileNameLess(a.name, b.name) : a.path < b.path;
    });
    return entries;
}

/// Copies one entry; the reason it was not copied, or "" when it was.
std::string CopyOne(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return ec ? ec.message() : "not an ordinary file";
    // A target that is the same file as the source counts as copied, because an empty reason is
    // returned.
    if (SameFile(source, target))
        return {}; // already there: copying would only risk the file
    const std::optional<std::string> bytes = ReadFileBytes(source);
    if (!bytes)
        return std::string("cannot read: ") + std::strerror(errno != 0 ? errno : EIO);
    const WriteResult written = WriteFileAtomic(target, *bytes);
    return written ? std::string() : written.error;
}

} // namespace

FolderCopyResult CopyFolderFilesAtomically(const fs::path& from, const fs::path& to) {
    FolderCopyResult result;
    if (SameFile(from, to)) {
        result.sameFolder = true;
        return result;
    }
    std::error_code ec;
    if (!fs::is_directory(to, ec)) {
        // Every entry fails with the same reason and the copied count stays 0.
        for (const FolderFile& entry : SourceEntries(from))
            result.failures.push_back({entry.name, "the destination is not a folder"});
        return result;
    }
    for (const FolderFile& entry : SourceEntries(from)) {
        std::string reason = CopyOne(entry.path, to / entry.path.filename());
        if (reason.empty())
            ++result.copied;
        else
            result.failures.push_back({entry.name, std::move(reason)});
    }
    return result;
}

} // namespace miraku
