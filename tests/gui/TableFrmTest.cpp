// The candidate editor tool on copies of the shipped tables, opened from the
// main window's Tools menu.
#include "app/ui/UMainFrm.h"
#include "controls/ScriptButton.h"
#include "input/ui/UIPA_PAD.h"
#include "input/ui/UTableFrm.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

class TableFrmTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // These are the folders of the temporary profile, replaced in init before every test, so no
    // test sees the tables another one saved.
    DataFolders m_folders;
    // The fake platform's dialogs record every message and file request, and hand out the queued
    // fileAnswers and button answers in order; assigning {} in init clears both.
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;

    void start() {
        // The main window is built first, and the shipped tables are then copied into
        // m_folders.table, where the editor later opens them.
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        test::InstallShippedTables(m_folders);
        QVERIFY(test::ShowAndWait(m_frm.get()));
    }
    /// Opens the editor, lets `drive` work in it, and checks that it ran.
    void withEditor(std::function<void(TTableFrm*)> drive) {
        bool ran = false;
        // The handler is registered before the action fires because the editor is shown while
        // trigger() runs; each drive ends with accept() so that trigger() can return.
        test::WhenShown<TTableFrm>([&](TTableFrm* d) {
            drive(d);
            ran = true;
        });
        Find<QAction>(m_frm.get(), "TableTool")->trigger();
        // ran stays false if the editor never appeared, so a drive that never executed fails here
        // instead of passing with no checks.
        QVERIFY(ran);
    }
    /// Opens both files through the editor's Open buttons.
    void openFiles(TTableFrm* d, const fs::path& data, const fs::path& candidates) {
        // Both answers are queued before either click because the fake hands them out in order:
        // Button1 takes the data file and Button11 takes the candidate file.
        m_fake.dialogs.fileAnswers = {data, candidates};
        Find<QPushButton>(d, "Button1")->click();
        Find<QPushButton>(d, "Button11")->click();
    }
    QString lastMessage() const {
        // An empty string comes back when no message was shown, so callers compare against text
        // without reading back() of an empty list.
        return m_fake.dialogs.shown.empty()
                   ? QString()
                   : QString::fromStdU16String(m_fake.dialogs.shown.back().text);
    }

