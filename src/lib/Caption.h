#pragma once
// A text shown in both interface languages; every layer captions with it.
#include <string_view>

namespace miraku {

/// One text in its Japanese and English forms.
struct Caption {
    std::u16string_view ja;
    std::u16string_view en;
    constexpr std::u16string_view get(bool japanese) const { return japanese ? ja : en; }
};

} // namespace miraku
