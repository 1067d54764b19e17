#pragma once
// Colour helpers shared by the windows.
#include <QPalette>
#include <QWidget>

namespace miraku {

/// Paints `widget`'s background (its Base) in the palette's `role` colour, as
/// read-only notes and disabled lists look.
inline void PaintBaseAs(QWidget* widget, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(role));
    widget->setPalette(palette);
}

} // namespace miraku
