/*
 * Builds and runs the main window. The constructor sets default settings, reads the settings file
 * over them, makes the actions, menus, toolbar, the splitter of input area over pages and the
 * status bar, then applies the language. The first showEvent places the window, applies settings
 * and loads the phonetic data, and the first paint after it schedules the delayed book list.
 * Pages, dialogs and the option column call back into the window to change m_settings, which
 * closeEvent gathers and writes unless the program quits without saving. Every caption is
 * registered with m_captions, so a language change relabels all of them at once.
 */
#include "app/ui/UMainFrm.h"

#include "app/Captions.h"
#include "app/Placement.h"
#include "app/ui/UHelpFrm.h"
#include "app/ui/UOptionColumn.h"
#include "app/ui/UVerFrm.h"
#include "controls/ElidedLabel.h"
#include "controls/Faces.h"
#include "controls/QtText.h"
#include "engine/UViet.h"
#include "input/ui/UIPA_PAD.h"
#include "input/ui/UPadPanel.h"
#include "input/ui/UTableFrm.h"
#include "input/ui/UTypingPage.h"
#include "lib/FieldCodec.h"
#include "lib/Utf.h"
#include "speech/SpeechCaptions.h"
#include "speech/ui/Speaker.h"
#include "training/ui/UTrainingPage.h"
#include "training/ui/WordCall.h"
#include "transfer/ui/TextFileCommands.h"
#include "transfer/ui/TransferController.h"
#include "transfer/ui/UTransferBar.h"
#include "wordbook/ui/USearchFrm.h"
#include "wordbook/ui/UWBCopyFrm.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace miraku {
namespace {

constexpr int kToolbarHeight = 54;
// Both halves of the splitter keep at least 210 pixels; 256 is the lower height after Reset Under
// and the height saved when the window closes on the Training page.
constexpr int kUpperMinHeight = 210;
constexpr int kLowerMinHeight = 210;
constexpr int kDefaultLowerHeight = 256;

QFont WindowFont(bool japanese) {
    // The face of the interface language comes first, as Windows links its
    // fonts, and by its installed name: a caption then finds its letters at
    // once, rather than through the toolkit's search of every installed font
    // for stand-ins of a face that is not there, once for each script. A
    // Japanese face holds the Latin and Vietnamese letters too, so it stands
    // alone: a second face would make the toolkit line up its stand-ins for
    // every script ahead, though no letter is ever taken from them.
    const QString latin = QStringLiteral("Segoe UI");
    const QString japaneseFace = QStringLiteral("Meiryo");
    QFont font;
    font.setFamilies(japanese ? QStringList{InstalledFamily(japaneseFace)}
                              : InstalledFamilies({latin, japaneseFace}));
    // A pixel size, unlike a point size, does not scale with the screen's logical DPI.
    font.setPixelSize(15);
    return font;
}

/// The voice that speaks: the central one when chosen, else the dialect's.
speech::Voice SpeechVoice(const Settings& s) {
    // CentralVoiceFlg overrides the dialect; otherwise NambuFlg picks the South voice and its
    // absence the North one.
    if (s.CentralVoiceFlg)
        return speech::Voice::Central;
    return s.NambuFlg ? speech::Voice::South : speech::Voice::North;
}

Rect ToRect(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

TMainFrm::TMainFrm(const Platform& platform, const DataFolders& folders, QWidget* parent)
    : QMainWindow(parent), m_platform(platform), m_folders(folders), m_layouts(platform.keyboard) {
    setObjectName(QStringLiteral("MainFrm"));
    setMinimumSize(kMainMinWidth, kMainMinHeight);

    // With no primary screen the height falls back to 768, which does not count as a small screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    SettingsEnvironment env;
    env.screenHeight = screen ? screen->geometry().height() : 768;
    env.hasYuGothicMedium = QFontDatabase::hasFamily(QStringLiteral("游ゴシック Medium"));
    // Defaults come first and the file goes on top, so keys missing from the file keep these
    // values.
    m_settings = DefaultSettings(env);
    // Runs before ReadSettings, so anything it installs is already present when the settings file
    // is read.
    InstallDefaultsOnFirstRun(m_folders, kProgramVersion);
    ReadSettings(m_folders.settingsFile(), m_settings);
    // The font depends on the language read from the file, so it is set only after ReadSettings.
    setFont(WindowFont(japanese()));

    // The transfer controller and bar must exist before the menus and toolbar, because buildMenus
    // fills a menu from the bar and buildToolbar reparents it.
    m_transfer = new TTransferController(m_settings, this);
    addAction(m_transfer->sendAction()); // F9 works wherever the focus is in the window
    m_transferBar = new TTransferBar(*m_transfer, japanese(), this);
    // The text-file commands get no input area yet; setInput supplies it once buildUpperArea has
    // created it.
    m_textFiles = new TTextFileCommands({nullptr, m_platform.dialogs, m_folders.userText,
                                         [this] { return japanese(); },
                                         [this] { return messageBoxPosition(); }},
                                        this);
    // Actions are made before the menus, toolbar and upper area, since all three add these
    // actions.
    createActions();
    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    // The toolbar sits above the splitter at a fixed height of 54 pixels.
    layout->addWidget(buildToolbar());
    m_splitter = new QSplitter(Qt::Vertical, central);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither half can be dragged down to nothing.
    m_splitter->setChildrenCollapsible(false);
    // buildPages needs m_input from buildUpperArea, and the pages become the splitter's second,
    // lower widget.
    m_splitter->addWidget(buildUpperArea());
    buildPages();
    m_splitter->addWidget(m_pages);
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);
    // The status labels exist only from here on; showTitleStatus and showFolderStatus ignore calls
    // made before.
    buildStatusBar();
    // TWordCall is built after the pages because it drives the Word Book page and the ModWord
    // action.
    m_wordCall = new TWordCall(*m_wordBookPage, m_modWord, this);
    m_textFiles->setInput(m_inputArea.get());
    m_transfer->bind({m_input, m_pronunciation, &m_settings, &m_settings, m_folders.system,
                      m_platform, japanese(), [this] { return messageBoxPosition(); }});
    // The title names the current destination, so it is rebuilt each time the controller reports a
    // new one.
    connect(m_transfer, &TTransferController::destinationChanged, this, [this] {
        setWindowTitle(Q(WindowCaption(japanese(), m_transfer->destinationTitle())));
    });
    // Folder names the user customised survive a restart.
    applyLanguage(m_settings.FolderCustom);
}

TMainFrm::~TMainFrm() = default;

// ---------------------------------------------------------------- building

QAction* TMainFrm::makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                              std::function<void()> handler) {
    // Each action belongs to the window and gets an object name and a window-wide shortcut; a
    // caption, when given, is registered so language changes relabel it.
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (caption)
        m_captions.add(
            *caption, [action](const QString& text) { action->setText(text); }, japanese());
    // Commands made without a handler are left for others to connect, such as the Word Book page
    // through m_wbActions.
    if (handler)
        connect(action, &QAction::triggered, this, std::move(handler));
    addAction(action); // shortcuts work even for commands no menu or button shows
    return action;
}

