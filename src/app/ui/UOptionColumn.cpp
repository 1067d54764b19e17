/*
 * Builds the scrollable option column as a stack of collapsible panels, each filled by small
 * factory helpers that register every caption in one list, so applyLanguage can re-caption them
 * together. The panels sit in m_panels in creation order: the first is the class-room panel and
 * the last the screen panel, and several methods index them that way. applySettings pushes the
 * shared Settings into the boxes, and each OK handler reads its panel's boxes back into Settings
 * and emits a signal. The transfer boxes write at once, while the word-book and screen controls
 * only forward their clicks. updateHeights sizes the screen panel from the viewport whenever a
 * panel opens or closes or the viewport resizes.
 */
#include "app/ui/UOptionColumn.h"

#include "app/Captions.h"
#include "app/DataFolders.h"
#include "controls/CollapsePanel.h"
#include "controls/QtText.h"
#include "speech/SpeechCaptions.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace miraku {
namespace {

// The column has a fixed width and no horizontal scroll bar, so the panel contents must fit inside
// this width.
constexpr int kOptionColumnWidth = 170;
// Minimum height of the open screen panel while some other panel is also open.
constexpr int kScreenPanelHeight = 140;
// Floor for the screen panel when it stretches over the free height below the collapsed headings.
constexpr int kScreenPanelMinHeight = 120;

} // namespace

TOptionColumn::TOptionColumn(Settings& settings, QWidget* parent)
    : QScrollArea(parent), m_settings(settings) {
    // When the open panels need more height than the window gives, the column
    // scrolls instead of squeezing their texts over each other.
    setObjectName(QStringLiteral("OptionScroller"));
    setFixedWidth(kOptionColumnWidth);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The inner column follows the viewport's width. Its height still grows with the open panels,
    // and that is when the vertical bar appears.
    setWidgetResizable(true);
    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("OptionColumn"));
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    // Zero spacing between panels; updateHeights reads this spacing back in its height formula.
    column->setSpacing(0);

    // The build order is the order of m_panels and of the column. front() is the class panel and
    // back() is the screen panel, as refreshClassHeading, closeClassPanel and updateHeights
    // assume.
    buildClassPanel();
    buildTransferPanel();
    // A panel without a caption that stays hidden. It still sits in m_panels, so applyLanguage
    // collapses it and updateHeights checks it among the non-screen panels.
    makePanel("HiddenPanel", nullptr)->hide();
    buildPhoneticPanel();
    buildTrainingPanel();
    buildWordBookPanel();
    buildScreenPanel();
    // The first height is computed before the panels are in a viewport; the viewport filter
    // installed below recomputes it on each resize.
    updateHeights();

    for (TCollapsePanel* panel : m_panels)
        column->addWidget(panel);
    column->addStretch(1);
    setWidget(m_column);
    viewport()->installEventFilter(this);
}

// ---------------------------------------------------------------- building

TCollapsePanel* TOptionColumn::makePanel(const char* name, const Caption* c) {
    auto* panel = new TCollapsePanel(m_column);
    panel->setObjectName(QString::fromLatin1(name));
    if (c)
        m_captions.add(
            *c, [panel](const QString& t) { panel->setTitle(t); }, japanese());
    // Any panel opening or closing resizes the screen panel, since its height depends on whether
    // all the others are collapsed.
    connect(panel, &TCollapsePanel::collapsedChanged, this, &TOptionColumn::updateHeights);
    m_panels.push_back(panel);
    return panel;
}

QCheckBox* TOptionColumn::makeCheck(const char* name, const Caption& c, TCollapsePanel* panel) {
    auto* box = new QCheckBox(panel->body());
    box->setObjectName(QString::fromLatin1(name));
    m_captions.add(
        c,
        [box](const QString& t) {
            box->setText(t);
            // The check box's accessible name follows its caption in each language.
            box->setAccessibleName(t);
        },
        japanese());
    panel->bodyLayout()->addWidget(box);
    return box;
}

QLabel* TOptionColumn::makeNote(const Caption& c, TCollapsePanel* panel) {
    auto* note = new QLabel(panel->body());
    QFont small = note->font();
    // Notes use a 12-pixel font, smaller than the boxes they explain.
    small.setPixelSize(12);
    note->setFont(small);
    m_captions.add(
        c, [note](const QString& t) { note->setText(t); }, japanese());
    panel->bodyLayout()->addWidget(note);
    return note;
}

