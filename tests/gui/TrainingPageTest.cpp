// The Training page inside the main window: whole games played through the
// widgets as a user would (typing answers, Enter, Next), with the feedback,
// the verdict and its pictures, and the book on disk read after each judging.
#include "app/ui/UMainFrm.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramProfile.h"
#include "support/QtTestHelpers.h"
#include "support/TempDir.h"
#include "training/FeedbackArt.h"
#include "training/TrainingGame.h"
#include "training/ui/UQSheet.h"
#include "training/ui/UTrainingPage.h"
#include "wordbook/WordBook.h"
#include "wordbook/ui/URegFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

using namespace miraku;
namespace fs = std::filesystem;
using test::Find;

namespace {

/// Random numbers from a list, then 0.
class FixedRandom : public IRandomSource {
public:
    // Values are handed out front first, one per next() call.
    std::deque<double> values;
    double next() override {
        // Once the list is used up, every draw returns 0, which gives a known shuffle order.
        if (values.empty())
            return 0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

// Edit1 shows a question's 1-based position in this list; askedWord maps it back to the expected
// answer.
const std::u16string kWords[10] = {u"Việt", u"xin chào", u"cảm ơn", u"nghỉ ngơi", u"Hà Nội",
                                   u"tôi",  u"bạn",      u"nước",   u"mẹ",        u"sách"};

std::string BookBytes(int words) {
    // Three header lines come first: a title, a letter shown in brackets in the book list, and a
    // kind.
    std::u16string text = u"Ten words\r\nG\r\n単語理解\r\n";
    // Each word is a quoted six-field row with an empty last field. With words = 0 only the header
    // is written.
    for (int i = 0; i < words; ++i)
        text += u"\"" + kWords[i] + u"\",\"ipa\",\"kana\",\"meaning " +
                AsciiToUtf16(std::to_string(i)) + u"\",\"note\",\"\"\r\n";
    // The text is prefixed with the UTF-16LE byte order mark, as the program's files are.
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

} // namespace

class TrainingPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    DataFolders m_folders;
    FakePlatform m_fake;
    FixedRandom m_random;
    std::unique_ptr<TMainFrm> m_frm;

    // This is the word book folder that init empties and then refills with the two books.
    fs::path folder() const { return m_folders.wordBookFolder(0, 2); }
    TTrainingPage* page() const { return m_frm->trainingPage(); }
    template <class T> T* widget(const char* name) const { return Find<T>(m_frm.get(), name); }
    QString label(const char* name) const { return widget<QLabel>(name)->text(); }

    /// The results on disk, as an independent reader sees them.
    std::vector<std::u16string> resultsOnDisk() const {
        std::vector<std::u16string> marks;
        // Each word's Sub field holds its result: "0" after a right answer and "1" after a wrong
        // one, as the tests below expect.
        for (const WordEntry& w : ParseWordBook(test::ReadBytes(folder() / "ten.utx"), 1).words)
            marks.push_back(w.Sub);
        return marks;
    }

    void start() {
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        m_frm->resize(1000, 760);
        QVERIFY(test::ShowAndWait(m_frm.get()));
        // The fixed source is installed before any game starts, so shuffles and verdict draws use
        // m_random. Tab 2 is the Training page.
        page()->setRandomSource(&m_random);
        widget<QTabWidget>("PageControl1")->setCurrentIndex(2);
    }
    void chooseBook(int index) {
        auto* box = widget<QComboBox>("ComboBox3");
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand to load the book.
        emit box->activated(index);
        // START is enabled only after the curtain finishes opening, which takes timer ticks, hence
        // the QTRY wait.
        QTRY_VERIFY(widget<QPushButton>("StartBtn")->isEnabled()); // the curtain has opened
        QVERIFY(!widget<QWidget>("UpperArea")->isVisible());
    }
    /// START, then waits until the door has opened.
    void startGame() {
        auto* startButton = widget<QPushButton>("StartBtn");
        QVERIFY(startButton->isEnabled());
        QTest::mouseClick(startButton, Qt::LeftButton);
        QTRY_VERIFY(page()->doorOpen());
    }
    /// Types the answer into the answer field and presses Enter.
    void answer(const QString& text) {
        auto* memo = widget<QPlainTextEdit>("Memo3");
        memo->setFocus();
        // Each character goes out as a key event carrying its text, so letters with tone marks
        // arrive unchanged instead of being mapped to key codes.
        for (const QChar c : text) { // key events that carry Vietnamese letters and marks
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &press);
        }
        QTest::keyClick(memo, Qt::Key_Return);
    }
    std::u16string askedWord() const {
        return kWords[widget<QLineEdit>("Edit1")->text().toInt() - 1];
    }
    /// Plays one game with `right` right answers (the first ones) and waits
    /// for the verdict.
    void playGame(int right) {
        for (int q = 0; q < 10; ++q) {
            const std::u16string word = askedWord();
            // Wrong answers use "sai", which matches none of the ten words.
            answer(q < right ? QString::fromStdU16String(word) : QStringLiteral("sai"));
            // Next is pressed after each of the first nine answers only; the tenth answer leads to
            // the verdict.
            if (q < 9)
                QTest::mouseClick(widget<QPushButton>("Button2"), Qt::LeftButton);
        }
        // The verdict label appears after a delay, so the wait allows up to 3000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(widget<QLabel>("Label12")->isVisible(), 3000);
    }

private slots:
    void init() {
        m_fake = {};
        m_random.values.clear();
        m_folders = test::NewProgramProfile(m_profile);
        // Any books already in the folder are removed, so the combo box lists only the books
        // written here.
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove(entry.path());
        test::WriteBytes(folder() / "ten.utx", BookBytes(10));
        // This header-only book must not appear in the book list.
        test::WriteBytes(folder() / "empty.utx", BookBytes(0));
    }
    void cleanup() {
        m_frm.reset();
        m_profile.reset();
    }

