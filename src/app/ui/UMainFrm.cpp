#include "app/ui/UMainFrm.h"

#include "app/Placement.h"
#include "app/ui/UHelpFrm.h"
#include "app/ui/UVerFrm.h"
#include "controls/CollapsePanel.h"
#include "controls/ElidedLabel.h"
#include "controls/QtText.h"
#include "engine/UViet.h"
#include "input/ui/PadInsert.h"
#include "input/ui/ULang_PAD.h"
#include "lib/Utf.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace miraku {
namespace {

constexpr int kToolbarHeight = 54;
constexpr int kUpperMinHeight = 210;
constexpr int kLowerMinHeight = 210;
constexpr int kDefaultLowerHeight = 256;
constexpr int kOptionColumnWidth = 170;
constexpr int kScreenPanelHeight = 140;
constexpr int kScreenPanelMinHeight = 120;

QFont WindowFont() {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(15);
    return font;
}

Rect ToRect(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

TMainFrm::TMainFrm(const Platform& platform, const DataFolders& folders, QWidget* parent)
    : QMainWindow(parent), m_platform(platform), m_folders(folders) {
    setObjectName(QStringLiteral("MainFrm"));
    setFont(WindowFont());
    setMinimumSize(kMainMinWidth, kMainMinHeight);

    const QScreen* screen = QGuiApplication::primaryScreen();
    SettingsEnvironment env;
    env.screenHeight = screen ? screen->geometry().height() : 768;
    env.hasYuGothicMedium = QFontDatabase::hasFamily(QStringLiteral("游ゴシック Medium"));
    m_settings = DefaultSettings(env);
    if (m_platform.keyboard)
        m_startLayout = m_platform.keyboard->activeLayout();
    InstallDefaultsOnFirstRun(m_folders, kProgramVersion);
    ReadSettings(m_folders.settingsFile(), m_settings);

    createActions();
    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(buildToolbar());
    m_splitter = new QSplitter(Qt::Vertical, central);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildUpperArea());
    buildPages();
    m_splitter->addWidget(m_pages);
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);
    buildStatusBar();
    m_callTimer = new QTimer(this);
    m_callTimer->setObjectName(QStringLiteral("CallTimer"));
    m_callTimer->setInterval(100);
    connect(m_callTimer, &QTimer::timeout, this, &TMainFrm::CallTimerTimer);
    // Folder names the user customised survive a restart.
    applyLanguage(m_settings.FolderCustom);
}

TMainFrm::~TMainFrm() = default;

// ---------------------------------------------------------------- building

void TMainFrm::captioned(const Caption& caption, Setter setter) {
    setter(Q(caption, japanese()));
    m_captions.emplace_back(&caption, std::move(setter));
}

QAction* TMainFrm::makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                              std::function<void()> handler) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (caption)
        captioned(*caption, [action](const QString& text) { action->setText(text); });
    if (handler)
        connect(action, &QAction::triggered, this, std::move(handler));
    addAction(action); // shortcuts work even for commands no menu or button shows
    return action;
}

QAction* TMainFrm::makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                              void (TMainFrm::*slot)()) {
    return makeAction(name, caption, key, [this, slot] { (this->*slot)(); });
}

void TMainFrm::createActions() {
    using K = QKeySequence;
    m_exit = makeAction("Exit", &caption::Exit, K(Qt::Key_F1), &TMainFrm::ExitExecute);
    m_clearArea = makeAction("ClearArea", nullptr, K(Qt::Key_F2), &TMainFrm::ClearAreaExecute);
    m_numSwitch = makeAction("NumSwitch", nullptr, K(Qt::Key_F3), &TMainFrm::NumSwitchExecute);
    m_regWord = makeAction("RegWord", &caption::RegWord, K(Qt::Key_F4));
    m_modWord = makeAction("ModWord", &caption::ModWord, K(Qt::Key_F5));
    m_wbActions.regWord = m_regWord;
    m_wbActions.modWord = m_modWord;
    // Run by other commands only; no menu or button shows them.
    m_wbActions.openWB = makeAction("OpenWB", nullptr, {});
    m_wbActions.initWB = makeAction("InitWB", nullptr, {});
    m_sachWord = makeAction("SachWord", &caption::SachWord, K(Qt::Key_F6));
    m_getPhon = makeAction("GetPhon", nullptr, K(Qt::Key_F7), &TMainFrm::GetPhonExecute);
    m_resCall = makeAction("ResCall", nullptr, K(Qt::Key_F8));
    m_transferTxt = makeAction("TransferTxt", nullptr, K(Qt::Key_F9));

    using E = QPlainTextEdit;
    using L = QLineEdit;
    auto edit = [this](const char* name, const Caption& c, const QKeySequence& key,
                       void (E::*memoOp)(), void (L::*lineOp)()) {
        return makeAction(name, &c, key, [=, this] { editCommand(memoOp, lineOp); });
    };
    m_editUndo = edit("EditUndo1", caption::Undo, K::Undo, &E::undo, &L::undo);
    // Cut and Copy of the menus always act on the input area's selection.
    m_editCut = makeAction("EditCut1", &caption::Cut, K::Cut, [this] { m_input->cut(); });
    m_editCopy = makeAction("EditCopy1", &caption::Copy, K::Copy, [this] { m_input->copy(); });
    m_editPaste = edit("EditPaste1", caption::Paste, K::Paste, &E::paste, &L::paste);
    m_editDelete = edit("EditDelete1", caption::Delete, {}, nullptr, &L::del);
    m_editSelectAll =
        edit("EditSelectAll1", caption::SelectAll, K::SelectAll, &E::selectAll, &L::selectAll);
    // The edit controls handle these keys themselves; the actions only serve menus.
    for (QAction* a : {m_editUndo, m_editCut, m_editCopy, m_editPaste, m_editSelectAll})
        a->setShortcutContext(Qt::WidgetShortcut);

    m_dispPro = makeAction("DispPro", &caption::DispPro, {}, &TMainFrm::DispProClick);
    m_dispPro->setCheckable(true);
}

