/*
 * Copies the regular files of a default folder over a target folder one at a time. The names are
 * sorted first, so the restored and failed lists come out sorted. An absent or empty source is
 * reported as missing.
 */
#include "app/TableRestore.h"

#include "lib/TextFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace miraku {
namespace fs = std::filesystem;
namespace {

// Returns nullopt when the file cannot be opened or a read error occurs; an empty file gives an
// empty string.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

TableRestore RestoreDefaultTables(const fs::path& source, const fs::path& target) {
    TableRestore result;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        result.sourceMissing = true;
        return result;
    }
    fs::create_directories(target, ec); // a failure shows as failed copies below
    std::vector<fs::path> files;
    // A listing error ends the loop early, so the remaining files are neither restored nor counted
    // as failed.
    for (auto it = fs::directory_iterator(source, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const std::optional<std::string> bytes = ReadWhole(file);
        const bool ok = bytes && WriteFileAtomic(target / file.filename(), *bytes);
        (ok ? result.restored : result.failed).push_back(name);
    }
    if (files.empty())
        result.sourceMissing = true; // an empty folder restores nothing either
    return result;
}

} // namespace miraku
