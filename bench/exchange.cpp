// Export and import of a 100,000-word book as TSV and CSV, each against a bare
// UTF-8 conversion of the same text in the same iteration: UTF-16 to UTF-8 for
// the export, UTF-8 to UTF-16 for the import. The "ratio" counter is the
// exchange time over the conversion time.
#include "lib/Utf.h"
#include "wordbook/WordExchange.h"

#include "Compare.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWords = 100'000;

std::vector<miraku::WordEntry> SampleWords() {
    std::vector<miraku::WordEntry> words;
    words.reserve(kWords);
    for (int i = 0; i < kWords; ++i) {
        const std::u16string n = miraku::AsciiToUtf16(std::to_string(i));
        words.push_back({i + 1, u"Tôi là người Nhật " + n, u"toj˧ laː˨˩ ŋɨəj˨˩ ɲət̚˧˨ʔ",
                         u"トイ ラー グイ ニャッ", u"私は日本人です、「" + n + u"」",
                         u"note with \"quotes\"#$0Dand a second line", i % 3 ? u"0" : u""});
    }
    return words;
}

const std::vector<miraku::WordEntry>& Words() {
    static const std::vector<miraku::WordEntry> words = SampleWords();
    return words;
}

/// The words' fields as one UTF-16 text, the baseline's input.
const std::u16string& PlainText() {
    static const std::u16string text = [] {
        std::u16string out;
        for (const miraku::WordEntry& w : Words())
            out += w.Vietnamese + u'\t' + w.IPA + u'\t' + w.Kana + u'\t' + w.Japanese + u'\t' +
                   w.Note + u'\t' + w.Sub + u'\n';
        return out;
    }();
    return text;
}

void BM_Export(benchmark::State& state, miraku::ExchangeFormat format) {
    std::string file;
    miraku::bench::Compare(
        state, [] {}, [] { benchmark::DoNotOptimize(miraku::Utf16ToUtf8(PlainText())); },
        [&] {
            file = miraku::ExportWords(Words(), format);
            benchmark::DoNotOptimize(file);
        });
}
BENCHMARK_CAPTURE(BM_Export, tsv, miraku::ExchangeFormat::Tsv)
    ->Apply(miraku::bench::SameRunSettings);
BENCHMARK_CAPTURE(BM_Export, csv, miraku::ExchangeFormat::Csv)
    ->Apply(miraku::bench::SameRunSettings);

void BM_Import(benchmark::State& state, miraku::ExchangeFormat format) {
    const std::string file = miraku::ExportWords(Words(), format);
    miraku::bench::Compare(
        state, [] {}, [&] { benchmark::DoNotOptimize(miraku::Utf8ToUtf16(file)); },
        [&] {
            const miraku::ImportedWords imported = miraku::ImportWords(file, format);
            if (imported.words.size() != kWords)
                state.SkipWithError("the words did not read back");
        });
}
BENCHMARK_CAPTURE(BM_Import, tsv, miraku::ExchangeFormat::Tsv)
    ->Apply(miraku::bench::SameRunSettings);
BENCHMARK_CAPTURE(BM_Import, csv, miraku::ExchangeFormat::Csv)
    ->Apply(miraku::bench::SameRunSettings);

} // namespace