QPushButton* TOptionColumn::makeOkButton(TCollapsePanel* panel, const char* name) {
    // The OK text is the same in both languages, so it is not registered as a caption.
    auto* ok = new QPushButton(QStringLiteral("OK"), panel->body());
    ok->setObjectName(QString::fromLatin1(name));
    panel->bodyLayout()->addWidget(ok);
    // This is connected before the caller connects its own handler, so the panel collapses first
    // and the handler runs after.
    connect(ok, &QPushButton::clicked, panel, [panel] { panel->setCollapsed(true); });
    return ok;
}

void TOptionColumn::buildClassPanel() {
    TCollapsePanel* classes = makePanel("ClassPanel", &caption::ClassPanel);
    // Class-room radios get no caption: their texts are the class-room names, set by
    // refreshClassRadios.
    for (int i = 0; i < kClassRoomCount; ++i) {
        auto* radio = new QRadioButton(classes->body());
        radio->setObjectName(QStringLiteral("ClassRadio%1").arg(i));
        classes->bodyLayout()->addWidget(radio);
        m_classRadios.push_back(radio);
    }
    makeNote(caption::ClassNote, classes);
    connect(makeOkButton(classes, "ClassOK"), &QPushButton::clicked, this,
            &TOptionColumn::ClassOKClick);
}

void TOptionColumn::buildTransferPanel() {
    TCollapsePanel* transfer = makePanel("TransferPanel", &caption::TransferPanel);
    m_slowPaste = makeCheck("SlowPasteCheck", caption::SlowPaste, transfer);
    makeNote(caption::SlowPasteNote, transfer);
    m_transClear = makeCheck("TransClearCheck", caption::TransClear, transfer);
    makeNote(caption::TransClearNote, transfer);
    // These two boxes set their options at once; the panel has no OK button.
    connect(m_slowPaste, &QCheckBox::clicked, this,
            [this](bool on) { m_settings.SlowPasteFlg = on; });
    connect(m_transClear, &QCheckBox::clicked, this,
            [this](bool on) { m_settings.TransClearFlg = on; });
}

void TOptionColumn::buildPhoneticPanel() {
    TCollapsePanel* phonetic = makePanel("PhoneticPanel", &caption::PhoneticPanel);
    m_south = makeCheck("SouthCheck", caption::SouthDialect, phonetic);
    makeNote(caption::SouthNote, phonetic);
    auto* svRow = new QHBoxLayout;
    for (const char* sv : {"v-j", "v-y", "v-v"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(sv), phonetic->body());
        // The object name drops the "v-" prefix, so "v-j" becomes "SvRadio_j". A radio's position,
        // 0 to 2, is the svIndex value it stands for.
        radio->setObjectName(QStringLiteral("SvRadio_%1").arg(QString::fromLatin1(sv + 2)));
        svRow->addWidget(radio);
        m_svRadios.push_back(radio);
    }
    phonetic->bodyLayout()->addLayout(svRow);
    m_phoneticFull = makeCheck("PhoneticFullCheck", caption::PhoneticFull, phonetic);
    makeNote(caption::PhoneticFullNote, phonetic);
    m_centralVoice = makeCheck("CentralVoiceCheck", caption::CentralVoice, phonetic);
    makeNote(caption::CentralVoiceNote, phonetic);
    connect(makeOkButton(phonetic, "Button4"), &QPushButton::clicked, this,
            &TOptionColumn::Button4Click);
}

void TOptionColumn::buildTrainingPanel() {
    TCollapsePanel* training = makePanel("TrainingPanel", &caption::TrainingPanel);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(training->body());
        radio->setObjectName(QStringLiteral("MemoriseRadio%1").arg(i));
        // Radio i stands for memorisation mode i, the value kept in TRSmode.
        m_captions.add(
            caption::Memorisation[i], [radio](const QString& t) { radio->setText(t); }, japanese());
        training->bodyLayout()->addWidget(radio);
        m_memorisation.push_back(radio);
    }
    makeNote(caption::TrainingNote, training);
    connect(makeOkButton(training, "Button3"), &QPushButton::clicked, this,
            &TOptionColumn::Button3Click);
}

