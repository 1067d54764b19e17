/*
 * Creates a new, empty word-book file, or changes the title, group and question type of the open
 * book, depending on the mode it was built with. The three radio buttons stand for the entries of
 * kTypes by index, and dialog memory keeps that index as the type offered for the next new book.
 * The main button reads and checks the form in readDialog. Then create writes a new file chosen
 * through the host's save dialog, or change replaces the open book's header through applyChange.
 * Either way, the book list is rebuilt and the book is selected before the dialog closes, and a
 * failure keeps the dialog open.
 */
#include "wordbook/ui/UNewFrm.h"

#include "controls/QtText.h"
#include "lib/FieldCodec.h"
#include "lib/Utf.h"
#include "lib/WriteFailure.h"
#include "wordbook/QuestionType.h"
#include "wordbook/WordBookCaptions.h"
#include "wordbook/WordList.h"
#include "wordbook/ui/UWordBookPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace miraku {
namespace {

// Maps radio index to question type. Dialog memory stores the index, not the type, so reordering
// this array changes what a remembered choice means.
constexpr QuestionType kTypes[3] = {QuestionType::VocabularyBuilding, QuestionType::FillInTheBlank,
                                    QuestionType::Composition};

} // namespace

TNewFrm::TNewFrm(TWordBookPage& page, Mode mode, QWidget* parent)
    : QDialog(parent), m_page(page), m_mode(mode) {
    const bool jp = page.japanese();
    setObjectName(QStringLiteral("NewFrm"));
    setWindowTitle(Q(caption::NewFrmTitle, jp));
    setFixedSize(520, 400);
    auto* column = new QVBoxLayout(this);
    auto* guide = new QLabel(
        Q(mode == Mode::Create ? caption::NewFrmGuideCreate : caption::NewFrmGuideChange, jp),
        this);
    guide->setObjectName(QStringLiteral("GuideLabel"));
    column->addWidget(guide);

    auto* grid = new QGridLayout;
    auto label = [&](const Caption& c, int row) {
        grid->addWidget(new QLabel(Q(c, jp), this), row, 0, Qt::AlignLeft | Qt::AlignTop);
    };
    label(caption::NewFrmTitleLabel, 0);
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("TitleEdit"));
    grid->addWidget(m_title, 0, 1);
    label(caption::NewFrmGroupLabel, 1);
    m_group = new QLineEdit(this);
    m_group->setObjectName(QStringLiteral("GroupEdit"));
    grid->addWidget(m_group, 1, 1);
    label(caption::NewFrmTypeLabel, 2);
    auto* types = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        auto* radio = new QRadioButton(Q(QuestionTypeName(kTypes[i], jp)), this);
        radio->setObjectName(QStringLiteral("TypeRadio%1").arg(i));
        connect(radio, &QRadioButton::clicked, this,
                [&page, i] { page.dialogMemory().newBookType = i; });
        m_types[static_cast<size_t>(i)] = radio;
        row->addWidget(radio);
        row->addWidget(new QLabel(Q(caption::QuestionTypeNotes[i], jp), this), 1);
        types->addLayout(row);
    }
    grid->addLayout(types, 2, 1);
    label(caption::NewFrmFolderLabel, 3);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("FolderEdit"));
    m_folder->setReadOnly(true);
    m_folder->setStyleSheet(QStringLiteral("background: #808080; color: #F0F0F0;"));
    QFont small = m_folder->font();
    // The folder line is drawn one point smaller, unless the font is already 2 points or less.
    small.setPointSizeF(small.pointSizeF() > 2 ? small.pointSizeF() - 1 : small.pointSizeF());
    m_folder->setFont(small);
    grid->addWidget(m_folder, 3, 1);
    column->addLayout(grid);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_mainButton = new QPushButton(
        Q(mode == Mode::Create ? caption::NewFrmCreate : caption::NewFrmChange, jp), this);
    m_mainButton->setObjectName(QStringLiteral("MainBtn"));
    m_cancelButton = new QPushButton(Q(caption::CancelButton, jp), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    // Neither button auto-defaults, so Enter goes to the default main button even while Cancel has
    // the focus.
    m_mainButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_mainButton->setDefault(true); // Enter in a field creates (or changes) the book
    buttons->addWidget(m_mainButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    connect(m_mainButton, &QPushButton::clicked, this, &TNewFrm::MainBtnClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    const WordBook& book = page.book();
    if (mode == Mode::Change) {
        m_title->setText(Q(book.header().Title));
        m_group->setText(Q(book.header().Group));
        const QuestionType type = QuestionTypeFromName(book.header().QuestionTypeName);
        // The book's type name checks the matching radio. A type that matches none of the three
        // leaves all unchecked, and readDialog then falls back to the first.
        for (int i = 0; i < 3; ++i)
            m_types[static_cast<size_t>(i)]->setChecked(kTypes[i] == type);
    } else {
        m_types[static_cast<size_t>(page.dialogMemory().newBookType)]->setChecked(true);
    }
    m_folder->setText(QString::fromStdString(page.currentBookFolder().string()));
    // The start layout is restored while the dialog is open; done switches back to the Vietnamese
    // layout.
    page.host().RestoreStartLayout();
}

TNewFrm::~TNewFrm() = default;

void TNewFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the owner when there is one. Change then starts with Cancel focused, and Create
    // starts in the title field.
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    (m_mode == Mode::Change ? static_cast<QWidget*>(m_cancelButton) : m_title)->setFocus();
}

void TNewFrm::done(int result) {
    // done runs for accept and reject alike, so every way of closing switches the layout back.
    m_page.host().SwitchToVietnameseLayout();
    QDialog::done(result);
}

bool TNewFrm::readDialog() {
    m_readTitle = TrimText(U(m_title->text()));
    m_readGroup = TrimText(U(m_group->text()));
    int chosen = 0;
    // The last checked radio wins. With none checked, kTypes[0], vocabulary building, is used.
    for (int i = 0; i < 3; ++i) {
        if (m_types[static_cast<size_t>(i)]->isChecked())
            chosen = i;
    }
    // The type is kept as its name in the current interface language.
    m_readType = std::u16string(QuestionTypeName(kTypes[chosen], m_page.japanese()));
    // A title that is empty after trimming gives a warning and keeps the dialog open. The group
    // may be empty.
    if (m_readTitle.empty()) {
        m_page.message(MessageKind::Warning,
                       std::u16string(caption::TitleRequired.get(m_page.japanese())));
        return false;
    }
    return true;
}

void TNewFrm::MainBtnClick() {
    if (!readDialog())
        return;
    if (m_mode == Mode::Create)
        create();
    else
        change();
}

void TNewFrm::create() {
    IDialogs* dialogs = m_page.host().platform().dialogs;
    // Without a dialogs service, nothing is created and the dialog stays open.
    if (!dialogs)
        return;
    // The proposed name is the title plus .utx, with slashes turned into _, so "A/B" becomes
    // "A_B.utx" in the current book folder.
    const std::filesystem::path proposed =
        m_page.currentBookFolder() / Utf16ToUtf8(ProposedBookFileName(m_readTitle));
    std::optional<std::filesystem::path> file =
        dialogs->saveFileName(std::u16string(caption::NewBookSaveTitle), proposed,
                              std::u16string(caption::NewBookSaveFilter));
    if (!file)
        return; // cancelled: the dialog stays open
    // A name typed without an extension gets .utx; a name with another extension keeps it.
    if (!file->has_extension())
        file->replace_extension(".utx");
    // The new file holds only the header (title, group and type name) and no words.
    const WriteResult written =
        WriteWordBookFile(*file, {m_readTitle, m_readGroup, m_readType}, {}, 1);
    // The warning adds the cause of the failure, and the dialog stays open for another try.
    if (!written) {
        m_page.message(MessageKind::Warning,
                       std::u16string(caption::SaveFailed.get(m_page.japanese())) + u"\r\n" +
                           WriteFailureText(written.errorNumber, written.error, m_page.japanese()));
        return;
    }
    // The list is rebuilt first, so the new file can be found there and selected by its name.
    m_page.RefreshBookList();
    m_page.SelectBookByFile(Utf8ToUtf16(file->filename().string()));
    accept();
}

void TNewFrm::change() {
    // The file name is taken before the change, so the same book can be selected again in the
    // rebuilt list.
    const std::u16string fileName = m_page.book().fileName();
    const bool saved = m_page.applyChange([this](WordBook& book) {
        book.header() = {m_readTitle, m_readGroup, m_readType};
    });
    if (!saved)
        return;
    m_page.RefreshBookList();
    m_page.SelectBookByFile(fileName);
    accept();
}

} // namespace miraku
