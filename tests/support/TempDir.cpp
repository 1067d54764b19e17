/*
 * Sets up and tears down a throwaway test environment. TempDir makes a unique folder with mkdtemp
 * and deletes it recursively when destroyed. ScopedEnv sets one environment variable and later
 * restores its old value or unsets it. TempProfile points HOME, APPDATA, PROGRAMFILES and the XDG
 * variables below one TempDir. m_root is declared before the ScopedEnv members, so it is built
 * first, its path is ready for their initialisers, and it is removed only after they restore the
 * variables. FileSizeLimit lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ, then puts both back
 * when destroyed.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace miraku::test {

TempDir::TempDir() {
    // mkdtemp replaces the trailing six X's in place, so the template must be a writable buffer,
    // which std::string::data() provides since C++17.
    std::string tmpl = (fs::temp_directory_path() / "miraku-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    // Only error_code overloads are used, so the destructor never throws.
    std::error_code ec;
    // Tests make folders read-only to provoke failures; give the rights back.
    for (auto it = fs::recursive_directory_iterator(m_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator visits only entries below m_path, so the root's rights are restored separately.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open leaves the stream failed as well, so this one check reports both
    // a bad open and a short write.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file fails to open and the iterator range is empty, which gives "".
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    // m_had separates "unset" from "set to empty", so the destructor knows whether to restore or
    // unset.
    if (const char* old = std::getenv(name)) {
        m_had = true;
        m_old = old;
    }
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (m_had)
        ::setenv(m_name.c_str(), m_old.c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

TempProfile::TempProfile()
    : m_home("HOME", m_root.path().string()), m_appData("APPDATA", (m_root / "appdata").string()),
      m_programFiles("PROGRAMFILES", (m_root / "programfiles").string()),
      m_config("XDG_CONFIG_HOME", (m_root / "config").string()),
      m_docs("XDG_DOCUMENTS_DIR", (m_root / "Documents").string()),
      m_runtime("XDG_RUNTIME_DIR", (m_root / "runtime").string()) {
    fs::create_directories(m_root / "runtime");
}

} // namespace miraku::test

#include <csignal>
#include <sys/resource.h>

namespace miraku::test {

FileSizeLimit::FileSizeLimit(long bytes) {
    // SIGXFSZ would otherwise end the process. Ignored, an oversize write fails with an error
    // instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    // Only the soft limit changes. The hard limit stays, so restoring the old soft value later is
    // allowed.
    m_oldSoft = static_cast<long>(lim.rlim_cur);
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit lim{};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = static_cast<rlim_t>(m_oldSoft);
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace miraku::test
