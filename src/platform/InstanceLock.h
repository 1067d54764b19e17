#pragma once
// One running copy per user: an exclusive lock on a file named after the
// program's mutex name. The kernel drops the lock when the process ends, so a
// crashed copy never blocks the next start.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace miraku {

/// The name under which running copies recognise each other.
inline constexpr std::u16string_view kInstanceMutexName = u"vpsgkljmkmpndemrl。";

class InstanceLock;

/// What an attempt to take the lock gave.
enum class LockOutcome {
    Acquired,      ///< this copy runs
    HeldByAnother, ///< another copy runs: this one ends silently
    Failed,        ///< the lock file could not be opened or locked: say so
};

struct LockAttempt {
    LockOutcome outcome = LockOutcome::Failed;
    std::unique_ptr<InstanceLock> lock; ///< set exactly when Acquired
    std::string error;                  ///< why it failed, in plain words
};

class InstanceLock {
public:
    /// Takes the lock, or returns null when another process holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& lockFile);
    /// Takes the lock and tells a running copy apart from any other failure.
    /// The file is opened without following a symbolic link and must belong
    /// to the user.
    static LockAttempt TryAcquire(const std::filesystem::path& lockFile);
    /// Takes the lock in DefaultLockFile(), making the private folder first
    /// when there is no runtime folder.
    static LockAttempt TryAcquireDefault(std::u16string_view name = kInstanceMutexName);
    /// $XDG_RUNTIME_DIR/<name>.lock when that variable is set; else the same
    /// name in PrivateLockFolder().
    static std::filesystem::path DefaultLockFile(std::u16string_view name = kInstanceMutexName);
    /// A folder only the user can reach: $XDG_CACHE_HOME/mirakupad, else
    /// ~/.cache/mirakupad. Never a predictable name in a shared folder, which
    /// another user could create first.
    static std::filesystem::path PrivateLockFolder();
    /// Creates `folder` with mode 0700 when missing; empty when it is then a
    /// real folder owned by the user that no one else may enter, else why not.
    static std::string MakePrivateFolder(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace miraku
