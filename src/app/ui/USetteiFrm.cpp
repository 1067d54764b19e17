/*
 * Builds the settings dialog, a fixed-size window of five tabs (fonts, language, class rooms,
 * folders, reset) whose controls start from the host's Settings. Every text goes through captioned
 * into one caption list, so applyLanguage can re-caption the dialog in place when the language
 * changes while it is open. Changes leave only through ISetteiHost calls: OK applies the fonts,
 * Change applies the language, each page's Apply sends its names, and the reset page deletes the
 * settings file or restores tables. While the dialog is shown the host's start layout is restored,
 * and every way of closing passes through done, which switches the host back to the Vietnamese
 * layout.
 */
#include "app/ui/USetteiFrm.h"

#include "app/Captions.h"
#include "app/SetteiCaptions.h"
#include "app/TableRestore.h"
#include "controls/QtText.h"
#include "lib/FieldCodec.h"
#include "lib/Utf.h"
#include "lib/WriteFailure.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace miraku {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 420;
// Folder display names are limited to five characters in their edits.
constexpr int kFolderNameLength = 5;
// The size list offers 9 to 30; the box is editable, so other sizes can be typed.
constexpr int kSmallestIpaSize = 9;
constexpr int kLargestIpaSize = 30;
constexpr int kIpaSizeLimit = 200; ///< larger typed sizes are no size

/// The four files the Restore button puts back, as the page lists them.
constexpr const char16_t* kRestoredFiles[] = {u"1.  Viet_cand1.txt", u"2.  Ipa_cand_All.txt",
                                              u"3.  VietIPADB.csv", u"4.  IPAInfocsv2.csv"};

QString Latin(const char* name) {
    return QString::fromLatin1(name);
}

/// A font box showing `family`; returns the family it really shows.
QString ShowFamily(QFontComboBox* box, const std::u16string& family) {
    // If the family is not installed the box may show another. The family it really shows is
    // returned and stored, so OKBtnClick can tell a user's change from that substitution.
    box->setCurrentFont(QFont(Q(family)));
    return box->currentFont().family();
}

} // namespace

TSetteiFrm::TSetteiFrm(ISetteiHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("SetteiFrm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Fixed size; the window flags leave out resizing and keep a title and a close button.
    setFixedSize(kWidth, kHeight);

    auto* column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // This order is the tab order, and each tab's index is captured for its caption setter.
    const std::pair<QWidget*, const Caption*> pages[] = {
        {buildFontPage(), &caption::settei::FontTab},
        {buildLanguagePage(), &caption::settei::LanguageTab},
        {buildClassRoomPage(), &caption::settei::ClassRoomTab},
        {buildFolderPage(), &caption::settei::FolderTab},
        {buildResetPage(), &caption::settei::ResetTab},
    };
    for (const auto& [page, title] : pages) {
        // Tabs start untitled; the caption setter fills in the text at this index in each
        // language.
        const int index = m_pages->addTab(page, QString());
        m_captions.add(
            *title, [this, index](const QString& t) { m_pages->setTabText(index, t); }, japanese());
    }
    column->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    captioned(ok, caption::settei::OkButton);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    captioned(m_cancel, caption::settei::CancelButton);
    buttons->addWidget(ok);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TSetteiFrm::OKBtnClick);
    // Cancel and the close button both reject, and done() still runs.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel, not OK, is the default button, so Enter on a page does not apply the fonts.
    m_cancel->setDefault(true);

    // Gives every registered widget its text and sets the window title.
    applyLanguage();
}

void TSetteiFrm::captioned(QWidget* widget, const Caption& caption) {
    TCaptionList::Setter setter;
    // QRadioButton and QPushButton both match here, as QAbstractButton.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        setter = [button](const QString& t) { button->setText(t); };
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        setter = [group](const QString& t) {
            group->setTitle(t);
            group->setAccessibleName(t);
        };
    else if (auto* label = qobject_cast<QLabel*>(widget))
        setter = [label](const QString& t) { label->setText(t); };
    else // a box without a text of its own is named by its caption
        setter = [widget](const QString& t) { widget->setAccessibleName(t); };
    m_captions.add(caption, std::move(setter), japanese());
}

// ---------------------------------------------------------------- building

