#pragma once
// The word book the benchmarks of books read and write: `words` words with
// every field filled (quotes, a line break, Japanese), written once to a
// temporary folder for the whole run and removed at its end.
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/WordBook.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace miraku::bench {

struct SampleBook {
    std::filesystem::path folder;
    std::u16string fileName = u"bench.utx";
    std::string bytes;

    SampleBook(int words, int trsMode) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "miraku-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::vector<WordEntry> entries;
        entries.reserve(static_cast<std::size_t>(words));
        for (int i = 0; i < words; ++i) {
            const std::u16string n = AsciiToUtf16(std::to_string(i));
            entries.push_back({i + 1, u"Tôi là người Nhật " + n, u"toj˧ laː˨˩ ŋɨəj˨˩ ɲət̚˧˨ʔ",
                               u"トイ ラー グイ ニャッ", u"私は日本人です「" + n + u"」",
                               u"note with \"quotes\"#$0Dand a second line", i % 3 ? u"0" : u""});
        }
        bytes = SerializeWordBook({u"Bench", u"Group", u"単語理解"}, entries, trsMode);
        WriteFileAtomic(folder / "bench.utx", bytes);
    }
    ~SampleBook() { std::filesystem::remove_all(folder); }
    SampleBook(const SampleBook&) = delete;
    SampleBook& operator=(const SampleBook&) = delete;
};

} // namespace miraku::bench