void TMainFrm::buildMenus() {
    auto menu = [this](const char* name, const Caption& c) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        captioned(c, [m](const QString& text) { m->setTitle(text); });
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const Caption& c,
                       std::function<void()> handler = {}) {
        QAction* a = makeAction(name, &c, {}, std::move(handler));
        m->addAction(a);
        return a;
    };

    QMenu* file = menu("File1", caption::FileMenu);
    item(file, "FileOpen1", caption::Open);
    file->actions().back()->setShortcut(QKeySequence::Open);
    item(file, "FileSave1", caption::Save);
    item(file, "FileSaveAs1", caption::SaveAs);
    file->addSeparator();
    item(file, "FileExit1", caption::Exit, [this] { ExitExecute(); });

    QMenu* edit = menu("Edit1", caption::EditMenu);
    edit->addActions({m_editUndo, m_editCut, m_editCopy, m_editPaste});
    edit->addSeparator();
    edit->addActions({m_editDelete, m_editSelectAll});
    edit->addSeparator();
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
    book->addSeparator();
    book->addAction(m_sachWord);

    QMenu* transfer = menu("TransMode1", caption::TransferMenu);
    for (const auto& mode : caption::TransferModes) {
        if (mode.code == 10)
            transfer->addSeparator();
        QAction* a = makeAction(mode.objectName, &mode.caption, {}, [this, code = mode.code] {
            m_transferMode = code;
            refreshTransferIndicator();
        });
        a->setCheckable(true);
        transfer->addAction(a);
        m_transferModeItems.push_back(a);
    }
    connect(transfer, &QMenu::aboutToShow, this, [this] {
        for (size_t i = 0; i < m_transferModeItems.size(); ++i)
            m_transferModeItems[i]->setChecked(caption::TransferModes[i].code == m_transferMode);
    });

    item(menu("Options1", caption::OptionsMenu), "Settei1", caption::Settings);

    QMenu* tools = menu("Tools1", caption::ToolsMenu);
    item(tools, "CodeChecker16", caption::CodeChecker16, [this] { ShowCodes(CodeBase::Hex); });
    item(tools, "CodeChecker10", caption::CodeChecker10, [this] { ShowCodes(CodeBase::Decimal); });
    tools->addSeparator();
    item(tools, "WBCopyTool", caption::WBCopyTool);
    tools->addSeparator();
    item(tools, "TableTool", caption::TableTool);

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
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(42, 50);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        captioned(c, [b](const QString& text) {
            b->setText(text);
            b->setAccessibleName(QString(text).replace(u'\n', u' '));
        });
        if (action) {
            connect(b, &QToolButton::clicked, action, &QAction::trigger);
            // The button looks disabled whenever its command is.
            b->setEnabled(action->isEnabled());
            connect(action, &QAction::enabledChanged, b, &QWidget::setEnabled);
        }
        row->addWidget(b);
        return b;
    };
    button("ExitBtn", caption::ExitButton, m_exit);
    button("ClearBtn", caption::ClearButton, m_clearArea);
    m_kanaButton = button("SpeedButton8", caption::KanaButton, nullptr);
    m_kanaButton->setCheckable(true);
    connect(m_kanaButton, &QToolButton::clicked, this, &TMainFrm::SpeedButton8Click);
    button("RegBtn", caption::RegButton, m_regWord);
    button("ModBtn", caption::ModButton, m_modWord);
    button("SachBtn", caption::SachButton, m_sachWord);
    m_phonButton = button("PhonBtn", caption::PhonButton, m_getPhon);
    row->addSpacing(12);

    // Transfer group: destination lamp over the auto-paste box, Send, mode indicator.
    auto* lampColumn = new QVBoxLayout;
    lampColumn->setSpacing(0);
    m_destLamp = new QLabel(bar);
    m_destLamp->setObjectName(QStringLiteral("DestLamp"));
    m_destLamp->setFixedSize(24, 24);
    m_destLamp->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid gray; border-radius: 12px;"));
    m_autoPaste = new QCheckBox(bar);
    m_autoPaste->setObjectName(QStringLiteral("AutoPasteCheck"));
    captioned(caption::AutoPaste, [this](const QString& t) {
        m_autoPaste->setText(t);
        m_autoPaste->setAccessibleName(t);
    });
    connect(m_autoPaste, &QCheckBox::clicked, this,
            [this](bool on) { m_settings.AutoPasteFlg = on; });
    lampColumn->addWidget(m_destLamp, 0, Qt::AlignHCenter);
    lampColumn->addWidget(m_autoPaste);
    row->addLayout(lampColumn);
    button("SendBtn", caption::SendButton, m_transferTxt);
    auto* modeColumn = new QVBoxLayout;
    modeColumn->setSpacing(0);
    m_transferSource = new QLabel(bar);
    m_transferSource->setObjectName(QStringLiteral("TransferSource"));
    m_transferForm = new QLineEdit(bar);
    m_transferForm->setObjectName(QStringLiteral("TransferForm"));
    m_transferForm->setReadOnly(true);
    m_transferForm->setFixedWidth(120);
    modeColumn->addWidget(m_transferSource);
    modeColumn->addWidget(m_transferForm);
    row->addLayout(modeColumn);
    row->addStretch(1);

    m_fontName = new QFontComboBox(bar);
    m_fontName->setObjectName(QStringLiteral("FontNameBox"));
    m_fontName->setMaxVisibleItems(16);
    m_fontName->setFixedWidth(170);
    m_fontSize = new QComboBox(bar);
    m_fontSize->setObjectName(QStringLiteral("FontSizeBox"));
    m_fontSize->setEditable(true);
    m_fontSize->setMaxVisibleItems(16);
    for (int size = 8; size <= 60; ++size)
        m_fontSize->addItem(QString::number(size));
    m_fontSize->setFixedWidth(60);
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, &TMainFrm::FontNameChange);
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
    m_richBuffer = new QTextEdit(m_upperArea);
    m_richBuffer->setObjectName(QStringLiteral("RichBuffer"));
    m_richBuffer->setFixedSize(1, 1);
    m_richBuffer->hide();
    left->addWidget(m_pronunciation);
    left->addWidget(m_input, 1);
    left->addWidget(buildPadPanel());
    row->addLayout(left, 1);
    row->addWidget(buildOptionColumn());

    m_memoMenu = new QMenu(m_input);
    m_memoMenu->setObjectName(QStringLiteral("MemoPopup"));
    m_memoMenu->addActions({m_editUndo, m_editCut, m_editCopy, m_editPaste});
    m_memoMenu->addSeparator();
    m_memoMenu->addActions({m_editDelete, m_editSelectAll});
    connect(m_memoMenu, &QMenu::aboutToShow, this, &TMainFrm::updateEditItems);
    connect(m_input, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_memoMenu->popup(m_input->mapToGlobal(at)); });

    m_input->installEventFilter(this);
    m_pronunciation->installEventFilter(this);
    return m_upperArea;
}

