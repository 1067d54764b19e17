/*
 * Registers a new word in the open book (appended, or inserted at a chosen number) or modifies the
 * selected word. It uses a form whose rows, labels, fonts and input methods follow the book's
 * question type and the interface language. The constructor builds the fields, the buttons and the
 * bottom tabs of language and IPA pads, fits the fonts and fills the fields; layoutFields places
 * everything by hand on each resize and at show. Focus entering any field reaches fieldEntered
 * through the dialog's event filter, which picks the host's keyboard layout, the input method and
 * the bottom tab, and records the field padField hands to the pads. Storing reads all six fields,
 * checks them with WordFormComplete and commits through applyChange.
 */
#include "wordbook/ui/URegFrm.h"

#include "controls/QtText.h"
#include "controls/ScriptButton.h"
#include "engine/UViet.h"
#include "input/ui/UIPA_PAD.h"
#include "input/ui/ULang_PAD.h"
#include "lib/FieldCodec.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/WordList.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace miraku {
namespace {

// Layout metrics in pixels. Fields start at kFieldLeft and labels at kLabelLeft. kButtonColumn is
// the right-hand column of the main, Insert and Cancel buttons, kMirakuWidth is the width of the
// speak and 越 buttons beside the fields, and kBottomHeight is the height of the pad tabs at the
// foot.
constexpr int kFieldLeft = 100;
constexpr int kLabelLeft = 4;
constexpr int kButtonColumn = 130;
constexpr int kMirakuWidth = 34;
constexpr int kBottomHeight = 200;
// The dialog is at least 640 by 550 and at most 620 high; showEvent also uses kMinHeight as the
// default height.
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 550;
constexpr int kMaxHeight = 620;

enum class InputMethod { Off, On };

// Switches the widget's input method on or off through Qt's WA_InputMethodEnabled attribute.
void SetInputMethod(QWidget* w, InputMethod im) {
    w->setAttribute(Qt::WA_InputMethodEnabled, im == InputMethod::On);
}

} // namespace

