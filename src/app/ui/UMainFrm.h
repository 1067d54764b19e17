#pragma once
// The main window: the hub of every command, owner of the settings and of the
// two text areas the user types into.
#include "app/Captions.h"
#include "app/DataFolders.h"
#include "app/Settings.h"
#include "input/PhoneticData.h"
#include "platform/Platform.h"
#include "transfer/CodeChecker.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordBookHost.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableView;
class QTextEdit;
class QTimer;
class QTranslator;
class QToolButton;

class TLang_Tabs;

namespace miraku {

class TCollapsePanel;

class TMainFrm : public QMainWindow, public IWordBookHost {
    Q_OBJECT
public:
    /// Runs the creation steps: Start values, first-run installation, the
    /// settings file, the interface language.
    TMainFrm(const Platform& platform, const DataFolders& folders, QWidget* parent = nullptr);
    ~TMainFrm() override;

    Settings& settings() override { return m_settings; }
    const DataFolders& folders() const override { return m_folders; }
    const Platform& platform() const override { return m_platform; }
    bool japanese() const { return m_settings.JpLocalFlg; }
    bool numberMode() const override { return m_numberMode; }
    /// Whether the pad panel has finished sliding open.
    bool padPanelOpen() const { return m_padOpen; }

    /// Top-left corner for message boxes centred on this window.
    Point messageBoxPosition() const override;
    void SwitchToVietnameseLayout() override;
    void RestoreStartLayout() override;
    QPlainTextEdit* inputArea() override { return m_input; }
    QLineEdit* oneLineArea() override { return m_pronunciation; }
    void toggleNumberMode() override { NumSwitchExecute(); }
    void StopWordCall() override;
    void showTitleStatus(const QString& text) override;
    void showFolderStatus(const QString& text) override;
    TWordBookPage* wordBookPage() const { return m_wordBookPage; }
    /// Re-captions the whole window in the current language and resets its
    /// visual state (both text areas are emptied). The folder display names
    /// return to the language's defaults unless `keepFolderNames`.
    void applyLanguage(bool keepFolderNames = false);
    /// Makes the current class room effective: its folders, the current
    /// folder's button and word books.
    void ApplyClassRoom();
    /// The word-book folder whose books are listed; empty when none is chosen.
    const std::filesystem::path& currentBookFolder() const {
        return m_wordBookPage->currentBookFolder();
    }
    /// Opens word `index` for editing as soon as the word list holds
    /// `wordCount` words (the training's Call).
    void startWordCall(int wordCount, int index);
    /// When set, closing does not write the settings file.
    void setSaveSettingsOnClose(bool save) { m_saveSettingsOnClose = save; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Setter = std::function<void(const QString&)>;

    // Building the window.
    void createActions();
    void buildMenus();
    QWidget* buildToolbar();
    QWidget* buildUpperArea();
    QWidget* buildPadPanel();
    QWidget* buildOptionColumn();
    void buildPages();
    QWidget* buildWordBookPage();
    TLang_Tabs* buildTypingPads(QWidget* page);
    void layoutTypingPads();
    void PadButtonClick();
    void NobiTimerTimer();
    void buildStatusBar();
    /// An action of the window; commands not built yet get no handler.
    QAction* makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                        std::function<void()> handler = {});
    QAction* makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                        void (TMainFrm::*slot)());
    TCollapsePanel* makePanel(const char* name, const Caption* caption);
    QCheckBox* makeCheck(const char* name, const Caption& caption, TCollapsePanel* panel);
    QLabel* makeNote(const Caption& caption, TCollapsePanel* panel);
    /// Registers a text the language step keeps in the current language.
    void captioned(const Caption& caption, Setter setter);

    // Showing and closing.
    void placeOnFirstShow();
    void applyOptionStates();
    void collectSettingsForClose();
    void setUnderStretch(bool stretch);
    void updateOptionColumn();
    void refreshTransferIndicator();
    void refreshFolderButtons();
    void refreshClassHeading();

