#include "lib/AtomicFile.h"

#include "lib/TextFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace miraku {
namespace {

constexpr size_t kRandomLength = 6;
constexpr int kMaxLinkHops = 40; // as the kernel allows before ELOOP
constexpr int kNameAttempts = 100;

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsRandomPart(std::string_view text) {
    if (text.size() != kRandomLength)
        return false;
    for (char c : text) {
        if (!IsAlnum(c))
            return false;
    }
    return true;
}

/// The decimal process id at the start of `text`, 0 when there is none.
long ParseWriterId(std::string_view text) {
    if (text.empty() || text.size() > 10)
        return 0;
    long id = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        id = id * 10 + (c - '0');
    }
    return id;
}

/// A writer with an unknown id counts as gone; this process's own writes are
/// never stale.
bool WriterRuns(long id) {
    if (id <= 0)
        return false;
    if (id == static_cast<long>(::getpid()))
        return true;
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

bool RemoveIfStale(const std::filesystem::directory_entry& entry, std::string_view targetName) {
    const std::string name = entry.path().filename().string();
    long writer = 0;
    const std::string_view target = TemporaryTargetName(name, writer);
    if (target.empty() || (!targetName.empty() && target != targetName) || WriterRuns(writer))
        return false;
    std::error_code ec;
    if (!entry.is_regular_file(ec) && !entry.is_symlink(ec))
        return false;
    return ::unlink(entry.path().c_str()) == 0;
}

int RemoveStaleIn(const std::filesystem::path& folder, std::string_view targetName) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        removed += RemoveIfStale(*it, targetName) ? 1 : 0;
    return removed;
}

WriteResult Failure(const std::string& what, const std::filesystem::path& path, int err) {
    return {false, what + " " + path.string() + ": " + std::strerror(err), err};
}

/// The file a save really replaces: symbolic links are followed, so the link
/// stays a link and its target is written beside itself.
bool ResolveLinks(std::filesystem::path& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec))
            return true;
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec)
            return true;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return false;
}

/// A file the user may not write is not replaced, although the folder would
/// allow it: the user protected it. Root may write anything, so for root the
/// mode bits decide. Returns the reason (EACCES), or 0 when the file may go.
int ReplaceRefused(const std::filesystem::path& path, const struct stat& st) {
    if (!S_ISREG(st.st_mode))
        return 0;
    if (::geteuid() == 0)
        return (st.st_mode & 0222) != 0 ? 0 : EACCES;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return 0;
    return errno == EACCES || errno == EPERM ? errno : 0;
}

std::string RandomPart() {
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, letters.size() - 1);
    std::string part;
    for (size_t i = 0; i < kRandomLength; ++i)
        part += letters[pick(engine)];
    return part;
}

/// Creates the temporary beside `path` with mode 0666, so the umask decides a
/// new file's mode as for any other new file.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp) {
    const std::string stem =
        path.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        tmp = stem + RandomPart();
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

/// A replaced file keeps its owner (when the writer may set it) and its mode.
void KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not the owner's to give: the file gets the writer's, like any copy.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

/// The rename lasts only once the folder itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string_view TemporaryTargetName(std::string_view fileName, long& writerId) {
    writerId = 0;
    const size_t mark = fileName.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0)
        return {};
    const std::string_view rest = fileName.substr(mark + kTemporaryMark.size());
    if (IsRandomPart(rest))
        return fileName.substr(0, mark);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !IsRandomPart(rest.substr(dash + 1)))
        return {};
    writerId = ParseWriterId(rest.substr(0, dash));
    return writerId > 0 ? fileName.substr(0, mark) : std::string_view();
}

int RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    return name.empty() ? 0 : RemoveStaleIn(target.parent_path(), name);
}

int RemoveStaleTemporariesIn(const std::filesystem::path& folder) {
    return RemoveStaleIn(folder, {});
}

WriteResult WriteFileAtomic(const std::filesystem::path& requested, std::string_view bytes) {
    std::filesystem::path path = requested;
    if (!ResolveLinks(path))
        return Failure("cannot follow the links of", requested, ELOOP);
    RemoveStaleTemporaries(path);
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (const int refused = replacing ? ReplaceRefused(path, old) : 0)
        return Failure("the file is read-only:", requested, refused);

    std::filesystem::path tmp;
    const int fd = CreateTemporary(path, tmp);
    if (fd < 0)
        return Failure("cannot create a temporary file beside", requested, errno);
    if (replacing)
        KeepOwnerAndMode(fd, old);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Failure("cannot write", requested, err);
    }
    if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return Failure("cannot replace", requested, err);
    }
    SyncFolder(path.parent_path());
    return {};
}

} // namespace miraku
