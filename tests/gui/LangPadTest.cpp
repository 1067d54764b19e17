// The Vietnamese keyboard pad: typing by clicking keys into each host's field,
// the key faces of both layers, the layout, and the layer tabs following Shift.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ScriptButton.h"
#include "input/ui/ULang_PAD.h"

using namespace miraku;

namespace {

// Finds a key by its object name "KeyBtn<index>"; in debug builds a missing index stops at the
// assert instead of handing back a null pointer.
TScriptButton* Key(QWidget* pad, int index) {
    auto* key = pad->findChild<TScriptButton*>(QStringLiteral("KeyBtn%1").arg(index));
    Q_ASSERT(key != nullptr);
    return key;
}

// Sends a real left press and release to the key, so the pad reacts through its button's click
// handling, as it would for a user.
void Click(QWidget* pad, int index) {
    QTest::mouseClick(Key(pad, index), Qt::LeftButton);
}

// Key indexes in the same KeyBtn numbering that Key looks up; keysOfBothLayers checks what the Q
// and acute keys show.
constexpr int kKeyA = 25;
constexpr int kKeyQ = 13;
constexpr int kKeyAcute = 8;
constexpr int kKeyDotBelow = 9;

// A main-window-like host: the input area above the layer tabs of its pad.
struct MainHost {
    // Declared first because the initializers below use &window as the parent; members are built
    // in declaration order, and the window deletes its children when it goes.
    QWidget window;
    QPlainTextEdit* memo1 = new QPlainTextEdit(&window);
    // Both layer pads type into memo1; the tabs get the lower pad first and the upper pad second.
    TLang_Tabs* tabs = new TLang_Tabs(new TLang_Lower1(memo1), new TLang_Upper1(memo1), &window);