// The question type and interface language are read once here, and the rows, labels, fonts and
// input methods follow them for the dialog's life.
TRegFrm::TRegFrm(TWordBookPage& page, Mode mode, QWidget* parent)
    : QDialog(parent), m_page(page), m_mode(mode), m_type(page.questionType()),
      m_japanese(page.japanese()) {
    setObjectName(QStringLiteral("RegFrm"));
    setWindowTitle(
        Q(mode == Mode::Register ? caption::RegFrmTitle : caption::ModFrmTitle, m_japanese));
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumHeight(kMaxHeight);
    // The order matters: the pads watch the Vietnamese and question fields and the IPA pad takes
    // the IPA field, so the fields must exist first. Fonts and contents come last.
    buildFields();
    buildButtons();
    buildBottom();
    applyFonts();
    auto shortcut = [this](Qt::Key key, void (TRegFrm::*slot)()) {
        auto* s = new QShortcut(QKeySequence(key), this);
        // Window context lets the keys work from whichever field has the focus.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(Qt::Key_F4, &TRegFrm::MainBtnClick);
    shortcut(Qt::Key_F7, &TRegFrm::MirakuBtnClick);
    shortcut(Qt::Key_F3, &TRegFrm::NumSwitch);
    fillFields();
}

TRegFrm::~TRegFrm() = default;

// ---------------------------------------------------------------- building

void TRegFrm::buildFields() {
    // Each field gets the dialog as its event filter, so eventFilter sees its FocusIn and, for the
    // IPA field, its keys.
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    auto memo = [this](const char* name) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QString::fromLatin1(name));
        // Tab moves on to the next field instead of typing a tab character.
        m->setTabChangesFocus(true);
        m->installEventFilter(this);
        return m;
    };
    m_viet = line("Edit1");
    m_ipa = line("Edit2");
    m_memo = memo("Memo1");
    m_kana = line("Edit4");
    m_meaning = line("Edit3");
    m_note = memo("Memo2");
    const bool vb = m_type == QuestionType::VocabularyBuilding;
    // Vocabulary building shows the IPA row; the other types show the question memo instead.
    m_ipa->setVisible(vb);
    m_memo->setVisible(!vb);
    const FormRow rows[6] = {FormRow::Vietnamese, FormRow::Ipa,     FormRow::Question,
                             FormRow::Kana,       FormRow::Meaning, FormRow::Note};
    // Labels are made in FormRow order. layoutFields looks a label up by its FormRow value, so
    // index i must hold the label of the row whose value is i.
    for (size_t i = 0; i < 6; ++i) {
        auto* label = new QLabel(QLines(WordFormLabel(rows[i], m_japanese, m_type)), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_labels[i] = label;
    }
    m_labels[1]->setVisible(vb);
    m_labels[2]->setVisible(!vb);
    // Shows the meaning field's fitted point size; layoutFields puts it in that field's
    // bottom-right corner.
    m_fontSizeLabel = new QLabel(this);
    m_fontSizeLabel->setObjectName(QStringLiteral("FontSizeLabel"));
    QFont tiny = m_fontSizeLabel->font();
    tiny.setPixelSize(9);
    m_fontSizeLabel->setFont(tiny);
    m_fontSizeLabel->setStyleSheet(QStringLiteral("color: gray;"));

    m_mirakuButton = new TScriptButton(QStringLiteral("越"), this);
    m_mirakuButton->setObjectName(QStringLiteral("MirakuBtn"));
    m_mirakuButton->setToolTip(QStringLiteral("F7 Key"));
    // With no focus policy, a click leaves the focus in the field being typed in.
    m_mirakuButton->setFocusPolicy(Qt::NoFocus);
    // Red means the southern dialect and blue the northern; the same flag picks the dialect in
    // MirakuBtnClick.
    m_mirakuButton->SetForeColor1(m_page.host().pronunciationOptions().NambuFlg ? Qt::red
                                                                                : Qt::blue);
    connect(m_mirakuButton, &QPushButton::clicked, this, &TRegFrm::MirakuBtnClick);
    m_speakButton = new QPushButton(Q(caption::SpeakShort, m_japanese), this);
    m_speakButton->setObjectName(QStringLiteral("SpeakBtn"));
    m_speakButton->setAccessibleName(m_speakButton->text());
    m_speakButton->setToolTip(Q(caption::SpeakTip, m_japanese));
    m_speakButton->setFocusPolicy(Qt::NoFocus);
    m_speakButton->setAutoDefault(false);
    connect(m_speakButton, &QPushButton::clicked, this, &TRegFrm::SpeakBtnClick);

    // Input methods at build: only the Japanese fields take one.
    for (QWidget* w : {static_cast<QWidget*>(m_viet), static_cast<QWidget*>(m_ipa)})
        SetInputMethod(w, InputMethod::Off);
    // The Japanese fields take an input method only under the Japanese interface, and the question
    // memo only for composition.
    const InputMethod local = m_japanese ? InputMethod::On : InputMethod::Off;
    SetInputMethod(m_memo, m_type == QuestionType::Composition ? local : InputMethod::Off);
    SetInputMethod(m_kana, local);
    SetInputMethod(m_meaning, local);
    SetInputMethod(m_note, local);
}

