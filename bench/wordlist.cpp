// The Word Book page with a 100,000-word book: opening it into the word list
// and painting the list once, against reading and decoding the same file raw;
// sorting the word list by a column, against std::sort of the same strings.
// Both run their baseline in the same iteration; "ratio" is ours over it.
#include "wordbook/WordList.h"
#include "app/DataFolders.h"
#include "app/Settings.h"
#include "lib/InputArea.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordBookHost.h"

#include "Compare.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace miraku;

// Number of entries written to the book; BM_OpenAndPaint checks that the opened book holds exactly
// this many and skips with an error otherwise.
constexpr int kWords = 100'000;

/// Vietnamese-looking words of varied case, so that sorting has work to do.
std::u16string RandomWord(std::mt19937& rng) {
    // Twenty syllables, some capitalised and most with diacritics, so comparisons meet both case
    // differences and non-ASCII code units.
    static const std::u16string_view syllables[] = {
        u"tôi", u"là",   u"Người", u"nhật", u"Ăn",  u"cơm",  u"đi",    u"học",    u"Việt", u"nam",
        u"xin", u"chào", u"cảm",   u"ơn",   u"Bạn", u"khỏe", u"không", u"Trường", u"sách", u"mới"};
    // Picks an index from 0 to 19, each equally likely.
    std::uniform_int_distribution<size_t> pick(0, std::size(syllables) - 1);
    std::u16string word;
    // Joins three syllables with single spaces, e.g. "tôi Ăn cơm"; with 20 syllables there are
    // only 20³ = 8,000 distinct words, so the 100,000 entries hold many duplicates that the sorts
    // must handle.
    for (int i = 0; i < 3; ++i) {
        if (i)
            word += u' ';
        word += syllables[pick(rng)];
    }
    return word;
}

/// A text field that only keeps its text: the page never types into the
/// main window's areas while it opens books.
class BenchArea : public IInputArea {
public:
    std::u16string text() const override { return m_text; }
    void setText(std::u16string_view text, Caret) override { m_text = text; }
    void insertAtCaret(std::u16string_view text) override { m_text += text; }
    // Appends instead of replacing, since the area keeps no caret or selection.
    void replaceSelection(std::u16string_view text) override { m_text += text; }
    void clear() override { m_text.clear(); }
    void focus() override {}

private:
    std::u16string m_text;
};

/// The main window's part of the page: its options, folders and pad source.
class BenchHost : public IWordBookHost, public input::IIpaPadSource {
public:
    explicit BenchHost(DataFolders folders) : m_folders(std::move(folders)) {}
    WordBookOptions& wordBookOptions() override { return m_settings; }
    const PronunciationOptions& pronunciationOptions() const override { return m_settings; }
    const FontOptions& fontOptions() const override { return m_settings; }
    // The page shows the Japanese form of its texts.
    bool japanese() const override { return true; }
    // Forwards to the same DataFolders that Sample wrote the book under, so the page looks in that
    // folder.
    fs::path wordBookFolder(int classRoom, int kind) const override {
        return m_folders.wordBookFolder(classRoom, kind);
    }
    const Platform& platform() const override { return m_platform; }
    Point messageBoxPosition() const override { return {}; }
    void SwitchToVietnameseLayout() override {}
    void RestoreStartLayout() override {}
    IInputArea& inputArea() override { return m_input; }
    IInputArea& oneLineArea() override { return m_oneLine; }
    bool numberMode() const override { return false; }
    void toggleNumberMode() override {}
    void StopWordCall() override {}
    void showTitleStatus(const QString&) override {}
    void showFolderStatus(const QString&) override {}
    const input::IIpaPadSource& ipaPadSource() const override { return *this; }

    fs::path tableFolder() const override { return m_folders.table; }
    bool ipaFullSet() const override { return m_settings.IPAFullFlg; }
    const PhoneticTable& phoneticTable() const override { return m_phonetics; }
    std::u16string ipaFont() const override { return m_settings.UsrIPAFont; }

private:
    // One Settings object answers all three option accessors above.
    Settings m_settings = DefaultSettings({});
    Platform m_platform;
    DataFolders m_folders;
    // An empty, default-built table; no phonetic files are loaded.
    PhoneticTable m_phonetics;
    BenchArea m_input;
    BenchArea m_oneLine;
};

/// The application, the page and a 100,000-word book in its folder, made once.
struct Sample {
    fs::path root;
    fs::path file;
    std::vector<WordEntry> words;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<BenchHost> host;
    std::unique_ptr<TWordBookPage> page;

