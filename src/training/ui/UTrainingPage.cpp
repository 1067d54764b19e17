/*
 * Runs the Training page: a top strip with games left, the book list and START, and a question
 * area with feedback columns at both sides, a score strip and question sheet in the centre, and a
 * silver door covering it all. Choosing a book first opens the curtain, with the host growing the
 * page on each CurtainTimer tick, then loads the book. START builds a TQSheet for the book's
 * question type, starts the game and slides the door open on OpenTimer. The game reports back
 * through the ITrainingView methods, and PageLeft closes the curtain. The door's state is kept in
 * its caption: "↓" closed, "↑" open.
 */
#include "training/ui/UTrainingPage.h"

#include "controls/QtText.h"
#include "lib/Wrap.h"
#include "lib/WriteFailure.h"
#include "training/FeedbackArt.h"
#include "training/SheetLayout.h"
#include "training/TrainingCaptions.h"
#include "training/ui/UQSheet.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace miraku {

/// The strip over the sheet: the score box, and the progress bar in a black
/// middle area. "Next" sits at its right.
class TScoreStrip : public QWidget {
public:
    // The strip has a fixed height; the page places the Next button in its right part.
    explicit TScoreStrip(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ScoreStrip"));
        setFixedHeight(kHeight);
    }
    // kScoreWidth is the room taken by the score box at the left, and kNextWidth is the room left
    // free at the right for Next.
    static constexpr int kHeight = 58;
    static constexpr int kScoreWidth = 84;
    static constexpr int kNextWidth = 90;

    // Each setter stores its value and schedules a repaint, which reads it in paintEvent.
    void setScore(int score) {
        m_score = score;
        update();
    }
    void setGamePos(int pos) {
        m_pos = pos;
        update();
    }
    void setBigBook(bool big) {
        m_big = big;
        update();
    }
    int score() const { return m_score; }
    int gamePos() const { return m_pos; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Score: a frame 80 x 50 at (2, 4).
        const QRect frame(2, 4, 80, 50);
        p.setPen(QPen(palette().color(QPalette::Dark), 1));
        p.setBrush(palette().color(QPalette::Base));
        // Shrinking the rectangle by one pixel keeps the 1-pixel outline inside the 80 × 50 frame.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(12);
        p.setFont(bold);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(frame.left(), frame.top() + 2, frame.width(), 14), Qt::AlignHCenter,
                   Q(caption::ScoreCaption.en));
        QFont large = bold;
        large.setPixelSize(26);
        p.setFont(large);
        p.drawText(QRect(frame.left(), frame.top() + 14, frame.width(), 34), Qt::AlignCenter,
                   QString::number(m_score));

        // Shape2: the black middle area; Shape4 the bar; Shape5 its fill.
        const int middleLeft = kScoreWidth + 2;
        // The middle area spans what the score box and Next leave, at least 20 pixels. For
        // example, a width of 600 gives 600 − 86 − 90 − 4 = 420.
        const int middleWidth = std::max(width() - middleLeft - kNextWidth - 4, 20);
        const QRect middle(middleLeft, 4, middleWidth, 50);
        p.fillRect(middle, Qt::black);
        // The bar is 85 % of the middle area and centred in it: 420 gives a 357-pixel bar starting
        // at x 117.
        const int barWidth = static_cast<int>(0.85 * middleWidth);
        const QRect bar(middle.left() + (middleWidth - barWidth) / 2, middle.top() + 24, barWidth,
                        17);
        // A big book draws the bar in greens, and any other book in blue and cyan.
        const QColor barColour = m_big ? QColor(0, 128, 0) : QColor(0, 0, 255);
        const QColor fillColour = m_big ? QColor(0, 255, 0) : QColor(0, 255, 255);
        p.fillRect(bar, barColour);
        // The fill grows with the game position; integer division rounds it down.
        const int fill = barWidth * m_pos / kQuestionsPerGame;
        p.fillRect(QRect(bar.left(), bar.top(), fill, bar.height()), fillColour);
        QFont small = bold;
        small.setPixelSize(12);
        p.setFont(small);
        p.setPen(QColor(255, 255, 0));
        const auto centred = [&](int x, const QString& text) {
            const int w = QFontMetrics(small).horizontalAdvance(text);
            p.drawText(QRect(x - w / 2, middle.top() + 4, w + 1, 16), Qt::AlignCenter, text);
        };
        centred(bar.left(), QStringLiteral("0"));
        centred(bar.right() + 1, QStringLiteral("10"));
        // The current position is labelled only strictly between the two ends, so it never covers
        // the end labels.
        if (m_pos > 0 && m_pos < kQuestionsPerGame)
            centred(bar.left() + fill, QString::number(m_pos));
    }

