#pragma once
// The Word Book page: the open word book's words (ListView1) on the left, the
// word-book menu panel with the folder buttons, the direction switch and the
// current folder's word books (ListView2) on the right.
#include "lib/Caption.h"
#include "platform/Platform.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordList.h"
#include "wordbook/ui/WordBookHost.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QToolButton;

namespace miraku {

class TBookListModel;
class TWordListModel;

/// The main window's word-book actions; the page runs and enables them.
struct WordBookActions {
    QAction* newWB = nullptr;
    QAction* openWB = nullptr;
    QAction* initWB = nullptr;
    QAction* changeProp = nullptr;
    QAction* closeWB = nullptr;
    QAction* delWB = nullptr;
    QAction* regWord = nullptr;
    QAction* modWord = nullptr;
    QAction* moveWord = nullptr;
    QAction* delWord = nullptr;
    QAction* speakWord = nullptr; ///< the word list's "Speak"
    QAction* exportWB = nullptr;
    QAction* importWB = nullptr;
};

/// What the word-book dialogs remember from one opening to the next in this run.
struct WordDialogMemory {
    QRect regGeometry;   ///< the word dialog's last geometry
    int newBookType = 0; ///< the question type chosen last for a new book
};

class TWordBookPage : public QWidget {
    Q_OBJECT
public:
    TWordBookPage(IWordBookHost& host, QWidget* parent = nullptr);
    ~TWordBookPage() override;

    /// Connects the actions to the page and their context menus to the lists.
    void bindActions(const WordBookActions& actions);
    /// Captions of the page in the current interface language; list fonts.
    void applyLanguage();
    /// The saved column widths, direction switch and list options.
    void applyOptionStates();
    /// Writes the word list's column widths into the settings.
    void storeColumnWidths();

    // Folders.
    /// Shows the folders' display names on the folder buttons.
    void setFolderNames(const std::array<std::u16string, 3>& names);
    /// Puts the folder button `kind` down and lists that folder's books.
    void SelectFolder(int kind);
    /// No folder current: no button down, nothing listed.
    void ClearFolder();
    /// Whether the folder button `kind` is down.
    bool folderDown(int kind) const;
    const std::filesystem::path& currentBookFolder() const { return m_currentFolder; }

    // Lists.
    void RefreshBookList();
    /// From now on the book list is read only when finishBookList() is called
    /// (the window's first frame would otherwise wait for a folder of large
    /// books); anything that needs the list's rows finishes it first.
    void putOffBookList();
    /// Reads the book list that was put off, if any; then lists at once again.
    void finishBookList();
    void ShowFolderStatus();
    void UpdateBookCount(const std::u16string& fileName);
    /// Select the first row of that file name or title and open it; false when none.
    bool SelectBookByFile(const std::u16string& fileName, bool jump = false);
    bool SelectBookByTitle(const std::u16string& title, bool jump = false);
    void InitWB();
    void OpenWB();
    void CloseWB();
    /// Opens the book of that title (or file name) and word N for editing.
    bool EditWordOfBook(const std::u16string& key, bool byTitle, int wordNo);
    /// Forgets the word list's fitted font sizes and repaints it.
    void ResetFontCache();

    // Menu panel.
    bool menuPanelOpen() const { return m_panelOpen && !m_sliding; }
    /// Starts the slide that opens (or collapses) the menu panel.
    void DoorBtnClick();
    void OpenMenuPanel();

    // Services for the word dialogs.
    IWordBookHost& host() { return m_host; }
    WordDialogMemory& dialogMemory() { return m_dialogMemory; }
    WordBook& book() { return m_book; }
    QuestionType questionType() const;
    bool japanese() const;
    /// The selected word's row, if any.
    std::optional<int> selectedRow() const;
    /// Selects and shows a word, like a click on it.
    void selectWord(int row);
    /// No word selected: the word actions are disabled.
    void clearWordSelection();
    void focusWordList();
    /// Changes the open book and saves it at once; when the save fails the
    /// user is told and the book and the list stay as they were.
    bool applyChange(const std::function<void(WordBook&)>& change);
    /// Re-reads the open book from its file and shows it.
    void ReloadWB();
    /// A message box over the main window.
    MessageButton message(MessageKind kind, const std::u16string& text);

    // Word-book options (the main window's check boxes).
    void SmallFontClick(bool on);
    void LastVisibleClick(bool on);
    void ResetInputClick(bool on);
    void RegClearClick(bool on);

    // Actions.
    void NewWBExecute();
    void ChangePropExecute();
    void DelWBExecute();
    void RegWordExecute();
    void ModWordExecute();
    void MoveWordExecute();
    void DelWordExecute();
    /// Speaks the selected word's Vietnamese.
    void SpeakWordExecute();
    /// The open book's words to a TSV or CSV file chosen in a file dialog.
    void ExportWBExecute();
    /// A TSV or CSV file chosen in a file dialog becomes a new word book in
    /// the current folder.
    void ImportWBExecute();

private:
    using Setter = std::function<void(const QString&)>;
    void captioned(const Caption& caption, Setter setter);
    QWidget* buildMenuPanel();
    void buildWordList();
    void buildBookList();
    void BookRowClick(bool jump);
    bool selectBookWhere(const std::function<bool(const BookRow&)>& match, bool jump);
    void showOpenedBook();
    void refreshWordView();
    void updateWordActions();
    void ListView1ColumnClick(int column);
    void ListView2ColumnClick(int column);
    void ListView1DblClick();
    void DirectionClick(bool fj);
    void DoorTimerTimer();
    void FolderButtonClick(int kind);
    void applyRowHeights();
    QFont listFont(ListFont kind);
    std::optional<std::u16string> selectedBookFile() const;
    void showPanelControls(bool show);

    IWordBookHost& m_host;
    WordDialogMemory m_dialogMemory;
    WordBook m_book;
    std::filesystem::path m_currentFolder;
    WordBookActions m_actions;
    std::vector<std::pair<const Caption*, Setter>> m_captions;
    std::array<int, kWordListColumns> m_sortDirection{1, 1, 1, 1, 1, 1, 1};
    std::array<int, 4> m_fontSizes{}; ///< 0 = not fitted yet

    TWordListModel* m_wordModel = nullptr;
    TBookListModel* m_bookModel = nullptr;
    bool m_bookListPutOff = false;    ///< see putOffBookList()
    bool m_bookListPending = false;   ///< a listing waits for finishBookList()
    QTableView* m_wordList = nullptr; // ListView1
    QTableView* m_bookList = nullptr; // ListView2
    QWidget* m_menuPanel = nullptr;
    QLabel* m_menuLabel = nullptr;
    QPushButton* m_newButton = nullptr;
    QToolButton* m_doorButton = nullptr;
    QButtonGroup* m_folderGroup = nullptr;
    QRadioButton* m_fjRadio = nullptr;
    QRadioButton* m_jfRadio = nullptr;
    QCheckBox* m_collapseCheck = nullptr;
    QTimer* m_doorTimer = nullptr;
    bool m_panelOpen = true;
    bool m_sliding = false;
    bool m_titleShown = false; ///< the first status panel shows the open book's title
};

} // namespace miraku
