// Loading the phonetic table from a candidate file of 63,000 symbols and a data
// file of 100,000 lines, against reading the data file alone in the same
// iteration: the "ratio" stays small when the load is linear in the file sizes.
#include "input/PhoneticData.h"
#include "lib/TextFile.h"

#include "Compare.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kSymbols = 63'000;
constexpr int kDataLines = 100'000;
constexpr int kItemsPerLine = 9;

std::string CodeItem(unsigned code) {
    char item[8];
    std::snprintf(item, sizeof item, "$%04X", code);
    return item;
}

/// The n-th symbol's code: from U+0100 on, past the surrogates.
unsigned SymbolCode(int n) {
    const unsigned code = 0x100 + static_cast<unsigned>(n);
    return code < 0xD800 ? code : code + 0x800;
}

/// The two table files on disk, made once for the whole run. The data lines of
/// the symbols come last, after lines of codes no symbol has.
struct Sample {
    fs::path folder;
    Sample() {
        std::string tmpl = (fs::temp_directory_path() / "miraku-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        std::string candidates;
        for (int n = 0; n < kSymbols; n += kItemsPerLine) {
            candidates += "k";
            for (int i = n; i < n + kItemsPerLine && i < kSymbols; ++i)
                candidates.append(",").append(CodeItem(SymbolCode(i)));
            candidates += "\r\n";
        }
        std::string data;
        for (int line = 0; line < kDataLines - kSymbols; ++line)
            data += "#$0041,filler,filler,no symbol has this code,none\r\n";
        for (int n = 0; n < kSymbols; ++n)
            data.append("#")
                .append(CodeItem(SymbolCode(n)))
                .append(",name,名前,explanation,説明\r\n");
        miraku::WriteFileAtomic(folder / miraku::kVietCandidateFile, candidates);
        miraku::WriteFileAtomic(folder / miraku::kVietDataFile, data);
    }
    ~Sample() { fs::remove_all(folder); }
};

void BM_LoadPhoneticData(benchmark::State& state) {
    static const Sample sample;
    miraku::bench::Compare(
        state, [] {},
        [&] {
            benchmark::DoNotOptimize(miraku::ReadDataFile(sample.folder / miraku::kVietDataFile));
        },
        [&] {
            const miraku::PhoneticLoad load = miraku::LoadPhoneticData(sample.folder);
            if (load.table.size() != kSymbols || load.table.back().NameEn != u"name")
                state.SkipWithError("the table was not loaded");
        });
}
BENCHMARK(BM_LoadPhoneticData)->Apply(miraku::bench::SameRunSettings);

} // namespace
