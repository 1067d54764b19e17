#include "engine/Letters.h"

#include <array>
#include <cstdint>
#include <vector>

namespace miraku::viet {

namespace {

// The 24 base letters and their tone letters, marks in the order grave, hook
// above, tilde, acute, dot below. Each tone letter is the canonical composition
// of its base letter and mark.
// clang-format off
constexpr char16_t kToneLetters[24][6] = {
    {u'a', u'à', u'ả', u'ã', u'á', u'ạ'},
    {u'ă', u'ằ', u'ẳ', u'ẵ', u'ắ', u'ặ'},
    {u'â', u'ầ', u'ẩ', u'ẫ', u'ấ', u'ậ'},
    {u'i', u'ì', u'ỉ', u'ĩ', u'í', u'ị'},
    {u'u', u'ù', u'ủ', u'ũ', u'ú', u'ụ'},
    {u'ư', u'ừ', u'ử', u'ữ', u'ứ', u'ự'},
    {u'ê', u'ề', u'ể', u'ễ', u'ế', u'ệ'},
    {u'e', u'è', u'ẻ', u'ẽ', u'é', u'ẹ'},
    {u'ô', u'ồ', u'ổ', u'ỗ', u'ố', u'ộ'},
    {u'o', u'ò', u'ỏ', u'õ', u'ó', u'ọ'},
    {u'ơ', u'ờ', u'ở', u'ỡ', u'ớ', u'ợ'},
    {u'y', u'ỳ', u'ỷ', u'ỹ', u'ý', u'ỵ'},
    {u'A', u'À', u'Ả', u'Ã', u'Á', u'Ạ'},
    {u'Ă', u'Ằ', u'Ẳ', u'Ẵ', u'Ắ', u'Ặ'},
    {u'Â', u'Ầ', u'Ẩ', u'Ẫ', u'Ấ', u'Ậ'},
    {u'I', u'Ì', u'Ỉ', u'Ĩ', u'Í', u'Ị'},
    {u'U', u'Ù', u'Ủ', u'Ũ', u'Ú', u'Ụ'},
    {u'Ư', u'Ừ', u'Ử', u'Ữ', u'Ứ', u'Ự'},
    {u'Ê', u'Ề', u'Ể', u'Ễ', u'Ế', u'Ệ'},
    {u'E', u'È', u'Ẻ', u'Ẽ', u'É', u'Ẹ'},
    {u'Ô', u'Ồ', u'Ổ', u'Ỗ', u'Ố', u'Ộ'},
    {u'O', u'Ò', u'Ỏ', u'Õ', u'Ó', u'Ọ'},
    {u'Ơ', u'Ờ', u'Ở', u'Ỡ', u'Ớ', u'Ợ'},
    {u'Y', u'Ỳ', u'Ỷ', u'Ỹ', u'Ý', u'Ỵ'},
};
// clang-format on

constexpr char16_t kMarks[5] = {kGraveMark, kHookAboveMark, kTildeMark, kAcuteMark, kDotBelowMark};

// Direct lookup tables over the code ranges the letters occupy, built at compile time.
constexpr char16_t kFirstToneLetter = 0x00C0;
constexpr char16_t kEndToneLetter = 0x1F00;
constexpr char16_t kEndBaseLetter = 0x01B1;

// Tone letter -> 1 + row * 5 + mark index; 0 for every other character.
constexpr auto kToneLetterIndex = [] {
    std::array<std::uint8_t, kEndToneLetter - kFirstToneLetter> index{};
    for (int row = 0; row < 24; ++row)
        for (int mark = 0; mark < 5; ++mark)
            index[kToneLetters[row][mark + 1] - kFirstToneLetter] =
                static_cast<std::uint8_t>(1 + row * 5 + mark);
    return index;
}();

// Base letter -> 1 + row; 0 for every other character.
constexpr auto kBaseLetterRow = [] {
    std::array<std::uint8_t, kEndBaseLetter> rows{};
    for (int row = 0; row < 24; ++row)
        rows[kToneLetters[row][0]] = static_cast<std::uint8_t>(1 + row);
    return rows;
}();

int ToneLetterIndex(char16_t c) {
    if (c < kFirstToneLetter || c >= kEndToneLetter)
        return 0;
    return kToneLetterIndex[c - kFirstToneLetter];
}

int BaseLetterRow(char16_t c) {
    return c < kEndBaseLetter ? kBaseLetterRow[c] : 0;
}

constexpr char16_t Lower(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    switch (c) {
    case u'Â':
        return u'â';
    case u'Ê':
        return u'ê';
    case u'Ô':
        return u'ô';
    case u'Ă':
        return u'ă';
    case u'Đ':
        return u'đ';
    case u'Ơ':
        return u'ơ';
    case u'Ư':
        return u'ư';
    default:
        return c;
    }
}

constexpr bool IsStripped(char16_t c) {
    return (c >= 0x21 && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0xDF);
}

// What the preparation makes of each character below kEndPrepared (all above
// stay as they are): decomposed, lowered and stripped. A stripped letter is 0.
constexpr char16_t kEndPrepared = 0x2000;
struct Prepared {
    char16_t letter = 0;
    char16_t mark = 0;
};

constexpr Prepared PrepareOne(char16_t c) {
    Prepared prepared;
    if (c >= kFirstToneLetter && c < kEndToneLetter) {
        if (const int index = kToneLetterIndex[c - kFirstToneLetter]) {
            c = kToneLetters[(index - 1) / 5][0];
            prepared.mark = kMarks[(index - 1) % 5];
        }
    }
    c = Lower(c);
    prepared.letter = IsStripped(c) ? char16_t(0) : c;
    return prepared;
}

constexpr auto kPrepared = [] {
    std::array<Prepared, kEndPrepared> table{};
    for (char16_t c = 0; c < kEndPrepared; ++c)
        table[c] = PrepareOne(c);
    return table;
}();

// Finds `from` in `text` at or after `pos`, or npos. Short patterns use the
// library search (cost bounded by the pattern length); long ones a
// Knuth-Morris-Pratt scan, so the whole replacement stays linear.
class Finder {
public:
    explicit Finder(std::u16string_view from) : m_from(from) {
        if (from.size() <= kShortPattern)
            return;
        m_failure.assign(from.size(), 0);
        for (std::size_t i = 1, k = 0; i < from.size(); ++i) {
            while (k > 0 && from[i] != from[k])
                k = m_failure[k - 1];
            if (from[i] == from[k])
                ++k;
            m_failure[i] = k;
        }
    }

