/*
 * Builds the IPA pad's widgets and wires them to an IpaPadModel. Clicks on trigger keys and
 * candidate buttons, and characters typed in a watched field, go to the model. The model's
 * requests come back through the View adapter, which forwards them to the pad's virtual host
 * operations or redraws the candidate bar. The selection state is one static object that every pad
 * shares. InitPad sets the start look and loads the candidate file; LayoutPad, run on each resize
 * and show, places the panels and buttons from the computed geometry.
 */
#include "input/ui/UIPA_PAD.h"

#include "controls/QtText.h"
#include "controls/ScriptButton.h"
#include "input/ui/PadInsert.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace miraku {

using input::CandidateFace;
using input::kCandidateCount;
using input::kTriggerCount;

namespace {

// InitPad stores each button's index under this dynamic property, and the click slots read it back
// to tell the buttons apart.
constexpr const char* kTagProperty = "Tag";
// A key's candidate text, kept out of sight (it is never a tooltip).
constexpr const char* kHintProperty = "Hint";

const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);

// Gives -1 when the sender is not a Button, for example when the slot is called directly with no
// sender, so the slots then do nothing.
template <class Button> int TagOf(QObject* sender) {
    auto* button = qobject_cast<Button*>(sender);
    return button ? button->property(kTagProperty).toInt() : -1;
}

void Place(QWidget* widget, const Rect& r) {
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

} // namespace

/// Hands the model's requests to the pad's widgets and its host.
class TIPA_PAD::View : public input::IIpaPadView {
public:
    explicit View(TIPA_PAD& pad) : m_pad(pad) {}
    // Each request goes through the pad's virtual functions, so a host subclass's override
    // receives it.
    void InsertText(std::u16string_view text) override { m_pad.InsertText(Q(text)); }
    void RefocusTarget() override { m_pad.RefocusTarget(); }
    void ShowSymbolInfo(std::u16string_view text) override { m_pad.ShowSymbolInfo(Q(text)); }
    void CandidatesChanged() override { m_pad.refreshCandidates(); }

private:
    TIPA_PAD& m_pad;
};

// A function-local static, created on first use, so a selection made in one pad is seen by all
// pads.
input::IpaSelection& TIPA_PAD::SharedSelection() {
    static input::IpaSelection selection;
    return selection;
}

// m_view is declared before m_model, so it is fully built before the model takes a reference to
// it.
TIPA_PAD::TIPA_PAD(const input::IIpaPadSource& source, QWidget* parent)
    : QWidget(parent), m_source(source), m_view(std::make_unique<View>(*this)),
      m_model(*m_view, SharedSelection()) {
    setObjectName(QStringLiteral("IpaPad"));
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel2 = new QWidget(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    for (int j = 0; j < kCandidateCount; ++j) {
        auto* button = new TScriptButton(m_panel1);
        button->setObjectName(QStringLiteral("CandBtn%1").arg(j));
        button->setFocusPolicy(Qt::NoFocus); // the target field keeps its caret
        // All candidate buttons share one slot, which reads the Tag property to know which was
        // clicked.
        connect(button, &QAbstractButton::clicked, this, &TIPA_PAD::CandBtn0Click);
        m_candidates[static_cast<size_t>(j)] = button;
    }
    for (int i = 0; i < kTriggerCount; ++i) {
        auto* key = new TScriptButton(m_panel2);
        key->setObjectName(QStringLiteral("SpBtn%1").arg(i));
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QAbstractButton::clicked, this, &TIPA_PAD::SpBtn0Click);
        m_keys[static_cast<size_t>(i)] = key;
    }
}

TIPA_PAD::~TIPA_PAD() = default;

// The base pad has no target field, so these do nothing; host subclasses override them.
void TIPA_PAD::InsertText(const QString&) {}
void TIPA_PAD::RefocusTarget() {}
void TIPA_PAD::ShowSymbolInfo(const QString&) {}

// Indexes outside 0 … kTriggerCount-1 give nullptr instead of reading past the array.
TScriptButton* TIPA_PAD::SpBtn(int index) const {
    return index >= 0 && index < kTriggerCount ? m_keys[static_cast<size_t>(index)] : nullptr;
}