// The Initialize and Apply buttons at the foot of the class-room and folder pages.
void TSetteiFrm::addInitApplyRow(QWidget* page, QVBoxLayout* column, const char* prefix,
                                 void (TSetteiFrm::*init)(), void (TSetteiFrm::*apply)()) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto& [suffix, c, slot] :
         {std::tuple{"InitBtn", &caption::settei::InitializeButton, init},
          std::tuple{"ApplyBtn", &caption::settei::ApplyButton, apply}}) {
        auto* button = new QPushButton(page);
        // Gives names such as ClassInitBtn or FolderApplyBtn.
        button->setObjectName(Latin(prefix) + Latin(suffix));
        captioned(button, *c);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

QWidget* TSetteiFrm::buildFontPage() {
    const FontOptions& fonts = m_host.settings();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FontPage"));
    auto* column = new QVBoxLayout(page);
    // Builds one titled group holding a font box and returns the box with its row, so the IPA
    // group can add the size controls to the same row.
    auto fontGroup = [&](const char* groupName, const char* boxName, const Caption& title,
                         const std::u16string& family, size_t shown) {
        auto* group = new QGroupBox(page);
        group->setObjectName(Latin(groupName));
        captioned(group, title);
        auto* row = new QHBoxLayout(group);
        auto* box = new QFontComboBox(group);
        box->setObjectName(Latin(boxName));
        box->setMaxVisibleItems(16);
        box->setMinimumWidth(220);
        // A font box is no button, group or label, so the caption becomes its accessible name.
        captioned(box, title);
        // Index 0 is IPA, 1 Japanese and 2 English, the same order as the boxes array in
        // OKBtnClick.
        m_shownFamilies[shown] = ShowFamily(box, family);
        row->addWidget(box);
        column->addWidget(group);
        return std::pair{box, row};
    };
    auto [ipaBox, ipaRow] =
        fontGroup("IPAFontGroup", "IPAFontBox", caption::settei::IpaFontGroup, fonts.UsrIPAFont, 0);
    m_ipaFont = ipaBox;
    m_ipaSize = new QComboBox(page);
    m_ipaSize->setObjectName(QStringLiteral("IPASizeBox"));
    m_ipaSize->setEditable(true);
    for (int size = kSmallestIpaSize; size <= kLargestIpaSize; ++size)
        m_ipaSize->addItem(QString::number(size));
    // A saved size outside 9 to 30 still shows, as typed text.
    m_ipaSize->setCurrentText(QString::number(fonts.IPAFontSize));
    captioned(m_ipaSize, caption::settei::IpaSizeBox);
    auto* sizeNote = new QLabel(page);
    sizeNote->setObjectName(QStringLiteral("IPASizeNote"));
    captioned(sizeNote, caption::settei::IpaSizeNote);
    ipaRow->addWidget(m_ipaSize);
    ipaRow->addWidget(sizeNote);
    m_jpFont =
        fontGroup("JpFontGroup", "JpFontBox", caption::settei::JpFontGroup, fonts.UsrJpFont, 1)
            .first;
    m_engFont =
        fontGroup("EngFontGroup", "EngFontBox", caption::settei::EngFontGroup, fonts.UsrEngFont, 2)
            .first;
    column->addStretch(1);
    return page;
}

QWidget* TSetteiFrm::buildLanguagePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("LanguagePage"));
    auto* column = new QVBoxLayout(page);
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("LanguageGroup"));
    captioned(group, caption::settei::LanguageGroup);
    auto* radios = new QVBoxLayout(group);
    m_jpRadio = new QRadioButton(group);
    m_jpRadio->setObjectName(QStringLiteral("JpRadio"));
    captioned(m_jpRadio, caption::settei::JapaneseRadio);
    m_enRadio = new QRadioButton(group);
    m_enRadio->setObjectName(QStringLiteral("EnRadio"));
    captioned(m_enRadio, caption::settei::EnglishRadio);
    (japanese() ? m_jpRadio : m_enRadio)->setChecked(true);
    radios->addWidget(m_jpRadio);
    radios->addWidget(m_enRadio);
    column->addWidget(group);
    auto* change = new QPushButton(page);
    change->setObjectName(QStringLiteral("ChangeBtn"));
    captioned(change, caption::settei::ChangeButton);
    // Change takes effect at once, apart from OK.
    connect(change, &QPushButton::clicked, this, &TSetteiFrm::ChangeBtnClick);
    column->addWidget(change, 0, Qt::AlignRight);
    column->addStretch(1);
    return page;
}

