// MirakuPad: one copy per user; folders and defaults first, then the main window.
#include "app/Captions.h"
#include "app/DataFolders.h"
#include "app/Settings.h"
#include "app/ui/UMainFrm.h"
#include "controls/QtText.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "platform/InstanceLock.h"
#include "platform/x11/X11Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QStandardPaths>

#include <iostream>

namespace {

/// The fonts the settings name by their Windows names, mapped to installed ones.
void SubstituteFonts() {
    const QStringList latin = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), latin);
    for (const char* name : {"メイリオ", "Meiryo", "游ゴシック Medium", "Yu Gothic Medium"})
        QFont::insertSubstitutions(QString::fromUtf8(name), {QStringLiteral("Noto Sans CJK JP")});
}

/// The program's icon from the files installed under `share` (the hicolor
/// sizes): found without the icon theme's search, which reads the index of
/// every installed theme and took more time than building half the window.
/// The theme's icon when the files are not there.
QIcon ProgramIcon(const QString& share) {
    const QString hicolor = share + QStringLiteral("/icons/hicolor/");
    QIcon icon;
    for (const QString& size : QDir(hicolor).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = hicolor + size + QStringLiteral("/apps/mirakupad.png");
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("mirakupad")) : icon;
}

/// Why this copy cannot run, in the interface language of the settings file.
void ReportLockFailure(const miraku::Platform& platform, const miraku::DataFolders& folders,
                       const std::string& error) {
    using namespace miraku;
    std::cerr << "mirakupad: " << error << '\n';
    const bool japanese =
        LookupSetting(
            SplitLines(DecodeText(ReadFileBytes(folders.settingsFile()).value_or(std::string()))),
            u"JpLocalFlg") != u"0";
    platform.dialogs->messageBox(
        MessageKind::Warning,
        std::u16string(caption::LockFailed.get(japanese)) + Utf8ToUtf16(error), {});
}

} // namespace

int main(int argc, char** argv) {
    using namespace miraku;
    // A second copy ends at once, silently, before any window exists. Any
    // other failure to take the lock is told: it must not look like one.
    const LockAttempt lock = InstanceLock::TryAcquireDefault();
    if (lock.outcome == LockOutcome::HeldByAnother)
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MirakuPad"));
    const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share");
    // The installed icon and desktop entry name the windows in task bars.
    QApplication::setWindowIcon(ProgramIcon(share));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirakupad"));
    SubstituteFonts();
    X11Platform x11;
    const Platform platform = x11.platform();

    const std::filesystem::path documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    const DataFolders folders =
        ComputeDataFolders(ResolveBaseFolders(documents, share.toStdString()));
    if (!lock.lock) {
        ReportLockFailure(platform, folders, lock.error);
        return 1;
    }
    SetUpFolders(folders, [&](const std::u16string& warning) {
        platform.dialogs->messageBox(MessageKind::Warning, warning, {});
    });

    // Under the lock no other copy writes: what a crashed one left is stale.
    SweepStaleTemporaries(folders);

    TMainFrm mainForm(platform, folders);
    mainForm.show();
    return QApplication::exec();
}