private:
    int m_score = 0;
    int m_pos = 0;
    bool m_big = true;
};

namespace {

// Width of each side column for the feedback labels and pictures; the centre takes the width
// between the two.
constexpr int kSideColumn = 100;
constexpr int kPictureTop = 180;
constexpr int kPictureSize = 100;
const QColor kNavy(0, 0, 128);

// Draws the feedback picture for one person and index into a 100 × 100 pixmap, scaling the SVG to
// fill it.
QPixmap RenderPicture(Person person, int index) {
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::black); // the picture box is painted black before drawing
    QSvgRenderer renderer(QByteArray::fromStdString(FeedbackPictureSvg(person, index)));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, kPictureSize, kPictureSize));
    return pixmap;
}

} // namespace

// The game gets this page as its view and the current random source. The curtain timer ticks every
// 10 ms and the door timer every 18 ms; the verdict fires once, one second after it is started.
TTrainingPage::TTrainingPage(ITrainingHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("TrainingPage"));
    m_game = std::make_unique<TrainingGame>(*this, *m_random);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    buildTopStrip();
    buildQuestionArea();
    m_curtainTimer = new QTimer(this);
    m_curtainTimer->setObjectName(QStringLiteral("CurtainTimer"));
    m_curtainTimer->setInterval(10);
    connect(m_curtainTimer, &QTimer::timeout, this, &TTrainingPage::CurtainTimerTimer);
    m_doorTimer = new QTimer(this);
    m_doorTimer->setObjectName(QStringLiteral("OpenTimer"));
    m_doorTimer->setInterval(18);
    connect(m_doorTimer, &QTimer::timeout, this, &TTrainingPage::OpenTimerTimer);
    m_verdictTimer = new QTimer(this);
    m_verdictTimer->setObjectName(QStringLiteral("MantenTimer"));
    m_verdictTimer->setInterval(1000);
    m_verdictTimer->setSingleShot(true);
    connect(m_verdictTimer, &QTimer::timeout, this, &TTrainingPage::ShowVerdict);
}

TTrainingPage::~TTrainingPage() = default;

// A null source falls back to the clock source. The game is created anew because it holds the
// source, so the old game and any book it had loaded are dropped.
void TTrainingPage::setRandomSource(IRandomSource* random) {
    m_random = random ? random : &m_clockRandom;
    m_game = std::make_unique<TrainingGame>(*this, *m_random);
}

