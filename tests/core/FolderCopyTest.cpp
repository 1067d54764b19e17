/*
 * Tests CopyFolderFilesAtomically, which copies the files of one folder into another, replacing
 * same-named files, and reports how many were copied and which names failed. Each test builds its
 * folders in a temporary directory. Cases cover skipped sub folders, a folder copied onto itself
 * by other paths, hard-linked files, names that cannot be written, unreadable sources and a
 * missing destination.
 */
#include "wordbook/FolderCopy.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace miraku;
namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

namespace {

// Keeps the names in the order the result lists them, so comparisons against a vector also check
// that order.
std::vector<std::u16string> FailedNames(const FolderCopyResult& result) {
    std::vector<std::u16string> names;
    for (const CopyFailure& f : result.failures)
        names.push_back(f.name);
    return names;
}

} // namespace

TEST(FolderCopy, CopiesEveryFileOverwritingAndLeavesSubFolders) {
    TempDir dir;
    WriteBytes(dir / "from" / "lesson.utx", "\xFF\xFEnew");
    WriteBytes(dir / "from" / "readme.txt", "not a word book");
    WriteBytes(dir / "from" / "sub" / "inner.utx", "inner");
    WriteBytes(dir / "to" / "lesson.utx", "old");
    WriteBytes(dir / "to" / "keep.utx", "kept");
    const FolderCopyResult result = CopyFolderFilesAtomically(dir / "from", dir / "to");
    // Only the two top-level files count; the sub folder's file is neither copied nor counted.
    EXPECT_EQ(result.copied, 2);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(ReadBytes(dir / "to" / "lesson.utx"), "\xFF\xFEnew");
    EXPECT_EQ(ReadBytes(dir / "to" / "readme.txt"), "not a word book");
    EXPECT_EQ(ReadBytes(dir / "to" / "keep.utx"), "kept");
    EXPECT_FALSE(fs::exists(dir / "to" / "sub"));
    // No temporary file is left beside the copies.
    int files = 0;
    // Three entries are the two copies plus keep.utx.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "to"))
        ++files;
    EXPECT_EQ(files, 3);
}

TEST(FolderCopy, OntoItselfChangesNothing) {
    TempDir dir;
    WriteBytes(dir / "books" / "lesson.utx", "\xFF\xFEwords");
    fs::create_directory_symlink(dir / "books", dir / "alias");
    // The folder itself, a symlink to it and a path ending in "." each count as the same folder,
    // and the file is left untouched.
    for (const fs::path& to : {dir / "books", dir / "alias", dir / "books" / "."}) {
        const FolderCopyResult result = CopyFolderFilesAtomically(dir / "books", to);
        EXPECT_TRUE(result.sameFolder) << to;
        EXPECT_EQ(ReadBytes(dir / "books" / "lesson.utx"), "\xFF\xFEwords");
    }
}

// The hard link makes source and destination one file, so it must not be truncated; a link count
// of 2 shows the link was not replaced by a new file.
TEST(FolderCopy, AFileOntoItselfByAnotherPathIsKept) {
    TempDir dir;
    WriteBytes(dir / "from" / "lesson.utx", "\xFF\xFEwords");
    fs::create_directory(dir / "to");
    fs::create_hard_link(dir / "from" / "lesson.utx", dir / "to" / "lesson.utx");
    const FolderCopyResult result = CopyFolderFilesAtomically(dir / "from", dir / "to");
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(ReadBytes(dir / "from" / "lesson.utx"), "\xFF\xFEwords");
    EXPECT_EQ(fs::hard_link_count(dir / "from" / "lesson.utx"), 2u);
}

TEST(FolderCopy, FilesThatCannotBeCopiedAreReported) {
    TempDir dir;
    WriteBytes(dir / "from" / "a.utx", "a");
    WriteBytes(dir / "from" / "b.utx", "b");
    WriteBytes(dir / "from" / "c.utx", "c");
    // The dangling symlink cannot be read, so it fails like the blocked b.utx while a.utx and
    // c.utx are still copied.
    fs::create_symlink(dir / "nowhere", dir / "from" / "broken.utx");
    // A folder of that name in the destination cannot be replaced by a file.
    fs::create_directories(dir / "to" / "b.utx");
    const FolderCopyResult result = CopyFolderFilesAtomically(dir / "from", dir / "to");
    EXPECT_EQ(FailedNames(result), (std::vector<std::u16string>{u"b.utx", u"broken.utx"}));
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(ReadBytes(dir / "to" / "c.utx"), "c");
}

TEST(FolderCopy, AnUnreadableFileIsReported) {
    // Root ignores permission bits, so chmod 0 would not make the read fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    WriteBytes(dir / "from" / "secret.utx", "s");
    fs::create_directory(dir / "to");
    ::chmod((dir / "from" / "secret.utx").c_str(), 0);
    const FolderCopyResult result = CopyFolderFilesAtomically(dir / "from", dir / "to");
    EXPECT_EQ(FailedNames(result), (std::vector<std::u16string>{u"secret.utx"}));
    // A failed copy leaves no partial file behind in the destination.
    EXPECT_FALSE(fs::exists(dir / "to" / "secret.utx"));
}

TEST(FolderCopy, ADestinationThatIsNoFolderCopiesNothing) {
    TempDir dir;
    WriteBytes(dir / "from" / "a.utx", "a");
    // The missing destination is not created, so every source file is reported as a failure.
    const FolderCopyResult result = CopyFolderFilesAtomically(dir / "from", dir / "missing");
    EXPECT_EQ(FailedNames(result), (std::vector<std::u16string>{u"a.utx"}));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}
