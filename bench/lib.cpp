// Text decoding and line splitting, against a plain byte copy of the same file.
#include "lib/ULib.h"

#include <benchmark/benchmark.h>

namespace {

// Repeats one comma-separated line with a CRLF ending until the text reaches at least 1 MiB of
// UTF-8 bytes, so both benchmarks read the same input.
std::string SampleFile() {
    std::string text;
    while (text.size() < (1 << 20))
        text += "Tôi là người Nhật,\"học tiếng Việt\",トイ ラー,#$22,0\r\n";
    return text;
}

void BM_CopyBytes(benchmark::State& state) {
    const std::string bytes = SampleFile();
    for (auto _ : state) {
        std::string copy = bytes;
        benchmark::DoNotOptimize(copy);
    }
    // Both benchmarks count bytes processed from the undecoded input size, so their throughputs
    // compare directly against the plain copy.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBytes);

void BM_DecodeAndSplit(benchmark::State& state) {
    const std::string bytes = SampleFile();
    for (auto _ : state) {
        auto lines = miraku::SplitLines(miraku::DecodeText(bytes));
        // Each line is also split at commas.
        for (const auto& line : lines)
            benchmark::DoNotOptimize(miraku::SplitCommaText(line));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeAndSplit);

} // namespace