    std::size_t Find(std::u16string_view text, std::size_t pos) const {
        if (m_failure.empty())
            return text.find(m_from, pos);
        for (std::size_t i = pos, k = 0; i < text.size(); ++i) {
            while (k > 0 && text[i] != m_from[k])
                k = m_failure[k - 1];
            if (text[i] == m_from[k] && ++k == m_from.size())
                return i + 1 - k;
        }
        return std::u16string_view::npos;
    }

private:
    static constexpr std::size_t kShortPattern = 16;
    std::u16string_view m_from;
    std::vector<std::size_t> m_failure;
};

} // namespace

std::u16string ComposeToneMarks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int row = BaseLetterRow(text[i]);
        const int tone = i + 1 < text.size() ? ToneOfMark(text[i + 1]) : 0;
        if (row != 0 && tone != 0) {
            out += kToneLetters[row - 1][tone - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::u16string DecomposeToneMarks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char16_t c : text) {
        if (const int index = ToneLetterIndex(c)) {
            out += kToneLetters[(index - 1) / 5][0];
            out += kMarks[(index - 1) % 5];
        } else {
            out += c;
        }
    }
    return out;
}

std::u16string LowerVietnamese(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = Lower(c);
    return out;
}

std::u16string StripForReading(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text)
        if (!IsStripped(c))
            out += c;
    return out;
}

ToneSplit SplitTone(std::u16string_view word) {
    ToneSplit split;
    split.word.reserve(word.size());
    for (const char16_t c : word) {
        if (const int tone = ToneOfMark(c))
            split.tone = tone;
        else
            split.word += c;
    }
    return split;
}

bool AppendReplaced(std::u16string& out, std::u16string_view text, std::u16string_view from,
                    std::u16string_view to) {
    if (from.empty()) {
        out.append(text);
        return false;
    }
    const Finder finder(from);
    bool replaced = false;
    std::size_t done = 0;
    for (std::size_t at = finder.Find(text, 0); at != std::u16string_view::npos;
         at = finder.Find(text, done)) {
        out.append(text.substr(done, at - done));
        out.append(to);
        done = at + from.size();
        replaced = true;
    }
    out.append(text.substr(done));
    return replaced;
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to) {
    std::u16string out;
    out.reserve(text.size());
    AppendReplaced(out, text, from, to);
    return out;
}

namespace {

// Writes what the preparation makes of `c` (nothing, one or two characters)
// at `out`, which has room for two; returns the end of what it wrote. Without
// branches: letters, marks and punctuation follow each other unforeseeably.
char16_t* PrepareChar(char16_t c, char16_t* out) {
    const Prepared prepared = c < kEndPrepared ? kPrepared[c] : Prepared{c, 0};
    out[0] = prepared.letter;
    out += prepared.letter != 0 || c == 0;
    out[0] = prepared.mark;
    return out + (prepared.mark != 0);
}

} // namespace

char16_t* WritePrepared(std::u16string_view text, char16_t* out) {
    for (const char16_t c : text)
        out = PrepareChar(c, out);
    return out;
}

void AppendPrepared(std::u16string& out, std::u16string_view text) {
    const std::size_t size = out.size();
    out.resize(size + 2 * text.size());
    char16_t* const end = WritePrepared(text, out.data() + size);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::u16string PrepareForReading(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    // Most characters give one, a tone letter two: start with some room and
    // grow when a long run of tone letters needs more.
    std::u16string out(end - begin + (end - begin) / 4 + 2, u'\0');
    std::size_t size = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (out.size() - size < 2)
            out.resize(2 * out.size());
        size = static_cast<std::size_t>(PrepareChar(text[i], out.data() + size) - out.data());
    }
    out.resize(size);
    return out;
}

} // namespace miraku::viet
