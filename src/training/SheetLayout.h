#pragma once
// The arithmetic of the question sheet: which layout a book's question type
// gets, and where its four fields go.
#include <string_view>

namespace miraku {

/// The layouts of the sheet; an unlisted type keeps the designed layout.
enum class SheetKind { Vocabulary, Blank, Composition, Unlisted };

/// The layout for the question type held on line 3 of a book (either
/// language's name); empty is Vocabulary_Building, any other name unlisted.
SheetKind SheetKindOf(std::u16string_view typeName);

struct FieldBox {
    int top = 0;
    int height = 0;
    int bottom() const { return top + height; }
};

/// The fields of the sheet's upper part, from top to bottom.
struct SheetFields {
    FieldBox meaning, second, answer, correct;
};

/// The height of the sheet's upper part as designed.
inline constexpr int kDesignedUpperHeight = 183;

/// The fields for an upper part `height` pixels high; an unlisted type gets
/// the designed places whatever the height.
SheetFields SheetFieldLayout(SheetKind kind, int height);

/// The height of the sheet's bottom page control for a main window that high.
inline int SheetBottomHeight(int windowHeight) {
    return windowHeight < 640 ? 142 : 170;
}

} // namespace miraku
