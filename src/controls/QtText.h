#pragma once
// Conversions between the core's UTF-16 strings and Qt's.
#include "lib/Caption.h"

#include <QString>

namespace miraku {

inline QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// A caption with CR LF line breaks, as Qt widgets want it (LF only).
inline QString QLines(std::u16string_view text) {
    return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline QString Q(const Caption& caption, bool japanese) {
    return QLines(caption.get(japanese));
}

inline std::u16string U(const QString& text) {
    return text.toStdU16String();
}

} // namespace miraku
