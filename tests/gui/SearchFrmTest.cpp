// The word search dialog inside the main window: searching the word books of
// a class room's folder, the result list, typing a hit into the input area,
// the jump to a word for editing and the remembered choices.
#include "app/ui/UMainFrm.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "wordbook/ui/URegFrm.h"
#include "wordbook/ui/USearchFrm.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

using namespace miraku;
namespace fs = std::filesystem;
using test::Find;
using test::WhenShown;

namespace {

// Builds the bytes of a word-book file: the UTF-16 little-endian byte order mark followed by the
// text encoded as UTF-16LE.
std::string BookFile(std::u16string_view text) {
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

// Builds one CRLF-terminated line of six quoted, comma-separated fields, with the word in the
// first field and the meaning in the fourth, e.g. "ba","","","three","","". The meaning's field is
// index 3, which is why the tests search with field 3.
std::u16string Word(std::u16string_view viet, std::u16string_view meaning) {
    return u"\"" + std::u16string(viet) + u"\",\"\",\"\",\"" + std::u16string(meaning) +
           u"\",\"\",\"\"\r\n";
}

QTreeWidget* List(TSearchFrm* d) {
    return Find<QTreeWidget>(d, "ListView1");
}

/// The list as "column 0|title|number" rows.
QStringList Rows(TSearchFrm* d) {
    QStringList rows;
    for (int i = 0; i < List(d)->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = List(d)->topLevelItem(i);
        // Takes columns 0, 3 and 4, so an exact hit in the first word line reads "xin
        // chào|Lesson|*1".
        rows << item->text(0) + u'|' + item->text(3) + u'|' + item->text(4);
    }
    return rows;
}

// The search is started by pressing Return in the text field, not by a button, so this also checks
// that Return searches.
void Search(TSearchFrm* d, int field, const QString& text) {
    Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(field);
    Find<QLineEdit>(d, "Edit1")->setText(text);
    QTest::keyClick(Find<QLineEdit>(d, "Edit1"), Qt::Key_Return);
}

// Making a row current is what enables or disables InputBtn and ModifyBtn in the tests below.
void SelectRow(TSearchFrm* d, int row) {
    List(d)->setCurrentItem(List(d)->topLevelItem(row));
}

} // namespace

class SearchFrmTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // Paths of the temporary profile, replaced in init for every test function.
    DataFolders m_folders;
    // Fake platform whose keyboard records each layout activation, checked through
    // activations.back().
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;

    // Writes a word book into the folder of the given class room and kind; the tests call it
    // before start.
    void book(int classRoom, int kind, const char* name, std::u16string_view text) {
        test::WriteBytes(m_folders.wordBookFolder(classRoom, kind) / name, BookFile(text));
    }
    // Settings text is written before the main window is constructed so that the window reads it
    // when it starts.
    void start(std::string_view settings = {}) {
        if (!settings.empty())
            test::WriteBytes(m_folders.settingsFile(), settings);
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        QVERIFY(test::ShowAndWait(m_frm.get()));
    }
    /// Opens the dialog with F6's action and runs `drive` in it.
    void search(std::function<void(TSearchFrm*)> drive) {
        // The callback is registered before the action fires; if the dialog never appears, drive
        // never runs and the test fails on shown.
        bool shown = false;
        WhenShown<TSearchFrm>([&](TSearchFrm* d) {
            shown = true;
            drive(d);
        });
        Find<QAction>(m_frm.get(), "SachWord")->trigger();
        QVERIFY(shown);
    }

private slots:
    void init() {
        // A fresh fake and profile per test keep settings and books from leaking between tests.
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
    }
    void cleanup() {
        // The window is destroyed before the profile, so it is gone before its folders are.
        m_frm.reset();
        m_profile.reset();
    }

