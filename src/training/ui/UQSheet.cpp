/*
 * Builds and drives the question sheet: a vertical splitter whose upper panel holds four captioned
 * fields, the Hint and Judge buttons and the Small check, and whose lower tab widget holds the
 * direction, keyboard-pad and supplement pages. SetupSheet records the language and sheet kind,
 * and placeUpper, fitDirection and ShowQuestion read both, so it runs before them. LayoutSheet
 * divides the height between the two areas, then places the fields and sizes each font by fitting
 * a sample glyph to its field's height or width. ShowQuestion loads a word and shows the unjudged
 * tabs; ShowJudged colours the mistaken syllables and switches to the Supplement tab. The Enter
 * key in the answer field and the Judge button both emit judgeRequested, and the Small check
 * writes the shared TrainingOptions.
 */
#include "training/ui/UQSheet.h"

#include "controls/Palette.h"
#include "controls/QtText.h"
#include "input/InputCaptions.h"
#include "input/KeyFace.h"
#include "input/ui/ULang_PAD.h"
#include "lib/Wrap.h"
#include "training/Feedback.h"
#include "training/TrainingCaptions.h"
#include "wordbook/WordBookCaptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace miraku {
namespace {

// Width in pixels of the left column that holds the captions; every field starts at this x.
constexpr int kCaptionColumn = 60;
// Width of the right column for the buttons and the Small check. A field is as wide as the upper
// panel less both columns (136 px), but never narrower than 40.
constexpr int kButtonColumn = 76;
// Colour for a syllable whose letters are wrong; tone mistakes use the next colour and are also
// underlined.
constexpr QColor kLetterMistake{220, 0, 0};
constexpr QColor kToneMistake{200, 100, 0};

// Tab moves the focus instead of inserting a tab character, so Tab walks from field to field.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, bool readOnly) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(readOnly);
    memo->setTabChangesFocus(true);
    return memo;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// buildUpper must run before buildBottom, because the pad tabs built there are given m_answer,
// which buildUpper creates. The splitter's children can't be collapsed, so neither area can be
// dragged away.
TQSheet::TQSheet(const FontOptions& fonts, TrainingOptions& options, QWidget* parent)
    : QWidget(parent), m_fonts(fonts), m_options(options) {
    setObjectName(QStringLiteral("QSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setChildrenCollapsible(false);
    column->addWidget(m_splitter);
    buildUpper();
    buildBottom();
    // The sheet keeps the button face while the question area around it shows
    // the colour of a judging.
    for (QWidget* part : {static_cast<QWidget*>(m_upper), static_cast<QWidget*>(m_pages)}) {
        part->setAutoFillBackground(true);
        part->setBackgroundRole(QPalette::Button);
    }
}

void TQSheet::buildUpper() {
    m_upper = new QWidget(m_splitter);
    m_upper->setObjectName(QStringLiteral("Panel2"));
    // Matches the 120-pixel floor that LayoutSheet gives the upper area.
    m_upper->setMinimumHeight(120);
    // Through eventFilter, each resize of this panel calls placeUpper, so the fields follow the
    // splitter.
    m_upper->installEventFilter(this);
    const char* names[4] = {"Label1", "Label2", "Label3", "Label4"};
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i] = MakeLabel(m_upper, names[i]);
        m_captions[i]->setAlignment(Qt::AlignCenter);
    }
    m_meaning = MakeMemo(m_upper, "Memo1", true);
    m_second = MakeMemo(m_upper, "Memo2", true);
    m_answer = MakeMemo(m_upper, "Memo3", false);
    // The platform input method composes no text in the answer field; typed keys and the pads
    // write into it directly.
    m_answer->setAttribute(Qt::WA_InputMethodEnabled, false);
    // eventFilter watches this field for Enter, which judges, and for focus-in, which is forwarded
    // as answerFocused.
    m_answer->installEventFilter(this);
    m_correctField = MakeMemo(m_upper, "Memo4", true);
    m_hintButton = new QPushButton(m_upper);
    m_hintButton->setObjectName(QStringLiteral("SpeedButton2"));
    // Clicking Hint leaves the keyboard focus in the answer field.
    m_hintButton->setFocusPolicy(Qt::NoFocus);
    connect(m_hintButton, &QPushButton::clicked, this, [this] {
        // Hint: the pronunciation when there is one, else the reading.
        m_second->setPlainText(QLines(m_hint.empty() ? m_reading : m_hint));
    });
    // The Judge button only re-emits the signal; the page connected to judgeRequested does the
    // judging.
    m_judgeButton = new QPushButton(m_upper);
    m_judgeButton->setObjectName(QStringLiteral("Button1"));
    connect(m_judgeButton, &QPushButton::clicked, this, &TQSheet::judgeRequested);
    m_smallLabel = MakeLabel(m_upper, "Label8");
    m_smallCheck = new QCheckBox(m_upper);
    m_smallCheck->setObjectName(QStringLiteral("CheckBox1"));
    // clicked fires only on a user click, not on the setChecked in SetupSheet. It stores the
    // option and lays the sheet out again, because the Composition answer font depends on
    // QSmallFlg.
    connect(m_smallCheck, &QCheckBox::clicked, this, [this](bool on) {
        m_options.QSmallFlg = on;
        LayoutSheet();
    });
}

void TQSheet::buildBottom() {
    m_pages = new QTabWidget(m_splitter);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The tabs sit under their pages, at the bottom edge.
    m_pages->setTabPosition(QTabWidget::South);

    m_directionPage = new QWidget;
    m_directionPage->setObjectName(QStringLiteral("TabSheet1"));
    m_direction = MakeLabel(m_directionPage, "Label5");
    m_subDirection = MakeLabel(m_directionPage, "Label6");
    auto* measuring = MakeLabel(m_directionPage, "Label7");
    measuring->hide();

    m_padPage = new QWidget;
    m_padPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* padRow = new QHBoxLayout(m_padPage);
    padRow->setContentsMargins(2, 2, 2, 2);
    // Both pad layers are built on the answer field.
    m_pads = new TLang_Tabs(new TLang_Lower4(m_answer), new TLang_Upper4(m_answer), m_padPage);
    m_pads->setObjectName(QStringLiteral("SheetLangTabs"));
    m_pads->setTabPosition(QTabWidget::West);
    m_pads->WatchShift(m_answer);
    // The pads can ask whether their page is the current tab.
    m_pads->SetShowsPadQuery([this] { return m_pages->currentWidget() == m_padPage; });
    padRow->addWidget(m_pads, 1);
    m_padHints = MakeMemo(m_padPage, "Memo6", true);
    m_padHints->setFixedWidth(200);
    padRow->addWidget(m_padHints);

    m_supplementPage = new QWidget;
    m_supplementPage->setObjectName(QStringLiteral("TabSheet3"));
    auto* supplementRow = new QHBoxLayout(m_supplementPage);
    supplementRow->setContentsMargins(2, 2, 2, 2);
    m_callButton = new QPushButton(m_supplementPage);
    m_callButton->setObjectName(QStringLiteral("SpeedButton1"));
    m_callButton->setFixedWidth(70);
    connect(m_callButton, &QPushButton::clicked, this, &TQSheet::callRequested);
    m_note = MakeMemo(m_supplementPage, "Memo5", true);
    m_wordNumber = new QLineEdit(m_supplementPage);
    m_wordNumber->setObjectName(QStringLiteral("Edit1"));
    // Read-only: it shows the 1-based word number that ShowQuestion writes, and wordNumber parses
    // it for the Call button.
    m_wordNumber->setReadOnly(true);
    m_wordNumber->setAlignment(Qt::AlignRight);
    m_wordNumber->setFixedWidth(60);
    supplementRow->addWidget(m_callButton);
    supplementRow->addWidget(m_note, 1);
    supplementRow->addWidget(m_wordNumber, 0, Qt::AlignTop);

    // Tab indices 0 direction, 1 pad and 2 supplement are fixed here. showPages and
    // supplementActive rely on them.
    m_pages->addTab(m_directionPage, QString());
    m_pages->addTab(m_padPage, QString());
    m_pages->addTab(m_supplementPage, QString());
    // The pads are laid out again each time their tab becomes current.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() == m_padPage)
            layoutPads();
    });
}

