#pragma once
// The IPA symbol pad without its widgets: the 48 trigger keys and what each
// offers, the bar of 10 candidate buttons, the one selection state all pads
// share, the keystroke decision of a target field, the pad's layout and the
// symbol information shown beside it.
#include "input/PhoneticData.h"
#include "lib/Geometry.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace miraku::input {

inline constexpr int kTriggerCount = 48;
inline constexpr int kCandidateCount = 10;

/// The fixed caption of trigger key `index` (0..47): the shifted characters of
/// a Japanese keyboard, row by row; empty outside that range.
std::u16string_view TriggerCaption(int index);

/// The first trigger key whose caption is `ch`, or -1.
int FindTrigger(char16_t ch);

/// What each trigger key offers, by key index.
using CandidateTexts = std::array<std::u16string, kTriggerCount>;

/// The candidate texts of the 48 keys from a candidate file. Each text is the
/// trigger's candidates in file order; with `withTrigger` the trigger character
/// follows them and the text keeps at most its first `kCandidateCount`
/// characters (the bar's size). Triggers that are no key's caption are ignored.
CandidateTexts BuildCandidateTexts(const CandidateFileContent& file, bool withTrigger);

/// The face of a candidate button.
enum class CandidateFace {
    Empty,   ///< button-face colour
    Filled,  ///< white: holds a candidate
    Current, ///< aqua: the highlighted candidate
};

struct CandidateButton {
    std::u16string caption; ///< one character, or empty
    bool enabled = false;
    CandidateFace face = CandidateFace::Empty;
    bool operator==(const CandidateButton&) const = default;
};

/// The selection state shared by every IPA pad of the program.
struct IpaSelection {
    /// On while a bar was filled from a trigger and nothing has been chosen yet.
    bool CandidateMode = false;
    /// The highlighted candidate button, -1 when none.
    int CurrentCandidate = -1;
};

/// What the pad's model asks of its widgets and its host.
class IIpaPadView {
public:
    virtual ~IIpaPadView() = default;
    /// Insert the chosen symbol at the caret of the host's target field.
    virtual void InsertText(std::u16string_view text) = 0;
    /// Give the target field the focus, its caret where it was.
    virtual void RefocusTarget() = 0;
    /// Show the information of `text`'s first character; empty text empties it.
    virtual void ShowSymbolInfo(std::u16string_view text) = 0;
    /// The candidate bar changed: repaint it.
    virtual void CandidatesChanged() = 0;
};

/// What an IPA pad reads from the program: where the candidate files are,
/// which set is chosen, where symbol information comes from, the interface
/// language and the IPA font. The main window provides it to every pad.
class IIpaPadSource {
public:
    virtual ~IIpaPadSource() = default;
    /// The table folder holding the candidate files.
    virtual std::filesystem::path tableFolder() const = 0;
    /// The IPA full-set option (`IPAFullFlg`).
    virtual bool ipaFullSet() const = 0;
    /// The phonetic table loaded from the Vietnamese data file.
    virtual const PhoneticTable& phoneticTable() const = 0;
    virtual bool japanese() const = 0;
    /// The font family of IPA text (`UsrIPAFont`).
    virtual std::u16string ipaFont() const = 0;
};

/// The candidate file a pad reads: "Ipa_cand_All.txt" for the full set, else
/// "Viet_cand1.txt".
std::filesystem::path CandidateFilePath(const IIpaPadSource& source);

/// What a target field does with a typed character.
enum class KeyOutcome { PassThrough, Swallow };

/// The behaviour of one IPA pad: its keys' candidate texts and its bar, on the
/// selection state shared with the other pads.
class IpaPadModel {
public:
    IpaPadModel(IIpaPadView& view, IpaSelection& shared);

    /// Selection off, no current candidate (a host is being shown).
    void Init();
    /// New candidate texts for the keys; the bar is emptied.
    void SetCandidateTexts(CandidateTexts texts);
    const std::u16string& CandidateText(int key) const;
    /// A key is enabled when its trigger has candidates.
    bool KeyEnabled(int key) const { return !CandidateText(key).empty(); }
    const CandidateButton& Button(int index) const;
    const IpaSelection& Selection() const { return m_shared; }

    /// True when key `key`'s caption is the character `ch`.
    bool MatchesTrigger(int key, char16_t ch) const;
    /// Fills the bar from key `key`, the first candidate current.
    void ShowCandidates(int key);
    /// Inserts candidate `index` (0..9) if it holds one and makes it current;
    /// an empty button inserts nothing and leaves no highlight and no information.
    void ChooseCandidate(int index);
    /// Moves the highlight to the next filled button, wrapping to the first.
    void NextCandidate();
    /// Empties the bar.
    void ClearCandidates();
    /// Every button back to button-face colour, captions kept (a relayout).
    void DropHighlights();

    /// A click on trigger key `key`.
    void KeyClick(int key);
    /// A click on candidate button `index`.
    void CandidateClick(int index) { ChooseCandidate(index); }
    /// The decision for a character typed into the target field (before the
    /// field inserts it); Enter is '\r'.
    KeyOutcome TypedChar(char16_t ch);

private:
    bool BarEmpty() const { return !m_buttons[0].enabled; }

    IIpaPadView& m_view;
    IpaSelection& m_shared;
    CandidateTexts m_texts;
    std::array<CandidateButton, kCandidateCount> m_buttons;
};

/// The pad's rectangles for a pad W x H: the bar on top, the keys below it.
struct IpaPadGeometry {
    Rect bar;                                         ///< Panel1
    Rect keys;                                        ///< Panel2
    std::array<Rect, kTriggerCount> keyRects;         ///< inside Panel2
    std::array<Rect, kCandidateCount> candidateRects; ///< inside Panel1
};

/// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

/// LayoutPad's arithmetic: bar trunc(H·7/24) and key area trunc(H·17/24)
/// high; keys trunc(W/14) × trunc(H2/4.2) in four staggered rows; ten
/// candidate buttons of trunc(W·0.99/10) × trunc(H1·0.96), centred.
IpaPadGeometry LayoutIpaPad(int width, int height);

/// Where the information of a symbol comes from: the built-in table while
/// the full-set option is on, else the phonetic table.
struct SymbolInfoSource {
    bool fullSet = false;
    const PhoneticTable* phonetics = nullptr;
};

/// The six information lines (CR LF between them) for the first character of
/// `text`: name, hexadecimal code and meaning, each under its heading, in the
/// interface language. Empty for an empty text.
std::u16string SymbolInfoText(std::u16string_view text, const SymbolInfoSource& source,
                              bool japanese);

} // namespace miraku::input