void TTrainingPage::buildTopStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("TopStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    m_gamesCaption = new QLabel(strip);
    m_gamesCaption->setObjectName(QStringLiteral("Label5"));
    m_gamesCaption->setAlignment(Qt::AlignCenter);
    m_gamesFrame = new QFrame(strip);
    m_gamesFrame->setObjectName(QStringLiteral("Shape6"));
    m_gamesFrame->setFrameShape(QFrame::Box);
    m_gamesFrame->setFixedSize(64, 44);
    // The number sits inside the box frame with a 1-pixel margin on each side.
    m_gamesNumber = new QLabel(QStringLiteral("0"), m_gamesFrame);
    m_gamesNumber->setObjectName(QStringLiteral("Label6"));
    m_gamesNumber->setAlignment(Qt::AlignCenter);
    m_gamesNumber->setGeometry(1, 1, 62, 42);
    QFont large = font();
    large.setBold(true);
    large.setPixelSize(26);
    m_gamesNumber->setFont(large);
    m_bookBox = new QComboBox(strip);
    m_bookBox->setObjectName(QStringLiteral("ComboBox3"));
    m_bookBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // activated fires on each user choice, even a choice of the same book; programmatic changes
    // don't emit it.
    connect(m_bookBox, &QComboBox::activated, this, &TTrainingPage::ComboBox3Change);
    m_startButton = new QPushButton(QStringLiteral("START"), strip);
    m_startButton->setObjectName(QStringLiteral("StartBtn"));
    m_startButton->setAccessibleName(QStringLiteral("START"));
    // START stays disabled until a book has loaded.
    m_startButton->setEnabled(false);
    m_startButton->setMinimumHeight(40);
    connect(m_startButton, &QPushButton::clicked, this, &TTrainingPage::StartBtnClick);
    row->addWidget(m_gamesCaption);
    row->addWidget(m_gamesFrame);
    row->addWidget(m_bookBox, 1);
    row->addWidget(m_startButton);
    layout()->addWidget(strip);
}

