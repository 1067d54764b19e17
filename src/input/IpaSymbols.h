#pragma once
// The built-in table of phonetic symbols: an English and a Japanese name and
// explanation for every symbol of the full IPA set and a few related
// characters. The IPA pads show these texts while the full-set option is on.
#include <span>
#include <string_view>

namespace miraku {

/// The four texts of one phonetic symbol, in the order of the phonetic data
/// files: English name, Japanese name, English explanation, Japanese
/// explanation. The views point into static data and stay valid for the whole
/// run. A symbol the table does not know has four empty texts.
struct SymbolInfo {
    std::u16string_view NameEn;
    std::u16string_view NameJp;
    std::u16string_view MeaningEn;
    std::u16string_view MeaningJp;

    /// True when all four texts are empty (the symbol is unknown).
    bool empty() const {
        return NameEn.empty() && NameJp.empty() && MeaningEn.empty() && MeaningJp.empty();
    }
    bool operator==(const SymbolInfo&) const = default;
};

/// One row of the built-in table: the symbol (one UTF-16 code unit) and its texts.
struct BuiltinSymbol {
    char16_t Code;
    SymbolInfo Info;
};

/// Names and explanations of the symbol `code`, or four empty texts when the
/// built-in table has no entry for it.
SymbolInfo LookupBuiltinSymbol(char16_t code);

/// Every row of the built-in table, in ascending order of code, each code once.
std::span<const BuiltinSymbol> BuiltinSymbols();

} // namespace miraku