QWidget* TMainFrm::buildPadPanel() {
    m_padPanel = new QWidget(m_upperArea);
    m_padPanel->setObjectName(QStringLiteral("PadPanel"));
    auto* row = new QHBoxLayout(m_padPanel);
    row->setContentsMargins(0, 0, 0, 0);
    m_padPages = new QTabWidget(m_padPanel);
    m_padPages->setObjectName(QStringLiteral("PadPages"));
    auto* ipaPage = new QWidget(m_padPages);
    ipaPage->setObjectName(QStringLiteral("IpaPadPage"));
    m_panelPads = new TLang_Tabs(new TLang_Lower1(m_input), new TLang_Upper1(m_input), m_padPages);
    m_panelPads->setObjectName(QStringLiteral("PanelLangTabs"));
    m_panelPads->setTabPosition(QTabWidget::West);
    // On the Word Book page Shift in the input area switches the pad panel's
    // layers while that panel shows its Vietnamese page.
    m_panelPads->WatchShift(m_input);
    m_panelPads->SetShowsPadQuery([this] {
        return m_pages && m_pages->currentIndex() == 1 && m_padPanel->isVisible() &&
               m_padPages->currentWidget() == m_panelPads;
    });
    m_panelPads->SetCapsLockQuery(
        [this] { return m_platform.keyboard && m_platform.keyboard->capsLockOn(); });
    connect(m_panelPads, &QTabWidget::currentChanged, this, [this] { m_panelPads->LayoutPads(); });
    QWidget* vietPage = m_panelPads;
    m_padPages->addTab(ipaPage, QString());
    m_padPages->addTab(vietPage, QString());
    captioned(caption::PadIpaPage, [this](const QString& t) { m_padPages->setTabText(0, t); });
    captioned(caption::PadVietPage, [this](const QString& t) { m_padPages->setTabText(1, t); });
    m_padMemo = new QPlainTextEdit(m_padPanel);
    m_padMemo->setObjectName(QStringLiteral("PadMemo"));
    m_padMemo->setReadOnly(true);
    m_padMemo->setFixedWidth(160);
    QFont memoFont = m_padMemo->font();
    memoFont.setPixelSize(14); // a pixel under the window's font
    m_padMemo->setFont(memoFont);
    row->addWidget(m_padPages, 1);
    row->addWidget(m_padMemo);
    m_padPanel->setFixedHeight(1);
    m_padPanel->hide();
    m_nobiTimer = new QTimer(this);
    m_nobiTimer->setObjectName(QStringLiteral("NobiTimer"));
    m_nobiTimer->setInterval(10);
    connect(m_nobiTimer, &QTimer::timeout, this, &TMainFrm::NobiTimerTimer);
    return m_padPanel;
}

TCollapsePanel* TMainFrm::makePanel(const char* name, const Caption* c) {
    auto* panel = new TCollapsePanel(m_optionColumn);
    panel->setObjectName(QString::fromLatin1(name));
    if (c)
        captioned(*c, [panel](const QString& t) { panel->setTitle(t); });
    connect(panel, &TCollapsePanel::collapsedChanged, this, &TMainFrm::updateOptionColumn);
    m_panels.push_back(panel);
    return panel;
}

QCheckBox* TMainFrm::makeCheck(const char* name, const Caption& c, TCollapsePanel* panel) {
    auto* box = new QCheckBox(panel->body());
    box->setObjectName(QString::fromLatin1(name));
    captioned(c, [box](const QString& t) {
        box->setText(t);
        box->setAccessibleName(t);
    });
    panel->bodyLayout()->addWidget(box);
    return box;
}

QLabel* TMainFrm::makeNote(const Caption& c, TCollapsePanel* panel) {
    auto* note = new QLabel(panel->body());
    QFont small = note->font();
    small.setPixelSize(12);
    note->setFont(small);
    captioned(c, [note](const QString& t) { note->setText(t); });
    panel->bodyLayout()->addWidget(note);
    return note;
}

