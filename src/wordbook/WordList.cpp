#include "wordbook/WordList.h"

#include "wordbook/FolderFiles.h"

#include "lib/Utf.h"
#include "wordbook/WordBookCaptions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace miraku {

int WordListRowHeight(bool smallFont) {
    return smallFont ? 24 : 28;
}

int BookListRowHeight(bool smallFont) {
    return smallFont ? 17 : 22;
}

WordField WordListField(int column, bool fj) {
    switch (column) {
    case 0:
        return fj ? WordField::Vietnamese : WordField::Japanese;
    case 1:
        return WordField::No;
    case 2:
        return WordField::IPA;
    case 3:
        return WordField::Kana;
    case 4:
        return fj ? WordField::Japanese : WordField::Vietnamese;
    case 5:
        return WordField::Note;
    default:
        return WordField::Sub;
    }
}

const std::u16string& WordFieldRef(const WordEntry& word, WordField field) {
    switch (field) {
    case WordField::Vietnamese:
        return word.Vietnamese;
    case WordField::IPA:
        return word.IPA;
    case WordField::Kana:
        return word.Kana;
    case WordField::Japanese:
        return word.Japanese;
    case WordField::Note:
        return word.Note;
    default:
        return word.Sub;
    }
}

std::u16string WordFieldText(const WordEntry& word, WordField field) {
    if (field == WordField::No)
        return AsciiToUtf16(std::to_string(word.No));
    return WordFieldRef(word, field);
}

std::u16string WordListCaption(int column, bool fj, bool japanese, QuestionType type) {
    switch (column) {
    case 0:
        return std::u16string(
            (fj ? caption::VietLanguageName : caption::TransLanguageName).get(japanese));
    case 1:
        return std::u16string(caption::WordListNo.get(japanese));
    case 2: {
        const Caption& c = type == QuestionType::FillInTheBlank ? caption::WordListQuestion
                           : type == QuestionType::Composition  ? caption::WordListDirection
                                                                : caption::WordListIpa;
        return std::u16string(c.get(japanese));
    }
    case 3:
        return std::u16string(caption::WordListKana.get(japanese));
    case 4:
        return std::u16string(
            (fj ? caption::TransLanguageName : caption::VietLanguageName).get(japanese));
    case 5:
        return std::u16string(caption::WordListNote.get(japanese));
    default:
        return {};
    }
}

ListFont WordListColumnFont(int column, bool fj, bool japanese, QuestionType type) {
    const ListFont local = japanese ? ListFont::Japanese : ListFont::English;
    switch (column) {
    case 0:
        return fj ? ListFont::Main : local;
    case 1:
        return ListFont::English;
    case 2:
        return type == QuestionType::FillInTheBlank ? ListFont::Main
               : type == QuestionType::Composition  ? local
                                                    : ListFont::Ipa;
    case 3:
        return ListFont::Japanese;
    case 4:
        return fj ? local : ListFont::Main;
    default:
        return local;
    }
}

FontFit ListFontFit(ListFont font, std::u16string_view japaneseFontName) {
    switch (font) {
    case ListFont::Main:
        return {u"M", 0.88};
    case ListFont::Ipa:
        return {u"P", 0.88};
    case ListFont::English:
        return {u"Q", 0.86};
    case ListFont::Japanese:
        break;
    }
    if (japaneseFontName == u"メイリオ")
        return {u"あ", 0.86};
    if (japaneseFontName.find(u"游") != std::u16string_view::npos)
        return {u"あ", 0.82};
    return {u"あ", 0.65};
}

int FitSizeInRange(int first, int last, int limit, const std::function<int(int size)>& heightAt) {
    int fitted = first - 1;
    for (int size = first; size <= last; ++size) {
        if (heightAt(size) > limit)
            break;
        fitted = size;
    }
    return fitted;
}

Rgb ResultColour(std::u16string_view sub) {
    if (sub == u"1")
        return {175, 238, 238};
    if (sub == u"0")
        return {255, 250, 240};
    return {255, 252, 246};
}

std::u16string FitCellText(std::u16string_view text, int available,
                           const std::function<int(std::u16string_view)>& widthOf) {
    // No text shows more than a few characters per pixel: a huge field (a
    // malformed book may hold a megabyte on one line) is measured only as far
    // as it could show.
    const size_t most = static_cast<size_t>(std::max(available, 0)) * 4 + 16;
    if (text.size() <= most && widthOf(text) < available)
        return std::u16string(text);
    // Widths grow with the head's length, so the longest head that fits is
    // found by halving instead of removing one character at a time.
    size_t lo = 0, hi = std::min(text.size(), most);
    auto fits = [&](size_t n) {
        std::u16string candidate(text.substr(0, n));
        candidate += u"...";
        return widthOf(candidate) <= available;
    };
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return std::u16string(text.substr(0, lo)) + u"...";
}