    // Command handlers.
    void followLanguageInQtTexts(bool japanese);
    void refreshInputFont();
    void FontNameChange(const QFont& font);
    void FontSizeChange(const QString& text);
    void GetPhonExecute();
    void SpeedButton8Click();
    /// Tools, Code Checker 16 / 10: the input area's code units in a message box.
    void ShowCodes(CodeBase base);
    /// Reads the phonetic table from the table folder; a broken file is reported.
    void loadPhoneticData();
    void Button4Click();
    void Button3Click();
    void refreshPronunciationFont();
    void refreshPhonButtonColour();
    void CallTimerTimer();
    void ClassOKClick();
    void ExitExecute();
    void ClearAreaExecute();
    void NumSwitchExecute();
    void HelpExecute();
    void VersionExecute();
    void DispProClick();
    void ResetUnderClick();
    void UnderStretchClick();
    void MemoFocused();
    void Edit2Focused();
    void editCommand(void (QPlainTextEdit::*memoOp)(), void (QLineEdit::*lineOp)());
    void updateEditItems();

    Platform m_platform;
    DataFolders m_folders;
    Settings m_settings;
    std::u16string m_startLayout;
    bool m_numberMode = false;
    bool m_saveSettingsOnClose = true;
    bool m_shown = false;
    int m_transferMode = 0;
    std::vector<std::pair<const Caption*, Setter>> m_captions;
    std::unique_ptr<QTranslator> m_qtTranslator; // Qt's own texts in Japanese

    // Actions of the command table.
    QAction* m_exit = nullptr;
    QAction* m_clearArea = nullptr;
    QAction* m_numSwitch = nullptr;
    QAction* m_regWord = nullptr;
    QAction* m_modWord = nullptr;
    QAction* m_sachWord = nullptr;
    QAction* m_getPhon = nullptr;
    QAction* m_resCall = nullptr;
    QAction* m_transferTxt = nullptr;
    QAction* m_editUndo = nullptr;
    QAction* m_editCut = nullptr;
    QAction* m_editCopy = nullptr;
    QAction* m_editPaste = nullptr;
    QAction* m_editDelete = nullptr;
    QAction* m_editSelectAll = nullptr;
    QAction* m_dispPro = nullptr;
    std::vector<QAction*> m_transferModeItems;

    // Regions.
    QLineEdit* m_pronunciation = nullptr; // Edit2
    QPlainTextEdit* m_input = nullptr;    // Memo1
    QTextEdit* m_richBuffer = nullptr;    // RichBuffer
    QWidget* m_padPanel = nullptr;
    QTabWidget* m_padPages = nullptr;
    TLang_Tabs* m_panelPads = nullptr;  // Vietnamese page of the pad panel
    TLang_Tabs* m_typingPads = nullptr; // the Typing page's pads
    QTimer* m_nobiTimer = nullptr;      // slides the pad panel
    QTimer* m_callTimer = nullptr;      // waits for a called word's book
    int m_callCount = 0;
    int m_callIndex = -1;
    bool m_padOpen = false;
    bool m_padOpening = false;
    QPlainTextEdit* m_padMemo = nullptr;
    QWidget* m_optionColumn = nullptr;
    QScrollArea* m_optionScroller = nullptr; // holds the option column
    std::vector<TCollapsePanel*> m_panels;
    QSplitter* m_splitter = nullptr;
    QWidget* m_upperArea = nullptr;
    QTabWidget* m_pages = nullptr; // PageControl1
    QPlainTextEdit* m_hintMemo = nullptr;
    TWordBookPage* m_wordBookPage = nullptr;
    WordBookActions m_wbActions;
    PhoneticTable m_phonetics;
    QLabel* m_sizeStatus = nullptr;
    QLabel* m_infoStatus = nullptr;
    QToolButton* m_kanaButton = nullptr; // SpeedButton8
    QToolButton* m_phonButton = nullptr;
    QLabel* m_destLamp = nullptr;
    QCheckBox* m_autoPaste = nullptr;
    QLabel* m_transferSource = nullptr;
    QLineEdit* m_transferForm = nullptr;
    QFontComboBox* m_fontName = nullptr;
    QComboBox* m_fontSize = nullptr;
    QMenu* m_memoMenu = nullptr;

    // Option panel controls.
    std::vector<QRadioButton*> m_classRadios;
    QCheckBox* m_slowPaste = nullptr;
    QCheckBox* m_transClear = nullptr;
    QCheckBox* m_south = nullptr;
    std::vector<QRadioButton*> m_svRadios;
    QCheckBox* m_phoneticFull = nullptr;
    std::vector<QRadioButton*> m_memorisation;
    QCheckBox* m_lastVisible = nullptr;
    QCheckBox* m_resetInput = nullptr;
    QCheckBox* m_regClear = nullptr;
    QCheckBox* m_smallFont = nullptr;
    QCheckBox* m_underStretch = nullptr;
    QPushButton* m_padButton = nullptr;
};

} // namespace miraku
