/*
 * Drives the IPA pad: 48 trigger keys, each opening a bar of candidate symbols taken from a
 * candidate file. IpaPadModel holds the candidate text of each trigger and the state of each
 * button, and shares the current candidate and candidate mode through an IpaSelection. Changes are
 * reported to the view through CandidatesChanged and ShowSymbolInfo. Typed characters go through
 * TypedChar: a trigger character opens the bar, space steps through it, and a digit or Enter
 * inserts a symbol and ends the mode. LayoutIpaPad computes the pixel rectangles, and
 * SymbolInfoText builds the info panel text.
 */
#include "input/IpaPad.h"

#include "input/CandidateEditor.h"
#include "input/InputCaptions.h"
#include "input/IpaSymbols.h"

#include <cmath>

namespace miraku::input {
namespace {

// Row by row, as the shifted keys of a Japanese keyboard lie.
constexpr std::u16string_view kTriggers = u"!\"#$%&'()=-^|" // 0-12
                                          u"QWERTYUIOP`{"   // 13-24
                                          u"ASDFGHJKL;:}"   // 25-36
                                          u"ZXCVBNM<>?_";   // 37-47
// A trigger's index is its position in this string, so the length must equal kTriggerCount.
static_assert(kTriggers.size() == kTriggerCount);

// The first key of each row and how far the row is shifted right, in tenths
// of a key width.
struct KeyRow {
    int first;
    int shiftTenths;
};
// The row starts 0, 13, 25 and 37 split the 48 triggers into rows of 13, 12, 12 and 11; shifts of
// 0, 0.5, 0.7 and 1.2 keys stagger the rows.
constexpr KeyRow kKeyRows[4] = {{0, 0}, {13, 5}, {25, 7}, {37, 12}};

// Used where the layout drops fractions: 40.47 gives 40.
int Trunc(double value) {
    return static_cast<int>(value); // toward zero
}

} // namespace

std::u16string_view TriggerCaption(int index) {
    if (index < 0 || index >= kTriggerCount)
        return {};
    // One UTF-16 unit, the trigger character itself; an index out of range gives an empty view.
    return kTriggers.substr(static_cast<size_t>(index), 1);
}

int FindTrigger(char16_t ch) {
    // Every character occurs only once in kTriggers, so the index is unique.
    const size_t at = kTriggers.find(ch);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

std::filesystem::path CandidateFilePath(const IIpaPadSource& source) {
    // The full symbol set and the Vietnamese set read different candidate files from the same
    // table folder.
    return source.tableFolder() / (source.ipaFullSet() ? kFullCandidateFile : kVietCandidateFile);
}

CandidateTexts BuildCandidateTexts(const CandidateFileContent& file, bool withTrigger) {
    CandidateTexts texts;
    for (const CandidateLine& line : file.lines) {
        const int key = FindTrigger(line.trigger);
        // Lines whose trigger is not a pad key are skipped, and a later line for the same trigger
        // replaces an earlier one.
        if (key < 0)
            continue;
        std::u16string text = line.candidates;
        if (withTrigger) {
            // The trigger itself is offered as the last candidate. The editor passes false and
            // keeps the texts without it.
            text += line.trigger;
            // One character per candidate button: the bar shows no more.
            if (text.size() > static_cast<size_t>(kCandidateCount))
                text.resize(kCandidateCount);
        }
        texts[static_cast<size_t>(key)] = std::move(text);
    }
    return texts;
}

IpaPadModel::IpaPadModel(IIpaPadView& view, IpaSelection& shared)
    : m_view(view), m_shared(shared) {}

void IpaPadModel::Init() {
    // Starts with no current candidate and outside candidate mode; both fields are shared through
    // the IpaSelection.
    m_shared.CurrentCandidate = -1;
    m_shared.CandidateMode = false;
}

void IpaPadModel::SetCandidateTexts(CandidateTexts texts) {
    m_texts = std::move(texts);
    // New texts make any shown bar out of date, so the buttons are cleared and the view is told.
    ClearCandidates();
}

const std::u16string& IpaPadModel::CandidateText(int key) const {
    // Keys out of range get a static empty string, so callers can safely keep the returned
    // reference.
    static const std::u16string kNone;
    if (key < 0 || key >= kTriggerCount)
        return kNone;
    return m_texts[static_cast<size_t>(key)];
}

const CandidateButton& IpaPadModel::Button(int index) const {
    static const CandidateButton kNone;
    if (index < 0 || index >= kCandidateCount)
        return kNone;
    return m_buttons[static_cast<size_t>(index)];
}

bool IpaPadModel::MatchesTrigger(int key, char16_t ch) const {
    return TriggerCaption(key) == std::u16string_view(&ch, 1);
}

void IpaPadModel::ClearCandidates() {
    // Unlike DropHighlights, this also forgets the captions and the current index.
    m_buttons.fill(CandidateButton{});
    m_shared.CurrentCandidate = -1;
    m_view.CandidatesChanged();
}

void IpaPadModel::DropHighlights() {
    // Captions and enabled flags stay; only the faces go to Empty, and CurrentCandidate is left as
    // it was.
    for (CandidateButton& b : m_buttons)
        b.face = CandidateFace::Empty;
    m_view.CandidatesChanged();
}

void IpaPadModel::ShowCandidates(int key) {
    m_buttons.fill(CandidateButton{});
    const std::u16string& text = CandidateText(key);
    // One UTF-16 unit per button, and text longer than the bar is cut off. Example: "abc" fills
    // buttons 0 to 2, and the rest stay default.
    for (size_t i = 0; i < text.size() && i < m_buttons.size(); ++i)
        m_buttons[i] = {text.substr(i, 1), true, CandidateFace::Filled};
    m_shared.CurrentCandidate = -1;
    // The first candidate becomes current, so space and Enter have a starting point. Empty text
    // leaves -1 and passes an empty caption to ShowSymbolInfo.
    if (!text.empty()) {
        m_shared.CurrentCandidate = 0;
        m_buttons[0].face = CandidateFace::Current;
    }
    m_view.CandidatesChanged();
    m_view.ShowSymbolInfo(m_buttons[0].caption);
}

void IpaPadModel::ChooseCandidate(int index) {
    if (index < 0 || index >= kCandidateCount)
        return;
    CandidateButton& chosen = m_buttons[static_cast<size_t>(index)];
    // The symbol is inserted before the faces change, so an empty button inserts nothing but still
    // updates the bar.
    if (!chosen.caption.empty())
        m_view.InsertText(chosen.caption);
    const int previous = m_shared.CurrentCandidate;
    if (previous >= 0 && previous < kCandidateCount && previous != index) {
        CandidateButton& old = m_buttons[static_cast<size_t>(previous)];
        // The button that was current goes back to Filled, or to Empty if it was disabled.
        old.face = old.enabled ? CandidateFace::Filled : CandidateFace::Empty;
    }
    if (chosen.caption.empty()) {
        // Nothing to highlight or explain behind an empty button.
        if (previous == index)
            chosen.face = CandidateFace::Empty;
        m_shared.CurrentCandidate = -1;
    } else {
        chosen.face = CandidateFace::Current;
        m_shared.CurrentCandidate = index;
    }
    m_view.CandidatesChanged();
    m_view.ShowSymbolInfo(chosen.caption);
}

void IpaPadModel::NextCandidate() {
    if (BarEmpty())
        return; // a trigger without candidates: nothing to move through
    int index = m_shared.CurrentCandidate;
    if (index >= 0 && index < kCandidateCount)
        m_buttons[static_cast<size_t>(index)].face = CandidateFace::Filled;
    // Steps right and wraps to 0 at the first disabled button; from -1 it starts at 0. Example:
    // with three candidates and current 2, button 3 is disabled, so 0 becomes current.
    index = (index + 1) % kCandidateCount;
    if (index < 0 || !m_buttons[static_cast<size_t>(index)].enabled)
        index = 0;
    m_buttons[static_cast<size_t>(index)].face = CandidateFace::Current;
    m_shared.CurrentCandidate = index;
    m_view.CandidatesChanged();
    m_view.ShowSymbolInfo(m_buttons[static_cast<size_t>(index)].caption);
}

void IpaPadModel::KeyClick(int key) {
    // A click enters candidate mode just as typing the trigger does, then focus goes back to the
    // text target.
    m_shared.CandidateMode = true;
    ShowCandidates(key);
    m_view.RefocusTarget();
}

KeyOutcome IpaPadModel::TypedChar(char16_t ch) {
    // Outside candidate mode, a trigger character opens its bar and is swallowed; any other
    // character clears the bar and passes through.
    if (!m_shared.CandidateMode) {
        for (int key = 0; key < kTriggerCount; ++key) {
            if (MatchesTrigger(key, ch)) {
                ShowCandidates(key);
                m_shared.CandidateMode = true;
                return KeyOutcome::Swallow;
            }
        }
        ClearCandidates();
        return KeyOutcome::PassThrough;
    }
    if (ch == u' ') {
        // Space moves to the next candidate without inserting anything.
        NextCandidate();
        return KeyOutcome::Swallow;
    }
    if (ch == u'\r' || (ch >= u'0' && ch <= u'9')) {
        // An empty bar (a trigger without candidates): digits wait for a
        // candidate that is not there; Enter ends the selection.
        if (ch == u'\r')
            ChooseCandidate(m_shared.CurrentCandidate);
        else if (BarEmpty())
            return KeyOutcome::Swallow;
        else
            ChooseCandidate(ch == u'0' ? 9 : ch - u'1');
        // Enter or a digit ends candidate mode even when the chosen button is empty or out of
        // range. Digits 1 to 9 pick buttons 0 to 8, and 0 picks button 9.
        m_shared.CandidateMode = false;
        return KeyOutcome::Swallow;
    }
    // Other characters pass through, and candidate mode stays on.
    return KeyOutcome::PassThrough;
}

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result = floor;
    // A value exactly halfway goes to the even neighbour: 1.5 gives 2, 2.5 gives 2 and -0.5 gives
    // 0.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result = floor + 1.0;
    return static_cast<int>(result);
}

IpaPadGeometry LayoutIpaPad(int width, int height) {
    IpaPadGeometry g;
    // The bar takes 7/24 of the height and the keys take 17/24, both by integer division.
    const int h1 = height * 7 / 24;
    const int h2 = height * 17 / 24;
    g.bar = {0, 0, width, h1};
    g.keys = {0, h1, width, h2};

    // A key is a fourteenth of the width, and mx centres thirteen keys. Example with width 700 and
    // height 240: h1 70, h2 170, kw 50, kh 40, mx 25, my 5, gx and gy 2.
    const int kw = width / 14;
    const int kh = Trunc(h2 / 4.2);
    const int mx = (width - 13 * kw) / 2;
    const int my = (h2 - 4 * kh) / 2;
    const int gx = Trunc(kw * 0.05);
    const int gy = Trunc(kh * 0.05);
    for (int row = 0; row < 4; ++row) {
        const KeyRow& r = kKeyRows[row];
        const int last = row < 3 ? kKeyRows[row + 1].first : kTriggerCount;
        // Example: key 13 (Q) in row 1 sits at x = 25 + 2 + 5·50/10 = 52 and y = 5 + 42 = 47; y
        // does not include h1.
        for (int i = r.first; i < last; ++i) {
            g.keyRects[static_cast<size_t>(i)] = {mx + gx + r.shiftTenths * kw / 10 +
                                                      kw * (i - r.first),
                                                  my + row * (gy + kh), kw, kh};
        }
    }

    // Ten cells share 99% of the width and take 96% of the bar height. With width 700 and h1 70:
    // cw 69, ch 67, left 5, and top rounds 1.5 to 2.
    const int cw = Trunc(width * 0.99 / 10);
    const int ch = Trunc(h1 * 0.96);
    const int left = (width - 10 * cw) / 2;
    const int top = RoundHalfEven((h1 - ch) / 2.0);
    for (int j = 0; j < kCandidateCount; ++j)
        g.candidateRects[static_cast<size_t>(j)] = {left + cw * j, top, cw, ch};
    return g;
}

std::u16string SymbolInfoText(std::u16string_view text, const SymbolInfoSource& source,
                              bool japanese) {
    if (text.empty())
        return {};
    // Only the first character is described, and its code is shown even when there is no source
    // for its name.
    const char16_t code = text.front();
    std::u16string name, meaning;
    // The full set reads the built-in symbol data; otherwise the loaded data file's phonetics are
    // used when present.
    if (source.fullSet) {
        const SymbolInfo info = LookupBuiltinSymbol(code);
        name = japanese ? info.NameJp : info.NameEn;
        meaning = japanese ? info.MeaningJp : info.MeaningEn;
    } else if (source.phonetics != nullptr) {
        const TPhonet info = LookupPhonetData(*source.phonetics, code);
        name = japanese ? info.NameJp : info.NameEn;
        meaning = japanese ? info.MeaningJp : info.MeaningEn;
    }
    const std::u16string_view headings[3] = {caption::InfoName.get(japanese),
                                             caption::InfoCode.get(japanese),
                                             caption::InfoMeaning.get(japanese)};
    const std::u16string values[3] = {name, Hex4(code), meaning};
    std::u16string lines;
    // Each section is a heading, CR LF, a space and the value, and sections are separated by CR
    // LF.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            lines += u"\r\n";
        lines += headings[i];
        lines += u"\r\n ";
        lines += values[i];
    }
    return lines;
}

} // namespace miraku::input
