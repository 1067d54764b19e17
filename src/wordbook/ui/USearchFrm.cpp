/*
 * Searches the word books and lets the user act on a hit. The user picks a field, one of three
 * folders and a class room, types text and searches. Hits fill a list whose rows match `m_hits`
 * one to one. A selected hit can be typed into the host's input area or opened for editing on the
 * word book page. The chosen field decides which pad tab shows and which keyboard layout the host
 * uses. The host's word book options carry the choices between openings: the field is saved on
 * each change, and the folder and class room are saved on close.
 */
#include "wordbook/ui/USearchFrm.h"

#include "controls/QtText.h"
#include "input/ui/UIPA_PAD.h"
#include "input/ui/ULang_PAD.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordBookHost.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace miraku {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 420;
// The class room box gets this many entries, named Class0 to Class5, and stored class rooms are
// checked against it.
constexpr int kClassRooms = 6;
constexpr int kSearchFontPoints = 16;
// Used as the captions of the three folder radio buttons, so their count must match
// `m_folderRadios`.
constexpr const char* kFolderKinds[3] = {"bookA", "bookG", "bookS"};
// One width per list column; the list is given exactly seven columns.
constexpr int kColumnWidths[7] = {100, 100, 80, 85, 60, 100, 80};
constexpr int kIpaColumn = 1;
// The field box index for phonetic symbols; `FieldBoxChange` shows the IPA tab for the same index.
constexpr int kIpaField = 1;
constexpr int kNumberColumn = 4;
// An index into a hit's fields, shown in the sixth list column.
constexpr int kMeaningField = 3;

} // namespace

TSearchFrm::TSearchFrm(TWordBookPage& page, SearchFrmHooks hooks, QWidget* parent)
    : QDialog(parent), m_page(page), m_host(page.host()), m_hooks(std::move(hooks)),
      m_japanese(page.japanese()) {
    setObjectName(QStringLiteral("SearchFrm"));
    setWindowTitle(Q(caption::SearchFrmTitle, m_japanese));
    resize(kWidth, kHeight);
    // The hook runs before any widgets are built.
    if (m_hooks.closePadPanel)
        m_hooks.closePadPanel();
    // The build methods below reach this layout through `layout()` and cast it, so it must exist
    // first.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // The top strip creates `m_edit`, which the pads built in `buildPages` type into, so this
    // order is required.
    buildTopStrip();
    buildPages();
    buildBottomStrip();

    // F3 toggles number mode anywhere in this window.
    auto* s = new QShortcut(QKeySequence(Qt::Key_F3), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, &TSearchFrm::NumSwitch);

    // The stored choices; a field outside 0-4 leaves none chosen (the search
    // then looks in field 0), a folder outside 0-2 chooses bookA.
    const WordBookOptions& o = m_host.wordBookOptions();
    // Setting the index before the `currentIndexChanged` connection below means this restore does
    // not run `FieldBoxChange`.
    m_fieldBox->setCurrentIndex(o.SColumn >= 0 && o.SColumn < kSearchFieldCount ? o.SColumn : -1);
    m_classRoomBox->setCurrentIndex(o.SClassRoom >= 0 && o.SClassRoom < kClassRooms ? o.SClassRoom
                                                                                    : -1);
    m_folderRadios[o.SFIndex >= 0 && o.SFIndex < 3 ? static_cast<size_t>(o.SFIndex) : 0]
        ->setChecked(true);
    m_edit->clear();
    // From here on, each field change moves to a tab, saves `SColumn` and clears the search text.
    connect(m_fieldBox, &QComboBox::currentIndexChanged, this, &TSearchFrm::FieldBoxChange);
}

TSearchFrm::~TSearchFrm() = default;

// ---------------------------------------------------------------- building