void TOptionColumn::buildWordBookPanel() {
    TCollapsePanel* book = makePanel("WordBookPanel", &caption::WordBookPanel);
    m_lastVisible = makeCheck("LastVisibleCheck", caption::LastVisible, book);
    makeNote(caption::LastVisibleNote, book);
    m_resetInput = makeCheck("ResetInputCheck", caption::ResetInput, book);
    makeNote(caption::ResetInputNote, book);
    m_regClear = makeCheck("RegClearCheck", caption::RegClear, book);
    makeNote(caption::RegClearNote, book);
    // Its text is fixed and is not re-captioned on a language change.
    m_smallFont = new QCheckBox(QStringLiteral("Small Font"), book->body());
    m_smallFont->setObjectName(QStringLiteral("SmallFontCheck"));
    book->bodyLayout()->addWidget(m_smallFont);
    // Unlike the transfer boxes, these four only forward the click; the column writes none of
    // their settings.
    connect(m_lastVisible, &QCheckBox::clicked, this, &TOptionColumn::lastVisibleClicked);
    connect(m_resetInput, &QCheckBox::clicked, this, &TOptionColumn::resetInputClicked);
    connect(m_regClear, &QCheckBox::clicked, this, &TOptionColumn::regClearClicked);
    connect(m_smallFont, &QCheckBox::clicked, this, &TOptionColumn::smallFontClicked);
}

void TOptionColumn::buildScreenPanel() {
    TCollapsePanel* screen = makePanel("ScreenPanel", &caption::ScreenPanel);
    m_padButton = new QPushButton(QStringLiteral("PAD"), screen->body());
    m_padButton->setObjectName(QStringLiteral("PadButton"));
    m_padButton->setCheckable(true); // stays down while the pad panel is open
    connect(m_padButton, &QPushButton::clicked, this, &TOptionColumn::padButtonClicked);
    screen->bodyLayout()->addWidget(m_padButton);
    m_underStretch = makeCheck("UnderStretchCheck", caption::UnderStretch, screen);
    connect(m_underStretch, &QCheckBox::clicked, this, &TOptionColumn::underStretchClicked);
    makeNote(caption::UnderStretchNote, screen);
    auto* resetUnder = new QPushButton(screen->body());
    resetUnder->setObjectName(QStringLiteral("ResetUnderBtn"));
    m_captions.add(
        caption::ResetUnder, [resetUnder](const QString& t) { resetUnder->setText(t); },
        japanese());
    connect(resetUnder, &QPushButton::clicked, this, &TOptionColumn::resetUnderClicked);
    screen->bodyLayout()->addWidget(resetUnder);
    makeNote(caption::ResetUnderNote, screen);
    screen->bodyLayout()->addStretch(1);
    // The screen panel is the only one opened here.
    screen->setCollapsed(false);
}

// ---------------------------------------------------------------- state

void TOptionColumn::applyLanguage() {
    m_captions.apply(japanese());
    // The memorisation and v-reading radios have no accessible-name setter, so each radio's name
    // is copied from its text after the captions change.
    for (QRadioButton* radio : m_column->findChildren<QRadioButton*>())
        radio->setAccessibleName(radio->text());
    // The condition i + 1 < size stops before the last panel, the screen panel, which keeps its
    // state.
    for (size_t i = 0; i + 1 < m_panels.size(); ++i)
        m_panels[i]->setCollapsed(true);
    // The captions set the class panel's plain title. The heading that names the class room comes
    // back only through refreshClassHeading.
    refreshClassRadios();
}

void TOptionColumn::refreshClassRadios() {
    for (int i = 0; i < kClassRoomCount; ++i) {
        QRadioButton* radio = m_classRadios[static_cast<size_t>(i)];
        radio->setText(Q(m_settings.CRName[static_cast<size_t>(i)]));
        radio->setAccessibleName(radio->text());
    }
}

void TOptionColumn::applySettings() {
    Settings& s = m_settings;
    m_slowPaste->setChecked(s.SlowPasteFlg);
    m_transClear->setChecked(s.TransClearFlg);
    m_underStretch->setChecked(s.UnderStretchFlg);
    m_south->setChecked(s.NambuFlg);
    // svIndex values 1 and 2 pick those radios; any other value, such as -1 or 7, ticks the first.
    m_svRadios[s.svIndex == 1 ? 1 : s.svIndex == 2 ? 2 : 0]->setChecked(true);
    m_phoneticFull->setChecked(s.IPAFullFlg);
    m_centralVoice->setChecked(s.CentralVoiceFlg);
    // A mode outside 0 to 2, for example 4, ticks the middle radio, mode 1, the same default
    // Button3Click uses.
    m_memorisation[s.TRSmode >= 0 && s.TRSmode <= 2 ? static_cast<size_t>(s.TRSmode) : 1]
        ->setChecked(true);
    m_lastVisible->setChecked(s.LastVisibleFlg);
    m_resetInput->setChecked(s.ResetInputFlg);
    m_regClear->setChecked(s.RegClearFlg);
    m_smallFont->setChecked(s.SmallFontFlg);
    // A class room outside the six is taken as the first one.
    if (s.ClassRoom < 0 || s.ClassRoom >= kClassRoomCount)
        s.ClassRoom = 0;
    // The clamped value is written back into Settings, so the index is in range here.
    m_classRadios[static_cast<size_t>(s.ClassRoom)]->setChecked(true);
    refreshClassHeading();
}

