#pragma once
// Temporary folders for tests: nothing a test writes lands in the real home.
#include <filesystem>
#include <string>
#include <string_view>

namespace miraku::test {

/// A fresh empty folder, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Writes bytes to a file, creating its folders.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
/// The whole file as bytes ("" when missing).
std::string ReadBytes(const std::filesystem::path& file);

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

/// A temporary profile: APPDATA, PROGRAMFILES, HOME and the XDG folders all
/// point below one temporary folder for the life of the object.
class TempProfile {
public:
    TempProfile();
    const TempDir& root() const { return m_root; }
    std::filesystem::path appData() const { return m_root / "appdata"; }
    std::filesystem::path programFiles() const { return m_root / "programfiles"; }
    std::filesystem::path documents() const { return m_root / "Documents"; }

private:
    TempDir m_root;
    ScopedEnv m_home, m_appData, m_programFiles, m_config, m_docs, m_runtime;
};

} // namespace miraku::test

namespace miraku::test {

/// Limits the size of files this process writes, so a write fails half-way as
/// on a full disk (root included); SIGXFSZ is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long m_oldSoft = 0;
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace miraku::test