// The question area takes the page's spare height through layout stretch 1. Its resizes reach
// eventFilter, which lays out the centre, the door and the pictures by hand.
void TTrainingPage::buildQuestionArea() {
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Panel12"));
    m_area->setAutoFillBackground(true);
    m_area->installEventFilter(this);
    layout()->addWidget(m_area);
    static_cast<QVBoxLayout*>(layout())->setStretch(1, 1);

    m_centre = new QWidget(m_area);
    m_centre->setObjectName(QStringLiteral("Panel13"));
    auto* column = new QVBoxLayout(m_centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_strip = new TScoreStrip(m_centre);
    // Next is a child of the strip, placed by hand; the strip's resize filter keeps it at the
    // right end.
    m_nextButton = new QPushButton(QStringLiteral("Next"), m_strip);
    m_nextButton->setObjectName(QStringLiteral("Button2"));
    m_nextButton->setAccessibleName(QStringLiteral("Next"));
    m_nextButton->setEnabled(false);
    connect(m_nextButton, &QPushButton::clicked, this, &TTrainingPage::Button2Click);
    m_strip->installEventFilter(this);
    column->addWidget(m_strip);
    m_sheetHost = new QWidget(m_centre);
    m_sheetHost->setObjectName(QStringLiteral("Panel15"));
    auto* hostLayout = new QVBoxLayout(m_sheetHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_sheetHost, 1);

    // Labels 0 and 1 carry the judgement feedback, and labels 2 and 3 the verdict at the end of a
    // game.
    const char* names[4] = {"Label10", "Label11", "Label12", "Label13"};
    for (size_t i = 0; i < m_feedback.size(); ++i) {
        m_feedback[i] = new QLabel(m_area);
        m_feedback[i]->setObjectName(QString::fromLatin1(names[i]));
        m_feedback[i]->hide();
    }
    m_woman = new QLabel(m_area);
    m_woman->setObjectName(QStringLiteral("WomanImage"));
    m_man = new QLabel(m_area);
    m_man->setObjectName(QStringLiteral("ManImage"));
    for (QLabel* picture : {m_woman, m_man}) {
        picture->setScaledContents(true);
        picture->hide();
    }

    // The door is a silver panel over the question area; it also holds the step labels.
    m_door = new QWidget(m_area);
    m_door->setObjectName(QStringLiteral("Panel16"));
    m_door->setAutoFillBackground(true);
    QPalette silver = m_door->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    m_door->setPalette(silver);
    for (size_t i = 0; i < m_steps.size(); ++i) {
        m_steps[i] = new QLabel(m_door);
        m_steps[i]->setObjectName(QStringLiteral("StepLabel%1").arg(i + 1));
    }
    // The page begins with the door closed.
    setDoorCaption(QStringLiteral("↓"));
}

// ---------------------------------------------------------------- language and layout

void TTrainingPage::applyLanguage(bool japanese) {
    m_japanese = japanese;
    m_gamesCaption->setText(QLines(WrapAtSpaces(caption::RemainingGames.get(japanese))));
    m_gamesCaption->setAccessibleName(Q(caption::RemainingGames, japanese));
    // The placeholder is refreshed only once FillBookBox has set one, so the box shows no text
    // before the page is first entered.
    if (m_bookBox->placeholderText().size() > 0)
        m_bookBox->setPlaceholderText(m_bookFiles.empty()
                                          ? Q(caption::NoTrainingBooks, japanese)
                                          : Q(caption::ChooseTrainingBook, japanese));
    m_bookBox->setAccessibleName(m_bookBox->placeholderText().trimmed());
    for (size_t i = 0; i < m_steps.size(); ++i)
        m_steps[i]->setText(Q(caption::TrainingSteps[i], japanese));
    // A hidden page lays its steps out when it is entered: measuring them
    // here would load their fonts before the window's first frame.
    if (isVisible())
        layoutSteps();
}

void TTrainingPage::applySettings() {}

void TTrainingPage::setNumberMode(bool on) {
    if (m_sheet)
        m_sheet->setNumberMode(on);
}

// The centre sits between the two side columns and is at least 50 pixels wide. While the door
// reads closed it covers the whole area. Otherwise, if no animation runs, it is a 1-pixel strip at
// the bottom. While opening or closing, OpenTimerTimer sets its size.
void TTrainingPage::layoutQuestionArea() {
    const int w = m_area->width();
    const int h = m_area->height();
    m_centre->setGeometry(kSideColumn, 0, std::max(w - 2 * kSideColumn, 50), h);
    m_nextButton->setGeometry(m_strip->width() - TScoreStrip::kNextWidth, 8,
                              TScoreStrip::kNextWidth - 2, 42);
    if (doorClosed() || !m_doorTimer->isActive())
        m_door->setGeometry(0, doorClosed() ? 0 : h - 1, w, doorClosed() ? h : 1);
    // The right-hand picture is placed 101 pixels from the right edge, in the right column.
    m_man->move(w - 101, kPictureTop);
    layoutSteps();
}

// On a page lower than 256 pixels, the steps are spread evenly down the door. For example, a
// 200-pixel door with three 20-pixel steps gives a gap of 35 and tops of 35, 90 and 145. Otherwise
// each step takes its fixed top from {28, 70, 112}.
void TTrainingPage::layoutSteps() {
    const int pageHeight = parentWidget() ? parentWidget()->height() : height();
    int heights = 0;
    for (QLabel* step : m_steps) {
        step->adjustSize();
        heights += step->height();
    }
    const int g = (m_door->height() - heights) / 4;
    int top = g;
    const int tops[3] = {28, 70, 112};
    for (size_t i = 0; i < m_steps.size(); ++i) {
        m_steps[i]->move(64, pageHeight < 256 ? top : tops[i]);
        top += m_steps[i]->height() + g;
    }
}

bool TTrainingPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == m_area)
            layoutQuestionArea();
        else if (watched == m_strip)
            m_nextButton->setGeometry(m_strip->width() - TScoreStrip::kNextWidth, 8,
                                      TScoreStrip::kNextWidth - 2, 42);
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the door

void TTrainingPage::setDoorCaption(const QString& caption) {
    // The caption is the door's state, which doorClosed and OpenTimerTimer read; it is also
    // exposed as the door's accessible description.
    m_doorCaption = caption;
    m_door->setAccessibleDescription(caption);
}

bool TTrainingPage::doorClosed() const {
    return m_doorCaption == QStringLiteral("↓");
}

