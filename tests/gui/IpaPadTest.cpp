// The IPA pad in the main window's one-line area, typed through the real widgets.
#include "app/ui/UMainFrm.h"
#include "controls/ScriptButton.h"
#include "input/ui/UIPA_PAD.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "wordbook/ui/URegFrm.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

namespace {

// The current candidate button is painted aqua and the others white.
const QColor kAqua(0, 255, 255);
const QColor kWhite(255, 255, 255);

} // namespace

// Each test builds a new main window on a fake platform over a temporary profile. init prepares
// the fake and the folders, and start then opens the window.
class IpaPadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    DataFolders m_folders;
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;

    void start() {
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        // The shipped tables are copied into the profile's folders only after the window exists.
        test::InstallShippedTables(m_folders);
        if (!test::ShowAndWait(m_frm.get()))
            qWarning("main window not exposed");
    }
    QLineEdit* edit2() { return Find<QLineEdit>(m_frm.get(), "Edit2"); }
    TIPA_PAD* pad() { return Find<TIPA_PAD>(m_frm.get(), "IpaPad"); }
    // The ten candidate captions joined together. Empty buttons add nothing, so "ɐɑA" means three
    // buttons are filled.
    QString bar() {
        QString captions;
        for (int i = 0; i < 10; ++i)
            captions += pad()->CandBtn(i)->text();
        return captions;
    }
    QString memo() { return Find<QPlainTextEdit>(m_frm.get(), "Memo2")->toPlainText(); }
    // Looks up the pad key for a trigger letter through its trigger index.
    TScriptButton* key(char c) { return pad()->SpBtn(input::FindTrigger(char16_t(c))); }
    void type(const QString& keys) {
        edit2()->setFocus();
        QTest::keyClicks(edit2(), keys);
    }
    // Sets the full-set box on the phonetic panel, then presses its OK button.
    void pressPhoneticOk(bool fullSet) {
        auto* panel = Find<QWidget>(m_frm.get(), "PhoneticPanel");
        Find<QCheckBox>(panel, "PhoneticFullCheck")->setChecked(fullSet);
        Find<QPushButton>(panel, "Button4")->click();
    }