private slots:
    void init() {
        m_fake = {};
        // NewProgramProfile fills m_profile with a new temporary profile and returns its folders.
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() {
        // The window is destroyed before the profile, so it never outlives the temporary folders
        // it reads and writes.
        m_frm.reset();
        m_profile.reset();
    }

    void registerSaveReflectReachesTheMainPad() {
        start();
        auto* pad = Find<TIPA_PAD>(m_frm.get(), "IpaPad");
        QVERIFY(!pad->SpBtn(input::FindTrigger(u'Q'))->isEnabled());
        withEditor([&](TTableFrm* d) {
            QCOMPARE(d->size(), QSize(780, 550));
            QVERIFY(Find<QLabel>(d, "StatusText")->text().startsWith(QStringLiteral("●STEP1")));
            openFiles(d, m_folders.table / "VietIPADB.csv", m_folders.table / "Viet_cand1.txt");
            // Edit2 shows only the candidate file's name, not its full path.
            QCOMPARE(Find<QLineEdit>(d, "Edit2")->text(), QStringLiteral("Viet_cand1.txt"));
            // A's candidates in the slots, with their data-list numbers.
            Find<TScriptButton>(d, "TrigBtn25")->click();
            QCOMPARE(Find<TScriptButton>(d, "SlotBtn1")->text(), QStringLiteral("ɐ"));
            QCOMPARE(Find<QLineEdit>(d, "SlotCode2")->text(), QStringLiteral("0251"));
            QVERIFY(!Find<QLineEdit>(d, "SlotNo2")->text().isEmpty());
            // focusedSlot() is 2 for A, which has two candidates, and 0 for Q below, which has
            // none yet.
            QCOMPARE(d->focusedSlot(), 2);
            // Q gets U+0283 and is saved.
            Find<TScriptButton>(d, "TrigBtn13")->click();
            QCOMPARE(d->focusedSlot(), 0);
            // Typing four hex digits into the code field updates the slot button at once, with no
            // separate confirm step.
            QTest::keyClicks(Find<QLineEdit>(d, "SlotCode1"), QStringLiteral("0283"));
            QCOMPARE(Find<TScriptButton>(d, "SlotBtn1")->text(), QStringLiteral("ʃ"));
            Find<QPushButton>(d, "Button2")->click();
            // Button2 registers Q's slots, and Button12 saves the file. The Yes answer is queued
            // before the click because the save asks for confirmation.
            m_fake.dialogs.answers = {MessageButton::Yes};
            Find<QPushButton>(d, "Button12")->click();
            d->accept();
        });
        const std::string saved = test::ReadBytes(m_folders.table / "Viet_cand1.txt");
        // The file is written with CRLF line ends and quoted, $-prefixed codes: the new Q line has
        // one code, and A keeps its two.
        QVERIFY(saved.find("\"Q\",\"$0283\"\r\n") != std::string::npos);
        QVERIFY(saved.find("\"A\",\"$0250\",\"$0251\"\r\n") != std::string::npos);
        QVERIFY(pad->SpBtn(input::FindTrigger(u'Q'))->isEnabled());
        // This is the main window's Edit2, not the editor's field of the same name: typing trigger
        // Q and then 1 picks Q's first candidate, the newly saved U+0283.
        auto* edit2 = Find<QLineEdit>(m_frm.get(), "Edit2");
        edit2->setFocus();
        QTest::keyClicks(edit2, QStringLiteral("Q1"));
        QCOMPARE(edit2->text(), QStringLiteral("ʃ"));
    }

    void dataRowsKeepTheFilesLineNumbers() {
        start();
        // The third line has only four fields, while the others have five.
        test::WriteBytes(m_folders.table / "gaps.csv", "\"#$0251\",\"a\",\"b\",\"c\",\"d\"\r\n"
                                                       "\"#$0250\",\"a\",\"b\",\"c\",\"d\"\r\n"
                                                       "\"#$0254\",\"a\",\"b\",\"c\"\r\n"
                                                       "\"#$025B\",\"a\",\"b\",\"c\",\"d\"\r\n");
        withEditor([&](TTableFrm* d) {
            openFiles(d, m_folders.table / "gaps.csv", m_folders.table / "Viet_cand1.txt");
            auto* list = Find<QTableWidget>(d, "ListView1");
            QCOMPARE(list->rowCount(), 3);
            QCOMPARE(list->item(2, 0)->text(), QStringLiteral("4"));
            QCOMPARE(list->item(2, 1)->text(), QStringLiteral("ɛ"));
            // Add numbers by the row count and saves the file at once.
            auto* page = Find<QWidget>(d, "NewDataPage");
            Find<QLineEdit>(page, "Edit4")->setText(QStringLiteral("0283"));
            Find<QLineEdit>(page, "Edit5")->setText(QStringLiteral("Esh \"sh\""));
            Find<QLineEdit>(page, "Edit6")->setText(QStringLiteral("エッシュ"));
            // Three rows exist, so the new row is numbered 4, which is also the ɛ row's number.
            Find<QPushButton>(d, "Button3")->click();
            QCOMPARE(list->rowCount(), 4);
            QCOMPARE(list->item(3, 0)->text(), QStringLiteral("4"));
            // A double quote in a field is stored as #$22, so the quoting of the saved CSV line
            // stays intact.
            QCOMPARE(list->item(3, 3)->text(), QStringLiteral("Esh #$22sh#$22"));
            // Insert above number 1 is not possible.
            Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
            // The button is enabled by hand so the click reaches the handler. Index 0 selects
            // number 1, above which nothing can be inserted, so only a message results.
            Find<QPushButton>(d, "Button4")->setEnabled(true);
            Find<QPushButton>(d, "Button4")->click();
            QCOMPARE(lastMessage(), QStringLiteral("挿入先のNoを指定して下さい。"));
            d->accept();
        });
        const std::string saved = test::ReadBytes(m_folders.table / "gaps.csv");
        // The saved line is padded with two empty fields to five, and the reading from Edit6 goes
        // in the third field.
        QVERIFY(saved.ends_with("\"#$0283\",\"Esh #$22sh#$22\",\"エッシュ\",\"\",\"\"\r\n"));
        // Saving rewrites the whole file from the loaded rows, so the skipped four-field line is
        // gone.
        QVERIFY(saved.find("#$0254") == std::string::npos); // the 4-item line was not a row
    }

    // Lower-case hex is rejected: with 025a the slot button stays empty and disabled, while 025A
    // shows the character.
    void slotCodesNeedUpperCaseDigits() {
        start();
        withEditor([&](TTableFrm* d) {
            openFiles(d, m_folders.table / "VietIPADB.csv", m_folders.table / "Viet_cand1.txt");
            Find<TScriptButton>(d, "TrigBtn13")->click();
            auto* code = Find<QLineEdit>(d, "SlotCode1");
            code->setText(QStringLiteral("025a"));
            QCOMPARE(Find<TScriptButton>(d, "SlotBtn1")->text(), QString());
            QVERIFY(!Find<TScriptButton>(d, "SlotBtn1")->isEnabled());
            code->setText(QStringLiteral("025A"));
            QCOMPARE(Find<TScriptButton>(d, "SlotBtn1")->text(), QStringLiteral("\u025a"));
            d->accept();
        });
    }

    // MIRAKU_SCREENSHOTS=folder: the editor with both files open and a trigger chosen.
    void screenshotOfTheEditor() {
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        // Without the variable the test is skipped rather than failed, so normal runs write no
        // images.
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS not set");
        start();
        withEditor([&](TTableFrm* d) {
            openFiles(d, m_folders.table / "VietIPADB.csv", m_folders.table / "Viet_cand1.txt");
            Find<TScriptButton>(d, "TrigBtn25")->click();
            d->grab().save(folder + QStringLiteral("/table-ja.png"));
            d->accept();
        });
    }

    void namesWithAFolderAreRefused() {
        start();
        const std::string before = test::ReadBytes(m_folders.table / "Viet_cand1.txt");
        withEditor([&](TTableFrm* d) {
            openFiles(d, m_folders.table / "VietIPADB.csv", m_folders.table / "Viet_cand1.txt");
            // A name that climbs out of the table folder is refused by Button9 with a message
            // about folders.
            Find<QLineEdit>(d, "Edit2")->setText(QStringLiteral("../Viet_cand1.txt"));
            Find<QPushButton>(d, "Button9")->click();
            QVERIFY(lastMessage().contains(QStringLiteral("フォルダ")));
            // Registering without a trigger asks for one.
            Find<QPushButton>(d, "Button2")->click();
            QCOMPARE(lastMessage(), QStringLiteral("いずれかのトリガーボタンを選んで下さい。"));
            d->accept();
        });
        // The candidate file is byte-for-byte unchanged, and nothing was written into the table
        // folder's parent.
        QCOMPARE(test::ReadBytes(m_folders.table / "Viet_cand1.txt"), before);
        QVERIFY(!fs::exists(m_folders.table.parent_path() / "Viet_cand1.txt"));
    }
};

QTEST_MAIN(TableFrmTest)
#include "TableFrmTest.moc"