QAction* TMainFrm::makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                              void (TMainFrm::*slot)()) {
    // Wraps a member-function pointer, so both overloads share one body.
    return makeAction(name, caption, key, [this, slot] { (this->*slot)(); });
}

void TMainFrm::createActions() {
    using K = QKeySequence;
    // F1 to F8 are bare function keys with window-wide scope, so they work from any field of the
    // window.
    m_exit = makeAction("Exit", &caption::Exit, K(Qt::Key_F1), &TMainFrm::ExitExecute);
    m_clearArea = makeAction("ClearArea", nullptr, K(Qt::Key_F2), &TMainFrm::ClearAreaExecute);
    m_numSwitch = makeAction("NumSwitch", nullptr, K(Qt::Key_F3), &TMainFrm::NumSwitchExecute);
    // RegWord and ModWord get no handler here; the Word Book page connects them through
    // m_wbActions.
    m_regWord = makeAction("RegWord", &caption::RegWord, K(Qt::Key_F4));
    m_modWord = makeAction("ModWord", &caption::ModWord, K(Qt::Key_F5));
    m_wbActions.regWord = m_regWord;
    m_wbActions.modWord = m_modWord;
    // Run by other commands only; no menu or button shows them.
    m_wbActions.openWB = makeAction("OpenWB", nullptr, {});
    m_wbActions.initWB = makeAction("InitWB", nullptr, {});
    m_sachWord =
        makeAction("SachWord", &caption::SachWord, K(Qt::Key_F6), &TMainFrm::SachWordExecute);
    m_getPhon = makeAction("GetPhon", nullptr, K(Qt::Key_F7), &TMainFrm::GetPhonExecute);
    // F8 acts only on the Training page and does nothing elsewhere.
    m_resCall = makeAction("ResCall", nullptr, K(Qt::Key_F8), [this] {
        if (currentPage() == Page::Training)
            m_trainingPage->CallWord();
    });
    // The speaker is created before the Speak action so its signals can be connected right after.
    m_speaker = new TSpeaker(speech::DefaultPlayerCommand(), this);
    m_speak = makeAction("Speak", &caption::Speak, K(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                         &TMainFrm::SpeakExecute);
    m_speak->setCheckable(true); // down while speaking; a second press stops
    // Keeps the button's checked state in step when speech ends by itself.
    connect(m_speaker, &TSpeaker::speakingChanged, m_speak, &QAction::setChecked);
    connect(m_speaker, &TSpeaker::ended, this, [this](speech::SpeechOutcome outcome) {
        const Caption message = caption::SpeechOutcomeMessage(outcome);
        // An outcome whose message has no English text shows nothing; any other outcome shows its
        // message for ten seconds.
        if (!message.en.empty())
            statusBar()->showMessage(Q(message, japanese()), 10000);
    });

    using E = QPlainTextEdit;
    using L = QLineEdit;
    // Builds an edit action that, when triggered, applies memoOp or lineOp to whichever edit has
    // focus.
    auto edit = [this](const char* name, const Caption& c, const QKeySequence& key,
                       void (E::*memoOp)(), void (L::*lineOp)()) {
        return makeAction(name, &c, key, [=, this] { editCommand(memoOp, lineOp); });
    };
    m_editUndo = edit("EditUndo1", caption::Undo, K::Undo, &E::undo, &L::undo);
    // Cut and Copy of the menus always act on the input area's selection.
    m_editCut = makeAction("EditCut1", &caption::Cut, K::Cut, [this] { m_input->cut(); });
    m_editCopy = makeAction("EditCopy1", &caption::Copy, K::Copy, [this] { m_input->copy(); });
    m_editPaste = edit("EditPaste1", caption::Paste, K::Paste, &E::paste, &L::paste);
    // Delete has no shortcut and no memo operation; editCommand then removes the memo's selected
    // text itself.
    m_editDelete = edit("EditDelete1", caption::Delete, {}, nullptr, &L::del);
    m_editSelectAll =
        edit("EditSelectAll1", caption::SelectAll, K::SelectAll, &E::selectAll, &L::selectAll);
    // The edit controls handle these keys themselves; the actions only serve menus.
    for (QAction* a : {m_editUndo, m_editCut, m_editCopy, m_editPaste, m_editSelectAll})
        a->setShortcutContext(Qt::WidgetShortcut);

    m_dispPro = makeAction("DispPro", &caption::DispPro, {}, &TMainFrm::DispProClick);
    // Checkable, so the menu shows whether the pronunciation line is visible.
    m_dispPro->setCheckable(true);
}

void TMainFrm::buildMenus() {
    // Each menu starts with an empty title; the caption registry sets it in the current language.
    auto menu = [this](const char* name, const Caption& c) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        m_captions.add(
            c, [m](const QString& text) { m->setTitle(text); }, japanese());
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const Caption& c,
                       std::function<void()> handler = {}) {
        // Menu items also go through makeAction, so their shortcuts and captions behave like those
        // of every other action.
        QAction* a = makeAction(name, &c, {}, std::move(handler));
        m->addAction(a);
        return a;
    };

    QMenu* file = menu("File1", caption::FileMenu);
    QAction* open = item(file, "FileOpen1", caption::Open);
    // Open gets the platform's standard Open shortcut.
    open->setShortcut(QKeySequence::Open);
    QAction* save = item(file, "FileSave1", caption::Save);
    QAction* saveAs = item(file, "FileSaveAs1", caption::SaveAs);
    // Open, Save and Save As have no handlers of their own; the text-file commands connect them.
    m_textFiles->bindMenu(file, open, save, saveAs);
    file->addSeparator();
    // A separate action from m_exit, so this menu item carries no F1 shortcut.
    item(file, "FileExit1", caption::Exit, [this] { ExitExecute(); });

    QMenu* edit = menu("Edit1", caption::EditMenu);
    edit->addActions({m_editUndo, m_editCut, m_editCopy, m_editPaste});
    edit->addSeparator();
    edit->addActions({m_editDelete, m_editSelectAll});
    edit->addSeparator();
    // Cut and Copy are enabled only when the input area has a selection, which is checked each
    // time the menu opens.
    connect(edit, &QMenu::aboutToShow, this, &TMainFrm::updateEditItems);

    menu("Display1", caption::DisplayMenu)->addAction(m_dispPro);

    QMenu* book = menu("WordBook1", caption::WordBookMenu);
    // The Word Book page connects these to its own handlers.
    m_wbActions.newWB = item(book, "NewWB", caption::NewWB);
    m_wbActions.changeProp = item(book, "ChangeProp", caption::ChangeProp);
    m_wbActions.closeWB = item(book, "CloseWB", caption::CloseWB);
    m_wbActions.delWB = item(book, "DelWB", caption::DelWB);
    book->addSeparator();
    book->addActions({m_regWord, m_modWord});
    m_wbActions.moveWord = item(book, "MoveWord", caption::MoveWord);
    m_wbActions.delWord = item(book, "DelWord", caption::DelWord);
    // Not put into the Word Book menu; it reaches the page only through m_wbActions.
    m_wbActions.speakWord = makeAction("SpeakWord", &caption::Speak, {});
    book->addSeparator();
    m_wbActions.exportWB = item(book, "ExportWB", caption::ExportWB);
    m_wbActions.importWB = item(book, "ImportWB", caption::ImportWB);
    book->addSeparator();
    book->addAction(m_sachWord);

    // The bar fills the transfer menu with its own mode items.
    m_transferBar->fillModeMenu(menu("TransMode1", caption::TransferMenu));

    item(menu("Options1", caption::OptionsMenu), "Settei1", caption::Settings,
         [this] { SetteiExecute(); });

    QMenu* tools = menu("Tools1", caption::ToolsMenu);
    // Hex and decimal variants of the same code listing of the input area.
    item(tools, "CodeChecker16", caption::CodeChecker16, [this] { ShowCodes(CodeBase::Hex); });
    item(tools, "CodeChecker10", caption::CodeChecker10, [this] { ShowCodes(CodeBase::Decimal); });
    tools->addSeparator();
    item(tools, "WBCopyTool", caption::WBCopyTool, [this] { WBCopyToolExecute(); });
    tools->addSeparator();
    item(tools, "TableTool", caption::TableTool, [this] { TableToolExecute(); });

    QMenu* help = menu("Help1", caption::HelpMenu);
    item(help, "HelpContents1", caption::Help, [this] { HelpExecute(); });
    item(help, "VersionInfo1", caption::VersionInfo, [this] { VersionExecute(); });
}