    MainHost() {
        memo1->setObjectName(QStringLiteral("Memo1"));
        tabs->setObjectName(QStringLiteral("PadTabs"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(memo1);
        layout->addWidget(tabs);
        window.resize(600, 320);
        // InitPads and WatchShift run once, after the widgets sit in their layout; WatchShift is
        // what lets Shift on memo1 switch the shown layer, as shiftSwitchesLayersOnlyWhenAllowed
        // checks.
        tabs->InitPads();
        tabs->WatchShift(memo1);
    }

    bool Show() {
        window.show();
        QApplication::setActiveWindow(&window);
        memo1->setFocus();
        // Clicks and focus checks need an active window; the result goes back to the caller so
        // each test can QVERIFY it first.
        return QTest::qWaitForWindowActive(&window);
    }

    // setPosition then KeepAnchor makes selStart the anchor and selEnd the caret, so (3, 1) gives
    // a backward selection with the caret at 1.
    void SetText(const QString& text, int selStart, int selEnd) {
        memo1->setPlainText(text);
        QTextCursor c = memo1->textCursor();
        c.setPosition(selStart);
        c.setPosition(selEnd, QTextCursor::KeepAnchor);
        memo1->setTextCursor(c);
    }
};

} // namespace

class LangPadTest : public QObject {
    Q_OBJECT

private slots:
    void keysOfBothLayers();
    void keysAreLaidOutForThePanel();
    void clickInsertsAtTheCaretOfTheInputArea();
    void clickReplacesTheInputAreaSelection();
    void toneKeyAfterALeavesTwoCharacters();
    void caretKeepingHostsInsertAtSelectionStart();
    void registrationHostTypesIntoTheFieldLastEntered();
    void fieldsThatCannotTakeTextAreLeftAlone();
    void shiftSwitchesLayersOnlyWhenAllowed();
    void padsOnPagesOfTheHost();
};

void LangPadTest::keysOfBothLayers() {
    QPlainTextEdit memo;
    TLang_Lower1 lower(&memo);
    TLang_Upper1 upper(&memo);
    lower.SetupKeys();
    upper.SetupKeys();

    // One layer holds 47 key buttons; the Tag check of key 46 below matches that count when keys
    // are numbered from 0.
    QCOMPARE(lower.findChildren<TScriptButton*>().size(), 47);
    QCOMPARE(Key(&lower, 1)->text(), QStringLiteral("ă"));
    QCOMPARE(Key(&upper, 1)->text(), QStringLiteral("Ă"));
    // Key 1 has the sub caption "1" and a blue face on the lower layer, while Q has no sub caption
    // and a black face.
    QCOMPARE(Key(&lower, 1)->SubCap(), QStringLiteral("1"));
    QCOMPARE(Key(&lower, 1)->ForeColor1(), QColor(0, 0, 255));
    QCOMPARE(Key(&upper, 23)->SubCap(), QStringLiteral("`"));
    QCOMPARE(Key(&lower, kKeyQ)->ForeColor1(), QColor(0, 0, 0));
    QCOMPARE(Key(&lower, kKeyQ)->SubCap(), QString());
    // On the upper layer the acute key shows the bare combining mark U+0301 in red at rate 1.0,
    // and its accessible name gives screen readers a word instead of an invisible mark.
    QCOMPARE(Key(&upper, kKeyAcute)->text(), QString(QChar(0x0301)));
    QCOMPARE(Key(&upper, kKeyAcute)->ForeColor1(), QColor(255, 0, 0));
    QCOMPARE(Key(&upper, kKeyAcute)->MainFRate(), 1.0);
    QCOMPARE(Key(&upper, kKeyAcute)->accessibleName(), QStringLiteral("sắc"));
    // An ordinary upper key such as Q has MainFRate 0.8 and SubFRate 0.3, and takes its background
    // from the pad palette's ToolTipBase colour.
    QCOMPARE(Key(&upper, kKeyQ)->MainFRate(), 0.8);
    QCOMPARE(Key(&upper, kKeyQ)->SubFRate(), 0.3);
    QCOMPARE(Key(&upper, kKeyQ)->ForeColor2(), QColor(0, 0, 0));
    QCOMPARE(Key(&upper, kKeyQ)->BackColor(), upper.palette().color(QPalette::ToolTipBase));
    QCOMPARE(Key(&upper, 46)->property("Tag").toInt(), 46);

    auto* panel = lower.findChild<QWidget*>(QStringLiteral("Panel1"));
    QVERIFY(panel != nullptr);
    // The pink Window colour (255, 182, 193) only shows because the panel fills its own
    // background.
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 182, 193));
}

void LangPadTest::keysAreLaidOutForThePanel() {
    TLang_Lower pad;
    pad.InitKeys();
    // Before any layout, InitKeys leaves Q at a 1×1 placeholder at (1, 1).
    QCOMPARE(Key(&pad, kKeyQ)->geometry(), QRect(1, 1, 1, 1));
    pad.resize(145, 43);
    // Called by hand because a widget that is not shown gets no resize event; at 145×43 the panel
    // fills the pad and keys are 10×10: key 0 at (3, 1), Q one 10 px row lower at (18, 11), key 46
    // at (115, 31).
    pad.LayoutKeys();
    QCOMPARE(pad.Panel1()->size(), QSize(145, 43));
    QCOMPARE(Key(&pad, 0)->geometry(), QRect(3, 1, 10, 10));
    QCOMPARE(Key(&pad, kKeyQ)->geometry(), QRect(18, 11, 10, 10));
    QCOMPARE(Key(&pad, 46)->geometry(), QRect(115, 31, 10, 10));
    // Shown, a resize lays the keys out again by itself.
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    // QTRY waits for the resize event to be delivered; at 600×153 Q grows to 41×36 at (79, 41).
    pad.resize(600, 153);
    QTRY_COMPARE(pad.Panel1()->size(), QSize(600, 153));
    QCOMPARE(Key(&pad, kKeyQ)->geometry(), QRect(79, 41, 41, 36));
}