// Open means the caption reads "↑" and no animation is running.
bool TTrainingPage::doorOpen() const {
    return !doorClosed() && !m_doorTimer->isActive();
}

// With the caption "↓" (set by START), each tick lifts the door by 15 pixels from the top, keeping
// it anchored at the bottom. At 1 pixel it turns "↑", tells the game and focuses the answer field.
// A 300-pixel area takes 21 ticks, about 0.4 s. With the caption "↑", each tick grows the door by
// 30 pixels until it is full, then turns "↓" and enables START.
void TTrainingPage::OpenTimerTimer() {
    const int areaHeight = m_area->height();
    if (doorClosed()) { // opening
        if (m_door->height() > 1) {
            const int h = std::max(m_door->height() - 15, 1);
            m_door->setGeometry(0, areaHeight - h, m_area->width(), h);
            return;
        }
        m_door->setGeometry(0, areaHeight - 1, m_area->width(), 1);
        setDoorCaption(QStringLiteral("↑"));
        m_game->DoorOpened();
        if (m_sheet)
            m_sheet->focusAnswer();
        m_startButton->setEnabled(false);
        m_doorTimer->stop();
        return;
    }
    if (m_door->height() < areaHeight) { // closing
        const int h = std::min(m_door->height() + 30, areaHeight);
        m_door->setGeometry(0, areaHeight - h, m_area->width(), h);
        return;
    }
    m_door->setGeometry(0, 0, m_area->width(), areaHeight);
    setDoorCaption(QStringLiteral("↓"));
    m_startButton->setEnabled(true);
    m_startButton->setFocus();
    m_doorTimer->stop();
}

// The door closes only when the caption already reads "↑", since OpenTimerTimer picks the
// direction from the caption. Raising it keeps it above the sheet and the feedback.
void TTrainingPage::closeDoor() {
    m_door->raise();
    m_doorTimer->start();
}

// ---------------------------------------------------------------- books

void TTrainingPage::PageEntered() {
    FillBookBox();
    layoutSteps();
}

// The blocker keeps clear and addItem from emitting the box's signals. Index -1 shows the
// placeholder, and the box is disabled when the folder offers no books.
void TTrainingPage::FillBookBox() {
    m_bookFiles = ListTrainingBooks(m_host.trainingFolder(), m_japanese);
    const QSignalBlocker block(m_bookBox);
    m_bookBox->clear();
    for (const TrainingBookItem& item : m_bookFiles)
        m_bookBox->addItem(Q(item.text));
    m_bookBox->setPlaceholderText(m_bookFiles.empty() ? Q(caption::NoTrainingBooks, m_japanese)
                                                      : Q(caption::ChooseTrainingBook, m_japanese));
    m_bookBox->setCurrentIndex(-1);
    m_bookBox->setEnabled(!m_bookFiles.empty());
    m_bookBox->setAccessibleName(m_bookBox->placeholderText().trimmed());
    m_startButton->setEnabled(false);
}

// The host hears of every choice, even an invalid one. The page height is stored only while the
// curtain is closed and still. With the curtain open, the door closes at once and the book loads
// now. Otherwise the curtain starts opening and CurtainOpened loads the book. Only a valid choice
// marks the page as touched.
void TTrainingPage::ComboBox3Change(int index) {
    m_host.trainingBookChosen();
    // While the curtain is open the page fills the window: the height to
    // return to is the one it had before it opened.
    if (!m_curtainOpen && !m_curtainTimer->isActive())
        m_savedPageHeight = m_host.trainingPageHeight();
    if (index < 0 || index >= static_cast<int>(m_bookFiles.size()))
        return;
    if (m_curtainOpen) {
        setDoorCaption(QStringLiteral("↓"));
        m_door->setGeometry(0, 0, m_area->width(), m_area->height());
        m_door->raise();
        LoadBook();
        m_startButton->setEnabled(m_game->loaded());
        m_startButton->setFocus();
    } else {
        setDoorCaption(QStringLiteral("↑"));
        m_host.setTrainingCurtain(CurtainStage::Opening, m_savedPageHeight);
        if (m_sheet)
            m_sheet->hide();
        m_startButton->setEnabled(false);
        m_curtainClosing = false;
        m_curtainTimer->start();
    }
    m_touched = true;
}

