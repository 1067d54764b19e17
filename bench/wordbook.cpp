// Opening and saving a 100,000-word book, each against reading or writing the
// same bytes raw (with the UTF-16 conversion) in the same iteration. The
// "ratio" counter is the word-book time over the raw time.
#include "wordbook/WordBook.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"

#include "Compare.h"
#include "SampleBook.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 100'000;
constexpr int kTrsMode = 1;

/// The word book on disk, made once for the whole run.
const miraku::bench::SampleBook& GetSample() {
    static const miraku::bench::SampleBook sample(kWords, kTrsMode);
    return sample;
}

/// Compares with the shared helper and also reports the bytes of the book.
template <typename Prepare, typename Raw, typename Ours>
void Compare(benchmark::State& state, Prepare prepare, Raw raw, Ours ours) {
    miraku::bench::Compare(state, prepare, raw, ours);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * GetSample().bytes.size()));
}

void BM_OpenWordBook(benchmark::State& state) {
    const auto& sample = GetSample();
    // The book read in the last round is released before the clock starts:
    // freeing it is the cost of closing a book, not of opening one.
    std::optional<miraku::WordBook> book;
    Compare(
        state, [&] { book.reset(); },
        [&] {
            std::optional<std::string> bytes = miraku::ReadFileBytes(sample.folder / "bench.utx");
            benchmark::DoNotOptimize(
                miraku::DecodeUtf16(std::string_view(*bytes).substr(2), false));
        },
        [&] {
            book.emplace(sample.folder);
            book->OpenWordBook(sample.fileName, kTrsMode, true);
            if (book->words().size() != kWords)
                state.SkipWithError("the book did not read back");
        });
}
BENCHMARK(BM_OpenWordBook)->Apply(miraku::bench::SameRunSettings);

void BM_SaveWordBook(benchmark::State& state) {
    const auto& sample = GetSample();
    miraku::WordBook book(sample.folder);
    book.OpenWordBook(sample.fileName, kTrsMode, true);
    const std::u16string text =
        miraku::DecodeUtf16(std::string_view(sample.bytes).substr(2), false);
    Compare(
        state, [] {},
        [&] {
            const std::string bytes = "\xFF\xFE" + miraku::EncodeUtf16Le(text);
            if (!miraku::WriteFileAtomic(sample.folder / "raw.utx", bytes))
                state.SkipWithError("raw write failed");
        },
        [&] {
            if (!book.SaveWordBook(kTrsMode))
                state.SkipWithError("save failed");
        });
}
BENCHMARK(BM_SaveWordBook)->Apply(miraku::bench::SameRunSettings);

// What the book lists read of a book (its header and line count) against
// reading its bytes whole, the least a decoding reader would do.
void BM_BookSummary(benchmark::State& state) {
    const auto& sample = GetSample();
    const fs::path file = sample.folder / "bench.utx";
    Compare(
        state, [] {}, [&] { benchmark::DoNotOptimize(miraku::ReadFileBytes(file)); },
        [&] {
            const auto summary = miraku::ReadWordBookSummary(file);
            if (!summary || summary->wordCount != kWords)
                state.SkipWithError("the summary is wrong");
        });
}
BENCHMARK(BM_BookSummary)->Apply(miraku::bench::SameRunSettings);

// Resident pages of this process, in KB.
double ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024;
}

double HeapInUseKb() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
}

// The same book opened 20 times into one open book, as the page reopens it:
// what the heap holds and the process keeps resident after the 20th opening
// against after the 2nd. Both growths should be about nothing.
void BM_ReopenWordBook(benchmark::State& state) {
    const auto& sample = GetSample();
    for (auto _ : state) {
        miraku::WordBook book(sample.folder);
        double heap2 = 0, rss2 = 0;
        for (int open = 1; open <= 20; ++open) {
            book.OpenWordBook(sample.fileName, kTrsMode, true);
            if (open == 2) {
                heap2 = HeapInUseKb();
                rss2 = ResidentKb();
            }
        }
        state.counters["heap_growth_kb"] = HeapInUseKb() - heap2;
        state.counters["rss_growth_kb"] = ResidentKb() - rss2;
        state.counters["rss_kb"] = ResidentKb();
    }
}
BENCHMARK(BM_ReopenWordBook)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