void TRegFrm::buildButtons() {
    auto button = [this](const char* name, const Caption& c) {
        auto* b = new QPushButton(Q(c, m_japanese), this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, a focused Insert or Cancel button does not take Enter away from
        // the main button.
        b->setAutoDefault(false);
        return b;
    };
    m_mainButton = button("MainBtn", m_mode == Mode::Register ? caption::RegButtonCaption
                                                              : caption::ModButtonCaption);
    m_insertButton = button("InsertBtn", caption::InsertButton);
    m_cancelButton = button("CancelBtn", caption::CancelButton);
    m_mainButton->setDefault(true); // Enter in a one-line field registers (or modifies)
    m_position = new QComboBox(this);
    m_position->setObjectName(QStringLiteral("PositionBox"));
    m_position->setMaxVisibleItems(12);
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    const int n = static_cast<int>(m_page.book().words().size());
    // One entry per word, numbered 1 to the word count; an empty book leaves the box empty.
    for (int i = 1; i <= n; ++i)
        m_position->addItem(QString::number(i));
    const std::optional<int> selected = m_page.selectedRow();
    // The start comes from the selected word's 1-based number. A result of 0 or less leaves Qt's
    // own current index.
    const int initial =
        InitialInsertPosition(n, selected ? std::optional<int>(*selected + 1) : std::nullopt);
    if (initial > 0)
        m_position->setCurrentIndex(initial - 1);
    // Insert, its position box and the separator are shown only when adding.
    const bool register_ = m_mode == Mode::Register;
    m_insertButton->setVisible(register_);
    m_position->setVisible(register_);
    m_separator->setVisible(register_);
    connect(m_mainButton, &QPushButton::clicked, this, &TRegFrm::MainBtnClick);
    connect(m_insertButton, &QPushButton::clicked, this, &TRegFrm::InsertBtnClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRegFrm::buildBottom() {
    m_bottom = new QTabWidget(this);
    m_bottom->setObjectName(QStringLiteral("BottomPages"));
    // Tabs sit on the left. Index 0 is the language pads and index 1 the IPA pad, as fieldEntered
    // and showEvent expect.
    m_bottom->setTabPosition(QTabWidget::West);
    m_bottom->setFocusPolicy(Qt::NoFocus);
    QFont memoFont = font();
    // Side memos use a font two points smaller, unless it is 4 points or less.
    if (memoFont.pointSizeF() > 4)
        memoFont.setPointSizeF(memoFont.pointSizeF() - 2);
    auto sideMemo = [&](QWidget* parent, const char* name) {
        auto* m = new QPlainTextEdit(parent);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setFixedWidth(170);
        m->setFont(memoFont);
        m->setFocusPolicy(Qt::NoFocus);
        QPalette palette = m->palette();
        // The read-only side memos take the button colour as their background.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        m->setPalette(palette);
        return m;
    };

    auto* lang = new QWidget(m_bottom);
    lang->setObjectName(QStringLiteral("LangPage"));
    // The target is given as a callback rather than a widget, so the pads follow the field
    // padField names.
    auto field = [this] { return padField(); };
    m_pads = new TLang_Tabs(new TLang_Lower2(field), new TLang_Upper2(field), lang);
    m_pads->setObjectName(QStringLiteral("LangTabs"));
    m_pads->setTabPosition(QTabWidget::West);
    m_pads->SetNumberMode(m_page.host().numberMode());
    // The pads count as shown only while the language tab is current.
    m_pads->SetShowsPadQuery([this] { return m_bottom->currentIndex() == 0; });
    m_pads->SetCapsLockQuery([this] {
        IKeyboard* keyboard = m_page.host().platform().keyboard;
        // With no keyboard service, Caps Lock reads as off.
        return keyboard && keyboard->capsLockOn();
    });
    m_pads->WatchShift(m_viet);
    if (m_type == QuestionType::FillInTheBlank)
        m_pads->WatchShift(m_memo);
    m_hintMemo = sideMemo(lang, "HintMemo");
    auto* langRow = new QHBoxLayout(lang);
    langRow->setContentsMargins(0, 0, 0, 0);
    langRow->addWidget(m_pads, 1);
    langRow->addWidget(m_hintMemo);

    auto* ipa = new QWidget(m_bottom);
    ipa->setObjectName(QStringLiteral("IpaPage"));
    m_infoMemo = sideMemo(ipa, "Memo3");
    // Installed after the dialog's own filter on the IPA field, so the pad
    // sees each key first; the dialog then swallows what Enter the pad leaves.
    m_ipaPad = new TIPA_PAD2(m_page.host().ipaPadSource(), m_ipa, m_infoMemo, ipa);
    auto* ipaRow = new QHBoxLayout(ipa);
    ipaRow->setContentsMargins(0, 0, 0, 0);
    ipaRow->addWidget(m_ipaPad, 1);
    ipaRow->addWidget(m_infoMemo);

    m_bottom->addTab(lang, QStringLiteral("Lang"));
    m_bottom->addTab(ipa, QStringLiteral("IPA"));
    // The info memo starts empty, and the hint memo holds the registration hint.
    m_infoMemo->clear();
    m_hintMemo->setPlainText(Q(caption::RegHint, m_japanese));
}

void TRegFrm::applyFonts() {
    const FontOptions& s = m_page.host().fontOptions();
    const bool jp = m_japanese;
    // Each field gets its family at the size FitFormFontSize picks, measured through QFontMetrics
    // height at each probed point size. The size is returned.
    auto fitted = [&](QWidget* w, FormRow row, const std::u16string& family) {
        QFont font(Q(family));
        const FormFontFit fit = WordFormFontFit(row, jp, m_type, s.UsrJpFont);
        const int size = FitFormFontSize(fit, [&](int points) {
            QFont probe = font;
            probe.setPointSize(points);
            return QFontMetrics(probe).height();
        });
        font.setPointSize(size);
        w->setFont(font);
        return size;
    };
    const std::u16string& local = jp ? s.UsrJpFont : s.UsrEngFont;
    fitted(m_viet, FormRow::Vietnamese, s.UsrMainFont);
    fitted(m_ipa, FormRow::Ipa, s.UsrIPAFont);
    // The question memo uses the learner-language font only for composition; otherwise it holds
    // Vietnamese in the main font.
    fitted(m_memo, FormRow::Question, m_type == QuestionType::Composition ? local : s.UsrMainFont);
    fitted(m_kana, FormRow::Kana, local);
    const int meaningSize = fitted(m_meaning, FormRow::Meaning, local);
    fitted(m_note, FormRow::Note, local);
    m_fontSizeLabel->setText(QString::number(meaningSize));
}

QWidget* TRegFrm::rowWidget(FormRow row) const {
    switch (row) {
    case FormRow::Vietnamese:
        return m_viet;
    case FormRow::Ipa:
        return m_ipa;
    case FormRow::Question:
        return m_memo;
    case FormRow::Kana:
        return m_kana;
    case FormRow::Meaning:
        return m_meaning;
    case FormRow::Note:
        return m_note;
    }
    // Reached only for a value outside the enum.
    return m_viet;
}

void TRegFrm::layoutFields() {
    // The fields and buttons share the area above the bottom tabs: 350 pixels for a dialog 550
    // high.
    const int area = height() - kBottomHeight;
    // The width left beside labels, buttons and the 越 column, never below 80. For example, 640
    // wide gives 640 - 100 - 130 - 34 - 6 = 370.
    const int fieldWidth = std::max(width() - kFieldLeft - kButtonColumn - kMirakuWidth - 6, 80);
    const std::array<FormRow, 5> rows = WordFormRows(m_type);
    std::array<int, 5> heights{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int memo = WordFormMemoHeight(rows[i], m_type);
        // Memo rows have a fixed height from WordFormMemoHeight; one-line fields take their size
        // hint.
        heights[i] = memo > 0 ? memo : rowWidget(rows[i])->sizeHint().height();
    }
    // Clamped at 0, so rows that do not fit are stacked with no gap rather than overlapping.
    const int gap = std::max(WordFormGap(area, heights), 0);
    int top = gap;
    for (size_t i = 0; i < rows.size(); ++i) {
        QWidget* field = rowWidget(rows[i]);
        field->setGeometry(kFieldLeft, top, fieldWidth, heights[i]);
        const bool memo = WordFormMemoHeight(rows[i], m_type) > 0;
        QLabel* label = m_labels[static_cast<size_t>(rows[i])];
        label->adjustSize();
        // A label sits 14 pixels down beside a memo, and 2 beside a one-line field.
        label->move(kLabelLeft, top + (memo ? 14 : 2));
        if (rows[i] == FormRow::Meaning) {
            m_fontSizeLabel->adjustSize();
            m_fontSizeLabel->move(kFieldLeft + fieldWidth - m_fontSizeLabel->width() - 3,
                                  top + heights[i] - m_fontSizeLabel->height());
            // Raised so it is drawn over the meaning field it overlaps.
            m_fontSizeLabel->raise();
        }
        const bool besideIpa = m_type == QuestionType::VocabularyBuilding;
        // The speak button stands to the right of the Vietnamese field and is at least 20 pixels
        // high.
        if (rows[i] == FormRow::Vietnamese)
            m_speakButton->setGeometry(kFieldLeft + fieldWidth + 1, top, kMirakuWidth,
                                       std::max(heights[i], 20));
        // The 越 button stands beside the IPA field for vocabulary building, and beside kana
        // otherwise.
        if ((besideIpa && rows[i] == FormRow::Ipa) || (!besideIpa && rows[i] == FormRow::Kana))
            m_mirakuButton->setGeometry(kFieldLeft + fieldWidth + 1, top + (besideIpa ? 1 : 2),
                                        kMirakuWidth, std::max(heights[i] - 2, 20));
        top += heights[i] + gap;
    }
    const int buttonsLeft = width() - kButtonColumn + 8;
    const int buttonWidth = kButtonColumn - 16;
    m_mainButton->setGeometry(buttonsLeft, 12, buttonWidth, 34);
    m_separator->setGeometry(buttonsLeft, 58, buttonWidth, 4);
    m_insertButton->setGeometry(buttonsLeft, 70, buttonWidth, 30);
    m_position->setGeometry(buttonsLeft, 104, buttonWidth, 26);
    // Cancel sits 44 pixels above the bottom tabs; the other buttons keep fixed offsets from the
    // top.
    m_cancelButton->setGeometry(buttonsLeft, area - 44, buttonWidth, 30);
    m_bottom->setGeometry(0, area, width(), kBottomHeight);
}

void TRegFrm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutFields();
}

// ---------------------------------------------------------------- showing

void TRegFrm::fillFields() {
    // Modify copies the selected word as WordFormFromEntry converts it; with no selection, the
    // fields stay empty.
    if (m_mode == Mode::Modify) {
        const std::optional<int> row = m_page.selectedRow();
        if (row) {
            const WordFormFields f =
                WordFormFromEntry(m_page.book().words()[static_cast<size_t>(*row)], m_type);
            m_viet->setText(Q(f.vietnamese));
            // IPA is shown on one line, while the question and note memos take their text line by
            // line.
            m_ipa->setText(Q(SingleLineText(f.ipa)));
            m_memo->setPlainText(QLines(f.question));
            m_kana->setText(Q(f.kana));
            m_meaning->setText(Q(f.meaning));
            m_note->setPlainText(QLines(f.note));
        }
        return;
    }
    // Register starts from the host's input area (made one line) and its one-line area.
    m_viet->setText(Q(SingleLineText(m_page.host().inputArea().text())));
    m_memo->setPlainText(Q(m_page.host().oneLineArea().text()));
}

void TRegFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QRect& g = m_page.dialogMemory().regGeometry;
    // A saved geometry is used only when all four values are positive. A never-saved rectangle, or
    // one at the left or top edge, falls back to centring.
    if (g.left() > 0 && g.top() > 0 && g.width() > 0 && g.height() > 0) {
        setGeometry(g);
    } else if (QWidget* owner = parentWidget()) {
        const QRect main = owner->frameGeometry();
        // An owner 1000 wide gives a dialog 900 wide placed at its left + 50; 90 percent is never
        // below 640.
        const int w = std::max(static_cast<int>(main.width() * 0.9), kMinWidth);
        const int h = kMinHeight;
        setGeometry(main.left() + (main.width() - w) / 2, main.top() + (main.height() - h) / 2, w,
                    h);
    }
    // Laid out here too, because a geometry that keeps the size sends no resize event.
    layoutFields();
    // A word the training is still waiting to open would replace this dialog's
    // work with another one as soon as it closes.
    m_page.host().StopWordCall();
    // Each showing starts on the language tab with its lower layer, and with the IPA pad
    // initialised.
    m_bottom->setCurrentIndex(0);
    m_pads->InitPads();
    m_pads->ShowLayer(input::KeyLayer::Lower);
    m_ipaPad->InitPad();
    QWidget* focus = m_note;
    // Modify starts at the note. Register starts at the Vietnamese field when it is empty, and at
    // the meaning otherwise.
    if (m_mode == Mode::Register)
        focus = m_viet->text().trimmed().isEmpty() ? static_cast<QWidget*>(m_viet) : m_meaning;
    focus->setFocus();
    // Called directly, so the layout, input method and tab fit the first field without waiting for
    // its FocusIn.
    fieldEntered(focus);
}

void TRegFrm::done(int result) {
    // Kept on every way of closing, for showEvent to restore next time.
    m_page.dialogMemory().regGeometry = geometry();
    m_page.host().SwitchToVietnameseLayout();
    QDialog::done(result);
}

// ---------------------------------------------------------------- fields

QWidget* TRegFrm::padField() const {
    // The pads type into the question memo, note or meaning when one of them was entered last, and
    // into the Vietnamese field after any other field.
    if (m_lastEntered == m_memo || m_lastEntered == m_note || m_lastEntered == m_meaning)
        return m_lastEntered;
    return m_viet;
}

void TRegFrm::fieldEntered(QWidget* field) {
    IWordBookHost& host = m_page.host();
    // Number mode turns the roles around. Vietnamese fields keep the start layout, and
    // learner-language fields switch to the Vietnamese layout.
    const bool numbers = host.numberMode();
    auto vietnamese = [&](bool on) {
        if (on)
            host.SwitchToVietnameseLayout();
        else
            host.RestoreStartLayout();
    };
    // Remembered for padField and NumSwitch.
    m_lastEntered = field;
    if (field == m_viet) {
        vietnamese(!numbers);
        if (numbers)
            SetInputMethod(m_viet, InputMethod::Off);
        m_bottom->setCurrentIndex(0);
    } else if (field == m_memo && m_type != QuestionType::Composition) {
        // Outside composition, the question memo holds Vietnamese. It is handled like the
        // Vietnamese field, but its input method is always off.
        vietnamese(!numbers);
        SetInputMethod(m_memo, InputMethod::Off);
        m_bottom->setCurrentIndex(0);
    } else if (field == m_memo || field == m_note) {
        // Text in the learner's language; number mode types Vietnamese here.
        vietnamese(numbers);
        // The input method is on only under the Japanese interface and outside number mode.
        SetInputMethod(field, numbers || !m_japanese ? InputMethod::Off : InputMethod::On);
    } else if (field == m_ipa) {
        // IPA takes the start layout, no input method and the IPA tab.
        host.RestoreStartLayout();
        SetInputMethod(m_ipa, InputMethod::Off);
        m_bottom->setCurrentIndex(1);
    } else {
        // Kana and meaning take the start layout and leave the input method and tab as they are.
        host.RestoreStartLayout();
    }
}

bool TRegFrm::eventFilter(QObject* watched, QEvent* event) {
    // Only FocusIn on the six fields and key presses on the IPA field are handled here; everything
    // else passes on to QDialog.
    if (event->type() == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == m_viet || w == m_ipa || w == m_memo || w == m_kana || w == m_meaning ||
            w == m_note)
            fieldEntered(w);
    } else if (event->type() == QEvent::KeyPress && watched == m_ipa) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallowing Enter keeps it from pressing the default main button while IPA is typed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // Enter never reaches the IPA field
    }
    return QDialog::eventFilter(watched, event);
}