void TSearchFrm::buildTopStrip() {
    auto* row = new QHBoxLayout;
    // Relies on the constructor having installed a `QVBoxLayout` on the dialog.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    m_fieldBox = new QComboBox(this);
    m_fieldBox->setObjectName(QStringLiteral("ComboBox1"));
    for (const Caption& c : caption::SearchFields)
        m_fieldBox->addItem(Q(c, m_japanese));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    QFont large(Q(m_host.fontOptions().UsrMainFont));
    large.setPointSize(kSearchFontPoints);
    m_edit->setFont(large);
    // The filter handles focus-in (keyboard layout), IPA keys and Enter for this field.
    m_edit->installEventFilter(this);
    m_searchButton = new QPushButton(Q(caption::SearchButton, m_japanese), this);
    m_searchButton->setObjectName(QStringLiteral("SearchBtn"));
    // Without auto-default, Enter in the field is left to the event filter rather than pressing
    // this button.
    m_searchButton->setAutoDefault(false);
    connect(m_searchButton, &QPushButton::clicked, this, &TSearchFrm::SearchBtnClick);
    row->addWidget(m_fieldBox);
    row->addWidget(m_edit, 1);
    row->addWidget(m_searchButton);
    for (size_t i = 0; i < m_folderRadios.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(kFolderKinds[i]), this);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        m_folderRadios[i] = radio;
        row->addWidget(radio);
    }
    m_classRoomBox = new QComboBox(this);
    m_classRoomBox->setObjectName(QStringLiteral("ComboBox2"));
    for (int i = 0; i < kClassRooms; ++i)
        m_classRoomBox->addItem(QStringLiteral("Class%1").arg(i));
    row->addWidget(m_classRoomBox);
}

QPlainTextEdit* TSearchFrm::sideMemo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    // Both side memos share this fixed width beside their pad.
    m->setFixedWidth(170);
    // With no focus, clicks in the memo leave typing focus in the search field.
    m->setFocusPolicy(Qt::NoFocus);
    QFont memoFont = font();
    // Shrinks the font by one point, but only when it stays above one point; for example, 9
    // becomes 8.
    if (memoFont.pointSizeF() > 2)
        memoFont.setPointSizeF(memoFont.pointSizeF() - 1);
    m->setFont(memoFont);
    QPalette palette = m->palette();
    // The memo's background takes the button colour, which marks it as read-only.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m->setPalette(palette);
    return m;
}

void TSearchFrm::buildPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setFocusPolicy(Qt::NoFocus);
    // The stretch factor of 1 gives the tab pages all spare height.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pages, 1);

    m_list = new QTreeWidget(m_pages);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setColumnCount(7);
    QStringList headers;
    for (const Caption& c : caption::SearchColumns)
        headers << Q(c, m_japanese);
    m_list->setHeaderLabels(headers);
    m_list->headerItem()->setTextAlignment(kNumberColumn, Qt::AlignCenter);
    for (int i = 0; i < 7; ++i)
        m_list->setColumnWidth(i, kColumnWidths[i]);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TSearchFrm::ListView1Click);
    m_list->setAccessibleName(Q(caption::SearchResultsPage, m_japanese));

    auto* lang = new QWidget(m_pages);
    lang->setObjectName(QStringLiteral("LangPage"));
    m_pads = new TLang_Tabs(new TLang_Lower3(m_edit), new TLang_Upper3(m_edit), lang);
    m_pads->setObjectName(QStringLiteral("LangTabs"));
    m_pads->setTabPosition(QTabWidget::West);
    m_pads->SetNumberMode(m_host.numberMode());
    // The pads report themselves as shown only while the keyboard tab is current.
    m_pads->SetShowsPadQuery([this] { return m_pages->currentIndex() == int(Page::Keyboard); });
    m_pads->SetCapsLockQuery([this] {
        IKeyboard* keyboard = m_host.platform().keyboard;
        return keyboard && keyboard->capsLockOn();
    });
    m_pads->WatchShift(m_edit);
    m_hintMemo = sideMemo(lang, "HintMemo");
    m_hintMemo->setPlainText(Q(caption::RegHint, m_japanese));
    auto* langRow = new QHBoxLayout(lang);
    langRow->setContentsMargins(0, 0, 0, 0);
    langRow->addWidget(m_pads, 1);
    langRow->addWidget(m_hintMemo);

    auto* ipa = new QWidget(m_pages);
    ipa->setObjectName(QStringLiteral("IpaPage"));
    m_infoMemo = sideMemo(ipa, "Memo1");
    m_ipaPad = new TIPA_PAD3(m_host.ipaPadSource(), m_edit, m_infoMemo, ipa);
    auto* ipaRow = new QHBoxLayout(ipa);
    ipaRow->setContentsMargins(0, 0, 0, 0);
    ipaRow->addWidget(m_ipaPad, 1);
    ipaRow->addWidget(m_infoMemo);

    // `showPage` uses `Page` values as tab indexes, so this tab order must match that enum's
    // order.
    m_pages->addTab(m_list, Q(caption::SearchResultsPage, m_japanese));
    m_pages->addTab(lang, QStringLiteral("Lang"));
    m_pages->addTab(ipa, QStringLiteral("IPA"));
}