private slots:
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() {
        // The window is destroyed before the profile whose folders it was built on.
        m_frm.reset();
        m_profile.reset();
    }

    void triggerAndDigitInJapanese() {
        start();
        type(QStringLiteral("A"));
        // A trigger letter opens the candidate bar instead of entering the edit.
        QCOMPARE(edit2()->text(), QString());
        QCOMPARE(bar(), QStringLiteral("ɐɑA"));
        QCOMPARE(pad()->CandBtn(0)->BackColor(), kAqua);
        QCOMPARE(pad()->CandBtn(1)->BackColor(), kWhite);
        // With three candidates the fourth button is disabled.
        QVERIFY(!pad()->CandBtn(3)->isEnabled());
        QVERIFY2(memo().startsWith(QStringLiteral("■名称\n ")), qPrintable(memo()));
        QVERIFY(memo().contains(QStringLiteral("■Unicode 16進\n 0250\n■意味\n ")));
        type(QStringLiteral("x2"));
        // "x" goes into the edit while the bar stays open, then "2" inserts the second candidate
        // and ends candidate mode.
        QCOMPARE(edit2()->text(), QStringLiteral("xɑ"));
        QCOMPARE(pad()->CandBtn(1)->BackColor(), kAqua);
        QVERIFY(!TIPA_PAD::SharedSelection().CandidateMode);
    }

    void spaceWrapsAndEnterInsertsTheTriggerInEnglish() {
        start();
        m_frm->settings().JpLocalFlg = false;
        m_frm->applyLanguage();
        type(QStringLiteral("A   "));
        // Each space steps to the next candidate: three spaces over three candidates wrap back to
        // the first.
        QCOMPARE(TIPA_PAD::SharedSelection().CurrentCandidate, 0); // wrapped after "A"
        QVERIFY2(memo().startsWith(QStringLiteral("■Name\n Turned A")), qPrintable(memo()));
        QVERIFY(memo().contains(QStringLiteral("■Unicode Hex\n 0250\n■Meaning\n ")));
        type(QStringLiteral("  "));
        // Two more spaces reach the last candidate, the trigger letter itself, and Return inserts
        // it.
        QTest::keyClick(edit2(), Qt::Key_Return);
        QCOMPARE(edit2()->text(), QStringLiteral("A"));
    }

    void lowerCaseGoesThroughAndClearsTheBar() {
        start();
        type(QStringLiteral("E1a"));
        // "1" inserts ɛ. The lower-case "a" is then typed as is and empties the bar.
        QCOMPARE(edit2()->text(), QStringLiteral("ɛa"));
        QCOMPARE(bar(), QString());
    }

    void clickedKeyAndCandidate() {
        start();
        edit2()->setText(QStringLiteral("ab"));
        edit2()->setCursorPosition(1);
        // A clicked key opens its candidates, and a clicked candidate is inserted at the cursor,
        // between "a" and "b".
        key('E')->click();
        QCOMPARE(bar(), QStringLiteral("ɛəɤE"));
        pad()->CandBtn(2)->click();
        QCOMPARE(edit2()->text(), QStringLiteral("aɤb"));
    }

    void missingCandidateFileDisablesKeysAndSwallowsTriggers() {
        start();
        fs::remove(m_folders.table / "Viet_cand1.txt");
        // After the candidate file is removed and reloaded, every trigger key is disabled, and
        // both the trigger "A" and the digit are swallowed, leaving only "b".
        pad()->LoadCandidates();
        for (int i = 0; i < input::kTriggerCount; ++i)
            QVERIFY(!pad()->SpBtn(i)->isEnabled());
        type(QStringLiteral("A1b"));
        QCOMPARE(edit2()->text(), QStringLiteral("b"));
    }

    void fullSetOptionSwitchesFileAndInformation() {
        start();
        QVERIFY(!key('Q')->isEnabled()); // the Vietnamese set has no Q
        // The full set adds keys such as Q and gives "A" five candidates before the trigger.
        pressPhoneticOk(true);
        QVERIFY(key('Q')->isEnabled());
        m_frm->settings().JpLocalFlg = false;
        m_frm->applyLanguage();
        type(QStringLiteral("A"));
        QCOMPARE(bar(), QStringLiteral("aɑɐɒæA"));
        QVERIFY2(memo().startsWith(QStringLiteral("■Name\n Lower-case A\n")), qPrintable(memo()));
        type(QStringLiteral(" "));
        // The built-in table, not the data file's own text for U+0251.
        QVERIFY2(memo().contains(QStringLiteral("Open back unrounded vowel")), qPrintable(memo()));
        // Return inserts the chosen candidate before the full set is switched off again.
        type(QStringLiteral("\r"));
        pressPhoneticOk(false);
        QVERIFY(!key('Q')->isEnabled());
    }

    void closingThePadPanelClearsBarAndMemo() {
        start();
        auto* padButton = Find<QPushButton>(m_frm.get(), "PadButton");
        edit2()->setFocus();
        padButton->click();
        QTRY_VERIFY(m_frm->padPanelOpen());
        type(QStringLiteral("A"));
        QVERIFY(!memo().isEmpty());
        // Closing the pad panel empties both the candidate bar and the information memo.
        padButton->click();
        QTRY_VERIFY(!m_frm->padPanelOpen());
        QCOMPARE(bar(), QString());
        QCOMPARE(memo(), QString());
    }

    void registrationDialogTypesIntoItsIpaField() {
        test::WriteBytes(m_folders.wordBookFolder(0, 2) / "v.utx",
                         "\xFF\xFE" + EncodeUtf16Le(u"V\r\nG\r\n単語理解\r\n"));
        start();
        QVERIFY(m_frm->wordBookPage()->SelectBookByFile(u"v.utx"));
        QTRY_VERIFY(m_frm->wordBookPage()->book().fileName() == u"v.utx");
        bool checked = false;
        // The dialog is handled from a callback that runs once it is shown, and checked proves the
        // callback ran.
        test::WhenShown<TRegFrm>([&](TRegFrm* d) {
            auto* ipa = Find<QLineEdit>(d, "Edit2");
            ipa->setFocus();
            // Focusing the IPA field switches the dialog's bottom pages to the pad page.
            QTRY_COMPARE(Find<QTabWidget>(d, "BottomPages")->currentIndex(), 1);
            QTest::keyClicks(ipa, QStringLiteral("Ok"));
            QTest::keyClick(ipa, Qt::Key_Space);
            QTest::keyClick(ipa, Qt::Key_Return); // takes the current one
            QTest::keyClick(ipa, Qt::Key_Return); // goes nowhere: swallowed by the dialog
            // "k" is typed as is, the space moves to ɯ and the first Return inserts it.
            QCOMPARE(ipa->text(), QStringLiteral("kɯ"));
            QVERIFY(d->isVisible());
            const QString info = Find<QPlainTextEdit>(d, "Memo3")->toPlainText();
            QVERIFY2(info.contains(QStringLiteral("\n 026F\n")), qPrintable(info));
            checked = true;
        });
        m_frm->findChild<QAction*>(QStringLiteral("RegWord"))->trigger();
        QVERIFY(checked);
    }

    // MIRAKU_SCREENSHOTS=folder: the open phonetic page with a choice, both languages.
    void screenshotsOfThePhoneticPage() {
        // Screenshots are only taken when the variable names a folder.
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS not set");
        start();
        for (const bool jp : {true, false}) {
            m_frm->settings().JpLocalFlg = jp;
            m_frm->applyLanguage();
            edit2()->setFocus();
            Find<QPushButton>(m_frm.get(), "PadButton")->click();
            QTRY_VERIFY(m_frm->padPanelOpen());
            type(QStringLiteral("E "));
            m_frm->grab().save(
                folder + (jp ? QStringLiteral("/ipa-ja.png") : QStringLiteral("/ipa-en.png")));
            // Return closes the open choice before the next language is set.
            type(QStringLiteral("\r"));
        }
    }
};

QTEST_MAIN(IpaPadTest)
#include "IpaPadTest.moc"
