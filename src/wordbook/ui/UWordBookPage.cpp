/*
 * Shows the Word Book page: a word table on the left and, on the right, a menu panel that slides
 * open and closed. The panel holds three folder buttons, a direction choice and the list of word
 * books in the current folder. Pressing a folder button runs RefreshBookList, which closes the
 * open book, then lists and sorts the folder's books. Clicking a book row runs OpenWB, which loads
 * the book into m_book and enables the book actions. Word edits go through modal dialogs, and
 * changes go through applyChange, which saves and reports write failures. The host supplies
 * options, fonts, status lines and input areas. bindActions wires the main window's actions, and
 * every use of them here allows for a null action.
 */
#include "wordbook/ui/UWordBookPage.h"

#include "controls/QtText.h"
#include "lib/FieldCodec.h"
#include "lib/Utf.h"
#include "lib/WriteFailure.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/WordExchange.h"
#include "wordbook/ui/UDelFrm.h"
#include "wordbook/ui/UMoveFrm.h"
#include "wordbook/ui/UNewFrm.h"
#include "wordbook/ui/URegFrm.h"
#include "wordbook/ui/WordListDelegate.h"
#include "wordbook/ui/WordListModel.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace miraku {
namespace {

// The panel slides between 45 and 400 pixels in steps of 100, one step per 10 ms timer tick.
// Opening goes 45→145→245→345→400 and closing goes 400→300→200→100→45, so each slide takes four
// ticks.
constexpr int kPanelOpenWidth = 400;
constexpr int kPanelClosedWidth = 45;
constexpr int kSlideStep = 100;

// A list with no open book is given the Button colour as its background and an open one the Base
// colour, so the closed state reads as greyed out.
void SetBase(QTableView* list, QPalette::ColorRole role) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(role));
    list->setPalette(p);
}

} // namespace

// The word model is built on m_book, so every reload shows the book's current words. The door
// timer only runs while a slide is in progress.
TWordBookPage::TWordBookPage(IWordBookHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("WordBookPage"));
    m_wordModel = new TWordListModel(m_book, this);
    m_bookModel = new TBookListModel(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    buildWordList();
    row->addWidget(m_wordList, 1);
    row->addWidget(buildMenuPanel());
    m_doorTimer = new QTimer(this);
    m_doorTimer->setObjectName(QStringLiteral("DoorTimer"));
    m_doorTimer->setInterval(10);
    connect(m_doorTimer, &QTimer::timeout, this, &TWordBookPage::DoorTimerTimer);
}

TWordBookPage::~TWordBookPage() {
    // The main window's actions may already be gone: no more enabling.
    m_actions = {};
    m_doorTimer->stop();
}

// Sets the text now and keeps the setter, so that applyLanguage can set it again in the other
// language. The address of c is stored, so c must outlive the page; the captions passed here are
// caption:: constants.
void TWordBookPage::captioned(const Caption& c, Setter setter) {
    setter(Q(c, japanese()));
    m_captions.emplace_back(&c, std::move(setter));
}

bool TWordBookPage::japanese() const {
    return m_host.japanese();
}

// The question type is read from the current book's header on every call.
QuestionType TWordBookPage::questionType() const {
    return QuestionTypeFromName(m_book.header().QuestionTypeName);
}

// ---------------------------------------------------------------- building

