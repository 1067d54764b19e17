#pragma once
// Measures our code against a raw baseline in the same run and reports both
// times and their ratio, so the figure does not depend on the machine's speed.
#include <benchmark/benchmark.h>
#include <chrono>

namespace miraku::bench {

/// Runs `raw` and `ours` once per iteration, after an untimed `prepare`. The
/// benchmark's (manual) time is ours; counters raw_ms, ours_ms and ratio.
/// The benchmarks run a few repetitions and report their median, because
/// single runs on a shared machine vary too much to judge a ratio by.
template <typename Prepare, typename Raw, typename Ours>
void Compare(benchmark::State& state, Prepare prepare, Raw raw, Ours ours) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    double rawTotal = 0;
    double oursTotal = 0;
    for (auto _ : state) {
        prepare();
        const auto t0 = Clock::now();
        raw();
        const auto t1 = Clock::now();
        ours();
        const auto t2 = Clock::now();
        rawTotal += seconds(t1 - t0);
        oursTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawTotal / n * 1000;
    state.counters["ours_ms"] = oursTotal / n * 1000;
    state.counters["ratio"] = oursTotal / rawTotal;
}

/// The settings of every same-run comparison: manual time in milliseconds,
/// and the median of five one-second runs, so one noisy run does not decide.
inline void SameRunSettings(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

} // namespace miraku::bench