QWidget* TMainFrm::buildOptionColumn() {
    // When the open panels need more height than the window gives, the column
    // scrolls instead of squeezing their texts over each other.
    m_optionScroller = new QScrollArea(m_upperArea);
    m_optionScroller->setObjectName(QStringLiteral("OptionScroller"));
    m_optionScroller->setFixedWidth(kOptionColumnWidth);
    m_optionScroller->setFrameShape(QFrame::NoFrame);
    m_optionScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_optionScroller->setWidgetResizable(true);
    m_optionColumn = new QWidget(m_optionScroller);
    m_optionColumn->setObjectName(QStringLiteral("OptionColumn"));
    auto* column = new QVBoxLayout(m_optionColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto okButton = [this](TCollapsePanel* panel, const char* name) {
        auto* ok = new QPushButton(QStringLiteral("OK"), panel->body());
        ok->setObjectName(QString::fromLatin1(name));
        panel->bodyLayout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, panel, [panel] { panel->setCollapsed(true); });
        return ok;
    };

    TCollapsePanel* classes = makePanel("ClassPanel", &caption::ClassPanel);
    for (int i = 0; i < kClassRoomCount; ++i) {
        auto* radio = new QRadioButton(classes->body());
        radio->setObjectName(QStringLiteral("ClassRadio%1").arg(i));
        classes->bodyLayout()->addWidget(radio);
        m_classRadios.push_back(radio);
    }
    makeNote(caption::ClassNote, classes);
    connect(okButton(classes, "ClassOK"), &QPushButton::clicked, this, &TMainFrm::ClassOKClick);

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

    makePanel("HiddenPanel", nullptr)->hide();

    TCollapsePanel* phonetic = makePanel("PhoneticPanel", &caption::PhoneticPanel);
    m_south = makeCheck("SouthCheck", caption::SouthDialect, phonetic);
    makeNote(caption::SouthNote, phonetic);
    auto* svRow = new QHBoxLayout;
    for (const char* sv : {"v-j", "v-y", "v-v"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(sv), phonetic->body());
        radio->setObjectName(QStringLiteral("SvRadio_%1").arg(QString::fromLatin1(sv + 2)));
        svRow->addWidget(radio);
        m_svRadios.push_back(radio);
    }
    phonetic->bodyLayout()->addLayout(svRow);
    m_phoneticFull = makeCheck("PhoneticFullCheck", caption::PhoneticFull, phonetic);
    makeNote(caption::PhoneticFullNote, phonetic);
    connect(okButton(phonetic, "Button4"), &QPushButton::clicked, this, &TMainFrm::Button4Click);

    TCollapsePanel* training = makePanel("TrainingPanel", &caption::TrainingPanel);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(training->body());
        radio->setObjectName(QStringLiteral("MemoriseRadio%1").arg(i));
        captioned(caption::Memorisation[i], [radio](const QString& t) { radio->setText(t); });
        training->bodyLayout()->addWidget(radio);
        m_memorisation.push_back(radio);
    }
    makeNote(caption::TrainingNote, training);
    connect(okButton(training, "Button3"), &QPushButton::clicked, this, &TMainFrm::Button3Click);

    TCollapsePanel* book = makePanel("WordBookPanel", &caption::WordBookPanel);
    m_lastVisible = makeCheck("LastVisibleCheck", caption::LastVisible, book);
    makeNote(caption::LastVisibleNote, book);
    m_resetInput = makeCheck("ResetInputCheck", caption::ResetInput, book);
    makeNote(caption::ResetInputNote, book);
    m_regClear = makeCheck("RegClearCheck", caption::RegClear, book);
    makeNote(caption::RegClearNote, book);
    m_smallFont = new QCheckBox(QStringLiteral("Small Font"), book->body());
    m_smallFont->setObjectName(QStringLiteral("SmallFontCheck"));
    book->bodyLayout()->addWidget(m_smallFont);
    // The page exists only after the option column: look it up at each click.
    connect(m_lastVisible, &QCheckBox::clicked, this,
            [this](bool on) { m_wordBookPage->LastVisibleClick(on); });
    connect(m_resetInput, &QCheckBox::clicked, this,
            [this](bool on) { m_wordBookPage->ResetInputClick(on); });
    connect(m_regClear, &QCheckBox::clicked, this,
            [this](bool on) { m_wordBookPage->RegClearClick(on); });
    connect(m_smallFont, &QCheckBox::clicked, this,
            [this](bool on) { m_wordBookPage->SmallFontClick(on); });

    TCollapsePanel* screen = makePanel("ScreenPanel", &caption::ScreenPanel);
    m_padButton = new QPushButton(QStringLiteral("PAD"), screen->body());
    m_padButton->setObjectName(QStringLiteral("PadButton"));
    m_padButton->setCheckable(true); // stays down while the pad panel is open
    connect(m_padButton, &QPushButton::clicked, this, &TMainFrm::PadButtonClick);
    screen->bodyLayout()->addWidget(m_padButton);
    m_underStretch = makeCheck("UnderStretchCheck", caption::UnderStretch, screen);
    connect(m_underStretch, &QCheckBox::clicked, this, &TMainFrm::UnderStretchClick);
    makeNote(caption::UnderStretchNote, screen);
    auto* resetUnder = new QPushButton(screen->body());
    resetUnder->setObjectName(QStringLiteral("ResetUnderBtn"));
    captioned(caption::ResetUnder, [resetUnder](const QString& t) { resetUnder->setText(t); });
    connect(resetUnder, &QPushButton::clicked, this, &TMainFrm::ResetUnderClick);
    screen->bodyLayout()->addWidget(resetUnder);
    makeNote(caption::ResetUnderNote, screen);
    screen->bodyLayout()->addStretch(1);
    screen->setCollapsed(false);
    updateOptionColumn();

    for (TCollapsePanel* panel : m_panels)
        column->addWidget(panel);
    column->addStretch(1);
    m_optionScroller->setWidget(m_optionColumn);
    m_optionScroller->viewport()->installEventFilter(this);
    return m_optionScroller;
}