void TWordBookPage::buildWordList() {
    m_wordList = new QTableView(this);
    m_wordList->setObjectName(QStringLiteral("ListView1"));
    m_wordList->setModel(m_wordModel);
    m_wordList->setItemDelegate(new TWordListDelegate(
        *m_wordModel, [this](ListFont f) { return listFont(f); }, this));
    m_wordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wordList->setShowGrid(true);
    m_wordList->setWordWrap(false);
    m_wordList->verticalHeader()->hide();
    m_wordList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_wordList->verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = m_wordList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    // Every column starts at the width in kWordListWidths, and the last column cannot be resized.
    for (int c = 0; c < kWordListColumns; ++c)
        header->resizeSection(c, kWordListWidths[c].initial);
    header->setSectionResizeMode(kWordListColumns - 1, QHeaderView::Fixed);
    // A width dragged outside the column's limits is set back to the nearer limit. That resize
    // emits sectionResized again with a width in range, so no loop follows. For example, with a
    // minimum of 30, a drag to 10 becomes 30.
    connect(header, &QHeaderView::sectionResized, this, [header](int c, int, int size) {
        const ColumnWidth limits = kWordListWidths[c];
        if (size < limits.min || size > limits.max)
            header->resizeSection(c, std::clamp(size, limits.min, limits.max));
    });
    connect(header, &QHeaderView::sectionClicked, this, &TWordBookPage::ListView1ColumnClick);
    connect(m_wordList, &QTableView::doubleClicked, this, &TWordBookPage::ListView1DblClick);
    connect(m_wordList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TWordBookPage::updateWordActions);
    // The context menu shows the actions that bindActions adds to this list.
    m_wordList->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TWordBookPage::buildBookList() {
    m_bookList = new QTableView(m_menuPanel);
    m_bookList->setObjectName(QStringLiteral("ListView2"));
    m_bookList->setModel(m_bookModel);
    m_bookList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_bookList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_bookList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bookList->setShowGrid(false);
    m_bookList->setWordWrap(false);
    m_bookList->verticalHeader()->hide();
    m_bookList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_bookList->verticalHeader()->setMinimumSectionSize(1);
    QPalette p = m_bookList->palette();
    const QColor grey(kBookListBackground.r, kBookListBackground.g, kBookListBackground.b);
    p.setColor(QPalette::Base, grey);
    p.setColor(QPalette::Window, grey);
    p.setColor(QPalette::Text, Qt::white);
    m_bookList->setPalette(p);
    QHeaderView* header = m_bookList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    for (int c = 0; c < kBookListColumns; ++c)
        header->resizeSection(c, kBookListWidths[c].initial);
    connect(header, &QHeaderView::sectionResized, this, [header](int c, int, int size) {
        const ColumnWidth limits = kBookListWidths[c];
        if (size < limits.min || size > limits.max)
            header->resizeSection(c, std::clamp(size, limits.min, limits.max));
    });
    connect(header, &QHeaderView::sectionClicked, this, &TWordBookPage::ListView2ColumnClick);
    // Clicking a row and activating it both open the book without a jump, so the panel may
    // collapse first.
    connect(m_bookList, &QTableView::clicked, this, [this] { BookRowClick(false); });
    connect(m_bookList, &QTableView::activated, this, [this] { BookRowClick(false); });
    m_bookList->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QWidget* TWordBookPage::buildMenuPanel() {
    m_menuPanel = new QWidget(this);
    m_menuPanel->setObjectName(QStringLiteral("WBMenuPanel"));
    m_menuPanel->setFixedWidth(kPanelOpenWidth);
    auto* column = new QVBoxLayout(m_menuPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    m_menuLabel = new QLabel(m_menuPanel);
    m_menuLabel->setObjectName(QStringLiteral("WBMenuLabel"));
    captioned(caption::WordBookMenuLabel, [this](const QString& t) { m_menuLabel->setText(t); });
    m_newButton = new QPushButton(m_menuPanel);
    m_newButton->setObjectName(QStringLiteral("NewWBBtn"));
    captioned(caption::NewWBButton, [this](const QString& t) { m_newButton->setText(t); });
    // The button triggers the action rather than calling NewWBExecute directly, so it does nothing
    // until bindActions has supplied the action.
    connect(m_newButton, &QPushButton::clicked, this, [this] {
        if (m_actions.newWB)
            m_actions.newWB->trigger();
    });
    m_doorButton = new QToolButton(m_menuPanel);
    m_doorButton->setObjectName(QStringLiteral("DoorBtn"));
    m_doorButton->setText(QStringLiteral("→"));
    m_doorButton->setFixedSize(36, 24);
    connect(m_doorButton, &QToolButton::clicked, this, &TWordBookPage::DoorBtnClick);
    top->addWidget(m_menuLabel);
    top->addStretch(1);
    top->addWidget(m_newButton);
    top->addWidget(m_doorButton);
    column->addLayout(top);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(2);
    // At most one folder button is down; the down one may be raised, which
    // changes nothing else (an exclusive group would keep it down and list
    // the folder again, closing the open book).
    m_folderGroup = new QButtonGroup(this);
    m_folderGroup->setExclusive(false);
    for (int kind = 0; kind < 3; ++kind) {
        auto* button = new QToolButton(m_menuPanel);
        button->setObjectName(QStringLiteral("FolderBtn%1").arg(kind));
        button->setCheckable(true);
        button->setFixedSize(56, 40);
        m_folderGroup->addButton(button, kind);
        strip->addWidget(button);
        // clicked fires after the button has toggled, so FolderButtonClick sees the new checked
        // state.
        connect(button, &QToolButton::clicked, this, [this, kind] { FolderButtonClick(kind); });
    }
    strip->addStretch(1);
    m_collapseCheck = new QCheckBox(m_menuPanel);
    m_collapseCheck->setObjectName(QStringLiteral("CollapseCheck"));
    m_collapseCheck->setChecked(true);
    // Making the width equal to the height leaves room for the box alone, with no text.
    m_collapseCheck->setFixedWidth(m_collapseCheck->sizeHint().height());
    strip->addWidget(m_collapseCheck);
    auto* directions = new QVBoxLayout;
    directions->setSpacing(0);
    m_fjRadio = new QRadioButton(m_menuPanel);
    m_fjRadio->setObjectName(QStringLiteral("DirectionFJ"));
    m_jfRadio = new QRadioButton(m_menuPanel);
    m_jfRadio->setObjectName(QStringLiteral("DirectionJF"));
    captioned(caption::DirectionFJ, [this](const QString& t) { m_fjRadio->setText(t); });
    captioned(caption::DirectionJF, [this](const QString& t) { m_jfRadio->setText(t); });
    // clicked fires only on user clicks, so setChecked in applyOptionStates does not reach
    // DirectionClick.
    connect(m_fjRadio, &QRadioButton::clicked, this, [this] { DirectionClick(true); });
    connect(m_jfRadio, &QRadioButton::clicked, this, [this] { DirectionClick(false); });
    directions->addWidget(m_fjRadio);
    directions->addWidget(m_jfRadio);
    strip->addLayout(directions);
    column->addLayout(strip);

    buildBookList();
    column->addWidget(m_bookList, 1);
    return m_menuPanel;
}

// The actions are stored first, so the handlers below and InitWB see them.
void TWordBookPage::bindActions(const WordBookActions& actions) {
    m_actions = actions;
    const std::pair<QAction*, void (TWordBookPage::*)()> handlers[] = {
        {actions.newWB, &TWordBookPage::NewWBExecute},
        {actions.openWB, &TWordBookPage::OpenWB},
        {actions.initWB, &TWordBookPage::InitWB},
        {actions.changeProp, &TWordBookPage::ChangePropExecute},
        {actions.closeWB, &TWordBookPage::CloseWB},
        {actions.delWB, &TWordBookPage::DelWBExecute},
        {actions.regWord, &TWordBookPage::RegWordExecute},
        {actions.modWord, &TWordBookPage::ModWordExecute},
        {actions.moveWord, &TWordBookPage::MoveWordExecute},
        {actions.delWord, &TWordBookPage::DelWordExecute},
        {actions.speakWord, &TWordBookPage::SpeakWordExecute},
        {actions.exportWB, &TWordBookPage::ExportWBExecute},
        {actions.importWB, &TWordBookPage::ImportWBExecute},
    };
    for (const auto& [action, handler] : handlers) {
        if (!action)
            continue;
        // Every existing triggered connection of the action is removed before connecting, so
        // binding again does not run a handler twice.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, handler);
    }
    m_wordList->addActions({actions.modWord, actions.moveWord, actions.delWord});
    if (actions.speakWord)
        m_wordList->addAction(actions.speakWord);
    m_bookList->addActions({actions.changeProp, actions.delWB, actions.closeWB});
    // InitWB leaves no book open and disables the book actions until a book opens.
    InitWB();
}

// The new language is applied to the captions, the book list and the word view, then the fonts and
// row heights are refreshed.
void TWordBookPage::applyLanguage() {
    const bool jp = japanese();
    for (const auto& [c, set] : m_captions)
        set(Q(*c, jp));
    m_bookModel->setJapanese(jp);
    m_wordModel->setView(m_host.wordBookOptions().EiwaFlg, jp, questionType());
    m_wordModel->reload();
    QFont bookFont = window()->font();
    // The book list's font is two pixels smaller when small fonts are on. pixelSize() returns -1
    // for a font sized in points, so such a font is never shrunk.
    if (m_host.wordBookOptions().SmallFontFlg && bookFont.pixelSize() > 2)
        bookFont.setPixelSize(bookFont.pixelSize() - 2);
    m_bookList->setFont(bookFont);
    applyRowHeights();
}

void TWordBookPage::applyOptionStates() {
    const WordBookOptions& s = m_host.wordBookOptions();
    QHeaderView* header = m_wordList->horizontalHeader();
    // The last, fixed column is skipped. The stored widths are clamped to each column's limits
    // before use.
    for (int c = 0; c < kWordListColumns - 1; ++c) {
        const ColumnWidth limits = kWordListWidths[c];
        header->resizeSection(
            c, std::clamp(s.Lv1WidthArr[static_cast<size_t>(c)], limits.min, limits.max));
    }
    (s.EiwaFlg ? m_fjRadio : m_jfRadio)->setChecked(true);
    m_wordModel->setView(s.EiwaFlg, japanese(), questionType());
    m_wordModel->reload();
    applyRowHeights();
}

void TWordBookPage::storeColumnWidths() {
    // Copies the widths back into the options, the reverse of applyOptionStates.
    for (int c = 0; c < kWordListColumns - 1; ++c)
        m_host.wordBookOptions().Lv1WidthArr[static_cast<size_t>(c)] = m_wordList->columnWidth(c);
}

void TWordBookPage::applyRowHeights() {
    const bool small = m_host.wordBookOptions().SmallFontFlg;
    m_wordList->verticalHeader()->setDefaultSectionSize(WordListRowHeight(small));
    m_bookList->verticalHeader()->setDefaultSectionSize(BookListRowHeight(small));
}

QFont TWordBookPage::listFont(ListFont kind) {
    const FontOptions& s = m_host.fontOptions();
    // The font names are indexed by the ListFont value in the order main, IPA, English, Japanese.
    const std::u16string* names[] = {&s.UsrMainFont, &s.UsrIPAFont, &s.UsrEngFont, &s.UsrJpFont};
    const auto i = static_cast<size_t>(kind);
    QFont font(Q(*names[i]));
    int& size = m_fontSizes[i];
    // A cached size of 0 means it has not been worked out yet. Point sizes from 8 to 30 are tried
    // against a pixel limit of the row height times the fit factor, measuring each probe's line
    // height. For example, a 20-pixel row and a factor of 0.8 give a limit of 16.
    if (size == 0) {
        const FontFit fit = ListFontFit(kind, s.UsrJpFont);
        const int limit =
            static_cast<int>(WordListRowHeight(m_host.wordBookOptions().SmallFontFlg) * fit.factor);
        size = FitSizeInRange(8, 30, limit, [&](int points) {
            QFont probe = font;
            probe.setPointSize(points);
            return QFontMetrics(probe).height();
        });
    }
    font.setPointSize(size);
    return font;
}

// Clearing the cache makes the next paint fit every list font again, for example after the row
// height has changed.
void TWordBookPage::ResetFontCache() {
    m_fontSizes = {};
    m_wordList->viewport()->update();
}

// ---------------------------------------------------------------- folders

void TWordBookPage::setFolderNames(const std::array<std::u16string, 3>& names) {
    for (int kind = 0; kind < 3; ++kind) {
        const QString text = QLines(FolderButtonText(names[static_cast<size_t>(kind)]));
        m_folderGroup->button(kind)->setText(text);
        // The accessible name puts the button's text on one line, with each line break turned into
        // a space.
        m_folderGroup->button(kind)->setAccessibleName(QString(text).replace(u'\n', u' '));
    }
}

// setChecked emits no clicked signal, so the click handler is called directly.
void TWordBookPage::SelectFolder(int kind) {
    m_folderGroup->button(kind)->setChecked(true);
    FolderButtonClick(kind);
}

void TWordBookPage::ClearFolder() {
    for (QAbstractButton* button : m_folderGroup->buttons())
        button->setChecked(false);
}

bool TWordBookPage::folderDown(int kind) const {
    const QAbstractButton* button = m_folderGroup->button(kind);
    return button && button->isChecked();
}

void TWordBookPage::FolderButtonClick(int kind) {
    // A button that was just raised changes nothing else, as the group comment explains.
    if (!m_folderGroup->button(kind)->isChecked())
        return; // raised: nothing else
    // The group is not exclusive, so the other buttons are raised here.
    for (QAbstractButton* button : m_folderGroup->buttons()) {
        if (button != m_folderGroup->button(kind))
            button->setChecked(false);
    }
    // The folder index is stored in the options, and the folder is looked up for the current class
    // room.
    WordBookOptions& s = m_host.wordBookOptions();
    s.CFIndex = kind;
    m_currentFolder = m_host.wordBookFolder(s.ClassRoom, kind);
    RefreshBookList();
}

// ---------------------------------------------------------------- lists

void TWordBookPage::RefreshBookList() {
    // While listing is put off, a request is only recorded, and finishBookList carries it out
    // once.
    if (m_bookListPutOff) {
        m_bookListPending = true;
        return;
    }
    // The open book is closed before the folder changes, so no book from the old folder stays
    // shown.
    InitWB();
    m_book.setFolder(m_currentFolder);
    std::vector<BookRow> rows = ListWordBooks(m_currentFolder);
    SortBookRows(rows, m_host.wordBookOptions().WBMenuSFlg);
    m_bookModel->setRows(std::move(rows));
    ShowFolderStatus();
}

void TWordBookPage::putOffBookList() {
    m_bookListPutOff = true;
}

// Runs at most one refresh, however many were asked for while listing was put off. selectBookWhere
// and UpdateBookCount call this first so the rows they read are current.
void TWordBookPage::finishBookList() {
    m_bookListPutOff = false;
    if (std::exchange(m_bookListPending, false))
        RefreshBookList();
}

void TWordBookPage::ShowFolderStatus() {
    m_host.showFolderStatus(
        Q(FolderStatusText(japanese(), m_currentFolder, TotalWordCount(m_bookModel->rows()))));
}

void TWordBookPage::UpdateBookCount(const std::u16string& fileName) {
    // An empty name matches no row and is ignored.
    if (fileName.empty())
        return;
    finishBookList();
    for (BookRow& row : m_bookModel->rows()) {
        if (row.fileName == fileName)
            row.count = static_cast<int>(m_book.words().size());
    }
    m_bookModel->refreshCounts();
    ShowFolderStatus();
}

bool TWordBookPage::selectBookWhere(const std::function<bool(const BookRow&)>& match, bool jump) {
    finishBookList();
    const auto& rows = m_bookModel->rows();
    // Only the first matching row is selected and opened; returns false when none matches.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!match(rows[i]))
            continue;
        const QModelIndex index = m_bookModel->index(static_cast<int>(i), 0);
        m_bookList->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        m_bookList->setCurrentIndex(index);
        m_bookList->scrollTo(index);
        BookRowClick(jump);
        return true;
    }
    return false;
}

bool TWordBookPage::SelectBookByFile(const std::u16string& fileName, bool jump) {
    return selectBookWhere([&](const BookRow& r) { return r.fileName == fileName; }, jump);
}

bool TWordBookPage::SelectBookByTitle(const std::u16string& title, bool jump) {
    return selectBookWhere([&](const BookRow& r) { return r.title == title; }, jump);
}

std::optional<std::u16string> TWordBookPage::selectedBookFile() const {
    const QModelIndexList rows = m_bookList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // The list allows a single selection, so the first selected row is the selected book.
    return m_bookModel->rows()[static_cast<size_t>(rows.front().row())].fileName;
}

void TWordBookPage::BookRowClick(bool jump) {
    if (!selectedBookFile())
        return;
    InitWB();
    if (m_actions.openWB)
        m_actions.openWB->setEnabled(true);
    // For example, with the collapse box checked, no jump, the panel open and no slide running,
    // DoorBtnClick starts the collapse. InitWB has just cleared m_book, so the selected file
    // differs from the open one, and DoorTimerTimer opens it when the slide ends. With a jump, or
    // with the box unchecked, the book opens at once.
    const bool collapseFirst = m_collapseCheck->isChecked() && !jump;
    if (!collapseFirst || (!m_panelOpen && !m_sliding))
        OpenWB();
    else if (!m_sliding) // the book opens when the panel has collapsed
        DoorBtnClick();
    // While the panel slides, the click opens nothing.
    m_host.inputArea().focus();
}

// Closes the book: clears its words, disables and greys out the word list, and disables the book
// and word actions. Each action is checked for null because bindActions may not have run yet.
void TWordBookPage::InitWB() {
    m_book.InitWB();
    m_wordModel->reload();
    m_wordList->setEnabled(false);
    SetBase(m_wordList, QPalette::Button);
    if (m_titleShown) // the panel shows the window size otherwise: leave that alone
        m_host.showTitleStatus({});
    m_titleShown = false;
    for (QAction* a :
         {m_actions.openWB, m_actions.changeProp, m_actions.closeWB, m_actions.delWB,
          m_actions.regWord, m_actions.modWord, m_actions.delWord, m_actions.moveWord}) {
        if (a)
            a->setEnabled(false);
    }
}

void TWordBookPage::OpenWB() {
    const std::optional<std::u16string> file = selectedBookFile();
    if (!file)
        return;
    const OpenResult opened =
        m_book.OpenWordBook(*file, m_host.wordBookOptions().TRSmode, japanese());
    // A book that fails to open leaves the page in the closed state InitWB set up.
    if (!opened)
        return; // vanished or too short since the listing: nothing changes
    showOpenedBook();
    if (opened.skippedLines > 0)
        message(MessageKind::Information,
                std::u16string(caption::UnreadLinesCount.get(japanese())) +
                    Utf8ToUtf16(std::to_string(opened.skippedLines)) +
                    std::u16string(caption::UnreadLinesKept.get(japanese())));
}

// Opens the current file again, for example after the direction changes. If it fails, the old view
// stays.
void TWordBookPage::ReloadWB() {
    if (!m_book.isOpen())
        return;
    const std::u16string file = m_book.fileName();
    if (m_book.OpenWordBook(file, m_host.wordBookOptions().TRSmode, japanese()))
        showOpenedBook();
}

// Painting is turned back on here because DoorBtnClick turns it off while the panel slides.
void TWordBookPage::showOpenedBook() {
    m_wordList->setEnabled(true);
    SetBase(m_wordList, QPalette::Base);
    m_wordList->setUpdatesEnabled(true);
    for (QAction* a :
         {m_actions.changeProp, m_actions.delWB, m_actions.closeWB, m_actions.regWord}) {
        if (a)
            a->setEnabled(true);
    }
    // refreshWordView ends with updateWordActions, so modify, delete, move and speak stay off
    // until a word is selected.
    refreshWordView();
    m_host.showTitleStatus(Q(TitleStatusText(japanese(), m_book.header().Title)));
    m_titleShown = true;
    if (m_host.wordBookOptions().LastVisibleFlg && !m_book.words().empty())
        m_wordList->scrollToBottom();
}

void TWordBookPage::refreshWordView() {
    m_wordModel->setView(m_host.wordBookOptions().EiwaFlg, japanese(), questionType());
    m_wordModel->reload();
    updateWordActions();
}

void TWordBookPage::CloseWB() {
    InitWB();
    if (!m_panelOpen && !m_sliding)
        DoorBtnClick();
    m_bookList->clearSelection();
}

std::optional<int> TWordBookPage::selectedRow() const {
    const QModelIndexList rows = m_wordList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.front().row();
}

void TWordBookPage::updateWordActions() {
    // The word actions need an open book and a selected row.
    const bool selected = m_book.isOpen() && selectedRow().has_value();
    for (QAction* a :
         {m_actions.modWord, m_actions.delWord, m_actions.moveWord, m_actions.speakWord}) {
        if (a)
            a->setEnabled(selected);
    }
}

void TWordBookPage::selectWord(int row) {
    // A row outside the list is ignored, for example one past the end after a word has been
    // deleted.
    if (row < 0 || row >= m_wordModel->rowCount())
        return;
    const QModelIndex index = m_wordModel->index(row, 0);
    m_wordList->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    m_wordList->setCurrentIndex(index);
    m_wordList->scrollTo(index);
    updateWordActions();
}

void TWordBookPage::clearWordSelection() {
    m_wordList->clearSelection();
    m_wordList->setCurrentIndex({});
    updateWordActions();
}

void TWordBookPage::focusWordList() {
    m_wordList->setFocus();
}

MessageButton TWordBookPage::message(MessageKind kind, const std::u16string& text) {
    IDialogs* dialogs = m_host.platform().dialogs;
    // Without a dialogs service every question counts as answered No, so the steps it guards are
    // skipped.
    if (!dialogs)
        return MessageButton::No;
    return dialogs->messageBox(kind, text, {}, m_host.messageBoxPosition());
}

bool TWordBookPage::applyChange(const std::function<void(WordBook&)>& change) {
    const WriteResult result = CommitChange(m_book, m_host.wordBookOptions().TRSmode, change);
    // The selected row is read before reload and selected again afterwards; a row that no longer
    // exists stays unselected.
    const std::optional<int> row = selectedRow();
    m_wordModel->reload();
    if (row)
        selectWord(*row);
    // The list is reloaded whether or not the save worked. Returns false after the warning so the
    // caller can undo its own state.
    if (!result) {
        message(MessageKind::Warning,
                std::u16string(caption::SaveFailed.get(japanese())) + u"\r\n" +
                    WriteFailureText(result.errorNumber, result.error, japanese()));
        return false;
    }
    // When the save kept a copy of the original file, its path is reported.
    if (!m_book.keptCopy().empty())
        message(MessageKind::Information, std::u16string(caption::OriginalKeptAs.get(japanese())) +
                                              m_book.keptCopy().u16string());
    return true;
}

// wordNo counts from 1. The jump opens the book at once, without waiting for the panel to slide,
// so it can be checked and edited right away.
bool TWordBookPage::EditWordOfBook(const std::u16string& key, bool byTitle, int wordNo) {
    const bool found = byTitle ? SelectBookByTitle(key, true) : SelectBookByFile(key, true);
    if (!found || !m_book.isOpen() || wordNo < 1 ||
        wordNo > static_cast<int>(m_book.words().size()))
        return false;
    selectWord(wordNo - 1);
    ModWordExecute();
    return true;
}

// ---------------------------------------------------------------- word list

void TWordBookPage::ListView1ColumnClick(int column) {
    // Column 1 does not sort. Each confirmed click reverses the column's sort direction.
    if (column == 1 || !m_book.isOpen())
        return;
    const QString caption =
        m_wordModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (message(MessageKind::Question, SortQuestion(japanese(), U(caption))) != MessageButton::Yes)
        return;
    int& direction = m_sortDirection[static_cast<size_t>(column)];
    direction = -direction;
    const WordField field = WordListField(column, m_host.wordBookOptions().EiwaFlg);
    m_wordList->clearSelection();
    // The direction is reversed back when the save fails, so the next click asks for the same sort
    // again.
    if (!applyChange([&](WordBook& b) { SortWords(b.words(), field, direction); }))
        direction = -direction;
}

void TWordBookPage::ListView2ColumnClick(int column) {
    // Only column 2 switches the book list between sort orders.
    if (column != 2)
        return;
    WordBookOptions& s = m_host.wordBookOptions();
    s.WBMenuSFlg = !s.WBMenuSFlg;
    m_bookModel->sortByGroup(s.WBMenuSFlg);
}

void TWordBookPage::ListView1DblClick() {
    const std::optional<int> row = selectedRow();
    const WordEntry* word = row ? m_wordModel->word(*row) : nullptr;
    if (!word)
        return;
    // The one-line area shows the Kana when the Kana option is on. Otherwise it shows the IPA, but
    // only for vocabulary-building books, and is emptied for other books.
    const std::u16string ipa =
        questionType() == QuestionType::VocabularyBuilding ? word->IPA : std::u16string();
    // The reading shows from its start, however long it is.
    m_host.oneLineArea().setText(m_host.pronunciationOptions().KanaFlg ? word->Kana : ipa,
                                 IInputArea::Caret::Start);
    const std::u16string viet = DecodeLineBreaks(word->Vietnamese);
    // The reading is shown even when there is no Vietnamese to type.
    if (viet.empty())
        return;
    IInputArea& input = m_host.inputArea();
    input.focus();
    // The Vietnamese either replaces the input area's text or goes in at the caret, as the option
    // says.
    if (m_host.wordBookOptions().ResetInputFlg)
        input.setText(viet);
    else
        input.insertAtCaret(viet);
}

void TWordBookPage::DirectionClick(bool fj) {
    WordBookOptions& s = m_host.wordBookOptions();
    // Clicking the direction that is already chosen does nothing.
    if (s.EiwaFlg == fj)
        return;
    s.EiwaFlg = fj;
    QHeaderView* header = m_wordList->horizontalHeader();
    // Columns 0 and 4 trade widths when the direction changes.
    const int first = header->sectionSize(0);
    header->resizeSection(0, header->sectionSize(4));
    header->resizeSection(4, first);
    m_wordModel->setView(fj, japanese(), questionType());
    m_wordModel->reload();
    if (m_book.isOpen())
        ReloadWB();
    m_wordList->clearSelection();
    updateWordActions();
}

// ---------------------------------------------------------------- options

void TWordBookPage::SmallFontClick(bool on) {
    m_host.wordBookOptions().SmallFontFlg = on;
    // applyLanguage resets the row heights, and the font cache is cleared because list font sizes
    // are fitted to the row height.
    applyLanguage(); // row heights and the word-book list's font
    ResetFontCache();
}

void TWordBookPage::LastVisibleClick(bool on) {
    m_host.wordBookOptions().LastVisibleFlg = on;
}

void TWordBookPage::ResetInputClick(bool on) {
    m_host.wordBookOptions().ResetInputFlg = on;
}

void TWordBookPage::RegClearClick(bool on) {
    m_host.wordBookOptions().RegClearFlg = on;
}

// ---------------------------------------------------------------- menu panel

void TWordBookPage::OpenMenuPanel() {
    if (!m_panelOpen && !m_sliding)
        DoorBtnClick();
}

void TWordBookPage::DoorBtnClick() {
    if (m_sliding)
        return;
    m_sliding = true;
    // m_panelOpen changes at the start of the slide, so calls made during the slide already see
    // the target state. A click during a slide is ignored.
    m_panelOpen = !m_panelOpen; // the state the slide heads for
    m_wordList->setUpdatesEnabled(false);
    m_doorTimer->start();
}

void TWordBookPage::showPanelControls(bool show) {
    // The collapsed strip shows only the door button: anything else would be
    // clipped to meaningless bits.
    for (QWidget* w : m_menuPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != m_doorButton)
            w->setVisible(show);
    }
}

void TWordBookPage::DoorTimerTimer() {
    const int width = m_menuPanel->width();
    if (m_panelOpen) {
        if (width < kPanelOpenWidth) {
            // Returns while the panel is still short of full width; the last step fixes the width
            // and shows the controls.
            m_menuPanel->setFixedWidth(std::min(width + kSlideStep, kPanelOpenWidth));
            if (width + kSlideStep < kPanelOpenWidth)
                return;
        }
        m_menuPanel->setFixedWidth(kPanelOpenWidth);
        m_doorButton->setText(QStringLiteral("→"));
        showPanelControls(true);
    } else {
        if (width > kPanelClosedWidth) {
            // Returns while the panel is still wider than the closed width; the last step hides
            // everything but the door button.
            m_menuPanel->setFixedWidth(std::max(width - kSlideStep, kPanelClosedWidth));
            if (width - kSlideStep > kPanelClosedWidth)
                return;
        }
        m_menuPanel->setFixedWidth(kPanelClosedWidth);
        m_doorButton->setText(QStringLiteral("←"));
        showPanelControls(false);
    }
    m_doorTimer->stop();
    m_sliding = false;
    m_wordList->setUpdatesEnabled(true);
    m_wordList->viewport()->update();
    // A book selected before the collapse, or while the panel was sliding, is opened once the
    // slide is over.
    const std::optional<std::u16string> file = selectedBookFile();
    if (file && *file != m_book.fileName())
        OpenWB();
}

// ---------------------------------------------------------------- dialogs

void TWordBookPage::NewWBExecute() {
    // The dialogs are modal and get this page, so they act on its book and lists.
    TNewFrm dialog(*this, TNewFrm::Mode::Create, window());
    dialog.exec();
}

void TWordBookPage::ChangePropExecute() {
    if (!m_book.isOpen())
        return;
    TNewFrm dialog(*this, TNewFrm::Mode::Change, window());
    dialog.exec();
}

void TWordBookPage::DelWBExecute() {
    const WordBookHeader& header = m_book.header();
    // Needs an open book with a title, and the user's Yes.
    if (header.Title.empty() || !m_book.isOpen())
        return;
    if (message(MessageKind::Question, DeleteBookQuestion(header.Title, m_book.fileName())) !=
        MessageButton::Yes)
        return;
    std::error_code ec;
    const std::filesystem::path path = m_book.pathOf(m_book.fileName());
    if (!std::filesystem::exists(path, ec))
        return;
    // The list is refreshed only when the file was actually removed.
    if (std::filesystem::remove(path, ec))
        RefreshBookList();
}

void TWordBookPage::RegWordExecute() {
    if (!m_book.isOpen())
        return;
    TRegFrm dialog(*this, TRegFrm::Mode::Register, window());
    dialog.exec();
}

void TWordBookPage::ModWordExecute() {
    if (!m_book.isOpen())
        return;
    TRegFrm dialog(*this, TRegFrm::Mode::Modify, window());
    dialog.exec();
}

void TWordBookPage::MoveWordExecute() {
    if (!selectedRow())
        return;
    TMoveFrm dialog(*this, window());
    dialog.exec();
}

void TWordBookPage::SpeakWordExecute() {
    const std::optional<int> row = selectedRow();
    if (!row || *row < 0 || static_cast<size_t>(*row) >= m_book.words().size())
        return;
    m_host.speakVietnamese(DecodeLineBreaks(m_book.words()[static_cast<size_t>(*row)].Vietnamese));
}

void TWordBookPage::ExportWBExecute() {
    IDialogs* dialogs = m_host.platform().dialogs;
    if (!m_book.isOpen() || !dialogs)
        return;
    const bool jp = japanese();
    // Suggests the book's file name with a .tsv extension in the user's Documents folder.
    const std::filesystem::path suggested =
        std::filesystem::path(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()) /
        std::filesystem::path(m_book.fileName()).replace_extension(".tsv");
    const std::optional<std::filesystem::path> file =
        dialogs->saveFileName(std::u16string(caption::ExportWBTitle.get(jp)), suggested,
                              std::u16string(caption::ExchangeFilter));
    if (!file)
        return;
    const WriteResult saved =
        WriteFileAtomic(*file, ExportWords(m_book.words(), ExchangeFormatOf(*file)));
    if (!saved)
        message(MessageKind::Warning, WriteFailureText(saved.errorNumber, saved.error, jp));
}

void TWordBookPage::ImportWBExecute() {
    IDialogs* dialogs = m_host.platform().dialogs;
    // Importing needs a current folder to write the new book into.
    if (m_currentFolder.empty() || !dialogs)
        return;
    const bool jp = japanese();
    const std::optional<std::filesystem::path> file = dialogs->openFileName(
        std::u16string(caption::ImportWBTitle.get(jp)),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
        std::u16string(caption::ExchangeFilter));
    if (!file)
        return;
    const std::optional<std::string> bytes = ReadFileBytes(*file);
    // A file that cannot be read becomes a failed import with a fixed error text, so both failures
    // end in the same warning.
    ImportedWords imported = bytes ? ImportWords(*bytes, ExchangeFormatOf(*file))
                                   : ImportedWords{false, {}, false, 0, "cannot read the file"};
    if (!imported) {
        message(MessageKind::Warning, ImportFailedMessage(imported.error, jp));
        return;
    }
    const PronunciationOptions& p = m_host.pronunciationOptions();
    const QuestionType type = QuestionType::VocabularyBuilding;
    // When the file has no readings, they are filled in, using the southern or northern dialect as
    // the option says and the options' svIndex.
    if (!imported.hasReadings) {
        const viet::ReadingOptions options{p.NambuFlg ? viet::Dialect::South : viet::Dialect::North,
                                           p.svIndex};
        for (WordEntry& word : imported.words)
            FillReadings(word, true, options);
    }
    const std::filesystem::path book = ImportedBookPath(m_currentFolder, *file);
    // The new book's title is the imported file's name without its extension, and its question
    // type is vocabulary building.
    const WordBookHeader header{
        Utf8ToUtf16(file->stem().string()), {}, std::u16string(QuestionTypeName(type, jp))};
    const WriteResult saved =
        WriteWordBookFile(book, header, imported.words, m_host.wordBookOptions().TRSmode);
    if (!saved) {
        message(MessageKind::Warning, WriteFailureText(saved.errorNumber, saved.error, jp));
        return;
    }
    // The new book is opened, as a newly created one is.
    RefreshBookList();
    SelectBookByFile(Utf8ToUtf16(book.filename().string()));
    message(MessageKind::Information,
            ImportedMessage(imported.words.size(), Utf8ToUtf16(book.filename().string()), jp));
}

void TWordBookPage::DelWordExecute() {
    // Needs a selected word; the dialog handles the rest.
    if (!selectedRow())
        return;
    TDelFrm dialog(*this, window());
    dialog.exec();
}

} // namespace miraku