QWidget* TMainFrm::buildToolbar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setFixedHeight(kToolbarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(2);

    auto button = [&](const char* name, const Caption& c, QAction* action) {
        QToolButton* b = MakeCommandButton(bar, name, action);
        CaptionCommandButton(m_captions, b, c, japanese());
        row->addWidget(b);
        return b;
    };
    button("ExitBtn", caption::ExitButton, m_exit);
    button("ClearBtn", caption::ClearButton, m_clearArea);
    // The kana button has no action; its own click handler switches the kind of reading.
    m_kanaButton = button("SpeedButton8", caption::KanaButton, nullptr);
    m_kanaButton->setCheckable(true);
    connect(m_kanaButton, &QToolButton::clicked, this, &TMainFrm::SpeedButton8Click);
    button("RegBtn", caption::RegButton, m_regWord);
    button("ModBtn", caption::ModButton, m_modWord);
    button("SachBtn", caption::SachButton, m_sachWord);
    m_phonButton = button("PhonBtn", caption::PhonButton, m_getPhon);
    button("SpeakBtn", caption::SpeakButton, m_speak);
    row->addSpacing(12);
    // Transfer group: destination lamp over the auto-paste box, Send, mode indicator.
    m_transferBar->setParent(bar);
    row->addWidget(m_transferBar);
    // The stretch pushes the font boxes to the right edge.
    row->addStretch(1);

    m_fontName = new QFontComboBox(bar);
    m_fontName->setObjectName(QStringLiteral("FontNameBox"));
    m_fontName->setMaxVisibleItems(16);
    // The font box gives way first, so the toolbar fits the smallest window whole
    // in either language and the transfer-mode indicator is never cut.
    m_fontName->setMinimumWidth(60);
    m_fontName->setMaximumWidth(170);
    m_fontName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_fontSize = new QComboBox(bar);
    m_fontSize->setObjectName(QStringLiteral("FontSizeBox"));
    m_fontSize->setEditable(true);
    m_fontSize->setMaxVisibleItems(16);
    // Sizes 8 to 60 are listed, but the box is editable, and FontSizeChange accepts any size up to
    // 500.
    for (int size = 8; size <= 60; ++size)
        m_fontSize->addItem(QString::number(size));
    m_fontSize->setFixedWidth(60);
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, &TMainFrm::FontNameChange);
    // A narrowed box shows the start of the family's name, not its end.
    connect(m_fontName, &QFontComboBox::currentFontChanged, m_fontName,
            [box = m_fontName] { box->lineEdit()->setCursorPosition(0); });
    // textActivated fires when an item is chosen or Enter is pressed, not on each keystroke, so a
    // half-typed size is never applied.
    connect(m_fontSize, &QComboBox::textActivated, this, &TMainFrm::FontSizeChange);
    row->addWidget(m_fontName);
    row->addWidget(m_fontSize);
    return bar;
}

QWidget* TMainFrm::buildUpperArea() {
    m_upperArea = new QWidget(this);
    m_upperArea->setObjectName(QStringLiteral("UpperArea"));
    m_upperArea->setMinimumHeight(kUpperMinHeight);
    auto* row = new QHBoxLayout(m_upperArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    m_pronunciation = new QLineEdit(m_upperArea);
    m_pronunciation->setObjectName(QStringLiteral("Edit2"));
    m_input = new QPlainTextEdit(m_upperArea);
    m_input->setObjectName(QStringLiteral("Memo1"));
    m_input->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_input->setMinimumHeight(24); // the open pad panel may take most of the upper area
    m_input->setContextMenuPolicy(Qt::CustomContextMenu);
    // The wrappers are members destroyed in the window's destructor, before Qt deletes the child
    // edits they point to.
    m_inputArea = std::make_unique<TMemoArea>(m_input);
    m_oneLineArea = std::make_unique<TLineArea>(m_pronunciation);
    // A hidden 1 × 1 rich-text edit kept in the input area's font and cleared with it on a
    // language change.
    m_richBuffer = new QTextEdit(m_upperArea);
    m_richBuffer->setObjectName(QStringLiteral("RichBuffer"));
    m_richBuffer->setFixedSize(1, 1);
    m_richBuffer->hide();
    left->addWidget(m_pronunciation);
    left->addWidget(m_input, 1);
    buildPadPanel(m_upperArea);
    left->addWidget(m_padPanel);
    row->addLayout(left, 1);
    buildOptionColumn(m_upperArea);
    row->addWidget(m_optionColumn);

    // The input area's context menu reuses the Edit menu's actions, so their enabled state stays
    // the same in both.
    m_memoMenu = new QMenu(m_input);
    m_memoMenu->setObjectName(QStringLiteral("MemoPopup"));
    m_memoMenu->addActions({m_editUndo, m_editCut, m_editCopy, m_editPaste});
    m_memoMenu->addSeparator();
    m_memoMenu->addActions({m_editDelete, m_editSelectAll});
    connect(m_memoMenu, &QMenu::aboutToShow, this, &TMainFrm::updateEditItems);
    connect(m_input, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_memoMenu->popup(m_input->mapToGlobal(at)); });

    // The filter drives keyboard-layout switching: focus on the input area calls MemoFocused,
    // focus on the pronunciation line calls Edit2Focused.
    m_input->installEventFilter(this);
    m_pronunciation->installEventFilter(this);
    return m_upperArea;
}

