/*
 * Maps font family names to their installed spellings by looking up the names and their
 * substitutes, ignoring case, in the font database's family list, keeping their order and dropping
 * repeats.
 */
#include "controls/Faces.h"

#include <QFontDatabase>

namespace miraku {
namespace {

/// The installed spelling of `family` (the substitutes come in lower case);
/// empty when it is not installed.
QString Installed(const QStringList& installed, const QString& family) {
    for (const QString& face : installed) {
        if (face.compare(family, Qt::CaseInsensitive) == 0)
            return face;
    }
    return {};
}

} // namespace

QString InstalledFamily(const QString& family) {
    // Never empty: when nothing is installed, InstalledFamilies returns its input, here the one
    // name.
    return InstalledFamilies({family}).front();
}

QStringList InstalledFamilies(const QStringList& families) {
    // The given names come first and each one's substitutes after them, so a found name outranks
    // any substitute.
    QStringList tried = families;
    for (const QString& family : families)
        tried += QFont::substitutes(family);
    const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const QString& face : tried) {
        const QString found = Installed(installed, face);
        if (!found.isEmpty() && !faces.contains(found))
            faces.append(found);
    }
    return faces.isEmpty() ? families : faces;
}

QFont FaceFont(const QString& family) {
    QFont font;
    font.setFamilies(InstalledFamilies({family}));
    return font;
}

} // namespace miraku
