// The main window's frame, driven through its widgets with recording fakes.
#include "app/ui/UMainFrm.h"
#include "controls/CollapsePanel.h"
#include "controls/ScriptButton.h"
#include "input/KeyLayout.h"
#include "input/ui/ULang_PAD.h"
#include "lib/Utf.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

// Each test builds a fresh TMainFrm over a temporary program profile and a FakePlatform whose
// keyboard, shell and dialogs record what the window asked of them.
class MainFrmTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // Folders of the temporary profile, replaced in init before each test.
    DataFolders m_folders;
    // Reset in init so dialogs, opened documents and keyboard state recorded by one test do not
    // carry into the next.
    FakePlatform m_fake;

    // Builds and shows a main window over the fake platform and the current folders; a window that
    // is not exposed only warns, so the checks that follow report what went wrong.
    std::unique_ptr<TMainFrm> start() {
        auto frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        if (!test::ShowAndWait(frm.get()))
            qWarning("main window not exposed");
        return frm;
    }
    // The settings file as raw bytes, so tests can look for exact "Name,value\r\n" lines.
    std::string settingsText() const { return test::ReadBytes(m_folders.settingsFile()); }

private slots:
    // Runs before each test: a fresh fake and a new profile, whose owner is kept in m_profile
    // until cleanup.
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() { m_profile.reset(); }

    void openOptionPanelsKeepTheirTextsApart() {
        auto frm = start();
        auto* book = Find<TCollapsePanel>(frm.get(), "WordBookPanel");
        // ScreenPanel starts open; with WordBookPanel opened too, the window must stay within 700
        // px and every control in the panel body must keep at least its minimum hint height.
        QVERIFY(!Find<TCollapsePanel>(frm.get(), "ScreenPanel")->isCollapsed());
        book->setCollapsed(false); // two open panels do not fit the default window
        // Lets the layouts settle so heights reflect the new open state before they are measured.
        test::RunPendingLayouts();
        QVERIFY(frm->height() <= 700);
        for (QWidget* w : book->body()->findChildren<QWidget*>()) {
            QVERIFY2(w->height() >= w->minimumSizeHint().height(),
                     qPrintable(w->objectName() + QStringLiteral(" squeezed")));
        }
    }

    void firstStartIsCentredOnTheScreen() {
        auto frm = start();
        const QRect screen = frm->screen()->geometry();
        // The default size is 740×700, or 740×570 on a screen under 700 px tall; the window is
        // centred, and the status bar label shows the size, e.g. (740,700).
        const QSize size(740, screen.height() < 700 ? 570 : 700);
        QCOMPARE(frm->size(), size);
        QCOMPARE(frm->geometry().center(), screen.center());
        QCOMPARE(frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        // A first start shows page 1 of PageControl1 and writes Leaf550.txt into the system
        // folder.
        QCOMPARE(Find<QTabWidget>(frm.get(), "PageControl1")->currentIndex(), 1);
        QVERIFY(fs::exists(m_folders.system / "Leaf550.txt"));
        QCOMPARE(frm->statusBar()->findChild<QLabel*>("StatusSize")->text(),
                 QStringLiteral(" 幅, 高さ (740,%1)").arg(size.height()));
    }

    void f1WritesTheSettingsAndCloses() {
        auto frm = start();
        Find<QTabWidget>(frm.get(), "PageControl1")->setCurrentIndex(0);
        // F1 hides the window after writing the settings: the file starts with ClassRoom, uses
        // CRLF line ends, and holds FirstWbFlg,0 with page 0 shown and the default 740×700 size.
        QTest::keyClick(frm.get(), Qt::Key_F1);
        QVERIFY(!frm->isVisible());
        const std::string text = settingsText();
        QVERIFY(text.starts_with("ClassRoom,0\r\n"));
        QVERIFY(text.find("\r\nFirstWbFlg,0\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nMainWidth,740\r\nMainHeight,700\r\n") != std::string::npos);
    }

    void savedSettingsAreRestored() {
        // The saved window sits at (20, 30) at 760×580, with JpLocalFlg 0 and ProVisibleFlg 0.
        test::WriteBytes(m_folders.settingsFile(),
                         "JpLocalFlg,0\r\nMainLeft,20\r\nMainTop,30\r\nMainWidth,760\r\n"
                         "MainHeight,580\r\nFirstWbFlg,0\r\nProVisibleFlg,0\r\n");
        auto frm = start();
        QCOMPARE(frm->geometry(), QRect(20, 30, 760, 580));
        // With JpLocalFlg 0 the texts are English: title, File menu with its mnemonic, the Exit
        // button, and the default folder name bookA shown on two lines as "book\nA".
        QCOMPARE(frm->windowTitle(), QStringLiteral("MirakuPad"));
        QCOMPARE(frm->menuBar()->actions().front()->text(), QStringLiteral("File(&F)"));
        QCOMPARE(Find<QToolButton>(frm.get(), "ExitBtn")->text(), QStringLiteral("Exit\nF1"));
        QCOMPARE(Find<QTabWidget>(frm.get(), "PageControl1")->currentIndex(), 0);
        QVERIFY(Find<QLineEdit>(frm.get(), "Edit2")->isHidden());
        QVERIFY(!Find<QAction>(frm.get(), "DispPro")->isChecked());
        QCOMPARE(frm->settings().bookAname, std::u16string(u"bookA"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("book\nA"));
    }

    void classSelectionOkAppliesTheClassRoomAndFolder() {
        auto frm = start();
        // The default folder is class 0, folder 2; choosing FolderBtn1 and class 3 and pressing OK
        // moves it to (3, 1), stores ClassRoom 3, names class 3 in the panel title and collapses
        // the panel.
        QCOMPARE(frm->currentBookFolder(), m_folders.wordBookFolder(0, 2));
        Find<QToolButton>(frm.get(), "FolderBtn1")->click();
        Find<QRadioButton>(frm.get(), "ClassRadio3")->setChecked(true);
        Find<QPushButton>(frm.get(), "ClassOK")->click();
        QCOMPARE(frm->currentBookFolder(), m_folders.wordBookFolder(3, 1));
        QCOMPARE(frm->settings().ClassRoom, 3);
        QCOMPARE(Find<TCollapsePanel>(frm.get(), "ClassPanel")->title(),
                 QStringLiteral("クラス選択：　クラス３"));
        QVERIFY(Find<TCollapsePanel>(frm.get(), "ClassPanel")->isCollapsed());
    }

    void unknownFolderIndexLeavesNoFolderChosen() {
        // CFIndex 5 matches none of the three folder buttons and ClassRoom 9 is reset to 0; the
        // quoted custom name with Vietnamese letters is still shown, while FolderBtn1 keeps its
        // default.
        test::WriteBytes(m_folders.settingsFile(), "CFIndex,5\r\nClassRoom,9\r\n"
                                                   "bookAname,\"Hội thoại\"\r\n");
        auto frm = start();
        QVERIFY(frm->currentBookFolder().empty());
        for (const char* name : {"FolderBtn0", "FolderBtn1", "FolderBtn2"})
            QVERIFY(!Find<QToolButton>(frm.get(), name)->isChecked());
        QCOMPARE(frm->settings().ClassRoom, 0);
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("Hội thoại"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn1")->text(), QStringLiteral("文法"));
    }

    void defaultFolderNamesFollowTheLanguageCustomOnesStay() {
        // With FolderCustom 1, the two names the test treats as defaults follow the English
        // language as "book\nA" and "book\nS", and the custom "Ngữ pháp" stays.
        test::WriteBytes(m_folders.settingsFile(),
                         "JpLocalFlg,0\r\nFolderCustom,1\r\n"
                         "bookAname,\"会話\"\r\nbookGname,\"Ngữ pháp\"\r\n"
                         "bookSname,\"語彙\"\r\n");
        auto frm = start();
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("book\nA"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn1")->text(), QStringLiteral("Ngữ pháp"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn2")->text(), QStringLiteral("book\nS"));
    }

    void garbageSettingsStartOnStartValues() {
        // 70000 bytes from a fixed formula, the same on every run, followed by a MainFontSize line
        // with no value; the window must still show, with font size 18 and the Japanese title.
        std::string garbage(70000, '\0');
        for (size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
        test::WriteBytes(m_folders.settingsFile(), garbage + "\r\nMainFontSize,");
        auto frm = start();
        QVERIFY(frm->isVisible());
        QCOMPARE(frm->settings().MainFontSize, 18);
        QCOMPARE(frm->windowTitle(), QStringLiteral("ミラクの手帳"));
    }

    void aHugeClassRoomNameIsCutAndDoesNotStayInTheFile() {
        // A 3,000,000-character class name is cut to kMaxSettingTextLength in the radio button and
        // the panel title, and only the cut name is written back on close.
        const std::string huge(3'000'000, 'C');
        test::WriteBytes(m_folders.settingsFile(), "CRName0,\"" + huge + "\"\r\n");
        auto frm = start();
        QVERIFY(frm->isVisible());
        const QString cut(static_cast<qsizetype>(kMaxSettingTextLength), u'C');
        QCOMPARE(Find<QRadioButton>(frm.get(), "ClassRadio0")->text(), cut);
        QVERIFY(Find<TCollapsePanel>(frm.get(), "ClassPanel")->title().endsWith(cut));
        frm->close();
        QVERIFY(settingsText().find("CRName0,\"" + cut.toStdString() + "\"\r\n") !=
                std::string::npos);
    }

    // F2 empties Memo1 and Edit2 even with focus in Edit2, then puts the focus in Memo1.
    void f2ClearsBothAreasAndFocusesTheInput() {
        auto frm = start();
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        auto* edit2 = Find<QLineEdit>(frm.get(), "Edit2");
        memo->setPlainText(QStringLiteral("Việt"));
        edit2->setText(QStringLiteral("ヴィェッ"));
        edit2->setFocus();
        QTest::keyClick(frm.get(), Qt::Key_F2);
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(edit2->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), memo);
    }

    void layoutFollowsTheFocusAndNumberMode() {
        auto frm = start();
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        auto* edit2 = Find<QLineEdit>(frm.get(), "Edit2");
        // Focus goes to Edit2 first so that focusing Memo1 is a real focus change.
        edit2->setFocus();
        memo->setFocus();
        // Memo1 takes the "vn" layout and F3 toggles it to "us" and back; Edit2 takes "us", and
        // closing brings back the layout that was active at start.
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn"));
        QTest::keyClick(frm.get(), Qt::Key_F3);
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"us"));
        QTest::keyClick(frm.get(), Qt::Key_F3);
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn"));
        edit2->setFocus();
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"us"));
        memo->setFocus();
        frm->close();
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"us")); // start layout restored
    }

    void cutAndCopyFollowTheInputSelectionOnly() {
        auto frm = start();
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        auto* edit2 = Find<QLineEdit>(frm.get(), "Edit2");
        edit2->setText(QStringLiteral("abc"));
        edit2->selectAll();
        QMenu* edit = Find<QMenu>(frm.get(), "Edit1");
        // aboutToShow is invoked by hand, as when the menu opens; a selection in Edit2 leaves cut
        // and copy disabled, and only Memo1's selection enables them.
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!Find<QAction>(frm.get(), "EditCut1")->isEnabled());
        QVERIFY(!Find<QAction>(frm.get(), "EditCopy1")->isEnabled());
        memo->setPlainText(QStringLiteral("xin chào"));
        memo->selectAll();
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(Find<QAction>(frm.get(), "EditCut1")->isEnabled());
    }

    void helpOpensTheDocumentOnlyWhenPresent() {
        auto frm = start();
        Find<QAction>(frm.get(), "HelpContents1")->trigger();
        // Without the help document nothing is opened.
        QVERIFY(m_fake.shell.opened.empty());
        test::WriteBytes(m_folders.helpDocument(), "%PDF-1.4");
        Find<QAction>(frm.get(), "HelpContents1")->trigger();
        QCOMPARE(m_fake.shell.opened.size(), size_t(1));
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1)); // only the missing document was told
    }

    // Never silent: without a viewer the HTML form shows inside the program,
    // without any document a message says so.
    void helpWithoutAViewerShowsTheHtmlForm() {
        auto frm = start();
        // With the fake shell reporting no viewer the document cannot be opened, so one message
        // says the help file is not found; once the HTML form exists, the next trigger shows it in
        // the HelpFrm dialog, and QTRY waits for it to appear.
        m_fake.shell.hasViewer = false;
        test::WriteBytes(m_folders.helpDocument(), "%PDF-1.4");
        Find<QAction>(frm.get(), "HelpContents1")->trigger();
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
        QVERIFY(m_fake.dialogs.shown[0].text.starts_with(u"ヘルプファイルが見つかりません"));
        test::WriteBytes(m_folders.help / "MirakuHelp.html",
                         "<html><body><h1>MirakuPad</h1></body></html>");
        Find<QAction>(frm.get(), "HelpContents1")->trigger();
        auto* help = frm->findChild<QDialog*>(QStringLiteral("HelpFrm"));
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(Find<QTextBrowser>(help, "HelpText")
                    ->toPlainText()
                    .contains(QStringLiteral("MirakuPad")));
    }

    void unwritableSettingsWarnOnceAndClose() {
        // A folder at the settings file's path makes writing fail: closing shows one warning and
        // still hides the window.
        fs::create_directories(m_folders.settingsFile() / "in-the-way");
        auto frm = start();
        frm->close();
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
        QCOMPARE(m_fake.dialogs.shown[0].kind, MessageKind::Warning);
        QVERIFY(!frm->isVisible());
    }

    void brokenPhoneticDataIsReportedAtStart() {
        // The second row's value is not an integer; start reports it once, as a warning that
        // quotes the value.
        test::WriteBytes(m_folders.table / "Viet_cand1.txt",
                         "\"A\",\"$0251\"\r\n\"B\",\"$XYZ1\"\r\n");
        auto frm = start();
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
        QCOMPARE(m_fake.dialogs.shown[0].kind, MessageKind::Warning);
        QCOMPARE(m_fake.dialogs.shown[0].text,
                 std::u16string(u"'$XYZ1' is not a valid integer value"));
    }

    void f7ShowsTheReadingByTheKanaButton() {
        auto frm = start();
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        auto* edit2 = Find<QLineEdit>(frm.get(), "Edit2");
        // Puts text into Memo1, presses F7 and returns the reading in Edit2.
        const auto f7 = [&](const QString& text) {
            memo->setPlainText(text);
            QTest::keyClick(frm.get(), Qt::Key_F7);
            return edit2->text();
        };
        // Readings come in kana by default; "!!!" has nothing to read and keeps the last reading,
        // while "! ?" reads as blank and clears it.
        QCOMPARE(f7(QStringLiteral("Xin chào!")), QStringLiteral("シン チャオ↘"));
        QCOMPARE(f7(QStringLiteral("!!!")), QStringLiteral("シン チャオ↘")); // nothing to read
        QCOMPARE(f7(QStringLiteral("! ?")), QString());                      // reads as blank

        auto* kana = Find<QToolButton>(frm.get(), "SpeedButton8");
        QVERIFY(kana->isChecked());
        edit2->setText(QStringLiteral("x"));
        // Unchecking the kana button clears Edit2 and KanaFlg; readings then come as phonetic
        // letters, e.g. a combining grave U+0300 after "ca".
        kana->click();
        QVERIFY(edit2->text().isEmpty());
        QVERIFY(!frm->settings().KanaFlg);
        QCOMPARE(f7(QStringLiteral("Xin chào")), QStringLiteral("sin ca\u0300w"));

        Find<QAction>(frm.get(), "DispPro")->trigger(); // hidden area still receives
        QCOMPARE(f7(QStringLiteral("ba")), QStringLiteral("baː"));
        Find<QAction>(frm.get(), "DispPro")->trigger();
        edit2->resize(40, edit2->height()); // far too narrow: the reading shows from its start
        f7(QStringLiteral("Xin chào các bạn"));
        // Caret 0 keeps the start of a too-long reading in view.
        QCOMPARE(edit2->cursorPosition(), 0);
    }

    void codeCheckersListTheInputCodes() {
        auto frm = start();
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        Find<QAction>(frm.get(), "CodeChecker16")->trigger();
        // For "Việt" both checkers count 4 characters; ệ is U+1EC7, listed as 1EC7 in hex and 7879
        // in decimal, with a bare CR between the two lines.
        QVERIFY(m_fake.dialogs.shown.empty()); // an empty input shows nothing
        memo->setPlainText(QStringLiteral("Việt"));
        Find<QAction>(frm.get(), "CodeChecker16")->trigger();
        Find<QAction>(frm.get(), "CodeChecker10")->trigger();
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(2));
        QCOMPARE(m_fake.dialogs.shown[0].text,
                 std::u16string(u"文字数： 4\rコード： /0056/0069/1EC7/0074"));
        QCOMPARE(m_fake.dialogs.shown[1].text,
                 std::u16string(u"文字数： 4\rコード： /86/105/7879/116"));
        // The second dialog is placed at the window's messageBoxPosition.
        QCOMPARE(m_fake.dialogs.shown[1].position, std::optional<Point>(frm->messageBoxPosition()));
    }

    void phoneticOptionsSteerTheNextReading() {
        auto frm = start();
        Find<QCheckBox>(frm.get(), "SouthCheck")->setChecked(true);
        Find<QRadioButton>(frm.get(), "SvRadio_j")->setChecked(true);
        Find<QCheckBox>(frm.get(), "PhoneticFullCheck")->setChecked(true);
        // Button4 applies the three choices: NambuFlg, svIndex 0 for SvRadio_j and IPAFullFlg; the
        // PhonBtn text turns red with the Exit button's font, and the panel collapses.
        Find<QPushButton>(frm.get(), "Button4")->click();
        QVERIFY(frm->settings().NambuFlg);
        QCOMPARE(frm->settings().svIndex, 0);
        QVERIFY(frm->settings().IPAFullFlg);
        auto* phon = Find<QToolButton>(frm.get(), "PhonBtn");
        QCOMPARE(phon->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(phon->font(), Find<QToolButton>(frm.get(), "ExitBtn")->font());
        QVERIFY(Find<TCollapsePanel>(frm.get(), "PhoneticPanel")->isCollapsed());
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        memo->setPlainText(QStringLiteral("Tiếng Việt"));
        Find<QRadioButton>(frm.get(), "SvRadio_v")->setChecked(true);
        // After SvRadio_v is applied, F7 gives this reading for "Tiếng Việt".
        Find<QPushButton>(frm.get(), "Button4")->click();
        QTest::keyClick(frm.get(), Qt::Key_F7);
        QCOMPARE(Find<QLineEdit>(frm.get(), "Edit2")->text(),
                 QStringLiteral("ティング↗ ヴィック・"));
    }

    void padButtonSlidesThePanelOpenAndClosed() {
        auto frm = start();
        auto* panel = Find<QWidget>(frm.get(), "PadPanel");
        Find<QPushButton>(frm.get(), "PadButton")->click();
        // The panel slides, so QTRY waits until it is open: 150 px high in a window under 640 px,
        // else 170, on pad page 1; a second click closes and hides it.
        QTRY_VERIFY(frm->padPanelOpen());
        QCOMPARE(panel->height(), frm->height() < 640 ? 150 : 170);
        QCOMPARE(Find<QTabWidget>(frm.get(), "PadPages")->currentIndex(), 1);
        QVERIFY(Find<QPushButton>(frm.get(), "PadButton")->isChecked());
        Find<QPushButton>(frm.get(), "PadButton")->click();
        QTRY_VERIFY(!frm->padPanelOpen());
        QVERIFY(!Find<QPushButton>(frm.get(), "PadButton")->isChecked());
        QVERIFY(panel->isHidden());
    }

    void typingPadAndSpaceButtonTypeIntoTheInput() {
        auto frm = start();
        Find<QTabWidget>(frm.get(), "PageControl1")->setCurrentIndex(0);
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        auto* tabs = Find<QTabWidget>(frm.get(), "TypingLangTabs");
        QWidget* lowerPage = tabs->widget(0);
        auto* space = lowerPage->findChild<QPushButton*>("SpaceBtn");
        QVERIFY(space->isVisible());
        // On page 0 SpaceBtn sits on the lower page at (134, 175), 150×28, and types a space at
        // the caret, here at the end.
        QCOMPARE(space->geometry(), QRect(134, 175, 150, 28)); // page control ≥ 220 high
        memo->setPlainText(QStringLiteral("xin"));
        memo->moveCursor(QTextCursor::End);
        space->click();
        QCOMPARE(memo->toPlainText(), QStringLiteral("xin "));

        // Shift follows only with Caps Lock off.
        m_fake.keyboard.capsLock = true;
        memo->setFocus();
        QTest::keyPress(memo, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyRelease(memo, Qt::Key_Shift);
        m_fake.keyboard.capsLock = false;
        QTest::keyPress(memo, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyRelease(memo, Qt::Key_Shift);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Both layers of the typing pad are laid out alike before either shows, so
    // a key is where it shows and every key lies inside its pink panel.
    void typingPadLayersMatchAtStartAndAfterAResize() {
        // Returns the pad's geometry followed by each key's rect, using an empty rect for a key
        // outside Panel1, and logs the key by index so a failed compare names its culprit.
        const auto keyRects = [](QWidget* page) {
            auto* pad = page->findChild<TLang_PAD*>();
            auto* panel = pad->findChild<QWidget*>(QStringLiteral("Panel1"));
            std::vector<QRect> rects{pad->geometry()};
            for (int i = 0; i < miraku::input::kKeyCount; ++i) {
                const QRect key = pad->KeyBtn(i)->geometry();
                if (!panel->rect().contains(key) || !page->rect().contains(pad->geometry()))
                    qWarning() << "key" << i << key << "outside" << panel->rect();
                rects.push_back(panel->rect().contains(key) ? key : QRect());
            }
            return rects;
        };
        // Once with no settings at the default size, and once at 1100×900 at the screen origin.
        for (const char* settings : {"", "MainLeft,0\r\nMainTop,0\r\nMainWidth,1100\r\n"
                                         "MainHeight,900\r\nFirstWbFlg,0\r\n"}) {
            test::WriteBytes(m_folders.settingsFile(), settings);
            auto frm = start();
            Find<QTabWidget>(frm.get(), "PageControl1")->setCurrentIndex(0);
            auto* tabs = Find<QTabWidget>(frm.get(), "TypingLangTabs");
            QWidget* lower = tabs->widget(0);
            QWidget* upper = tabs->widget(1);
            QTRY_VERIFY(lower->isVisible());
            const std::vector<QRect> shown = keyRects(lower);
            QVERIFY(!shown.front().isEmpty());
            // Upper has never been shown, yet its rects must match Lower's.
            QCOMPARE(keyRects(upper), shown);
            // After each resize, both layers must still match.
            for (const QSize size : {QSize(900, 760), QSize(760, 600)}) {
                frm->resize(size);
                QTRY_COMPARE(frm->size(), size);
                QCOMPARE(keyRects(upper), keyRects(lower));
            }
            // Showing Upper must not change its layout.
            tabs->setCurrentIndex(1);
            QCOMPARE(keyRects(upper), keyRects(lower));
            QVERIFY(!keyRects(upper).front().isEmpty());
        }
    }

    void fontBoxesSetTheInputFont() {
        auto frm = start();
        auto* size = Find<QComboBox>(frm.get(), "FontSizeBox");
        // textActivated is emitted by hand as the box would emit it; "24" sets the setting and
        // Memo1's font.
        size->setCurrentText(QStringLiteral("24"));
        emit size->textActivated(QStringLiteral("24"));
        QCOMPARE(frm->settings().MainFontSize, 24);
        QCOMPARE(Find<QPlainTextEdit>(frm.get(), "Memo1")->font().pointSize(), 24);
        // "huge" is not a size: the setting stays 24 and the box shows "24" again.
        emit size->textActivated(QStringLiteral("huge"));
        QCOMPARE(frm->settings().MainFontSize, 24);
        QCOMPARE(size->currentText(), QStringLiteral("24"));
    }

    void changedSettingsTakeEffectThroughOneApply() {
        // What a settings dialog does: edit a copy, put it in, apply it.
        auto frm = start();
        // A copy touching several panels; applySettings must push each value to its widget, e.g.
        // svIndex 0 checks SvRadio_j, NambuFlg checks SouthCheck, ProVisibleFlg false hides Edit2,
        // MainFontSize 25 sets the memo font.
        Settings copy = frm->settings();
        copy.AutoPasteFlg = !copy.AutoPasteFlg;
        copy.SlowPasteFlg = true;
        copy.NambuFlg = true;
        copy.svIndex = 0;
        copy.ProVisibleFlg = false;
        copy.EiwaFlg = !copy.EiwaFlg;
        copy.MainFontSize = 25;
        frm->settings() = copy;
        frm->applySettings();
        QCOMPARE(Find<QCheckBox>(frm.get(), "AutoPasteCheck")->isChecked(), copy.AutoPasteFlg);
        QVERIFY(Find<QCheckBox>(frm.get(), "SlowPasteCheck")->isChecked());
        QVERIFY(Find<QCheckBox>(frm.get(), "SouthCheck")->isChecked());
        QVERIFY(Find<QRadioButton>(frm.get(), "SvRadio_j")->isChecked());
        QCOMPARE(Find<QToolButton>(frm.get(), "PhonBtn")->palette().color(QPalette::ButtonText),
                 QColor(Qt::red));
        QVERIFY(Find<QLineEdit>(frm.get(), "Edit2")->isHidden());
        QCOMPARE(Find<QRadioButton>(frm.get(), "DirectionFJ")->isChecked(), copy.EiwaFlg);
        QCOMPARE(Find<QPlainTextEdit>(frm.get(), "Memo1")->font().pointSize(), 25);
        QVERIFY(frm->settings() == copy); // applying changes no option
    }

    void languageStepRecaptionsAndEmptiesTheAreas() {
        auto frm = start();
        Find<QPlainTextEdit>(frm.get(), "Memo1")->setPlainText(QStringLiteral("abc"));
        Find<QLineEdit>(frm.get(), "Edit2")->setText(QStringLiteral("abc"));
        Find<TCollapsePanel>(frm.get(), "TransferPanel")->setCollapsed(false);
        // Qt's own Cancel text is in Japanese at start.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("キャンセル"));
        frm->settings().JpLocalFlg = false;
        // With JpLocalFlg false, applyLanguage puts in English texts, Qt's own included, empties
        // both areas, collapses TransferPanel and gives default folders their English names.
        frm->applyLanguage();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(Find<QPlainTextEdit>(frm.get(), "Memo1")->toPlainText().isEmpty());
        QVERIFY(Find<QLineEdit>(frm.get(), "Edit2")->text().isEmpty());
        QVERIFY(Find<TCollapsePanel>(frm.get(), "TransferPanel")->isCollapsed());
        QCOMPARE(Find<TCollapsePanel>(frm.get(), "TransferPanel")->title(),
                 QStringLiteral("Transfer Option"));
        QCOMPARE(Find<QToolButton>(frm.get(), "PhonBtn")->text(), QStringLiteral("Việt\nF7"));
        QCOMPARE(Find<QTabWidget>(frm.get(), "PageControl1")->tabText(2),
                 QStringLiteral("Training"));
        QCOMPARE(Find<QAction>(frm.get(), "IPA16NCR1")->text(),
                 QStringLiteral("16 Numeric Character Reference(NCR)  Phonetic Symbol"));
        QCOMPARE(frm->settings().bookGname, std::u16string(u"bookG"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn2")->text(), QStringLiteral("book\nS"));
        QVERIFY(Find<QPlainTextEdit>(frm.get(), "HintMemo")->toPlainText().startsWith("★Hint 1:"));
        // Screen readers find the areas and controls by names in the language.
        QCOMPARE(Find<QPlainTextEdit>(frm.get(), "Memo1")->accessibleName(),
                 QStringLiteral("Input area"));
        QCOMPARE(Find<QToolButton>(frm.get(), "ExitBtn")->accessibleName(),
                 QStringLiteral("Exit F1"));
        QCOMPARE(Find<QCheckBox>(frm.get(), "SlowPasteCheck")->accessibleName(),
                 QStringLiteral("Slow Paste"));
        QCOMPARE(Find<QRadioButton>(frm.get(), "MemoriseRadio2")->accessibleName(),
                 QStringLiteral("Accumulate"));
    }

    // Saves what a user sees, for a person to look at: set MIRAKU_SCREENSHOTS
    // to a folder to get the pictures.
    void screenshotsInBothLanguages() {
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        // Four pictures: Japanese and English, each at two sizes, with the size and language
        // written into the settings before start.
        for (const bool jp : {true, false}) {
            for (const QSize size : {QSize(740, 570), QSize(1200, 900)}) {
                test::WriteBytes(m_folders.settingsFile(),
                                 std::string("FirstWbFlg,0\r\nJpLocalFlg,") + (jp ? "1" : "0") +
                                     "\r\nMainLeft,10\r\nMainTop,10\r\nMainWidth," +
                                     std::to_string(size.width()) + "\r\nMainHeight," +
                                     std::to_string(size.height()) + "\r\n");
                auto frm = start();
                Find<QPlainTextEdit>(frm.get(), "Memo1")->setPlainText(QStringLiteral("Xin chào"));
                QTest::keyClick(frm.get(), Qt::Key_F7);
                Find<QPushButton>(frm.get(), "PadButton")->click();
                QTRY_VERIFY(frm->padPanelOpen());
                test::RunPendingLayouts();
                const QString name = QStringLiteral("%1/main-%2-%3x%4.png")
                                         .arg(folder, jp ? "ja" : "en")
                                         .arg(size.width())
                                         .arg(size.height());
                QVERIFY(frm->grab().save(name));
                // Closing then writes nothing, and JpLocalFlg is set back to true.
                frm->settings().JpLocalFlg = true;
                frm->setSaveSettingsOnClose(false);
            }
        }
    }

    void wordCallWaitsForTheBookThenSelectsTheWord() {
        // Builds a word book in UTF-16LE behind the FF FE byte order mark: three header lines,
        // then `words` rows of six quoted fields.
        auto book = [](int words) {
            std::u16string text = u"T\r\nG\r\n単語理解\r\n";
            for (int i = 0; i < words; ++i)
                text += u"\"w\",\"\",\"\",\"m\",\"\",\"\"\r\n";
            return "\xFF\xFE" + EncodeUtf16Le(text);
        };
        const fs::path folder = m_folders.wordBookFolder(0, 2);
        test::WriteBytes(folder / "two.utx", book(2));
        test::WriteBytes(folder / "three.utx", book(3));
        auto frm = start();
        TWordBookPage* page = frm->wordBookPage();
        // With two.utx open the call cannot find its word: CallTimer fires at least twice and no
        // row gets selected.
        QVERIFY(page->SelectBookByFile(u"two.utx", true));
        QSignalSpy looked(Find<QTimer>(frm.get(), "CallTimer"), &QTimer::timeout);
        frm->startWordCall(3, 1);
        QTRY_VERIFY(looked.count() >= 2);
        QVERIFY(!page->selectedRow()); // still the wrong book
        QString edited;                // the call opens the word in the modify dialog: close it
        // The call opens the word in a modal dialog that would block the test; closer checks every
        // 5 ms, keeps the dialog's title and rejects it.
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, [&edited] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                edited = d->windowTitle();
                d->reject();
            }
        });
        closer.start();
        // Opening three.utx lets the waiting call find its word: row 1 is selected and CallTimer
        // stops.
        QVERIFY(page->SelectBookByFile(u"three.utx", true));
        QTRY_COMPARE(edited, QStringLiteral("単語編集"));
        QCOMPARE(page->selectedRow(), std::optional<int>(1));
        QVERIFY(!Find<QTimer>(frm.get(), "CallTimer")->isActive());
    }

    void transferOptionBoxesSetTheirOptionsAtOnce() {
        auto frm = start();
        Find<TCollapsePanel>(frm.get(), "TransferPanel")->setCollapsed(false);
        // Each box sets its flag on click, with no OK button; AutoPasteFlg starts on, so one click
        // turns it off, and all three flags reach the file on close.
        Find<QCheckBox>(frm.get(), "SlowPasteCheck")->click();
        Find<QCheckBox>(frm.get(), "TransClearCheck")->click();
        Find<QCheckBox>(frm.get(), "AutoPasteCheck")->click();
        QVERIFY(frm->settings().SlowPasteFlg);
        QVERIFY(frm->settings().TransClearFlg);
        QVERIFY(!frm->settings().AutoPasteFlg);
        frm->close();
        const std::string text = settingsText();
        for (const char* line :
             {"\r\nAutoPasteFlg,0\r\n", "\r\nSlowPasteFlg,1\r\n", "\r\nTransClearFlg,1\r\n"})
            QVERIFY2(text.find(line) != std::string::npos, line);
    }

    void trainingOptionOkSetsTheModeAndRewritesTheOpenBook() {
        const fs::path file = m_folders.wordBookFolder(0, 2) / "marks.utx";
        // One word row whose last field holds the mark "o".
        test::WriteBytes(file, "\xFF\xFE" + EncodeUtf16Le(u"T\r\nG\r\n単語理解\r\n"
                                                          u"\"w\",\"\",\"\",\"m\",\"\",\"o\"\r\n"));
        auto frm = start();
        QVERIFY(frm->wordBookPage()->SelectBookByFile(u"marks.utx", true));
        Find<TCollapsePanel>(frm.get(), "TrainingPanel")->setCollapsed(false);
        Find<QRadioButton>(frm.get(), "MemoriseRadio2")->setChecked(true);
        QCOMPARE(frm->settings().TRSmode, 1); // the radio buttons alone change nothing
        // Button3 applies mode 2 and collapses the panel; the mark stays in the file.
        Find<QPushButton>(frm.get(), "Button3")->click();
        QCOMPARE(frm->settings().TRSmode, 2);
        QVERIFY(Find<TCollapsePanel>(frm.get(), "TrainingPanel")->isCollapsed());
        QVERIFY(test::ReadBytes(file).find(EncodeUtf16Le(u",\"o\"")) != std::string::npos);

        Find<QRadioButton>(frm.get(), "MemoriseRadio0")->setChecked(true);
        // Mode 0 rewrites the open book without its marks, and the book stays open.
        Find<QPushButton>(frm.get(), "Button3")->click();
        QCOMPARE(frm->settings().TRSmode, 0);
        // Without memorisation the open book keeps no result marks.
        QVERIFY(test::ReadBytes(file).find(EncodeUtf16Le(u",\"o\"")) == std::string::npos);
        QVERIFY(frm->wordBookPage()->book().isOpen());
    }

    void openPanelsScrollInsteadOfSqueezing() {
        // A 740×570 window with two panels open: visible check and radio boxes keep their hint
        // heights, the option column scrolls, and ClassOK scrolls it back to 0.
        test::WriteBytes(m_folders.settingsFile(), "MainLeft,10\r\nMainTop,10\r\nMainWidth,740\r\n"
                                                   "MainHeight,570\r\n");
        auto frm = start();
        for (const char* name : {"ClassPanel", "WordBookPanel"})
            Find<TCollapsePanel>(frm.get(), name)->setCollapsed(false);
        test::RunPendingLayouts();
        auto* column = Find<QScrollArea>(frm.get(), "OptionScroller");
        for (QAbstractButton* box : column->findChildren<QAbstractButton*>()) {
            if (box->isVisible() &&
                (qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box)))
                QVERIFY2(box->height() >= box->sizeHint().height(), qPrintable(box->objectName()));
        }
        QVERIFY(column->verticalScrollBar()->maximum() > 0);
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
        Find<QPushButton>(frm.get(), "ClassOK")->click(); // back to the top
        QCOMPARE(column->verticalScrollBar()->value(), 0);
    }

    void shiftSwitchesThePadPanelOnTheWordBookPage() {
        auto frm = start();
        // The word book page is shown at start; there PanelLangTabs follows Shift like the typing
        // pad, and Caps Lock on keeps layer 0.
        QCOMPARE(Find<QTabWidget>(frm.get(), "PageControl1")->currentIndex(), 1);
        auto* memo = Find<QPlainTextEdit>(frm.get(), "Memo1");
        memo->setFocus();
        Find<QPushButton>(frm.get(), "PadButton")->click();
        QTRY_VERIFY(frm->padPanelOpen());
        auto* tabs = Find<QTabWidget>(frm.get(), "PanelLangTabs");
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyPress(memo, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyRelease(memo, Qt::Key_Shift);
        QCOMPARE(tabs->currentIndex(), 0);
        m_fake.keyboard.capsLock = true;
        QTest::keyPress(memo, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyRelease(memo, Qt::Key_Shift);
    }

    void versionDialogIsAFixedDialogInTheLanguage() {
        test::WriteBytes(m_folders.settingsFile(), "JpLocalFlg,0\r\n");
        auto frm = start();
        QString title, close, name;
        QSize size;
        bool resizable = true;
        // The dialog is modal, so trigger does not return until it closes; a single shot 50 ms
        // later reads the dialog and clicks CloseBtn.
        QTimer::singleShot(50, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            title = d->windowTitle();
            size = d->size();
            // A dialog without the maximize button hint counts as not resizable here.
            resizable = d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
            close = d->findChild<QPushButton*>("CloseBtn")->text();
            name = d->findChild<QLabel*>("NameLabel")->text();
            d->findChild<QPushButton*>("CloseBtn")->click();
        });
        Find<QAction>(frm.get(), "VersionInfo1")->trigger();
        QCOMPARE(title, QStringLiteral("Version Information"));
        QCOMPARE(size, QSize(480, 320));
        QVERIFY(!resizable);
        QCOMPARE(close, QStringLiteral("close"));
        QCOMPARE(name, QStringLiteral("MirakuPad"));
    }

    void lowerHeightSurvivesARestartInBothLayouts() {
        // The saved height 300 comes back in both layouts; growing the window by 60 px gives 360
        // only with UnderStretchFlg 1, and ResetUnderBtn sets 256, which is saved on close.
        for (const char* stretch : {"1", "0"}) {
            test::WriteBytes(m_folders.settingsFile(),
                             std::string("UnderStretchFlg,") + stretch +
                                 "\r\nPCon1Height,300\r\nMainLeft,10\r\nMainTop,10\r\n"
                                 "MainWidth,740\r\nMainHeight,700\r\n");
            auto frm = start();
            auto* pages = Find<QTabWidget>(frm.get(), "PageControl1");
            QCOMPARE(pages->height(), 300);
            frm->resize(740, 760); // under stretch: the word list takes the new height
            test::RunPendingLayouts();
            QTRY_COMPARE(pages->height(), *stretch == '1' ? 360 : 300);
            Find<QPushButton>(frm.get(), "ResetUnderBtn")->click();
            QCOMPARE(pages->height(), 256);
            frm->close();
            QVERIFY(settingsText().find("\r\nPCon1Height,256\r\n") != std::string::npos);
        }
    }

    void trainingPageDisablesSearchAndPadButtons() {
        auto frm = start();
        auto* pages = Find<QTabWidget>(frm.get(), "PageControl1");
        // Page 2 disables the search action, the search button and the pad button; page 0 enables
        // them again.
        pages->setCurrentIndex(2);
        QVERIFY(!Find<QAction>(frm.get(), "SachWord")->isEnabled());
        QVERIFY(!Find<QToolButton>(frm.get(), "SachBtn")->isEnabled());
        QVERIFY(!Find<QPushButton>(frm.get(), "PadButton")->isEnabled());
        pages->setCurrentIndex(0);
        QVERIFY(Find<QToolButton>(frm.get(), "SachBtn")->isEnabled());
        QVERIFY(Find<QPushButton>(frm.get(), "PadButton")->isEnabled());
    }

    void displayMenuTogglesTheOneLineArea() {
        auto frm = start();
        auto* dispPro = Find<QAction>(frm.get(), "DispPro");
        // DispPro starts checked; triggering it hides Edit2, unchecks it and clears ProVisibleFlg.
        QVERIFY(dispPro->isChecked());
        dispPro->trigger();
        QVERIFY(Find<QLineEdit>(frm.get(), "Edit2")->isHidden());
        QVERIFY(!dispPro->isChecked());
        QVERIFY(!frm->settings().ProVisibleFlg);
    }
};

QTEST_MAIN(MainFrmTest)
#include "MainFrmTest.moc"