// When closing, a single tick after PageLeft moves the curtain to Closed. When opening, the page
// grows 30 pixels a tick until the host reports it can't grow further.
void TTrainingPage::CurtainTimerTimer() {
    if (m_curtainClosing) { // the page is back in its place: the layout follows
        m_curtainTimer->stop();
        m_curtainClosing = false;
        m_host.setTrainingCurtain(CurtainStage::Closed, m_savedPageHeight);
        return;
    }
    // The page grows until it fills the room, then takes the whole window.
    if (m_host.growTrainingPage(30))
        return;
    m_curtainTimer->stop();
    CurtainOpened();
}

// The page now fills the window: the door covers the area, the book loads, and START is enabled
// only if loading succeeded.
void TTrainingPage::CurtainOpened() {
    m_curtainOpen = true;
    m_host.setTrainingCurtain(CurtainStage::Open, m_savedPageHeight);
    setDoorCaption(QStringLiteral("↓"));
    m_door->setGeometry(0, 0, m_area->width(), m_area->height());
    m_door->raise();
    if (m_sheet)
        m_sheet->show();
    LoadBook();
    m_startButton->setEnabled(m_game->loaded());
    m_startButton->setFocus();
}

// The sheet is deleted even when the choice is invalid; START builds a new one for the book's
// question type.
void TTrainingPage::LoadBook() {
    delete m_sheet; // made again at START for the new book's question type
    m_sheet = nullptr;
    const int index = m_bookBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_bookFiles.size()))
        return;
    m_game->LoadBook(m_host.trainingFolder() /
                     std::filesystem::path(m_bookFiles[static_cast<size_t>(index)].fileName));
    m_strip->setBigBook(m_game->bigBook());
}

// The verdict timer is stopped first, so no verdict appears after leaving. An untouched page keeps
// everything. Otherwise the scores are cleared, the book list is emptied for FillBookBox to
// refill, and the curtain closes, with the door shut at once.
void TTrainingPage::PageLeft() {
    m_verdictTimer->stop();
    if (!m_touched)
        return;
    showScore(0);
    showGamesLeft(0);
    m_bookFiles.clear();
    if (m_sheet)
        m_sheet->hide();
    // The curtain closes: the page returns at once to the height it had, and
    // on the next tick the window takes the layout its setting asks for.
    m_host.setTrainingCurtain(CurtainStage::Closing, m_savedPageHeight);
    m_curtainOpen = false;
    m_curtainClosing = true;
    m_curtainTimer->start();
    m_doorTimer->stop();
    setDoorCaption(QStringLiteral("↓"));
    m_door->setGeometry(0, 0, m_area->width(), m_area->height());
    m_door->raise();
    m_touched = false;
}

// ---------------------------------------------------------------- the game

void TTrainingPage::StartBtnClick() {
    if (!m_game->loaded())
        return;
    m_callWord = -1;
    m_callPending = false;
    HideFeedback(true);
    if (!m_sheet) {
        m_sheet = new TQSheet(m_host.fontOptions(), m_host.trainingOptions(), m_sheetHost);
        m_sheetHost->layout()->addWidget(m_sheet);
        m_sheet->SetupSheet(m_japanese, SheetKindOf(m_game->book().typeName()));
        m_sheet->setCapsLockQuery([this] { return m_host.capsLockOn(); });
        m_sheet->setNumberMode(m_host.numberMode());
        m_sheet->initPads();
        connect(m_sheet, &TQSheet::judgeRequested, this, &TTrainingPage::Judge);
        connect(m_sheet, &TQSheet::callRequested, this, &TTrainingPage::CallWord);
        connect(m_sheet, &TQSheet::answerFocused, this, [this] { m_host.answerFocused(); });
    }
    m_sheet->show();
    m_sheet->LayoutSheet();
    m_sheet->showStartPages();
    m_game->Start(m_host.resultMode());
    setAreaColour(palette().color(QPalette::Button));
    m_door->setGeometry(0, 0, m_area->width(), m_area->height());
    m_door->raise();
    m_nextButton->setEnabled(false);
    setDoorCaption(QStringLiteral("↓"));
    m_doorTimer->start();
}

