// The settings dialog, driven through its widgets over a real main window.
#include "app/Captions.h"
#include "app/ui/UMainFrm.h"
#include "app/ui/USetteiFrm.h"
#include "controls/CollapsePanel.h"
#include "controls/ScriptButton.h"
#include "input/IpaPad.h"
#include "input/ui/UIPA_PAD.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

namespace {

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Paint events seen since the last reset; a test zeroes it right before the step it measures,
    // so earlier repaints are not counted.
    int paints = 0;
    // Returning false lets every event, paints included, go on to the watched widget, so the
    // counter only observes and never changes what is drawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

/// A family of an installed font other than `family`.
QString OtherFamily(const QString& family) {
    // Takes the first family in the font database's order that differs from `family` and is not
    // private, so the tests get a real, selectable font to switch to.
    for (const QString& f : QFontDatabase::families())
        if (f != family && !QFontDatabase::isPrivateFamily(f))
            return f;
    // With no other family installed, `family` itself comes back; the font tests still run, but
    // the new font then equals the old one.
    return family;
}

// Settings keep their strings as UTF-16 `std::u16string`; turning them into QString lets QCOMPARE
// print both sides when a check fails.
QString Text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

} // namespace

// Each slot gets a fresh fake platform and a new program profile from init(), so settings, dialogs
// and keyboard state from one test never reach the next.
class SetteiFrmTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // Folders of the current test's profile; start() hands them to each main window, so a second
    // window in one test reads what the first one stored.
    DataFolders m_folders;
    FakePlatform m_fake;

    // Warns instead of using QVERIFY because QVERIFY returns with no value, which cannot compile
    // in a function that returns the window.
    std::unique_ptr<TMainFrm> start() {
        auto frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        if (!test::ShowAndWait(frm.get()))
            qWarning("main window not exposed");
        return frm;
    }
    /// Opens Options, Settings and runs `drive` on the dialog.
    static void settei(TMainFrm* frm, std::function<void(TSetteiFrm*)> drive) {
        // The hook is registered before the action fires because the trigger is what opens the
        // dialog, and `drive` must run while the dialog is shown; checks after settei() see the
        // state once the dialog has closed.
        test::WhenShown<TSetteiFrm>(std::move(drive));
        Find<QAction>(frm, "Settei1")->trigger();
    }
    static void click(QWidget* root, const char* button) {
        Find<QPushButton>(root, button)->click();
    }
    // Buttons are indexed in the order findChildren returns them from the main window's class
    // panel; the tests use this order as class 0 to 5.
    static QString classRadio(TMainFrm* frm, int n) {
        return Find<TCollapsePanel>(frm, "ClassPanel")->findChildren<QRadioButton*>().at(n)->text();
    }