QWidget* TSetteiFrm::buildClassRoomPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ClassRoomPage"));
    auto* column = new QVBoxLayout(page);
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("ClassRoomGroup"));
    captioned(group, caption::settei::ClassRoomGroup);
    auto* grid = new QGridLayout(group);
    const Settings& s = m_host.settings();
    for (int i = 0; i < kClassRoomCount; ++i) {
        // Labels are fixed and zero-based: Class 0 for the first room.
        const QString label = QStringLiteral("Class %1").arg(i);
        auto* edit = new QLineEdit(Q(s.CRName[static_cast<size_t>(i)]), group);
        edit->setObjectName(QStringLiteral("ClassEdit%1").arg(i));
        edit->setAccessibleName(label);
        grid->addWidget(new QLabel(label, group), i, 0);
        grid->addWidget(edit, i, 1);
        m_classEdits[static_cast<size_t>(i)] = edit;
    }
    column->addWidget(group);
    addInitApplyRow(page, column, "Class", &TSetteiFrm::ClassInitClick,
                    &TSetteiFrm::ClassApplyClick);
    column->addStretch(1);
    return page;
}

QWidget* TSetteiFrm::buildFolderPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FolderPage"));
    auto* column = new QVBoxLayout(page);
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("FolderGroup"));
    captioned(group, caption::settei::FolderGroup);
    auto* inner = new QVBoxLayout(group);
    m_noCustom = new QRadioButton(group);
    m_noCustom->setObjectName(QStringLiteral("NoCustomRadio"));
    captioned(m_noCustom, caption::settei::NoCustomizeRadio);
    m_custom = new QRadioButton(group);
    m_custom->setObjectName(QStringLiteral("CustomRadio"));
    captioned(m_custom, caption::settei::CustomizeRadio);
    inner->addWidget(m_noCustom);
    inner->addWidget(m_custom);
    auto* grid = new QGridLayout;
    const Settings& s = m_host.settings();
    // Kinds 0, 1 and 2 pair with the A, G and S names.
    const std::u16string* names[] = {&s.bookAname, &s.bookGname, &s.bookSname};
    for (int kind = 0; kind < kFolderKindCount; ++kind) {
        const QString label = Latin(kWordBookFolderNames[kind].data());
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("FolderEdit%1").arg(kind));
        edit->setMaxLength(kFolderNameLength);
        edit->setText(Q(*names[kind]));
        edit->setAccessibleName(label);
        grid->addWidget(new QLabel(label, group), kind, 0);
        grid->addWidget(edit, kind, 1);
        m_folderEdits[static_cast<size_t>(kind)] = edit;
    }
    grid->setColumnStretch(2, 1);
    inner->addLayout(grid);
    column->addWidget(group);
    (s.FolderCustom ? m_custom : m_noCustom)->setChecked(true);
    // The radio is set before the toggled connection exists, so this one direct call sets the
    // edits' enabled state.
    FolderCustomClick();
    // Only m_custom is watched. Ticking m_noCustom unticks it, which also fires toggled.
    connect(m_custom, &QRadioButton::toggled, this, &TSetteiFrm::FolderCustomClick);

    addInitApplyRow(page, column, "Folder", &TSetteiFrm::FolderInitClick,
                    &TSetteiFrm::FolderApplyClick);
    column->addStretch(1);
    return page;
}

