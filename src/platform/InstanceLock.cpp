/*
 * Keeps one running copy per name by holding an exclusive flock on a lock file for the
 * InstanceLock's lifetime. TryAcquireDefault picks the file, in XDG_RUNTIME_DIR or a private cache
 * folder it creates and checks first. TryAcquire then opens, checks and locks the file, and
 * Acquire keeps only the lock from the attempt. Destroying the InstanceLock closes its descriptor,
 * which releases the lock.
 */
#include "platform/InstanceLock.h"

#include "lib/Utf.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace miraku {
namespace {

LockAttempt Failed(const std::filesystem::path& file, const std::string& why) {
    return {LockOutcome::Failed, nullptr, "cannot take the lock " + file.string() + ": " + why};
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // Without HOME the password database is asked. If both give nothing the result is empty, and
    // PrivateLockFolder then resolves ".cache/mirakupad" against the working directory.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& lockFile) {
    return TryAcquire(lockFile).lock;
}

LockAttempt InstanceLock::TryAcquire(const std::filesystem::path& lockFile) {
    // O_NOFOLLOW refuses a symbolic link as the final component. O_CLOEXEC keeps the descriptor,
    // and so the lock, out of programs started with exec. Mode 0600 applies only when the file is
    // created.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Failed(lockFile, std::strerror(errno));
    struct stat st {};
    // A file that is not regular, or is owned by another user, is refused and closed rather than
    // locked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return Failed(lockFile, "the file is not an ordinary file of this user");
    }
    // With LOCK_NB, a lock held elsewhere fails at once with EWOULDBLOCK, which is reported as
    // HeldByAnother rather than as a failure.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return {LockOutcome::HeldByAnother, nullptr, {}};
        return Failed(lockFile, std::strerror(err));
    }
    // The descriptor now belongs to the InstanceLock, which closes it on destruction.
    return {LockOutcome::Acquired, std::unique_ptr<InstanceLock>(new InstanceLock(fd)), {}};
}

LockAttempt InstanceLock::TryAcquireDefault(std::u16string_view name) {
    const std::filesystem::path file = DefaultLockFile(name);
    // Only the fallback folder is created and tightened; a file in XDG_RUNTIME_DIR is locked as it
    // is.
    if (file.parent_path() == PrivateLockFolder()) {
        if (const std::string why = MakePrivateFolder(file.parent_path()); !why.empty())
            return Failed(file, why);
    }
    return TryAcquire(file);
}

std::filesystem::path InstanceLock::DefaultLockFile(std::u16string_view name) {
    const std::string file = Utf16ToUtf8(name) + ".lock";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::filesystem::path(runtime) / file;
    return PrivateLockFolder() / file;
}

std::filesystem::path InstanceLock::PrivateLockFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored in favour of HOME/.cache.
    const std::filesystem::path base = cache && *cache && std::filesystem::path(cache).is_absolute()
                                           ? std::filesystem::path(cache)
                                           : HomeFolder() / ".cache";
    return base / "mirakupad";
}

std::string InstanceLock::MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Parent folders are created with ordinary permissions and their errors ignored; the mkdir
    // below reports the failure that matters.
    std::filesystem::create_directories(folder.parent_path(), ec);
    // EEXIST is accepted, so a folder that already exists still goes through the checks below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot create the folder " + folder.string() + ": " + std::strerror(errno);
    struct stat st {};
    // lstat, not stat, so a symbolic link in place of the folder fails the S_ISDIR check.
    if (::lstat(folder.c_str(), &st) != 0)
        return "cannot reach the folder " + folder.string() + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return "the folder " + folder.string() + " is not a folder of this user";
    // Any group or other permission bit is removed; the folder is refused only when chmod fails.
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return "the folder " + folder.string() + " is open to other users";
    return {};
}

// The lock file itself is never deleted: removing it would let a new copy lock
// a fresh file while an old one still holds the unlinked one.
InstanceLock::~InstanceLock() {
    ::close(m_fd);
}

} // namespace miraku
