// Sending text to another program, with a recording desktop and clipboard:
// the eight forms, the destination watch, the paste delays and the lamp.
#include "app/ui/UMainFrm.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "transfer/ui/TransferController.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

namespace {

// Builds the ForegroundWindow that the fake desktop reports as in front. The window class comes
// last among the arguments so most calls can leave it out, while the braces fill the struct in the
// order id, title, class, kind, own. The defaults give a normal window of another program with an
// empty class.
ForegroundWindow Window(WindowId id, std::u16string title, WindowKind kind = WindowKind::Normal,
                        bool own = false, std::u16string windowClass = {}) {
    return {id, std::move(title), std::move(windowClass), kind, own};
}

} // namespace

// Every slot starts its own main window over a fresh profile and a reset fake platform. The fake
// records each clipboard placement and each window operation in lists that the checks read back,
// so nothing reaches a real desktop or clipboard.
class TransferTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // Folders of the temporary profile made in init(); the main window is built over them in
    // start().
    DataFolders m_folders;
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;
    // The next three pointers are children found inside m_frm by object name. They are set only by
    // start() and are valid only while m_frm holds that window.
    TTransferController* m_transfer = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QLineEdit* m_edit2 = nullptr;

    // Slots that change settings or the fake before the window exists must do so before calling
    // this.
    void start() {
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        // A window that is not exposed only warns, so the slot still runs and fails on its own
        // checks.
        if (!test::ShowAndWait(m_frm.get()))
            qWarning("main window not exposed");
        m_transfer = Find<TTransferController>(m_frm.get(), "TransferController");
        m_memo = Find<QPlainTextEdit>(m_frm.get(), "Memo1");
        m_edit2 = Find<QLineEdit>(m_frm.get(), "Edit2");
    }
    /// The user goes to window `front` and the watch looks once.
    void visit(const ForegroundWindow& front) {
        // The timer slot is called directly, so one visit is exactly one look, with no wait on the
        // watch interval. The window is not marked alive here; slots that expect a paste put its
        // id in windows.alive themselves.
        m_fake.windows.front = front;
        m_transfer->SearchTimerTimer();
    }
    void chooseMode(const char* item) { Find<QAction>(m_frm.get(), item)->trigger(); }
    void pressF9() { QTest::keyClick(m_frm.get(), Qt::Key_F9); }
    // Reads the label's "lit" property rather than its pixels, so the check does not depend on
    // style or colours.
    bool lampLit() const { return Find<QLabel>(m_frm.get(), "DestLamp")->property("lit").toBool(); }
    // Returns only the last placement. Calling it before anything was placed reads back() of an
    // empty vector, so use it only after a send that fills the clipboard.
    const ClipboardContent& clipboard() const { return m_fake.clipboard.contents.back(); }