void LangPadTest::clickInsertsAtTheCaretOfTheInputArea() {
    MainHost host;
    QVERIFY(host.Show());
    host.SetText(QStringLiteral("xy"), 1, 1);
    // The caret at 1 sits between x and y: "a" goes in there, the caret moves past it to 2, and
    // focus stays on memo1 although a button was clicked.
    Click(host.tabs->Lower(), kKeyA);
    QCOMPARE(host.memo1->toPlainText(), QStringLiteral("xay"));
    QCOMPARE(host.memo1->textCursor().position(), 2);
    QVERIFY(host.memo1->hasFocus());
    // Two fast clicks are two letters.
    TScriptButton* q = Key(host.tabs->Lower(), kKeyQ);
    // The double click goes through the window's QWindow at Q's centre, mapped to window
    // coordinates; its second press arrives as a double-click event and must still type a second
    // q.
    QTest::mouseDClick(host.window.windowHandle(), Qt::LeftButton, {},
                       q->mapTo(&host.window, q->rect().center()));
    QCOMPARE(host.memo1->toPlainText(), QStringLiteral("xaqqy"));
}

void LangPadTest::clickReplacesTheInputAreaSelection() {
    MainHost host;
    QVERIFY(host.Show());
    // A forward (1→3) and a backward (3→1) selection of "bc" are both replaced, giving "aqd".
    for (auto [anchor, position] : {std::pair{1, 3}, {3, 1}}) {
        host.SetText(QStringLiteral("abcd"), anchor, position);
        Click(host.tabs->Lower(), kKeyQ);
        QCOMPARE(host.memo1->toPlainText(), QStringLiteral("aqd"));
    }
    // With the upper layer shown, the whole text selected from 0 to 4 is replaced by key 1's upper
    // face.
    host.tabs->ShowLayer(miraku::input::KeyLayer::Upper);
    host.SetText(QStringLiteral("abcd"), 0, 4);
    Click(host.tabs->Upper(), 1);
    QCOMPARE(host.memo1->toPlainText(), QStringLiteral("Ă"));
}

void LangPadTest::toneKeyAfterALeavesTwoCharacters() {
    MainHost host;
    QVERIFY(host.Show());
    host.SetText(QString(), 0, 0);
    Click(host.tabs->Lower(), kKeyA);
    // The acute goes in as its own combining character after "a", not as one precomposed letter,
    // so the text is 2 characters long.
    Click(host.tabs->Lower(), kKeyAcute);
    const QString text = host.memo1->toPlainText();
    QCOMPARE(text.size(), 2);
    QCOMPARE(text, QStringLiteral("a") + QChar(0x0301));
    // A second mark is not combined either.
    Click(host.tabs->Lower(), kKeyDotBelow);
    QCOMPARE(host.memo1->toPlainText(), QStringLiteral("a") + QChar(0x0301) + QChar(0x0323));
}

void LangPadTest::caretKeepingHostsInsertAtSelectionStart() {
    QWidget window;
    auto* edit1 = new QLineEdit(&window);
    auto* memo3 = new QPlainTextEdit(&window);
    // These two hosts keep the caret: text goes in at the selection start and the selected text
    // stays.
    auto* search = new TLang_Lower3(edit1, &window);
    auto* sheet = new TLang_Upper4(memo3, &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(edit1), static_cast<QWidget*>(memo3),
                       static_cast<QWidget*>(search), static_cast<QWidget*>(sheet)}) {
        layout->addWidget(w);
    }
    search->SetupKeys();
    sheet->SetupKeys();
    window.resize(500, 400);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Whichever way the selection was made, the text goes in front of it and
    // the selected text stays.
    for (auto [start, length] : {std::pair{6, 5}, {11, -5}}) {
        edit1->setText(QStringLiteral("hello world"));
        edit1->setFocus();
        edit1->setSelection(start, length);
        Click(search, kKeyA);
        QCOMPARE(edit1->text(), QStringLiteral("hello aworld"));
        QVERIFY(edit1->hasFocus());
        QVERIFY(!edit1->hasSelectedText());
    }

    // Anchor 3 and caret 1 select "yz" backwards; the upper Q lands at 1, giving "xQyz".
    memo3->setPlainText(QStringLiteral("xyz"));
    QTextCursor c = memo3->textCursor();
    c.setPosition(3);
    c.setPosition(1, QTextCursor::KeepAnchor);
    memo3->setTextCursor(c);
    Click(sheet, kKeyQ);
    QCOMPARE(memo3->toPlainText(), QStringLiteral("xQyz"));
    QVERIFY(memo3->hasFocus());
}