void TRegFrm::NumSwitch() {
    m_page.host().toggleNumberMode();
    m_pads->SetNumberMode(m_page.host().numberMode());
    // Only these fields' set-up depends on number mode, so only they are entered again.
    if (m_lastEntered == m_viet || m_lastEntered == m_memo || m_lastEntered == m_note)
        fieldEntered(m_lastEntered);
}

void TRegFrm::SpeakBtnClick() {
    // The Vietnamese text is spoken as typed, untrimmed.
    m_page.host().speakVietnamese(U(m_viet->text()));
}

void TRegFrm::MirakuBtnClick() {
    const PronunciationOptions& s = m_page.host().pronunciationOptions();
    viet::ReadingOptions options;
    options.dialect = s.NambuFlg ? viet::Dialect::South : viet::Dialect::North;
    options.svIndex = s.svIndex;
    // The dialect comes from the southern flag, together with the svIndex option. When no reading
    // comes back, IPA and kana keep their text.
    if (const auto reading = viet::PronounceText(TrimText(U(m_viet->text())), options)) {
        m_ipa->setText(Q(reading->ipa));
        m_kana->setText(Q(reading->kana));
    }
    // The focus moves to the meaning either way.
    m_meaning->setFocus();
}

// ---------------------------------------------------------------- storing