QWidget* TSetteiFrm::buildResetPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ResetPage"));
    auto* column = new QVBoxLayout(page);

    auto* resetGroup = new QGroupBox(page);
    resetGroup->setObjectName(QStringLiteral("ResetGroup"));
    captioned(resetGroup, caption::settei::ResetGroup);
    auto* resetRow = new QHBoxLayout(resetGroup);
    auto* notes = new QVBoxLayout;
    for (const Caption* note : {&caption::settei::ResetNote1, &caption::settei::ResetNote2}) {
        auto* label = new QLabel(resetGroup);
        captioned(label, *note);
        notes->addWidget(label);
    }
    resetRow->addLayout(notes, 1);
    auto* reset = new QPushButton(resetGroup);
    reset->setObjectName(QStringLiteral("ResetBtn"));
    captioned(reset, caption::settei::ResetButton);
    connect(reset, &QPushButton::clicked, this, &TSetteiFrm::ResetBtnClick);
    resetRow->addWidget(reset, 0, Qt::AlignBottom);
    column->addWidget(resetGroup);

    auto* restoreGroup = new QGroupBox(page);
    restoreGroup->setObjectName(QStringLiteral("RestoreGroup"));
    captioned(restoreGroup, caption::settei::RestoreGroup);
    auto* restoreRow = new QHBoxLayout(restoreGroup);
    auto* files = new QVBoxLayout;
    // Fixed file names, shown the same in both languages.
    for (const char16_t* file : kRestoredFiles)
        files->addWidget(new QLabel(Q(file), restoreGroup));
    restoreRow->addLayout(files, 1);
    auto* restore = new QPushButton(restoreGroup);
    restore->setObjectName(QStringLiteral("RestoreBtn"));
    captioned(restore, caption::settei::RestoreButton);
    connect(restore, &QPushButton::clicked, this, &TSetteiFrm::RestoreBtnClick);
    restoreRow->addWidget(restore, 0, Qt::AlignBottom);
    column->addWidget(restoreGroup);
    column->addStretch(1);
    return page;
}

void TSetteiFrm::applyLanguage() {
    const bool jp = japanese();
    m_captions.apply(jp);
    // The window title is not in the caption list, so it is set here.
    setWindowTitle(Q(caption::settei::SetteiCaption, jp));
}

// ---------------------------------------------------------------- showing and closing

void TSetteiFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing opens on the first tab.
    m_pages->setCurrentIndex(0);
    // Paired with done(): the start layout holds only while the dialog is open.
    m_host.RestoreStartLayout();
    // Focus goes to Cancel, the default button.
    m_cancel->setFocus();
}

void TSetteiFrm::done(int result) {
    // accept, reject and the close button all reach done, so the Vietnamese layout returns on
    // every close.
    m_host.SwitchToVietnameseLayout();
    QDialog::done(result);
}

MessageButton TSetteiFrm::message(MessageKind kind, const std::u16string& text) {
    IDialogs* dialogs = m_host.platform().dialogs;
    // Without a dialogs service a question answers No, so the reset and restore steps stop; other
    // messages count as read.
    if (!dialogs)
        return kind == MessageKind::Question ? MessageButton::No : MessageButton::Ok;
    return dialogs->messageBox(kind, text, {}, m_host.messageBoxPosition());
}

// ---------------------------------------------------------------- Font page

void TSetteiFrm::OKBtnClick() {
    // Starts from the host's current font options, so only the changes below differ from them.
    FontOptions fonts = m_host.settings();
    const std::pair<QFontComboBox*, std::u16string*> boxes[] = {{m_ipaFont, &fonts.UsrIPAFont},
                                                                {m_jpFont, &fonts.UsrJpFont},
                                                                {m_engFont, &fonts.UsrEngFont}};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        const QString family = boxes[i].first->currentFont().family();
        // A family is written only when the box differs from what it first showed. For example, if
        // the saved family is not installed and the box shows a substitute, leaving the box
        // untouched keeps the saved name.
        if (family != m_shownFamilies[i])
            *boxes[i].second = U(family);
    }
    bool ok = false;
    // Trimmed text such as " 14 " gives 14. "abc", 0 or 250 fail the test and keep the old size.
    const int size = m_ipaSize->currentText().trimmed().toInt(&ok);
    if (ok && size > 0 && size <= kIpaSizeLimit) // not a size: the size is kept
        fonts.IPAFontSize = size;
    // The host is called only when something changed; OK closes the dialog either way.
    if (!(fonts == static_cast<const FontOptions&>(m_host.settings())))
        m_host.applyFonts(fonts);
    accept();
}

// ---------------------------------------------------------------- Language page

