#pragma once
// The main window: the hub that owns the settings and the two text areas the
// user types into, and wires the parts together (toolbar, transfer bar, option
// column, pad panel, pages, status bar). Each part sees the window only through
// the options it owns and a narrow host interface.
#include "app/DataFolders.h"
#include "app/Settings.h"
#include "app/ui/EditorArea.h"
#include "app/ui/USetteiFrm.h"
#include "controls/CaptionList.h"
#include "input/PhoneticData.h"
#include "platform/KeyboardLayouts.h"
#include "platform/Platform.h"
#include "training/ui/TrainingHost.h"
#include "transfer/CodeChecker.h"
#include "wordbook/ui/UWordBookPage.h"
#include "wordbook/ui/WordBookHost.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTimer;
class QTranslator;
class QToolButton;

namespace miraku {

class TOptionColumn;
class TPadPanel;
class TTrainingPage;
class TTextFileCommands;
class TTransferBar;
class TTransferController;
class TTypingPage;
class TWordCall;
class TSpeaker;

/// The pages of the lower page control, in tab order.
enum class Page { Typing, WordBook, Training };

class TMainFrm : public QMainWindow,
                 public IWordBookHost,
                 public ISetteiHost,
                 public ITrainingHost,
                 public input::IIpaPadSource {
    Q_OBJECT
public:
    /// Runs the creation steps: Start values, first-run installation, the
    /// settings file, the interface language.
    TMainFrm(const Platform& platform, const DataFolders& folders, QWidget* parent = nullptr);
    ~TMainFrm() override;

    Settings& settings() override { return m_settings; }
    const DataFolders& folders() const override { return m_folders; }
    bool numberMode() const override { return m_numberMode; }
    /// Whether the pad panel has finished sliding open.
    bool padPanelOpen() const;
    Page currentPage() const;
    /// The phonetic table read from the table folder.
    const PhoneticTable& phonetics() const { return m_phonetics; }

    // The Word Book page's host.
    WordBookOptions& wordBookOptions() override { return m_settings; }
    const PronunciationOptions& pronunciationOptions() const override { return m_settings; }
    const FontOptions& fontOptions() const override { return m_settings; }
    bool japanese() const override { return m_settings.JpLocalFlg; }
    std::filesystem::path wordBookFolder(int classRoom, int kind) const override;
    const Platform& platform() const override { return m_platform; }
    /// Top-left corner for message boxes centred on this window.
    Point messageBoxPosition() const override;
    void SwitchToVietnameseLayout() override;
    void RestoreStartLayout() override;
    IInputArea& inputArea() override { return *m_inputArea; }
    IInputArea& oneLineArea() override { return *m_oneLineArea; }
    void toggleNumberMode() override { NumSwitchExecute(); }
    void StopWordCall() override;
    void showTitleStatus(const QString& text) override;
    void showFolderStatus(const QString& text) override;
    const input::IIpaPadSource& ipaPadSource() const override { return *this; }

    // What the IPA pads read.
    std::filesystem::path tableFolder() const override { return m_folders.table; }
    bool ipaFullSet() const override { return m_settings.IPAFullFlg; }
    const PhoneticTable& phoneticTable() const override { return m_phonetics; }
    std::u16string ipaFont() const override { return m_settings.UsrIPAFont; }
    /// The candidate editor's "Reflect": the main window's IPA pad reloads its
    /// candidates and the phonetic table is read again.
    void ReflectPhoneticFiles();
    void speakVietnamese(const std::u16string& text) override;
    TSpeaker* speaker() const { return m_speaker; }

    // The Training page's host (the services shared with the Word Book page above).
    TrainingOptions& trainingOptions() override { return m_settings; }
    int resultMode() const override { return m_settings.TRSmode; }
    std::filesystem::path trainingFolder() const override { return currentBookFolder(); }
    bool capsLockOn() override { return m_layouts.capsLockOn(); }
    void trainingBookChosen() override;
    int trainingPageHeight() const override;
    bool growTrainingPage(int by) override;
    void setTrainingCurtain(CurtainStage stage, int pageHeight) override;
    void answerFocused() override { MemoFocused(); }
    void callTrainingWord(const std::u16string& fileName, int index) override;
    void showTrainingStatus(const QString& text) override { showFolderStatus(text); }

    TWordBookPage* wordBookPage() const { return m_wordBookPage; }
    TTrainingPage* trainingPage() const { return m_trainingPage; }
    /// Re-captions the whole window in the current language and resets its
    /// visual state (both text areas are emptied). The folder display names
    /// return to the language's defaults unless `keepFolderNames`.
    void applyLanguage(bool keepFolderNames = false);
    /// Every part re-reads the options it owns (fonts, readings, page and
    /// column options), so that changed settings take effect.
    void applySettings();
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
    /// What the first showing leaves until its first frame is drawn (the
    /// current folder's book list), done now if not done yet.
    void finishStart();
    /// When set, closing does not write the settings file.
    void setSaveSettingsOnClose(bool save) { m_saveSettingsOnClose = save; }

    // The settings dialog's host.
    void applyFonts(const FontOptions& fonts) override;
    void changeLanguage(bool japanese) override;
    void applyClassRoomNames(const std::array<std::u16string, 6>& names) override;
    void applyFolderNames(const std::array<std::u16string, 3>& names, bool custom) override;
    void quitWithoutSaving() override;
    void reloadPhoneticFiles() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void createActions();
    void buildMenus();
    QWidget* buildToolbar();
    QWidget* buildUpperArea();
    void buildPadPanel(QWidget* parent);
    void buildOptionColumn(QWidget* parent);
    void buildPages();
    void buildStatusBar();
    /// An action of the window; commands not built yet get no handler.
    QAction* makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                        std::function<void()> handler = {});
    QAction* makeAction(const char* name, const Caption* caption, const QKeySequence& key,
                        void (TMainFrm::*slot)());

