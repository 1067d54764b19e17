// The real paste on an X server with a window manager: the user visits another
// program's editor, comes back, presses F9, and the text arrives there.
#include "app/ui/UMainFrm.h"
#include "platform/x11/X11Platform.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "transfer/ui/TransferController.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace miraku;
using test::Find;

// Each test function gets a new profile, X11 platform and main frame from init(), and cleanup()
// tears them down in reverse order.
class TransferPasteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<X11Platform> m_x11;
    std::unique_ptr<TMainFrm> m_frm;
    TTransferController* m_transfer = nullptr;
    QProcess m_target;
    QString m_output;

    /// Starts the stand-in editor and waits until the watch has captured it.
    bool visitTarget(const char* kind, const QString& title) {
        // The output file lies inside the temporary profile, so it goes away with it. received()
        // reads it back.
        m_output = QString::fromStdString((m_profile->root() / "received.txt").string());
        // The arguments are, in order: editor kind, output file, window title.
        m_target.start(QStringLiteral(PASTE_TARGET), {QString::fromLatin1(kind), m_output, title});
        if (!m_target.waitForStarted())
            return false;
        // The wait ends once the controller reports this title as its destination, which shows the
        // watch captured the new window.
        return QTest::qWaitFor(
            [&] { return QString::fromStdU16String(m_transfer->destinationTitle()) == title; },
            20000);
    }
    /// The user comes back to MirakuPad.
    bool comeBack() {
        // The frame is activated through the platform's window service, not Qt, and the wait lasts
        // until Qt sees the frame as active.
        m_x11->platform().windows->activate(m_frm->winId());
        return QTest::qWaitFor([&] { return m_frm->isActiveWindow(); }, 10000);
    }
    QString received() const {
        QFile file(m_output);
        // An unwritten file gives an empty string, so the QTRY checks simply keep polling.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void send(const QString& text) {
        Find<QPlainTextEdit>(m_frm.get(), "Memo1")->setPlainText(text);
        // F9 is sent to the frame only after the memo holds the text.
        QTest::keyClick(m_frm.get(), Qt::Key_F9);
    }

private slots:
    void init() {
        m_profile = std::make_unique<test::TempProfile>();
        const DataFolders folders =
            ComputeDataFolders(ResolveBaseFolders(m_profile->documents(), ""));
        SetUpFolders(folders, [](const std::u16string&) {});
        m_x11 = std::make_unique<X11Platform>();
        m_frm = std::make_unique<TMainFrm>(m_x11->platform(), folders);
        m_frm->show();
        // If the frame never becomes active, this QVERIFY ends init() and the test function does
        // not run.
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        m_transfer = Find<TTransferController>(m_frm.get(), "TransferController");
    }
    void cleanup() {
        // The target is killed and waited for, so the next test never finds an earlier editor
        // window.
        m_target.kill();
        m_target.waitForFinished();
        // The frame goes before the platform it was built from. The profile goes last, so its
        // folder and variables outlive both.
        m_frm.reset();
        m_x11.reset();
        m_profile.reset();
    }

    void richTextArrivesWithItsFont() {
        QVERIFY(m_x11->platform().windows->available());
        QVERIFY(visitTarget("rich", QStringLiteral("Rich Target")));
        // The destination's title appears in brackets at the end of the frame's title.
        QVERIFY(m_frm->windowTitle().endsWith(QStringLiteral("[ Rich Target ]")));
        QVERIFY(comeBack());
        send(QStringLiteral("Vi\u00EA\u0323t Nam"));
        QTRY_VERIFY_WITH_TIMEOUT(received().contains(QStringLiteral("Việt Nam")), 15000);
        // The font name is found only if the pasted rich text kept its formatting. On failure the
        // whole received content is printed.
        QVERIFY2(received().contains(QStringLiteral("Segoe UI")), qPrintable(received()));
        // The clipboard must offer RTF under both MIME names.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
        QVERIFY(data->hasFormat(QStringLiteral("application/rtf")));
    }

    void ncrArrivesAsText() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        // Output is switched to numeric character references. ệ is U+1EC7, so it arrives as
        // &#x1EC7;.
        Find<QAction>(m_frm.get(), "Main16NCR1")->trigger();
        send(QStringLiteral("Việt"));
        QTRY_COMPARE_WITH_TIMEOUT(received(), QStringLiteral("Vi&#x1EC7;t"), 15000);
    }

    void aMinimisedDestinationIsRestoredAndPastedInto() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        // --sync makes xdotool wait for the minimise to finish, and exit status 0 shows a matching
        // window was found.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--name"),
                                    QStringLiteral("Plain Target"),
                                    QStringLiteral("windowminimize"), QStringLiteral("--sync")}),
                 0);
        send(QStringLiteral("Việt"));
        QTRY_VERIFY_WITH_TIMEOUT(received().contains(QStringLiteral("Việt")), 15000);
        // The destination is still remembered after pasting into the restored window.
        QVERIFY(m_transfer->hasDestination());
    }

    void aSelectionSendsOnlyItselfAndStaysSelected() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        Find<QAction>(m_frm.get(), "MainUnicodetext1")->trigger();
        auto* memo = Find<QPlainTextEdit>(m_frm.get(), "Memo1");
        memo->setPlainText(QStringLiteral("xin chào Việt Nam"));
        QTextCursor cursor = memo->textCursor();
        // Counting from 0 in "xin chào Việt Nam", positions 9 to 13 select exactly "Việt".
        cursor.setPosition(9);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        QTest::keyClick(m_frm.get(), Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(received(), QStringLiteral("Việt"), 15000);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Việt"));
    }

    void clearAfterTransferEmptiesBothAreas() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        // The flag is set directly in the settings, not through the UI.
        m_frm->settings().TransClearFlg = true;
        Find<QLineEdit>(m_frm.get(), "Edit2")->setText(QStringLiteral("viət"));
        send(QStringLiteral("Việt"));
        QTRY_VERIFY_WITH_TIMEOUT(received().contains(QStringLiteral("Việt")), 15000);
        QVERIFY(Find<QPlainTextEdit>(m_frm.get(), "Memo1")->toPlainText().isEmpty());
        QVERIFY(Find<QLineEdit>(m_frm.get(), "Edit2")->text().isEmpty());
    }

    void withoutAutoPasteNothingIsPasted() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        // Clicking toggles auto-paste off, and the title then shows no bracketed destination.
        Find<QCheckBox>(m_frm.get(), "AutoPasteCheck")->click();
        QCOMPARE(m_frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        send(QStringLiteral("Việt"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Việt"));
        QTest::qWait(1500); // longer than the slowest paste: nothing may arrive
        QVERIFY(received().isEmpty());
        // With no paste, focus never moves to the target.
        QVERIFY(m_frm->isActiveWindow());
    }

    void aClosedDestinationIsForgottenTheTextStaysOnTheClipboard() {
        QVERIFY(visitTarget("plain", QStringLiteral("Plain Target")));
        QVERIFY(comeBack());
        m_target.kill();
        m_target.waitForFinished();
        // activate() is retried until it fails, which shows the killed window is really gone.
        QTRY_VERIFY_WITH_TIMEOUT(!m_x11->platform().windows->activate(m_transfer->destination()),
                                 10000);
        send(QStringLiteral("Việt"));
        // Sending to a vanished window makes the controller drop it, while the copy to the
        // clipboard still happens.
        QVERIFY(!m_transfer->hasDestination());
        QCOMPARE(m_frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Việt"));
    }
};

QTEST_MAIN(TransferPasteTest)
#include "TransferPasteTest.moc"