void TMainFrm::buildPadPanel(QWidget* parent) {
    // The pad panel asks at each use whether the Word Book page is current and whether Caps Lock
    // is on, rather than keeping a copy.
    m_padPanel = new TPadPanel(
        m_input, m_pronunciation, *this, [this] { return currentPage() == Page::WordBook; },
        [this] { return m_layouts.capsLockOn(); }, japanese(), parent);
}

void TMainFrm::buildOptionColumn(QWidget* parent) {
    // The column shares m_settings by reference; its signals tell the window what to refresh.
    m_optionColumn = new TOptionColumn(m_settings, parent);
    TOptionColumn* c = m_optionColumn;
    connect(c, &TOptionColumn::classRoomChosen, this, &TMainFrm::ApplyClassRoom);
    connect(c, &TOptionColumn::phoneticChanged, this, &TMainFrm::refreshPhonButtonColour);
    // followIpaFullSet returns an error text, empty on success, and any non-empty text is shown as
    // a warning.
    connect(c, &TOptionColumn::phoneticChanged, this,
            [this] { reportCandidateError(m_padPanel->followIpaFullSet()); });
    connect(c, &TOptionColumn::memorisationChanged, this, &TMainFrm::MemorisationChanged);
    connect(c, &TOptionColumn::padButtonClicked, this, &TMainFrm::PadButtonClick);
    connect(c, &TOptionColumn::underStretchClicked, this, &TMainFrm::UnderStretchClick);
    connect(c, &TOptionColumn::resetUnderClicked, this, &TMainFrm::ResetUnderClick);
    // The page exists only after the option column: look it up at each click.
    connect(c, &TOptionColumn::lastVisibleClicked, this,
            [this](bool on) { m_wordBookPage->LastVisibleClick(on); });
    connect(c, &TOptionColumn::resetInputClicked, this,
            [this](bool on) { m_wordBookPage->ResetInputClick(on); });
    connect(c, &TOptionColumn::regClearClicked, this,
            [this](bool on) { m_wordBookPage->RegClearClick(on); });
    connect(c, &TOptionColumn::smallFontClicked, this,
            [this](bool on) { m_wordBookPage->SmallFontClick(on); });
}

void TMainFrm::buildPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setMinimumHeight(kLowerMinHeight);
    // The typing page gets m_input directly, so it must be built after buildUpperArea.
    m_typingPage = new TTypingPage(
        m_input, [this] { return currentPage() == Page::Typing; },
        [this] { return m_layouts.capsLockOn(); }, m_pages);
    m_wordBookPage = new TWordBookPage(*this, m_pages);
    // Binds the page to actions made in createActions and buildMenus, so both must already have
    // run.
    m_wordBookPage->bindActions(m_wbActions);
    m_trainingPage = new TTrainingPage(*this, m_pages);
    // The tab order fixes the Page values, index 0 Typing, 1 Word Book and 2 Training, which every
    // cast from currentIndex relies on.
    const std::pair<QWidget*, const Caption*> pages[] = {
        {m_typingPage, &caption::TypingPage},
        {m_wordBookPage, &caption::WordBookPage},
        {m_trainingPage, &caption::TrainingPage},
    };
    for (const auto& [page, title] : pages) {
        const int index = m_pages->addTab(page, QString());
        // Each retitle captures its tab's index at creation, so it relabels that position.
        m_captions.add(
            *title, [this, index](const QString& t) { m_pages->setTabText(index, t); }, japanese());
    }
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this](int index) { PageChanged(static_cast<Page>(index)); });
    // Resizes of the page area re-lay the typing pads through eventFilter.
    m_pages->installEventFilter(this);
}

Page TMainFrm::currentPage() const {
    // Before buildPages has run, Typing is reported.
    return m_pages ? static_cast<Page>(m_pages->currentIndex()) : Page::Typing;
}

void TMainFrm::PageChanged(Page page) {
    const bool training = page == Page::Training;
    m_sachWord->setEnabled(!training);
    m_optionColumn->setPadButtonEnabled(!training);
    m_typingPage->setPadsVisible(!training);
    // Shuts the pad panel when it is visible even if it is not marked open, and lifts the column's
    // pad button with it.
    if (training && (m_padPanel->isOpen() || m_padPanel->isVisible())) {
        m_padPanel->shut(); // the pads of the Training page take over
        m_optionColumn->setPadButtonDown(false);
    }
    // m_shownPage still holds the previous page here, so PageLeft runs only on a switch away from
    // Training.
    if (m_shownPage == Page::Training && !training)
        m_trainingPage->PageLeft();
    m_shownPage = page;
    if (training)
        m_trainingPage->PageEntered();
    // The pads are re-laid on entering Typing, because the page area may have changed size in the
    // meantime.
    if (page == Page::Typing)
        layoutTypingPads();
}

void TMainFrm::layoutTypingPads() {
    m_typingPage->layoutPads(m_pages->height());
}

void TMainFrm::showTitleStatus(const QString& text) {
    if (m_sizeStatus) // the page closes its book while the window is still being built
        m_sizeStatus->setText(text);
}

void TMainFrm::showFolderStatus(const QString& text) {
    if (m_infoStatus)
        m_infoStatus->setText(text);
}

void TMainFrm::SpeakExecute() {
    if (m_speaker->speaking()) {
        m_speaker->stop();
        return;
    }
    // A selection separates its paragraphs with U+2029.
    const QString selected =
        m_input->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    // Speaks the selection when there is one, otherwise the whole input area.
    speakVietnamese(U(selected.isEmpty() ? m_input->toPlainText() : selected));
}

void TMainFrm::speakVietnamese(const std::u16string& text) {
    // Whitespace-only text with nothing playing only lifts the button and shows a note for five
    // seconds.
    if (!m_speaker->speaking() && TrimText(text).empty()) {
        m_speak->setChecked(false);
        statusBar()->showMessage(Q(caption::NothingToSpeak, japanese()), 5000);
        return;
    }
    // toggle may start or stop speech, so the button is set from the speaker's actual state
    // afterwards.
    m_speaker->toggle(text, SpeechVoice(m_settings));
    m_speak->setChecked(m_speaker->speaking());
}

