/*
 * Builds the Typing page: a tab widget with a lower and an upper pad layer, each wrapped in a
 * holder with its own "space" button, and a read-only hint note to the right. Both pads and both
 * space buttons type into the shared input editor. layoutPads stores the page control height, and
 * placePads lays out both layers from it. placePads also runs whenever the tabs report
 * PagesResized, so it always uses the last stored height, which stays 0 until layoutPads is first
 * called.
 */
#include "input/ui/UTypingPage.h"

#include "controls/Palette.h"
#include "controls/QtText.h"
#include "input/InputCaptions.h"
#include "input/KeyFace.h"
#include "input/PadGeometry.h"
#include "input/ui/PadInsert.h"
#include "input/ui/ULang_PAD.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace miraku {

TTypingPage::TTypingPage(QPlainTextEdit* input, std::function<bool()> showsPads,
                         std::function<bool()> capsLockOn, QWidget* parent)
    : QWidget(parent), m_input(input) {
    setObjectName(QStringLiteral("TypingPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    // The pads are created parentless here and get their holder as parent inside makeLayerPage.
    auto* lower = new TLang_Lower1(m_input);
    auto* upper = new TLang_Upper1(m_input);
    m_pads = new TLang_Tabs(makeLayerPage("TypingLowerPage", lower), lower,
                            makeLayerPage("TypingUpperPage", upper), upper, this);
    m_pads->setObjectName(QStringLiteral("TypingLangTabs"));
    m_pads->setTabPosition(QTabWidget::West);
    // The tabs get the input editor, so Shift pressed there can be seen by the pads.
    m_pads->WatchShift(m_input);
    connect(m_pads, &TLang_Tabs::PagesResized, this, &TTypingPage::placePads);
    m_pads->SetShowsPadQuery(std::move(showsPads));
    m_pads->SetCapsLockQuery(std::move(capsLockOn));
    row->addWidget(m_pads, 1);
    m_hints = new QPlainTextEdit(this);
    m_hints->setObjectName(QStringLiteral("HintMemo"));
    m_hints->setReadOnly(true);
    m_hints->setFixedWidth(220);
    QFont hintFont = m_hints->font();
    hintFont.setPixelSize(13); // two pixels under the window's font
    m_hints->setFont(hintFont);
    row->addWidget(m_hints);
}

QWidget* TTypingPage::makeLayerPage(const char* name, QWidget* pad) {
    auto* holder = new QWidget;
    holder->setObjectName(QString::fromLatin1(name));
    pad->setParent(holder);
    auto* space = new QPushButton(QStringLiteral("space"), holder);
    space->setObjectName(QStringLiteral("SpaceBtn"));
    // With NoFocus, clicking the button leaves keyboard focus in the input editor.
    space->setFocusPolicy(Qt::NoFocus);
    connect(space, &QPushButton::clicked, this, [this] {
        // Focus returns to the input before the space replaces its selection.
        m_input->setFocus();
        input::ReplaceSelection(m_input, QStringLiteral(" "));
    });
    return holder;
}

void TTypingPage::initPads() {
    m_pads->InitPads();
    m_pads->ShowLayer(input::KeyLayer::Lower);
}

void TTypingPage::setNumberMode(bool on) {
    m_pads->SetNumberMode(on);
}

void TTypingPage::setPadsVisible(bool visible) {
    m_pads->setVisible(visible);
}

void TTypingPage::layoutPads(int pageControlHeight) {
    m_pageControlHeight = pageControlHeight;
    placePads();
}

void TTypingPage::placePads() {
    const TypingPadGeometry g = TypingPadLayout(m_pageControlHeight);
    for (QWidget* page : {m_pads->LowerPage(), m_pads->UpperPage()}) {
        // Finds the pad by type and the button by object name, relying on the children
        // makeLayerPage created in each holder.
        auto* pad = page->findChild<TLang_PAD*>();
        auto* space = page->findChild<QPushButton*>(QStringLiteral("SpaceBtn"));
        // The pad is the page width less 4, but never under 145: a page 100 wide gives 145, one
        // 300 wide gives 296.
        const int width = std::max(page->width() - 4, 145);
        pad->setGeometry(0, g.padTop, width, g.padHeight);
        space->setGeometry(TypingPadGeometry::kButtonLeft, g.buttonTop,
                           TypingPadGeometry::kButtonWidth, g.buttonHeight);
    }
}

void TTypingPage::applyLanguage(bool japanese) {
    m_hints->setPlainText(QLines(HintText(japanese)));
    PaintBaseAs(m_hints, QPalette::Button);
}

} // namespace miraku