void TOptionColumn::refreshClassHeading() {
    // Overwrites the caption-set title with one built from the current class room's name.
    m_panels.front()->setTitle(Q(ClassPanelHeading(
        japanese(), m_settings.CRName[static_cast<size_t>(m_settings.ClassRoom)])));
}

void TOptionColumn::closeClassPanel() {
    m_panels.front()->setCollapsed(true);
    // Scrolls back to the top so the collapsed class heading is in view.
    verticalScrollBar()->setValue(0);
}

void TOptionColumn::setPadButtonDown(bool down) {
    m_padButton->setChecked(down);
}

void TOptionColumn::setPadButtonEnabled(bool enabled) {
    m_padButton->setEnabled(enabled);
}

void TOptionColumn::updateHeights() {
    TCollapsePanel* screen = m_panels.back();
    if (screen->isCollapsed()) { // only its heading: no room kept below it
        screen->setMinimumHeight(0);
        return;
    }
    // end() - 1 leaves out the screen panel; the hidden panel counts too.
    const bool allCollapsed = std::all_of(m_panels.begin(), m_panels.end() - 1,
                                          [](TCollapsePanel* p) { return p->isCollapsed(); });
    int height = kScreenPanelHeight;
    if (allCollapsed) {
        // The visible height, not the column's: the column grows with its panels.
        const int spacing = m_column->layout()->spacing();
        // Subtracts five collapsed headings with their spacing, one for each visible panel above
        // the screen panel, and 3 more pixels. With a 400-pixel viewport, 24-pixel headings and
        // zero spacing this gives 400 - 120 - 3 = 277. A 200-pixel viewport gives 77, which is
        // raised to 120.
        height = std::max(viewport()->height() - 5 * (screen->collapsedHeight() + spacing) - 3,
                          kScreenPanelMinHeight);
    }
    // Never lower than its controls need: the column scrolls instead.
    screen->setMinimumHeight(std::max(height, screen->sizeHint().height()));
}

bool TOptionColumn::eventFilter(QObject* watched, QEvent* event) {
    // Only viewport resizes matter, because the stretch case fills the visible height.
    if (event->type() == QEvent::Resize && watched == viewport())
        updateHeights();
    return QScrollArea::eventFilter(watched, event);
}

// ---------------------------------------------------------------- OK buttons

void TOptionColumn::ClassOKClick() {
    // With no radio ticked the class room becomes 0; otherwise the ticked one wins.
    m_settings.ClassRoom = 0;
    for (int i = 0; i < kClassRoomCount; ++i) {
        if (m_classRadios[static_cast<size_t>(i)]->isChecked())
            m_settings.ClassRoom = i;
    }
    refreshClassHeading();
    // Emitted after Settings and the heading are updated, so listeners read the new class room.
    emit classRoomChosen();
}

void TOptionColumn::Button4Click() {
    m_settings.IPAFullFlg = m_phoneticFull->isChecked();
    m_settings.NambuFlg = m_south->isChecked();
    m_settings.CentralVoiceFlg = m_centralVoice->isChecked();
    // With no radio ticked, svIndex keeps its old value.
    for (int i = 0; i < 3; ++i) {
        if (m_svRadios[static_cast<size_t>(i)]->isChecked())
            m_settings.svIndex = i;
    }
    // The OK button also collapses the panel, like every option panel's OK.
    emit phoneticChanged();
}

void TOptionColumn::Button3Click() {
    // The radio buttons change nothing until OK; with none ticked the mode is "every time".
    int mode = 1;
    for (int i = 0; i < 3; ++i) {
        if (m_memorisation[static_cast<size_t>(i)]->isChecked())
            mode = i;
    }
    m_settings.TRSmode = mode;
    emit memorisationChanged();
}

} // namespace miraku
