// The Word Book page and its dialogs, driven through their widgets inside the
// main window; message boxes and file dialogs are answered by the fakes, and
// every step is checked against the file on disk.
#include "app/ui/UMainFrm.h"
#include "controls/ElidedLabel.h"
#include "controls/ScriptButton.h"
#include "input/ui/ULang_PAD.h"
#include "lib/Utf.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "wordbook/ui/UDelFrm.h"
#include "wordbook/ui/UMoveFrm.h"
#include "wordbook/ui/UNewFrm.h"
#include "wordbook/ui/URegFrm.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <malloc.h>
#include <memory>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes handed out and not freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace miraku;
namespace fs = std::filesystem;

namespace {

// Writes the byte order mark FF FE and then the text as UTF-16LE, the byte layout the checks
// expect of a book file.
std::string BookFile(std::u16string_view text) {
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

using test::Find;
using test::WhenShown;

// Bytes the heap holds in use: the sanitizer's count when it owns the heap.
// The style's cache of drawn pieces (bounded, and filled by every new width
// the sliding panel gives the list's header) is emptied first: it is not the
// program's to keep or free.
std::size_t HeapInUse() {
    QPixmapCache::clear();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Without the sanitizer, mallinfo2 reports uordblks, the bytes in use from the heap arenas,
    // plus hblkhd, the bytes in blocks mapped on their own, so large allocations count as well.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace

// Each slot gets a fresh profile whose book folder is emptied, and a reset fake platform that
// answers message boxes and file dialogs from queues. Its main window is built by start() or by
// the slot itself. Results are checked in the bytes of the book file as well as in the views.
class WordBookPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    DataFolders m_folders;
    FakePlatform m_fake;
    std::unique_ptr<TMainFrm> m_frm;

    // The folder the page lists at start, where each slot puts its books.
    fs::path folder() const { return m_folders.wordBookFolder(0, 2); }
    // Reads the whole file as raw bytes, so the byte order mark, line ends and escapes are all
    // compared.
    std::string fileBytes(const char* name) const { return test::ReadBytes(folder() / name); }
    TWordBookPage* page() const { return m_frm->wordBookPage(); }
    QTableView* wordList() const { return Find<QTableView>(m_frm.get(), "ListView1"); }
    QTableView* bookList() const { return Find<QTableView>(m_frm.get(), "ListView2"); }
    QAction* action(const char* name) const { return Find<QAction>(m_frm.get(), name); }

    // Settings are written before the window is built so it reads them at construction.
    // finishStart() reads the book list that would otherwise follow the first frame, so slots see
    // a filled list without waiting.
    void start(std::string_view settings = {}) {
        if (!settings.empty())
            test::WriteBytes(m_folders.settingsFile(), settings);
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        QVERIFY(test::ShowAndWait(m_frm.get()));
        m_frm->finishStart(); // the book list, read once the first frame is out
    }
    /// Clicks the word-book row of that file and waits until it is open.
    void openBook(const std::u16string& file) {
        // Opening can wait for the menu panel's slide, so the QTRY waits until the page's book
        // carries that file name.
        QVERIFY(page()->SelectBookByFile(file));
        QTRY_VERIFY(page()->book().fileName() == file);
    }
    // Column 1 holds the file name. The result is -1 when the file is absent, which gives an
    // invalid index to a caller that passes it on.
    int bookRowOf(const QString& file) const {
        QAbstractItemModel* m = bookList()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 1).data().toString() == file)
                return r;
        }
        return -1;
    }
    QString cell(int row, int column) const {
        return wordList()->model()->index(row, column).data().toString();
    }
    void selectWord(int row) {
        // Clicks the centre of column 2 through the viewport, so the selection goes through the
        // view's own mouse handling rather than being set on the model.
        const QRect r = wordList()->visualRect(wordList()->model()->index(row, 2));
        QTest::mouseClick(wordList()->viewport(), Qt::LeftButton, {}, r.center());
    }
    /// Registers a word through the dialog; `extra` may type more before the click.
    void registerWord(const QString& viet, const QString& meaning,
                      std::function<void(TRegFrm*)> extra = {}) {
        // The handler is installed before the action fires because the dialog is answered from
        // inside it. It runs once the dialog shows and ends by clicking MainBtn.
        WhenShown<TRegFrm>([=](TRegFrm* d) {
            Find<QLineEdit>(d, "Edit1")->setText(viet);
            Find<QLineEdit>(d, "Edit3")->setText(meaning);
            if (extra)
                extra(d);
            QTest::mouseClick(Find<QPushButton>(d, "MainBtn"), Qt::LeftButton);
        });
        action("RegWord")->trigger();
    }

private slots:
    void init() {
        m_fake = {};
        m_folders = test::NewProgramProfile(m_profile);
        // A new profile may already hold books in this folder; removing them makes every count and
        // list check start from zero.
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove(entry.path()); // start from an empty folder
    }
    void cleanup() {
        // The window goes before the profile it was built over.
        m_frm.reset();
        m_profile.reset();
    }

    // The slots are only declared here and defined below the class; QtTest runs private slots in
    // the order they are declared.
    void usersDay();
    void resultColoursFollowTheMark();
    void registrationValidatesAndPrefills();
    void failedSaveKeepsFileAndList();
    void sortNeedsConfirmationAndSkipsTheNoColumn();
    void moveOffersOnlyRealDestinations();
    void deletingTheOnlyWordLeavesTheHeader();
    void deletingAWordLeavesNoWordSelected();
    void bookListCountsLinesAndSortsByGroup();
    void bookListFollowsTheFirstFrame();
    void choosingABookBeforeTheFirstFrameListsFirst();
    void raisingTheDownFolderButtonKeepsTheBook();
    void doubleClickCopiesIntoTheInputAreas();
    void newBookNeedsATitleAndStaysOpenOnCancel();
    void deleteBookAsksInJapanese();
    void enterPressesTheDefaultButton();
    void statusBarElidesKeepingTheFolderAndTotal();
    void menuPanelSlidesAndOpensTheBookAtTheEnd();
    void reSortingKeepsTheHighlightOnTheOpenBook();
    void smallFontShrinksTheRows();
    void editRequestOpensWordN();
    void registrationStopsAPendingWordCall();
    void questionTypeShapesTheDialogAndLayouts();
    void sampleBookScreenshots();
    void reopeningABigBookLeavesNoGrowth();
};