// Caption row selection for the second field: Blank takes entry 1, Composition entry 2, and
// Vocabulary or Unlisted take entry 0.
void TQSheet::SetupSheet(bool japanese, SheetKind kind) {
    m_japanese = japanese;
    m_kind = kind;
    const std::u16string language(caption::TransLanguageName.get(japanese));
    const Caption& second = caption::SecondTextCaptions[kind == SheetKind::Blank         ? 1
                                                        : kind == SheetKind::Composition ? 2
                                                                                         : 0];
    // Japanese captions are split into lines as written. English ones are first wrapped at spaces
    // so they fit the narrow caption column.
    const auto wrapped = [japanese](const Caption& c) {
        return japanese ? QLines(c.ja) : QLines(WrapAtSpaces(c.en));
    };
    m_captions[0]->setText(Q(language));
    // The Blank and Composition captions are set unwrapped; every other caption except the
    // language name and the answer caption is wrapped.
    m_captions[1]->setText(kind == SheetKind::Blank || kind == SheetKind::Composition
                               ? Q(second, japanese)
                               : wrapped(second));
    m_captions[2]->setText(Q(caption::AnswerCaption, japanese));
    m_captions[3]->setText(wrapped(caption::CorrectCaption));
    // The accessible names are copied only after all four captions hold their text.
    for (int i = 0; i < 4; ++i)
        m_captions[static_cast<size_t>(i)]->setAccessibleName(
            m_captions[static_cast<size_t>(i)]->text());
    const std::pair<QWidget*, QLabel*> fields[] = {{m_meaning, m_captions[0]},
                                                   {m_second, m_captions[1]},
                                                   {m_answer, m_captions[2]},
                                                   {m_correctField, m_captions[3]}};
    // simplified() joins the lines a wrapped caption was split into, giving each field a
    // single-line accessible name.
    for (const auto& [field, label] : fields)
        field->setAccessibleName(label->text().simplified());
    m_hintButton->setText(Q(caption::HintButton, japanese));
    m_judgeButton->setText(Q(caption::JudgeButton, japanese));
    m_smallLabel->setText(Q(caption::SmallCaption, japanese));
    m_smallCheck->setAccessibleName(m_smallLabel->text());
    // setChecked emits no clicked signal, so this shows the stored option without writing it back
    // or laying the sheet out again.
    m_smallCheck->setChecked(m_options.QSmallFlg);
    m_callButton->setText(QLines(WrapAtSpaces(caption::CallButton.get(japanese))));
    m_callButton->setAccessibleName(Q(caption::CallButton, japanese));
    for (int i = 0; i < 3; ++i)
        m_pages->setTabText(i, Q(caption::SheetTabs[i], japanese));

    // The direction lines.
    std::u16string direction, sub;
    // Vocabulary builds its direction around the language name. Composition has no sub-direction,
    // and Unlisted leaves both lines empty.
    switch (kind) {
    case SheetKind::Vocabulary:
        direction = std::u16string(caption::VocabularyDirectionHead.get(japanese)) + language +
                    std::u16string(caption::VocabularyDirectionTail.get(japanese));
        sub = caption::VocabularySubDirection.get(japanese);
        break;
    case SheetKind::Blank:
        direction = caption::BlankDirection.get(japanese);
        sub = caption::BlankSubDirection.get(japanese);
        break;
    case SheetKind::Composition:
        direction = caption::CompositionDirection.get(japanese);
        break;
    case SheetKind::Unlisted:
        break;
    }
    m_direction->setText(Q(direction));
    m_subDirection->setText(Q(sub));
    QFont subFont = font();
    // The sub-direction keeps a fixed 12-point font; fitDirection fits only the main direction
    // line.
    subFont.setPointSize(12);
    m_subDirection->setFont(subFont);

    m_padHints->setPlainText(QLines(caption::Hints[0].get(japanese)));
    // The hints memo takes the button colour as its base, so it reads as text on the panel rather
    // than as an input field.
    PaintBaseAs(m_padHints, QPalette::Button);
    QFont hintFont = font();
    hintFont.setPointSize(9);
    m_padHints->setFont(hintFont);
    // Only a Fill_in_the_Blank sheet has no "Small" option; an unlisted type
    // keeps it as designed.
    m_smallLabel->setVisible(kind != SheetKind::Blank);
    m_smallCheck->setVisible(kind != SheetKind::Blank);
}

