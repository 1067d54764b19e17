// The whole reading (preparation, analysis, IPA and kana of every word) of
// about 1 MB of Vietnamese text, against a bare split of the same prepared text
// into words (as views, and as strings), measured in the same run. Counters:
// syllables per second, and the reading's time as a multiple of each split's.
// Then the cost of pathological inputs as they grow, which must stay linear:
// a long near-miss pattern for ReplaceAll, and long runs of one spelling that
// the gi step and the northern merge rewrite.
#include "engine/Letters.h"
#include "engine/UViet.h"
#include "lib/Utf.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Everyday prose with both common and rare spellings, punctuation and capitals.
constexpr const char* kParagraphs[] = {
    "Tiếng Việt là ngôn ngữ chính thức của Việt Nam, được khoảng một trăm triệu người sử dụng. "
    "Người học thường thấy khó nhất là sáu thanh điệu: ngang, huyền, hỏi, ngã, sắc và nặng.\n",
    "Sáng nay trời mưa to, đường phố Hà Nội ướt nhẹp; chúng tôi ngồi uống cà phê sữa đá "
    "trong một quán nhỏ gần hồ Hoàn Kiếm và nghe tiếng xe máy chạy qua không ngớt.\n",
    "Ở miền Nam, người ta nói \"dạ\" và \"vâng\" khác với miền Bắc; giọng Sài Gòn nghe mềm "
    "hơn, nhiều âm cuối như -n và -ng, -t và -c gần như giống nhau.\n",
    "Quyển sách này giới thiệu lịch sử, văn hóa, phong tục và ẩm thực: phở, bún chả, bánh "
    "xèo, gỏi cuốn, chè; khuyên người đọc nên thử hết trước khi về nước.\n",
    "Nguyễn Du viết Truyện Kiều vào đầu thế kỷ mười chín; những câu thơ lục bát ấy vẫn được "
    "nhiều thế hệ thuộc lòng, ngâm nga trong những buổi chiều yên tĩnh.\n",
    "Anh ấy khuyên tôi luyện nghe mỗi ngày, ghi chép từ mới, đọc to rồi sửa phát âm cho "
    "chuẩn; dần dần tai quen, miệng cũng nói trôi chảy hơn nhiều.\n",
};

std::u16string SampleText() {
    std::string text;
    while (text.size() < (1 << 20))
        for (const char* paragraph : kParagraphs)
            text += paragraph;
    return miraku::Utf8ToUtf16(text);
}

// The worst case for a reader that remembers repeated words: about 40 000
// different syllables (every onset, nucleus, final and tone, most of them
// never written) in random order, also about 1 MB.
std::u16string DistinctSyllables() {
    const char16_t* onsets[] = {u"",   u"ngh", u"ch", u"tr", u"gi", u"gh", u"kh",
                                u"ng", u"nh",  u"qu", u"th", u"ph", u"b",  u"c",
                                u"k",  u"d",   u"r",  u"đ",  u"g",  u"h",  u"l",
                                u"m",  u"n",   u"p",  u"s",  u"x",  u"t",  u"v"};
    const char16_t* nuclei[] = {u"ia", u"iê", u"yê", u"ua", u"uô", u"ưa", u"ươ",
                                u"a",  u"ă",  u"â",  u"i",  u"y",  u"u",  u"ư",
                                u"ê",  u"e",  u"ô",  u"o",  u"ơ",  u"oa", u"uy"};
    const char16_t* finals[] = {u"",  u"ch", u"ng", u"nh", u"p", u"t", u"c",
                                u"m", u"n",  u"i",  u"y",  u"u", u"o"};
    const char16_t* marks[] = {u"", u"\u0300", u"\u0309", u"\u0303", u"\u0301", u"\u0323"};
    std::uint64_t seed = 88172645463325252ull;
    const auto next = [&seed](std::size_t n) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return static_cast<std::size_t>(seed % n);
    };
    std::u16string text;
    while (text.size() < (1 << 19) + (1 << 18)) {
        text += onsets[next(std::size(onsets))];
        const std::u16string nucleus = nuclei[next(std::size(nuclei))];
        text += nucleus.substr(0, 1);
        text += marks[next(std::size(marks))];
        text += nucleus.substr(1);
        text += finals[next(std::size(finals))];
        text += next(12) == 0 ? u".\n" : u" ";
    }
    return text;
}

enum Sample { kProse, kDistinct };

const std::u16string& Text(Sample sample) {
    static const std::u16string prose = SampleText();
    static const std::u16string distinct = DistinctSyllables();
    return sample == kProse ? prose : distinct;
}

