/*
 * Builds a fixed-size dialog with two folder pickers side by side and a copy button between them,
 * and copies the files of the From folder into the To folder. On each side the drive box, folder
 * tree and file list are chained: choosing a drive roots the tree at that volume, and choosing a
 * folder sets the side's path label and lists that folder's files. The path label's text is the
 * side's chosen folder, which fromFolder and toFolder read back, so every way of choosing a folder
 * must set it. After a copy the To list is read anew, and any failures are gathered into one
 * warning when a dialogs service exists.
 */
#include "wordbook/ui/UWBCopyFrm.h"

#include "controls/ElidedLabel.h"
#include "controls/QtText.h"
#include "lib/Utf.h"
#include "wordbook/FolderCopy.h"
#include "wordbook/WordBookCaptions.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace miraku {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;

// Both conversions go through std::string, so the path label's text and the std path used for the
// copy describe the same folder.
QString QPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::filesystem::path StdPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

/// The mounted volume holding `folder`: its root path.
QString VolumeRoot(const QString& folder) {
    // A path that no mounted volume answers for falls back to the file-system root, so
    // chooseFolder always has a drive to select.
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

} // namespace

// The From side starts at previousBooks only when it is a directory. The error_code overload of
// is_directory makes an unreadable or missing path count as absent instead of throwing.
TWBCopyFrm::TWBCopyFrm(const std::filesystem::path& previousBooks,
                       const std::filesystem::path& defaultFolder, bool japanese,
                       const Platform& platform, QWidget* parent)
    : QDialog(parent), m_japanese(japanese), m_platform(platform) {
    setObjectName(QStringLiteral("WBCopyFrm"));
    setWindowTitle(Q(caption::WBCopyFrmTitle, japanese));
    setFixedSize(kWidth, kHeight);

    auto* column = new QVBoxLayout(this);
    auto* guide = new QLabel(Q(caption::WBCopyGuide, japanese), this);
    guide->setObjectName(QStringLiteral("GuideLabel"));
    guide->setWordWrap(true);
    column->addWidget(guide);

    auto* grid = new QGridLayout;
    column->addLayout(grid, 1);
    auto* fromColumn = new QWidget(this);
    auto* toColumn = new QWidget(this);
    m_from = buildSide(fromColumn, "From");
    m_to = buildSide(toColumn, "To");
    m_copyButton = new QPushButton(Q(caption::WBCopyButton, japanese), this);
    m_copyButton->setObjectName(QStringLiteral("CopyBtn"));
    m_copyButton->setAccessibleName(m_copyButton->text());
    m_copyButton->setAutoDefault(false);
    m_copyButton->setFixedSize(72, 56);
    connect(m_copyButton, &QPushButton::clicked, this, &TWBCopyFrm::CopyBtnClick);
    grid->addWidget(new QLabel(Q(caption::WBCopyFrom), this), 0, 0);
    grid->addWidget(new QLabel(Q(caption::WBCopyTo), this), 0, 2);
    grid->addWidget(fromColumn, 1, 0);
    grid->addWidget(m_copyButton, 1, 1, Qt::AlignCenter);
    grid->addWidget(toColumn, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto pathLine = [&](const std::u16string_view heading, Side& side) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(Q(heading), this);
        label->setFixedWidth(40);
        row->addWidget(label);
        row->addWidget(side.path, 1);
        column->addLayout(row);
    };
    pathLine(caption::WBCopyFrom, m_from);
    pathLine(caption::WBCopyTo, m_to);

    auto* bottom = new QHBoxLayout;
    auto* note = new QLabel(Q(caption::WBCopyNote, japanese), this);
    note->setObjectName(QStringLiteral("NoteLabel"));
    m_closeButton = new QPushButton(Q(caption::WBCopyClose, japanese), this);
    m_closeButton->setObjectName(QStringLiteral("CloseBtn"));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(note, 1);
    bottom->addWidget(m_closeButton);
    column->addLayout(bottom);

    // These connections are made after both sides are built. fillDrives has already moved each
    // drive box from no item to its first item, so that change does not reach driveChosen. The
    // captured Side pointers stay valid because they point at members of this dialog.
    for (Side* side : {&m_from, &m_to}) {
        connect(side->drives, &QComboBox::currentIndexChanged, this,
                [this, side] { driveChosen(*side); });
        connect(side->folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, side] { folderChosen(*side); });
    }
    std::error_code ec;
    const bool previous = std::filesystem::is_directory(previousBooks, ec);
    setFromFolder(previous ? previousBooks : defaultFolder);
    setToFolder(defaultFolder);
}

TWBCopyFrm::~TWBCopyFrm() = default;

// ---------------------------------------------------------------- sides

