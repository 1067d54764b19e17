#include "platform/KeyboardLayouts.h"

namespace miraku {

KeyboardLayouts::KeyboardLayouts(IKeyboard* keyboard) : m_keyboard(keyboard) {
    if (m_keyboard)
        m_start = m_keyboard->activeLayout();
}

void KeyboardLayouts::activate(const std::u16string& layout) {
    if (m_keyboard && !layout.empty() && m_keyboard->activeLayout() != layout)
        m_keyboard->activateLayout(layout);
}

void KeyboardLayouts::SwitchToVietnamese() {
    if (m_keyboard)
        activate(m_keyboard->vietnameseLayout());
}

void KeyboardLayouts::RestoreStart() {
    activate(m_start);
}

bool KeyboardLayouts::capsLockOn() const {
    return m_keyboard && m_keyboard->capsLockOn();
}

} // namespace miraku
