/*
 * Tests how the program's data folders are derived from the profile and environment, created, and
 * seeded from the installation. ResolveBaseFolders consults the APPDATA and PROGRAMFILES
 * environment variables, falling back when they are empty, and ComputeDataFolders turns the result
 * into every path. SetUpFolders creates the tree and reports failures through a callback. It runs
 * before InstallDefaultsOnFirstRun, which copies tables and word books only when the marker file
 * named after the program version is absent. The Installation fixture builds an installation tree
 * inside a temporary profile, so a test can pre-seed the destination before calling start().
 */
#include "app/DataFolders.h"
#include "lib/Utf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace miraku;
namespace fs = std::filesystem;

// Each of up to three version parts gives one digit and missing parts count as 0, so "5" gives 500
// and "5.5.1" gives 551. Four parts or a two-digit part give 999. "0.1" gives 010, printed without
// its leading zero as 10.
TEST(DataFolders, VersionMarkerName) {
    const std::pair<const char*, const char*> cases[] = {
        {"5.5", "Leaf550.txt"},     {"5", "Leaf500.txt"},     {"5.5.1", "Leaf551.txt"},
        {"1.2.3.4", "Leaf999.txt"}, {"10.25", "Leaf999.txt"}, {"0.1", "Leaf10.txt"}};
    for (const auto& [version, name] : cases)
        EXPECT_EQ(VersionMarkerName(version), name) << version;
}

TEST(DataFolders, PathsFollowTheEnvironment) {
    test::TempProfile profile;
    // The second argument is only the fallback for program files, so while the variables are set
    // it appears in no expected path.
    const DataFolders f = ComputeDataFolders(ResolveBaseFolders(profile.documents(), "/x/share"));
    EXPECT_EQ(f.system, profile.appData() / "Castorel/MirakuPad/Sys");
    EXPECT_EQ(f.table, profile.appData() / "Castorel/MirakuPad/Tbl");
    // Class room 3, folder kind 1 maps to Class3/bookG; the Installation tests show kind 0 as
    // bookA and kind 2 as bookS.
    EXPECT_EQ(f.wordBookFolder(3, 1), profile.documents() / "Castorel/MirakuPad/Class3/bookG");
    EXPECT_EQ(f.userText, profile.documents() / "Castorel/MirakuPad/usr");
    EXPECT_EQ(f.helpDocument(), profile.programFiles() / "Castorel/MirakuPad/help/MirakuHelp.pdf");
    // previousRoot lies under the documents folder but outside the program's own
    // Castorel/MirakuPad tree.
    EXPECT_EQ(f.previousRoot, profile.documents() / "Tessaret/MirakuV");

    // Each ScopedEnv empties its variable for the rest of the test, so appData falls back to the
    // profile's config folder and programFiles to the share path passed in.
    test::ScopedEnv noAppData("APPDATA", "");
    test::ScopedEnv noProgramFiles("PROGRAMFILES", "");
    const BaseFolders fallback = ResolveBaseFolders(profile.documents(), "/x/share");
    EXPECT_EQ(fallback.appData, profile.root() / "config");
    EXPECT_EQ(fallback.programFiles, "/x/share");
}

namespace {

struct Installation {
    test::TempProfile profile;
    // Members initialise in declaration order, and this one reads profile, so profile must stay
    // declared first.
    DataFolders folders = ComputeDataFolders(ResolveBaseFolders(profile.documents(), ""));
    std::vector<std::u16string> warnings;

    // The empty sub folder lets tests check that only files are copied, not folders.
    Installation() {
        test::WriteBytes(folders.install / "Tbl/Viet_cand1.txt", "new table");
        test::WriteBytes(folders.install / "Shelf/Class0/bookS/words.utx", "new book");
        test::WriteBytes(folders.install / "Shelf/Class0/bookA/talk.utx", "talk");
        fs::create_directories(folders.install / "Shelf/Class0/bookS/sub");
    }
    // Folders are created first so the defaults have somewhere to be copied.
    void start() {
        SetUpFolders(folders, [this](const std::u16string& w) { warnings.push_back(w); });
        InstallDefaultsOnFirstRun(folders, kProgramVersion);
    }
};

} // namespace

TEST(DataFolders, FreshProfileGetsTheWholeTreeAndTheDefaults) {
    Installation inst;
    inst.start();
    EXPECT_TRUE(inst.warnings.empty());
    for (int room = 0; room < kClassRoomCount; ++room)
        for (int kind = 0; kind < kFolderKindCount; ++kind)
            EXPECT_TRUE(fs::is_directory(inst.folders.wordBookFolder(room, kind)));
    EXPECT_TRUE(fs::is_directory(inst.folders.userText));
    EXPECT_EQ(test::ReadBytes(inst.folders.table / "Viet_cand1.txt"), "new table");
    EXPECT_EQ(test::ReadBytes(inst.folders.wordBookFolder(0, 2) / "words.utx"), "new book");
    EXPECT_EQ(test::ReadBytes(inst.folders.wordBookFolder(0, 0) / "talk.utx"), "talk");
    EXPECT_FALSE(fs::exists(inst.folders.wordBookFolder(0, 2) / "sub")) << "files only";
    // Shelf defaults go only to class room 0, not to the other rooms.
    EXPECT_FALSE(fs::exists(inst.folders.wordBookFolder(1, 2) / "words.utx")) << "Class0 only";
    // Leaf550.txt is the marker name for kProgramVersion, written with fixed contents.
    EXPECT_EQ(test::ReadBytes(inst.folders.system / "Leaf550.txt"), "GF-RD1\r\n");
}

