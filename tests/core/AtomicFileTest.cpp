/*
 * Tests the atomic file writer and the single-instance lock on real files in a temporary folder.
 * WriteFileAtomic is checked for refusing a read-only target, writing through chains of symbolic
 * links, the modes it gives new and replaced files, and what a killed writer leaves behind.
 * TemporaryTargetName is the parser that tells the writer's temporaries apart, and HasTemporary
 * uses it to spot a save in progress. RemoveStaleTemporariesIn must delete only temporaries whose
 * writer has ended. The InstanceLock tests check that a second open of the lock file is refused,
 * that bad lock paths fail without creating anything, and that the fallback lock folder is
 * private.
 */
#include "lib/AtomicFile.h"
#include "lib/TextFile.h"
#include "platform/InstanceLock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace miraku;
using miraku::test::ReadBytes;
using miraku::test::TempDir;
using miraku::test::WriteBytes;

namespace {

// Sorted so that a test can compare a folder's listing with a fixed vector whatever order the
// directory iterator returns.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// lstat rather than stat, so a symbolic link reports its own mode, not its target's; only
// permission and special bits are kept, and 0 stands for a file that cannot be examined.
mode_t ModeOf(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// True when any name in the folder parses as a writer's temporary; the writer number that
// TemporaryTargetName fills in is not used here.
bool HasTemporary(const fs::path& folder) {
    long writer = 0;
    for (const std::string& name : FileNames(folder)) {
        if (!TemporaryTargetName(name, writer).empty())
            return true;
    }
    return false;
}

/// Sets the umask for the life of the object.
class ScopedUmask {
public:
    // umask returns the previous mask, which the destructor puts back; copying is deleted so that
    // only one object restores it.
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

} // namespace

// Each case gives a name, the target it must map to and the writer id parsed from it. The cases
// show that the suffix is taken after the last ".tmp-", that the writer part must be digits, that
// a six-character tail is needed, and that a name with nothing before ".tmp-" or anything after
// the tail is not a temporary.
TEST(AtomicWrite, RecognisesItsOwnTemporaryNames) {
    struct Case {
        const char* name;
        const char* target;
        long writer;
    } cases[] = {
        {"book.utx.tmp-1234-aZ09xy", "book.utx", 1234},
        {"book.utx.tmp-aZ09xy", "book.utx", 0}, // an older writer's name
        {"a.tmp-b.tmp-77-abcdef", "a.tmp-b", 77},
        {"book.utx", "", 0},
        {"book.utx.tmp-old", "", 0},
        {"book.utx.tmp-12-abc", "", 0},
        {"book.utx.tmp-x1-abcdef", "", 0},
        {".tmp-12-abcdef", "", 0},
        {"book.utx.tmp-12-abcdef.bak", "", 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 proves the function sets the writer on every name, to 0 when there is
        // none.
        long writer = -1;
        EXPECT_EQ(TemporaryTargetName(c.name, writer), c.target) << c.name;
        EXPECT_EQ(writer, c.writer) << c.name;
    }
}

// The write must fail with EACCES, name the path in its message and leave content, mode and
// listing as they were, so no temporary stays beside the book.
TEST(AtomicWrite, ARead_onlyFileStaysAsItIs) {
    TempDir dir;
    const fs::path book = dir / "book.utx";
    WriteBytes(book, "protected");
    ::chmod(book.c_str(), 0444);
    const WriteResult result = WriteFileAtomic(book, "replaced");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, EACCES);
    EXPECT_NE(result.error.find(book.string()), std::string::npos) << result.error;
    EXPECT_EQ(ReadBytes(book), "protected");
    EXPECT_EQ(ModeOf(book), 0444u);
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"book.utx"});
}

