// MirakuPad: one copy per user; folders and defaults first, then the main window.
#include "app/DataFolders.h"
#include "app/ui/UMainFrm.h"
#include "controls/QtText.h"
#include "platform/InstanceLock.h"
#include "platform/x11/X11Platform.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStandardPaths>

namespace {

/// The fonts the settings name by their Windows names, mapped to installed ones.
void SubstituteFonts() {
    const QStringList latin = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), latin);
    for (const char* name : {"メイリオ", "Meiryo", "游ゴシック Medium", "Yu Gothic Medium"})
        QFont::insertSubstitutions(QString::fromUtf8(name), {QStringLiteral("Noto Sans CJK JP")});
}

} // namespace

int main(int argc, char** argv) {
    using namespace miraku;
    // A second copy ends at once, silently, before any window exists.
    const auto lock = InstanceLock::Acquire(InstanceLock::DefaultLockFile());
    if (!lock)
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MirakuPad"));
    // The installed icon and desktop entry name the windows in task bars.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mirakupad")));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirakupad"));
    SubstituteFonts();
    X11Platform x11;
    const Platform platform = x11.platform();

    const std::filesystem::path documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    const std::filesystem::path share =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../share")).toStdString();
    const DataFolders folders = ComputeDataFolders(ResolveBaseFolders(documents, share));
    SetUpFolders(folders, [&](const std::u16string& warning) {
        platform.dialogs->messageBox(MessageKind::Warning, warning, {});
    });

    TMainFrm mainForm(platform, folders);
    mainForm.show();
    return QApplication::exec();
}