private slots:
    void init() {
        // QtTest runs init() before each slot, so every slot starts with empty clipboard and
        // window logs and no queued answers.
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() {
        // The window goes first so it never outlives the profile folder it was built over.
        m_frm.reset();
        m_profile.reset();
    }

    void eachModeSendsItsForm_data() {
        // Each row gives the menu action to choose, the exact clipboard text expected and a piece
        // the rich-text form must contain. An empty third column means rtf and html must both stay
        // empty. Vietnamese rows send the memo; IPA rows send Edit2.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtfFont"); // empty: no rich form
        QTest::addRow("rich") << "MainStandard1"
                              << "Việt"
                              << "fcharset163 Segoe UI;";
        // A character reference carries the code point. ệ is U+1EC7, and 0x1EC7 = 4096 + 3584 +
        // 192 + 7 = 7879, which is the decimal row's &#7879;.
        QTest::addRow("hex") << "Main16NCR1"
                             << "Vi&#x1EC7;t"
                             << "";
        QTest::addRow("dec") << "Main10NCR1"
                             << "Vi&#7879;t"
                             << "";
        QTest::addRow("text") << "MainUnicodetext1"
                              << "Việt"
                              << "";
        QTest::addRow("ipa rich") << "IPAStandard1"
                                  << "ɗa˨˩"
                                  << "fcharset128 \\u12513?\\u12452?\\u12522?\\u12458?;";
        QTest::addRow("ipa hex") << "IPA16NCR1"
                                 << "&#x0257;a&#x02E8;&#x02E9;"
                                 << "";
        // ɗ is U+0257 = 512 + 80 + 7 = 599. The two tone letters U+02E8 and U+02E9 give 744 and
        // 745, and the plain a is left as it is.
        QTest::addRow("ipa dec") << "IPA10NCR1"
                                 << "&#599;a&#744;&#745;"
                                 << "";
        QTest::addRow("ipa text") << "IPAUnicodetext1"
                                  << "ɗa˨˩"
                                  << "";
    }
    void eachModeSendsItsForm() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, rtfFont);
        start();
        // The memo holds ê followed by a combining dot below, yet every Vietnamese row expects the
        // single letter ệ. The send therefore composes the text first, and the hex row gets one
        // reference, &#x1EC7;, not two.
        m_memo->setPlainText(
            QStringLiteral("Vi\u00EA\u0323t")); // the pad types the tone mark apart
        m_edit2->setText(QStringLiteral("ɗa˨˩"));
        chooseMode(qPrintable(item));
        pressF9();
        // Exactly one placement is made per send.
        QCOMPARE(m_fake.clipboard.contents.size(), size_t(1));
        QCOMPARE(QString::fromStdU16String(clipboard().text), text);
        if (rtfFont.isEmpty()) {
            QVERIFY(clipboard().rtf.empty());
            QVERIFY(clipboard().html.empty());
            return;
        }
        // A rich placement ends its rtf this way and also writes Work.rtf into the system folder.
        // The html names one font family for items starting with IPA and another for the rest.
        QVERIFY(QString::fromStdString(clipboard().rtf).contains(rtfFont));
        QVERIFY(clipboard().rtf.ends_with("\\f1\\par}"));
        QVERIFY(fs::exists(m_folders.system / "Work.rtf"));
        const QString html = QString::fromStdU16String(clipboard().html);
        QVERIFY2(html.contains(item.startsWith(u"IPA") ? u"font-family:'メイリオ'"
                                                       : u"font-family:'Segoe UI'"),
                 qPrintable(html));
    }

    // The ticks are set when the menu is about to show, so each choice emits aboutToShow before
    // the ticks are read. For each of the eight choices exactly one action may be checked. After
    // the loop, the last choice (IPAUnicodetext1) decides the form and source labels.
    void menuTicksTheCurrentModeOnly() {
        start();
        QMenu* menu = Find<QMenu>(m_frm.get(), "TransMode1");
        const QStringList items = {"MainStandard1", "Main16NCR1", "Main10NCR1", "MainUnicodetext1",
                                   "IPAStandard1",  "IPA16NCR1",  "IPA10NCR1",  "IPAUnicodetext1"};
        for (const QString& chosen : items) {
            chooseMode(qPrintable(chosen));
            emit menu->aboutToShow();
            for (const QString& item : items)
                QCOMPARE(Find<QAction>(m_frm.get(), qPrintable(item))->isChecked(), item == chosen);
        }
        QCOMPARE(Find<QLineEdit>(m_frm.get(), "TransferForm")->text(),
                 QStringLiteral("Unicode ﾃｷｽﾄ"));
        QCOMPARE(Find<QLabel>(m_frm.get(), "TransferSource")->text(), QStringLiteral("発音記号"));
    }

    void watchCapturesTheForegroundWindowWhileInactive() {
        start();
        m_fake.windows.front = Window(42, u"Document1 - Writer");
        // Losing activation starts the search timer. QTRY then lets the timer fire on its own and
        // capture window 42, which lights the lamp and puts the title into the caption. Regaining
        // activation stops the timer.
        m_transfer->setApplicationActive(false);
        QVERIFY(Find<QTimer>(m_frm.get(), "SearchTimer")->isActive());
        QTRY_COMPARE(m_transfer->destination(), WindowId(42));
        QVERIFY(lampLit());
        QCOMPARE(m_frm->windowTitle(),
                 QStringLiteral("ミラクの手帳  転送先: [ Document1 - Writer ]"));
        m_transfer->setApplicationActive(true);
        QVERIFY(!Find<QTimer>(m_frm.get(), "SearchTimer")->isActive());
    }

    void desktopPanelsStartMenuAndOwnWindowsAreNeverCaptured() {
        start();
        // Window 42 is captured first, so each later visit must leave it in place. Two windows are
        // refused by their titles, two by their kind, and the last because it is flagged as the
        // program's own.
        visit(Window(42, u"Writer"));
        const ForegroundWindow never[] = {
            Window(7, u"Program Manager"),
            Window(8, u"スタート メニュー"),
            Window(9, u"Desktop", WindowKind::Desktop),
            Window(10, u"Panel", WindowKind::Dock),
            Window(11, u"ミラクの手帳", WindowKind::Normal, true),
        };
        for (const ForegroundWindow& w : never) {
            visit(w);
            QCOMPARE(m_transfer->destination(), WindowId(42));
        }
        QCOMPARE(m_transfer->destinationTitle(), std::u16string(u"Writer"));
    }

    void pasteWaitsByDestinationAndOptions_data() {
        // Each row gives the destination's title and class, the SlowPasteFlg setting and the
        // expected paste-timer interval in ms. An ordinary window gets 300, a window whose title
        // or class marks a browser gets 900, and 1200 applies whenever the slow setting is on,
        // whatever the window.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<int>("delay");
        QTest::addRow("editor") << "Writer"
                                << "" << false << 300;
        QTest::addRow("edge title") << "New tab - Microsoft Edge"
                                    << "" << false << 900;
        QTest::addRow("firefox class") << "Mozilla"
                                       << "Navigator firefox" << false << 900;
        QTest::addRow("slow browser") << "New tab - Microsoft Edge"
                                      << "" << true << 1200;
        QTest::addRow("slow editor") << "Writer"
                                     << "" << true << 1200;
    }
    void pasteWaitsByDestinationAndOptions() {
        QFETCH(QString, title);
        QFETCH(QString, windowClass);
        QFETCH(bool, slow);
        QFETCH(int, delay);
        start();
        m_frm->settings().SlowPasteFlg = slow;
        // Only ids in alive count as open; without this line the send forgets the destination
        // instead of pasting.
        m_fake.windows.alive = {42};
        visit(Window(42, title.toStdU16String(), WindowKind::Normal, false,
                     windowClass.toStdU16String()));
        m_memo->setPlainText(QStringLiteral("Việt"));
        // Activation happens at once while the paste waits for PasteTimer, so right after F9 the
        // log holds only the activation. The 5000 ms timeout covers the longest interval, 1200.
        pressF9();
        auto* paste = Find<QTimer>(m_frm.get(), "PasteTimer");
        QVERIFY(paste->isActive());
        QCOMPARE(paste->interval(), delay);
        QCOMPARE(m_fake.windows.log, std::vector<std::string>{"activate 42"});
        QTRY_VERIFY_WITH_TIMEOUT(!paste->isActive(), 5000);
        QCOMPARE(m_fake.windows.log, (std::vector<std::string>{"activate 42", "paste"}));
        // The whole text was sent: it is selected again in the focused source.
        QCOMPARE(m_memo->textCursor().selectedText(), QStringLiteral("Việt"));
    }

    void aSelectionSendsOnlyItselfAndStaysSelected() {
        start();
        // Positions 4 to 13 of "xin chào\nViệt Nam" cover c h à o (4 to 7), the line break (8) and
        // V i ệ t (9 to 12). The clipboard therefore gets "chào\nViệt" with a plain "\n", and the
        // same selection is restored afterwards.
        chooseMode("MainUnicodetext1");
        m_memo->setPlainText(QStringLiteral("xin chào\nViệt Nam"));
        QTextCursor cursor = m_memo->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        m_memo->setTextCursor(cursor);
        pressF9();
        QCOMPARE(clipboard().text, std::u16string(u"chào\nViệt"));
        QCOMPARE(m_memo->textCursor().selectionStart(), 4);
        QCOMPARE(m_memo->textCursor().selectionEnd(), 13);
    }

    void clearAfterTransferEmptiesBothAreas() {
        start();
        // With TransClearFlg set, an IPA send takes Edit2 and then empties the memo as well as
        // Edit2.
        m_frm->settings().TransClearFlg = true;
        chooseMode("IPAUnicodetext1");
        m_memo->setPlainText(QStringLiteral("Việt"));
        m_edit2->setText(QStringLiteral("viət"));
        pressF9();
        QCOMPARE(clipboard().text, std::u16string(u"viət"));
        QVERIFY(m_memo->toPlainText().isEmpty());
        QVERIFY(m_edit2->text().isEmpty());
    }

    void emptyTextPlacesNothingAndPastesNothing() {
        start();
        // The destination is alive and captured, so only the empty text keeps the clipboard and
        // the window log untouched.
        m_fake.windows.alive = {42};
        visit(Window(42, u"Writer"));
        m_memo->setPlainText(QStringLiteral(""));
        pressF9();
        QVERIFY(m_fake.clipboard.contents.empty());
        QVERIFY(m_fake.windows.log.empty());
    }

    void aClosedDestinationIsForgottenAtTheNextSend() {
        start();
        // The clipboard is still filled, but the send finds window 42 gone. The destination is
        // dropped, the lamp goes out, the caption loses its destination part and no paste is
        // scheduled.
        visit(Window(42, u"Writer")); // not alive: it was closed meanwhile
        m_memo->setPlainText(QStringLiteral("Việt"));
        pressF9();
        QCOMPARE(clipboard().text, std::u16string(u"Việt")); // the user can paste by hand
        QVERIFY(!m_transfer->hasDestination());
        QVERIFY(!lampLit());
        QCOMPARE(m_frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        QVERIFY(!Find<QTimer>(m_frm.get(), "PasteTimer")->isActive());
    }

    void untickingAutoPasteForgetsAndStopsWatching() {
        start();
        visit(Window(42, u"Writer"));
        QVERIFY(lampLit());
        // The lamp's state is also given as its accessible description, which changes along with
        // it.
        QCOMPARE(Find<QLabel>(m_frm.get(), "DestLamp")->accessibleDescription(),
                 QStringLiteral("赤"));
        // Unticking drops the current destination and stops the watch. The later visit to window
        // 43 therefore captures nothing, and a send touches only the clipboard.
        Find<QCheckBox>(m_frm.get(), "AutoPasteCheck")->click();
        QVERIFY(!lampLit());
        QCOMPARE(Find<QLabel>(m_frm.get(), "DestLamp")->accessibleDescription(),
                 QStringLiteral("白"));
        QCOMPARE(m_frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        visit(Window(43, u"Mail"));
        QVERIFY(!m_transfer->hasDestination());
        m_memo->setPlainText(QStringLiteral("Việt"));
        pressF9();
        QCOMPARE(clipboard().text, std::u16string(u"Việt"));
        QVERIFY(m_fake.windows.log.empty());
    }

    void withoutADesktopOnlyTheClipboardIsFilled() {
        // Set before start() so the window is built knowing there is no desktop. Losing activation
        // then starts no timer, a direct look captures nothing, and the send button still fills
        // the clipboard.
        m_fake.windows.hasDesktop = false;
        start();
        m_fake.windows.front = Window(42, u"Writer");
        m_transfer->setApplicationActive(false);
        QVERIFY(!Find<QTimer>(m_frm.get(), "SearchTimer")->isActive());
        m_transfer->SearchTimerTimer();
        QVERIFY(!m_transfer->hasDestination());
        m_memo->setPlainText(QStringLiteral("Việt"));
        Find<QToolButton>(m_frm.get(), "SendBtn")->click();
        QCOMPARE(clipboard().text, std::u16string(u"Việt"));
        QVERIFY(m_fake.windows.log.empty());
    }

    void screenshotsOfACapturedDestination() {
        // Runs only when MIRAKU_SCREENSHOTS names a folder. Each pass writes the language flag
        // into the settings file before start() reads it, Japanese first, then English.
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        for (const bool jp : {true, false}) {
            test::WriteBytes(m_folders.settingsFile(),
                             std::string("JpLocalFlg,") + (jp ? "1" : "0") + "\r\n");
            start();
            visit(Window(42, u"Document1 - Writer"));
            chooseMode("IPA16NCR1");
            const QString name = QStringLiteral("%1/transfer-%2.png").arg(folder, jp ? "ja" : "en");
            QVERIFY(Find<QWidget>(m_frm.get(), "ToolBar")->grab().save(name));
            // Set before the next pass's start() replaces this window.
            m_frm->setSaveSettingsOnClose(false);
        }
    }

    void englishCaptionNamesTheDestination() {
        test::WriteBytes(m_folders.settingsFile(), "JpLocalFlg,0\r\n");
        start();
        // A 300-character title is kept to its first 254 characters, and the English caption
        // begins with the English program name and destination label.
        visit(Window(42, std::u16string(300, u'x')));
        QCOMPARE(m_transfer->destinationTitle().size(), size_t(254));
        QVERIFY(m_frm->windowTitle().startsWith(QStringLiteral("MirakuPad  Dest: [ xxx")));
    }
};

QTEST_MAIN(TransferTest)
#include "TransferTest.moc"