void TMainFrm::buildStatusBar() {
    // The size label cuts off its end; the folder label keeps the last part of a long path
    // visible.
    m_sizeStatus = new TElidedLabel(TElidedLabel::Elide::End, this);
    m_sizeStatus->setObjectName(QStringLiteral("StatusSize"));
    m_sizeStatus->setFixedWidth(160);
    m_infoStatus = new TElidedLabel(TElidedLabel::Elide::KeepLastPart, this);
    m_infoStatus->setObjectName(QStringLiteral("StatusInfo"));
    m_infoStatus->setFixedWidth(400);
    statusBar()->addWidget(m_sizeStatus);
    statusBar()->addWidget(m_infoStatus);
}

// ---------------------------------------------------------------- language

void TMainFrm::followLanguageInQtTexts(bool japanese) {
    // Qt's own texts (context menus, file dialogs, message box buttons).
    if (japanese && !m_qtTranslator) {
        // The Japanese translator is loaded from Qt's translations folder; if qtbase_ja is not
        // found, Qt's own texts stay in English and a later call tries again.
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_ja"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            m_qtTranslator = std::move(translator);
        }
    } else if (!japanese && m_qtTranslator) {
        // m_qtTranslator owns the translator while it is installed, so it is removed from the
        // application before being destroyed.
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
}

void TMainFrm::refreshFolderNames(bool keepCustomNames) {
    const bool jp = japanese();
    // Indexed by folder kind, in the same order as kWordBookFolderNames and caption::FolderNames.
    std::u16string* names[] = {&m_settings.bookAname, &m_settings.bookGname, &m_settings.bookSname};
    for (int kind = 0; kind < kFolderKindCount; ++kind) {
        // A default name of either language is no customisation: it follows
        // the language, so a restart in English shows no Japanese defaults.
        const Caption& defaults = caption::FolderNames[kind];
        const std::u16string& name = *names[kind];
        // With keepCustomNames true, a bookAname equal to the English default becomes the Japanese
        // default when Japanese is on, while a name the user typed stays; with keepCustomNames
        // false, every name becomes the default.
        if (!m_settings.FolderCustom) // the user chose the folders' own names
            *names[kind] = AsciiToUtf16(kWordBookFolderNames[kind]);
        else if (!keepCustomNames || name.empty() || name == defaults.ja || name == defaults.en)
            *names[kind] = std::u16string(defaults.get(jp));
    }
    // The page gets the names only after all three are settled.
    m_wordBookPage->setFolderNames({*names[0], *names[1], *names[2]});
}

void TMainFrm::applyLanguage(bool keepFolderNames) {
    const bool jp = japanese();
    setFont(WindowFont(jp));
    followLanguageInQtTexts(jp);
    // Relabels every action, menu and tab registered with m_captions.
    m_captions.apply(jp);
    refreshFolderNames(keepFolderNames);
    m_kanaButton->setChecked(m_settings.KanaFlg);
    refreshPronunciationFont();
    m_transferBar->applyLanguage(jp);
    refreshInputFont();
    // All three text holders are emptied, so any text they held is lost on a language switch.
    m_input->clear();
    m_richBuffer->clear();
    m_pronunciation->clear();
    {
        // Signals are blocked so that moving the boxes to the current font fires neither
        // FontNameChange nor FontSizeChange, which would also move the focus.
        const QSignalBlocker blockName(m_fontName), blockSize(m_fontSize);
        // The input area's own font: the box looks its face up at the size
        // already loaded for the area, not at a size of its own.
        m_fontName->setCurrentFont(m_input->font());
        m_fontName->lineEdit()->setCursorPosition(0);
        m_fontSize->setCurrentText(QString::number(m_settings.MainFontSize));
    }
    // The word book page, pad panel, column, typing and training pages relabel themselves; the
    // registry covers only what was added to it.
    m_wordBookPage->applyLanguage();
    m_padPanel->applyLanguage(jp);
    m_optionColumn->setPadButtonDown(false);
    const std::pair<QWidget*, const Caption*> named[] = {
        {m_input, &caption::InputArea},
        {m_pronunciation, &caption::OneLineArea},
        {m_fontName, &caption::FontNameBox},
        {m_fontSize, &caption::FontSizeBox},
    };
    for (const auto& [widget, name] : named)
        widget->setAccessibleName(Q(*name, jp));
    m_optionColumn->applyLanguage();
    m_typingPage->applyLanguage(jp);
    m_trainingPage->applyLanguage(jp);
    m_transfer->setJapanese(jp);
    // The title and the size text are rebuilt because both contain words of the current language.
    setWindowTitle(Q(WindowCaption(jp, m_transfer->destinationTitle())));
    m_sizeStatus->setText(Q(SizeStatusText(jp, width(), height())));
}

void TMainFrm::applySettings() {
    // Pushes m_settings into every widget; it runs at the first show, and later changes go through
    // the individual handlers.
    const Settings& s = m_settings;
    m_pronunciation->setVisible(s.ProVisibleFlg);
    m_dispPro->setChecked(s.ProVisibleFlg);
    m_kanaButton->setChecked(s.KanaFlg);
    refreshPronunciationFont();
    refreshPhonButtonColour();
    refreshInputFont();
    setUnderStretch(s.UnderStretchFlg);
    m_transferBar->applySettings();
    m_optionColumn->applySettings();
    m_wordBookPage->applyOptionStates();
    m_wordBookPage->ResetFontCache();
    m_trainingPage->applySettings();
    m_padPanel->ipaPad()->ApplyIpaFont();
}

// ---------------------------------------------------------------- showing

void TMainFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show runs the start-up steps; later shows, such as after minimising, skip
    // them.
    if (m_shown)
        return;
    m_shown = true;
    // Placement comes before applySettings, so the splitter heights are computed from the final
    // window size.
    placeOnFirstShow();
    setWindowTitle(Q(WindowCaption(japanese(), m_transfer->destinationTitle())));
    applySettings();
    m_pronunciation->clear(); // the reading of the other kind would not fit
    loadPhoneticData();
    // The pad panel starts hidden until PadButtonClick opens it.
    m_padPanel->hide();
    m_typingPage->initPads();
    m_padPanel->initPads();
    // The book list waits for the first frame: see paintEvent().
    m_wordBookPage->putOffBookList();
    m_startPending = true;
    // Selects the saved folder kind and opens the menu panel before the starting page is chosen.
    ApplyClassRoom();
    // FirstWbFlg is saved as true for Word Book and Training alike, so a window closed on Training
    // reopens on Word Book.
    m_pages->setCurrentIndex(
        static_cast<int>(m_settings.FirstWbFlg ? Page::WordBook : Page::Typing));
    layoutTypingPads();
    m_input->setFocus();
}

void TMainFrm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Timers run once the frame being drawn has gone out.
    if (m_startPending)
        QTimer::singleShot(0, this, &TMainFrm::finishStart);
}

// std::exchange clears the flag, so several queued timers finish the book list only once.
void TMainFrm::finishStart() {
    if (std::exchange(m_startPending, false))
        m_wordBookPage->finishBookList();
}