void TTrainingPage::Button2Click() {
    m_game->Next();
}

void TTrainingPage::Judge() {
    // An answer is ignored while there is no sheet or the game position is 0.
    if (!m_sheet || m_game->gamePos() == 0)
        return;
    m_callPending = false;
    m_game->Judge(U(m_sheet->answerText()), m_host.resultMode());
}

// A word can be called only from a visible Supplement tab. The 1-based word number is turned into
// a 0-based word, and the book maps it to a list index; a negative index returns false.
bool TTrainingPage::CallWord() {
    if (!m_sheet || !m_sheet->supplementActive() || !m_game->loaded())
        return false;
    m_callPending = true;
    m_callWord = m_sheet->wordNumber() - 1;
    const int index = m_game->book().listIndex(m_callWord);
    if (index < 0)
        return false;
    m_host.callTrainingWord(m_game->book().path().filename().u16string(), index);
    return true;
}

// ---------------------------------------------------------------- ITrainingView

void TTrainingPage::showGamesLeft(int gamesLeft) {
    m_gamesNumber->setText(QString::number(gamesLeft));
}

void TTrainingPage::showProgress(int gamePos) {
    m_strip->setGamePos(gamePos);
}

void TTrainingPage::showScore(int score) {
    m_strip->setScore(score);
}

// Each new question clears the call state and the previous feedback, leaving the pictures where
// they are. Next waits for the judging, and the status line is cleared.
void TTrainingPage::showQuestion(int index, const TrainingWord& word) {
    m_callPending = false;
    m_callWord = -1;
    HideFeedback(false);
    if (m_sheet) {
        m_sheet->ShowQuestion(index, word);
        m_sheet->focusAnswer();
    }
    m_nextButton->setEnabled(false);
    showMistake({});
}

void TTrainingPage::showMistake(const QString& text) {
    // Only a line of its own is cleared: the status bar's folder line stays.
    if (text.isEmpty() && !m_mistakeShown)
        return;
    m_host.showTrainingStatus(text);
    // The flag records whether the status bar holds this page's line, so that only that line is
    // cleared later.
    m_mistakeShown = !text.isEmpty();
}

void TTrainingPage::showJudgement(const Judgement& judgement,
                                  const std::vector<SyllableCheck>& checks) {
    // A right answer turns the area black with red and yellow labels; a wrong one turns it navy
    // with cyan labels.
    if (judgement.right)
        ShowFeedbackLabels(RightLabels(), Qt::black, QColor(255, 0, 0), QColor(255, 255, 0));
    else
        ShowFeedbackLabels(WrongLabels(), kNavy, QColor(0, 255, 255), QColor(0, 255, 255));
    if (m_sheet)
        m_sheet->ShowJudged(judgement, checks);
    showMistake(Q(MistakeText(checks, judgement.correct, m_japanese)));
    m_nextButton->setEnabled(true);
    m_nextButton->setFocus();
}

void TTrainingPage::startVerdictTimer() {
    m_verdictTimer->start();
}

// Without dialogs the answer counts as No.
bool TTrainingPage::confirm(const Caption& question) {
    IDialogs* dialogs = m_host.platform().dialogs;
    return dialogs &&
           dialogs->messageBox(MessageKind::Question, std::u16string(question.get(m_japanese)), {},
                               m_host.messageBoxPosition()) == MessageButton::Yes;
}

