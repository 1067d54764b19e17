/*
 * Checks RestoreDefaultTables, which copies each default table file from a source folder over the
 * same name in a target folder. The returned TableRestore names the restored and failed files and
 * flags a missing source. Files only the target has stay untouched, and a folder that sits in a
 * file's place is reported and left as it is.
 */
#include "app/TableRestore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace miraku;
namespace fs = std::filesystem;

TEST(TableRestore, ReplacesEditedAndDeletedFilesKeepsOthers) {
    test::TempDir dir;
    test::WriteBytes(dir / "src/Viet_cand1.txt", "default cand");
    test::WriteBytes(dir / "src/VietIPADB.csv", "default db");
    fs::create_directories(dir / "src/sub");
    test::WriteBytes(dir / "dst/Viet_cand1.txt", "edited");
    test::WriteBytes(dir / "dst/mine.txt", "kept");

    const TableRestore r = RestoreDefaultTables(dir / "src", dir / "dst");
    EXPECT_FALSE(r.sourceMissing);
    // Listed by name: "VietIPADB.csv" comes before "Viet_cand1.txt" because 'I' sorts before '_'.
    EXPECT_EQ(r.restored, (std::vector<std::string>{"VietIPADB.csv", "Viet_cand1.txt"}));
    EXPECT_TRUE(r.failed.empty());
    EXPECT_EQ(test::ReadBytes(dir / "dst/Viet_cand1.txt"), "default cand");
    EXPECT_EQ(test::ReadBytes(dir / "dst/VietIPADB.csv"), "default db");
    EXPECT_EQ(test::ReadBytes(dir / "dst/mine.txt"), "kept");
    // Only files are copied; a subfolder of the source is not created in the target.
    EXPECT_FALSE(fs::exists(dir / "dst/sub"));
}

TEST(TableRestore, MissingOrEmptyDefaultsRestoreNothing) {
    test::TempDir dir;
    test::WriteBytes(dir / "dst/Viet_cand1.txt", "edited");
    EXPECT_TRUE(RestoreDefaultTables(dir / "nowhere", dir / "dst").sourceMissing);
    fs::create_directories(dir / "empty");
    // A source folder that exists but holds nothing is treated as missing too.
    EXPECT_TRUE(RestoreDefaultTables(dir / "empty", dir / "dst").sourceMissing);
    EXPECT_EQ(test::ReadBytes(dir / "dst/Viet_cand1.txt"), "edited");
}

TEST(TableRestore, AFileThatCannotBeReplacedIsNamedAndKeepsItsContents) {
    test::TempDir dir;
    test::WriteBytes(dir / "src/Viet_cand1.txt", "default cand");
    test::WriteBytes(dir / "src/Ipa_cand_All.txt", "default all");
    // A folder in the file's place cannot be replaced by a file.
    test::WriteBytes(dir / "dst/Ipa_cand_All.txt/inside", "x");
    const TableRestore r = RestoreDefaultTables(dir / "src", dir / "dst");
    EXPECT_EQ(r.failed, std::vector<std::string>{"Ipa_cand_All.txt"});
    EXPECT_EQ(r.restored, std::vector<std::string>{"Viet_cand1.txt"});
    // The failed target keeps its place and contents, while the other file is still restored.
    EXPECT_TRUE(fs::is_directory(dir / "dst/Ipa_cand_All.txt"));
}
