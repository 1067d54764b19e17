#pragma once
// The folder tree in which the program keeps everything. Built once at start;
// every other part of the program asks for these paths and never builds them.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace miraku {

inline constexpr std::string_view kProgramVersion = "5.5";
inline constexpr int kClassRoomCount = 6;
inline constexpr int kFolderKindCount = 3;
/// The fixed names of the three word-book folders of a class room.
inline constexpr std::string_view kWordBookFolderNames[kFolderKindCount] = {"bookA", "bookG",
                                                                            "bookS"};

/// The three base folders the tree hangs from.
struct BaseFolders {
    std::filesystem::path appData;      ///< per-user settings and tables
    std::filesystem::path documents;    ///< the user's documents
    std::filesystem::path programFiles; ///< read-only installation data
};

/// Base folders from the environment: `APPDATA`, else `XDG_CONFIG_HOME`, else
/// ~/.config; `PROGRAMFILES`, else `defaultProgramFiles` (the share folder
/// beside the executable). `documents` comes from the desktop's settings.
BaseFolders ResolveBaseFolders(const std::filesystem::path& documents,
                               const std::filesystem::path& defaultProgramFiles);

/// Every path of the program's folder tree.
struct DataFolders {
    std::filesystem::path system;       ///< settings, version marker, Work.rtf
    std::filesystem::path table;        ///< phonetic data and candidate files
    std::filesystem::path documentRoot; ///< parent of Class0 … Class5
    std::filesystem::path userText;     ///< plain text files
    std::filesystem::path install;      ///< read-only defaults
    std::filesystem::path previousRoot; ///< the previous edition's documents
    std::filesystem::path help;         ///< MirakuHelp.pdf

    std::filesystem::path classRoom(int n) const;
    std::filesystem::path wordBookFolder(int classRoom, int kind) const;
    std::filesystem::path settingsFile() const { return system / "MirakuPad.rng"; }
    std::filesystem::path helpDocument() const { return help / "MirakuHelp.pdf"; }
};

DataFolders ComputeDataFolders(const BaseFolders& base);

/// Warning texts of folder set-up (shown before the interface language is known).
using WarnFn = std::function<void(const std::u16string&)>;

/// Creates every word-book folder, then the system, table and user text
/// folders, with their parents; each failure is reported through `warn` and
/// set-up goes on.
void SetUpFolders(const DataFolders& folders, const WarnFn& warn);

/// Removes the temporaries that crashed writes left in every folder the
/// program writes to (not their sub-folders). Call it only while holding the
/// single-instance lock.
void SweepStaleTemporaries(const DataFolders& folders);

/// "Leaf" + number + ".txt": the version's digits scaled to three places
/// ("5.5" → Leaf550.txt), 999 when there are more than three digits.
std::string VersionMarkerName(std::string_view version);

/// Copies every file (not sub-folders) of `source` into `target`; an existing
/// target file is replaced only with `overwrite`. Missing folders copy
/// nothing; a copy that fails is skipped.
void CopyFolderFiles(const std::filesystem::path& source, const std::filesystem::path& target,
                     bool overwrite);

/// On the first run of this version (no marker file in the system folder):
/// copies the default tables and Class0's sample word books, writes the
/// marker and deletes the markers of other versions. Returns true when it ran.
bool InstallDefaultsOnFirstRun(const DataFolders& folders, std::string_view version);

} // namespace miraku