// An older marker counts as a new version: a same-named book is replaced even after user edits,
// user-only files survive, and only the old Leaf marker goes while Leafy.dat stays.
TEST(DataFolders, NewVersionReplacesSameNamedFilesAndOldMarkers) {
    Installation inst;
    fs::create_directories(inst.folders.system);
    test::WriteBytes(inst.folders.system / "Leaf540.txt", "GF-RD1\r\n");
    test::WriteBytes(inst.folders.system / "Leafy.dat", "keep");
    test::WriteBytes(inst.folders.wordBookFolder(0, 2) / "words.utx", "edited by the user");
    test::WriteBytes(inst.folders.wordBookFolder(0, 2) / "mine.utx", "mine");
    inst.start();
    EXPECT_EQ(test::ReadBytes(inst.folders.wordBookFolder(0, 2) / "words.utx"), "new book");
    EXPECT_EQ(test::ReadBytes(inst.folders.wordBookFolder(0, 2) / "mine.utx"), "mine");
    EXPECT_FALSE(fs::exists(inst.folders.system / "Leaf540.txt"));
    EXPECT_TRUE(fs::exists(inst.folders.system / "Leafy.dat"));
}

// The marker's mere presence skips all copying whatever its contents, and it is not rewritten.
TEST(DataFolders, MarkerExistenceAloneCounts) {
    Installation inst;
    fs::create_directories(inst.folders.system);
    test::WriteBytes(inst.folders.system / "Leaf550.txt", "anything at all");
    inst.start();
    EXPECT_FALSE(fs::exists(inst.folders.table / "Viet_cand1.txt"));
    EXPECT_EQ(test::ReadBytes(inst.folders.system / "Leaf550.txt"), "anything at all");
}

// With no installation tree the first call still reports a first run and writes the marker, so the
// second call returns false.
TEST(DataFolders, MissingInstallationStillWritesTheMarker) {
    test::TempProfile profile;
    const DataFolders folders = ComputeDataFolders(ResolveBaseFolders(profile.documents(), ""));
    SetUpFolders(folders, [](const std::u16string&) {});
    EXPECT_TRUE(InstallDefaultsOnFirstRun(folders, kProgramVersion));
    EXPECT_TRUE(fs::exists(folders.system / "Leaf550.txt"));
    EXPECT_FALSE(InstallDefaultsOnFirstRun(folders, kProgramVersion));
}

TEST(DataFolders, UncreatableFoldersWarnAndGoOn) {
    test::TempProfile profile;
    // A file where the document root and the system folder should be.
    test::WriteBytes(profile.documents() / "Castorel/MirakuPad", "in the way");
    test::WriteBytes(profile.appData() / "Castorel/MirakuPad/Sys", "in the way");
    const DataFolders folders = ComputeDataFolders(ResolveBaseFolders(profile.documents(), ""));
    std::vector<std::u16string> warnings;
    SetUpFolders(folders, [&](const std::u16string& w) { warnings.push_back(w); });
    // 18 warnings come from the word book folders under the blocked document root, plus one each
    // for the system and user text folders; the table folder under appData is still created.
    ASSERT_EQ(warnings.size(), 18u + 2u);
    // Word book warnings are the folder path converted to UTF-16 followed by a fixed message, and
    // the first belongs to room 0, kind 0.
    EXPECT_EQ(warnings[0],
              Utf8ToUtf16(folders.wordBookFolder(0, 0).string()) + u"フォルダが作れませんでした。");
    EXPECT_EQ(warnings[18], u"システムフォルダが作れませんでした。");
    EXPECT_EQ(warnings[19], u"ユーザーテキストフォルダが作れませんでした。");
    EXPECT_TRUE(fs::is_directory(folders.table));
}

// With overwrite false an existing destination file is kept, and a missing destination folder is
// not created.
TEST(DataFolders, CopyFolderFilesHonoursOverwrite) {
    test::TempDir dir;
    test::WriteBytes(dir / "src/a", "new");
    test::WriteBytes(dir / "dst/a", "old");
    CopyFolderFiles(dir / "src", dir / "dst", false);
    EXPECT_EQ(test::ReadBytes(dir / "dst/a"), "old");
    CopyFolderFiles(dir / "src", dir / "dst", true);
    EXPECT_EQ(test::ReadBytes(dir / "dst/a"), "new");
    CopyFolderFiles(dir / "src", dir / "missing", true);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}