// Each candidate size is measured on a fresh font of the family: the advance of `sample` when
// byWidth is set, otherwise the line height. FitByWidth or FitByHeight then chooses the size from
// `limit` and `factor`, and only that size is set on the returned font.
QFont TQSheet::fitted(const std::u16string& family, const QString& sample, double factor, int limit,
                      bool byWidth) const {
    QFont font(Q(family));
    const auto measure = [&](int size) {
        QFont f(Q(family));
        f.setPointSize(size);
        const QFontMetrics m(f);
        return byWidth ? m.horizontalAdvance(sample) : m.height();
    };
    font.setPointSize(byWidth ? FitByWidth(limit, factor, measure)
                              : FitByHeight(limit, factor, measure));
    return font;
}

// The meaning font is fitted to half the field height, so an 80-pixel field gives a 40-pixel
// limit. Japanese measures "あ" with its font's own factor, and English measures "W" with the
// caller's factor.
QFont TQSheet::meaningFont(int height, double englishFactor) const {
    if (m_japanese)
        return fitted(m_fonts.UsrJpFont, QStringLiteral("あ"), JapaneseFitFactor(m_fonts.UsrJpFont),
                      height / 2);
    return fitted(m_fonts.UsrEngFont, QStringLiteral("W"), englishFactor, height / 2);
}