void TSearchFrm::buildBottomStrip() {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    auto button = [this](const char* name, const Caption& c) {
        auto* b = new QPushButton(Q(c, m_japanese), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    m_inputButton = button("InputBtn", caption::InputThisWord);
    m_modifyButton = button("ModifyBtn", caption::ModifyThisWord);
    m_closeButton = button("CloseBtn", caption::SearchClose);
    m_inputButton->setEnabled(false);
    m_modifyButton->setEnabled(false);
    connect(m_inputButton, &QPushButton::clicked, this, &TSearchFrm::InputBtnClick);
    connect(m_modifyButton, &QPushButton::clicked, this, &TSearchFrm::ModifyBtnClick);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(m_inputButton);
    row->addWidget(m_modifyButton);
    row->addStretch(1);
    row->addWidget(m_closeButton);
}

// ---------------------------------------------------------------- showing

void TSearchFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The pads are re-initialised on every show, each time starting on the lower layer.
    m_pads->InitPads();
    m_pads->ShowLayer(input::KeyLayer::Lower);
    m_ipaPad->InitPad();
    m_infoMemo->clear();
    m_pages->setCurrentIndex(int(Page::Results));
    // This runs after the tab is set to Results and then picks the tab from the chosen field, so
    // with field 0 or 1 the tab ends on a pad.
    FieldBoxChange();
}

void TSearchFrm::done(int result) {
    WordBookOptions& o = m_host.wordBookOptions();
    // If no radio button is checked, 1 is stored.
    o.SFIndex = 1;
    for (size_t i = 0; i < m_folderRadios.size(); ++i) {
        if (m_folderRadios[i]->isChecked())
            o.SFIndex = static_cast<int>(i);
    }
    // With no class room chosen, the stored class room keeps its old value.
    if (m_classRoomBox->currentIndex() >= 0)
        o.SClassRoom = m_classRoomBox->currentIndex();
    // The Vietnamese layout is set on every close, by any button.
    m_host.SwitchToVietnameseLayout();
    QDialog::done(result);
}

void TSearchFrm::showPage(Page page) {
    m_pages->setCurrentIndex(int(page));
}

// ---------------------------------------------------------------- choices

int TSearchFrm::chosenField() const {
    // Maps "no choice" (-1) to field 0.
    return std::max(m_fieldBox->currentIndex(), 0);
}

int TSearchFrm::chosenFolder() const {
    for (size_t i = 0; i < m_folderRadios.size(); ++i) {
        if (m_folderRadios[i]->isChecked())
            return static_cast<int>(i);
    }
    // Reached only when no radio button is checked.
    return 0;
}

int TSearchFrm::chosenClassRoom() const {
    // A class room outside the six leaves the box without a choice: the first
    // class room is searched then.
    return std::max(m_classRoomBox->currentIndex(), 0);
}

void TSearchFrm::FieldBoxChange() {
    const int field = m_fieldBox->currentIndex();
    if (field == 0) {
        showPage(Page::Keyboard);
    } else if (field == 1) {
        showPage(Page::Ipa);
    } else {
        showPage(Page::Results);
        // Fields other than 0 and 1, or no choice at all, use the start layout and show the
        // results.
        m_host.RestoreStartLayout();
    }
    // No choice (-1) leaves the stored field unchanged.
    if (field >= 0)
        m_host.wordBookOptions().SColumn = field;
    m_edit->clear();
    m_edit->setFocus();
    // A direct call applies the layout even when the field already had focus and so gets no
    // focus-in event.
    if (m_edit->hasFocus())
        Edit1Enter();
}

// ---------------------------------------------------------------- search field

void TSearchFrm::Edit1Enter() {
    // Only the first field outside number mode gets the Vietnamese layout; every other case
    // restores the start layout.
    if (m_fieldBox->currentIndex() == 0 && !m_host.numberMode())
        m_host.SwitchToVietnameseLayout();
    else
        m_host.RestoreStartLayout();
}

bool TSearchFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn) {
            Edit1Enter();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            // Searching by phonetic symbols, every key goes to the IPA pad first.
            if (m_fieldBox->currentIndex() == kIpaField && m_ipaPad->KeyTyped(keyEvent))
                return true;
            const int key = keyEvent->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                SearchBtnClick();
                // Consuming Enter keeps it from reaching the dialog, which would otherwise act on
                // it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchFrm::NumSwitch() {
    m_host.toggleNumberMode();
    // The pads are told the new mode so their captions follow the host.
    m_pads->SetNumberMode(m_host.numberMode());
    Edit1Enter();
}