void TMainFrm::buildPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setMinimumHeight(kLowerMinHeight);

    auto* typing = new QWidget(m_pages);
    typing->setObjectName(QStringLiteral("TypingPage"));
    auto* typingRow = new QHBoxLayout(typing);
    typingRow->setContentsMargins(2, 2, 2, 2);
    m_typingPads = buildTypingPads(typing);
    typingRow->addWidget(m_typingPads, 1);
    m_hintMemo = new QPlainTextEdit(typing);
    m_hintMemo->setObjectName(QStringLiteral("HintMemo"));
    m_hintMemo->setReadOnly(true);
    m_hintMemo->setFixedWidth(220);
    QFont hintFont = m_hintMemo->font();
    hintFont.setPixelSize(13); // two pixels under the window's font
    m_hintMemo->setFont(hintFont);
    typingRow->addWidget(m_hintMemo);

    m_pages->addTab(typing, QString());
    m_pages->addTab(buildWordBookPage(), QString());
    auto* training = new QWidget(m_pages);
    training->setObjectName(QStringLiteral("TrainingPage"));

    m_pages->addTab(training, QString());
    const Caption* titles[] = {&caption::TypingPage, &caption::WordBookPage,
                               &caption::TrainingPage};
    for (int i = 0; i < 3; ++i)
        captioned(*titles[i], [this, i](const QString& t) { m_pages->setTabText(i, t); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        m_sachWord->setEnabled(page != 2);
        m_padButton->setEnabled(page != 2);
        m_typingPads->setVisible(page != 2);
        if (page == 0)
            layoutTypingPads();
    });
    m_pages->installEventFilter(this);
}

QWidget* TMainFrm::buildWordBookPage() {
    m_wordBookPage = new TWordBookPage(*this, m_pages);
    m_wordBookPage->bindActions(m_wbActions);
    return m_wordBookPage;
}

void TMainFrm::showTitleStatus(const QString& text) {
    if (m_sizeStatus) // the page closes its book while the window is still being built
        m_sizeStatus->setText(text);
}

void TMainFrm::showFolderStatus(const QString& text) {
    if (m_infoStatus)
        m_infoStatus->setText(text);
}

void TMainFrm::buildStatusBar() {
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
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_ja"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            m_qtTranslator = std::move(translator);
        }
    } else if (!japanese && m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
}

void TMainFrm::applyLanguage(bool keepFolderNames) {
    const bool jp = japanese();
    followLanguageInQtTexts(jp);
    for (const auto& [c, set] : m_captions)
        set(Q(*c, jp));
    std::u16string* names[] = {&m_settings.bookAname, &m_settings.bookGname, &m_settings.bookSname};
    for (int kind = 0; kind < kFolderKindCount; ++kind) {
        // A default name of either language is no customisation: it follows
        // the language, so a restart in English shows no Japanese defaults.
        const Caption& defaults = caption::FolderNames[kind];
        const std::u16string& name = *names[kind];
        if (!keepFolderNames || name.empty() || name == defaults.ja || name == defaults.en)
            *names[kind] = std::u16string(defaults.get(jp));
    }
    m_kanaButton->setChecked(m_settings.KanaFlg);
    refreshPronunciationFont();
    m_autoPaste->setChecked(m_settings.AutoPasteFlg);
    refreshTransferIndicator();
    refreshInputFont();
    m_input->clear();
    m_richBuffer->clear();
    m_pronunciation->clear();
    {
        const QSignalBlocker blockName(m_fontName), blockSize(m_fontSize);
        m_fontName->setCurrentFont(QFont(Q(m_settings.UsrMainFont)));
        m_fontSize->setCurrentText(QString::number(m_settings.MainFontSize));
    }
    m_wordBookPage->applyLanguage();
    m_padPanel->setFixedHeight(1);
    m_padPanel->hide();
    m_padOpen = false;
    m_padButton->setChecked(false);
    const std::pair<QWidget*, const Caption*> named[] = {
        {m_input, &caption::InputArea},          {m_pronunciation, &caption::OneLineArea},
        {m_fontName, &caption::FontNameBox},     {m_fontSize, &caption::FontSizeBox},
        {m_destLamp, &caption::DestinationLamp},
    };
    for (const auto& [widget, name] : named)
        widget->setAccessibleName(Q(*name, jp));
    for (QRadioButton* radio : m_optionColumn->findChildren<QRadioButton*>())
        radio->setAccessibleName(radio->text());
    for (size_t i = 0; i + 1 < m_panels.size(); ++i)
        m_panels[i]->setCollapsed(true);
    m_hintMemo->setPlainText(QLines(HintText(jp)));
    m_padMemo->clear();
    for (QPlainTextEdit* memo : {m_hintMemo, m_padMemo}) {
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        memo->setPalette(palette);
    }
    for (int i = 0; i < kClassRoomCount; ++i)
        m_classRadios[static_cast<size_t>(i)]->setText(
            Q(m_settings.CRName[static_cast<size_t>(i)]));
    refreshFolderButtons();
    setWindowTitle(Q(WindowCaption(jp)));
    m_sizeStatus->setText(Q(SizeStatusText(jp, width(), height())));
}

void TMainFrm::refreshTransferIndicator() {
    const bool jp = japanese();
    const bool phonetic = m_transferMode >= 10;
    m_transferSource->setText(Q(caption::TransferSource[phonetic ? 1 : 0], jp));
    m_transferForm->setText(Q(caption::TransferForm[m_transferMode % 10], jp));
    m_transferForm->setStyleSheet(phonetic ? QStringLiteral("color: #00FFFF; background: #000080;")
                                           : QStringLiteral("color: #00FF00; background: black;"));
}

