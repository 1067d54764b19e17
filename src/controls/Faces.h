#pragma once
// Font faces by the names the settings give them (Windows names, mapped to
// installed faces at start). A face asked for by a name that is not installed
// makes the toolkit search every installed font for stand-ins, once for each
// script it draws; asked for by the installed name, it is found at once.
#include <QFont>
#include <QString>
#include <QStringList>

namespace miraku {

/// The installed face `family` stands for: itself when installed, else the
/// first installed face it is substituted by, else `family` as given.
QString InstalledFamily(const QString& family);

/// Each of `families` as InstalledFamily gives it, duplicates dropped.
QStringList InstalledFamilies(const QStringList& families);

/// A font of the installed face `family` stands for.
QFont FaceFont(const QString& family);

} // namespace miraku
