// Recording one training result in a 100,000-word book against an atomic write
// of the same bytes in the same iteration. The "ratio" counter is the
// recording time over the raw write.
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "training/TrainingBook.h"
#include "wordbook/WordBook.h"

#include "Compare.h"
#include "SampleBook.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 100'000;

void BM_RecordResult(benchmark::State& state) {
    static const miraku::bench::SampleBook sample(kWords, 1);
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