void TMainFrm::placeOnFirstShow() {
    // Uses the window's own screen when known, else the primary screen, else a 1024 × 768 screen
    // at the origin.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const Rect r =
        InitialPlacement(m_settings, screen ? ToRect(screen->geometry()) : Rect{0, 0, 1024, 768});
    setGeometry(r.left, r.top, r.width, r.height);
}

void TMainFrm::loadPhoneticData() {
    // After a failed load the earlier table stays in m_phonetics; without a dialog service the
    // failure shows nothing.
    PhoneticLoad load = LoadPhoneticData(m_folders.table);
    if (load)
        m_phonetics = std::move(load.table);
    else if (m_platform.dialogs) // a broken data file: say so, keep the table held
        m_platform.dialogs->messageBox(MessageKind::Warning, load.error, {}, messageBoxPosition());
}

void TMainFrm::setUnderStretch(bool stretch) {
    // The saved lower height is raised to the 210 minimum, so a saved 150 is treated as 210.
    const int lower = std::max(m_settings.PCon1Height, kLowerMinHeight);
    setStretchLayout(stretch);
    // The handle between the two takes its own pixels out of the splitter.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    // The upper area gets the rest, but never less than 210: a total of 500 with lower 256 gives
    // 244 over 256.
    m_splitter->setSizes({std::max(total - lower, kUpperMinHeight), lower});
}

// With stretch on, extra height goes to the pages; with it off, to the upper area.
void TMainFrm::setStretchLayout(bool stretch) {
    m_splitter->setStretchFactor(0, stretch ? 0 : 1);
    m_splitter->setStretchFactor(1, stretch ? 1 : 0);
}

void TMainFrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The status shows the window's size, so each resize rewrites it.
    m_sizeStatus->setText(Q(SizeStatusText(japanese(), width(), height())));
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_input)
            MemoFocused();
        else if (watched == m_pronunciation)
            Edit2Focused();
    } else if (event->type() == QEvent::Resize && watched == m_pages) {
        layoutTypingPads();
    }
    // No event is consumed here; the edits and the pages still receive their focus and resize
    // events.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- closing

void TMainFrm::collectSettingsForClose() {
    Settings& s = m_settings;
    const Page page = currentPage();
    s.FirstWbFlg = page != Page::Typing;
    // On Training the curtain may have enlarged the page area, so the default height is saved
    // instead.
    s.PCon1Height = page == Page::Training ? kDefaultLowerHeight : m_pages->height();
    // InitialPlacement uses these saved bounds only when all four values are above zero.
    const QRect bounds = geometry();
    s.MainLeft = bounds.left();
    s.MainTop = bounds.top();
    s.MainWidth = bounds.width();
    s.MainHeight = bounds.height();
    // The page stores its column widths before the file is written.
    m_wordBookPage->storeColumnWidths();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    // quitWithoutSaving clears this flag, so that a settings reset is not undone by saving on
    // close.
    if (m_saveSettingsOnClose) {
        collectSettingsForClose();
        if (const WriteResult result = WriteSettings(m_folders.settingsFile(), m_settings);
            !result && m_platform.dialogs) {
            const std::u16string text = japanese() ? u"設定ファイルを保存できませんでした。\n"
                                                   : u"Could not save the settings.\n";
            m_platform.dialogs->messageBox(
                MessageKind::Warning,
                text + WriteFailureText(result.errorNumber, result.error, japanese()), {},
                messageBoxPosition());
        }
    }
    // The keyboard layout in use at start is restored whether or not the settings were saved.
    RestoreStartLayout();
    event->accept();
}

// ---------------------------------------------------------------- pads

bool TMainFrm::padPanelOpen() const {
    return m_padPanel->isOpen();
}

void TMainFrm::PadButtonClick() {
    // toggle returns whether the panel is now open, and the column's button follows that.
    m_optionColumn->setPadButtonDown(m_padPanel->toggle());
}

// ---------------------------------------------------------------- fonts

void TMainFrm::refreshInputFont() {
    // The size is clamped to 1–500 points, so a file value of 0 gives 1.
    QFont inputFont = FaceFont(Q(m_settings.UsrMainFont));
    inputFont.setPointSize(std::clamp(m_settings.MainFontSize, 1, 500));
    m_input->setFont(inputFont);
    m_richBuffer->setFont(inputFont);
}

void TMainFrm::FontNameChange(const QFont& font) {
    // The chosen family becomes the saved input font, and the word book's cached fonts are rebuilt
    // from it.
    m_settings.UsrMainFont = U(font.family());
    refreshInputFont();
    m_wordBookPage->ResetFontCache();
    m_input->setFocus();
}

void TMainFrm::FontSizeChange(const QString& text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    // Only 1 to 500 is accepted; "abc" or "600" sets the box back to the size kept.
    if (ok && size > 0 && size <= 500)
        m_settings.MainFontSize = size;
    else // not a size: the box shows the size kept
        m_fontSize->setCurrentText(QString::number(m_settings.MainFontSize));
    refreshInputFont();
    m_input->setFocus();
}

// ---------------------------------------------------------------- pronunciation

void TMainFrm::GetPhonExecute() {
    viet::ReadingOptions options;
    options.dialect = m_settings.NambuFlg ? viet::Dialect::South : viet::Dialect::North;
    options.svIndex = m_settings.svIndex;
    const auto reading = viet::PronounceText(U(m_input->toPlainText()), options);
    // When there is no reading, the pronunciation line stays as it was.
    if (!reading)
        return;
    // KanaFlg picks the kana reading over the IPA one, matching the font refreshPronunciationFont
    // chose.
    m_pronunciation->setText(Q(m_settings.KanaFlg ? reading->kana : reading->ipa));
    m_pronunciation->setCursorPosition(0); // a long reading shows from its start
}

void TMainFrm::ShowCodes(CodeBase base) {
    const std::u16string text = U(m_input->toPlainText());
    // An empty input area or no dialog service shows nothing.
    if (text.empty() || !m_platform.dialogs)
        return;
    m_platform.dialogs->messageBox(MessageKind::Information,
                                   CodeCheckerMessage(text, base, japanese()), {},
                                   messageBoxPosition());
}

void TMainFrm::TableToolExecute() {
    // The tool gets callbacks rather than the window itself, through which it can place message
    // boxes, switch layouts and reload phonetic files after its edits.
    TTableToolHost host{m_folders.table,
                        m_platform.dialogs,
                        japanese(),
                        m_settings.UsrIPAFont,
                        [this] { return messageBoxPosition(); },
                        [this] { RestoreStartLayout(); },
                        [this] { SwitchToVietnameseLayout(); },
                        [this] { ReflectPhoneticFiles(); }};
    TTableFrm frm(std::move(host), this);
    // Runs modally on the stack; the host callbacks refer to this window, which outlives the
    // dialog.
    frm.exec();
}