void TQSheet::LayoutSheet() {
    // 768 is used as the window height while the sheet has no window.
    const int windowHeight = window() ? window()->height() : 768;
    const int bottom = SheetBottomHeight(windowHeight);
    QFont tabFont = m_pages->tabBar()->font();
    // The tab captions shrink to 8 points when the bottom area is 142 pixels high; any other
    // height gives 9 points.
    tabFont.setPointSize(bottom == 142 ? 8 : 9);
    m_pages->tabBar()->setFont(tabFont);
    // The upper area takes what the bottom area and the handle leave, but at least 120 pixels. For
    // example, a height of 500, a bottom of 142 and a handle of 5 give 353.
    m_splitter->setSizes({std::max(height() - bottom - m_splitter->handleWidth(), 120), bottom});
    placeUpper();
    fitDirection();
}

void TQSheet::placeUpper() {
    const int p = m_upper->height();
    const int fieldWidth = std::max(m_upper->width() - kCaptionColumn - kButtonColumn, 40);
    // SheetFieldLayout supplies the top and height of each of the four fields for this kind and
    // panel height; the loop below pairs them with captions by index.
    const SheetFields f = SheetFieldLayout(m_kind, p);
    const std::pair<QPlainTextEdit*, FieldBox> boxes[] = {{m_meaning, f.meaning},
                                                          {m_second, f.second},
                                                          {m_answer, f.answer},
                                                          {m_correctField, f.correct}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& [field, box] = boxes[i];
        // A field is at least 10 pixels high, so a very short layout never gives it zero height.
        field->setGeometry(kCaptionColumn, box.top, fieldWidth, std::max(box.height, 10));
        QLabel* label = m_captions[i];
        // Japanese captions are fitted to the caption column's width by their own text. English
        // captions use a fixed 10-point bold font.
        if (m_japanese) {
            QFont lf(Q(m_fonts.UsrJpFont));
            lf.setPointSize(FitByWidth(kCaptionColumn, 0.85, [&](int size) {
                QFont f2(Q(m_fonts.UsrJpFont));
                f2.setPointSize(size);
                return QFontMetrics(f2).horizontalAdvance(label->text());
            }));
            label->setFont(lf);
        } else {
            QFont lf(Q(m_fonts.UsrEngFont));
            lf.setPointSize(10);
            lf.setBold(true);
            label->setFont(lf);
        }
        const int h = label->sizeHint().height();
        // The caption is centred on its field's height. A box at 10 with height 60 and a 20-pixel
        // label puts the label at y 30.
        label->setGeometry(0, box.top + (box.height - h) / 2, kCaptionColumn, h);
    }
    const std::u16string& viet = m_fonts.UsrMainFont;
    const QString m = QStringLiteral("M");
    const double englishFactor = m_kind == SheetKind::Composition ? 0.9 : 0.85;
    m_meaning->setFont(meaningFont(f.meaning.height, englishFactor));
    switch (m_kind) {
    case SheetKind::Blank:
        // Blank: the question sentence fits "M" of the main font to a third of its field's height.
        m_second->setFont(fitted(viet, m, 0.95, f.second.height / 3));
        break;
    case SheetKind::Composition:
        m_second->setFont(meaningFont(f.second.height, englishFactor));
        break;
    default:
        // The IPA font at the size that fits the Vietnamese font's "M".
        m_second->setFont([&] {
            QFont ipa(Q(m_fonts.UsrIPAFont));
            ipa.setPointSize(fitted(viet, m, 0.7, f.second.height).pointSize());
            return ipa;
        }());
        break;
    }
    QFont answerFont;
    // Each kind has its own factor for the answer font. For Composition, Small halves the height
    // limit and uses factor 0.9.
    if (m_kind == SheetKind::Blank)
        answerFont = fitted(viet, m, 0.8, f.answer.height);
    else if (m_kind == SheetKind::Composition)
        answerFont = m_options.QSmallFlg ? fitted(viet, m, 0.9, f.answer.height / 2)
                                         : fitted(viet, m, 0.65, f.answer.height);
    else
        answerFont = fitted(viet, m, 0.85, f.answer.height);
    m_answer->setFont(answerFont);
    // The correct-answer field shares the answer font, so the two texts line up for comparison.
    m_correctField->setFont(answerFont);

    // Buttons in the column at the right.
    const int right = kCaptionColumn + fieldWidth;
    // Below 57 pixels of answer height, the buttons scale with the field instead of keeping 44 and
    // 53. For example, a height of 50 gives a hint button of 40 and a judge button of 47.
    const bool low = f.answer.height < 57;
    const int hintHeight = low ? static_cast<int>(0.8 * f.answer.height) : 44;
    const int judgeHeight = low ? static_cast<int>(0.95 * f.answer.height) : 53;
    const int buttonWidth = kButtonColumn - 8;
    m_hintButton->setGeometry(right + 4, f.second.top + (f.second.height - hintHeight) / 2,
                              buttonWidth, hintHeight);
    m_judgeButton->setGeometry(right + 4, f.answer.top + (f.answer.height - judgeHeight) / 2,
                               buttonWidth, judgeHeight);
    const QSize label = m_smallLabel->sizeHint();
    // The Small label and check are centred in the button column, 4 and 20 pixels below the top of
    // the correct-answer field.
    m_smallLabel->setGeometry(right + (kButtonColumn - label.width()) / 2, f.correct.top + 4,
                              label.width(), label.height());
    const QSize check = m_smallCheck->sizeHint();
    m_smallCheck->setGeometry(right + (kButtonColumn - check.width()) / 2, f.correct.top + 20,
                              check.width(), check.height());

    // The note on the Supplement page.
    const int noteHeight = std::max(m_note->height(), 40);
    m_note->setFont(m_japanese ? fitted(m_fonts.UsrJpFont, QStringLiteral("あ"),
                                        JapaneseFitFactor(m_fonts.UsrJpFont), noteHeight / 4)
                               : fitted(m_fonts.UsrEngFont, m, 0.9, noteHeight / 4));
}