// ---------------------------------------------------------------- showing

void TMainFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    placeOnFirstShow();
    setWindowTitle(Q(WindowCaption(japanese())));
    applyOptionStates();
    m_padPanel->hide();
    for (TLang_Tabs* tabs : {m_typingPads, m_panelPads}) {
        tabs->InitPads();
        tabs->ShowLayer(miraku::input::KeyLayer::Lower);
    }
    ApplyClassRoom();
    m_pages->setCurrentIndex(m_settings.FirstWbFlg ? 1 : 0);
    layoutTypingPads();
    m_input->setFocus();
}

void TMainFrm::placeOnFirstShow() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const Rect r =
        InitialPlacement(m_settings, screen ? ToRect(screen->geometry()) : Rect{0, 0, 1024, 768});
    setGeometry(r.left, r.top, r.width, r.height);
}

void TMainFrm::applyOptionStates() {
    Settings& s = m_settings;
    m_pronunciation->setVisible(s.ProVisibleFlg);
    m_dispPro->setChecked(s.ProVisibleFlg);
    m_kanaButton->setChecked(s.KanaFlg);
    SpeedButton8Click();
    m_slowPaste->setChecked(s.SlowPasteFlg);
    m_transClear->setChecked(s.TransClearFlg);
    m_underStretch->setChecked(s.UnderStretchFlg);
    setUnderStretch(s.UnderStretchFlg);
    m_south->setChecked(s.NambuFlg);
    refreshPhonButtonColour();
    m_svRadios[s.svIndex == 1 ? 1 : s.svIndex == 2 ? 2 : 0]->setChecked(true);
    m_phoneticFull->setChecked(s.IPAFullFlg);
    m_memorisation[s.TRSmode >= 0 && s.TRSmode <= 2 ? static_cast<size_t>(s.TRSmode) : 1]
        ->setChecked(true);
    m_lastVisible->setChecked(s.LastVisibleFlg);
    m_resetInput->setChecked(s.ResetInputFlg);
    m_regClear->setChecked(s.RegClearFlg);
    m_smallFont->setChecked(s.SmallFontFlg);
    m_wordBookPage->applyOptionStates();
    loadPhoneticData();
    // A class room outside the six is taken as the first one.
    if (s.ClassRoom < 0 || s.ClassRoom >= kClassRoomCount)
        s.ClassRoom = 0;
    m_classRadios[static_cast<size_t>(s.ClassRoom)]->setChecked(true);
    refreshClassHeading();
}

void TMainFrm::loadPhoneticData() {
    PhoneticLoad load = LoadPhoneticData(m_folders.table);
    if (load)
        m_phonetics = std::move(load.table);
    else if (m_platform.dialogs) // a broken data file: say so, keep the table held
        m_platform.dialogs->messageBox(MessageKind::Warning, load.error, {}, messageBoxPosition());
}

void TMainFrm::setUnderStretch(bool stretch) {
    const int lower = std::max(m_settings.PCon1Height, kLowerMinHeight);
    m_splitter->setStretchFactor(0, stretch ? 0 : 1);
    m_splitter->setStretchFactor(1, stretch ? 1 : 0);
    // The handle between the two takes its own pixels out of the splitter.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    m_splitter->setSizes({std::max(total - lower, kUpperMinHeight), lower});
}

void TMainFrm::updateOptionColumn() {
    TCollapsePanel* screen = m_panels.back();
    if (screen->isCollapsed()) { // only its heading: no room kept below it
        screen->setMinimumHeight(0);
        return;
    }
    const bool allCollapsed = std::all_of(m_panels.begin(), m_panels.end() - 1,
                                          [](TCollapsePanel* p) { return p->isCollapsed(); });
    int height = kScreenPanelHeight;
    if (allCollapsed) {
        // The visible height, not the column's: the column grows with its panels.
        const int spacing = m_optionColumn->layout()->spacing();
        height = std::max(m_optionScroller->viewport()->height() -
                              5 * (screen->collapsedHeight() + spacing) - 3,
                          kScreenPanelMinHeight);
    }
    // Never lower than its controls need: the column scrolls instead.
    screen->setMinimumHeight(std::max(height, screen->sizeHint().height()));
}

void TMainFrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    m_sizeStatus->setText(Q(SizeStatusText(japanese(), width(), height())));
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_input)
            MemoFocused();
        else if (watched == m_pronunciation)
            Edit2Focused();
    } else if (event->type() == QEvent::Resize && watched == m_optionScroller->viewport()) {
        updateOptionColumn();
    } else if (event->type() == QEvent::Resize && watched == m_pages) {
        layoutTypingPads();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- closing

void TMainFrm::collectSettingsForClose() {
    Settings& s = m_settings;
    const int page = m_pages->currentIndex();
    s.FirstWbFlg = page != 0;
    s.PCon1Height = page == 2 ? kDefaultLowerHeight : m_pages->height();
    const QRect bounds = geometry();
    s.MainLeft = bounds.left();
    s.MainTop = bounds.top();
    s.MainWidth = bounds.width();
    s.MainHeight = bounds.height();
    m_wordBookPage->storeColumnWidths();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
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
    if (m_platform.keyboard && !m_startLayout.empty() &&
        m_platform.keyboard->activeLayout() != m_startLayout)
        m_platform.keyboard->activateLayout(m_startLayout);
    event->accept();
}

// ---------------------------------------------------------------- pads

TLang_Tabs* TMainFrm::buildTypingPads(QWidget* page) {
    auto makePage = [this](const char* name, TLang_PAD* pad) {
        auto* holder = new QWidget;
        holder->setObjectName(QString::fromLatin1(name));
        pad->setParent(holder);
        auto* space = new QPushButton(QStringLiteral("space"), holder);
        space->setObjectName(QStringLiteral("SpaceBtn"));
        space->setFocusPolicy(Qt::NoFocus);
        connect(space, &QPushButton::clicked, this, [this] {
            m_input->setFocus();
            miraku::input::ReplaceSelection(m_input, QStringLiteral(" "));
        });
        return holder;
    };
    auto* lower = new TLang_Lower1(m_input);
    auto* upper = new TLang_Upper1(m_input);
    auto* tabs = new TLang_Tabs(makePage("TypingLowerPage", lower), lower,
                                makePage("TypingUpperPage", upper), upper, page);
    tabs->setObjectName(QStringLiteral("TypingLangTabs"));
    tabs->setTabPosition(QTabWidget::West);
    tabs->WatchShift(m_input);
    connect(tabs, &TLang_Tabs::PagesResized, this, &TMainFrm::layoutTypingPads);
    tabs->SetShowsPadQuery([this] { return m_pages->currentIndex() == 0; });
    tabs->SetCapsLockQuery(
        [this] { return m_platform.keyboard && m_platform.keyboard->capsLockOn(); });
    return tabs;
}

void TMainFrm::layoutTypingPads() {
    if (!m_typingPads)
        return;
    const TypingPadGeometry g = TypingPadLayout(m_pages->height());
    for (QWidget* page : {m_typingPads->LowerPage(), m_typingPads->UpperPage()}) {
        auto* pad = page->findChild<TLang_PAD*>();
        auto* space = page->findChild<QPushButton*>(QStringLiteral("SpaceBtn"));
        const int width = std::max(page->width() - 4, 145);
        pad->setGeometry(0, g.padTop, width, g.padHeight);
        space->setGeometry(TypingPadGeometry::kButtonLeft, g.buttonTop,
                           TypingPadGeometry::kButtonWidth, g.buttonHeight);
    }
}

void TMainFrm::PadButtonClick() {
    m_padOpening = !m_padOpen;
    m_padButton->setChecked(m_padOpening);
    if (m_padOpening) {
        // The panel opens on the page that serves the field the user is in.
        const bool ipa = QApplication::focusWidget() == m_pronunciation;
        m_padPages->setCurrentIndex(ipa ? 0 : 1);
        m_padPanel->setFixedHeight(1);
        m_padPanel->show();
    } else {
        m_padMemo->clear();
    }
    m_nobiTimer->start();
}

void TMainFrm::NobiTimerTimer() {
    if (m_padOpening) {
        const int target = PadPanelTargetHeight(height());
        const int grown = m_padPanel->height() + 40;
        if (grown <= target) {
            m_padPanel->setFixedHeight(grown);
            return;
        }
        m_nobiTimer->stop();
        m_padPanel->setFixedHeight(target);
        m_panelPads->LayoutPads();
        m_padOpen = true;
        const bool ipa = m_padPages->currentIndex() == 0;
        (ipa && m_pronunciation->isVisible() ? static_cast<QWidget*>(m_pronunciation) : m_input)
            ->setFocus();
        return;
    }
    const int shrunk = std::max(m_padPanel->height() - 80, 1);
    m_padPanel->setFixedHeight(shrunk);
    if (shrunk == 1) {
        m_nobiTimer->stop();
        m_padPanel->hide();
        m_padOpen = false;
    }
}

// ---------------------------------------------------------------- fonts

void TMainFrm::refreshInputFont() {
    QFont inputFont(Q(m_settings.UsrMainFont));
    inputFont.setPointSize(std::clamp(m_settings.MainFontSize, 1, 500));
    m_input->setFont(inputFont);
    m_richBuffer->setFont(inputFont);
}

void TMainFrm::FontNameChange(const QFont& font) {
    m_settings.UsrMainFont = U(font.family());
    refreshInputFont();
    m_wordBookPage->ResetFontCache();
    m_input->setFocus();
}

void TMainFrm::FontSizeChange(const QString& text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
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
    if (!reading)
        return;
    m_pronunciation->setText(Q(m_settings.KanaFlg ? reading->kana : reading->ipa));
    m_pronunciation->setCursorPosition(0); // a long reading shows from its start
}

void TMainFrm::ShowCodes(CodeBase base) {
    const std::u16string text = U(m_input->toPlainText());
    if (text.empty() || !m_platform.dialogs)
        return;
    m_platform.dialogs->messageBox(MessageKind::Information,
                                   CodeCheckerMessage(text, base, japanese()), {},
                                   messageBoxPosition());
}

void TMainFrm::SpeedButton8Click() {
    m_settings.KanaFlg = m_kanaButton->isChecked();
    refreshPronunciationFont();
    m_pronunciation->clear();
}

void TMainFrm::refreshPronunciationFont() {
    QFont font(Q(m_settings.KanaFlg ? m_settings.UsrJpFont : m_settings.UsrIPAFont));
    font.setPointSize(std::clamp(m_settings.IPAFontSize, 6, 200));
    m_pronunciation->setFont(font);
}

void TMainFrm::refreshPhonButtonColour() {
    // Through the palette: a style sheet would re-polish the button in
    // another font than its neighbours.
    QPalette palette = m_phonButton->palette();
    palette.setColor(QPalette::ButtonText, m_settings.NambuFlg ? Qt::red : Qt::blue);
    m_phonButton->setPalette(palette);
}

void TMainFrm::Button4Click() {
    m_settings.IPAFullFlg = m_phoneticFull->isChecked();
    m_settings.NambuFlg = m_south->isChecked();
    refreshPhonButtonColour();
    for (int i = 0; i < 3; ++i) {
        if (m_svRadios[static_cast<size_t>(i)]->isChecked())
            m_settings.svIndex = i;
    }
    // The OK button also collapses the panel, like every option panel's OK.
}

void TMainFrm::Button3Click() {
    // The radio buttons change nothing until OK; with none ticked the mode is "every time".
    int mode = 1;
    for (int i = 0; i < 3; ++i) {
        if (m_memorisation[static_cast<size_t>(i)]->isChecked())
            mode = i;
    }
    m_settings.TRSmode = mode;
    // The open book is written and read again under the new mode, so that its
    // result marks are dropped (mode 0) or shown again at once.
    if (m_wordBookPage->book().isOpen() && m_wordBookPage->applyChange([](WordBook&) {}))
        m_wordBookPage->ReloadWB();
}

// ---------------------------------------------------------------- class rooms

void TMainFrm::refreshFolderButtons() {
    const std::u16string* names[] = {&m_settings.bookAname, &m_settings.bookGname,
                                     &m_settings.bookSname};
    m_wordBookPage->setFolderNames({*names[0], *names[1], *names[2]});
}

void TMainFrm::refreshClassHeading() {
    m_panels.front()->setTitle(Q(ClassPanelHeading(
        japanese(), m_settings.CRName[static_cast<size_t>(m_settings.ClassRoom)])));
}

void TMainFrm::ApplyClassRoom() {
    const int kind = m_settings.CFIndex;
    if (kind >= 0 && kind < kFolderKindCount)
        m_wordBookPage->SelectFolder(kind);
    else // no folder is current: no button down, nothing listed until one is pressed
        m_wordBookPage->ClearFolder();
    m_panels.front()->setCollapsed(true);
    m_optionScroller->verticalScrollBar()->setValue(0);
    m_wordBookPage->OpenMenuPanel();
}

void TMainFrm::ClassOKClick() {
    m_settings.ClassRoom = 0;
    for (int i = 0; i < kClassRoomCount; ++i) {
        if (m_classRadios[static_cast<size_t>(i)]->isChecked())
            m_settings.ClassRoom = i;
    }
    refreshClassHeading();
    ApplyClassRoom();
}

// ---------------------------------------------------------------- word call

void TMainFrm::startWordCall(int wordCount, int index) {
    m_callCount = wordCount;
    m_callIndex = index;
    m_callTimer->start();
}

void TMainFrm::StopWordCall() {
    m_callTimer->stop();
}

void TMainFrm::CallTimerTimer() {
    // Waits until the word list holds the called book, then opens the word.
    const WordBook& book = m_wordBookPage->book();
    if (m_callCount <= 0 || m_callIndex < 0 || !book.isOpen() ||
        static_cast<int>(book.words().size()) != m_callCount)
        return;
    m_callTimer->stop();
    m_wordBookPage->selectWord(m_callIndex); // selects it like a click on the word list
    if (m_modWord->isEnabled())
        m_modWord->trigger();
}

// ---------------------------------------------------------------- services

Point TMainFrm::messageBoxPosition() const {
    return MessageBoxPosition(ToRect(geometry()));
}

void TMainFrm::SwitchToVietnameseLayout() {
    if (!m_platform.keyboard)
        return;
    const std::u16string vn = m_platform.keyboard->vietnameseLayout();
    if (!vn.empty() && m_platform.keyboard->activeLayout() != vn)
        m_platform.keyboard->activateLayout(vn);
}

void TMainFrm::RestoreStartLayout() {
    if (m_platform.keyboard && !m_startLayout.empty() &&
        m_platform.keyboard->activeLayout() != m_startLayout)
        m_platform.keyboard->activateLayout(m_startLayout);
}

// ---------------------------------------------------------------- commands

void TMainFrm::ExitExecute() {
    close();
}

void TMainFrm::ClearAreaExecute() {
    m_pronunciation->clear();
    m_input->clear();
    m_input->setFocus();
}

void TMainFrm::NumSwitchExecute() {
    m_numberMode = !m_numberMode;
    m_typingPads->SetNumberMode(m_numberMode);
    m_panelPads->SetNumberMode(m_numberMode);
    MemoFocused();
}

void TMainFrm::HelpExecute() {
    std::error_code ec;
    if (m_platform.shell && std::filesystem::exists(m_folders.helpDocument(), ec) &&
        m_platform.shell->openDocument(m_folders.helpDocument()))
        return;
    // No viewer for the printed form: show the HTML form inside the program.
    const std::filesystem::path html = m_folders.help / "MirakuHelp.html";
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

void TMainFrm::DispProClick() {
    m_settings.ProVisibleFlg = !m_settings.ProVisibleFlg;
    m_pronunciation->setVisible(m_settings.ProVisibleFlg);
    m_dispPro->setChecked(m_settings.ProVisibleFlg);
}

void TMainFrm::UnderStretchClick() {
    m_settings.UnderStretchFlg = m_underStretch->isChecked();
    m_settings.PCon1Height = m_pages->height();
    setUnderStretch(m_settings.UnderStretchFlg);
}

void TMainFrm::ResetUnderClick() {
    m_settings.PCon1Height = kDefaultLowerHeight;
    setUnderStretch(m_settings.UnderStretchFlg);
}

void TMainFrm::MemoFocused() {
    if (m_numberMode)
        RestoreStartLayout();
    else
        SwitchToVietnameseLayout();
}

void TMainFrm::Edit2Focused() {
    RestoreStartLayout();
}

void TMainFrm::editCommand(void (QPlainTextEdit::*memoOp)(), void (QLineEdit::*lineOp)()) {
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
    const bool selection = m_input->textCursor().hasSelection();
    m_editCut->setEnabled(selection);
    m_editCopy->setEnabled(selection);
}

} // namespace miraku
