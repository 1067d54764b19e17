// File, Open / Save / Save as on the input area, with answered dialogs.
#include "app/ui/UMainFrm.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>
#include <memory>

using namespace miraku;
using test::Find;
namespace fs = std::filesystem;

// Each test builds a fresh fake and profile in init and calls start itself; cleanup destroys the
// window before its profile.
class TextFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    DataFolders m_folders;
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;
    // This is the input area, looked up in start and valid only while m_frm lives.
    QPlainTextEdit* m_memo = nullptr;

    void start() {
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        // If the window is never exposed this only warns, so the file checks still run; they do
        // not depend on painting.
        if (!test::ShowAndWait(m_frm.get()))
            qWarning("main window not exposed");
        m_memo = Find<QPlainTextEdit>(m_frm.get(), "Memo1");
    }
    void run(const char* item) { Find<QAction>(m_frm.get(), item)->trigger(); }
    bool saveEnabled() {
        // aboutToShow is emitted by hand because the File menu updates Save's enabled state there,
        // as it would when a user opens the menu.
        emit Find<QMenu>(m_frm.get(), "File1")->aboutToShow();
        return Find<QAction>(m_frm.get(), "FileSave1")->isEnabled();
    }
    std::u16string lastMessage() const {
        return m_fake.dialogs.shown.empty() ? u"" : m_fake.dialogs.shown.back().text;
    }