// The direction font is fitted so that 21 "あ" characters span the direction page, taken as at
// least 100 pixels wide. This same sample is used for the English family too.
void TQSheet::fitDirection() {
    const std::u16string& family = m_japanese ? m_fonts.UsrJpFont : m_fonts.UsrEngFont;
    QFont f = fitted(family, QString(21, QChar(u'あ')), 0.85,
                     std::max(m_directionPage->width(), 100), true);
    m_direction->setFont(f);
    const int width = m_directionPage->width();
    // Both lines are centred across the page; their tops become 6 and 44 after the 30-pixel shift.
    for (auto [label, top] : {std::pair{m_direction, 36}, std::pair{m_subDirection, 74}}) {
        const QSize size = label->sizeHint();
        label->setGeometry(std::max((width - size.width()) / 2, 0), top - 30, size.width(),
                           size.height());
    }
}

void TQSheet::ShowQuestion(int index, const TrainingWord& word) {
    m_meaning->setPlainText(QLines(word.japanese));
    m_hint = word.ipa;
    m_reading = word.kana;
    m_second->clear();
    // Vocabulary keeps the second field empty until Hint is pressed, and shows the button and
    // sub-direction only when the word has a pronunciation or a reading. Blank and Composition
    // show m_hint at once and hide the button. Unlisted leaves the button as it was.
    if (m_kind == SheetKind::Vocabulary) {
        const bool any = !m_hint.empty() || !m_reading.empty();
        m_hintButton->setVisible(any);
        m_subDirection->setVisible(any);
    } else if (m_kind != SheetKind::Unlisted) {
        m_second->setPlainText(QLines(m_hint));
        m_hintButton->hide();
    }
    m_answer->clear();
    m_correctField->clear();
    m_correct = word.vietnamese;
    m_note->setPlainText(QLines(word.note));
    m_note->setReadOnly(true);
    QPalette notePalette = m_note->palette();
    // An empty note takes the button colour, so the field looks blank; a word with a note gets a
    // white field.
    notePalette.setColor(QPalette::Base, word.note.empty() ? notePalette.color(QPalette::Button)
                                                           : QColor(Qt::white));
    m_note->setPalette(notePalette);
    // The field shows the 0-based index as a 1-based number.
    m_wordNumber->setText(QString::number(index + 1));
    // The direction page can become current here, so its line is fitted again once the tabs
    // change.
    showPages(false);
    fitDirection();
}

