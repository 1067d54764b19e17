#pragma once
// A text field the user types into, as the pages and dialogs see it: they put
// text into the main window's areas without reaching for its widgets.
#include <string>
#include <string_view>

namespace miraku {

class IInputArea {
public:
    enum class Caret { Start, End };

    virtual ~IInputArea() = default;
    virtual std::u16string text() const = 0;
    /// Replaces the whole text and puts the caret at its start or end.
    virtual void setText(std::u16string_view text, Caret caret = Caret::End) = 0;
    /// Types `text` at the caret, in place of a selection.
    virtual void insertAtCaret(std::u16string_view text) = 0;
    /// Focuses the area and replaces its selection (or inserts at the caret).
    virtual void replaceSelection(std::u16string_view text) = 0;
    virtual void clear() = 0;
    virtual void focus() = 0;
};

} // namespace miraku