// ---------------------------------------------------------------- search

void TSearchFrm::SearchBtnClick() {
    m_list->clear();
    m_hits.clear();
    // With the list now empty this disables both action buttons until a hit is selected.
    ListView1Click();
    const std::u16string text = U(m_edit->text());
    // Empty text leaves the list empty and only switches to the results tab.
    if (!text.empty()) {
        m_hits = SearchWordBooks(m_host.wordBookFolder(chosenClassRoom(), chosenFolder()),
                                 chosenField(), text);
        QList<QTreeWidgetItem*> rows;
        QFont ipaFont = m_list->font();
        ipaFont.setFamily(Q(m_host.fontOptions().UsrIPAFont));
        for (const SearchHit& hit : m_hits) {
            // Columns: fields 0 to 2, book title, number text, field 3, field 4.
            auto* item = new QTreeWidgetItem({Q(hit.fields[0]), Q(hit.fields[1]), Q(hit.fields[2]),
                                              Q(hit.title), Q(HitNumberText(hit)),
                                              Q(hit.fields[kMeaningField]), Q(hit.fields[4])});
            item->setTextAlignment(kNumberColumn, Qt::AlignCenter);
            item->setFont(kIpaColumn, ipaFont);
            rows << item;
        }
        // The "no hit" row has no entry in `m_hits`, so `selectedHit` returns null for it and the
        // buttons stay disabled.
        if (rows.isEmpty())
            rows << new QTreeWidgetItem({Q(caption::SearchNoHit)});
        m_list->addTopLevelItems(rows);
    }
    showPage(Page::Results);
}

const SearchHit* TSearchFrm::selectedHit() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // The empty `m_hits` check covers the single "no hit" row.
    if (selected.isEmpty() || m_hits.empty())
        return nullptr;
    const int row = m_list->indexOfTopLevelItem(selected.front());
    // List rows are in the same order as `m_hits`, so the row index picks the hit. The pointer is
    // valid only until the next search clears `m_hits`.
    return row >= 0 && row < static_cast<int>(m_hits.size()) ? &m_hits[static_cast<size_t>(row)]
                                                             : nullptr;
}

void TSearchFrm::ListView1Click() {
    const bool hit = selectedHit() != nullptr;
    m_inputButton->setEnabled(hit);
    m_modifyButton->setEnabled(hit);
}

void TSearchFrm::InputBtnClick() {
    const SearchHit* hit = selectedHit();
    if (!hit)
        return;
    // The hit's first field replaces the selection in the host's input area.
    m_host.inputArea().replaceSelection(hit->fields[0]);
    // Accepting runs `done`, which saves the folder and class room choices.
    accept();
}

void TSearchFrm::ModifyBtnClick() {
    const SearchHit* found = selectedHit();
    if (!found)
        return;
    const SearchHit hit = *found; // the lists below may change under the jump
    // The class room and folder are read from this dialog before the hooks run, so later changes
    // to the host's state cannot affect them.
    const int classRoom = chosenClassRoom();
    const int folder = chosenFolder();
    if (m_hooks.showWordBookPage)
        m_hooks.showWordBookPage();
    // The class room is switched only when it differs from the one the word book page shows.
    if (classRoom != m_host.wordBookOptions().ClassRoom && m_hooks.selectClassRoom)
        m_hooks.selectClassRoom(classRoom);
    // The folder is selected only when `folderDown` returns false for it.
    if (!m_page.folderDown(folder))
        m_page.SelectFolder(folder);
    // A number past the book's words (lines the reader skips count here)
    // opens the book and edits nothing.
    m_page.EditWordOfBook(hit.title, true, hit.no);
    accept();
}

} // namespace miraku