void WordBookPageTest::usersDay() {
    start();
    // No book is open yet, so the word actions are off while creating a book is on.
    QVERIFY(!action("RegWord")->isEnabled());
    QVERIFY(action("NewWB")->isEnabled());

    // Create a book.
    m_fake.dialogs.fileAnswers.push_back(folder() / "My Words.utx");
    WhenShown<TNewFrm>([](TNewFrm* d) {
        QVERIFY(Find<QRadioButton>(d, "TypeRadio0")->isChecked());
        // The spaces around the title are trimmed before it is written. Type 0 is preselected and
        // gives the third header line.
        Find<QLineEdit>(d, "TitleEdit")->setText(QStringLiteral("  My Words "));
        Find<QLineEdit>(d, "GroupEdit")->setText(QStringLiteral("G1"));
        QTest::mouseClick(Find<QPushButton>(d, "MainBtn"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(m_frm.get(), "NewWBBtn"), Qt::LeftButton);
    // A fresh book is only its three header lines (title, group and type), each ending in CRLF.
    QCOMPARE(fileBytes("My Words.utx"), BookFile(u"My Words\r\nG1\r\n単語理解\r\n"));
    QCOMPARE(m_fake.dialogs.fileRequests.back().folder, folder() / "My Words.utx");
    QCOMPARE(m_fake.dialogs.fileRequests.back().title,
             std::u16string(
                 u"単語帳のファイル名指定　（「保存」ボタンを押すと空のファイルを作ります。）"));
    // The new book is opened after the dialog closes. In the book list, column 3 shows its word
    // count and column 4 the type's short form.
    QTRY_COMPARE(page()->book().fileName(), std::u16string(u"My Words.utx"));
    const int row = bookRowOf(QStringLiteral("My Words.utx"));
    QVERIFY(row >= 0);
    QCOMPARE(bookList()->model()->index(row, 3).data().toInt(), 0);
    QCOMPARE(bookList()->model()->index(row, 4).data().toString(), QStringLiteral("VB"));
    QVERIFY(action("RegWord")->isEnabled());
    QCOMPARE(m_frm->statusBar()->findChild<QLabel*>("StatusSize")->text(),
             QStringLiteral("●ﾀｲﾄﾙ : [My Words]"));

    // Register three words: one read by the engine, one with a two-line note,
    // one with tone keys from the pad in both the Vietnamese field and the note.
    registerWord(QStringLiteral("xin chào"), QStringLiteral("こんにちは"), [](TRegFrm* d) {
        // The engine button fills Edit2 and Edit4 and moves focus to the meaning field. Both
        // fields are then overwritten so the expected bytes do not depend on the engine's output.
        QTest::mouseClick(Find<TScriptButton>(d, "MirakuBtn"), Qt::LeftButton);
        QVERIFY(!Find<QLineEdit>(d, "Edit2")->text().isEmpty());
        QVERIFY(!Find<QLineEdit>(d, "Edit4")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(d, "Edit3"));
        Find<QLineEdit>(d, "Edit2")->setText(QStringLiteral("sin caw"));
        Find<QLineEdit>(d, "Edit4")->setText(QStringLiteral("シン チャオ"));
    });
    registerWord(QStringLiteral("cảm ơn"), QStringLiteral("thanks \"a lot\""), [](TRegFrm* d) {
        Find<QPlainTextEdit>(d, "Memo2")->setPlainText(QStringLiteral("line one\nline two"));
    });
    registerWord(QStringLiteral("ca"), QStringLiteral("歌"), [](TRegFrm* d) {
        auto* viet = Find<QLineEdit>(d, "Edit1");
        viet->setFocus();
        viet->setCursorPosition(2);
        // Key 8 typed after "ca" adds the acute as a separate combining mark, which the Vietnamese
        // field keeps, as w3 shows.
        auto* pad = Find<TLang_Tabs>(d, "LangTabs")->Lower();
        QTest::mouseClick(pad->KeyBtn(8), Qt::LeftButton); // acute
        auto* note = Find<QPlainTextEdit>(d, "Memo2");
        note->setFocus();
        note->setPlainText(QStringLiteral("e"));
        note->moveCursor(QTextCursor::End);
        QTest::mouseClick(pad->KeyBtn(9), Qt::LeftButton); // dot below
        QCOMPARE(note->toPlainText(), QStringLiteral("e\u0323"));
    });
    // Each word is one line of six quoted fields: Vietnamese, Edit2, Edit4, meaning, note and the
    // result mark, which is empty for new words. A quote inside a field is written as #$22 and the
    // note's line break as #$0D.
    const std::u16string w1 =
        u"\"xin chào\",\"sin caw\",\"シン チャオ\",\"こんにちは\",\"\",\"\"\r\n";
    const std::u16string w2 =
        u"\"cảm ơn\",\"\",\"\",\"thanks #$22a lot#$22\",\"line one#$0Dline two\",\"\"\r\n";
    const std::u16string w3 = u"\"ca\u0301\",\"\",\"\",\"歌\",\"ẹ\",\"\"\r\n";
    const std::u16string header = u"My Words\r\nG1\r\n単語理解\r\n";
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w1 + w2 + w3));
    QCOMPARE(
        bookList()->model()->index(bookRowOf(QStringLiteral("My Words.utx")), 3).data().toInt(), 3);
    // Column 5 of the list shows the note in its stored, escaped form.
    QCOMPARE(cell(1, 5), QStringLiteral("line one#$0Dline two"));
    // The newly registered word, row 2, is left selected.
    QCOMPARE(page()->selectedRow(), std::optional<int>(2));

    // The two-line note comes back on two lines in modify mode.
    selectWord(1);
    // In modify mode the note's #$0D comes back as a real line break.
    WhenShown<TRegFrm>([](TRegFrm* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("単語編集"));
        QVERIFY(Find<QPushButton>(d, "InsertBtn")->isHidden());
        QCOMPARE(Find<QPlainTextEdit>(d, "Memo2")->toPlainText(),
                 QStringLiteral("line one\nline two"));
        d->reject();
    });
    action("ModWord")->trigger();

    // Insert at 1.
    WhenShown<TRegFrm>([](TRegFrm* d) {
        // The position box lists 1 up to the word count, 3 here. Index 0 inserts before word 1;
        // column 1 is then renumbered and the inserted word is selected.
        auto* box = Find<QComboBox>(d, "PositionBox");
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("2")); // the selected word's number
        box->setCurrentIndex(0);
        Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("một"));
        Find<QLineEdit>(d, "Edit3")->setText(QStringLiteral("一"));
        QTest::mouseClick(Find<QPushButton>(d, "InsertBtn"), Qt::LeftButton);
    });
    action("RegWord")->trigger();
    const std::u16string w0 = u"\"một\",\"\",\"\",\"一\",\"\",\"\"\r\n";
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w0 + w1 + w2 + w3));
    QCOMPARE(cell(0, 1), QStringLiteral("1"));
    QCOMPARE(cell(3, 1), QStringLiteral("4"));
    QCOMPARE(page()->selectedRow(), std::optional<int>(0));

    // A fifth word, then move word 2 of 5 to destination 5: it becomes word 4.
    registerWord(QStringLiteral("Ăn"), QStringLiteral("食べる"));
    const std::u16string w4 = u"\"Ăn\",\"\",\"\",\"食べる\",\"\",\"\"\r\n";
    selectWord(1);
    // Destination N places the word before the current word N, so moving word 2 before word 5
    // leaves it fourth. Destinations 2 and 3 would leave the order as it is, so of the five only
    // 1, 4 and 5 are offered, and Move stays off until one is chosen.
    WhenShown<TMoveFrm>([](TMoveFrm* d) {
        auto* box = Find<QComboBox>(d, "DestinationBox");
        QCOMPARE(box->count(), 3); // 1, 4, 5
        QVERIFY(!Find<QPushButton>(d, "MoveBtn")->isEnabled());
        QCOMPARE(Find<QLineEdit>(d, "SourceEdit")->text(), QStringLiteral("2"));
        box->setCurrentIndex(2);
        QCOMPARE(box->currentText(), QStringLiteral("5"));
        QTest::mouseClick(Find<QPushButton>(d, "MoveBtn"), Qt::LeftButton);
    });
    action("MoveWord")->trigger();
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w0 + w2 + w3 + w1 + w4));
    // The selection follows the moved word to its new row 3.
    QCOMPARE(page()->selectedRow(), std::optional<int>(3));

    // Delete the selected word (now word 4).
    WhenShown<TDelFrm>([](TDelFrm* d) {
        // The delete dialog shows the word's number and Vietnamese; afterwards the book list count
        // drops to 4.
        QCOMPARE(Find<QLineEdit>(d, "NoEdit")->text(), QStringLiteral("4"));
        QCOMPARE(Find<QLineEdit>(d, "VietEdit")->text(), QStringLiteral("xin chào"));
        QTest::mouseClick(Find<QPushButton>(d, "DelBtn"), Qt::LeftButton);
    });
    action("DelWord")->trigger();
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w0 + w2 + w3 + w4));
    QCOMPARE(
        bookList()->model()->index(bookRowOf(QStringLiteral("My Words.utx")), 3).data().toInt(), 4);

    // Sort the Vietnamese column twice: descending first, ascending second,
    // the capital Ă folded next to its small letter.
    QHeaderView* header0 = wordList()->horizontalHeader();
    // With no answer queued, the fake's reply to the confirmation lets the sort go ahead. The
    // first click on a column sorts it descending, so "Ăn" comes first.
    const size_t asked = m_fake.dialogs.shown.size();
    QTest::mouseClick(header0->viewport(), Qt::LeftButton, {},
                      QPoint(header0->sectionViewportPosition(0) + 10, header0->height() / 2));
    QCOMPARE(m_fake.dialogs.shown.size(), asked + 1);
    QCOMPARE(m_fake.dialogs.shown.back().text,
             std::u16string(
                 u"項目「ベトナム語」でソートします。ソートをすると順番は元に戻りませんがソートを"
                 u"しますか？"));
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w4 + w0 + w2 + w3));
    QTest::mouseClick(header0->viewport(), Qt::LeftButton, {},
                      QPoint(header0->sectionViewportPosition(0) + 10, header0->height() / 2));
    // Sorted by "ca\u0301" < "cảm ơn" < "một" < "ăn" (folded).
    QCOMPARE(fileBytes("My Words.utx"), BookFile(header + w3 + w2 + w0 + w4));
    // Sorting rewrites the file and renumbers column 1 from 1.
    QCOMPARE(cell(0, 1), QStringLiteral("1"));

    // Switch the direction with the book open.
    const int bookRow = bookRowOf(QStringLiteral("My Words.utx"));
    // Switching direction swaps columns 0 and 4 together with their widths: column 4, widened by
    // 30, comes back as column 0 with that width. The word selection is cleared and ModWord turns
    // off, while the book row stays selected.
    const int width0 = wordList()->columnWidth(0), width4 = wordList()->columnWidth(4);
    wordList()->setColumnWidth(4, width4 + 30);
    QTest::mouseClick(Find<QRadioButton>(m_frm.get(), "DirectionJF"), Qt::LeftButton);
    QVERIFY(!m_frm->settings().EiwaFlg);
    QCOMPARE(wordList()->columnWidth(0), width4 + 30);
    QCOMPARE(wordList()->columnWidth(4), width0);
    QCOMPARE(wordList()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("日本語"));
    QCOMPARE(wordList()->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("ベトナム語"));
    QCOMPARE(cell(0, 0), QStringLiteral("歌"));
    QCOMPARE(cell(0, 4), QStringLiteral("ca\u0301"));
    QCOMPARE(page()->selectedRow(), std::nullopt);
    QCOMPARE(bookList()->selectionModel()->selectedRows().value(0).row(), bookRow);
    QVERIFY(!action("ModWord")->isEnabled());

    // Change the title and the question type; the file name stays.
    WhenShown<TNewFrm>([](TNewFrm* d) {
        // For an open book the dialog is prefilled, its main button reads as an update and focus
        // starts on Cancel. Choosing type 1 rewrites the third header line and the heading of
        // column 2. The book list then shows the new title and the short form FB instead of VB.
        QCOMPARE(Find<QLineEdit>(d, "TitleEdit")->text(), QStringLiteral("My Words"));
        QCOMPARE(Find<QPushButton>(d, "MainBtn")->text(), QStringLiteral("更 新"));
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(d, "CancelBtn"));
        Find<QLineEdit>(d, "TitleEdit")->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(Find<QRadioButton>(d, "TypeRadio1"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(d, "MainBtn"), Qt::LeftButton);
    });
    action("ChangeProp")->trigger();
    QCOMPARE(fileBytes("My Words.utx"),
             BookFile(u"Renamed\r\nG1\r\n空欄補充\r\n" + w3 + w2 + w0 + w4));
    QTRY_COMPARE(page()->book().fileName(), std::u16string(u"My Words.utx"));
    QCOMPARE(wordList()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("問題文"));
    const int renamedRow = bookRowOf(QStringLiteral("My Words.utx"));
    QCOMPARE(bookList()->model()->index(renamedRow, 0).data().toString(),
             QStringLiteral("Renamed"));
    QCOMPARE(bookList()->model()->index(renamedRow, 4).data().toString(), QStringLiteral("FB"));
    QCOMPARE(m_frm->statusBar()->findChild<QLabel*>("StatusSize")->text(),
             QStringLiteral("●ﾀｲﾄﾙ : [Renamed]"));

    // The next create preselects the type chosen last.
    WhenShown<TNewFrm>([](TNewFrm* d) {
        // The type chosen last is remembered for the next new book.
        QVERIFY(Find<QRadioButton>(d, "TypeRadio1")->isChecked());
        d->reject();
    });
    action("NewWB")->trigger();
}

