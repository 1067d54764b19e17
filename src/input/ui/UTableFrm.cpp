/*
 * Dialog for editing the input tables. It keeps two pieces of state: `m_rows`, the rows of the
 * data file (.csv), and `m_texts`, one candidate string per trigger key from the candidate file
 * (.txt). The list, the number combos, the trigger colours and the slot row are all redrawn from
 * that state. On the candidate page, picking a trigger fills the slots with its characters as hex
 * codes. Editing the slots and registering writes the slot symbols back to the trigger and saves
 * the candidate file. On the data page, every add, insert, modify, delete or move goes through
 * `afterDataChange`, which refreshes the list and saves the data file. All files, messages and
 * layout changes go through the host.
 */
#include "input/ui/UTableFrm.h"

#include "controls/QtText.h"
#include "controls/ScriptButton.h"
#include "input/InputCaptions.h"
#include "lib/FieldCodec.h"
#include "lib/WriteFailure.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace miraku {

namespace cap = caption::table;
using input::kSlotCount;
using input::kTriggerCount;

namespace {

// Fixed dialog size; `showEvent` resizes to it and centres the dialog over the owner's frame.
constexpr int kWidth = 780;
constexpr int kHeight = 550;
constexpr int kStripButtonWidth = 56;
const QColor kGray(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);
// Gray means a trigger has no candidates in the loaded file, Blue means it has some, and Black
// means it was registered empty.
enum TriggerColour { Gray, Blue, Black };

// The first row of each line of trigger buttons, as on the pad.
constexpr int kTriggerRows[] = {0, 13, 25, 37, kTriggerCount};

// Creates a button captioned in the dialog's language, with a fixed object name.
QPushButton* Button(QWidget* parent, const char* name, const Caption& caption, bool jp) {
    auto* b = new QPushButton(Q(caption, jp), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* Line(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

// The dialog keeps its own copy of the host and reads the language flag from it once here.
TTableFrm::TTableFrm(TTableToolHost host, QWidget* parent)
    : QDialog(parent), m_host(std::move(host)), m_jp(m_host.japanese) {
    setObjectName(QStringLiteral("TableFrm"));
    setWindowTitle(Q(cap::Window, m_jp));
    setMinimumSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    // The top-to-bottom order is the file strip, the two pages, the list (which takes the spare
    // height) and the status bar.
    column->addWidget(buildTopStrip());
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setTabPosition(QTabWidget::East);
    m_pages->addTab(buildCandidatePage(), Q(cap::CandidatePage, m_jp));
    m_pages->addTab(buildDataPage(), Q(cap::DataPage, m_jp));
    column->addWidget(m_pages);
    buildList();
    column->addWidget(m_list, 1);
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    m_status = new QLabel(bar);
    m_status->setObjectName(QStringLiteral("StatusText"));
    bar->addWidget(m_status, 1);
    column->addWidget(bar);
    // The step guidance stays hidden until both a data file and a candidate file have been opened.
    for (QLabel* line : m_guidance)
        line->setVisible(false);
    for (int key = 0; key < kTriggerCount; ++key)
        paintTrigger(key);
    for (int slot = 0; slot < kSlotCount; ++slot)
        emptySlot(slot);
}

QString TTableFrm::tr2(const Caption& caption) const {
    return Q(caption, m_jp);
}

// ---------------------------------------------------------------- building

QWidget* TTableFrm::buildTopStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // Builds the label, name field, Open and Save for one file, and returns them so the caller can
    // wire them up. The accessible names prefix the label, so the two Open buttons can be told
    // apart.
    auto fileGroup = [&](const Caption& caption, const char* edit, const char* open,
                         const char* save) {
        auto* label = new QLabel(tr2(caption), strip);
        QLineEdit* name = Line(strip, QString::fromLatin1(edit));
        name->setAccessibleName(label->text());
        label->setBuddy(name);
        QPushButton* openButton = Button(strip, open, cap::Open, m_jp);
        QPushButton* saveButton = Button(strip, save, cap::Save, m_jp);
        openButton->setAccessibleName(label->text() + QLatin1Char(' ') + openButton->text());
        saveButton->setAccessibleName(label->text() + QLatin1Char(' ') + saveButton->text());
        name->setMinimumWidth(110);
        row->addWidget(label);
        row->addWidget(name, 1);
        for (QPushButton* b : {openButton, saveButton}) {
            b->setFixedWidth(kStripButtonWidth);
            row->addWidget(b);
        }
        return std::tuple{name, openButton, saveButton};
    };
    auto [dataName, openData, saveData] = fileGroup(cap::DataFile, "Edit1", "Button1", "Button8");
    auto [candName, openCand, saveCand] =
        fileGroup(cap::CandidateFile, "Edit2", "Button11", "Button9");
    m_dataName = dataName;
    m_candidateName = candName;
    // Kept so `showEvent` can focus it on each showing.
    m_openData = openData;
    connect(openData, &QPushButton::clicked, this, &TTableFrm::OpenDataClick);
    connect(saveData, &QPushButton::clicked, this, &TTableFrm::SaveDataClick);
    connect(openCand, &QPushButton::clicked, this, &TTableFrm::OpenCandidateClick);
    connect(saveCand, &QPushButton::clicked, this, &TTableFrm::SaveCandidateClick);
    QPushButton* exit = Button(strip, "Button10", cap::Exit, m_jp);
    QPushButton* reflect = Button(strip, "Button12", cap::Reflect, m_jp);
    // Exit goes through `accept` and so through `done`, which restores the host's layout.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(reflect, &QPushButton::clicked, this, &TTableFrm::ReflectClick);
    for (QPushButton* b : {exit, reflect}) {
        b->setFixedWidth(kStripButtonWidth);
        row->addWidget(b);
    }
    return strip;
}

QWidget* TTableFrm::buildCandidatePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("CandidateEditorPage"));
    auto* row = new QHBoxLayout(page);

    auto* triggers = new QGroupBox(tr2(cap::TriggerBox), page);
    triggers->setObjectName(QStringLiteral("TriggerPage"));
    auto* grid = new QGridLayout(triggers);
    grid->setSpacing(1);
    // Key `k` lands in row `line` at column `k - kTriggerRows[line]`. For example, row 1 holds
    // keys 13..24 in columns 0..11.
    for (int line = 0; line < 4; ++line) {
        for (int key = kTriggerRows[line]; key < kTriggerRows[line + 1]; ++key) {
            auto* button = new TScriptButton(Q(input::TriggerCaption(key)), triggers);
            button->setObjectName(QStringLiteral("TrigBtn%1").arg(key));
            button->setAccessibleName(button->text());
            button->setMinimumSize(20, 24);
            button->SetMainFRate(0.8);
            button->SetSubFRate(0.3);
            button->SetForeColor2(kRed);
            connect(button, &QPushButton::clicked, this, [this, key] { SelectTrigger(key); });
            m_triggers[static_cast<size_t>(key)] = button;
            grid->addWidget(button, line, key - kTriggerRows[line]);
        }
    }
    auto* step2 = new QLabel(Q(cap::Step2), triggers);
    // Spans the 13 columns of the widest row, under the four rows of triggers.
    grid->addWidget(step2, 4, 0, 1, 13);
    m_guidance.push_back(step2);
    row->addWidget(triggers, 1);

    auto* candidates = new QGroupBox(tr2(cap::CandidatesBox), page);
    candidates->setObjectName(QStringLiteral("CandidatesPage"));
    auto* stack = new QVBoxLayout(candidates);
    for (std::u16string_view text : {cap::Step3a, cap::Step3b}) {
        auto* line = new QLabel(Q(text), candidates);
        stack->addWidget(line);
        m_guidance.push_back(line);
    }
    auto* slotArea = new QWidget(candidates);
    // Each slot takes a 42 px column starting at x = 10 + 42 * s: the number box at y 4, the
    // button at y 30, and the code box at y 86, all inside a 112 px high area.
    slotArea->setFixedSize(10 + 42 * kSlotCount, 112);
    QFont small = font();
    // One point smaller than the dialog font, but never below 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1));
    for (int s = 0; s < kSlotCount; ++s) {
        Slot& slot = m_slots[static_cast<size_t>(s)];
        const int left = 10 + 42 * s;
        slot.number = Line(slotArea, QStringLiteral("SlotNo%1").arg(s + 1));
        slot.code = Line(slotArea, QStringLiteral("SlotCode%1").arg(s + 1));
        for (QLineEdit* box : {slot.number, slot.code}) {
            box->setAlignment(Qt::AlignCenter);
            box->setFont(small);
            box->setAttribute(Qt::WA_InputMethodEnabled, false);
            // The filter reacts to FocusIn: in a code box it marks that slot, and in a number box
            // it selects the matching list row.
            box->installEventFilter(this);
        }
        slot.number->setGeometry(left, 4, 38, 22);
        slot.code->setGeometry(left, 86, 38, 22);
        slot.number->setAccessibleName(QStringLiteral("No %1").arg(s + 1));
        slot.code->setAccessibleName(QStringLiteral("Code %1").arg(s + 1));
        slot.button = new TScriptButton(slotArea);
        slot.button->setObjectName(QStringLiteral("SlotBtn%1").arg(s + 1));
        slot.button->setGeometry(left, 30, 40, 54);
        slot.button->SetSubCap(QString::number(s + 1));
        slot.button->SetForeColor1(Qt::black);
        slot.button->SetForeColor2(kRed);
        slot.button->setFont(QFont(Q(m_host.ipaFont)));
        slot.button->setFocusPolicy(Qt::NoFocus);
        // Any code change, including the ones made by `SelectTrigger`, `putRowIntoSlot` and
        // `clear`, reruns the slot's symbol conversion.
        connect(slot.code, &QLineEdit::textChanged, this, [this, s] { updateSlot(s); });
    }
    stack->addWidget(slotArea);
    auto* registerRow = new QHBoxLayout;
    auto* hintA = new QLabel(Q(cap::RegisterHintA), candidates);
    auto* hintB = new QLabel(Q(cap::RegisterHintB), candidates);
    QPushButton* reg = Button(candidates, "Button2", cap::RegisterSave, m_jp);
    connect(reg, &QPushButton::clicked, this, &TTableFrm::RegisterClick);
    registerRow->addWidget(hintA);
    registerRow->addWidget(reg);
    registerRow->addWidget(hintB);
    registerRow->addStretch(1);
    m_guidance.push_back(hintA);
    m_guidance.push_back(hintB);
    stack->addLayout(registerRow);
    stack->addStretch(1);
    candidates->setMinimumWidth(slotArea->width() + 24);
    row->addWidget(candidates);
    return page;
}

QWidget* TTableFrm::buildDataFields(bool modify) {
    // Side 0 is the "new" group and side 1 the "modify" group; every per-side array is indexed by
    // it.
    const size_t side = modify ? 1 : 0;
    auto* box = new QGroupBox(tr2(modify ? cap::ModifyDataBox : cap::NewDataBox));
    box->setObjectName(modify ? QStringLiteral("ModifyDataPage") : QStringLiteral("NewDataPage"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    int line = 0;
    if (modify) {
        m_number = Line(box, QStringLiteral("Edit3"));
        m_number->setReadOnly(true);
        m_number->setAccessibleName(QStringLiteral("No"));
        grid->addWidget(new QLabel(QStringLiteral("No:"), box), line, 0);
        grid->addWidget(m_number, line++, 1);
    }
    // The code field comes first, followed by the four texts. The new group uses Edit4 to Edit8,
    // and the modify group uses Edit9 to Edit13, after its read-only number in Edit3.
    const int firstEdit = modify ? 9 : 4;
    m_code[side] = Line(box, QStringLiteral("Edit%1").arg(firstEdit));
    m_code[side]->setAccessibleName(QStringLiteral("Code"));
    m_preview[side] = new TScriptButton(box);
    m_preview[side]->setObjectName(modify ? QStringLiteral("ScriptButton2")
                                          : QStringLiteral("ScriptButton1"));
    m_preview[side]->setFixedSize(40, 40);
    m_preview[side]->setFont(QFont(Q(m_host.ipaFont)));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Code: #$"), box));
    codeRow->addWidget(m_code[side]);
    codeRow->addWidget(m_preview[side]);
    grid->addLayout(codeRow, line++, 0, 1, 2);
    connect(m_code[side], &QLineEdit::textChanged, this,
            [this, side] { previewCode(m_code[side], m_preview[side]); });
    // Only the new group's preview can be clicked; it looks up the row that holds the previewed
    // symbol.
    if (!modify)
        connect(m_preview[side], &QPushButton::clicked, this, &TTableFrm::findPreviewed);
    const Caption* labels[4] = {&cap::Name1, &cap::Name2, &cap::Meaning1, &cap::Meaning2};
    for (size_t i = 0; i < 4; ++i) {
        QLineEdit* edit = Line(box, QStringLiteral("Edit%1").arg(firstEdit + 1 + int(i)));
        auto* label = new QLabel(tr2(*labels[i]), box);
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        m_texts4[side][i] = edit;
        grid->addWidget(label, line, 0);
        grid->addWidget(edit, line++, 1);
    }
    auto* buttons = new QHBoxLayout;
    auto* numbers = new QComboBox(box);
    numbers->setObjectName(modify ? QStringLiteral("ComboBox2") : QStringLiteral("ComboBox1"));
    numbers->setAccessibleName(tr2(cap::AboveNo));
    m_numberList[side] = numbers;
    if (modify) {
        m_modify = Button(box, "Button5", cap::Modify, m_jp);
        m_del = Button(box, "Button6", cap::Del, m_jp);
        m_move = Button(box, "Button7", cap::Move, m_jp);
        connect(m_modify, &QPushButton::clicked, this, &TTableFrm::ModifyClick);
        connect(m_del, &QPushButton::clicked, this, &TTableFrm::DelClick);
        connect(m_move, &QPushButton::clicked, this, &TTableFrm::MoveClick);
        buttons->addWidget(m_modify);
        buttons->addWidget(m_del);
    } else {
        m_add = Button(box, "Button3", cap::Add, m_jp);
        m_insert = Button(box, "Button4", cap::Insert, m_jp);
        connect(m_add, &QPushButton::clicked, this, &TTableFrm::AddClick);
        connect(m_insert, &QPushButton::clicked, this, &TTableFrm::InsertClick);
        buttons->addWidget(m_add);
    }
    buttons->addWidget(new QLabel(tr2(cap::AboveNo), box));
    buttons->addWidget(numbers);
    buttons->addWidget(modify ? m_move : m_insert);
    grid->addLayout(buttons, line, 0, 1, 2);
    // The combos and all action buttons start disabled. `loadData` enables the new group, and a
    // double-click on a row enables the modify group.
    for (QWidget* w :
         {static_cast<QWidget*>(numbers), static_cast<QWidget*>(modify ? m_move : m_insert)})
        w->setEnabled(false);
    if (modify) {
        m_modify->setEnabled(false);
        m_del->setEnabled(false);
    } else {
        m_add->setEnabled(false);
    }
    return box;
}

QWidget* TTableFrm::buildDataPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DataEditorPage"));
    auto* row = new QHBoxLayout(page);
    row->addWidget(buildDataFields(false));
    row->addWidget(buildDataFields(true));
    return page;
}

void TTableFrm::buildList() {
    // The seven columns are number, character, code and the four texts.
    m_list = new QTableWidget(0, 7, this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    QStringList headers;
    for (std::u16string_view h : cap::ListColumns)
        headers << Q(h);
    m_list->setHorizontalHeaderLabels(headers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(28);
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setStretchLastSection(true);
    const int widths[7] = {40, 40, 70, 130, 110, 150, 150};
    for (int c = 0; c < 7; ++c)
        m_list->setColumnWidth(c, widths[c]);
    m_list->setFont(QFont(Q(m_host.ipaFont)));
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &TTableFrm::rowSelectionChanged);
    connect(m_list, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { rowDoubleClicked(row); });
}

// ---------------------------------------------------------------- showing and closing

void TTableFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // For example, an owner frame at (100, 50) sized 1000 x 700 places the dialog at (210, 125).
    resize(kWidth, kHeight);
    if (QWidget* owner = parentWidget()) {
        const QRect main = owner->frameGeometry();
        move(main.left() + (main.width() - kWidth) / 2, main.top() + (main.height() - kHeight) / 2);
    }
    m_status->setText(tr2(cap::Step1));
    m_pages->setCurrentIndex(0);
    if (m_host.restoreStartLayout)
        m_host.restoreStartLayout();
    m_openData->setFocus();
}

// Accept and reject both end here, so the host switches to the Vietnamese layout on every close.
void TTableFrm::done(int result) {
    if (m_host.switchToVietnameseLayout)
        m_host.switchToVietnameseLayout();
    QDialog::done(result);
}

// Without a dialog service, questions answer No and other messages answer Ok, so a confirmed
// action never runs.
MessageButton TTableFrm::say(MessageKind kind, const std::u16string& text) {
    if (!m_host.dialogs)
        return kind == MessageKind::Question ? MessageButton::No : MessageButton::Ok;
    std::optional<Point> at;
    if (m_host.messageBoxPosition)
        at = m_host.messageBoxPosition();
    return m_host.dialogs->messageBox(kind, text, {}, at);
}

MessageButton TTableFrm::say(MessageKind kind, const Caption& text) {
    return say(kind, std::u16string(text.get(m_jp)));
}

// ---------------------------------------------------------------- files

void TTableFrm::OpenDataClick() {
    if (!m_host.dialogs)
        return;
    // Only the file name is shown. Saving later joins that name with the table folder, so a file
    // opened from elsewhere is saved into the table folder.
    const auto file = m_host.dialogs->openFileName(std::u16string(cap::DataFile.get(m_jp)),
                                                   m_host.tableFolder, u"*.csv (*.csv)");
    if (!file)
        return;
    m_dataName->setText(QString::fromStdU16String(file->filename().u16string()));
    loadData(*file);
    m_dataOpened = true;
    showGuidance();
}

void TTableFrm::OpenCandidateClick() {
    if (!m_host.dialogs)
        return;
    const auto file = m_host.dialogs->openFileName(std::u16string(cap::CandidateFile.get(m_jp)),
                                                   m_host.tableFolder, u"*.txt (*.txt)");
    if (!file)
        return;
    m_candidateName->setText(QString::fromStdU16String(file->filename().u16string()));
    loadCandidates(*file);
    m_candidatesOpened = true;
    showGuidance();
}

void TTableFrm::showGuidance() {
    if (m_dataOpened && m_candidatesOpened) {
        for (QLabel* line : m_guidance)
            line->setVisible(true);
    }
}

void TTableFrm::loadData(const std::filesystem::path& file) {
    const DataFileContent content = ReadDataFile(file);
    // Both number combos are filled 1..`lineCount` from the file content, not from the number of
    // rows.
    m_rows = input::RowsFromDataFile(content);
    m_lineCount = content.lineCount;
    refreshList();
    m_add->setEnabled(true);
    m_insert->setEnabled(true);
    // Only the new group's combo is enabled here; the modify group waits for a double-click on a
    // row.
    m_numberList[0]->setEnabled(true);
    for (QComboBox* list : m_numberList) {
        list->clear();
        for (int n = 1; n <= m_lineCount; ++n)
            list->addItem(QString::number(n));
    }
}

void TTableFrm::loadCandidates(const std::filesystem::path& file) {
    const CandidateFileContent content = ReadCandidateFile(file);
    if (!content.error.empty())
        say(MessageKind::Warning, content.error);
    // A trigger is Gray when it has no text and Blue otherwise. No trigger is selected afterwards,
    // so registering is refused until one is picked.
    m_texts = input::EditorCandidateTexts(content);
    for (int key = 0; key < kTriggerCount; ++key) {
        m_triggerColour[static_cast<size_t>(key)] =
            m_texts[static_cast<size_t>(key)].empty() ? Gray : Blue;
    }
    m_trigger = -1;
    for (int key = 0; key < kTriggerCount; ++key)
        paintTrigger(key);
    for (int slot = 0; slot < kSlotCount; ++slot)
        emptySlot(slot);
    clearSlotBoxes();
}

// The file a name field names in the table folder; a name with a folder in it
// is refused, since the editor only ever writes the table folder's files.
std::optional<std::filesystem::path> TTableFrm::tableFile(const QLineEdit* nameField) {
    // Refuses any name that is not a plain file name, with a warning; otherwise joins the name
    // with the table folder.
    const std::u16string name = U(nameField->text());
    if (!input::IsPlainFileName(name)) {
        say(MessageKind::Warning, cap::NotAFileName);
        return std::nullopt;
    }
    return m_host.tableFolder / std::filesystem::path(name);
}

// Shows the write failure as a warning and returns whether the write succeeded.
bool TTableFrm::writeFile(const std::filesystem::path& file, std::u16string_view text) {
    const WriteResult result = input::WriteTableFile(file, text);
    if (!result)
        say(MessageKind::Warning, WriteFailureText(result.errorNumber, result.error, m_jp));
    return static_cast<bool>(result);
}

// With an empty name, nothing is saved and no warning is shown; data edits then stay only in
// `m_rows`.
bool TTableFrm::saveData() {
    if (m_dataName->text().isEmpty())
        return false;
    const auto file = tableFile(m_dataName);
    return file && writeFile(*file, input::DataFileText(m_rows));
}

bool TTableFrm::saveCandidates() {
    if (m_candidateName->text().isEmpty()) {
        say(MessageKind::Warning, cap::NoCandidateName);
        return false;
    }
    const auto file = tableFile(m_candidateName);
    if (!file || !writeFile(*file, input::CandidateFileText(m_texts)))
        return false;
    // After a successful save, the slot boxes are emptied, and through `textChanged` so are their
    // buttons.
    clearSlotBoxes();
    return true;
}

void TTableFrm::SaveDataClick() {
    if (saveData())
        m_status->setText(tr2(cap::Saved));
}

void TTableFrm::SaveCandidateClick() {
    if (saveCandidates())
        m_status->setText(tr2(cap::Saved));
}

void TTableFrm::ReflectClick() {
    // At least one file name must be non-blank, and the user must answer Yes, before the host's
    // reflect runs.
    if (m_dataName->text().trimmed().isEmpty() && m_candidateName->text().trimmed().isEmpty()) {
        say(MessageKind::Warning, cap::NothingLoaded);
        return;
    }
    if (say(MessageKind::Question, cap::ReflectAsk) == MessageButton::Yes && m_host.reflect)
        m_host.reflect();
}

// ---------------------------------------------------------------- candidate page

void TTableFrm::paintTrigger(int key) {
    // The selected trigger is aqua. Blue triggers use the tooltip base colour and the others the
    // button colour. The text is gray, blue or black according to the state.
    TScriptButton* button = m_triggers[static_cast<size_t>(key)];
    const int colour = m_triggerColour[static_cast<size_t>(key)];
    const QColor face = palette().color(colour == Blue ? QPalette::ToolTipBase : QPalette::Button);
    button->SetBackColor(key == m_trigger ? kAqua : face);
    button->SetForeColor1(colour == Gray ? kGray : colour == Blue ? kBlue : QColor(Qt::black));
    button->SetSubCap(QString());
    button->update();
}

// Empties and disables the slot's button without touching its number or code boxes.
void TTableFrm::emptySlot(int s) {
    Slot& slot = m_slots[static_cast<size_t>(s)];
    slot.button->setText(QString());
    slot.button->setAccessibleName(QString());
    slot.button->SetBackColor(palette().color(QPalette::Button));
    slot.button->setEnabled(false);
}

void TTableFrm::clearSlotBoxes() {
    for (Slot& slot : m_slots) {
        slot.number->clear();
        slot.code->clear(); // empties the slot's button too
    }
}

// Selecting a trigger clears every slot, then shows the first `kSlotCount` characters of its text.
// For example, a 3-character text fills slots 0..2 and moves focus to slot 3. A text that fills
// every slot moves focus to the last slot.
void TTableFrm::SelectTrigger(int key) {
    m_trigger = key;
    for (int k = 0; k < kTriggerCount; ++k)
        paintTrigger(k);
    for (int s = 0; s < kSlotCount; ++s) {
        emptySlot(s);
        m_slots[static_cast<size_t>(s)].number->clear();
        m_slots[static_cast<size_t>(s)].code->clear();
    }
    const std::u16string& text = m_texts[static_cast<size_t>(key)];
    const int shown = std::min(static_cast<int>(text.size()), kSlotCount);
    for (int s = 0; s < shown; ++s) {
        const std::u16string hex = input::Hex4(text[static_cast<size_t>(s)]);
        Slot& slot = m_slots[static_cast<size_t>(s)];
        slot.code->setText(Q(hex)); // shows the symbol
        // The number box shows the data row holding that code, and stays blank when the lookup
        // returns 0 or less.
        const int no = input::NoOfCode(m_rows, hex);
        slot.number->setText(no > 0 ? QString::number(no) : QString());
    }
    const int focus = shown < kSlotCount ? shown : kSlotCount - 1;
    m_slots[static_cast<size_t>(focus)].code->setFocus();
    markSlot(focus);
}

// The focused slot is aqua, filled slots are white, and empty slots take the button colour.
void TTableFrm::markSlot(int slot) {
    m_focusedSlot = slot;
    for (int s = 0; s < kSlotCount; ++s) {
        TScriptButton* button = m_slots[static_cast<size_t>(s)].button;
        if (s == slot)
            button->SetBackColor(kAqua);
        else
            button->SetBackColor(button->text().isEmpty() ? palette().color(QPalette::Button)
                                                          : kWhite);
    }
}

void TTableFrm::updateSlot(int s) {
    Slot& slot = m_slots[static_cast<size_t>(s)];
    // A code that gives no symbol clears the slot's number and empties its button.
    const std::optional<char16_t> symbol = input::SlotCodeChar(U(slot.code->text()));
    if (!symbol) {
        slot.number->clear();
        emptySlot(s);
        return;
    }
    const QString text = QString(QChar(*symbol));
    slot.button->setText(text);
    slot.button->setAccessibleName(text);
    slot.button->setEnabled(true);
    // The focused slot stays aqua while its code box has the focus.
    slot.button->SetBackColor(s == m_focusedSlot && slot.code->hasFocus() ? kAqua : kWhite);
}

// Fills the focused slot from a list row, but only for rows whose code is 6 characters long. The
// code box gets its last four characters.
void TTableFrm::putRowIntoSlot(int row) {
    if (m_focusedSlot < 0 || m_focusedSlot >= kSlotCount || row < 0 ||
        row >= static_cast<int>(m_rows.size()))
        return;
    const input::DataRow& data = m_rows[static_cast<size_t>(row)];
    if (data.Code.size() != 6)
        return;
    Slot& slot = m_slots[static_cast<size_t>(m_focusedSlot)];
    slot.number->setText(QString::number(data.No));
    // Focus comes first, so that `updateSlot`, triggered by the text change, sees the focus and
    // keeps the slot aqua.
    slot.code->setFocus();
    slot.code->setText(Q(std::u16string_view(data.Code).substr(2)));
}

void TTableFrm::RegisterClick() {
    if (m_trigger < 0) {
        say(MessageKind::Warning, cap::ChooseTrigger);
        return;
    }
    std::u16string text;
    // Only the symbols on the slot buttons are collected, so empty slots leave no gap and
    // characters beyond the shown slots are dropped.
    for (const Slot& slot : m_slots)
        text += U(slot.button->text());
    m_texts[static_cast<size_t>(m_trigger)] = text;
    // Registering an empty text turns the trigger Black, not Gray, which sets it apart from a
    // trigger that was empty in the file.
    m_triggerColour[static_cast<size_t>(m_trigger)] = text.empty() ? Black : Blue;
    paintTrigger(m_trigger);
    if (saveCandidates())
        m_status->setText(tr2(cap::Saved));
}

bool TTableFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int s = 0; s < kSlotCount; ++s) {
            const Slot& slot = m_slots[static_cast<size_t>(s)];
            if (watched == slot.code) {
                markSlot(s);
            } else if (watched == slot.number && !m_rows.empty()) {
                // A number box holding a valid integer selects the row with that number, but only
                // when rows are loaded.
                bool ok = false;
                const int no = slot.number->text().toInt(&ok);
                if (ok)
                    selectRow(input::RowIndexOfNo(m_rows, no));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- data page and list

void TTableFrm::refreshList() {
    // Selection signals are blocked while the rows are rebuilt, and the enablement handler then
    // runs once by hand after the selection is cleared.
    const QSignalBlocker block(m_list);
    m_list->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const input::DataRow& row = m_rows[static_cast<size_t>(r)];
        // A row whose character is 0 shows a blank character cell.
        const QString cells[7] = {QString::number(row.No),
                                  row.Char ? QString(QChar(row.Char)) : QString(),
                                  Q(row.Code),
                                  Q(row.Texts[0]),
                                  Q(row.Texts[1]),
                                  Q(row.Texts[2]),
                                  Q(row.Texts[3])};
        for (int c = 0; c < 7; ++c)
            m_list->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_list->clearSelection();
    rowSelectionChanged();
}

// Refills both combos 1..N from the current row count; only `AddClick` calls this.
void TTableFrm::refillNumberLists() {
    for (QComboBox* list : m_numberList) {
        list->clear();
        for (int n = 1; n <= static_cast<int>(m_rows.size()); ++n)
            list->addItem(QString::number(n));
    }
}

void TTableFrm::selectRow(int index) {
    // Out-of-range indexes, such as -1 after a delete, leave the list unselected.
    if (index < 0 || index >= m_list->rowCount())
        return;
    m_list->selectRow(index);
    m_list->scrollToItem(m_list->item(index, 0));
}

int TTableFrm::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = m_list->selectedRanges();
    // Selection is single-row, so the top of the first range is the selected row, or -1 when
    // nothing is selected.
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void TTableFrm::rowSelectionChanged() {
    const bool selected = selectedRow() >= 0;
    // Once data is opened or rows exist, Insert and the new group's combo follow whether a row is
    // selected.
    if (m_dataOpened || !m_rows.empty()) {
        m_insert->setEnabled(selected);
        m_numberList[0]->setEnabled(selected);
    }
}

void TTableFrm::rowDoubleClicked(int row) {
    // On the candidate page a double-click fills the focused slot; on the data page it loads the
    // row into the modify group.
    if (m_pages->currentIndex() == 0) {
        putRowIntoSlot(row);
        return;
    }
    const bool valid = row >= 0 && row < static_cast<int>(m_rows.size());
    for (QWidget* w : {static_cast<QWidget*>(m_modify), static_cast<QWidget*>(m_del),
                       static_cast<QWidget*>(m_move), static_cast<QWidget*>(m_numberList[1])})
        w->setEnabled(valid);
    if (!valid)
        return;
    const input::DataRow& data = m_rows[static_cast<size_t>(row)];
    const input::DataFields fields = input::FieldsOfRow(data);
    m_number->setText(QString::number(data.No));
    m_code[1]->setText(Q(fields.code));
    for (size_t i = 0; i < 4; ++i)
        m_texts4[1][i]->setText(Q(fields.texts[i]));
}

void TTableFrm::previewCode(QLineEdit* code, TScriptButton* preview) {
    const std::optional<char16_t> symbol = input::SlotCodeChar(U(code->text()));
    preview->setText(symbol ? QString(QChar(*symbol)) : QString());
    preview->setAccessibleName(preview->text());
}

void TTableFrm::findPreviewed() {
    // The lookup needs exactly one previewed character and at least one loaded row; an unknown
    // character gives an information message.
    const QString shown = m_preview[0]->text();
    if (shown.size() != 1 || m_rows.empty())
        return;
    const int index = input::RowIndexOfChar(m_rows, shown.front().unicode());
    if (index < 0)
        say(MessageKind::Information, cap::NotRegistered);
    else
        selectRow(index);
}

std::optional<input::DataRow> TTableFrm::rowFromFields(bool modify) {
    const size_t side = modify ? 1 : 0;
    input::DataFields fields;
    fields.code = U(m_code[side]->text());
    for (size_t i = 0; i < 4; ++i)
        fields.texts[i] = U(m_texts4[side][i]->text());
    input::RowProblem problem;
    // The row is built with number 0. A problem is shown as a warning, and a missing row stops the
    // caller.
    std::optional<input::DataRow> row = input::MakeDataRow(fields, 0, &problem);
    if (!problem.error.empty())
        say(MessageKind::Warning, problem.error);
    return row;
}

std::optional<int> TTableFrm::modifyNumber() {
    const std::u16string text = U(m_number->text());
    // The number comes from the read-only Edit3 that a double-click filled; if it cannot be
    // parsed, a conversion warning is shown.
    const std::optional<std::int32_t> no = ParseNumber(text);
    if (!no)
        say(MessageKind::Warning, ConversionErrorText(text));
    return no;
}

void TTableFrm::clearFields(bool modify) {
    const size_t side = modify ? 1 : 0;
    m_code[side]->clear();
    for (QLineEdit* e : m_texts4[side])
        e->clear();
    if (modify)
        m_number->clear();
}

// The order is: rebuild the list, which clears the selection; select the changed row; save the
// data file; and empty the group's fields.
void TTableFrm::afterDataChange(bool modify, int selectIndex) {
    refreshList();
    selectRow(selectIndex);
    saveData();
    clearFields(modify);
}

void TTableFrm::AddClick() {
    std::optional<input::DataRow> row = rowFromFields(false);
    if (!row)
        return;
    const int index = input::AddRow(m_rows, std::move(*row));
    // Adding grows the row count, so the number combos are refilled before the list is refreshed.
    refillNumberLists();
    afterDataChange(false, index);
}

void TTableFrm::InsertClick() {
    // The first combo entry counts as no choice; the chosen number's text goes to `InsertRow`.
    if (m_numberList[0]->currentIndex() <= 0) {
        say(MessageKind::Warning, cap::InsertWhere);
        return;
    }
    std::optional<input::DataRow> row = rowFromFields(false);
    if (!row)
        return;
    const int index =
        input::InsertRow(m_rows, std::move(*row), m_numberList[0]->currentText().toInt());
    afterDataChange(false, index);
}

void TTableFrm::ModifyClick() {
    const std::optional<int> no = modifyNumber();
    if (!no)
        return;
    std::optional<input::DataRow> row = rowFromFields(true);
    if (!row)
        return;
    // A negative index from `ModifyRow` leaves the list, the file and the fields untouched.
    const int index = input::ModifyRow(m_rows, *no, std::move(*row));
    if (index >= 0)
        afterDataChange(true, index);
}

void TTableFrm::DelClick() {
    const std::optional<int> no = modifyNumber();
    if (!no)
        return;
    const std::u16string number = U(QString::number(*no));
    // The question wraps the row number in the two caption halves and asks for confirmation before
    // anything is deleted.
    const std::u16string ask = std::u16string(cap::DeleteAsk1.get(m_jp)) + number +
                               std::u16string(cap::DeleteAsk2.get(m_jp));
    if (say(MessageKind::Question, ask) != MessageButton::Yes)
        return;
    // After a delete, no row is selected, since -1 is out of range for `selectRow`.
    if (input::DeleteRow(m_rows, *no))
        afterDataChange(true, -1);
}

void TTableFrm::MoveClick() {
    // As with Insert, the first combo entry counts as no target. The move then needs a parsed
    // number and a Yes answer.
    if (m_numberList[1]->currentIndex() <= 0) {
        say(MessageKind::Warning, cap::MoveWhere);
        return;
    }
    const std::optional<int> from = modifyNumber();
    if (!from)
        return;
    const int to = m_numberList[1]->currentText().toInt();
    const std::u16string ask = std::u16string(cap::MoveAsk1.get(m_jp)) + U(QString::number(*from)) +
                               std::u16string(cap::MoveAsk2.get(m_jp)) + U(QString::number(to)) +
                               std::u16string(cap::MoveAsk3.get(m_jp));
    if (say(MessageKind::Question, ask) != MessageButton::Yes)
        return;
    // A negative index from `MoveRow` leaves everything unchanged; otherwise the moved row ends up
    // selected and the data file is saved.
    const int index = input::MoveRow(m_rows, *from, to);
    if (index >= 0)
        afterDataChange(true, index);
}

} // namespace miraku