void LangPadTest::registrationHostTypesIntoTheFieldLastEntered() {
    QLineEdit edit1;
    QPlainTextEdit memo2;
    QWidget* lastEntered = &memo2;
    // The pad asks the callback for its target at each click, so changing lastEntered moves the
    // typing to edit1 and leaves memo2 as it was.
    TLang_Lower2 pad([&] { return lastEntered; });
    pad.SetupKeys();
    Click(&pad, kKeyA);
    QCOMPARE(memo2.toPlainText(), QStringLiteral("a"));
    lastEntered = &edit1;
    // Key 10 types đ on the lower layer.
    Click(&pad, 10);
    QCOMPARE(edit1.text(), QStringLiteral("đ"));
    QCOMPARE(memo2.toPlainText(), QStringLiteral("a"));
}

void LangPadTest::fieldsThatCannotTakeTextAreLeftAlone() {
    // On the heap so it can be deleted while the pad still refers to it.
    auto* memo = new QPlainTextEdit;
    TLang_Lower1 pad(memo);
    pad.SetupKeys();
    // A read-only field takes nothing: the click leaves it empty.
    memo->setReadOnly(true);
    Click(&pad, kKeyA);
    QCOMPARE(memo->toPlainText(), QString());
    delete memo; // the host's field went away before its pad
    // This click only has to return without crashing.
    Click(&pad, kKeyA);

    TLang_Lower base; // the base layer serves no field
    base.SetupKeys();
    // As with the deleted field, the click only has to return.
    Click(&base, kKeyA);
}