WordFormFields TRegFrm::readFields() const {
    // All six fields are read as typed, hidden ones too; the question type goes with them to
    // BuildWordEntry or UpdateWordEntry.
    WordFormFields f;
    f.vietnamese = U(m_viet->text());
    f.ipa = U(m_ipa->text());
    f.question = U(m_memo->toPlainText());
    f.kana = U(m_kana->text());
    f.meaning = U(m_meaning->text());
    f.note = U(m_note->toPlainText());
    return f;
}

bool TRegFrm::validate() {
    if (WordFormComplete(readFields()))
        return true;
    // A missing entry gives a warning and keeps the dialog open.
    m_page.message(MessageKind::Warning, WordFormMissingText(m_japanese));
    return false;
}

void TRegFrm::finishAdding(int row) {
    m_page.selectWord(row);
    m_page.UpdateBookCount(m_page.book().fileName());
    // With RegClearFlg set, the two host areas that fillFields copied from are cleared.
    if (m_page.host().wordBookOptions().RegClearFlg) {
        m_page.host().oneLineArea().clear();
        m_page.host().inputArea().clear();
    }
    accept();
}

void TRegFrm::MainBtnClick() {
    if (!validate())
        return;
    const WordFormFields fields = readFields();
    if (m_mode == Mode::Register) {
        // Register appends the word at the end, and finishAdding selects it as the last row.
        const WordEntry word = BuildWordEntry(fields, m_type);
        // When applyChange returns false, the dialog stays open.
        if (!m_page.applyChange([&](WordBook& b) {
                b.words().push_back(word);
                b.RenumberWords();
            }))
            return;
        finishAdding(static_cast<int>(m_page.book().words().size()) - 1);
        return;
    }
    // The row is read at click time; without one, the change leaves the words as they are.
    const std::optional<int> row = m_page.selectedRow();
    if (!m_page.applyChange([&](WordBook& b) {
            if (row)
                UpdateWordEntry(b.words()[static_cast<size_t>(*row)], fields, m_type);
        }))
        return;
    // The modified word is selected again after the change.
    if (row)
        m_page.selectWord(*row);
    accept();
}

void TRegFrm::InsertBtnClick() {
    // Only Register mode inserts, since Modify hides the Insert button.
    if (m_mode != Mode::Register || !validate())
        return;
    const WordEntry word = BuildWordEntry(readFields(), m_type);
    const int n = static_cast<int>(m_page.book().words().size());
    // Without words the box is empty: the word becomes the first.
    const int at = std::clamp(m_position->currentIndex(), 0, n);
    if (!m_page.applyChange([&](WordBook& b) {
            b.words().insert(b.words().begin() + at, word);
            b.RenumberWords();
        }))
        return;
    // The row of the inserted word is selected.
    finishAdding(at);
}

} // namespace miraku
