#pragma once
// The candidate editor tool: edits a candidate file (which symbols each
// trigger key of the IPA pad offers) and a data file (the names and meanings
// of the symbols) of the table folder; "Reflect" makes the main window read
// the saved files again.
#include "input/CandidateEditor.h"
#include "lib/Caption.h"
#include "lib/Geometry.h"
#include "platform/Platform.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace miraku {

class TScriptButton;

/// What the editor needs of the main window.
struct TTableToolHost {
    std::filesystem::path tableFolder;
    IDialogs* dialogs = nullptr;
    bool japanese = true;
    std::u16string ipaFont;
    std::function<Point()> messageBoxPosition;
    std::function<void()> restoreStartLayout;
    std::function<void()> switchToVietnameseLayout;
    /// Reloads the main window's IPA pad and phonetic table.
    std::function<void()> reflect;
};

class TTableFrm : public QDialog {
    Q_OBJECT
public:
    explicit TTableFrm(TTableToolHost host, QWidget* parent = nullptr);

    // The top strip.
    void OpenDataClick();      // Button1
    void OpenCandidateClick(); // Button11
    void SaveDataClick();      // Button8
    void SaveCandidateClick(); // Button9
    void ReflectClick();       // Button12
    // The candidate page.
    void SelectTrigger(int key);
    void RegisterClick(); // Button2
    // The data page.
    void AddClick();    // Button3
    void InsertClick(); // Button4
    void ModifyClick(); // Button5
    void DelClick();    // Button6
    void MoveClick();   // Button7

    const input::DataRows& rows() const { return m_rows; }
    const input::CandidateTexts& candidateTexts() const { return m_texts; }
    int focusedSlot() const { return m_focusedSlot; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QLineEdit* number = nullptr;
        TScriptButton* button = nullptr;
        QLineEdit* code = nullptr;
    };
    QWidget* buildTopStrip();
    QWidget* buildCandidatePage();
    QWidget* buildDataPage();
    QWidget* buildDataFields(bool modify);
    void buildList();

    // Messages.
    MessageButton say(MessageKind kind, const std::u16string& text);
    MessageButton say(MessageKind kind, const Caption& text);
    QString tr2(const Caption& caption) const;

    // Files.
    std::optional<std::filesystem::path> tableFile(const QLineEdit* nameField);
    void loadData(const std::filesystem::path& file);
    void loadCandidates(const std::filesystem::path& file);
    bool saveData();
    bool saveCandidates();
    bool writeFile(const std::filesystem::path& file, std::u16string_view text);
    void showGuidance();

    // Candidate page.
    void paintTrigger(int key);
    void emptySlot(int slot);
    void markSlot(int slot);
    void updateSlot(int slot);
    void putRowIntoSlot(int row);
    void clearSlotBoxes();

    // Data page and list.
    void refreshList();
    void refillNumberLists();
    void selectRow(int index);
    int selectedRow() const;
    void rowSelectionChanged();
    void rowDoubleClicked(int row);
    void previewCode(QLineEdit* code, TScriptButton* preview);
    void findPreviewed();
    std::optional<input::DataRow> rowFromFields(bool modify);
    std::optional<int> modifyNumber();
    void afterDataChange(bool modify, int selectIndex);
    void clearFields(bool modify);

    TTableToolHost m_host;
    bool m_jp;
    input::DataRows m_rows;
    int m_lineCount = 0;
    input::CandidateTexts m_texts;
    std::array<int, input::kTriggerCount> m_triggerColour{}; // 0 gray, 1 blue, 2 black
    int m_trigger = -1;
    int m_focusedSlot = -1;
    bool m_dataOpened = false;
    bool m_candidatesOpened = false;

    QLineEdit* m_dataName = nullptr;      // Edit1
    QLineEdit* m_candidateName = nullptr; // Edit2
    QTabWidget* m_pages = nullptr;
    std::array<TScriptButton*, input::kTriggerCount> m_triggers{};
    std::array<Slot, input::kSlotCount> m_slots{};
    std::vector<QLabel*> m_guidance;
    // Data pages: code, then English/Japanese name and meaning; [0] new, [1] modify.
    std::array<QLineEdit*, 2> m_code{};
    std::array<std::array<QLineEdit*, 4>, 2> m_texts4{};
    std::array<TScriptButton*, 2> m_preview{};
    std::array<QComboBox*, 2> m_numberList{};
    QLineEdit* m_number = nullptr; // Edit3
    QPushButton* m_add = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_del = nullptr;
    QPushButton* m_move = nullptr;
    QTableWidget* m_list = nullptr; // ListView1
    QLabel* m_status = nullptr;
    QPushButton* m_openData = nullptr;
};

} // namespace miraku