namespace {

char16_t FoldChar(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0xC0)
        return c;
    if (c <= 0xDE) // Latin-1 capitals, the multiplication sign excepted
        return c == 0xD7 ? c : static_cast<char16_t>(c + 0x20);
    // Latin Extended-A pairs (Ă ă, Đ đ, Ĩ ĩ, Ũ ũ, ...): capital even, small odd.
    if (c >= 0x100 && c <= 0x137)
        return static_cast<char16_t>(c | 1);
    if (c >= 0x139 && c <= 0x148)
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    if (c >= 0x14A && c <= 0x177)
        return static_cast<char16_t>(c | 1);
    if (c == 0x1A0 || c == 0x1AF) // Ơ, Ư
        return static_cast<char16_t>(c + 1);
    // Latin Extended Additional: the Vietnamese tone letters, capital even.
    if (c >= 0x1E00 && c <= 0x1EFF)
        return static_cast<char16_t>(c | 1);
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) // Greek
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) // Cyrillic
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0xFF21 && c <= 0xFF3A) // full-width Latin
        return static_cast<char16_t>(c + 0x20);
    return c;
}

} // namespace

std::u16string FoldCaseForSort(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = FoldChar(c);
    return out;
}

namespace {

/// A word's sort key: the head of its text, where the text lies in the shared
/// key buffer, and the word's index.
struct SortKey {
    /// The first eight code units, so that most comparisons of short words and
    /// phrases end here without touching the buffer.
    uint64_t head[2];
    uint32_t offset;
    uint32_t size;
    uint32_t index;
};
constexpr size_t kHeadUnits = 8;

uint64_t HeadPart(std::u16string_view text, size_t from) {
    uint64_t head = 0;
    for (size_t i = from; i < from + 4; ++i)
        head = (head << 16) | (i < text.size() ? text[i] : 0u);
    return head;
}

/// The key buffer holds each code unit with its high byte first, so that
/// memcmp orders texts by code unit, as fast as the library can compare bytes.
static_assert(std::endian::native == std::endian::little);
char16_t HighByteFirst(char16_t c) {
    return static_cast<char16_t>((c >> 8) | (c << 8));
}

/// Ordinal order of two keys' texts in `buffer` (heads first: a head padded
/// with zeros decides only where it differs); 0 when the texts are equal.
int CompareKeys(const char16_t* buffer, const SortKey& a, const SortKey& b) {
    if (a.head[0] != b.head[0])
        return a.head[0] < b.head[0] ? -1 : 1;
    if (a.head[1] != b.head[1])
        return a.head[1] < b.head[1] ? -1 : 1;
    // Equal heads: the texts agree up to the shorter one or the head's end.
    const size_t common = std::min(a.size, b.size);
    if (common > kHeadUnits) {
        if (const int c =
                std::memcmp(buffer + a.offset + kHeadUnits, buffer + b.offset + kHeadUnits,
                            (common - kHeadUnits) * sizeof(char16_t)))
            return c;
    }
    return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
}

} // namespace

void SortWords(std::vector<WordEntry>& words, WordField field, int direction) {
    if (field == WordField::No)
        return;
    // Sort small key records, then move each word once: moving whole records
    // inside the sort would move six strings per step. One pass over the words (they are large
    // records): copy each key text, folded for the Vietnamese column, into one buffer that keeps
    // them together in memory, and take its head on the way.
    const bool fold = field == WordField::Vietnamese;
    std::u16string buffer;
    buffer.reserve(words.size() * 16);
    std::vector<SortKey> keys(words.size());
    // Each text lies apart from the next in memory; asking for a later word's
    // text ahead of time hides most of the wait for it.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i + kAhead < words.size())
            __builtin_prefetch(WordFieldRef(words[i + kAhead], field).data());
        const std::u16string& text = WordFieldRef(words[i], field);
        const size_t at = buffer.size();
        buffer.resize(at + text.size());
        char16_t* key = buffer.data() + at;
        for (size_t c = 0; c < text.size(); ++c)
            key[c] = fold ? FoldChar(text[c]) : text[c];
        const std::u16string_view keyText(key, text.size());
        keys[i] = {{HeadPart(keyText, 0), HeadPart(keyText, 4)},
                   static_cast<uint32_t>(at),
                   static_cast<uint32_t>(text.size()),
                   static_cast<uint32_t>(i)};
        for (size_t c = 0; c < text.size(); ++c)
            key[c] = HighByteFirst(key[c]);
    }
    // Equal texts keep their order: the index breaks ties in both directions.
    const char16_t* base = buffer.data();
    if (direction < 0)
        std::sort(keys.begin(), keys.end(), [base](const SortKey& a, const SortKey& b) {
            const int c = CompareKeys(base, a, b);
            return c != 0 ? c > 0 : a.index < b.index;
        });
    else
        std::sort(keys.begin(), keys.end(), [base](const SortKey& a, const SortKey& b) {
            const int c = CompareKeys(base, a, b);
            return c != 0 ? c < 0 : a.index < b.index;
        });
    // Put each word in its place by following the permutation's cycles, so
    // that no second list of words is allocated.
    constexpr uint32_t kPlaced = UINT32_MAX;
    std::vector<uint32_t> source(keys.size());
    for (size_t k = 0; k < keys.size(); ++k)
        source[k] = keys[k].index;
    keys = {};
    // Each word gets its number as it lands, so no further pass is needed.
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == kPlaced)
            continue;
        if (source[i] == i) {
            words[i].No = static_cast<int>(i) + 1;
            continue;
        }
        WordEntry first = std::move(words[i]);
        size_t to = i;
        while (source[to] != i) {
            const uint32_t from = source[to];
            // The next word to move is known a step ahead: fetch it meanwhile.
            if (source[from] != kPlaced)
                __builtin_prefetch(&words[source[from]]);
            words[to] = std::move(words[from]);
            words[to].No = static_cast<int>(to) + 1;
            source[to] = kPlaced;
            to = from;
        }
        words[to] = std::move(first);
        words[to].No = static_cast<int>(to) + 1;
        source[to] = kPlaced;
    }
}

