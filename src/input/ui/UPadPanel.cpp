/*
 * Builds the panel that slides open under the input area. It holds a tab widget with two pages: a
 * phonetic page whose pad types into `oneLine`, and a Vietnamese page of two layer pads that type
 * into `input`. The read-only note `Memo2`, beside the pages, is passed to the phonetic pad. The
 * panel starts hidden at a height of 1. Each toggle sets the direction and starts the 10 ms timer,
 * and slide changes the height a step at a time until the panel is fully open or back at 1. `shut`
 * skips the animation. `m_open` turns true only when the slide open has ended.
 */
#include "input/ui/UPadPanel.h"

#include "controls/Palette.h"
#include "input/InputCaptions.h"
#include "input/KeyFace.h"
#include "input/PadGeometry.h"
#include "input/ui/UIPA_PAD.h"
#include "input/ui/ULang_PAD.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace miraku {

TPadPanel::TPadPanel(QPlainTextEdit* input, QLineEdit* oneLine,
                     const input::IIpaPadSource& ipaSource, std::function<bool()> showsPads,
                     std::function<bool()> capsLockOn, bool japanese, QWidget* parent)
    : QWidget(parent), m_input(input), m_oneLine(oneLine) {
    setObjectName(QStringLiteral("PadPanel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PadPages"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo2"));
    auto* ipaPage = new QWidget(m_pages);
    ipaPage->setObjectName(QStringLiteral("IpaPadPage"));
    m_ipa = new TIPA_PAD1(ipaSource, m_oneLine, m_memo, ipaPage);
    auto* ipaRow = new QHBoxLayout(ipaPage);
    ipaRow->setContentsMargins(0, 0, 0, 0);
    ipaRow->addWidget(m_ipa);
    m_pads = new TLang_Tabs(new TLang_Lower1(m_input), new TLang_Upper1(m_input), m_pages);
    m_pads->setObjectName(QStringLiteral("PanelLangTabs"));
    m_pads->setTabPosition(QTabWidget::West);
    // On the page these pads serve, Shift in the input area switches their
    // layers while the panel shows its Vietnamese page.
    m_pads->WatchShift(m_input);
    // Shift switches the layers only when the host reports that the served page is current, the
    // panel itself is visible, and the Vietnamese page is the current tab.
    m_pads->SetShowsPadQuery([this, showsPads = std::move(showsPads)] {
        return showsPads() && isVisible() && m_pages->currentWidget() == m_pads;
    });
    m_pads->SetCapsLockQuery(std::move(capsLockOn));
    // When the layer tab changes, the pads are laid out again, so the newly shown layer takes the
    // geometry the other layer had.
    connect(m_pads, &QTabWidget::currentChanged, this, [this] { m_pads->LayoutPads(); });
    m_pages->addTab(ipaPage, QString());
    m_pages->addTab(m_pads, QString());
    // The tab indexes 0 and 1 match the order in which the pages were added, and `apply` later
    // calls these setters again when the language changes.
    m_captions.add(
        caption::PadIpaPage, [this](const QString& t) { m_pages->setTabText(0, t); }, japanese);
    m_captions.add(
        caption::PadVietPage, [this](const QString& t) { m_pages->setTabText(1, t); }, japanese);
    m_memo->setReadOnly(true);
    m_memo->setFixedWidth(160);
    QFont memoFont = m_memo->font();
    memoFont.setPixelSize(14); // a pixel under the window's font
    m_memo->setFont(memoFont);
    row->addWidget(m_pages, 1);
    row->addWidget(m_memo);
    // A height of 1 is where every slide open starts and every slide shut ends.
    setFixedHeight(1);
    hide();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("NobiTimer"));
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &TPadPanel::slide);
}

bool TPadPanel::toggle() {
    // The direction always comes from `m_open`, so a toggle during a slide open keeps opening,
    // because `m_open` is still false.
    m_opening = !m_open;
    if (m_opening) {
        // The panel opens on the page that serves the field the user is in.
        const bool ipa = QApplication::focusWidget() == m_oneLine;
        m_pages->setCurrentIndex(ipa ? 0 : 1);
        setFixedHeight(1);
        show();
    } else {
        // On closing, the candidates and the note are cleared before the slide starts rather than
        // after it ends.
        m_ipa->ClearCandidates();
        m_memo->clear();
    }
    m_timer->start();
    return m_opening;
}

void TPadPanel::slide() {
    if (m_opening) {
        // Grows by 40 px per tick. For example, with a target of 200: 1, 41, 81, 121, 161; the
        // next step would give 201, which exceeds 200, so the timer stops and the height is set to
        // exactly 200.
        const int target = PadPanelTargetHeight(window()->height());
        const int grown = height() + 40;
        if (grown <= target) {
            setFixedHeight(grown);
            return;
        }
        m_timer->stop();
        setFixedHeight(target);
        // The keys are laid out once, at the final height, rather than on every tick.
        m_pads->LayoutPads();
        m_open = true;
        const bool ipa = m_pages->currentIndex() == 0;
        (ipa && m_oneLine->isVisible() ? static_cast<QWidget*>(m_oneLine) : m_input)->setFocus();
        return;
    }
    // Shrinks twice as fast and is clamped at 1. For example, 200 goes to 120, then 40, then 1,
    // and then the panel hides.
    const int shrunk = std::max(height() - 80, 1);
    setFixedHeight(shrunk);
    if (shrunk == 1) {
        m_timer->stop();
        hide();
        m_open = false;
    }
}

void TPadPanel::shut() {
    m_timer->stop(); // also while sliding
    m_ipa->ClearCandidates();
    m_memo->clear();
    setFixedHeight(1);
    hide();
    m_open = false;
}

// The pads' keys are set up first, and the panel then starts on the lower layer.
void TPadPanel::initPads() {
    m_pads->InitPads();
    m_pads->ShowLayer(input::KeyLayer::Lower);
    m_ipa->InitPad();
}

// Returns an empty string without reloading when the loaded set already matches the source's
// current setting.
QString TPadPanel::followIpaFullSet() {
    if (m_ipa->LoadedFullSet() == m_ipa->Source().ipaFullSet())
        return {};
    return m_ipa->LoadCandidates();
}

void TPadPanel::setNumberMode(bool on) {
    m_pads->SetNumberMode(on);
}

// The note is cleared again after `shut`, and its base is repainted with the button colour of the
// current palette.
void TPadPanel::applyLanguage(bool japanese) {
    m_captions.apply(japanese);
    shut();
    m_memo->clear();
    PaintBaseAs(m_memo, QPalette::Button);
}

} // namespace miraku
