#pragma once
// One running copy per user: an exclusive lock on a file named after the
// program's mutex name. The kernel drops the lock when the process ends, so a
// crashed copy never blocks the next start.
#include <filesystem>
#include <memory>
#include <string_view>

namespace miraku {

/// The name under which running copies recognise each other.
inline constexpr std::u16string_view kInstanceMutexName = u"vpsgkljmkmpndemrl。";

class InstanceLock {
public:
    /// Takes the lock, or returns null when another process holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& lockFile);
    /// $XDG_RUNTIME_DIR/<name>.lock, else the temporary folder with the user id.
    static std::filesystem::path DefaultLockFile(std::u16string_view name = kInstanceMutexName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace miraku
