/*
 * Turns environment variables and the documents folder into the program's folder tree, creates
 * that tree, clears stale temporaries from it and installs defaults once per version.
 * ResolveBaseFolders feeds ComputeDataFolders, whose DataFolders value the remaining functions
 * read. The path helpers only compute paths, while SetUpFolders, SweepStaleTemporaries and
 * InstallDefaultsOnFirstRun touch the disk.
 */
#include "app/DataFolders.h"

#include "lib/AtomicFile.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace miraku {
namespace {

fs::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    // An unset or empty variable yields an empty path, which lets the caller fall through to its
    // next choice.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path Below(const fs::path& base) {
    return base / "Castorel" / "MirakuPad";
}

bool EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Any error from create_directories is ignored; only whether a directory now exists decides,
    // so a folder that already existed counts as success.
    return fs::is_directory(folder, ec);
}

} // namespace

BaseFolders ResolveBaseFolders(const fs::path& documents, const fs::path& defaultProgramFiles) {
    BaseFolders base;
    base.appData = EnvPath("APPDATA");
    if (base.appData.empty())
        base.appData = EnvPath("XDG_CONFIG_HOME");
    if (base.appData.empty())
        base.appData = EnvPath("HOME") / ".config";
    base.documents = documents;
    base.programFiles = EnvPath("PROGRAMFILES");
    if (base.programFiles.empty())
        base.programFiles = defaultProgramFiles;
    return base;
}

fs::path DataFolders::classRoom(int n) const {
    return documentRoot / ("Class" + std::to_string(n));
}

fs::path DataFolders::wordBookFolder(int room, int kind) const {
    // kind indexes kWordBookFolderNames unchecked, so it must be 0–2; (0, 2) gives
    // documentRoot/Class0/bookS.
    return classRoom(room) / kWordBookFolderNames[kind];
}

DataFolders ComputeDataFolders(const BaseFolders& base) {
    DataFolders f;
    f.system = Below(base.appData) / "Sys";
    f.table = Below(base.appData) / "Tbl";
    f.documentRoot = Below(base.documents);
    f.userText = f.documentRoot / "usr";
    f.install = Below(base.programFiles);
    // Sits directly under documents, not under the Castorel/MirakuPad branch the other paths use.
    f.previousRoot = base.documents / "Tessaret" / "MirakuV";
    f.help = f.install / "help";
    return f;
}

void SetUpFolders(const DataFolders& folders, const WarnFn& warn) {
    for (int room = 0; room < kClassRoomCount; ++room) {
        for (int kind = 0; kind < kFolderKindCount; ++kind) {
            const fs::path folder = folders.wordBookFolder(room, kind);
            if (!EnsureFolder(folder))
                warn(Utf8ToUtf16(folder.string()) + u"フォルダが作れませんでした。");
        }
    }
    // The references bind to members of folders, which outlives this loop.
    const struct {
        const fs::path& folder;
        std::u16string_view message;
    } own[] = {
        {folders.system, u"システムフォルダが作れませんでした。"},
        {folders.table, u"テーブルフォルダが作れませんでした。"},
        {folders.userText, u"ユーザーテキストフォルダが作れませんでした。"},
    };
    for (const auto& entry : own) {
        if (!EnsureFolder(entry.folder))
            warn(std::u16string(entry.message));
    }
}

void SweepStaleTemporaries(const DataFolders& folders) {
    for (const fs::path* folder :
         {&folders.system, &folders.table, &folders.documentRoot, &folders.userText})
        RemoveStaleTemporariesIn(*folder);
    for (int room = 0; room < kClassRoomCount; ++room) {
        RemoveStaleTemporariesIn(folders.classRoom(room));
        for (int kind = 0; kind < kFolderKindCount; ++kind)
            RemoveStaleTemporariesIn(folders.wordBookFolder(room, kind));
    }
}

std::string VersionMarkerName(std::string_view version) {
    std::string digits;
    for (char c : version) {
        if (c != '.')
            digits += c;
    }
    int number = 999;
    // Every character other than '.' is kept. "5.5" → "55" → 55 × 10 = 550; "6" → 600; "1.2.3" →
    // 123; four or more digits, or none, leave 999.
    if (!digits.empty() && digits.size() <= 3) {
        number = std::atoi(digits.c_str());
        number *= digits.size() == 1 ? 100 : digits.size() == 2 ? 10 : 1;
    }
    return "Leaf" + std::to_string(number) + ".txt";
}

void CopyFolderFiles(const fs::path& source, const fs::path& target, bool overwrite) {
    std::error_code ec;
    if (!fs::is_directory(source, ec) || !fs::is_directory(target, ec))
        return;
    for (auto it = fs::directory_iterator(source, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const auto options =
            overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
        std::error_code copyError; // a failed copy is skipped
        fs::copy_file(it->path(), target / it->path().filename(), options, copyError);
    }
}

bool InstallDefaultsOnFirstRun(const DataFolders& folders, std::string_view version) {
    const std::string marker = VersionMarkerName(version);
    std::error_code ec;
    // An error while checking counts as no marker, so the install runs.
    if (fs::exists(folders.system / marker, ec))
        return false;
    CopyFolderFiles(folders.install / "Tbl", folders.table, true);
    for (int kind = 0; kind < kFolderKindCount; ++kind)
        CopyFolderFiles(folders.install / "Shelf" / "Class0" / kWordBookFolderNames[kind],
                        folders.wordBookFolder(0, kind), true);
    // The marker is written only after the copies, so a run that stops earlier copies again at the
    // next start.
    WriteFileAtomic(folders.system / marker, "GF-RD1\r\n");
    // Removes every other Leaf….txt marker and keeps this version's.
    for (auto it = fs::directory_iterator(folders.system, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != marker && name.starts_with("Leaf") && name.ends_with(".txt") &&
            it->is_regular_file(ec)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
    return true;
}

} // namespace miraku