void LangPadTest::shiftSwitchesLayersOnlyWhenAllowed() {
    using miraku::input::KeyLayer;
    MainHost host;
    bool capsLock = false;
    bool showsPad = true;
    // The lambdas read the captured locals at each Shift press, so the loop below changes the
    // conditions without installing the queries again.
    host.tabs->SetCapsLockQuery([&] { return capsLock; });
    host.tabs->SetShowsPadQuery([&] { return showsPad; });
    QVERIFY(host.Show());
    QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Lower);
    QCOMPARE(host.tabs->tabText(0), QStringLiteral("Lower"));
    QCOMPARE(host.tabs->tabText(1), QStringLiteral("Upper"));

    // A Shift press on memo1 shows Upper and its release shows Lower again.
    QTest::keyPress(host.memo1, Qt::Key_Shift);
    QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Upper);
    QTest::keyRelease(host.memo1, Qt::Key_Shift);
    QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Lower);

    struct Blocked {
        bool capsLock;
        bool numberMode;
        bool showsPad;
    };
    // Each case turns on one blocking condition: Caps Lock, number mode, or a pad that is not
    // shown; in each, the press leaves Lower shown.
    for (const Blocked& b :
         {Blocked{true, false, true}, Blocked{false, true, true}, Blocked{false, false, false}}) {
        capsLock = b.capsLock;
        host.tabs->SetNumberMode(b.numberMode);
        showsPad = b.showsPad;
        QTest::keyPress(host.memo1, Qt::Key_Shift);
        QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Lower);
        // ... and a release does not pull down an "Upper" shown by hand.
        host.tabs->ShowLayer(KeyLayer::Upper);
        QTest::keyRelease(host.memo1, Qt::Key_Shift);
        QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Upper);
        // Puts Lower back so each case starts from the same layer.
        host.tabs->ShowLayer(KeyLayer::Lower);
    }

    // Back to normal: other keys leave the layer alone; Shift works again.
    capsLock = false;
    host.tabs->SetNumberMode(false);
    showsPad = true;
    // A press and release of A leaves the layer alone.
    QTest::keyClick(host.memo1, Qt::Key_A);
    QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Lower);
    QTest::keyPress(host.memo1, Qt::Key_Shift);
    QCOMPARE(host.tabs->ShownLayer(), KeyLayer::Upper);
    // The newly shown layer is laid out for the page size.
    QCOMPARE(Key(host.tabs->Upper(), kKeyQ)->geometry(),
             Key(host.tabs->Lower(), kKeyQ)->geometry());
    // Upper was hidden when the page was laid out, yet its Q matches Lower's and is wider than the
    // 10 px of the smallest layout above.
    QVERIFY(Key(host.tabs->Upper(), kKeyQ)->width() > 10);

    // Pictures are taken only when MIRAKU_SHOT_DIR names a folder; the release between the grabs
    // brings back Lower for the second one.
    if (const QByteArray dir = qgetenv("MIRAKU_SHOT_DIR"); !dir.isEmpty()) {
        host.tabs->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/pad-upper.png"));
        QTest::keyRelease(host.memo1, Qt::Key_Shift);
        host.tabs->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/pad-lower.png"));
    }
}

void LangPadTest::padsOnPagesOfTheHost() {
    // The "Typing" page puts each pad on a page of its own with a "space"
    // button under it, at places of its choosing.
    QWidget window;
    // The pages are created without a parent and handed to the tabs together with their pads.
    auto* memo1 = new QPlainTextEdit(&window);
    auto* lowerPage = new QWidget;
    auto* upperPage = new QWidget;
    auto* lower = new TLang_Lower1(memo1, lowerPage);
    auto* upper = new TLang_Upper1(memo1, upperPage);
    // This constructor takes a page and its pad for each layer, so the tabs switch pages while the
    // layer logic works on the pads inside them.
    auto* tabs = new TLang_Tabs(lowerPage, lower, upperPage, upper, &window);
    tabs->setTabPosition(QTabWidget::West);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(memo1);
    layout->addWidget(tabs);
    window.resize(700, 400);
    tabs->InitPads();
    tabs->WatchShift(memo1);
    for (TLang_PAD* pad : {static_cast<TLang_PAD*>(lower), static_cast<TLang_PAD*>(upper)}) {
        // The host places both pads itself at y 16, 500×153, leaving the rest of each page free.
        pad->setGeometry(0, 16, 500, 153);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    memo1->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // LayoutPads lays the keys out inside the host's geometry without moving the pads: Q comes out
    // at (66, 41), 34×36.
    tabs->LayoutPads();

    QCOMPARE(lower->geometry(), QRect(0, 16, 500, 153)); // the host's placement stays
    QCOMPARE(Key(lower, kKeyQ)->geometry(), QRect(66, 41, 34, 36));
    QTest::keyPress(memo1, Qt::Key_Shift);
    // Shift shows the upper page, whose pad already has the same layout as the lower one.
    QCOMPARE(tabs->currentWidget(), upperPage);
    QCOMPARE(Key(upper, kKeyQ)->geometry(), QRect(66, 41, 34, 36));
    Click(upper, kKeyQ);
    QCOMPARE(memo1->toPlainText(), QStringLiteral("Q"));
    QTest::keyRelease(memo1, Qt::Key_Shift);
    QCOMPARE(tabs->currentWidget(), lowerPage);
}

QTEST_MAIN(LangPadTest)
#include "LangPadTest.moc"
