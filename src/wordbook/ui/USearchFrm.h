#pragma once
// The word search dialog: finds a text in one field of every word book of one
// folder of one class room, and from a hit types its Vietnamese into the main
// window's input area or opens the word for editing on the Word Book page.
#include "wordbook/WordSearch.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace miraku {

class IWordBookHost;
class TIPA_PAD3;
class TLang_Tabs;
class TWordBookPage;

/// What the dialog asks of the main window beyond the Word Book page.
struct SearchFrmHooks {
    std::function<void()> closePadPanel;
    std::function<void()> showWordBookPage;
    /// Makes class room n current (its folders and the current folder listed).
    std::function<void(int)> selectClassRoom;
};

class TSearchFrm : public QDialog {
    Q_OBJECT
public:
    /// The pages of PageControl1.
    enum class Page { Results, Keyboard, Ipa };

    TSearchFrm(TWordBookPage& page, SearchFrmHooks hooks, QWidget* parent = nullptr);
    ~TSearchFrm() override;

    /// Searches the chosen folder and shows the results page.
    void SearchBtnClick();
    /// Types the selected hit's Vietnamese into the input area and closes.
    void InputBtnClick();
    /// Opens the selected hit's word for editing and closes.
    void ModifyBtnClick();
    /// Inverts number mode and enters the search field again (F3).
    void NumSwitch();
    /// The hits listed (empty when the list shows none or "- なし -").
    const std::vector<SearchHit>& hits() const { return m_hits; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildTopStrip();
    void buildPages();
    void buildBottomStrip();
    QPlainTextEdit* sideMemo(QWidget* parent, const char* name);
    void FieldBoxChange();
    void Edit1Enter();
    void ListView1Click();
    int chosenField() const;
    int chosenFolder() const;
    int chosenClassRoom() const;
    const SearchHit* selectedHit() const;
    void showPage(Page page);

    TWordBookPage& m_page;
    IWordBookHost& m_host;
    SearchFrmHooks m_hooks;
    bool m_japanese;
    std::vector<SearchHit> m_hits;

    QComboBox* m_fieldBox = nullptr; // ComboBox1
    QLineEdit* m_edit = nullptr;     // Edit1
    QPushButton* m_searchButton = nullptr;
    std::array<QRadioButton*, 3> m_folderRadios{};
    QComboBox* m_classRoomBox = nullptr; // ComboBox2
    QTabWidget* m_pages = nullptr;       // PageControl1
    QTreeWidget* m_list = nullptr;       // ListView1
    TLang_Tabs* m_pads = nullptr;
    QPlainTextEdit* m_hintMemo = nullptr;
    TIPA_PAD3* m_ipaPad = nullptr;
    QPlainTextEdit* m_infoMemo = nullptr; // Memo1
    QPushButton* m_inputButton = nullptr;
    QPushButton* m_modifyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace miraku
