/*
 * A key pad of kKeyCount script buttons on one coloured panel, plus a two-tab widget that holds a
 * lower-layer pad and an upper-layer pad and switches between them on Shift. Each pad lays out its
 * keys to its panel's size on resize and show. A key click asks KeyInsertText for the text its
 * caption types and passes a non-empty result to the virtual InsertText, which a host overrides.
 * The tab widget keeps both pages the same size, lays out both pads' keys together, and, as event
 * filter on a watched field, asks ShiftLayerSwitch whether a Shift press or release changes the
 * shown layer.
 */
#include "input/ui/ULang_PAD.h"

#include <QKeyEvent>
#include <QTabBar>
#include <algorithm>

#include "controls/ScriptButton.h"
#include "input/KeyLayout.h"
#include "input/PadShift.h"

using miraku::input::KeyLayer;
using miraku::input::kKeyCount;

namespace miraku {

namespace {

QColor ToQColor(miraku::input::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString ToQString(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

constexpr const char* kTagProperty = "Tag";

} // namespace

TLang_PAD::TLang_PAD(QWidget* parent) : QWidget(parent), m_panel1(new QWidget(this)) {
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel paints its own background, so the panel colour set in its palette shows between
    // the keys.
    m_panel1->setAutoFillBackground(true);
    QPalette pal = m_panel1->palette();
    pal.setColor(QPalette::Window, ToQColor(miraku::input::kPadPanelColor));
    m_panel1->setPalette(pal);
    for (int i = 0; i < kKeyCount; ++i) {
        auto* key = new TScriptButton(m_panel1);
        key->setObjectName(QStringLiteral("KeyBtn%1").arg(i));
        // Keys never take the focus, so the served field keeps its caret and
        // selection while the user clicks.
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QAbstractButton::clicked, this, &TLang_PAD::KeyBtn0Click);
        m_keys[static_cast<std::size_t>(i)] = key;
    }
    // Keys get their tags and placeholder geometry at once; LayoutKeys later gives them their real
    // places.
    InitKeys();
}

// A panel of 14.5 x 4.2 keys holds 13 keys a row plus margins, and four rows.
QSize TLang_PAD::sizeHint() const {
    return {435, 126};
}
QSize TLang_PAD::minimumSizeHint() const {
    return {145, 43};
}

// Does nothing in the base pad; a subclass overrides it to receive the key text.
void TLang_PAD::InsertText(const QString&) {}

// Does nothing here; InitPads calls it on each pad after InitKeys.
void TLang_PAD::SetupKeys() {}

// Indexes outside 0 … kKeyCount-1 give nullptr.
TScriptButton* TLang_PAD::KeyBtn(int index) const {
    if (index < 0 || index >= kKeyCount) {
        return nullptr;
    }
    return m_keys[static_cast<std::size_t>(index)];
}

void TLang_PAD::InitKeys() {
    const auto& p = miraku::input::kPlaceholderKeyRect;
    for (int i = 0; i < kKeyCount; ++i) {
        TScriptButton* key = KeyBtn(i);
        // KeyBtn0Click does not read this tag: it works from the clicked key's caption.
        key->setProperty(kTagProperty, i);
        key->setGeometry(p.left, p.top, p.width, p.height);
    }
}

void TLang_PAD::ApplyKeyFace(KeyLayer layer) {
    const QColor face = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < kKeyCount; ++i) {
        // Caption, sub-caption, font rates and colours come from the layer's key appearance. The
        // background is always the palette's tooltip colour, and the accessible name comes from
        // ToneKeyName whatever the layer.
        const miraku::input::KeyLook look = miraku::input::KeyAppearance(layer, i);
        TScriptButton* key = KeyBtn(i);
        key->setText(ToQString(look.caption));
        key->SetSubCap(ToQString(look.subCap));
        key->setAccessibleName(ToQString(miraku::input::ToneKeyName(i)));
        key->SetMainFRate(look.mainFRate);
        key->SetSubFRate(look.subFRate);
        key->SetBackColor(face);
        key->SetForeColor1(ToQColor(look.foreColor1));
        key->SetForeColor2(ToQColor(look.foreColor2));
        key->update();
    }
}

void TLang_PAD::LayoutKeys() {
    // The panel fills the whole pad, and the key rectangles are computed from the panel's size.
    m_panel1->setGeometry(rect());
    const auto rects = miraku::input::LayoutKeys(m_panel1->width(), m_panel1->height());
    for (int i = 0; i < kKeyCount; ++i) {
        const auto& r = rects[static_cast<std::size_t>(i)];
        KeyBtn(i)->setGeometry(r.left, r.top, r.width, r.height);
    }
}

void TLang_PAD::KeyBtn0Click() {
    auto* key = qobject_cast<TScriptButton*>(sender());
    if (key == nullptr) {
        return;
    }
    // The caption is mapped to the text it types. An empty result, for example from a key with no
    // text, inserts nothing.
    const std::u16string text = miraku::input::KeyInsertText(key->text().toStdU16String());
    if (!text.empty()) {
        InsertText(QString::fromStdU16String(text));
    }
}

void TLang_PAD::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutKeys();
}