    void wholeGameThroughTheWidgets() {
        start();
        auto* box = widget<QComboBox>("ComboBox3");
        QCOMPARE(box->count(), 1); // the header-only book is not listed
        QCOMPARE(box->itemText(0), QStringLiteral("・Ten words [G] ･･･ [単語理解] （10個）"));
        QVERIFY(!widget<QPushButton>("StartBtn")->isEnabled());
        chooseBook(0);
        QCOMPARE(label("Label6"), QStringLiteral("1"));
        startGame();
        QCOMPARE(label("Label6"), QStringLiteral("0")); // counted when the door opened

        // The first question: typed on the pad's way (decomposed tone mark) when it is Việt.
        for (int q = 0; q < 10; ++q) {
            const std::u16string word = askedWord();
            const int index = widget<QLineEdit>("Edit1")->text().toInt() - 1;
            // Next stays disabled until the current question has been judged.
            QVERIFY(!widget<QPushButton>("Button2")->isEnabled());
            if (q == 9) {
                answer(QStringLiteral("sai"));
                QCOMPARE(label("Label10"), QStringLiteral("間違い"));
                QCOMPARE(label("Label11"), QStringLiteral("残念!"));
                // A wrong answer turns the panel navy (0, 0, 128); right answers keep it black.
                QCOMPARE(widget<QWidget>("Panel12")->palette().color(QPalette::Window),
                         QColor(0, 0, 128));
                QCOMPARE(resultsOnDisk()[static_cast<size_t>(index)], std::u16string(u"1"));
                // Correcting the answer shows the right feedback; the result stays.
                widget<QPlainTextEdit>("Memo3")->clear();
                answer(QString::fromStdU16String(word));
                QCOMPARE(label("Label10"), QStringLiteral("正解!"));
                QCOMPARE(resultsOnDisk()[static_cast<size_t>(index)], std::u16string(u"1"));
            } else {
                // For Việt, ê is followed by a combining dot below (U+0323), and the surrounding
                // spaces must also be ignored for the answer to count as right.
                const QString typed = word == u"Việt" ? QStringLiteral("Viê\u0323t")
                                                      : QString::fromStdU16String(word);
                answer(QStringLiteral("  ") + typed + QStringLiteral(" "));
                QCOMPARE(label("Label10"), QStringLiteral("正解!"));
                QCOMPARE(label("Label11"), QStringLiteral("いいね"));
                QCOMPARE(widget<QWidget>("Panel12")->palette().color(QPalette::Window),
                         QColor(Qt::black));
                QCOMPARE(resultsOnDisk()[static_cast<size_t>(index)], std::u16string(u"0"));
                // Memo4 shows the correct word after judging.
                QCOMPARE(widget<QPlainTextEdit>("Memo4")->toPlainText(),
                         QString::fromStdU16String(word));
                QTest::mouseClick(widget<QPushButton>("Button2"), Qt::LeftButton);
                // Next hides the feedback for the following question.
                QVERIFY(widget<QLabel>("Label10")->isHidden());
            }
        }
        // Nine right answers out of ten give a score of 90.
        QCOMPARE(page()->game().score(), 90);
        QTRY_VERIFY_WITH_TIMEOUT(widget<QLabel>("Label12")->isVisible(), 3000);
        QCOMPARE(label("Label12"), QStringLiteral("惜しい!"));
        QCOMPARE(label("Label13"), QStringLiteral("もう1度"));
        // A score of 90 shows picture 4 for both the woman and the man.
        QCOMPARE(page()->shownPictures().woman, 4);
        QCOMPARE(page()->shownPictures().man, 4);
        QVERIFY(widget<QLabel>("WomanImage")->isVisible());

        // Exactly ten words: Next offers a retry, which closes the door.
        QTest::mouseClick(widget<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(m_fake.dialogs.shown.back().text,
                 std::u16string(u"同じ単語帳を順番を変えて最初からやります？"));
        // Answering the retry question closes the door, and START is enabled again for a new game
        // on the same book.
        QTRY_VERIFY(widget<QPushButton>("StartBtn")->isEnabled());
        QCOMPARE(label("Label6"), QStringLiteral("1"));
    }

    void verdictsForScores() {
        start();
        chooseBook(0);
        struct Case {
            int right;
            const char* upper;
            const char* lower;
            int woman, man;
        };
        // Random numbers: the shuffles take 9 each; a perfect score then draws two.
        const Case cases[] = {
            {0, "ﾁｮｯﾄ!", "怒るよ", 0, 0}, {5, "ガンバ", "復習", 2, 2}, {10, "満点!", "完璧", 5, 7}};
        for (const Case& c : cases) {
            startGame();
            // The values are queued after START, so the shuffle has already run on the zeros left
            // over from the clear.
            m_random.values = {0.1, 0.9}; // drawn only by the perfect verdict
            playGame(c.right);
            QCOMPARE(page()->game().score(), c.right * 10);
            QCOMPARE(label("Label12"), QString::fromUtf8(c.upper));
            QCOMPARE(label("Label13"), QString::fromUtf8(c.lower));
            QCOMPARE(page()->shownPictures().woman, c.woman);
            QCOMPARE(page()->shownPictures().man, c.man);
            // Mode 1: START clears the results of the game before.
            m_random.values.clear();
            QTest::mouseClick(widget<QPushButton>("Button2"), Qt::LeftButton);
            QTRY_VERIFY(widget<QPushButton>("StartBtn")->isEnabled());
        }
    }

    void callOpensTheAskedWordForEditing() {
        start();
        chooseBook(0);
        startGame();
        const std::u16string word = askedWord();
        answer(QStringLiteral("sai"));
        bool shown = false;
        // The word dialog is expected to open with the asked word in its Edit1.
        test::WhenShown<TRegFrm>([&](TRegFrm* d) {
            shown = true;
            QCOMPARE(Find<QLineEdit>(d, "Edit1")->text(), QString::fromStdU16String(word));
        });
        Find<QAction>(m_frm.get(), "ResCall")->trigger(); // F8
        QTRY_VERIFY(shown);
        // The call switches to the word book page, closes the curtain, and loads the book that was
        // being trained.
        QCOMPARE(m_frm->currentPage(), Page::WordBook);
        QVERIFY(widget<QWidget>("UpperArea")->isVisible()); // the curtain closed
        QCOMPARE(m_frm->wordBookPage()->book().fileName(), std::u16string(u"ten.utx"));
    }

    void hintShowsThePronunciationOrHides() {
        // Two words, "a" with neither pronunciation nor reading and "b" with the reading ビー, so
        // the ten questions repeat them.
        test::WriteBytes(folder() / "ten.utx",
                         "\xFF\xFE" + EncodeUtf16Le(u"H\r\nG\r\n単語理解\r\n"
                                                    u"\"a\",\"\",\"\",\"x\",\"\",\"\"\r\n"
                                                    u"\"b\",\"\",\"ビー\",\"y\",\"\",\"\"\r\n"));
        start();
        chooseBook(0);
        startGame();
        for (int q = 0; q < 10; ++q) {
            auto* hint = widget<QPushButton>("SpeedButton2");
            if (widget<QLineEdit>("Edit1")->text() == QStringLiteral("1")) {
                QVERIFY(hint->isHidden()); // neither pronunciation nor reading
            } else {
                QVERIFY(!hint->isHidden());
                QTest::mouseClick(hint, Qt::LeftButton);
                QCOMPARE(widget<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("ビー"));
            }
            // Every question is answered "a", so the game reaches its end whichever word was
            // asked.
            answer(QStringLiteral("a"));
            if (q < 9)
                QTest::mouseClick(widget<QPushButton>("Button2"), Qt::LeftButton);
        }
    }

    void enteringThePageClosesThePadPanel() {
        // start is not used, so the pad panel is opened while the input page is current, before
        // the Training tab is entered.
        m_frm = std::make_unique<TMainFrm>(m_fake.platform(), m_folders);
        m_frm->resize(1000, 760);
        QVERIFY(test::ShowAndWait(m_frm.get()));
        auto* padButton = widget<QPushButton>("PadButton");
        padButton->click();
        QTRY_VERIFY(m_frm->padPanelOpen());
        widget<QTabWidget>("PageControl1")->setCurrentIndex(2);
        // Entering the Training page closes the pad panel and disables and unchecks its button.
        QVERIFY(!m_frm->padPanelOpen());
        QVERIFY(!widget<QWidget>("PadPanel")->isVisible());
        QVERIFY(!padButton->isEnabled());
        QVERIFY(!padButton->isChecked());
    }

    /// The curtain grows the page over the emptied input area until it fills
    /// the window; leaving the page returns it to the height it had, in the
    /// layout the under-stretch option asks for.
    void curtainOpensAndCloses_data() {
        QTest::addColumn<bool>("underStretch");
        QTest::newRow("bottom layout") << false;
        QTest::newRow("stretch layout") << true;
    }
    void curtainOpensAndCloses() {
        QFETCH(bool, underStretch);
        start();
        auto* underCheck = widget<QCheckBox>("UnderStretchCheck");
        // The box is clicked only when its state differs from the row's, because each click
        // toggles it.
        if (underCheck->isChecked() != underStretch)
            underCheck->click();
        auto* pages = widget<QTabWidget>("PageControl1");
        // This is the page height before the curtain, which leaving the page must restore.
        const int before = pages->height();
        auto* box = widget<QComboBox>("ComboBox3");
        box->setCurrentIndex(0);
        emit box->activated(0);
        QVERIFY(!widget<QWidget>("Memo1")->isVisible()); // the input area makes way at once
        QVERIFY(!widget<QWidget>("OptionScroller")->isVisible());
        QVERIFY(widget<QWidget>("UpperArea")->isVisible()); // the page is still growing
        QVERIFY(!widget<QPushButton>("StartBtn")->isEnabled());
        QTRY_VERIFY(widget<QPushButton>("StartBtn")->isEnabled());
        QVERIFY(!widget<QWidget>("UpperArea")->isVisible());
        // A top of 0 shows the pages now fill the whole splitter.
        QCOMPARE(pages->geometry().top(), 0); // the whole splitter
        QVERIFY(pages->height() > before);

        pages->setCurrentIndex(0);
        QVERIFY(widget<QWidget>("UpperArea")->isVisible());
        QVERIFY(widget<QWidget>("Memo1")->isVisible());
        QTRY_COMPARE(pages->height(), before);
        // The timer stopping means the restore has finished, so the resize below is measured
        // against the final layout.
        QTRY_VERIFY(!Find<QTimer>(m_frm.get(), "CurtainTimer")->isActive()); // layout set
        const int taller = 100;
        m_frm->resize(m_frm->width(), m_frm->height() + taller);
        // In the stretch layout the pages take all 100 extra pixels; in the bottom layout their
        // height stays at before.
        QTRY_COMPARE(pages->height(), underStretch ? before + taller : before);
    }

    void leavingThePageResetsTheTraining() {
        start();
        chooseBook(0);
        startGame();
        widget<QTabWidget>("PageControl1")->setCurrentIndex(0);
        // Leaving the page during a game resets it, so on return a book must be chosen again
        // before START works.
        QCOMPARE(label("Label6"), QStringLiteral("0"));
        QVERIFY(widget<QWidget>("UpperArea")->isVisible());
        widget<QTabWidget>("PageControl1")->setCurrentIndex(2);
        QVERIFY(!widget<QPushButton>("StartBtn")->isEnabled());
    }

    /// Renders the sixteen pictures side by side, for a person to look at:
    /// set MIRAKU_SCREENSHOTS to a folder.
    void picturesScreenshot() {
        const QString out = qEnvironmentVariable("MIRAKU_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("MIRAKU_SCREENSHOTS is not set");
        // The sheet holds 8 levels × 2 people in 104-pixel cells; each 100-pixel picture sits 2
        // pixels inside its cell.
        QImage sheet(8 * 104, 2 * 104, QImage::Format_ARGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int person = 0; person < 2; ++person)
            for (int level = 0; level < 8; ++level) {
                QSvgRenderer renderer(QByteArray::fromStdString(
                    FeedbackPictureSvg(person == 0 ? Person::Woman : Person::Man, level)));
                QVERIFY(renderer.isValid());
                renderer.render(&painter, QRectF(level * 104 + 2, person * 104 + 2, 100, 100));
            }
        painter.end();
        QVERIFY(sheet.save(out + QStringLiteral("/training-pictures.png")));
        // Each language gets a new window. m_frm is reset at the end of each pass so the second
        // pass starts clean.
        for (const bool japanese : {true, false}) {
            const QString lang = japanese ? QStringLiteral("ja") : QStringLiteral("en");
            start();
            m_frm->settings().JpLocalFlg = japanese;
            m_frm->applyLanguage();
            // Switching away and back re-enters the page, so it is drawn in the new language.
            widget<QTabWidget>("PageControl1")->setCurrentIndex(0);
            widget<QTabWidget>("PageControl1")->setCurrentIndex(2);
            QVERIFY(m_frm->grab().save(out + QStringLiteral("/training-entered-%1.png").arg(lang)));
            chooseBook(0);
            QVERIFY(m_frm->grab().save(out + QStringLiteral("/training-chosen-%1.png").arg(lang)));
            startGame();
            QVERIFY(
                m_frm->grab().save(out + QStringLiteral("/training-question-%1.png").arg(lang)));
            // Nine right answers give the 90 verdict, with picture 4 for each person.
            playGame(9);
            QVERIFY(m_frm->grab().save(out + QStringLiteral("/training-verdict-%1.png").arg(lang)));
            m_frm.reset();
        }
    }
};

QTEST_MAIN(TrainingPageTest)
#include "TrainingPageTest.moc"