void TSetteiFrm::ChangeBtnClick() {
    // Takes effect at once; OK is not needed.
    m_host.changeLanguage(m_jpRadio->isChecked());
    applyLanguage();
    const Settings& s = m_host.settings();
    // The edits reload from Settings after the host's change, so any unapplied typing in them is
    // replaced.
    for (size_t i = 0; i < m_classEdits.size(); ++i)
        m_classEdits[i]->setText(Q(s.CRName[i]));
}

// ---------------------------------------------------------------- Class Room page

void TSetteiFrm::ClassInitClick() {
    // Only fills the edits with the language's default names; nothing is applied until Apply.
    for (int i = 0; i < kClassRoomCount; ++i)
        m_classEdits[static_cast<size_t>(i)]->setText(Q(DefaultClassRoomName(japanese(), i)));
}

void TSetteiFrm::ClassApplyClick() {
    std::array<std::u16string, 6> names;
    for (size_t i = 0; i < names.size(); ++i) {
        // Names are trimmed first, so an edit holding only spaces counts as empty.
        names[i] = TrimText(U(m_classEdits[i]->text()));
        if (names[i].empty()) {
            message(MessageKind::Warning,
                    std::u16string(caption::settei::ClassNameMissing.get(japanese())));
            // One empty name stops the whole apply, and no name reaches the host.
            return;
        }
    }
    m_host.applyClassRoomNames(names);
}

// ---------------------------------------------------------------- Folder page

void TSetteiFrm::FolderCustomClick() {
    // The edits can be changed only while Customize is ticked.
    for (QLineEdit* edit : m_folderEdits)
        edit->setEnabled(m_custom->isChecked());
}

void TSetteiFrm::FolderInitClick() {
    // Fills the edits with the current language's folder names; Apply is still needed.
    for (int kind = 0; kind < kFolderKindCount; ++kind)
        m_folderEdits[static_cast<size_t>(kind)]->setText(
            Q(caption::FolderNames[kind], japanese()));
}

void TSetteiFrm::FolderApplyClick() {
    std::array<std::u16string, 3> names;
    const bool custom = m_custom->isChecked();
    for (int kind = 0; kind < kFolderKindCount; ++kind) {
        const auto k = static_cast<size_t>(kind);
        // Without Customize the edits are ignored and the fixed ASCII names are sent.
        names[k] = custom ? TrimText(U(m_folderEdits[k]->text()))
                          : AsciiToUtf16(kWordBookFolderNames[kind]);
    }
    m_host.applyFolderNames(names, custom);
}

// ---------------------------------------------------------------- Reset page

void TSetteiFrm::ResetBtnClick() {
    const bool jp = japanese();
    if (message(MessageKind::Question, std::u16string(caption::settei::ResetQuestion.get(jp))) !=
        MessageButton::Yes)
        return;
    std::error_code ec;
    std::filesystem::remove(m_host.folders().settingsFile(), ec); // absent already: fine
    // A failed delete is only reported; the dialog still closes and the host's quit still runs.
    if (ec)
        message(MessageKind::Warning, std::u16string(caption::settei::ResetDeleteFailed.get(jp)) +
                                          WriteFailureText(ec.value(), ec.message(), jp));
    // reject goes through done, so the Vietnamese layout returns before the host quits without
    // saving.
    reject();
    m_host.quitWithoutSaving();
}

void TSetteiFrm::RestoreBtnClick() {
    const bool jp = japanese();
    if (message(MessageKind::Question, std::u16string(caption::settei::RestoreQuestion.get(jp))) !=
        MessageButton::Yes)
        return;
    // The default tables are copied from the install folder's Tbl into the table folder.
    const std::filesystem::path source = m_host.folders().install / "Tbl";
    const TableRestore result = RestoreDefaultTables(source, m_host.folders().table);
    // With no source nothing was copied, and nothing is reloaded.
    if (result.sourceMissing) {
        message(MessageKind::Warning,
                std::u16string(caption::settei::RestoreNoSource.get(jp)) + source.u16string());
        return;
    }
    // Reloads even when some files failed, so the ones that were restored take effect.
    m_host.reloadPhoneticFiles();
    if (!result.failed.empty()) {
        std::u16string text(caption::settei::RestoreFailed.get(jp));
        for (const std::string& name : result.failed)
            text += Utf8ToUtf16(name) + u"\r\n";
        message(MessageKind::Warning, text);
    }
}

} // namespace miraku
