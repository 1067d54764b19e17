// The reading engine: any text, in either dialect and with any reading of v,
// gives a reading or nothing, without harm. The first byte picks the options.
#include "engine/UViet.h"
#include "lib/TextFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miraku;
    if (size == 0)
        return 0;
    const viet::ReadingOptions options{(data[0] & 1) ? viet::Dialect::South : viet::Dialect::North,
                                       (data[0] >> 1) % 4};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    viet::PronounceText(DecodeText(bytes), options);
    return 0;
}