TEST(AtomicWrite, ALinkStaysALinkAndItsTargetIsWritten) {
    TempDir dir;
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    WriteBytes(dir / "real" / "book.utx", "old");
    ::chmod((dir / "real" / "book.utx").c_str(), 0640);
    // A relative link, reached through a second link.
    fs::create_symlink("../real/book.utx", dir / "links" / "book.utx");
    // outer.utx is an absolute link to links/book.utx, which is a relative link to real/book.utx,
    // so the second hop only resolves when taken from the first link's own folder.
    fs::create_symlink(dir / "links" / "book.utx", dir / "outer.utx");

    // After the write both links are still links, the final target holds the new bytes with its
    // 0640 mode kept, and its folder has no leftover temporary.
    ASSERT_TRUE(WriteFileAtomic(dir / "outer.utx", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "outer.utx"));
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "book.utx"));
    EXPECT_EQ(ReadBytes(dir / "real" / "book.utx"), "new");
    EXPECT_EQ(ModeOf(dir / "real" / "book.utx"), 0640u);
    EXPECT_EQ(FileNames(dir / "real"), std::vector<std::string>{"book.utx"});

    // A link to itself cannot be followed: a clear failure, nothing written.
    fs::create_symlink("loop.utx", dir / "loop.utx");
    EXPECT_EQ(WriteFileAtomic(dir / "loop.utx", "x").errorNumber, ELOOP);
}

// New files get 0666 less the umask: under 022 that is 0644. private.rng is set to 0664 and
// rewritten under the same 022, and it stays 0664 instead of becoming 0644, so a replaced file
// keeps its own mode.
TEST(AtomicWrite, NewFilesFollowTheUmaskReplacedOnesKeepTheirMode) {
    TempDir dir;
    {
        ScopedUmask mask(077);
        ASSERT_TRUE(WriteFileAtomic(dir / "private.rng", "x"));
    }
    {
        ScopedUmask mask(022);
        ASSERT_TRUE(WriteFileAtomic(dir / "shared.rng", "x"));
        ::chmod((dir / "private.rng").c_str(), 0664);
        ASSERT_TRUE(WriteFileAtomic(dir / "private.rng", "y"));
    }
    EXPECT_EQ(ModeOf(dir / "shared.rng"), 0644u);
    EXPECT_EQ(ModeOf(dir / "private.rng"), 0664u);
}