void WordBookPageTest::resultColoursFollowTheMark() {
    // The four words carry the marks "0", "1", none and "2". "0" and "1" each get a colour of
    // their own, while the empty and "2" marks share the third colour.
    test::WriteBytes(
        folder() / "marks.utx",
        BookFile(u"Marks\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"0\"\r\n"
                 u"\"b\",\"\",\"\",\"y\",\"\",\"1\"\r\n\"c\",\"\",\"\",\"z\",\"\",\"\"\r\n"
                 u"\"d\",\"\",\"\",\"w\",\"\",\"2\"\r\n"));
    start();
    openBook(u"marks.utx");
    // The selection highlight would hide the row colour, so the selection is cleared and its
    // removal awaited first.
    wordList()->clearSelection();
    QTRY_VERIFY(!wordList()->selectionModel()->hasSelection());
    const QImage image = wordList()->viewport()->grab().toImage();
    // Samples 6 px inside the right edge of column 2 at mid-row. The coordinates are scaled by the
    // image's device pixel ratio because the grab is in device pixels.
    const int x = wordList()->columnViewportPosition(2) + wordList()->columnWidth(2) - 6;
    const QColor expected[] = {QColor(255, 250, 240), QColor(175, 238, 238), QColor(255, 252, 246),
                               QColor(255, 252, 246)};
    for (int row = 0; row < 4; ++row) {
        const int y = wordList()->rowViewportPosition(row) + wordList()->rowHeight(row) / 2;
        QCOMPARE(image.pixelColor(x * image.devicePixelRatio(), y * image.devicePixelRatio()),
                 expected[row]);
    }
    // Rows are 28 px at the normal font size.
    QCOMPARE(wordList()->rowHeight(0), 28);

    // Moving keeps the mark (and so the colour); with memorisation off the
    // next save writes every mark empty.
    selectWord(1);
    // Index 0 is destination 1, so "b" moves to the front. Its line is searched for without the
    // first two bytes (the byte order mark that BookFile adds), and it still carries mark "1"; the
    // open book agrees.
    WhenShown<TMoveFrm>([](TMoveFrm* d) {
        Find<QComboBox>(d, "DestinationBox")->setCurrentIndex(0);
        d->MoveBtnClick();
    });
    action("MoveWord")->trigger();
    QVERIFY(fileBytes("marks.utx").find(BookFile(u"\"b\",\"\",\"\",\"y\",\"\",\"1\"").substr(2)) !=
            std::string::npos);
    QCOMPARE(page()->book().words()[0].Sub, std::u16string(u"1"));
}