void TMainFrm::ReflectPhoneticFiles() {
    // Candidates are reloaded first, then the phonetic table, and each reports its own failure.
    reportCandidateError(m_padPanel->ipaPad()->LoadCandidates());
    loadPhoneticData();
}

void TMainFrm::reportCandidateError(const QString& error) {
    if (!error.isEmpty() && m_platform.dialogs)
        m_platform.dialogs->messageBox(MessageKind::Warning, U(error), {}, messageBoxPosition());
}

void TMainFrm::SpeedButton8Click() {
    // The kana flag follows the button, and the line is emptied because its reading is of the
    // other kind.
    m_settings.KanaFlg = m_kanaButton->isChecked();
    refreshPronunciationFont();
    m_pronunciation->clear();
}

void TMainFrm::refreshPronunciationFont() {
    QFont font = FaceFont(Q(m_settings.KanaFlg ? m_settings.UsrJpFont : m_settings.UsrIPAFont));
    // Clamped to 6–200 points, so 300 becomes 200.
    font.setPointSize(std::clamp(m_settings.IPAFontSize, 6, 200));
    m_pronunciation->setFont(font);
}

void TMainFrm::refreshPhonButtonColour() {
    // Through the palette: a style sheet would re-polish the button in
    // another font than its neighbours.
    QPalette palette = m_phonButton->palette();
    // Red for the southern dialect, blue for the northern.
    palette.setColor(QPalette::ButtonText, m_settings.NambuFlg ? Qt::red : Qt::blue);
    m_phonButton->setPalette(palette);
}

// The empty change makes applyChange write the book unmodified; the reload follows only when
// applyChange returns true.
void TMainFrm::MemorisationChanged() {
    // The open book is written and read again under the new mode, so that its
    // result marks are dropped (mode 0) or shown again at once.
    if (m_wordBookPage->book().isOpen() && m_wordBookPage->applyChange([](WordBook&) {}))
        m_wordBookPage->ReloadWB();
}

// ---------------------------------------------------------------- class rooms

std::filesystem::path TMainFrm::wordBookFolder(int classRoom, int kind) const {
    return m_folders.wordBookFolder(classRoom, kind);
}

void TMainFrm::ApplyClassRoom() {
    // A CFIndex outside 0 to kFolderKindCount − 1, such as -1, leaves no folder selected.
    const int kind = m_settings.CFIndex;
    if (kind >= 0 && kind < kFolderKindCount)
        m_wordBookPage->SelectFolder(kind);
    else // no folder is current: no button down, nothing listed until one is pressed
        m_wordBookPage->ClearFolder();
    // Applying a class room closes the column's class panel and shows the page's menu panel.
    m_optionColumn->closeClassPanel();
    m_wordBookPage->OpenMenuPanel();
}

// ---------------------------------------------------------------- word call

void TMainFrm::startWordCall(int wordCount, int index) {
    m_wordCall->start(wordCount, index);
}

void TMainFrm::StopWordCall() {
    m_wordCall->stop();
}

// ---------------------------------------------------------------- training

void TMainFrm::trainingBookChosen() {
    if (m_wordBookPage->book().isOpen())
        m_wordBookPage->InitWB();
}

int TMainFrm::trainingPageHeight() const {
    return m_pages->height();
}

bool TMainFrm::growTrainingPage(int by) {
    // The room is the client area less the status bar and the splitter's handle.
    const int room = m_splitter->height() - m_splitter->handleWidth();
    const int before = m_pages->height();
    // Returns false when the page area already fills the room, so a caller growing in steps knows
    // when to stop.
    if (before >= room)
        return false;
    // With room 600, page 400 and by 150, lower becomes 550 and upper 50, which is allowed because
    // Opening lowered the upper minimum.
    const int lower = std::min(before + by, room);
    m_splitter->setSizes({room - lower, lower});
    return true;
}

void TMainFrm::setInputPanelsVisible(bool visible) {
    m_input->setVisible(visible);
    // The pronunciation line comes back only if the user keeps it shown.
    m_pronunciation->setVisible(visible && m_settings.ProVisibleFlg);
    m_optionColumn->setVisible(visible);
}

void TMainFrm::setTrainingCurtain(CurtainStage stage, int pageHeight) {
    switch (stage) {
    case CurtainStage::Opening: // the page grows over the emptied upper area
        setStretchLayout(false);
        setInputPanelsVisible(false);
        // Dropping the minimum lets the splitter give the upper area less than 210 while the page
        // grows.
        m_upperArea->setMinimumHeight(0);
        break;
    case CurtainStage::Open:
        m_upperArea->hide();
        setStretchLayout(true);
        break;
    case CurtainStage::Closing: {
        // lower is at most the page's current height and at least 210: a page of 700 with
        // pageHeight 256 gives 256.
        const int lower = std::min(m_pages->height(), std::max(pageHeight, kLowerMinHeight));
        m_upperArea->setMinimumHeight(kUpperMinHeight);
        setInputPanelsVisible(true);
        m_upperArea->show();
        setStretchLayout(false);
        const int total = m_splitter->height() - m_splitter->handleWidth();
        m_splitter->setSizes({std::max(total - lower, kUpperMinHeight), lower});
        break;
    }
    case CurtainStage::Closed:
        // Back to the user's stretch choice once the curtain has closed.
        setStretchLayout(m_settings.UnderStretchFlg);
        break;
    }
}

void TMainFrm::callTrainingWord(const std::u16string& fileName, int index) {
    m_pages->setCurrentIndex(static_cast<int>(Page::WordBook)); // leaving closes the curtain
    // The word call starts only when the book is found and opened.
    if (m_wordBookPage->SelectBookByFile(fileName, true))
        startWordCall(static_cast<int>(m_wordBookPage->book().words().size()), index);
}

// ---------------------------------------------------------------- services

Point TMainFrm::messageBoxPosition() const {
    // Centres a message box on the window's current geometry.
    return MessageBoxPosition(ToRect(geometry()));
}

void TMainFrm::SwitchToVietnameseLayout() {
    m_layouts.SwitchToVietnamese();
}

void TMainFrm::RestoreStartLayout() {
    m_layouts.RestoreStart();
}

// ---------------------------------------------------------------- commands

void TMainFrm::ExitExecute() {
    // close() leads to closeEvent, which saves the settings.
    close();
}

void TMainFrm::ClearAreaExecute() {
    m_pronunciation->clear();
    m_input->clear();
    m_input->setFocus();
}

void TMainFrm::NumSwitchExecute() {
    // Number mode is passed to all three sets of pads, then the layout is chosen again as if the
    // input area had focus.
    m_numberMode = !m_numberMode;
    m_typingPage->setNumberMode(m_numberMode);
    m_padPanel->setNumberMode(m_numberMode);
    m_trainingPage->setNumberMode(m_numberMode);
    MemoFocused();
}

