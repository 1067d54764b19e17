// Word books: any bytes are read without harm, and a book that was read
// writes back to the same header and words.
#include "wordbook/WordBook.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miraku;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int trsMode : {0, 1}) {
        const WordBookContent read = ParseWordBook(bytes, trsMode);
        if (!read.hasHeader)
            continue;
        const WordBookContent again =
            ParseWordBook(SerializeWordBook(read.header, read.words, trsMode), trsMode);
        if (!again.hasHeader || again.header != read.header || again.words != read.words ||
            again.skippedLines != 0)
            std::abort();
    }
    return 0;
}