    // Showing and closing.
    void placeOnFirstShow();
    void collectSettingsForClose();
    void setUnderStretch(bool stretch);
    /// Which of the two areas takes a change of the window's height.
    void setStretchLayout(bool stretch);
    /// The input area, the one-line area and the option panels.
    void setInputPanelsVisible(bool visible);
    void refreshFolderNames(bool keepCustomNames);
    void PageChanged(Page page);
    void layoutTypingPads();

    // Command handlers.
    void followLanguageInQtTexts(bool japanese);
    void refreshInputFont();
    void FontNameChange(const QFont& font);
    void FontSizeChange(const QString& text);
    void GetPhonExecute();
    void SpeedButton8Click();
    /// Speak (Ctrl+Shift+S): the input area's selection, else its whole text.
    void SpeakExecute();
    /// Tools, Code Checker 16 / 10: the input area's code units in a message box.
    void ShowCodes(CodeBase base);
    void TableToolExecute();
    /// A conversion error of a candidate file, told to the user.
    void reportCandidateError(const QString& error);
    /// Reads the phonetic table from the table folder; a broken file is reported.
    void loadPhoneticData();
    void refreshPronunciationFont();
    void refreshPhonButtonColour();
    void MemorisationChanged();
    void PadButtonClick();
    void ExitExecute();
    void ClearAreaExecute();
    void NumSwitchExecute();
    void SachWordExecute();
    void WBCopyToolExecute();
    void HelpExecute();
    void VersionExecute();
    void SetteiExecute();
    void DispProClick();
    void ResetUnderClick();
    void UnderStretchClick(bool on);
    void MemoFocused();
    void Edit2Focused();
    void editCommand(void (QPlainTextEdit::*memoOp)(), void (QLineEdit::*lineOp)());
    void updateEditItems();

    Platform m_platform;
    DataFolders m_folders;
    Settings m_settings;
    KeyboardLayouts m_layouts;
    bool m_numberMode = false;
    bool m_saveSettingsOnClose = true;
    bool m_shown = false;
    bool m_startPending = false; ///< the first frame has work waiting: finishStart()
    TCaptionList m_captions;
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
    QAction* m_editUndo = nullptr;
    QAction* m_editCut = nullptr;
    QAction* m_editCopy = nullptr;
    QAction* m_editPaste = nullptr;
    QAction* m_editDelete = nullptr;
    QAction* m_editSelectAll = nullptr;
    QAction* m_dispPro = nullptr;
    QAction* m_speak = nullptr;
    TSpeaker* m_speaker = nullptr;

    // The two text areas and what the pages see of them.
    QLineEdit* m_pronunciation = nullptr; // Edit2
    QPlainTextEdit* m_input = nullptr;    // Memo1
    QTextEdit* m_richBuffer = nullptr;    // RichBuffer
    std::unique_ptr<TMemoArea> m_inputArea;
    std::unique_ptr<TLineArea> m_oneLineArea;
    PhoneticTable m_phonetics;
    QMenu* m_memoMenu = nullptr;

    // Parts.
    TTransferController* m_transfer = nullptr;
    TTransferBar* m_transferBar = nullptr;
    TTextFileCommands* m_textFiles = nullptr;
    TPadPanel* m_padPanel = nullptr;
    TOptionColumn* m_optionColumn = nullptr;
    QTabWidget* m_pages = nullptr; // PageControl1
    TTypingPage* m_typingPage = nullptr;
    TWordBookPage* m_wordBookPage = nullptr;
    TTrainingPage* m_trainingPage = nullptr;
    WordBookActions m_wbActions;

    // Toolbar, layout and status bar.
    QToolButton* m_kanaButton = nullptr; // SpeedButton8
    QToolButton* m_phonButton = nullptr;
    QFontComboBox* m_fontName = nullptr;
    QComboBox* m_fontSize = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_upperArea = nullptr;
    QLabel* m_sizeStatus = nullptr;
    QLabel* m_infoStatus = nullptr;

    TWordCall* m_wordCall = nullptr; // the training's Call
    Page m_shownPage = Page::Typing;
};

} // namespace miraku
