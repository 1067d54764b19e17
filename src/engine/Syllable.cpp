#include "engine/Syllable.h"

#include "engine/Letters.h"

namespace miraku::viet {

namespace {

// "gi" before each consonant final, in the order they are tried, and the same
// with the vowel i doubled.
constexpr std::u16string_view kGiBeforeFinal[8] = {u"gich", u"ging", u"ginh", u"gip",
                                                   u"git",  u"gic",  u"gim",  u"gin"};
constexpr std::u16string_view kGiiBeforeFinal[8] = {u"giich", u"giing", u"giinh", u"giip",
                                                    u"giit",  u"giic",  u"giim",  u"giin"};

// Index of the first spelling in `list` that `text` begins with, or kNone.
template <std::size_t N>
int FirstPrefix(const std::array<std::u16string_view, N>& list, std::u16string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text.starts_with(list[i]))
            return static_cast<int>(i);
    return kNone;
}

} // namespace

bool IsVietnameseSpelling(std::u16string_view word) {
    for (const char16_t c : word)
        if (c == u'f' || c == u'j' || c == u'w' || c == u'z')
            return false;
    return true;
}

void detail::AdjustGiTo(std::u16string_view word, std::u16string& out) {
    out.clear();
    if (word.find(u"gi") == std::u16string_view::npos) {
        out.assign(word);
        return;
    }
    if (AppendReplaced(out, word, u"giê", u"giiê"))
        return;
    if (word == u"gi") {
        out.assign(u"gii");
        return;
    }
    for (std::size_t i = 0; i < std::size(kGiBeforeFinal); ++i) {
        out.clear();
        if (AppendReplaced(out, word, kGiBeforeFinal[i], kGiiBeforeFinal[i]))
            return;
    }
}

void detail::MergeNorthernRhymesTo(std::u16string_view word, std::u16string& out) {
    out.clear();
    if (word.find(u'ư') == std::u16string_view::npos) {
        out.assign(word);
        return;
    }
    // ươu -> iêu, then ưu -> iu. Neither replacement can create or cut an
    // occurrence of the other spelling, so one pass trying both does the same.
    for (std::size_t i = 0; i < word.size();) {
        const std::u16string_view rest = word.substr(i);
        if (rest.starts_with(u"ươu")) {
            out += u"iêu";
            i += 3;
        } else if (rest.starts_with(u"ưu")) {
            out += u"iu";
            i += 2;
        } else {
            out += word[i++];
        }
    }
}

std::u16string AdjustGi(std::u16string_view word) {
    std::u16string out;
    detail::AdjustGiTo(word, out);
    return out;
}

std::u16string MergeNorthernRhymes(std::u16string_view word) {
    std::u16string out;
    detail::MergeNorthernRhymesTo(word, out);
    return out;
}

std::optional<SyllableParts> AnalyseSyllable(std::u16string_view word, int tone) {
    SyllableParts parts;
    parts.tone = tone;
    parts.onset = FirstPrefix(kOnsets, word);
    std::u16string_view rest = word;
    if (parts.HasOnset()) {
        rest.remove_prefix(kOnsets[parts.onset].size());
        if (rest.empty())
            return std::nullopt;
        parts.rhyme = FirstPrefix(kMedials, rest);
        if (parts.rhyme != kNone)
            parts.rhymeKind = RhymeKind::Medial;
    }
    if (!parts.IsMedial()) {
        parts.rhyme = FirstPrefix(kNuclei, rest);
        if (parts.rhyme == kNone)
            return std::nullopt;
    }
    rest.remove_prefix(parts.Rhyme().size());
    if (rest.empty())
        return parts;
    parts.final = FirstPrefix(kFinals, rest);
    if (parts.final == kNone || rest.size() != kFinals[parts.final].size())
        return std::nullopt;
    return parts;
}

} // namespace miraku::viet