void WordBookPageTest::registrationValidatesAndPrefills() {
    test::WriteBytes(folder() / "v.utx", BookFile(u"V\r\nG\r\n単語理解\r\n"));
    // The interface is English and RegClearFlg is on. The memo's line break becomes a space when
    // it prefills the Vietnamese field, and focus goes to the meaning field.
    start("JpLocalFlg,0\r\nRegClearFlg,1\r\n");
    openBook(u"v.utx");
    Find<QPlainTextEdit>(m_frm.get(), "Memo1")->setPlainText(QStringLiteral("xin\nchào"));
    Find<QLineEdit>(m_frm.get(), "Edit2")->setText(QStringLiteral("q"));
    WhenShown<TRegFrm>([this](TRegFrm* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Register Word"));
        QCOMPARE(Find<QLineEdit>(d, "Edit1")->text(), QStringLiteral("xin chào"));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(d, "Edit3"));
        QCOMPARE(Find<QLabel>(d, "Label1")->text(), QStringLiteral("■Vietnamese \n (compulsory)"));
        // The empty book offers no positions.
        QVERIFY(Find<QComboBox>(d, "PositionBox")->count() == 0);
        QVERIFY(d->width() >= 640 && d->height() == 550);
        // Missing meaning: a warning, nothing stored, the dialog stays open.
        QTest::keyClick(d, Qt::Key_F4);
        QVERIFY(d->isVisible());
        QCOMPARE(m_fake.dialogs.shown.back().text,
                 std::u16string(u"It is necessary to input Vietnamese and English."));
        QCOMPARE(m_fake.dialogs.shown.back().kind, MessageKind::Warning);
        // The spaces are trimmed on save. The type line is written under its English name because
        // the interface is English.
        Find<QLineEdit>(d, "Edit3")->setText(QStringLiteral(" hello "));
        d->resize(700, 600);
        QTest::keyClick(d, Qt::Key_F4);
        QVERIFY(!d->isVisible());
    });
    action("RegWord")->trigger();
    QCOMPARE(
        fileBytes("v.utx"),
        BookFile(
            u"V\r\nG\r\nVocabulary_Building\r\n\"xin chào\",\"\",\"\",\"hello\",\"\",\"\"\r\n"));
    // Register Clear empties both areas of the main window.
    QVERIFY(Find<QPlainTextEdit>(m_frm.get(), "Memo1")->toPlainText().isEmpty());
    QVERIFY(Find<QLineEdit>(m_frm.get(), "Edit2")->text().isEmpty());
    // The geometry is remembered for the next opening.
    const QRect remembered = m_frm->wordBookPage()->dialogMemory().regGeometry;
    QCOMPARE(remembered.size(), QSize(700, 600));
    WhenShown<TRegFrm>([remembered](TRegFrm* d) {
        QCOMPARE(d->geometry(), remembered);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(d, "Edit1"));
        d->reject();
    });
    action("RegWord")->trigger();
}

void WordBookPageTest::failedSaveKeepsFileAndList() {
    const std::string original =
        BookFile(u"F\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n");
    test::WriteBytes(folder() / "f.utx", original);
    start();
    openBook(u"f.utx");
    {
        // The limit equals the old file's size, so the longer new content cannot be written. The
        // scope lifts the limit before the next step.
        test::FileSizeLimit limit(static_cast<long>(original.size()));
        registerWord(QStringLiteral("một từ dài"), QStringLiteral("a long word"));
    }
    // The failed save leaves the file's bytes and the list's one row as they were, and shows a
    // warning naming the cause.
    QCOMPARE(fileBytes("f.utx"), original);
    QCOMPARE(wordList()->model()->rowCount(), 1);
    QCOMPARE(m_fake.dialogs.shown.back().kind, MessageKind::Warning);
    QVERIFY(m_fake.dialogs.shown.back().text.starts_with(u"単語帳を保存できませんでした。"));
    // The cause in the interface language, the system's text as a detail line.
    QVERIFY(m_fake.dialogs.shown.back().text.find(
                u"\r\nファイルが大きすぎます。\r\n(cannot write ") != std::u16string::npos);

    // A book the user protected is not replaced either, and the message says why.
    std::filesystem::permissions(folder() / "f.utx", std::filesystem::perms::owner_read);
    registerWord(QStringLiteral("hai"), QStringLiteral("two"));
    QCOMPARE(fileBytes("f.utx"), original);
    QCOMPARE(wordList()->model()->rowCount(), 1);
    QVERIFY(m_fake.dialogs.shown.back().text.find(u"\r\nファイルまたはフォルダへの書き込み権限があ"
                                                  u"りません。\r\n(the file is read-only: ") !=
            std::u16string::npos);
}

void WordBookPageTest::sortNeedsConfirmationAndSkipsTheNoColumn() {
    const std::string original =
        BookFile(u"S\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"B\",\"\"\r\n"
                 u"\"b\",\"\",\"\",\"y\",\"a\",\"\"\r\n");
    test::WriteBytes(folder() / "s.utx", original);
    start();
    openBook(u"s.utx");
    QHeaderView* header = wordList()->horizontalHeader();
    auto clickHeader = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    };
    const size_t asked = m_fake.dialogs.shown.size();
    // Column 1, the word number, does not sort and asks nothing.
    clickHeader(1); // No: nothing at all
    QCOMPARE(m_fake.dialogs.shown.size(), asked);
    // Declining the confirmation leaves the file untouched, and the column's direction does not
    // advance, so the next accepted click still sorts descending.
    m_fake.dialogs.answers.push_back(MessageButton::No);
    clickHeader(5);
    QCOMPARE(fileBytes("s.utx"), original);
    clickHeader(5); // still the first sort of that column: descending, no case folding
    // Without case folding, "a" (0x61) sorts above "B" (0x42): descending puts "a" first, and the
    // next click, ascending, puts "B" first.
    QCOMPARE(cell(0, 5), QStringLiteral("a"));
    clickHeader(5);
    QCOMPARE(cell(0, 5), QStringLiteral("B"));
}