    Sample() {
        std::string tmpl = (fs::temp_directory_path() / "miraku-wordlist-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the template in place and creates the folder.
        root = ::mkdtemp(tmpl.data());
        // Only the documents base is the temporary folder. The settings and program-files bases
        // still come from the environment variables that ResolveBaseFolders reads.
        const DataFolders folders = ComputeDataFolders(ResolveBaseFolders(root, ""));
        // Room 0, kind 2, i.e. documentRoot/Class0/bookS.
        fs::create_directories(folders.wordBookFolder(0, 2));
        file = folders.wordBookFolder(0, 2) / "bench.utx";
        // A fixed seed writes the same book on every run.
        std::mt19937 rng(7);
        words.reserve(kWords);
        // The Japanese sentence gets the index appended so no two are equal. i % 3 yields "1" for
        // i = 0, 3, 6… and "0" otherwise.
        for (int i = 0; i < kWords; ++i)
            words.push_back({i + 1, RandomWord(rng), u"toj˧ laː˨˩", u"トイ ラー",
                             u"私は日本人です" + AsciiToUtf16(std::to_string(i)), RandomWord(rng),
                             i % 3 ? u"0" : u"1"});
        WriteWordBookFile(file, {u"Bench", u"Group", u"単語理解"}, words, 1);

        // Static because QApplication keeps references to argc and argv, which must outlive it.
        static int argc = 1;
        static char arg0[] = "bench_wordlist";
        static char* argv[] = {arg0, nullptr};
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app = std::make_unique<QApplication>(argc, argv);
        host = std::make_unique<BenchHost>(folders);
        page = std::make_unique<TWordBookPage>(*host);
        // A fixed size keeps the painted area the same on every run.
        page->resize(1000, 600);
        page->show();
        // Index 2, the same folder index the book was written under with wordBookFolder(0, 2).
        page->SelectFolder(2);
    }
    // The page goes before the host it refers to, and every widget goes before the QApplication;
    // the temporary tree is removed last.
    ~Sample() {
        page.reset();
        host.reset();
        app.reset();
        fs::remove_all(root);
    }
};

// A function-local static, built by the first benchmark that runs and shared by all of them.
Sample& GetSample() {
    static Sample sample;
    return sample;
}

using miraku::bench::Compare;

void BM_OpenAndPaint(benchmark::State& state) {
    Sample& sample = GetSample();
    // The word list widget, found by its object name.
    auto* list = sample.page->findChild<QTableView*>(QStringLiteral("ListView1"));
    Compare(
        state, [&] { sample.page->InitWB(); },
        [&] {
            // The baseline reads the same file and decodes all but its first two bytes as UTF-16,
            // the raw work that opening the book also does.
            std::optional<std::string> bytes = ReadFileBytes(sample.file);
            benchmark::DoNotOptimize(DecodeUtf16(std::string_view(*bytes).substr(2), false));
        },
        [&] {
            // Opens the book by file name, then grab paints the list into a pixmap offscreen.
            sample.page->SelectBookByFile(u"bench.utx", true);
            benchmark::DoNotOptimize(list->grab());
            if (sample.page->book().words().size() != kWords)
                state.SkipWithError("the book did not open");
        });
}
BENCHMARK(BM_OpenAndPaint)->Apply(miraku::bench::SameRunSettings);

// The first lambda rebuilds both inputs, the second is the std::sort baseline and the third is the
// word-list sort.
void BM_SortVietnamese(benchmark::State& state) {
    const Sample& sample = GetSample();
    std::vector<WordEntry> words;
    std::vector<std::u16string> strings;
    // Flipped in each preparation, so the sorts run -1, 1, -1…; the input is recopied every time,
    // so both directions start from the same unsorted order.
    int direction = 1;
    Compare(
        state,
        [&] {
            words = sample.words;
            // clear keeps the vector's capacity, so refilling it allocates only the strings.
            strings.clear();
            for (const WordEntry& w : sample.words)
                strings.push_back(w.Vietnamese);
            direction = -direction;
        },
        [&] { std::sort(strings.begin(), strings.end()); },
        [&] { SortWords(words, WordField::Vietnamese, direction); });
}
BENCHMARK(BM_SortVietnamese)->Apply(miraku::bench::SameRunSettings);

void BM_SortNote(benchmark::State& state) {
    const Sample& sample = GetSample();
    std::vector<WordEntry> words;
    std::vector<std::u16string> strings;
    Compare(
        state,
        [&] {
            words = sample.words;
            strings.clear();
            for (const WordEntry& w : sample.words)
                strings.push_back(w.Note);
        },
        [&] { std::sort(strings.begin(), strings.end()); },
        [&] { SortWords(words, WordField::Note, 1); });
}
BENCHMARK(BM_SortNote)->Apply(miraku::bench::SameRunSettings);

} // namespace