private slots:
    // Replacing the fake clears the message boxes shown, the queued answers and the keyboard state
    // of the previous test before a new profile is made.
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() { m_profile.reset(); }

    // Cancel and an unchanged OK must leave the fonts alone, and OK with changes must store the
    // IPA, Japanese and English fonts and the IPA size.
    void okAppliesEachFontAndCancelNone() {
        auto frm = start();
        // A snapshot of the font options from start-up, compared after each of the first two
        // dialogs.
        const FontOptions before = frm->settings();
        auto* edit2 = Find<QLineEdit>(frm.get(), "Edit2");
        const QString chosen = OtherFamily(edit2->font().family());

        // Cancel: nothing applies.
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QFontComboBox>(d, "IPAFontBox")->setCurrentFont(QFont(chosen));
            Find<QComboBox>(d, "IPASizeBox")->setCurrentText(QStringLiteral("22"));
            click(d, "CancelBtn");
        });
        // Casting to FontOptions limits the comparison to the font part of the settings, so other
        // settings the dialog may touch do not affect this check.
        QVERIFY(static_cast<const FontOptions&>(frm->settings()) == before);

        // OK without a change keeps the stored names, even of fonts not installed.
        settei(frm.get(), [&](TSetteiFrm* d) { click(d, "OKBtn"); });
        QVERIFY(static_cast<const FontOptions&>(frm->settings()) == before);

        // OK: each font is stored, the one-line area and the word list follow.
        PaintCounter counter;
        auto* words = Find<QTableView>(frm.get(), "ListView1");
        // The table draws its rows on its viewport, so the filter goes there and not on the view
        // itself.
        words->viewport()->installEventFilter(&counter);
        settei(frm.get(), [&](TSetteiFrm* d) {
            for (const char* box : {"IPAFontBox", "JpFontBox", "EngFontBox"})
                Find<QFontComboBox>(d, box)->setCurrentFont(QFont(chosen));
            Find<QComboBox>(d, "IPASizeBox")->setCurrentText(QStringLiteral("22"));
            // Zeroed inside the dialog, just before OK, so only repaints caused by applying the
            // new fonts are counted.
            counter.paints = 0;
            click(d, "OKBtn");
        });
        const Settings& s = frm->settings();
        QCOMPARE(Text(s.UsrIPAFont), chosen);
        QCOMPARE(Text(s.UsrJpFont), chosen);
        QCOMPARE(Text(s.UsrEngFont), chosen);
        QCOMPARE(s.IPAFontSize, 22);
        // The one-line area takes the IPA size at once: 22, as typed into the size box.
        QCOMPARE(edit2->font().pointSize(), 22);
        QCOMPARE(edit2->font().family(), chosen); // Kana on: the Japanese font
        // QTRY polls, because a repaint is queued and reaches the viewport on a later pass of the
        // event loop.
        QTRY_VERIFY(counter.paints > 0);

        // A size that is no number keeps the size.
        settei(frm.get(), [&](TSetteiFrm* d) {
            // "big" cannot be read as a number, so OK must leave the stored size unchanged.
            Find<QComboBox>(d, "IPASizeBox")->setCurrentText(QStringLiteral("big"));
            click(d, "OKBtn");
        });
        // Still 22, the size the previous OK stored.
        QCOMPARE(frm->settings().IPAFontSize, 22);
    }

    // While the dialog is open the keyboard layout is "us"; after it closes, the layout that was
    // active before ("vn" here) is back.
    void theStartLayoutWhileShownTheVietnameseOneAfter() {
        auto frm = start();
        // Starts from the Vietnamese layout, so the switch to "us" and the switch back can both be
        // seen.
        m_fake.keyboard.active = u"vn";
        m_fake.keyboard.activations.clear();
        settei(frm.get(), [&](TSetteiFrm* d) {
            QCOMPARE(m_fake.keyboard.active, std::u16string(u"us"));
            QCOMPARE(Find<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
            // On opening, the first page shows, Cancel holds the focus and the dialog has a fixed
            // 480 by 420 size.
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(d, "CancelBtn"));
            QCOMPARE(d->size(), QSize(480, 420));
            d->reject(); // the close box, Escape
        });
        // Rejecting the dialog restored the layout that was active before it opened.
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn"));
    }

    // Change with the current language still selected keeps the language but puts every class name
    // back to its default, in the dialog and in the main window.
    void changeWithoutLanguageChangeResetsClassNames() {
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) {
            // Six class edits, ClassEdit0 to ClassEdit5, matching the six radio buttons of the
            // class panel.
            for (int i = 0; i < 6; ++i)
                Find<QLineEdit>(d, qPrintable(QStringLiteral("ClassEdit%1").arg(i)))
                    ->setText(QStringLiteral("Room %1").arg(i));
            // Apply changes the main window at once, while the dialog is still open, as the next
            // check shows.
            click(d, "ClassApplyBtn");
            QCOMPARE(classRadio(frm.get(), 2), QStringLiteral("Room 2"));
            // Japanese is already the current language, so Change here does not switch languages.
            QVERIFY(Find<QRadioButton>(d, "JpRadio")->isChecked());
            click(d, "ChangeBtn");
            // The default names use full-width digits, as the expected text shows.
            QCOMPARE(Find<QLineEdit>(d, "ClassEdit2")->text(), QStringLiteral("クラス２"));
        });
        QCOMPARE(frm->settings().CRName[2], std::u16string(u"クラス２"));
        QCOMPARE(classRadio(frm.get(), 2), QStringLiteral("クラス２"));
        // The panel's heading shows the selected class, class 0, under its default name.
        QCOMPARE(Find<TCollapsePanel>(frm.get(), "ClassPanel")->title(),
                 QStringLiteral("クラス選択：　クラス０"));
    }

    // Switching to English and back must recaption the dialog, the main window and Qt's own
    // translated strings.
    void changeToEnglishAndBackRecaptionsEverything() {
        auto frm = start();
        // Qt's standard buttons take their text from the "QPlatformTheme" context; with no
        // translation loaded, translate() returns the source text "Cancel".
        const auto qtCancel = [] {
            return QCoreApplication::translate("QPlatformTheme", "Cancel");
        };
        // Records whether Qt's Japanese catalog was in effect at start, since the test machine may
        // lack it; the last check compares against this and not against a fixed text.
        const bool qtJapanese = qtCancel() != QStringLiteral("Cancel");
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QRadioButton>(d, "EnRadio")->setChecked(true);
            click(d, "ChangeBtn");
            // The dialog, a text of each page.
            QCOMPARE(d->windowTitle(), QStringLiteral("Settings Screen"));
            auto* pages = Find<QTabWidget>(d, "PageControl1");
            QCOMPARE(pages->tabText(1), QStringLiteral("Language"));
            QCOMPARE(pages->tabText(4), QStringLiteral("Reset"));
            // Group boxes carry their caption as an accessible name, so the group is checked
            // through accessibleName().
            QCOMPARE(Find<QWidget>(d, "IPAFontGroup")->accessibleName(),
                     QStringLiteral("Phonetic Symbol Font"));
            QCOMPARE(Find<QPushButton>(d, "ChangeBtn")->text(), QStringLiteral("Change"));
            QCOMPARE(Find<QPushButton>(d, "ClassApplyBtn")->text(), QStringLiteral("Apply"));
            QCOMPARE(Find<QRadioButton>(d, "CustomRadio")->text(), QStringLiteral("Customize"));
            QCOMPARE(Find<QPushButton>(d, "RestoreBtn")->text(), QStringLiteral("Restore"));
            QCOMPARE(Find<QPushButton>(d, "CancelBtn")->text(), QStringLiteral("Cancel"));
            QCOMPARE(Find<QLineEdit>(d, "ClassEdit0")->text(), QStringLiteral("Class 0"));
            // The main window behind it.
            QCOMPARE(frm->windowTitle(), QStringLiteral("MirakuPad"));
            QCOMPARE(frm->menuBar()->actions().front()->text(), QStringLiteral("File(&F)"));
            // Tool buttons show their caption and their key on two lines.
            QCOMPARE(Find<QToolButton>(frm.get(), "ExitBtn")->text(), QStringLiteral("Exit\nF1"));
            // In English the folder button shows the plain name split over two lines, while in
            // Japanese the same button shows the customised name (see the end of this test).
            QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn2")->text(), QStringLiteral("book\nS"));
            QCOMPARE(Find<TCollapsePanel>(frm.get(), "ClassPanel")->title(),
                     QStringLiteral("Class Selection: Class 0"));
            QCOMPARE(classRadio(frm.get(), 5), QStringLiteral("Class 5"));
            // The size field in the status bar is read through its "text" property; only the
            // English prefix is checked, since the numbers after it vary.
            QVERIFY(frm->statusBar()
                        ->findChild<QWidget*>("StatusSize")
                        ->property("text")
                        .toString()
                        .startsWith(QStringLiteral(" Wd,Ht (")));
            // Qt's own strings follow the program's language: English now, whatever the start.
            QCOMPARE(qtCancel(), QStringLiteral("Cancel"));

            Find<QRadioButton>(d, "JpRadio")->setChecked(true);
            click(d, "ChangeBtn");
            QCOMPARE(d->windowTitle(), QStringLiteral("設定画面"));
            QCOMPARE(Find<QTabWidget>(d, "PageControl1")->tabText(2),
                     QStringLiteral("クラスルーム"));
            QCOMPARE(Find<QPushButton>(d, "ChangeBtn")->text(), QStringLiteral("変更(Change)"));
            // Cancel after the second Change; the checks below see the Japanese state that this
            // Change set.
            click(d, "CancelBtn");
        });
        QVERIFY(frm->settings().JpLocalFlg);
        QCOMPARE(frm->windowTitle(), QStringLiteral("ミラクの手帳"));
        QCOMPARE(Find<QToolButton>(frm.get(), "ExitBtn")->text(), QStringLiteral("終了\nF1"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn2")->text(), QStringLiteral("語彙"));
        // Qt's translation ends where it started, Japanese or not.
        QCOMPARE(qtCancel() != QStringLiteral("Cancel"), qtJapanese);
    }

    void changeReadsTheOpenBookAgainUnderTheNewHeadings() {
        const fs::path folder = m_folders.wordBookFolder(0, 2);
        // The bytes FF FE are the UTF-16 little-endian byte order mark, followed by three header
        // lines and one word row of six quoted fields.
        test::WriteBytes(folder / "b.utx",
                         "\xFF\xFE" + EncodeUtf16Le(u"Book\r\nG\r\n単語理解\r\n"
                                                    u"\"xin\",\"\",\"\",\"please\",\"\",\"\"\r\n"));
        auto frm = start();
        TWordBookPage* page = frm->wordBookPage();
        QVERIFY(page->SelectBookByFile(u"b.utx", true));
        // QTRY, because the page finishes opening the book later, not inside SelectBookByFile().
        QTRY_COMPARE(page->book().fileName(), std::u16string(u"b.utx"));
        // Changed behind the program's back: Change shows the file as it is now.
        test::WriteBytes(folder / "b.utx",
                         "\xFF\xFE" + EncodeUtf16Le(u"Book\r\nG\r\n単語理解\r\n"
                                                    u"\"xin\",\"\",\"\",\"please\",\"\",\"\"\r\n"
                                                    u"\"chào\",\"\",\"\",\"hello\",\"\",\"\"\r\n"));
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QRadioButton>(d, "EnRadio")->setChecked(true);
            click(d, "ChangeBtn");
        });
        auto* words = Find<QTableView>(frm.get(), "ListView1");
        // An English column heading plus two rows show the book was read again from disk, not
        // redrawn from the copy loaded before.
        QCOMPARE(words->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Vietnamese"));
        QCOMPARE(words->model()->rowCount(), 2);
        // The same book stays selected after the reread.
        QCOMPARE(page->book().fileName(), std::u16string(u"b.utx"));
    }

    void emptyClassNameWarnsAndChangesNothing() {
        auto frm = start();
        const auto names = frm->settings().CRName;
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QLineEdit>(d, "ClassEdit0")->setText(QStringLiteral("New"));
            // Spaces alone count as a missing name.
            Find<QLineEdit>(d, "ClassEdit3")->setText(QStringLiteral("  "));
            click(d, "ClassApplyBtn");
        });
        // Exactly one warning, and not even ClassEdit0's valid "New" is applied: an empty name
        // blocks the whole Apply.
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
        QCOMPARE(m_fake.dialogs.shown[0].kind, MessageKind::Warning);
        QCOMPARE(m_fake.dialogs.shown[0].text,
                 std::u16string(u"クラス名に抜けがあります。すべての名称を入れて下さい。"));
        QVERIFY(frm->settings().CRName == names);
        // The main window still shows the default name for class 0.
        QCOMPARE(classRadio(frm.get(), 0), QStringLiteral("クラス０"));
    }

    // Names already applied are not undone by Cancel, and the default-names button only refills
    // the edits.
    void classNamesAppliedStayAfterCancel() {
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QLineEdit>(d, "ClassEdit4")->setText(QStringLiteral("Evening"));
            click(d, "ClassApplyBtn");
            click(d, "ClassInitBtn"); // fills the edits only
            QCOMPARE(Find<QLineEdit>(d, "ClassEdit4")->text(), QStringLiteral("クラス４"));
            click(d, "CancelBtn");
        });
        // Cancel kept the applied "Evening" instead of the default the edit showed at the end.
        QCOMPARE(frm->settings().CRName[4], std::u16string(u"Evening"));
        QCOMPARE(classRadio(frm.get(), 4), QStringLiteral("Evening"));
        // The heading keeps its text until the panel's OK.
        QCOMPARE(Find<TCollapsePanel>(frm.get(), "ClassPanel")->title(),
                 QStringLiteral("クラス選択：　クラス０"));
    }

    void folderNamesAreCustomisedOrPlain() {
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) {
            auto* edit = Find<QLineEdit>(d, "FolderEdit0");
            // A fresh profile starts with customised folder names, so the edits are enabled.
            QVERIFY(Find<QRadioButton>(d, "CustomRadio")->isChecked());
            QVERIFY(edit->isEnabled());
            edit->clear();
            edit->setFocus();
            // Typing key by key respects the edit's length limit: "Talking" is cut to its first
            // five characters.
            QTest::keyClicks(edit, QStringLiteral("Talking"));
            QCOMPARE(edit->text(), QStringLiteral("Talki"));
            Find<QLineEdit>(d, "FolderEdit1")->clear(); // an empty name is accepted
            click(d, "FolderApplyBtn");
            // Apply changes the folder buttons at once, an empty name giving a button with no
            // text.
            QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("Talki"));
            QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn1")->text(), QString());

            Find<QRadioButton>(d, "NoCustomRadio")->setChecked(true);
            // Plain names disable the edits, so their text is no longer used.
            QVERIFY(!edit->isEnabled());
            click(d, "FolderApplyBtn");
            // Cancel after Apply keeps the plain names, as the checks below show.
            click(d, "CancelBtn");
        });
        const Settings& s = frm->settings();
        QVERIFY(!s.FolderCustom);
        QCOMPARE(s.bookAname, std::u16string(u"bookA"));
        QCOMPARE(s.bookGname, std::u16string(u"bookG"));
        // A plain name is shown on two lines on its button.
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn1")->text(), QStringLiteral("book\nG"));
        settei(frm.get(), [&](TSetteiFrm* d) {
            QVERIFY(Find<QRadioButton>(d, "NoCustomRadio")->isChecked());
            QVERIFY(!Find<QLineEdit>(d, "FolderEdit2")->isEnabled());
            // The default button still refills the edits while they are disabled, with the
            // Japanese customised defaults.
            click(d, "FolderInitBtn");
            QCOMPARE(Find<QLineEdit>(d, "FolderEdit2")->text(), QStringLiteral("語彙"));
        });
    }

    // Plain folder names are stored in the settings file, and a language change does not turn them
    // back into customised names.
    void plainFolderNamesSurviveARestartAndALanguageChange() {
        {
            auto frm = start();
            settei(frm.get(), [&](TSetteiFrm* d) {
                Find<QRadioButton>(d, "NoCustomRadio")->setChecked(true);
                click(d, "FolderApplyBtn");
                click(d, "OKBtn");
            });
            // Closing the first window lets it store the settings that the second start in this
            // same profile reads.
            frm->close();
        }
        auto frm = start();
        QVERIFY(frm->settings().JpLocalFlg);
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("book\nA"));
        settei(frm.get(), [&](TSetteiFrm* d) {
            QVERIFY(Find<QRadioButton>(d, "NoCustomRadio")->isChecked());
            QCOMPARE(Find<QLineEdit>(d, "FolderEdit0")->text(), QStringLiteral("bookA"));
            Find<QRadioButton>(d, "EnRadio")->setChecked(true);
            click(d, "ChangeBtn");
            Find<QRadioButton>(d, "JpRadio")->setChecked(true);
            click(d, "ChangeBtn");
        });
        // Still the plain name after a round trip to English, not the Japanese customised default.
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn2")->text(), QStringLiteral("book\nS"));
    }

    // A customised name survives a switch to English, while folders left at their defaults show
    // the English plain name.
    void customFolderNamesSurviveALanguageChange() {
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) {
            Find<QLineEdit>(d, "FolderEdit1")->setText(QStringLiteral("Gram"));
            click(d, "FolderApplyBtn");
            Find<QRadioButton>(d, "EnRadio")->setChecked(true);
            click(d, "ChangeBtn");
        });
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn1")->text(), QStringLiteral("Gram"));
        QCOMPARE(Find<QToolButton>(frm.get(), "FolderBtn0")->text(), QStringLiteral("book\nA"));
    }

    void resetGivesTheDefaultsAtTheNextStart() {
        {
            auto frm = start();
            settei(frm.get(), [&](TSetteiFrm* d) {
                Find<QRadioButton>(d, "EnRadio")->setChecked(true);
                click(d, "ChangeBtn");
                click(d, "OKBtn");
            });
            frm->close();
        }
        // The settings file holds one "name,value" line per setting, so the switch to English was
        // stored as "JpLocalFlg,0".
        QVERIFY(test::ReadBytes(m_folders.settingsFile()).find("JpLocalFlg,0") !=
                std::string::npos);
        {
            auto frm = start();
            QVERIFY(!frm->settings().JpLocalFlg);
            // No answer is queued, and the window closing shows that the fake's default answer
            // lets the reset go ahead.
            settei(frm.get(), [&](TSetteiFrm* d) { click(d, "ResetBtn"); });
            // QTRY, because the window closes on a later pass of the event loop.
            QTRY_VERIFY(!frm->isVisible());
            QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
            QCOMPARE(m_fake.dialogs.shown[0].kind, MessageKind::Question);
            QCOMPARE(m_fake.dialogs.shown[0].text,
                     std::u16string(u"Quit once. When restarting, the settings are "
                                    u"initialized. Reset OK?"));
        }
        // Reset deleted the settings file, and closing the window did not write it again.
        QVERIFY(!fs::exists(m_folders.settingsFile())); // closing wrote nothing
        auto frm = start();
        // Started with no settings file, the program is back to its Japanese defaults.
        QVERIFY(frm->settings().JpLocalFlg);
        QCOMPARE(frm->windowTitle(), QStringLiteral("ミラクの手帳"));
    }

    // Answering No keeps the dialog open and the main window running.
    void resetAnsweredNoKeepsEverything() {
        auto frm = start();
        m_fake.dialogs.answers = {MessageButton::No};
        settei(frm.get(), [&](TSetteiFrm* d) {
            click(d, "ResetBtn");
            QVERIFY(d->isVisible());
        });
        QVERIFY(frm->isVisible());
    }

    void resetThatCannotDeleteSaysSoAndStillEnds() {
        // A folder in the settings file's place cannot be deleted as a file.
        test::WriteBytes(m_folders.settingsFile() / "keep", "x");
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) { click(d, "ResetBtn"); });
        QTRY_VERIFY(!frm->isVisible());
        // Two message boxes: the question, then a warning that the file could not be deleted.
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(2));
        QCOMPARE(m_fake.dialogs.shown[1].kind, MessageKind::Warning);
        QVERIFY(m_fake.dialogs.shown[1].text.starts_with(u"設定ファイルを削除できませんでした。"));
        // The directory is left where it was.
        QVERIFY(fs::is_directory(m_folders.settingsFile()));
    }

    void restoreBringsBackTheDefaultFiles() {
        // The default tables ship in the install folder's "Tbl" folder; Restore copies them from
        // there into the user's table folder.
        const fs::path defaults = m_folders.install / "Tbl";
        // Gives the '#' key a candidate, U+031A, which the phonetic data line below describes.
        const std::string cand = "\"#\",\"$031A\"\r\n";
        const std::string db = "\"#$031A\",\"Combining Left Angle "
                               "Above\",\"上つきの左角\",\"unreleased\",\"破裂なし\"\r\n";
        test::WriteBytes(defaults / "Viet_cand1.txt", cand);
        test::WriteBytes(defaults / "Ipa_cand_All.txt", "\"a\",\"$0061\"\r\n");
        test::WriteBytes(defaults / "VietIPADB.csv", db);
        test::WriteBytes(defaults / "IPAInfocsv2.csv", "info\r\n");
        // Not a first run: the defaults are not copied at start. The user's
        // candidate file edited, the data file deleted.
        test::WriteBytes(m_folders.system / VersionMarkerName(kProgramVersion), "x");
        test::WriteBytes(m_folders.table / "Viet_cand1.txt", "\"(\",\"$0306\"\r\n");
        auto frm = start();
        TScriptButton* hashKey =
            Find<TIPA_PAD>(frm.get(), "IpaPad")->SpBtn(input::FindTrigger(u'#'));
        // The user's candidate file has no line for '#', so its pad key is disabled.
        QVERIFY(!hashKey->isEnabled());
        // With the phonetic data file missing, U+031A has no English name.
        QVERIFY(LookupPhonetData(frm->phonetics(), u'\u031A').NameEn.empty());
        settei(frm.get(), [&](TSetteiFrm* d) { click(d, "RestoreBtn"); });
        // The confirmation question only, with no warning: every default file was found.
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1)); // the question only
        // The default files are copied byte for byte over the user's table files.
        QCOMPARE(test::ReadBytes(m_folders.table / "Viet_cand1.txt"), cand);
        QCOMPARE(test::ReadBytes(m_folders.table / "VietIPADB.csv"), db);
        // The pad's candidates and the phonetic data were read again.
        QVERIFY(hashKey->isEnabled());
        QCOMPARE(LookupPhonetData(frm->phonetics(), u'\u031A').NameEn,
                 std::u16string(u"Combining Left Angle Above"));
    }

    // With no default tables installed, Restore copies nothing and says so after the question.
    void restoreWithoutDefaultsSaysNothingWasRestored() {
        auto frm = start();
        test::WriteBytes(m_folders.table / "Viet_cand1.txt", "mine");
        settei(frm.get(), [&](TSetteiFrm* d) { click(d, "RestoreBtn"); });
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(2));
        QCOMPARE(m_fake.dialogs.shown[1].kind, MessageKind::Warning);
        QVERIFY(m_fake.dialogs.shown[1].text.starts_with(
            u"初期値のファイルが見つからないため、何も復元できませんでした"));
        // The user's own file is left as it was.
        QCOMPARE(test::ReadBytes(m_folders.table / "Viet_cand1.txt"), std::string("mine"));
    }

    // Saves a PNG of every dialog page in Japanese and in English to the folder named by
    // MIRAKU_SCREENSHOTS; skipped when it is not set.
    void screenshotsOfEveryPageInBothLanguages() {
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        auto frm = start();
        settei(frm.get(), [&](TSetteiFrm* d) {
            // Japanese comes first because a fresh profile starts in Japanese; English is switched
            // to once, before its pages.
            for (const char* language : {"ja", "en"}) {
                if (QByteArray(language) == "en") {
                    Find<QRadioButton>(d, "EnRadio")->setChecked(true);
                    click(d, "ChangeBtn");
                }
                auto* pages = Find<QTabWidget>(d, "PageControl1");
                for (int page = 0; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    // Pending layouts run before the grab, so each page is captured at its final
                    // geometry.
                    test::RunPendingLayouts();
                    QVERIFY(d->grab().save(
                        QStringLiteral("%1/settei-%2-%3.png").arg(folder, language).arg(page)));
                }
            }
            // Taken after the loop, so the main window shows its English captions.
            QVERIFY(frm->grab().save(folder + QStringLiteral("/settei-main-en.png")));
        });
    }
};

QTEST_MAIN(SetteiFrmTest)
#include "SetteiFrmTest.moc"
