#pragma once
// Font faces by the names the settings give them (Windows names, mapped to
// installed faces at start). A face asked for by a name that is not installed
// makes the toolkit search every installed font for stand-ins, once for each
// script it draws; asked for by the installed names, it is found at once.
#include <QFont>
#include <QString>
#include <QStringList>

namespace miraku {

/// The installed face `family` stands for: itself when installed, else the
/// first installed face it is substituted by, else `family` as given.
QString InstalledFamily(const QString& family);

/// The faces the toolkit would try for `families`, in its order (the
/// families, then the substitutes of each), less those not installed: a
/// letter then comes from the same face as before, without the search for
/// the missing ones. `families` as given when none of them is installed.
QStringList InstalledFamilies(const QStringList& families);

/// A font of the faces `family` stands for (see InstalledFamilies).
QFont FaceFont(const QString& family);

} // namespace miraku
