#pragma once
// The word-book copy tool: copies every file of one folder into another,
// overwriting files of the same name. Each side chains a drive box, a folder
// tree and the folder's file list.
#include "platform/Platform.h"

#include <QDialog>
#include <filesystem>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

namespace miraku {

class TElidedLabel;

class TWBCopyFrm : public QDialog {
    Q_OBJECT
public:
    /// One column: drive box, folder tree and file list.
    struct Side {
        QComboBox* drives = nullptr;
        QFileSystemModel* folderModel = nullptr;
        QTreeView* folders = nullptr;
        QFileSystemModel* fileModel = nullptr;
        QListView* files = nullptr;
        TElidedLabel* path = nullptr;
    };

    /// `previousBooks` is the previous edition's word-book folder: the From
    /// side starts there when it exists; otherwise both sides start at
    /// `defaultFolder`.
    TWBCopyFrm(const std::filesystem::path& previousBooks,
               const std::filesystem::path& defaultFolder, bool japanese, const Platform& platform,
               QWidget* parent = nullptr);
    ~TWBCopyFrm() override;

    /// The folder chosen on each side (full path).
    std::filesystem::path fromFolder() const;
    std::filesystem::path toFolder() const;
    /// Chooses a folder on one side: its drive, the folder in the tree, its files.
    void setFromFolder(const std::filesystem::path& folder);
    void setToFolder(const std::filesystem::path& folder);
    const Side& fromSide() const { return m_from; }
    const Side& toSide() const { return m_to; }

    /// Copies the From folder's files into the To folder, then lists the To
    /// folder anew; files that could not be copied are named in a warning.
    void CopyBtnClick();

private:
    Side buildSide(QWidget* column, const char* suffix);
    void fillDrives(Side& side);
    void chooseFolder(Side& side, const QString& folder);
    void driveChosen(Side& side);
    void folderChosen(Side& side);
    static std::filesystem::path folderOf(const Side& side);

    bool m_japanese;
    Platform m_platform;
    Side m_from;
    Side m_to;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace miraku