const std::u16string& Prepared(Sample sample) {
    static const std::u16string prose = miraku::viet::PrepareForReading(Text(kProse));
    static const std::u16string distinct = miraku::viet::PrepareForReading(Text(kDistinct));
    return sample == kProse ? prose : distinct;
}

bool IsSeparator(char16_t c) {
    return c >= 0x01 && c <= 0x20;
}

template <typename Word> std::vector<Word> SplitWords(std::u16string_view text) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::size_t Syllables(Sample sample) {
    return SplitWords<std::u16string_view>(Prepared(sample)).size();
}

// Seconds per iteration of each baseline, per sample, for the ratio of the
// readings after them.
double g_viewSplit[2] = {};
double g_stringSplit[2] = {};

void Report(benchmark::State& state, Sample sample, double seconds) {
    const double perIteration = seconds / static_cast<double>(state.iterations());
    state.counters["syllables/s"] = benchmark::Counter(
        static_cast<double>(Syllables(sample) * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_utf16"] = static_cast<double>(Text(sample).size() * 2);
    if (g_viewSplit[sample] > 0)
        state.counters["x_view_split"] = perIteration / g_viewSplit[sample];
    if (g_stringSplit[sample] > 0)
        state.counters["x_string_split"] = perIteration / g_stringSplit[sample];
}

template <typename Word>
void BM_SplitWords(benchmark::State& state, Sample sample, double* result) {
    const std::u16string& prepared = Prepared(sample);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto words = SplitWords<Word>(prepared);
        benchmark::DoNotOptimize(words.data());
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    result[sample] = seconds / static_cast<double>(state.iterations());
    Report(state, sample, seconds);
}

void BM_SplitViews(benchmark::State& state, Sample sample) {
    BM_SplitWords<std::u16string_view>(state, sample, g_viewSplit);
}
void BM_SplitStrings(benchmark::State& state, Sample sample) {
    BM_SplitWords<std::u16string>(state, sample, g_stringSplit);
}

void BM_PronounceText(benchmark::State& state, Sample sample,
                      miraku::viet::ReadingOptions options) {
    const std::u16string& text = Text(sample);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto reading = miraku::viet::PronounceText(text, options);
        benchmark::DoNotOptimize(reading);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, sample, seconds);
}

constexpr miraku::viet::ReadingOptions kNorth{miraku::viet::Dialect::North, 2};
constexpr miraku::viet::ReadingOptions kSouth{miraku::viet::Dialect::South, 0};

// The splits of each sample run first: the readings after them divide by their times.
BENCHMARK_CAPTURE(BM_SplitViews, views_prose, kProse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SplitStrings, strings_prose, kProse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PronounceText, north_prose, kProse, kNorth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PronounceText, south_prose, kProse, kSouth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SplitViews, views_distinct, kDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SplitStrings, strings_distinct, kDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PronounceText, north_distinct, kDistinct, kNorth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PronounceText, south_distinct, kDistinct, kSouth)
    ->Unit(benchmark::kMillisecond);

// ReplaceAll over n code units with a long pattern that almost matches everywhere.
void BM_ReplaceAllNearMiss(benchmark::State& state) {
    const std::u16string from = std::u16string(40, u'a') + u'b';
    const std::u16string text(static_cast<std::size_t>(state.range(0)), u'a');
    for (auto _ : state) {
        auto out = miraku::viet::ReplaceAll(text, from, u"x");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplaceAllNearMiss)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Complexity(benchmark::oN);

// PronounceText in both dialects of n copies of one spelling, with or without
// a space after each copy.
void BM_PronounceRepeated(benchmark::State& state, const char16_t* unit, bool spaced) {
    std::u16string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += unit;
        if (spaced)
            text += u' ';
    }
    for (auto _ : state) {
        for (const miraku::viet::ReadingOptions& options : {kNorth, kSouth}) {
            auto reading = miraku::viet::PronounceText(text, options);
            benchmark::DoNotOptimize(reading);
        }
    }
    state.SetComplexityN(state.range(0));
}

const bool g_repeatedRegistered = [] {
    const struct {
        const char* name;
        const char16_t* unit;
    } units[] = {{"gi", u"gi"}, {"gie", u"giê"}, {"uou", u"ươu"}, {"nguyen", u"Nguyễn"}};
    for (const auto& unit : units) {
        for (const bool spaced : {false, true}) {
            const std::string name =
                std::string("BM_PronounceRepeated/") + unit.name + (spaced ? "_spaced" : "_joined");
            benchmark::RegisterBenchmark(name.c_str(), BM_PronounceRepeated, unit.unit, spaced)
                ->RangeMultiplier(4)
                ->Range(1 << 10, 1 << 16)
                ->Complexity(benchmark::oN);
        }
    }
    return true;
}();

} // namespace
