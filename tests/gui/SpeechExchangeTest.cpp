// Speaking from the main window, the word list and the word dialog, and the
// Word Book menu's Export… and Import…, driven through the widgets with the
// file dialogs and message boxes answered by the fakes.
#include "app/ui/UMainFrm.h"
#include "lib/Utf.h"
#include "platform/fake/FakePlatform.h"
#include "speech/ui/Speaker.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "wordbook/WordExchange.h"
#include "wordbook/ui/URegFrm.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace miraku;
namespace fs = std::filesystem;
using test::Find;
using test::WhenShown;

namespace {

// One book file: three header lines, then a plain row and a row with a quoted comma and "#$"
// escapes, so an export and import round trip must keep both unchanged.
const std::u16string kBook =
    u"Tricky\r\nG\r\n単語理解\r\n"
    u"\"xin chào\",\"sin caw\",\"シン チャオ\",\"こんにちは\",\"\",\"0\"\r\n"
    u"\"a,b\",\"\",\"\",\"say #$22hi#$22\",\"one#$0Dtwo\",\"1\"\r\n";

} // namespace

// Each test builds its window through start() and keeps it in m_frm, so the helpers can reach the
// window, its page and its actions.
class SpeechExchangeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    DataFolders m_folders;
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;

    fs::path folder() const { return m_folders.wordBookFolder(0, 2); }
    TWordBookPage* page() const { return m_frm->wordBookPage(); }
    QAction* action(const char* name) const { return Find<QAction>(m_frm.get(), name); }

    // A settings text, when given, is written before the window is built, so the window starts
    // with those settings.
    void start(std::string_view settings = {}) {
        if (!settings.empty())
            test::WriteBytes(m_folders.settingsFile(), settings);
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        QVERIFY(test::ShowAndWait(m_frm.get()));
    }
    // The list is refreshed because the file is written after the window was built; QTRY waits
    // until the book has finished opening.
    void openTrickyBook() {
        test::WriteBytes(folder() / "tricky.utx", "\xFF\xFE" + EncodeUtf16Le(kBook));
        page()->RefreshBookList();
        QVERIFY(page()->SelectBookByFile(u"tricky.utx"));
        QTRY_VERIFY(page()->book().fileName() == u"tricky.utx");
    }