void TMainFrm::SachWordExecute() {
    SearchFrmHooks hooks;
    // The search dialog closes the pad panel through the same toggle as the column button, so the
    // button stays in step.
    hooks.closePadPanel = [this] {
        if (padPanelOpen())
            PadButtonClick();
    };
    hooks.showWordBookPage = [this] { m_pages->setCurrentIndex(static_cast<int>(Page::WordBook)); };
    // Picking a result in another class room switches the saved class room before the folders are
    // selected again.
    hooks.selectClassRoom = [this](int classRoom) {
        m_settings.ClassRoom = classRoom;
        m_optionColumn->applySettings(); // its class-room radio and heading
        ApplyClassRoom();
    };
    TSearchFrm dialog(*m_wordBookPage, std::move(hooks), this);
    dialog.exec();
}

void TMainFrm::WBCopyToolExecute() {
    // Both sides start in the listed word-book folder, where copied books show.
    const std::filesystem::path& listed = currentBookFolder();
    // With no listed folder, the document root is used in its place.
    TWBCopyFrm dialog(m_folders.previousRoot / "bookA",
                      listed.empty() ? m_folders.documentRoot : listed, japanese(), m_platform,
                      this);
    dialog.exec();
}

void TMainFrm::HelpExecute() {
    std::error_code ec;
    // The printed help opens in the desktop's viewer only when the file exists and the shell
    // service reports success.
    if (m_platform.shell && std::filesystem::exists(m_folders.helpDocument(), ec) &&
        m_platform.shell->openDocument(m_folders.helpDocument()))
        return;
    // No viewer for the printed form: show the HTML form inside the program.
    const std::filesystem::path html = m_folders.help / "MirakuHelp.html";
    // Each call opens a new help window, which deletes itself on close.
    if (std::filesystem::exists(html, ec))
        (new THelpFrm(html, japanese(), this))->show();
    else if (m_platform.dialogs)
        m_platform.dialogs->messageBox(MessageKind::Warning,
                                       std::u16string(caption::HelpMissing.get(japanese())) +
                                           html.u16string(),
                                       {}, messageBoxPosition());
}

void TMainFrm::VersionExecute() {
    TVerFrm dialog(japanese(), this);
    dialog.exec();
}

void TMainFrm::SetteiExecute() {
    // The settings dialog reaches back through the window's apply functions below.
    TSetteiFrm dialog(*this, this);
    dialog.exec();
}

void TMainFrm::DispProClick() {
    // Toggled from the flag rather than from the action's checked state; the action is then set to
    // match.
    m_settings.ProVisibleFlg = !m_settings.ProVisibleFlg;
    m_pronunciation->setVisible(m_settings.ProVisibleFlg);
    m_dispPro->setChecked(m_settings.ProVisibleFlg);
}

void TMainFrm::UnderStretchClick(bool on) {
    m_settings.UnderStretchFlg = on;
    // The current page height becomes the lower height, so switching the stretch mode does not
    // move the divider.
    m_settings.PCon1Height = m_pages->height();
    setUnderStretch(m_settings.UnderStretchFlg);
}

void TMainFrm::ResetUnderClick() {
    m_settings.PCon1Height = kDefaultLowerHeight;
    setUnderStretch(m_settings.UnderStretchFlg);
}

void TMainFrm::MemoFocused() {
    // Number mode keeps the starting layout; otherwise the input area types with the Vietnamese
    // layout.
    if (m_numberMode)
        RestoreStartLayout();
    else
        SwitchToVietnameseLayout();
}

void TMainFrm::Edit2Focused() {
    // The pronunciation line always uses the starting layout.
    RestoreStartLayout();
}

void TMainFrm::editCommand(void (QPlainTextEdit::*memoOp)(), void (QLineEdit::*lineOp)()) {
    // Acts on whichever edit has focus, so menu commands reach the pronunciation line too.
    QWidget* focus = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
        if (memoOp)
            (memo->*memoOp)();
        else
            memo->textCursor().removeSelectedText();
    } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        (line->*lineOp)();
    }
}

void TMainFrm::updateEditItems() {
    // Only the input area's selection counts, matching Cut and Copy, which always act on it.
    const bool selection = m_input->textCursor().hasSelection();
    m_editCut->setEnabled(selection);
    m_editCopy->setEnabled(selection);
}

// ---------------------------------------------------------------- settings dialog

void TMainFrm::applyFonts(const FontOptions& fonts) {
    // Assigning through the base class replaces only the font part of m_settings and leaves every
    // other setting alone.
    static_cast<FontOptions&>(m_settings) = fonts;
    refreshPronunciationFont();
    refreshInputFont();
    m_padPanel->ipaPad()->ApplyIpaFont();
    m_wordBookPage->ResetFontCache(); // also repaints the open book's words
}

void TMainFrm::changeLanguage(bool jp) {
    // The interface is relabelled only on a real change, but the class-room names are reset to the
    // defaults of jp every time.
    if (jp != m_settings.JpLocalFlg) {
        m_settings.JpLocalFlg = jp;
        applyLanguage(m_settings.FolderCustom);
        // Open help windows are retitled here because they are not registered with m_captions.
        for (THelpFrm* help : findChildren<THelpFrm*>())
            help->setWindowTitle(Q(caption::Help, jp));
    }
    for (int i = 0; i < kClassRoomCount; ++i)
        m_settings.CRName[static_cast<size_t>(i)] = DefaultClassRoomName(jp, i);
    m_optionColumn->refreshClassRadios();
    m_optionColumn->refreshClassHeading();
    m_wordBookPage->applyLanguage(); // the word list's direction headings
    m_wordBookPage->ShowFolderStatus();
    m_sizeStatus->setText(Q(SizeStatusText(jp, width(), height())));
    if (m_wordBookPage->book().isOpen())
        m_wordBookPage->ReloadWB();
}

void TMainFrm::applyClassRoomNames(const std::array<std::u16string, 6>& names) {
    m_settings.CRName = names;
    m_optionColumn->refreshClassRadios(); // the heading keeps its text until the next OK
}

void TMainFrm::applyFolderNames(const std::array<std::u16string, 3>& names, bool custom) {
    // Indices 0, 1 and 2 map to bookA, bookG and bookS.
    m_settings.bookAname = names[0];
    m_settings.bookGname = names[1];
    m_settings.bookSname = names[2];
    m_settings.FolderCustom = custom;
    m_wordBookPage->setFolderNames(names);
}

void TMainFrm::quitWithoutSaving() {
    // Cleared first, so closeEvent neither collects nor writes the settings.
    m_saveSettingsOnClose = false;
    // After the dialog's own modal loop has ended.
    QTimer::singleShot(0, this, &QWidget::close);
}

void TMainFrm::reloadPhoneticFiles() {
    // The same reload the table tool triggers after its edits.
    ReflectPhoneticFiles();
}

} // namespace miraku