TScriptButton* TIPA_PAD::CandBtn(int index) const {
    return index >= 0 && index < kCandidateCount ? m_candidates[static_cast<size_t>(index)]
                                                 : nullptr;
}

void TIPA_PAD::InitPad() {
    m_model.Init();
    const QColor face = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < kTriggerCount; ++i) {
        TScriptButton* key = SpBtn(i);
        // Keys start disabled with a 1×1 placeholder size; LoadCandidates enables those the model
        // reports, and LayoutPad gives the real geometry.
        key->setProperty(kTagProperty, i);
        key->setGeometry(1, 1, 1, 1);
        const QString caption = Q(input::TriggerCaption(i));
        key->setText(caption);
        key->setAccessibleName(caption);
        key->SetBackColor(face);
        key->SetForeColor1(Qt::black);
        key->SetForeColor2(kRed);
        key->SetBolded(true);
        key->setEnabled(false);
    }
    for (int j = 0; j < kCandidateCount; ++j) {
        TScriptButton* button = CandBtn(j);
        button->setProperty(kTagProperty, j);
        // The sub-captions number the buttons 1 to 9 and then 0, since (9 + 1) % 10 is 0 for the
        // tenth button.
        button->SetSubCap(QString::number((j + 1) % 10));
        button->SetForeColor1(Qt::black);
        button->SetForeColor2(kRed);
        button->SetBolded(false);
    }
    ApplyIpaFont();
    LoadCandidates();
}

void TIPA_PAD::ApplyIpaFont() {
    const QFont font(Q(m_source.ipaFont()));
    for (TScriptButton* button : m_candidates)
        button->setFont(font);
}

QString TIPA_PAD::LoadCandidates() {
    // Records whether the source asked for the full set at this load, which LoadedFullSet reports
    // later.
    m_loadedFullSet = m_source.ipaFullSet();
    const CandidateFileContent file = ReadCandidateFile(input::CandidateFilePath(m_source));
    m_model.SetCandidateTexts(input::BuildCandidateTexts(file, true));
    refreshKeys();
    // The keys are refreshed even when the file had a conversion error, so they show whatever was
    // read before the bad line.
    return Q(file.error);
}

void TIPA_PAD::refreshKeys() {
    for (int i = 0; i < kTriggerCount; ++i) {
        TScriptButton* key = SpBtn(i);
        // The candidate text is kept in the hidden Hint property, and the tooltip is cleared so
        // the text is never shown on hover.
        key->setProperty(kHintProperty, Q(m_model.CandidateText(i)));
        key->setToolTip(QString());
        key->setEnabled(m_model.KeyEnabled(i));
    }
}

// Called by the model through View::CandidatesChanged. Each button gets its caption, enabled state
// and a face colour: Empty uses the palette's button colour, Filled white and Current aqua.
void TIPA_PAD::refreshCandidates() {
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int j = 0; j < kCandidateCount; ++j) {
        const input::CandidateButton& state = m_model.Button(j);
        TScriptButton* button = CandBtn(j);
        const QString caption = Q(state.caption);
        button->setText(caption);
        button->setAccessibleName(caption);
        button->setEnabled(state.enabled);
        switch (state.face) {
        case CandidateFace::Empty:
            button->SetBackColor(buttonFace);
            break;
        case CandidateFace::Filled:
            button->SetBackColor(kWhite);
            break;
        case CandidateFace::Current:
            button->SetBackColor(kAqua);
            break;
        }
        button->update();
    }
}

void TIPA_PAD::ClearCandidates() {
    m_model.ClearCandidates();
}

void TIPA_PAD::LayoutPad() {
    const input::IpaPadGeometry g = input::LayoutIpaPad(width(), height());
    Place(m_panel1, g.bar);
    Place(m_panel2, g.keys);
    const QColor face = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < kTriggerCount; ++i) {
        TScriptButton* key = SpBtn(i);
        Place(key, g.keyRects[static_cast<size_t>(i)]);
        // Font rates and colours are set again on every layout.
        key->SetMainFRate(0.8);
        key->SetSubFRate(0.3);
        key->SetBackColor(face);
        key->SetForeColor1(Qt::black);
        key->SetForeColor2(kRed);
    }
    for (int j = 0; j < kCandidateCount; ++j) {
        TScriptButton* button = CandBtn(j);
        Place(button, g.candidateRects[static_cast<size_t>(j)]);
        button->SetMainFRate(0.7);
        button->SetSubFRate(0.36);
        button->SetForeColor1(Qt::black);
        button->SetForeColor2(kRed);
    }
    ApplyIpaFont();
    // Runs last, after every button has its new place and font.
    m_model.DropHighlights();
}

