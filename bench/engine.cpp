// The whole reading (preparation, analysis, IPA and kana of every word) of
// about 1 MB of Vietnamese text, against a bare split of the same prepared text
// into words, measured in the same run. Counters: syllables per second, and the
// reading's time as a multiple of each split's.
#include "engine/UViet.h"
#include "lib/Utf.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

const std::u16string& Text() {
    static const std::u16string text = SampleText();
    return text;
}

const std::u16string& Prepared() {
    static const std::u16string prepared = miraku::viet::PrepareForReading(Text());
    return prepared;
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

std::size_t Syllables() {
    static const std::size_t count = SplitWords<std::u16string_view>(Prepared()).size();
    return count;
}

// Seconds per iteration of each baseline, for the ratio of the readings after them.
double g_viewSplit = 0;
double g_stringSplit = 0;

void Report(benchmark::State& state, double seconds) {
    const double perIteration = seconds / static_cast<double>(state.iterations());
    state.counters["syllables/s"] = benchmark::Counter(
        static_cast<double>(Syllables() * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_utf16"] = static_cast<double>(Text().size() * 2);
    if (g_viewSplit > 0)
        state.counters["x_view_split"] = perIteration / g_viewSplit;
    if (g_stringSplit > 0)
        state.counters["x_string_split"] = perIteration / g_stringSplit;
}

template <typename Word> void BM_SplitWords(benchmark::State& state, double& result) {
    const std::u16string& prepared = Prepared();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto words = SplitWords<Word>(prepared);
        benchmark::DoNotOptimize(words.data());
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    result = seconds / static_cast<double>(state.iterations());
    Report(state, seconds);
}

void BM_SplitWordsViews(benchmark::State& state) {
    BM_SplitWords<std::u16string_view>(state, g_viewSplit);
}
void BM_SplitWordsStrings(benchmark::State& state) {
    BM_SplitWords<std::u16string>(state, g_stringSplit);
}

void BM_PronounceText(benchmark::State& state, miraku::viet::ReadingOptions options) {
    const std::u16string& text = Text();
    Syllables();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto reading = miraku::viet::PronounceText(text, options);
        benchmark::DoNotOptimize(reading);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, seconds);
}

void BM_PronounceNorth(benchmark::State& state) {
    BM_PronounceText(state, {miraku::viet::Dialect::North, 2});
}
void BM_PronounceSouth(benchmark::State& state) {
    BM_PronounceText(state, {miraku::viet::Dialect::South, 0});
}

// The splits run first: the readings divide by their times.
BENCHMARK(BM_SplitWordsViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitWordsStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PronounceNorth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PronounceSouth)->Unit(benchmark::kMillisecond);

} // namespace
