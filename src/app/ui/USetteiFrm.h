#pragma once
// The settings dialog: fonts, interface language, class-room and folder
// names, a full reset and the default phonetic files. Only the font page waits
// for OK; every other page acts at once through its own button.
#include "app/DataFolders.h"
#include "app/Settings.h"
#include "controls/CaptionList.h"
#include "platform/Platform.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QRadioButton;
class QTabWidget;

namespace miraku {

/// What the settings dialog asks of the main window.
class ISetteiHost {
public:
    virtual ~ISetteiHost() = default;
    virtual Settings& settings() = 0;
    virtual const DataFolders& folders() const = 0;
    virtual const Platform& platform() const = 0;
    virtual Point messageBoxPosition() const = 0;
    virtual void SwitchToVietnameseLayout() = 0;
    virtual void RestoreStartLayout() = 0;
    /// Shows changed fonts: the one-line area takes its font, the word list
    /// forgets its fitted sizes and repaints.
    virtual void applyFonts(const FontOptions& fonts) = 0;
    /// Switches the interface language when it differs (the language step),
    /// then in every case resets the class-room names to the language's
    /// defaults and refreshes the texts that depend on them.
    virtual void changeLanguage(bool japanese) = 0;
    /// The six class-room names take effect on the Class Selection buttons.
    virtual void applyClassRoomNames(const std::array<std::u16string, 6>& names) = 0;
    /// The three folder names take effect on the folder buttons.
    virtual void applyFolderNames(const std::array<std::u16string, 3>& names, bool custom) = 0;
    /// Ends the program without writing the settings file.
    virtual void quitWithoutSaving() = 0;
    /// Reads the phonetic data and candidate files again.
    virtual void reloadPhoneticFiles() = 0;
};

class TSetteiFrm : public QDialog {
    Q_OBJECT
public:
    TSetteiFrm(ISetteiHost& host, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool japanese() const { return m_host.settings().JpLocalFlg; }
    void captioned(QWidget* widget, const Caption& caption);
    void addInitApplyRow(QWidget* page, QVBoxLayout* column, const char* prefix,
                         void (TSetteiFrm::*init)(), void (TSetteiFrm::*apply)());
    QWidget* buildFontPage();
    QWidget* buildLanguagePage();
    QWidget* buildClassRoomPage();
    QWidget* buildFolderPage();
    QWidget* buildResetPage();
    void applyLanguage();
    MessageButton message(MessageKind kind, const std::u16string& text);

    void OKBtnClick();
    void ChangeBtnClick();
    void ClassInitClick();
    void ClassApplyClick();
    void FolderCustomClick();
    void FolderInitClick();
    void FolderApplyClick();
    void ResetBtnClick();
    void RestoreBtnClick();

    ISetteiHost& m_host;
    TCaptionList m_captions;
    QTabWidget* m_pages = nullptr;
    QFontComboBox* m_ipaFont = nullptr;
    QComboBox* m_ipaSize = nullptr;
    QFontComboBox* m_jpFont = nullptr;
    QFontComboBox* m_engFont = nullptr;
    /// The families the font boxes showed when the dialog opened: a name is
    /// stored only when the user chose another, not when the box merely shows
    /// the installed substitute of a missing font.
    std::array<QString, 3> m_shownFamilies;
    QRadioButton* m_jpRadio = nullptr;
    QRadioButton* m_enRadio = nullptr;
    std::array<QLineEdit*, 6> m_classEdits{};
    QRadioButton* m_noCustom = nullptr;
    QRadioButton* m_custom = nullptr;
    std::array<QLineEdit*, 3> m_folderEdits{};
    QPushButton* m_cancel = nullptr;
};

} // namespace miraku