TEST(AtomicWrite, AKilledSaveLeavesTheOldFileAndTheNextSaveNoTemporary) {
    TempDir dir;
    const fs::path book = dir / "book.utx";
    // 8 << 20 is 8 MiB, so each save takes long enough for a kill to often land while the
    // temporary exists.
    const std::string big(8 << 20, 'w');
    ASSERT_TRUE(WriteFileAtomic(book, "old"));
    // A child saves over and over; it is killed while a temporary exists.
    bool leftOne = false;
    // Up to 20 tries: a kill can land between two saves, when no temporary is present, and then
    // the loop forks a new child.
    for (int attempt = 0; attempt < 20 && !leftOne; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until SIGKILL ends it, so it never reaches the rest of the test.
        if (child == 0) {
            for (;;)
                WriteFileAtomic(book, big);
        }
        // Killing only once a temporary is seen makes a half-done save likely, but not certain.
        while (!HasTemporary(dir.path()))
            ::usleep(1000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        leftOne = HasTemporary(dir.path());
    }
    ASSERT_TRUE(leftOne) << "no save was caught half-way";
    const std::string content = ReadBytes(book);
    // The book must hold either the whole old content or the whole big one, never a cut-off part.
    EXPECT_TRUE(content == "old" || content == big) << "a partial book";

    // Not ours, or another file's: these stay.
    WriteBytes(dir / "book.utx.tmp-old", "user's");
    WriteBytes(dir / "other.utx.tmp-1-abcdef", "init's, and it runs");
    // The temporary the killed child left for book.utx is gone after this save, while a name
    // without a writer id and another file's temporary are kept.
    ASSERT_TRUE(WriteFileAtomic(book, "new"));
    EXPECT_EQ(ReadBytes(book), "new");
    EXPECT_EQ(FileNames(dir.path()),
              (std::vector<std::string>{"book.utx", "book.utx.tmp-old", "other.utx.tmp-1-abcdef"}));
}

TEST(AtomicWrite, TheStartSweepRemovesWhatDeadWritersLeft) {
    TempDir dir;
    // A process id that ran and ended.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".tmp-" + std::to_string(gone) + "-abcdef";
    const std::string mine = ".tmp-" + std::to_string(::getpid()) + "-abcdef";
    // Only the first two names are stale: the ended writer's temporary and one in the form without
    // a writer id. The temporary naming this test process stays, as do plain files.
    for (const std::string& name :
         std::vector<std::string>{"MirakuPad.rng" + dead, "Work.rtf.tmp-Qx81bz",
                                  "MirakuPad.rng" + mine, "notes.txt", "MirakuPad.rng"})
        WriteBytes(dir / name, "x");
    // A folder with a temporary-like name is not removed either.
    fs::create_directories(dir / ("sub.tmp-Qx81bz"));
    EXPECT_EQ(RemoveStaleTemporariesIn(dir.path()), 2);
    EXPECT_EQ(FileNames(dir.path()),
              (std::vector<std::string>{"MirakuPad.rng", "MirakuPad.rng" + mine, "notes.txt",
                                        "sub.tmp-Qx81bz"}));
    // A missing folder gives zero removals rather than an error.
    EXPECT_EQ(RemoveStaleTemporariesIn(dir / "missing"), 0);
}

TEST(InstanceLock, OnlyARunningCopyEndsSilently) {
    TempDir dir;
    const fs::path file = dir / "app.lock";
    LockAttempt first = InstanceLock::TryAcquire(file);
    ASSERT_EQ(first.outcome, LockOutcome::Acquired);
    ASSERT_NE(first.lock, nullptr);
    // The lock file is created for its owner only.
    EXPECT_EQ(ModeOf(file), 0600u);
    // flock locks belong to the open file, so a second open in this process
    // meets the lock as another copy would.
    EXPECT_EQ(InstanceLock::TryAcquire(file).outcome, LockOutcome::HeldByAnother);

    // Three paths that must fail: a missing parent folder, a parent that is a plain file, and a
    // symbolic link in the lock file's place; each failure names its path and gives no lock
    // object.
    WriteBytes(dir / "plain", "");
    fs::create_symlink(dir / "elsewhere.lock", dir / "link.lock");
    for (const fs::path& bad :
         {dir / "missing" / "app.lock", dir / "plain" / "app.lock", dir / "link.lock"}) {
        const LockAttempt failed = InstanceLock::TryAcquire(bad);
        EXPECT_EQ(failed.outcome, LockOutcome::Failed) << bad;
        EXPECT_EQ(failed.lock, nullptr);
        EXPECT_NE(failed.error.find(bad.string()), std::string::npos) << failed.error;
    }
    // The link points at a file that does not exist, so following it would have created that file.
    EXPECT_FALSE(fs::exists(dir / "elsewhere.lock")) << "the link was followed";
}

TEST(InstanceLock, WithoutARuntimeFolderTheLockIsInAPrivateFolder) {
    // With neither environment folder set, the lock falls back to .cache/mirakupad under the test
    // profile's root, and that folder is made 0700.
    test::TempProfile profile;
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_CACHE_HOME");
    const fs::path folder = profile.root() / ".cache" / "mirakupad";
    EXPECT_EQ(InstanceLock::PrivateLockFolder(), folder);
    EXPECT_EQ(InstanceLock::DefaultLockFile(u"x").parent_path(), folder);
    const LockAttempt taken = InstanceLock::TryAcquireDefault(u"x");
    ASSERT_EQ(taken.outcome, LockOutcome::Acquired) << taken.error;
    EXPECT_EQ(ModeOf(folder), 0700u);

    // A folder that someone else made, or a link in its place, is refused.
    const fs::path other = profile.root() / "other";
    fs::create_directories(other);
    fs::create_symlink(other, profile.root() / "link");
    // MakePrivateFolder returns an error text that is empty on success; a link in the folder's
    // place gives a non-empty one.
    EXPECT_FALSE(InstanceLock::MakePrivateFolder(profile.root() / "link").empty());
    // Only root can hand the folder to another owner, so this case runs only as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(other.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(InstanceLock::MakePrivateFolder(other).empty());
    }
    // A folder of the user's that others could enter is closed.
    fs::create_directories(profile.root() / "open");
    ::chmod((profile.root() / "open").c_str(), 0755);
    // An existing folder of the user's with mode 0755 is accepted and tightened to 0700.
    EXPECT_EQ(InstanceLock::MakePrivateFolder(profile.root() / "open"), "");
    EXPECT_EQ(ModeOf(profile.root() / "open"), 0700u);
}
