#pragma once
// Switching the keyboard layout as the user moves between fields: the
// Vietnamese layout for typing Vietnamese, the layout of the start elsewhere
// and when the program ends.
#include "platform/Platform.h"

#include <string>

namespace miraku {

class KeyboardLayouts {
public:
    /// Remembers the layout active now as the start layout; null: no switching.
    explicit KeyboardLayouts(IKeyboard* keyboard);

    void SwitchToVietnamese();
    void RestoreStart();
    bool capsLockOn() const;

private:
    void activate(const std::u16string& layout);

    IKeyboard* m_keyboard;
    std::u16string m_start;
};

} // namespace miraku