void WordBookPageTest::moveOffersOnlyRealDestinations() {
    test::WriteBytes(folder() / "m.utx",
                     BookFile(u"M\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"
                              u"\"b\",\"\",\"\",\"y\",\"\",\"\"\r\n"));
    start();
    openBook(u"m.utx");
    // Move needs a selected word.
    QVERIFY(!action("MoveWord")->isEnabled());
    selectWord(0);
    QVERIFY(action("MoveWord")->isEnabled());
    WhenShown<TMoveFrm>([](TMoveFrm* d) {
        // With two words, moving word 1 before word 1 or before word 2 leaves it where it is, so
        // no destination is offered and Move stays off. Word 2 has only destination 1.
        QCOMPARE(Find<QComboBox>(d, "DestinationBox")->count(), 0);
        QVERIFY(!Find<QPushButton>(d, "MoveBtn")->isEnabled());
    });
    action("MoveWord")->trigger();
    selectWord(1);
    WhenShown<TMoveFrm>([](TMoveFrm* d) {
        auto* box = Find<QComboBox>(d, "DestinationBox");
        QCOMPARE(box->count(), 1);
        box->setCurrentIndex(0);
        QTest::mouseClick(Find<QPushButton>(d, "MoveBtn"), Qt::LeftButton);
    });
    action("MoveWord")->trigger();
    // The moved word is first and stays selected.
    QCOMPARE(cell(0, 0), QStringLiteral("b"));
    QCOMPARE(page()->selectedRow(), std::optional<int>(0));
}