private slots:
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
        // Empties the book folder of the new profile, so each test sees only the books it writes.
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove(entry.path());
    }
    void cleanup() {
        // The window goes before the profile, so it is gone before its folders are.
        m_frm.reset();
        m_profile.reset();
    }

    // Exporting the open book and importing the result must give the same words, for both the CSV
    // and the TSV format.
    void exportThenImportMakesTheSameBook() {
        start();
        const test::TempDir out;
        for (const char* name : {"words.csv", "words.tsv"}) {
            openTrickyBook();
            const fs::path file = out / name;
            // The fake answers file dialogs from this queue in order: one path for Export…, a
            // second for Import….
            m_fake.dialogs.fileAnswers.push_back(file);
            action("ExportWB")->trigger();
            // The file holds exactly what ExportWords makes of the open book, in the format chosen
            // by the file's extension.
            QCOMPARE(test::ReadBytes(file),
                     ExportWords(page()->book().words(), ExchangeFormatOf(file)));

            m_fake.dialogs.fileAnswers.push_back(file);
            action("ImportWB")->trigger();
            QVERIFY(!m_fake.dialogs.shown.empty());
            QCOMPARE(m_fake.dialogs.shown.back().kind, MessageKind::Information);
            // Import… writes a new book named after the imported file, so "words.csv" and
            // "words.tsv" both become "words.utx" with the title "words".
            const std::optional<WordBookContent> back =
                ParseWordBook(test::ReadBytes(folder() / "words.utx"), 1);
            QVERIFY(back && back->hasHeader);
            QCOMPARE(back->header.Title, std::u16string(u"words"));
            QVERIFY(back->words == ParseWordBook(EncodeUtf16Le(kBook), 1).words);
            QTRY_VERIFY(page()->book().fileName() == u"words.utx"); // the new book is open
            // Removed so the next format's import makes the book afresh.
            fs::remove(folder() / "words.utx");
        }
    }

    void aMalformedImportWritesNothing() {
        start();
        const test::TempDir in;
        test::WriteBytes(in / "bad.csv", "a,b\nc,\"never closed\n");
        m_fake.dialogs.fileAnswers.push_back(in / "bad.csv");
        action("ImportWB")->trigger();
        QCOMPARE(m_fake.dialogs.shown.size(), size_t{1});
        QCOMPARE(m_fake.dialogs.shown[0].kind, MessageKind::Warning);
        // The warning names the line where parsing failed.
        QVERIFY(m_fake.dialogs.shown[0].text.find(u"line 2") != std::u16string::npos);
        QVERIFY(!fs::exists(folder() / "bad.utx"));
    }

    void speakStartsAndASecondPressStops() {
        // Starts in English, so the action's shortcut and the status texts have English captions.
        start("FirstWbFlg,0\r\nJpLocalFlg,0\r\n");
        auto* speak = action("Speak");
        QCOMPARE(speak->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        auto* button = Find<QToolButton>(m_frm.get(), "SpeakBtn");
        QCOMPARE(button->accessibleName(), QStringLiteral("Speak ^⇧S"));

        // Nothing to speak: a message, no speech.
        speak->trigger();
        QCOMPARE(m_frm->statusBar()->currentMessage(), QStringLiteral("Nothing to speak."));
        QVERIFY(!m_frm->speaker()->speaking());

        Find<QPlainTextEdit>(m_frm.get(), "Memo1")->setPlainText(QStringLiteral("Xin chào"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_frm->speaker()->speaking());
        QVERIFY(speak->isChecked());
        // A second press stops the speech already running, without waiting for it to end.
        QTest::mouseClick(button, Qt::LeftButton); // stops at once
        QVERIFY(!m_frm->speaker()->speaking());
        QVERIFY(!speak->isChecked());

        // Spoken to the end, or no sound device here: either way the window
        // is free again, and a failure says so in the status bar.
        QSignalSpy ended(m_frm->speaker(), &TSpeaker::ended);
        speak->trigger();
        // Up to 20 seconds, because the whole text may be spoken before `ended` comes.
        QTRY_VERIFY_WITH_TIMEOUT(!m_frm->speaker()->speaking(), 20000);
        QCOMPARE(ended.count(), 1);
        // Any outcome other than Finished must leave a message in the status bar.
        if (ended[0][0].value<speech::SpeechOutcome>() != speech::SpeechOutcome::Finished)
            QVERIFY(!m_frm->statusBar()->currentMessage().isEmpty());
    }

    void theWordListAndTheWordDialogSpeak() {
        start();
        openTrickyBook();
        auto* list = Find<QTableView>(m_frm.get(), "ListView1");
        // The word action is on the list itself, so it is available from the list's context menu.
        QVERIFY(list->actions().contains(action("SpeakWord")));
        QCOMPARE(action("SpeakWord")->text(), QStringLiteral("読み上げ"));
        page()->selectWord(0);
        action("SpeakWord")->trigger();
        QVERIFY(m_frm->speaker()->speaking());
        m_frm->speaker()->stop();

        // Registered before "ModWord" fires, because that action opens the word dialog in which
        // this runs.
        WhenShown<TRegFrm>([this](TRegFrm* d) {
            auto* say = Find<QPushButton>(d, "SpeakBtn");
            QVERIFY(say->isVisible());
            // The button's accessible name is its visible text.
            QCOMPARE(say->accessibleName(), say->text());
            QTest::mouseClick(say, Qt::LeftButton);
            QVERIFY(m_frm->speaker()->speaking());
            QTest::mouseClick(say, Qt::LeftButton);
            QVERIFY(!m_frm->speaker()->speaking());
            d->reject();
        });
        action("ModWord")->trigger();
    }

    void theCentralVoiceIsChosenInThePhoneticPanel() {
        start();
        auto* central = Find<QCheckBox>(m_frm.get(), "CentralVoiceCheck");
        QCOMPARE(central->accessibleName(), QStringLiteral("中部の声で読み上げ"));
        central->setChecked(true);
        // Ticking the box alone does not change the settings; the panel's OK button (Button4)
        // applies it.
        QVERIFY(!m_frm->settings().CentralVoiceFlg); // only OK applies it
        Find<QPushButton>(m_frm.get(), "Button4")->click();
        QVERIFY(m_frm->settings().CentralVoiceFlg);
    }
};

QTEST_MAIN(SpeechExchangeTest)
#include "SpeechExchangeTest.moc"
