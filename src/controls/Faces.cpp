#include "controls/Faces.h"

#include <QFontDatabase>

namespace miraku {
namespace {

bool Installed(const QStringList& installed, const QString& family) {
    return installed.contains(family, Qt::CaseInsensitive);
}

} // namespace

QString InstalledFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (Installed(installed, family))
        return family;
    for (const QString& substitute : QFont::substitutes(family)) {
        if (Installed(installed, substitute))
            return substitute;
    }
    return family;
}

QStringList InstalledFamilies(const QStringList& families) {
    QStringList tried = families;
    for (const QString& family : families)
        tried += QFont::substitutes(family);
    const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const QString& face : tried) {
        if (Installed(installed, face) && !faces.contains(face, Qt::CaseInsensitive))
            faces.append(face);
    }
    return faces.isEmpty() ? families : faces;
}

QFont FaceFont(const QString& family) {
    QFont font;
    font.setFamilies(InstalledFamilies({family}));
    return font;
}

} // namespace miraku