private slots:
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() {
        m_frm.reset();
        m_profile.reset();
    }

    void saveAsWritesUtf16WithCrLfAndOpenReadsItBack() {
        start();
        // With no remembered file, Save starts disabled.
        QVERIFY(!saveEnabled());
        m_memo->setPlainText(QStringLiteral("Tiếng Việt\nxin chào"));
        // The name is given without an extension, and the file is written as memo.txt.
        m_fake.dialogs.fileAnswers.push_back(m_folders.userText / "memo");
        run("FileSaveAs1");
        const auto& request = m_fake.dialogs.fileRequests.back();
        QCOMPARE(request.title, std::u16string(u"文書保存（拡張子は不要です）"));
        QCOMPARE(request.folder, m_folders.userText);
        const fs::path file = m_folders.userText / "memo.txt";
        // The file is written with a UTF-16LE byte order mark (FF FE), LF turned into CRLF, and a
        // final CRLF added.
        QCOMPARE(test::ReadBytes(file), "\xFF\xFE" + EncodeUtf16Le(u"Tiếng Việt\r\nxin chào\r\n"));
        // Save as remembers the file, which enables Save.
        QVERIFY(saveEnabled());

        m_memo->clear();
        m_fake.dialogs.fileAnswers.push_back(file);
        run("FileOpen1");
        QCOMPARE(m_fake.dialogs.fileRequests.back().folder, m_folders.userText);
        // Reading back turns CRLF into LF and drops the trailing line break that saving added.
        QCOMPARE(m_memo->toPlainText(), QStringLiteral("Tiếng Việt\nxin chào"));
    }

    void openingAFileDoesNotEnableSave() {
        start();
        // The data folder comes from MIRAKU_TEST_DATA; this file's CP932 text is decoded on open.
        m_fake.dialogs.fileAnswers.push_back(fs::path(std::getenv("MIRAKU_TEST_DATA")) /
                                             "textfile/cp932.txt");
        run("FileOpen1");
        QCOMPARE(m_memo->toPlainText(), QStringLiteral("日本語\nベトナム"));
        // Opening a file does not make it the remembered target, so Save stays disabled.
        QVERIFY(!saveEnabled());
    }

    void saveAsWithNothingButSpacesWarns() {
        start();
        // Text of only spaces, tabs and line breaks counts as empty: Save as warns and never asks
        // for a file name.
        m_memo->setPlainText(QStringLiteral("  \n\t\n "));
        run("FileSaveAs1");
        QCOMPARE(lastMessage(), std::u16string(u"保存すべき文書がありません。"));
        QCOMPARE(m_fake.dialogs.shown.back().kind, MessageKind::Warning);
        QVERIFY(m_fake.dialogs.fileRequests.empty());
        run("FileSave1"); // Save says nothing
        QCOMPARE(m_fake.dialogs.shown.size(), size_t(1));
    }

    void saveAsksBeforeOverwritingTheRememberedFile() {
        start();
        m_memo->setPlainText(QStringLiteral("một"));
        m_fake.dialogs.fileAnswers.push_back(m_folders.userText / "a.txt");
        run("FileSaveAs1");
        m_memo->setPlainText(QStringLiteral("hai"));
        // Save finds a.txt already there and asks before overwriting; answering No leaves the
        // first content in place.
        m_fake.dialogs.answers = {MessageButton::No};
        run("FileSave1");
        QCOMPARE(lastMessage(),
                 std::u16string(u"このファイルはすでにあります。上書きしてもよろしいですか？"));
        QCOMPARE(test::ReadBytes(m_folders.userText / "a.txt"),
                 "\xFF\xFE" + EncodeUtf16Le(u"một\r\n"));
        run("FileSave1"); // answered Yes
        QCOMPARE(test::ReadBytes(m_folders.userText / "a.txt"),
                 "\xFF\xFE" + EncodeUtf16Le(u"hai\r\n"));
        // Only the first Save as asked for a name; both Saves reused the remembered file.
        QCOMPARE(m_fake.dialogs.fileRequests.size(), size_t(1));
    }

    void aFileSavedElsewhereMakesSaveAskForAName() {
        start();
        m_memo->setPlainText(QStringLiteral("ba"));
        // The file is saved outside the user text folder.
        m_fake.dialogs.fileAnswers.push_back(m_profile->root() / "elsewhere.txt");
        run("FileSaveAs1");
        QVERIFY(fs::exists(m_profile->root() / "elsewhere.txt"));
        run("FileSave1"); // not in the user text folder: Save as again (cancelled)
        QCOMPARE(m_fake.dialogs.fileRequests.size(), size_t(2));
        // The second request proposes the old file name inside the user text folder. It is
        // cancelled because no file answers are queued.
        QCOMPARE(m_fake.dialogs.fileRequests.back().folder, m_folders.userText / "elsewhere.txt");
    }

    void readAndWriteErrorsAreToldAndTheTextStays() {
        start();
        m_memo->setPlainText(QStringLiteral("bốn"));
        m_fake.dialogs.fileAnswers.push_back(m_folders.userText / "missing.txt");
        run("FileOpen1");
        QVERIFY(lastMessage().starts_with(u"ファイルを読み込めませんでした。"));
        // The no-folder directory does not exist, so the write fails.
        m_fake.dialogs.fileAnswers.push_back(m_folders.userText / "no-folder" / "x.txt");
        run("FileSaveAs1");
        QVERIFY(lastMessage().starts_with(u"ファイルを保存できませんでした。"));
        // Neither the failed open nor the failed save touched the text in the input area.
        QCOMPARE(m_memo->toPlainText(), QStringLiteral("bốn"));
    }

    void aHugeFileIsRefusedWithAMessage() {
        start();
        m_memo->setPlainText(QStringLiteral("năm"));
        const fs::path huge = m_folders.userText / "huge.txt";
        test::WriteBytes(huge, "x");
        // Resizing to 8 << 20 + 1 = 8,388,609 bytes puts the file one byte over 8 MiB.
        fs::resize_file(huge, (8u << 20) + 1); // sparse: costs no disk
        m_fake.dialogs.fileAnswers.push_back(huge);
        run("FileOpen1");
        QVERIFY(lastMessage().starts_with(u"ファイルが大きすぎるため開けません"));
        // The refused file leaves the text already in the input area untouched.
        QCOMPARE(m_memo->toPlainText(), QStringLiteral("năm"));
    }
};

QTEST_MAIN(TextFilesTest)
#include "TextFilesTest.moc"