// Before a judging, the direction and pad tabs are shown; after it, the supplement and pad tabs
// are shown and Supplement is made current. A remembered page of 2 (Supplement) can't be restored
// unjudged, so it falls back to 0.
void TQSheet::showPages(bool judged) {
    m_pages->setTabVisible(0, !judged);
    m_pages->setTabVisible(1, true);
    m_pages->setTabVisible(2, judged);
    if (judged)
        m_pages->setCurrentIndex(2);
    else if (m_rememberedPage == 0 || m_rememberedPage == 1)
        m_pages->setCurrentIndex(m_rememberedPage);
    else
        m_pages->setCurrentIndex(0);
}

void TQSheet::showStartPages() {
    m_pads->ShowLayer(input::KeyLayer::Lower);
    showPages(false);
}

void TQSheet::ShowJudged(const Judgement& judgement, const std::vector<SyllableCheck>& checks) {
    // The tab in use is stored before showPages switches to Supplement, so the next question
    // reopens the direction or pad tab.
    m_rememberedPage = m_pages->currentIndex();
    m_correctField->setPlainText(Q(judgement.correct));
    // The syllables the answer got wrong, in colour; a wrong tone underlined too.
    QTextCursor cursor(m_correctField->document());
    for (const SyllableCheck& c : checks) {
        if (c.mark == SyllableMark::Right)
            continue;
        // The offsets select characters in the document just filled from judgement.correct.
        cursor.setPosition(static_cast<int>(c.start));
        cursor.setPosition(static_cast<int>(c.start + c.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        // A tone mistake is orange and underlined, and any other mark except Right is red; both
        // are bold.
        format.setForeground(c.mark == SyllableMark::Tone ? kToneMistake : kLetterMistake);
        format.setFontUnderline(c.mark == SyllableMark::Tone);
        format.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(format);
    }
    showPages(true);
}

QString TQSheet::answerText() const {
    return m_answer->toPlainText();
}

void TQSheet::focusAnswer() {
    m_answer->setFocus();
}

bool TQSheet::supplementActive() const {
    // Supplement counts as active only once it is visible, which showPages allows only after a
    // judging.
    return m_pages->currentWidget() == m_supplementPage && m_pages->isTabVisible(2);
}

int TQSheet::wordNumber() const {
    // toInt gives 0 for an empty or non-numeric field.
    return m_wordNumber->text().toInt();
}

void TQSheet::initPads() {
    m_pads->InitPads();
    m_pads->ShowLayer(input::KeyLayer::Lower);
}

void TQSheet::layoutPads() {
    m_pads->LayoutPads();
}

void TQSheet::setCapsLockQuery(std::function<bool()> capsLockOn) {
    m_pads->SetCapsLockQuery(std::move(capsLockOn));
}

void TQSheet::setNumberMode(bool on) {
    m_pads->SetNumberMode(on);
}

void TQSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutSheet();
}

// Return and Enter in the answer field are consumed, so no line break is typed; they judge
// instead. Focus-in and the upper panel's resize are handled, then passed on to the base filter.
bool TQSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_answer && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit judgeRequested(); // Enter judges and is swallowed
            return true;
        }
    } else if (watched == m_answer && event->type() == QEvent::FocusIn) {
        emit answerFocused();
    } else if (watched == m_upper && event->type() == QEvent::Resize) {
        placeUpper();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace miraku