void TLang_PAD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayoutKeys();
}

// Delegates to the full constructor, with each pad serving as its own tab page.
TLang_Tabs::TLang_Tabs(TLang_PAD* lower, TLang_PAD* upper, QWidget* parent)
    : TLang_Tabs(lower, lower, upper, upper, parent) {}

TLang_Tabs::TLang_Tabs(QWidget* lowerPage, TLang_PAD* lower, QWidget* upperPage, TLang_PAD* upper,
                       QWidget* parent)
    : QTabWidget(parent), m_lowerPage(lowerPage), m_lower(lower), m_upperPage(upperPage),
      m_upper(upper) {
    // Small tab captions, so that both tabs fit beside a pad only 123 pixels high.
    QFont tabFont = tabBar()->font();
    // QFont reports pixelSize -1 when its size is in points, so one of two cases applies. Pixel
    // sizes shrink to four fifths but not below 9 (15 px gives 12, 10 px gives 9). Point sizes
    // shrink to 0.8 but not below 7 (9 pt gives 7.2).
    if (tabFont.pixelSize() > 0) {
        tabFont.setPixelSize(std::max(9, tabFont.pixelSize() * 4 / 5));
    } else {
        tabFont.setPointSizeF(std::max(7.0, tabFont.pointSizeF() * 0.8));
    }
    tabBar()->setFont(tabFont);
    addTab(m_lowerPage, QStringLiteral("Lower"));
    addTab(m_upperPage, QStringLiteral("Upper"));
    setCurrentIndex(0);
}

KeyLayer TLang_Tabs::ShownLayer() const {
    return currentWidget() == m_upperPage ? KeyLayer::Upper : KeyLayer::Lower;
}

void TLang_Tabs::ShowLayer(KeyLayer layer) {
    setCurrentWidget(layer == KeyLayer::Upper ? m_upperPage : m_lowerPage);
}

void TLang_Tabs::InitPads() {
    for (TLang_PAD* pad : {m_lower, m_upper}) {
        pad->InitKeys();
        pad->SetupKeys();
    }
    LayoutPads();
}

void TLang_Tabs::LayoutPads() {
    // A hidden page is not resized with the stack: without this the layer
    // shown next would keep the size it had when it was last shown.
    const QRect shown = currentWidget()->geometry();
    // Every hidden page takes the shown page's geometry, so both layers always match in size.
    for (QWidget* page : {m_lowerPage, m_upperPage}) {
        if (page != currentWidget())
            page->setGeometry(shown);
    }
    // Emitted after the pages are resized and before the keys are laid out.
    emit PagesResized();
    // A hidden pad gets its resize event only when shown: lay out its keys now.
    for (TLang_PAD* pad : {m_lower, m_upper})
        pad->LayoutKeys();
}

void TLang_Tabs::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    LayoutPads();
}

void TLang_Tabs::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    LayoutPads();
}

void TLang_Tabs::WatchShift(QWidget* field) {
    if (field != nullptr) {
        field->installEventFilter(this);
    }
}

bool TLang_Tabs::HostShowsPad() const {
    // A host-supplied callback decides if one is set; otherwise the widget's own visibility does.
    return m_showsPad ? m_showsPad() : isVisible();
}

bool TLang_Tabs::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeated events are skipped, so holding Shift gives one Down edge and one Up edge.
        if (key->key() == Qt::Key_Shift && !key->isAutoRepeat()) {
            // Without a caps-lock callback, Caps Lock counts as off.
            const miraku::input::ShiftConditions conditions{m_capsLockOn ? m_capsLockOn() : false,
                                                            m_numberMode, HostShowsPad()};
            const auto edge = type == QEvent::KeyPress ? miraku::input::ShiftEdge::Down
                                                       : miraku::input::ShiftEdge::Up;
            // An empty result means the shown layer stays as it is.
            if (const auto layer =
                    miraku::input::ShiftLayerSwitch(edge, conditions, ShownLayer())) {
                ShowLayer(*layer);
                emit LayerSwitched(*layer);
            }
        }
    }
    // The event is always passed on, so the field still receives its Shift keys.
    return QTabWidget::eventFilter(watched, event);
}

} // namespace miraku
