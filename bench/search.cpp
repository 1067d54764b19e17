// Searching the meanings of 100 word books of 1,000 words each, against
// reading the same files and a byte search (memmem) of the encoded pattern in
// the same iteration. The "ratio" counter is the search time over the raw time.
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordSearch.h"

#include "Compare.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kBooks = 100;
constexpr int kWords = 1'000;
/// A meaning substring that about one word in a hundred holds.
constexpr std::u16string_view kPattern = u"「12";

/// A folder of word books on disk, made once for the whole run.
struct Shelf {
    fs::path folder;

    Shelf() {
        std::string tmpl = (fs::temp_directory_path() / "miraku-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        for (int b = 0; b < kBooks; ++b) {
            std::vector<miraku::WordEntry> words;
            words.reserve(kWords);
            for (int i = 0; i < kWords; ++i) {
                const std::u16string n = miraku::AsciiToUtf16(std::to_string(i));
                words.push_back({i + 1, u"Tôi là người Nhật " + n, u"toj˧ laː˨˩ ŋɨəj˨˩ ɲət̚˧˨ʔ",
                                 u"トイ ラー グイ ニャッ", u"私は日本人です「" + n + u"」",
                                 u"note with \"quotes\"#$0Dand a second line", u""});
            }
            const std::string name = "book" + std::to_string(b) + ".utx";
            miraku::WriteFileAtomic(
                folder / name,
                miraku::SerializeWordBook(
                    {u"Bench " + miraku::AsciiToUtf16(std::to_string(b)), u"Group", u"単語理解"},
                    words, 1));
        }
    }
    ~Shelf() { fs::remove_all(folder); }
};

const Shelf& GetShelf() {
    static const Shelf shelf;
    return shelf;
}

void BM_SearchMeanings(benchmark::State& state) {
    const Shelf& shelf = GetShelf();
    const std::string needle = miraku::EncodeUtf16Le(kPattern);
    size_t rawHits = 0;
    size_t hits = 0;
    miraku::bench::Compare(
        state, [] {},
        [&] {
            rawHits = 0;
            for (const auto& entry : fs::directory_iterator(shelf.folder)) {
                const std::optional<std::string> bytes = miraku::ReadFileBytes(entry.path());
                const char* at = bytes->data();
                const char* end = at + bytes->size();
                while (const void* found = ::memmem(at, static_cast<size_t>(end - at),
                                                    needle.data(), needle.size())) {
                    ++rawHits;
                    at = static_cast<const char*>(found) + needle.size();
                }
            }
        },
        [&] { hits = miraku::SearchWordBooks(shelf.folder, 3, kPattern).size(); });
    if (hits == 0 || hits != rawHits)
        state.SkipWithError("the search and the byte search disagree");
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchMeanings)->Apply(miraku::bench::SameRunSettings);

} // namespace