// The warning is shown only when the platform provides dialogs.
void TTrainingPage::reportWriteFailure(const WriteResult& result) {
    if (IDialogs* dialogs = m_host.platform().dialogs)
        dialogs->messageBox(MessageKind::Warning,
                            WriteFailureText(result.errorNumber, result.error, m_japanese), {},
                            m_host.messageBoxPosition());
}

// ---------------------------------------------------------------- feedback

void TTrainingPage::setAreaColour(const QColor& colour) {
    QPalette palette = m_area->palette();
    palette.setColor(QPalette::Window, colour);
    m_area->setPalette(palette);
}

void TTrainingPage::HideFeedback(bool placePictures) {
    for (QLabel* label : m_feedback)
        label->hide();
    m_woman->hide();
    m_man->hide();
    setAreaColour(palette().color(QPalette::Button));
    // Only START asks for this: the pictures are put back into the side columns, hidden, for the
    // next verdict.
    if (placePictures) {
        m_woman->setGeometry(0, kPictureTop, kPictureSize, kPictureSize);
        m_man->setGeometry(m_area->width() - 101, kPictureTop, kPictureSize, kPictureSize);
    }
}

// The size is chosen so the reference text fills the 100-pixel column at the text's factor; the
// shown text may be different. The label is centred in its column and keeps its y. For example, a
// 60-pixel label goes to x 20 on the left, or 720 on the right of an 800-pixel area.
void TTrainingPage::showLabel(QLabel* label, const FeedbackLabel& text, const QColor& colour,
                              bool left) {
    QFont f(Q(m_japanese ? m_host.fontOptions().UsrJpFont : m_host.fontOptions().UsrEngFont));
    f.setBold(true);
    const QString reference = Q(text.reference.get(m_japanese));
    f.setPointSize(FitByWidth(kSideColumn, text.factor(m_japanese), [&](int size) {
        QFont probe = f;
        probe.setPointSize(size);
        return QFontMetrics(probe).horizontalAdvance(reference);
    }));
    label->setFont(f);
    label->setText(Q(text.text.get(m_japanese)));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize();
    const int w = label->width();
    const int x = (kSideColumn - w) / 2 + (left ? 0 : m_area->width() - kSideColumn);
    label->move(x, label->y());
    label->show();
    label->raise();
}

void TTrainingPage::ShowFeedbackLabels(const JudgementLabels& labels, const QColor& area,
                                       const QColor& upper, const QColor& lower) {
    setAreaColour(area);
    // The y set here is kept by showLabel, which changes only x.
    m_feedback[0]->move(0, 50);
    m_feedback[1]->move(0, 50);
    showLabel(m_feedback[0], labels.upper, upper, true);
    showLabel(m_feedback[1], labels.lower, lower, false);
}

// A score without a verdict row hides the pictures and shows nothing. Otherwise the verdict labels
// go 100 pixels down, and the pictures are chosen at random for that row, drawn, and shown above
// everything.
void TTrainingPage::ShowVerdict() {
    m_verdictTimer->stop();
    const VerdictRow* row = VerdictFor(m_game->score());
    if (!row) {
        m_woman->hide();
        m_man->hide();
        return;
    }
    m_feedback[2]->move(0, 100);
    m_feedback[3]->move(0, 100);
    showLabel(m_feedback[2], row->upper, QColor(255, 0, 0), true);
    showLabel(m_feedback[3], row->lower, QColor(255, 255, 0), false);
    m_pictures = VerdictPictures(*row, *m_random);
    m_woman->setPixmap(RenderPicture(Person::Woman, m_pictures.woman));
    m_man->setPixmap(RenderPicture(Person::Man, m_pictures.man));
    m_woman->setGeometry(0, kPictureTop, kPictureSize, kPictureSize);
    m_man->setGeometry(m_area->width() - 101, kPictureTop, kPictureSize, kPictureSize);
    for (QLabel* picture : {m_woman, m_man}) {
        picture->show();
        picture->raise();
    }
}

} // namespace miraku