void TIPA_PAD::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutPad();
}

void TIPA_PAD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayoutPad();
}

void TIPA_PAD::SpBtn0Click() {
    const int key = TagOf<TScriptButton>(sender());
    if (key >= 0)
        m_model.KeyClick(key);
}

void TIPA_PAD::CandBtn0Click() {
    const int index = TagOf<TScriptButton>(sender());
    if (index >= 0)
        m_model.CandidateClick(index);
}

void TIPA_PAD::WatchField(QWidget* field) {
    if (field != nullptr)
        field->installEventFilter(this);
}

bool TIPA_PAD::KeyTyped(const QKeyEvent* event) {
    // Shortcuts (Ctrl, Alt, Meta) are commands, not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    char16_t ch = 0;
    // Return and Enter always become '\r', whatever text the event carries.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ch = u'\r';
    } else {
        const QString text = event->text();
        // A character outside the Basic Multilingual Plane is two UTF-16 units, so it also goes to
        // the field untouched.
        if (text.size() != 1)
            return false; // no character: arrows, Shift alone, function keys
        ch = text.front().unicode();
    }
    // Only a Swallow outcome keeps the key from the field; any other outcome lets the field insert
    // it.
    return m_model.TypedChar(ch) == input::KeyOutcome::Swallow;
}

bool TIPA_PAD::eventFilter(QObject* watched, QEvent* event) {
    // Only KeyPress events are checked; returning true stops the event before the watched field
    // sees it.
    if (event->type() == QEvent::KeyPress && KeyTyped(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TIPA_PAD::InsertIntoField(QWidget* field, const QString& text) {
    input::InsertAtSelectionStart(field, text);
}

void TIPA_PAD::RefocusField(QWidget* field) {
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

void TIPA_PAD::WriteSymbolInfo(QPlainTextEdit* memo, const QString& text) const {
    if (memo == nullptr)
        return;
    // The information depends on the source's current full-set choice and its phonetic table, both
    // read at call time.
    const input::SymbolInfoSource source{m_source.ipaFullSet(), &m_source.phoneticTable()};
    memo->setPlainText(QLines(input::SymbolInfoText(U(text), source, m_source.japanese())));
    // Moves the caret to the start so the memo shows its first line.
    memo->moveCursor(QTextCursor::Start);
}

TIPA_FieldHost::TIPA_FieldHost(const input::IIpaPadSource& source, QLineEdit* field,
                               QPlainTextEdit* memo, QWidget* parent)
    : TIPA_PAD(source, parent), m_field(field), m_memo(memo) {
    // The pad filters this field's keys; TIPA_PAD3 below skips this step because its dialog passes
    // the keys itself.
    WatchField(field);
}
void TIPA_FieldHost::InsertText(const QString& text) {
    InsertIntoField(m_field, text);
}
void TIPA_FieldHost::RefocusTarget() {
    RefocusField(m_field);
}
void TIPA_FieldHost::ShowSymbolInfo(const QString& text) {
    WriteSymbolInfo(m_memo, text);
}

TIPA_PAD3::TIPA_PAD3(const input::IIpaPadSource& source, QLineEdit* edit1, QPlainTextEdit* memo1,
                     QWidget* parent)
    : TIPA_PAD(source, parent), m_field(edit1), m_memo(memo1) {}
void TIPA_PAD3::InsertText(const QString& text) {
    InsertIntoField(m_field, text);
}
void TIPA_PAD3::RefocusTarget() {
    RefocusField(m_field);
}
void TIPA_PAD3::ShowSymbolInfo(const QString& text) {
    WriteSymbolInfo(m_memo, text);
}

} // namespace miraku
