// The settings file: any bytes are read without harm, and what is written
// reads back the same.
#include "app/Settings.h"
#include "lib/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

miraku::Settings Read(std::string_view bytes) {
    miraku::Settings settings = miraku::DefaultSettings({});
    miraku::ApplySettingsLines(miraku::SplitLines(miraku::DecodeText(bytes)), settings);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miraku;
    const Settings first = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    // The first write may change what UTF-8 cannot hold (lone surrogates);
    // from then on a write and a read change nothing.
    const Settings written = Read(FormatSettings(first));
    if (Read(FormatSettings(written)) != written)
        std::abort();
    return 0;
}
