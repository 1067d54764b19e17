// Candidate and data files of the phonetic tables, alone and loaded together
// into the phonetic table: the input is split into a candidate file and a
// data file at a point its first byte chooses.
#include "input/PhoneticData.h"
#include "lib/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

/// A table folder of this process, removed when the run ends.
struct TableFolder {
    std::filesystem::path path;
    TableFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "miraku-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            std::abort();
        path = name;
    }
    ~TableFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& Folder() {
    static const TableFolder folder;
    return folder.path;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miraku;
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::u16string text = DecodeText(bytes);
    ParseCandidateText(text);
    ParseDataText(text);
    ParseNumber(text.substr(0, 16));

    const std::size_t split = bytes.size() * data[0] / 256;
    Write(Folder() / kVietCandidateFile, bytes.substr(0, split));
    Write(Folder() / kVietDataFile, bytes.substr(split));
    const PhoneticLoad load = LoadPhoneticData(Folder());
    if (!load && !load.table.empty())
        std::abort(); // a failed load hands over no table
    for (const TPhonet& record : load.table) {
        if (record.Code != 0 && LookupPhonetData(load.table, record.Code).Code != record.Code)
            std::abort();
    }
    return 0;
}
