#pragma once
// The temporary files of the atomic writer (WriteFileAtomic in TextFile.h):
// how they are named, and how the ones a crashed writer left are removed.
#include <filesystem>
#include <string_view>

namespace miraku {

/// A temporary file is named `<target name>.tmp-<process id>-<6 letters>`; the
/// process id tells whether the writer that made it still runs. Files named
/// `<target name>.tmp-<6 letters>` come from writers that did not record it and
/// count as stale too.
inline constexpr std::string_view kTemporaryMark = ".tmp-";

/// The target's file name when `fileName` is a temporary of the atomic writer,
/// else empty. `writerId` receives the writer's process id (0 when unknown).
std::string_view TemporaryTargetName(std::string_view fileName, long& writerId);

/// Removes the temporaries beside `target` whose writer no longer runs;
/// returns how many were removed. Never fails: what cannot be removed stays.
int RemoveStaleTemporaries(const std::filesystem::path& target);

/// The same for every file in `folder` (not its sub-folders).
int RemoveStaleTemporariesIn(const std::filesystem::path& folder);

} // namespace miraku