std::vector<BookRow> ListWordBooks(const std::filesystem::path& folder) {
    std::vector<BookRow> rows;
    // In file-name order, so that books of one group always list alike.
    for (const FolderFile& file : ListFolderFiles(folder, u".utx")) {
        const auto summary = ReadWordBookSummary(file.path);
        if (!summary)
            continue;
        const QuestionType type = QuestionTypeFromName(summary->header.QuestionTypeName);
        rows.push_back({summary->header.Title, file.name, summary->header.Group, summary->wordCount,
                        QuestionTypeCode(type)});
    }
    return rows;
}

void SortBookRows(std::vector<BookRow>& rows, bool descending) {
    std::stable_sort(rows.begin(), rows.end(), [descending](const BookRow& a, const BookRow& b) {
        return descending ? b.group < a.group : a.group < b.group;
    });
}

int TotalWordCount(const std::vector<BookRow>& rows) {
    int total = 0;
    for (const BookRow& row : rows)
        total += row.count;
    return total;
}

std::u16string TitleStatusText(bool japanese, std::u16string_view title) {
    return std::u16string(caption::TitleStatus.get(japanese)) + std::u16string(title) + u"]";
}

std::u16string FolderStatusText(bool japanese, const std::filesystem::path& folder, int total) {
    return std::u16string(caption::FolderStatus.get(japanese)) + Utf8ToUtf16(folder.string()) +
           u"…[" + AsciiToUtf16(std::to_string(total)) + u"]";
}

std::u16string SortQuestion(bool japanese, std::u16string_view columnCaption) {
    const std::u16string c(columnCaption);
    if (japanese)
        return u"項目「" + c +
               u"」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？";
    return u"Sort Column[" + c + u"].  If you choose \"OK\", the Items order can not restore. OK?";
}

std::u16string DeleteBookQuestion(std::u16string_view title, std::u16string_view fileName) {
    return u"■単語帳タイトル： [" + std::u16string(title) + u"]\r\n■ファイル名：　　\"" +
           std::u16string(fileName) + u"\"\r\n\r\nこの単語帳を削除しますがよろしいですか？";
}

std::vector<int> MoveDestinations(int n, int k) {
    std::vector<int> out;
    for (int d = 1; d <= n; ++d) {
        if (d != k && d != k + 1)
            out.push_back(d);
    }
    return out;
}

bool MoveWordTo(std::vector<WordEntry>& words, int k, int d) {
    const int n = static_cast<int>(words.size());
    if (k < 1 || k > n || d < 1 || d > n || d == k || d == k + 1)
        return false;
    WordEntry moved = std::move(words[static_cast<size_t>(k - 1)]);
    words.erase(words.begin() + (k - 1));
    const int at = MovedWordNumber(k, d) - 1;
    words.insert(words.begin() + at, std::move(moved));
    int no = 0;
    for (WordEntry& w : words)
        w.No = ++no;
    return true;
}

int MovedWordNumber(int k, int d) {
    return d < k ? d : d - 1;
}

std::u16string ProposedBookFileName(std::u16string_view title) {
    std::u16string name(title);
    std::replace(name.begin(), name.end(), u'/', u'_');
    return name + u".utx";
}

WriteResult CommitChange(WordBook& book, int trsMode,
                         const std::function<void(WordBook&)>& change) {
    const WordBookHeader header = book.header();
    std::vector<WordEntry> words = book.words();
    change(book);
    WriteResult result = book.SaveWordBook(trsMode);
    if (!result) {
        book.header() = header;
        book.words() = std::move(words);
    }
    return result;
}

} // namespace miraku
