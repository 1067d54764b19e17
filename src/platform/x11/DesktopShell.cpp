#include "platform/x11/DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace miraku {

bool DesktopShell::openDocument(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

} // namespace miraku
