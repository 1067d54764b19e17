#include "platform/InstanceLock.h"

#include "lib/Utf.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace miraku {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

std::filesystem::path InstanceLock::DefaultLockFile(std::u16string_view name) {
    const std::string file = Utf16ToUtf8(name) + ".lock";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && std::filesystem::is_directory(runtime))
        return std::filesystem::path(runtime) / file;
    return std::filesystem::temp_directory_path() / (std::to_string(::getuid()) + "-" + file);
}

// The lock file itself is never deleted: removing it would let a new copy lock
// a fresh file while an old one still holds the unlinked one.
InstanceLock::~InstanceLock() {
    ::close(m_fd);
}

} // namespace miraku