void WordBookPageTest::deletingTheOnlyWordLeavesTheHeader() {
    test::WriteBytes(folder() / "d.utx",
                     BookFile(u"D\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    openBook(u"d.utx");
    selectWord(0);
    WhenShown<TDelFrm>([](TDelFrm* d) {
        // Focus starts on Cancel.
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(d, "CancelBtn"));
        QTest::mouseClick(Find<QPushButton>(d, "DelBtn"), Qt::LeftButton);
    });
    action("DelWord")->trigger();
    // The header survives, the count goes to 0 and the status text ends with the total "[0]".
    QCOMPARE(fileBytes("d.utx"), BookFile(u"D\r\nG\r\n単語理解\r\n"));
    QCOMPARE(bookList()->model()->index(bookRowOf(QStringLiteral("d.utx")), 3).data().toInt(), 0);
    QVERIFY(m_frm->statusBar()
                ->findChild<QLabel*>("StatusInfo")
                ->text()
                .endsWith(QStringLiteral("…[0]")));
}

void WordBookPageTest::deletingAWordLeavesNoWordSelected() {
    test::WriteBytes(folder() / "d.utx",
                     BookFile(u"D\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"
                              u"\"b\",\"\",\"\",\"y\",\"\",\"\"\r\n"));
    start();
    openBook(u"d.utx");
    selectWord(0);
    WhenShown<TDelFrm>(
        [](TDelFrm* d) { QTest::mouseClick(Find<QPushButton>(d, "DelBtn"), Qt::LeftButton); });
    action("DelWord")->trigger();
    QCOMPARE(fileBytes("d.utx"),
             BookFile(u"D\r\nG\r\n単語理解\r\n\"b\",\"\",\"\",\"y\",\"\",\"\"\r\n"));
    // The word that moved up into the deleted place is not taken for the next delete.
    QCOMPARE(page()->selectedRow(), std::optional<int>());
    // Each word action that needs a selection stays off until a word is chosen again.
    for (const char* name : {"DelWord", "ModWord", "MoveWord"})
        QVERIFY2(!action(name)->isEnabled(), name);
}

// A folder of large books must not hold the window's first frame back: the
// list is read right after it, unasked.
void WordBookPageTest::bookListFollowsTheFirstFrame() {
    test::WriteBytes(folder() / "a.utx",
                     BookFile(u"A\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    // The window is only shown here, without finishStart(), so the list must come from the page
    // itself after the first frame.
    m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
    m_frm->show();
    QVERIFY(page()->folderDown(2));
    // Nothing is listed before the event loop runs; QTRY lets it run until the single book appears
    // and the status total reads 1.
    QCOMPARE(bookList()->model()->rowCount(), 0);
    QTRY_COMPARE(bookList()->model()->rowCount(), 1);
    QVERIFY(m_frm->statusBar()->findChild<QLabel*>("StatusInfo")->text().endsWith(u"…[1]"));
}

// What needs the list before it was read reads it first.
void WordBookPageTest::choosingABookBeforeTheFirstFrameListsFirst() {
    test::WriteBytes(folder() / "a.utx",
                     BookFile(u"A\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
    m_frm->show();
    // SelectBookByFile reads the folder on the spot, so the row is there at once, while opening
    // still waits for the panel.
    QVERIFY(page()->SelectBookByFile(u"a.utx"));
    QCOMPARE(bookList()->model()->rowCount(), 1);
    QTRY_COMPARE(page()->book().fileName(), std::u16string(u"a.utx")); // after the panel's slide
}

void WordBookPageTest::bookListCountsLinesAndSortsByGroup() {
    // a.utx has one word and two blank lines, so its count is 3. bad.utx has only two lines and is
    // left out, leaving three rows. c.utx names its type in English and is still listed.
    test::WriteBytes(
        folder() / "a.utx",
        BookFile(u"A\r\nG1\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n\r\n\r\n"));
    test::WriteBytes(folder() / "b.utx", BookFile(u"B\r\nG2\r\n作文問題\r\n"));
    test::WriteBytes(folder() / "c.utx", BookFile(u"C\r\nG0\r\nFill_in_the_Blank\r\n"));
    test::WriteBytes(folder() / "bad.utx", BookFile(u"only two\r\nlines\r\n"));
    start();
    QAbstractItemModel* m = bookList()->model();
    QCOMPARE(m->rowCount(), 3);
    // The list starts sorted by group descending, G2 first. A click on the group heading sorts it
    // ascending, G0 first, and WBMenuSFlg reads false afterwards.
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("G2")); // descending at start
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("CO"));
    QCOMPARE(m->index(1, 3).data().toInt(), 3); // blank lines count
    QVERIFY(m_frm->statusBar()
                ->findChild<QLabel*>("StatusInfo")
                ->text()
                .startsWith(QStringLiteral("●単語帳ﾌｫﾙﾀﾞ: ")));
    QVERIFY(m_frm->statusBar()
                ->findChild<QLabel*>("StatusInfo")
                ->text()
                .endsWith(QStringLiteral("…[3]")));
    QHeaderView* header = bookList()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("G0"));
    QVERIFY(!m_frm->settings().WBMenuSFlg);
    // Opening the book drops the blank lines from the list, not from the count.
    openBook(u"a.utx");
    // Normal-font row heights are 28 in the word list and 22 in the book list.
    QCOMPARE(wordList()->model()->rowCount(), 1);
    QCOMPARE(wordList()->rowHeight(0), 28);
    QCOMPARE(bookList()->rowHeight(0), 22);
}

void WordBookPageTest::raisingTheDownFolderButtonKeepsTheBook() {
    test::WriteBytes(folder() / "f.utx",
                     BookFile(u"F\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    openBook(u"f.utx");
    auto button = [this](int kind) {
        return Find<QToolButton>(m_frm.get(), QStringLiteral("FolderBtn%1").arg(kind).toLatin1());
    };
    // The page starts in folder 2 with its button down. Clicking that button raises it but keeps
    // the book, the list and CFIndex.
    QVERIFY(button(2)->isChecked());
    QTest::mouseClick(button(2), Qt::LeftButton); // raise the down button
    QVERIFY(!button(2)->isChecked());
    QCOMPARE(page()->book().fileName(), std::u16string(u"f.utx"));
    QCOMPARE(bookList()->model()->rowCount(), 1);
    QCOMPARE(m_frm->settings().CFIndex, 2);

    // Another folder button lists that folder, which is empty, closes the open book and takes
    // CFIndex. Clicking button 2 again lists its book.
    QTest::mouseClick(button(0), Qt::LeftButton); // another folder: listed, book closed
    QVERIFY(button(0)->isChecked());
    QVERIFY(!button(2)->isChecked());
    QCOMPARE(m_frm->settings().CFIndex, 0);
    QVERIFY(!page()->book().isOpen());
    QCOMPARE(bookList()->model()->rowCount(), 0);
    QTest::mouseClick(button(2), Qt::LeftButton);
    QVERIFY(!button(0)->isChecked());
    QCOMPARE(bookList()->model()->rowCount(), 1);
}

void WordBookPageTest::doubleClickCopiesIntoTheInputAreas() {
    test::WriteBytes(
        folder() / "k.utx",
        BookFile(u"K\r\nG\r\n単語理解\r\n\"xin#$0Dchào\",\"sin\",\"シン\",\"x\",\"\",\"\"\r\n"));
    // With ResetInputFlg off, the text is inserted at the cursor, and the stored #$0D comes back
    // as a line break: "a" + "xin\nchào" + "b".
    start("ResetInputFlg,0\r\nKanaFlg,0\r\n");
    openBook(u"k.utx");
    auto* memo = Find<QPlainTextEdit>(m_frm.get(), "Memo1");
    memo->setPlainText(QStringLiteral("ab"));
    QTextCursor c = memo->textCursor();
    c.setPosition(1);
    memo->setTextCursor(c);
    const QRect r = wordList()->visualRect(wordList()->model()->index(0, 2));
    QTest::mouseClick(wordList()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(wordList()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(memo->toPlainText(), QStringLiteral("axin\nchàob"));
    // With KanaFlg off, Edit2 gets the word's second field, "sin".
    QCOMPARE(Find<QLineEdit>(m_frm.get(), "Edit2")->text(), QStringLiteral("sin"));
    // With Reset Input ticked the whole text is replaced.
    Find<QCheckBox>(m_frm.get(), "ResetInputCheck")->click();
    QVERIFY(m_frm->settings().ResetInputFlg);
    QTest::mouseDClick(wordList()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(memo->toPlainText(), QStringLiteral("xin\nchào"));
}

void WordBookPageTest::newBookNeedsATitleAndStaysOpenOnCancel() {
    start();
    WhenShown<TNewFrm>([this](TNewFrm* d) {
        // A title of spaces only is refused with a message, and the dialog stays open.
        Find<QLineEdit>(d, "TitleEdit")->setText(QStringLiteral("   "));
        d->MainBtnClick();
        QVERIFY(d->isVisible());
        QCOMPARE(m_fake.dialogs.shown.back().text,
                 std::u16string(u"単語帳を作るにはタイトル名は必要です。"));
        Find<QLineEdit>(d, "TitleEdit")->setText(QStringLiteral("T"));
        // No file answer is queued, so the fake's save dialog returns none. Nothing is written,
        // and the folder field shows the book folder.
        d->MainBtnClick(); // the save dialog is cancelled: nothing written, still open
        QVERIFY(d->isVisible());
        QCOMPARE(Find<QLineEdit>(d, "FolderEdit")->text(),
                 QString::fromStdString(folder().string()));
    });
    action("NewWB")->trigger();
    QVERIFY(fs::is_empty(folder()));
}

void WordBookPageTest::deleteBookAsksInJapanese() {
    test::WriteBytes(folder() / "x.utx", BookFile(u"X\r\nG\r\n単語理解\r\n"));
    start("JpLocalFlg,0\r\n");
    openBook(u"x.utx");
    // The interface is English, yet the delete question is in Japanese. The queued No keeps the
    // file, and the box is placed at the window's messageBoxPosition().
    m_fake.dialogs.answers.push_back(MessageButton::No);
    action("DelWB")->trigger();
    QVERIFY(fs::exists(folder() / "x.utx"));
    QCOMPARE(m_fake.dialogs.shown.back().text,
             std::u16string(u"■単語帳タイトル： [X]\r\n■ファイル名：　　\"x.utx\"\r\n\r\n"
                            u"この単語帳を削除しますがよろしいですか？"));
    QCOMPARE(m_fake.dialogs.shown.back().position, std::optional(m_frm->messageBoxPosition()));
    // No answer is queued now, and the fake's default lets the delete go ahead: the file, its row
    // and the open book are gone, and DelWB turns off.
    action("DelWB")->trigger();
    QVERIFY(!fs::exists(folder() / "x.utx"));
    QCOMPARE(bookList()->model()->rowCount(), 0);
    QVERIFY(!page()->book().isOpen());
    QVERIFY(!action("DelWB")->isEnabled());
}

void WordBookPageTest::menuPanelSlidesAndOpensTheBookAtTheEnd() {
    test::WriteBytes(folder() / "p.utx",
                     BookFile(u"P\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    auto* panel = Find<QWidget>(m_frm.get(), "WBMenuPanel");
    auto* door = Find<QToolButton>(m_frm.get(), "DoorBtn");
    // Open, the panel is 400 px wide; collapsed, it is 45 px and still shows the door button.
    QCOMPARE(panel->width(), 400);
    QCOMPARE(door->text(), QStringLiteral("→"));
    const QRect r = bookList()->visualRect(bookList()->model()->index(0, 0));
    // The click starts the slide, and the book opens on the slide's last tick. Then the door arrow
    // turns and the book list and folder controls are hidden.
    QTest::mouseClick(bookList()->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(!page()->book().isOpen()); // opens when the slide ends
    QTRY_COMPARE(panel->width(), 45);
    QTRY_VERIFY(page()->book().isOpen()); // the slide's last tick opens the book
    QCOMPARE(door->text(), QStringLiteral("←"));
    QVERIFY(door->geometry().right() < 45 && door->isVisible());
    // A screenshot is saved only when MIRAKU_SHOT_DIR is set.
    if (const char* shots = std::getenv("MIRAKU_SHOT_DIR"))
        Find<QWidget>(m_frm.get(), "WordBookPage")
            ->grab()
            .save(QString::fromLocal8Bit(shots) + QStringLiteral("/wordbook-collapsed.png"));
    QVERIFY(page()->book().isOpen());
    for (const char* name : {"NewWBBtn", "ListView2", "FolderBtn0", "CollapseCheck", "DirectionFJ"})
        QVERIFY2(Find<QWidget>(m_frm.get(), name)->isHidden(), name);
    // Closing the book slides the panel open again and clears the row.
    action("CloseWB")->trigger();
    QTRY_COMPARE(panel->width(), 400);
    QVERIFY(bookList()->isVisible());
    QVERIFY(bookList()->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!wordList()->isEnabled());
    // Without the collapse box a click opens at once.
    Find<QCheckBox>(m_frm.get(), "CollapseCheck")->setChecked(false);
    QTest::mouseClick(bookList()->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(page()->book().isOpen());
    QCOMPARE(panel->width(), 400);
}

void WordBookPageTest::reSortingKeepsTheHighlightOnTheOpenBook() {
    // Three books share one title and sit in groups G1 to G3; the starting descending order puts
    // bG3 first.
    for (const char* g : {"G1", "G2", "G3"})
        test::WriteBytes(folder() / (std::string("b") + g + ".utx"),
                         BookFile(u"T\r\n" + Utf8ToUtf16(g) + u"\r\n単語理解\r\n"));
    start();
    auto* panel = Find<QWidget>(m_frm.get(), "WBMenuPanel");
    auto* door = Find<QToolButton>(m_frm.get(), "DoorBtn");
    const QRect first = bookList()->visualRect(bookList()->model()->index(0, 0));
    QTest::mouseClick(bookList()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(page()->book().fileName(), std::u16string(u"bG3.utx")); // descending at start
    // The door opens the panel again with the book still open.
    QTest::mouseClick(door, Qt::LeftButton);
    QTRY_COMPARE(panel->width(), 400);
    QHeaderView* header = bookList()->horizontalHeader();
    const auto highlighted = [this] {
        const QModelIndexList rows = bookList()->selectionModel()->selectedRows(1);
        return rows.size() == 1 ? rows.front().data().toString() : QString();
    };
    // Each header click reverses the order, yet the highlight and the current row stay on bG3. A
    // third click and closing the panel keep both.
    for (int sort = 0; sort < 2; ++sort) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, 5));
        QCOMPARE(highlighted(), QStringLiteral("bG3.utx"));
        QCOMPARE(bookList()->currentIndex().row(), bookRowOf(QStringLiteral("bG3.utx")));
    }
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    QTest::mouseClick(door, Qt::LeftButton);
    QTRY_COMPARE(panel->width(), 45);
    QCOMPARE(page()->book().fileName(), std::u16string(u"bG3.utx"));
    QCOMPARE(highlighted(), QStringLiteral("bG3.utx"));
}

void WordBookPageTest::enterPressesTheDefaultButton() {
    start();
    m_fake.dialogs.fileAnswers.push_back(folder() / "e.utx");
    WhenShown<TNewFrm>([](TNewFrm* d) {
        auto* title = Find<QLineEdit>(d, "TitleEdit");
        title->setText(QStringLiteral("E"));
        // Return in the title field presses the default button, and the keypad Enter in the
        // meaning field registers the word.
        QTest::keyClick(title, Qt::Key_Return);
    });
    action("NewWB")->trigger();
    QTRY_COMPARE(page()->book().fileName(), std::u16string(u"e.utx"));
    WhenShown<TRegFrm>([](TRegFrm* d) {
        Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("một"));
        auto* meaning = Find<QLineEdit>(d, "Edit3");
        meaning->setText(QStringLiteral("一"));
        QTest::keyClick(meaning, Qt::Key_Enter);
    });
    action("RegWord")->trigger();
    QCOMPARE(page()->book().words().size(), size_t(1));
}

void WordBookPageTest::statusBarElidesKeepingTheFolderAndTotal() {
    test::WriteBytes(folder() / "t.utx",
                     BookFile(u"A word-book title far too long for its place in the status "
                              u"bar\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    openBook(u"t.utx");
    for (const char* name : {"StatusSize", "StatusInfo"}) {
        auto* label = Find<TElidedLabel>(m_frm.get(), name);
        // StatusInfo is narrowed so it must elide. Each label shows less than its text, fits its
        // width and keeps its first 6 characters. StatusSize loses its end, while StatusInfo keeps
        // the end of the folder path and the total.
        if (QString::fromLatin1(name) == QStringLiteral("StatusInfo"))
            label->setFixedWidth(220); // narrower than any real folder path
        const QString shown = label->shownText();
        QVERIFY2(shown != label->text(), name);
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QVERIFY(shown.startsWith(label->text().left(6)));
    }
    QVERIFY(Find<TElidedLabel>(m_frm.get(), "StatusSize")->shownText().endsWith(u'…'));
    QVERIFY(Find<TElidedLabel>(m_frm.get(), "StatusInfo")
                ->shownText()
                .endsWith(QStringLiteral("/bookS…[1]")));
}

void WordBookPageTest::smallFontShrinksTheRows() {
    test::WriteBytes(folder() / "s.utx",
                     BookFile(u"S\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    openBook(u"s.utx");
    // The small font takes the word rows from 28 to 24 px and the book rows from 22 to 17 px, with
    // the book list font 2 px below the window's.
    Find<QCheckBox>(m_frm.get(), "SmallFontCheck")->click();
    QVERIFY(m_frm->settings().SmallFontFlg);
    QCOMPARE(wordList()->rowHeight(0), 24);
    QCOMPARE(bookList()->rowHeight(0), 17);
    QCOMPARE(bookList()->font().pixelSize(), m_frm->font().pixelSize() - 2);
}

void WordBookPageTest::editRequestOpensWordN() {
    test::WriteBytes(folder() / "e.utx",
                     BookFile(u"Edit me\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"1\"\r\n"
                              u"\"b\",\"\",\"\",\"y\",\"n\",\"1\"\r\n"));
    start();
    WhenShown<TRegFrm>([](TRegFrm* d) {
        QCOMPARE(Find<QLineEdit>(d, "Edit1")->text(), QStringLiteral("b"));
        Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("bê"));
        QTest::mouseClick(Find<QPushButton>(d, "MainBtn"), Qt::LeftButton);
    });
    // The book is found by its title, "Edit me", and word 2 opens in the modify dialog. An unknown
    // title returns false and opens nothing.
    QVERIFY(page()->EditWordOfBook(u"Edit me", true, 2));
    // Modify keeps the result mark.
    QCOMPARE(fileBytes("e.utx"),
             BookFile(u"Edit me\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"1\"\r\n"
                      u"\"bê\",\"\",\"\",\"y\",\"n\",\"1\"\r\n"));
    QVERIFY(!page()->EditWordOfBook(u"no such book", true, 1));
}

void WordBookPageTest::registrationStopsAPendingWordCall() {
    test::WriteBytes(folder() / "c.utx",
                     BookFile(u"C\r\nG\r\n単語理解\r\n\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"));
    start();
    openBook(u"c.utx");
    auto* callTimer = Find<QTimer>(m_frm.get(), "CallTimer");
    // startWordCall starts CallTimer; opening the register dialog must stop it.
    m_frm->startWordCall(5, 0); // waits for a book of five words
    QVERIFY(callTimer->isActive());
    bool shown = false;
    WhenShown<TRegFrm>([&](TRegFrm*) { shown = true; });
    action("RegWord")->trigger();
    QVERIFY(shown);
    QVERIFY(!callTimer->isActive());
}

void WordBookPageTest::questionTypeShapesTheDialogAndLayouts() {
    // In this type's book, column 2 is headed as the question. Edit2's text prefills the dialog's
    // Memo1, and the dialog's Edit2 is hidden.
    test::WriteBytes(folder() / "q.utx", BookFile(u"Q\r\nG\r\n空欄補充\r\n"));
    start();
    openBook(u"q.utx");
    QCOMPARE(wordList()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("問題文"));
    Find<QLineEdit>(m_frm.get(), "Edit2")->setText(QStringLiteral("Tôi ___ sinh viên."));
    WhenShown<TRegFrm>([this](TRegFrm* d) {
        auto* memo = Find<QPlainTextEdit>(d, "Memo1");
        QVERIFY(memo->isVisible());
        QVERIFY(!Find<QLineEdit>(d, "Edit2")->isVisible());
        QCOMPARE(memo->height(), 83);
        QCOMPARE(Find<QPlainTextEdit>(d, "Memo2")->height(), 87);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Tôi ___ sinh viên."));
        // The engine button stands beside the kana field for this type.
        auto* kana = Find<QLineEdit>(d, "Edit4");
        QCOMPARE(Find<TScriptButton>(d, "MirakuBtn")->geometry().left(),
                 kana->geometry().right() + 2);
        QCOMPARE(Find<TScriptButton>(d, "MirakuBtn")->toolTip(), QStringLiteral("F7 Key"));
        // Entering fields switches the keyboard layout.
        m_fake.keyboard.activations.clear();
        memo->setFocus();
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn"));
        Find<QLineEdit>(d, "Edit3")->setFocus();
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"us"));
        // F3: number mode on, the memo re-entered takes the start layout.
        memo->setFocus();
        QTest::keyClick(d, Qt::Key_F3);
        QVERIFY(m_frm->numberMode());
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"us"));
        QTest::keyClick(d, Qt::Key_F3);
        QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn"));
        // The pad types into the memo last entered.
        auto* pad = Find<TLang_Tabs>(d, "LangTabs")->Lower();
        memo->moveCursor(QTextCursor::End);
        // Pad key 1 adds "ă" at the end of the memo that last had focus.
        QTest::mouseClick(pad->KeyBtn(1), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Tôi ___ sinh viên.ă"));
        // The memo's line break is stored as #$0D in the word's second field.
        memo->setPlainText(QStringLiteral("Tôi ___\nsinh viên."));
        Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("là"));
        Find<QLineEdit>(d, "Edit3")->setText(QStringLiteral("です"));
        // An empty book: Insert puts the word first.
        QTest::mouseClick(Find<QPushButton>(d, "InsertBtn"), Qt::LeftButton);
    });
    action("RegWord")->trigger();
    QCOMPARE(fileBytes("q.utx"),
             BookFile(u"Q\r\nG\r\n空欄補充\r\n"
                      u"\"là\",\"Tôi ___#$0Dsinh viên.\",\"\",\"です\",\"\",\"\"\r\n"));
    QCOMPARE(m_fake.keyboard.active, std::u16string(u"vn")); // closing switches to Vietnamese
}

/// Opens the shipped sample book under both interface languages and saves
/// what the user sees into $MIRAKU_SHOT_DIR when that is set.
void WordBookPageTest::sampleBookScreenshots() {
    // This slot fails rather than skips without MIRAKU_SOURCE_DATA, since it opens the sample book
    // found under that folder.
    const char* source = std::getenv("MIRAKU_SOURCE_DATA");
    QVERIFY(source);
    const fs::path sample = fs::path(source) / "Shelf" / "Class0" / "bookS" / "Basic_Words.utx";
    QVERIFY(fs::exists(sample));
    fs::copy_file(sample, folder() / "Basic_Words.utx");
    const QStringList latin = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    // Font substitutions let the families the program asks for render with other installed fonts.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), latin);
    QFont::insertSubstitutions(QStringLiteral("メイリオ"), {QStringLiteral("Noto Sans CJK JP")});
    const char* shots = std::getenv("MIRAKU_SHOT_DIR");
    for (const char* language : {"1", "0"}) {
        // The settings fix the window's size and place so every pass draws the same area; the
        // collapse box is then unticked so the book opens without the slide.
        start(std::string("JpLocalFlg,") + language +
              "\r\nMainWidth,1000\r\nMainHeight,760\r\n"
              "MainLeft,10\r\nMainTop,10\r\n");
        Find<QCheckBox>(m_frm.get(), "CollapseCheck")->setChecked(false);
        openBook(u"Basic_Words.utx");
        QVERIFY(wordList()->model()->rowCount() > 0);
        selectWord(1);
        QTRY_VERIFY(page()->selectedRow() == 1);
        const QImage page = Find<QWidget>(m_frm.get(), "WordBookPage")->grab().toImage();
        QVERIFY(!page.isNull());
        // The dialogs are opened and grabbed only when MIRAKU_SHOT_DIR names a folder.
        if (shots) {
            const QString dir = QString::fromLocal8Bit(shots);
            page.save(dir + QStringLiteral("/wordbook-%1.png").arg(QLatin1String(language)));
            m_frm->grab().save(dir +
                               QStringLiteral("/mainwindow-%1.png").arg(QLatin1String(language)));
            WhenShown<TRegFrm>([dir, language](TRegFrm* d) {
                test::RunPendingLayouts();
                d->grab().save(dir + QStringLiteral("/regfrm-%1.png").arg(QLatin1String(language)));
            });
            action("ModWord")->trigger();
            WhenShown<TMoveFrm>([dir, language](TMoveFrm* d) {
                d->grab().save(dir +
                               QStringLiteral("/movefrm-%1.png").arg(QLatin1String(language)));
            });
            action("MoveWord")->trigger();
            WhenShown<TNewFrm>([dir, language](TNewFrm* d) {
                d->grab().save(dir + QStringLiteral("/newfrm-%1.png").arg(QLatin1String(language)));
            });
            action("ChangeProp")->trigger();
        }
        // The window is destroyed before the next pass, so that pass's start() builds a new one
        // over its own settings.
        m_frm.reset();
    }
}

// The last slot's body may follow QTEST_MAIN and the moc include because the class already
// declares it.
QTEST_MAIN(WordBookPageTest)
#include "WordBookPageTest.moc"

void WordBookPageTest::reopeningABigBookLeavesNoGrowth() {
    // A book of 100,000 words makes anything kept per word stand out against the toolkit's small
    // leftovers.
    std::u16string text = u"Big\r\nG\r\n単語理解\r\n";
    for (int i = 0; i < 100'000; ++i)
        text +=
            u"\"từ " + AsciiToUtf16(std::to_string(i)) + u"\",\"tɨ\",\"トゥ\",\"語\",\"\",\"\"\r\n";
    test::WriteBytes(folder() / "Big.utx", BookFile(text));
    start();
    openBook(u"Big.utx");
    std::size_t second = 0;
    // Openings 2 to 20 each close and reopen the book. The baseline is taken after the second
    // opening, so allocations made once during the first two openings are part of it.
    for (int open = 2; open <= 20; ++open) {
        // Closed and picked from the book list again, as a user reopens it.
        page()->CloseWB();
        QTRY_VERIFY(!page()->book().isOpen());
        openBook(u"Big.utx");
        QTRY_COMPARE(page()->book().words().size(), std::size_t(100'000));
        // The list of the book closed before is released by deferred deletes:
        // run them, so each measure sees only what the open book holds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (open == 2)
            second = HeapInUse();
    }
    QCOMPARE(page()->book().words().size(), std::size_t(100'000));
    const std::size_t twentieth = HeapInUse();
    qInfo("heap in use after the 2nd opening %zu, after the 20th %zu", second, twentieth);
    // Nothing in proportion to the book may stay behind from one opening to
    // the next: one byte a word would add 1.8 MB over the 18 openings; the
    // toolkit's own small leftovers stay well under 256 KB.
    QVERIFY2(twentieth < second + 256 * 1024,
             qPrintable(QStringLiteral("grew by %1 bytes").arg(twentieth - second)));
}