TWBCopyFrm::Side TWBCopyFrm::buildSide(QWidget* column, const char* suffix) {
    Side side;
    auto name = [suffix](const char* what) {
        return QString::fromLatin1(what) + QString::fromLatin1(suffix);
    };
    side.drives = new QComboBox(column);
    side.drives->setObjectName(name("DriveBox"));
    side.folderModel = new QFileSystemModel(column);
    // The folder model lists only directories, hidden ones included, without "." and ".."; the
    // file model below lists files, hidden and system ones included.
    side.folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    side.folders = new QTreeView(column);
    side.folders->setObjectName(name("FolderTree"));
    side.folders->setModel(side.folderModel);
    side.folders->setHeaderHidden(true);
    // Only the name column stays visible in the folder tree.
    for (int c = 1; c < side.folderModel->columnCount(); ++c)
        side.folders->hideColumn(c);
    side.fileModel = new QFileSystemModel(column);
    side.fileModel->setFilter(QDir::Files | QDir::Hidden | QDir::System);
    side.files = new QListView(column);
    side.files->setObjectName(name("FileList"));
    side.files->setModel(side.fileModel);
    side.files->setSelectionMode(QAbstractItemView::NoSelection);
    // The path label is parented to the dialog rather than the column because pathLine places it
    // in a row below the grid.
    side.path = new TElidedLabel(TElidedLabel::Elide::KeepLastPart, this);
    side.path->setObjectName(name("PathLabel"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(side.drives);
    layout->addWidget(side.folders, 3);
    layout->addWidget(side.files, 2);
    fillDrives(side);
    return side;
}

void TWBCopyFrm::fillDrives(Side& side) {
    // Only valid, ready volumes are listed. Each volume's root path is both the item text and its
    // data, which is what chooseFolder's findData looks up.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            side.drives->addItem(volume.rootPath(), volume.rootPath());
    }
    // The file-system root is put first when no listed volume has it as its root, so the fallback
    // in VolumeRoot always has an item.
    if (side.drives->findData(QDir::rootPath()) < 0)
        side.drives->insertItem(0, QDir::rootPath(), QDir::rootPath());
}

void TWBCopyFrm::chooseFolder(Side& side, const QString& folder) {
    // A volume that exists but was not listed, for example one not ready when the box was filled,
    // is added at the end and selected.
    const QString root = VolumeRoot(folder);
    int drive = side.drives->findData(root);
    if (drive < 0) {
        side.drives->addItem(root, root);
        drive = side.drives->count() - 1;
    }
    // Signals are blocked so that setCurrentIndex does not run driveChosen, which would choose the
    // volume root and replace the folder being chosen here.
    side.drives->blockSignals(true);
    side.drives->setCurrentIndex(drive);
    side.drives->blockSignals(false);
    side.folderModel->setRootPath(root);
    side.folders->setRootIndex(side.folderModel->index(root));
    const QModelIndex index = side.folderModel->index(folder);
    side.folders->setCurrentIndex(index);
    side.folders->scrollTo(index);
    side.folders->expand(index);
    // The tree's choice is the folder even before the model has read it.
    side.path->setText(folder);
    side.fileModel->setRootPath(folder);
    side.files->setRootIndex(side.fileModel->index(folder));
}

// Choosing a drive chooses its root folder. For example, picking "/" shows "/" in the path label
// and lists the files directly under it.
void TWBCopyFrm::driveChosen(Side& side) {
    chooseFolder(side, side.drives->currentData().toString());
}

void TWBCopyFrm::folderChosen(Side& side) {
    const QString folder = side.folderModel->filePath(side.folders->currentIndex());
    // An empty path means no current index in the tree, for example after the model was reset; the
    // side keeps its last chosen folder.
    if (folder.isEmpty())
        return;
    side.path->setText(folder);
    side.fileModel->setRootPath(folder);
    side.files->setRootIndex(side.fileModel->index(folder));
}

void TWBCopyFrm::setFromFolder(const std::filesystem::path& folder) {
    // Relative paths are made absolute against the working directory, then cleaned of ".", ".."
    // and doubled separators, so they compare equal to the model's paths. For example,
    // "books/../x/" with working directory "/w" becomes "/w/x".
    chooseFolder(m_from, QDir::cleanPath(QPath(std::filesystem::absolute(folder))));
}

void TWBCopyFrm::setToFolder(const std::filesystem::path& folder) {
    chooseFolder(m_to, QDir::cleanPath(QPath(std::filesystem::absolute(folder))));
}

// The result is whatever chooseFolder or folderChosen last wrote to the label, not the tree's
// current index.
std::filesystem::path TWBCopyFrm::folderOf(const Side& side) {
    return StdPath(side.path->text());
}

std::filesystem::path TWBCopyFrm::fromFolder() const {
    return folderOf(m_from);
}

std::filesystem::path TWBCopyFrm::toFolder() const {
    return folderOf(m_to);
}

// ---------------------------------------------------------------- copy

void TWBCopyFrm::CopyBtnClick() {
    const FolderCopyResult result = CopyFolderFilesAtomically(fromFolder(), toFolder());
    // List the destination anew: the model watches the folder, but a copy
    // that replaced files of the same name changes no name it shows.
    const QString to = QPath(toFolder());
    // Setting the same root path again would leave the model's listing as it is; passing through
    // an empty root makes it read the folder again.
    m_to.fileModel->setRootPath(QString());
    m_to.fileModel->setRootPath(to);
    m_to.files->setRootIndex(m_to.fileModel->index(to));
    // The To list is read anew even when nothing failed. Without a dialogs service, failures are
    // not shown.
    if (result.failures.empty() || !m_platform.dialogs)
        return;
    std::u16string text(caption::WBCopyFailed.get(m_japanese));
    for (const CopyFailure& failure : result.failures)
        text += u"\r\n" + failure.name + u" (" + Utf8ToUtf16(failure.reason) + u")";
    m_platform.dialogs->messageBox(MessageKind::Warning, text, {});
}

} // namespace miraku
