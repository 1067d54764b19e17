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