    void resultsExactFirstAndNoHitRow() {
        book(0, 1, "a.utx",
             u"Lesson\r\nG\r\n単語理解\r\n" + Word(u"xin chào", u"hello") +
                 Word(u"chào", u"hello there") + Word(u"cảm ơn", u"say #$22hello#$22"));
        start();
        search([](TSearchFrm* d) {
            // The dialog opens at 640 by 420.
            QCOMPARE(d->size(), QSize(640, 420));
            auto* input = Find<QPushButton>(d, "InputBtn");
            auto* modify = Find<QPushButton>(d, "ModifyBtn");
            Search(d, 3, QStringLiteral("hello"));
            QCOMPARE(Find<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
            // The exact match comes first with a '*' on its number, then the partial matches with
            // their numbers in the book.
            QCOMPARE(Rows(d), QStringList({QStringLiteral("xin chào|Lesson|*1"),
                                           QStringLiteral("chào|Lesson|2"),
                                           QStringLiteral("cảm ơn|Lesson|3")}));
            // The stored #$22 is shown as a double quote in the meaning column.
            QCOMPARE(List(d)->topLevelItem(2)->text(5), QStringLiteral("say \"hello\""));
            // With no row selected, entering a word is not possible.
            QVERIFY(!input->isEnabled());
            SelectRow(d, 1);
            QVERIFY(input->isEnabled() && modify->isEnabled());

            // A typed quote does not find the stored one; other case finds nothing.
            for (const QString& text : {QStringLiteral("say \"hello\""), QStringLiteral("Hello")}) {
                Search(d, 3, text);
                QCOMPARE(Rows(d), QStringList({QStringLiteral("- なし -||")}));
                SelectRow(d, 0);
                QVERIFY(!input->isEnabled() && !modify->isEnabled());
            }
            // An empty search text clears the list without adding the placeholder row.
            Search(d, 3, QString());
            QCOMPARE(List(d)->topLevelItemCount(), 0);
        });
    }

    void inputThisWordTypesIntoTheInputArea() {
        book(0, 1, "a.utx", u"Lesson\r\nG\r\n単語理解\r\n" + Word(u"cảm #$22ơn#$22", u"thanks"));
        start();
        auto* memo = Find<QPlainTextEdit>(m_frm.get(), "Memo1");
        memo->setPlainText(QStringLiteral("A B C"));
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(2);
        // Positions 2 to 3 select "B", which the entered word must replace; the rest of the text
        // stays.
        cursor.setPosition(3, QTextCursor::KeepAnchor); // "B" selected
        memo->setTextCursor(cursor);
        search([](TSearchFrm* d) {
            Search(d, 3, QStringLiteral("thanks"));
            SelectRow(d, 0);
            Find<QPushButton>(d, "InputBtn")->click();
            QVERIFY(!d->isVisible());
        });
        // The #$22 escapes in the word arrive as real quotes.
        QCOMPARE(memo->toPlainText(), QStringLiteral("A cảm \"ơn\" C"));
    }

    void jumpOpensTheFirstBookOfTheTitleInTheHitsClassRoom() {
        // Class room 2, bookS: two books with one title; the word-book list
        // (groups descending by default) shows "z_first.utx" first.
        book(2, 2, "z_first.utx", u"Twin\r\nB\r\n単語理解\r\n" + Word(u"một", u"one"));
        book(2, 2, "a_second.utx", u"Twin\r\nA\r\n単語理解\r\n" + Word(u"hai", u"one"));
        start();
        // The window starts in class room 0, so the jump must switch it to class room 2.
        QCOMPARE(m_frm->settings().ClassRoom, 0);
        bool edited = false;
        search([&](TSearchFrm* d) {
            Find<QComboBox>(d, "ComboBox2")->setCurrentIndex(2);
            // ComboBox2 picks class room 2, and the third radio button is recorded below as
            // SFIndex 2 and CFIndex 2.
            Find<QRadioButton>(d, "RadioButton3")->setChecked(true);
            Search(d, 3, QStringLiteral("one"));
            QCOMPARE(Rows(d).size(), 2);
            // The hit from the second book in file order: the jump still opens
            // the first book of that title in the word-book list.
            const int second = List(d)->topLevelItem(0)->text(0) == QStringLiteral("hai") ? 0 : 1;
            SelectRow(d, second);
            WhenShown<TRegFrm>([&](TRegFrm* r) {
                edited = true;
                // The dialog edits "một": the hit's number 1 is applied to the first book titled
                // Twin, z_first.utx.
                QCOMPARE(Find<QLineEdit>(r, "Edit1")->text(), QStringLiteral("một"));
            });
            Find<QPushButton>(d, "ModifyBtn")->click();
            QVERIFY(!d->isVisible());
        });
        QVERIFY(edited);
        // The jump moves the main window to the hit's class room and kind and to the word-book
        // page.
        QCOMPARE(m_frm->settings().ClassRoom, 2);
        QCOMPARE(m_frm->settings().CFIndex, 2);
        QCOMPARE(m_frm->currentPage(), Page::WordBook);
        QCOMPARE(m_frm->wordBookPage()->book().fileName(), std::u16string(u"z_first.utx"));
        // The search choices are remembered as SClassRoom, SFIndex and SColumn.
        QCOMPARE(m_frm->settings().SClassRoom, 2);
        QCOMPARE(m_frm->settings().SFIndex, 2);
        QCOMPARE(m_frm->settings().SColumn, 3);
    }

    void numberPastTheBookSelectsNothing() {
        // A line the word-book reader skips still counts in the hit's number.
        book(0, 1, "a.utx",
             u"Short\r\nG\r\n単語理解\r\n\"bad\",\"line\"\r\n" + Word(u"ba", u"three"));
        start();
        bool edited = false;
        search([&](TSearchFrm* d) {
            Search(d, 3, QStringLiteral("three"));
            // The skipped bad line still counts, so "ba" is number 2, although the book read has
            // only one word.
            QCOMPARE(Rows(d), QStringList({QStringLiteral("ba|Short|*2")}));
            SelectRow(d, 0);
            // Any edit dialog is noted and closed at once.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* r = qobject_cast<TRegFrm*>(w); r && r->isVisible()) {
                        edited = true;
                        r->reject();
                    }
                }
            });
            watch.start(5);
            Find<QPushButton>(d, "ModifyBtn")->click();
        });
        // Number 2 is past the one word read, so no edit dialog opens and no row of the word book
        // is selected.
        QVERIFY(!edited);
        QCOMPARE(m_frm->wordBookPage()->book().fileName(), std::u16string(u"a.utx"));
        QVERIFY(!m_frm->wordBookPage()->selectedRow());
    }

    void storedChoicesAndOutOfRangeValues() {
        book(0, 0, "a.utx", u"Zero\r\nG\r\n単語理解\r\n" + Word(u"x", u"in class room 0"));
        // Stored values beyond every choice: column 9, kind 7, class room 8.
        start("SColumn,9\r\nSFIndex,7\r\nSClassRoom,8\r\n");
        search([](TSearchFrm* d) {
            // Out-of-range stored values leave both combo boxes without a selection and fall back
            // to the first radio button.
            QCOMPARE(Find<QComboBox>(d, "ComboBox1")->currentIndex(), -1);
            QCOMPARE(Find<QComboBox>(d, "ComboBox2")->currentIndex(), -1);
            QVERIFY(Find<QRadioButton>(d, "RadioButton1")->isChecked());
            // No field chosen: field 0; no class room chosen: class room 0.
            Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("x"));
            Find<QPushButton>(d, "SearchBtn")->click();
            QCOMPARE(Rows(d), QStringList({QStringLiteral("x|Zero|*1")}));
            Find<QPushButton>(d, "CloseBtn")->click();
        });
        // The radio button's choice is saved, while the combo boxes, never chosen, keep the stored
        // values.
        QCOMPARE(m_frm->settings().SFIndex, 0);
        QCOMPARE(m_frm->settings().SClassRoom, 8); // no choice: the stored value stays
        QCOMPARE(m_frm->settings().SColumn, 9);
    }

    void fieldBoxShowsPagesAndLayouts() {
        start();
        search([this](TSearchFrm* d) {
            auto* pages = Find<QTabWidget>(d, "PageControl1");
            auto* box = Find<QComboBox>(d, "ComboBox1");
            // The meaning field, index 3, is preselected and shows page 0.
            QCOMPARE(box->currentIndex(), 3);
            QCOMPARE(pages->currentIndex(), 0);
            // Clearing the record makes back() reflect only the switches made from here on.
            m_fake.keyboard.activations.clear();
            // Field 0 shows page 1, activates the vn layout and stores SColumn at once, before the
            // dialog closes.
            box->setCurrentIndex(0);
            QCOMPARE(pages->currentIndex(), 1);
            QCOMPARE(m_fake.keyboard.activations.back(), std::u16string(u"vn"));
            QCOMPARE(m_frm->settings().SColumn, 0);
            // The pad types into the search field.
            Find<QAbstractButton>(pages->widget(1), "KeyBtn0")->click();
            QVERIFY(!Find<QLineEdit>(d, "Edit1")->text().isEmpty());
            // F3: number mode, and the search field takes the start layout.
            QTest::keyClick(d, Qt::Key_F3);
            QVERIFY(m_frm->numberMode());
            QCOMPARE(m_fake.keyboard.activations.back(), std::u16string(u"us"));
            QTest::keyClick(d, Qt::Key_F3);
            QCOMPARE(m_fake.keyboard.activations.back(), std::u16string(u"vn"));
            box->setCurrentIndex(1);
            QCOMPARE(pages->currentIndex(), 2);
            // Field 4 returns to page 0 and the us layout.
            box->setCurrentIndex(4);
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(m_fake.keyboard.activations.back(), std::u16string(u"us"));
        });
        // Closing switches to the Vietnamese layout.
        QCOMPARE(m_fake.keyboard.activations.back(), std::u16string(u"vn"));
    }

    void phoneticKeysGoToTheIpaPadFirst() {
        start();
        search([](TSearchFrm* d) {
            auto* edit = Find<QLineEdit>(d, "Edit1");
            // Field 1 shows page 2, the pad that the phonetic keys go to first.
            Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(1);
            QCOMPARE(Find<QTabWidget>(d, "PageControl1")->currentIndex(), 2);
            edit->setText(QStringLiteral("x"));
            // Enter outside a candidate choice searches.
            QTest::keyClick(edit, Qt::Key_Return);
            // Return with no candidate choice open runs the search, which finds nothing in an
            // empty profile.
            QCOMPARE(Rows(d), QStringList({QStringLiteral("- なし -||")}));
        });
    }

    void screenshotsInBothLanguages() {
        // Screenshots are taken only when this environment variable names a folder.
        const QString folder = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        book(0, 1, "a.utx",
             u"Lesson 1\r\nG\r\n単語理解\r\n" + Word(u"xin chào", u"こんにちは") +
                 Word(u"chào", u"こんにちは、やあ"));
        for (const bool jp : {true, false}) {
            // JpLocalFlg picks the language: one pass with 1, one with 0.
            start(std::string("JpLocalFlg,") + (jp ? "1" : "0") + "\r\n");
            search([&](TSearchFrm* d) {
                Search(d, 3, QStringLiteral("こんにちは"));
                SelectRow(d, 0);
                QVERIFY(d->grab().save(
                    QStringLiteral("%1/search-%2.png").arg(folder, jp ? "ja" : "en")));
                Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
                QVERIFY(d->grab().save(
                    QStringLiteral("%1/search-pad-%2.png").arg(folder, jp ? "ja" : "en")));
            });
            // The window closes without saving its settings, and it is destroyed before the next
            // pass creates a new one.
            m_frm->setSaveSettingsOnClose(false);
            m_frm.reset();
        }
    }
};

QTEST_MAIN(SearchFrmTest)
#include "SearchFrmTest.moc"
