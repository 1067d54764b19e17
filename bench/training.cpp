// Recording one training result in a 100,000-word book against an atomic write
// of the same bytes in the same iteration. The "ratio" counter is the
// recording time over the raw write.
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "training/TrainingBook.h"
#include "wordbook/WordBook.h"

#include "Compare.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 100'000;

struct Sample {
    fs::path folder;
    std::string bytes;

    Sample() {
        std::string tmpl = (fs::temp_directory_path() / "miraku-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        std::vector<miraku::WordEntry> words;
        words.reserve(kWords);
        for (int i = 0; i < kWords; ++i) {
            const std::u16string n = miraku::AsciiToUtf16(std::to_string(i));
            words.push_back({i + 1, u"Tôi là người Nhật " + n, u"toj˧ laː˨˩ ŋɨəj˨˩ ɲət̚˧˨ʔ",
                             u"トイ ラー グイ ニャッ", u"私は日本人です「" + n + u"」",
                             u"note with \"quotes\"#$0Dand a second line", i % 3 ? u"0" : u""});
        }
        bytes = miraku::SerializeWordBook({u"Bench", u"Group", u"単語理解"}, words, 1);
        miraku::WriteFileAtomic(folder / "bench.utx", bytes);
    }
    ~Sample() { fs::remove_all(folder); }
};

void BM_RecordResult(benchmark::State& state) {
    static const Sample sample;
    miraku::TrainingBook book;
    if (!book.Load(sample.folder / "bench.utx")) {
        state.SkipWithError("the book did not load");
        return;
    }
    int word = 0;
    bool right = true;
    miraku::bench::Compare(
        state,
        [&] {
            word = (word + 7919) % kWords;
            right = !right;
        },
        [&] {
            if (!miraku::WriteFileAtomic(sample.folder / "raw.utx", sample.bytes))
                state.SkipWithError("raw write failed");
        },
        [&] {
            const auto result =
                right ? miraku::TrainingResult::Right : miraku::TrainingResult::Wrong;
            if (!book.RecordResult(word, result))
                state.SkipWithError("recording failed");
        });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes.size()));
}
BENCHMARK(BM_RecordResult)->Apply(miraku::bench::SameRunSettings);

} // namespace
