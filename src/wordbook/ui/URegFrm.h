#pragma once
// The word registration dialog: adds a word to the open word book (at the end
// or before a chosen number) or changes the selected word.
#include "wordbook/QuestionType.h"
#include "wordbook/WordForm.h"

#include <QDialog>
#include <QRect>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace miraku {

class TScriptButton;

class TLang_Tabs;
class TIPA_PAD2;

class TWordBookPage;

class TRegFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Register, Modify };
    TRegFrm(TWordBookPage& page, Mode mode, QWidget* parent = nullptr);
    ~TRegFrm() override;

    /// Register at the end (register mode) or update the selected word.
    void MainBtnClick();
    /// Insert before the number chosen in the position box.
    void InsertBtnClick();
    /// Fill the IPA and kana fields from the Vietnamese field.
    void MirakuBtnClick();
    /// Speaks the Vietnamese field (a second press stops).
    void SpeakBtnClick();
    /// Invert number mode and re-enter the last-entered field.
    void NumSwitch();
    /// The field the dialog's pads type into.
    QWidget* padField() const;
    /// The geometry remembered for the rest of the run (empty before the first close).

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildFields();
    void buildButtons();
    void buildBottom();
    void applyFonts();
    void layoutFields();
    void fillFields();
    void fieldEntered(QWidget* field);
    WordFormFields readFields() const;
    bool validate();
    QWidget* rowWidget(FormRow row) const;
    void finishAdding(int row);

    TWordBookPage& m_page;
    Mode m_mode;
    QuestionType m_type;
    bool m_japanese;
    QWidget* m_lastEntered = nullptr;

    QLineEdit* m_viet = nullptr;      // Edit1
    QLineEdit* m_ipa = nullptr;       // Edit2
    QPlainTextEdit* m_memo = nullptr; // Memo1: question or direction
    QLineEdit* m_kana = nullptr;      // Edit4
    QLineEdit* m_meaning = nullptr;   // Edit3
    QPlainTextEdit* m_note = nullptr; // Memo2
    std::array<QLabel*, 6> m_labels{};
    QLabel* m_fontSizeLabel = nullptr;
    TScriptButton* m_mirakuButton = nullptr;
    QPushButton* m_speakButton = nullptr; // beside the Vietnamese field
    QPushButton* m_mainButton = nullptr;
    QPushButton* m_insertButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QComboBox* m_position = nullptr;
    QFrame* m_separator = nullptr;
    QTabWidget* m_bottom = nullptr;
    TLang_Tabs* m_pads = nullptr;
    QPlainTextEdit* m_hintMemo = nullptr;
    QPlainTextEdit* m_infoMemo = nullptr; // Memo3: the IPA pad's symbol information
    TIPA_PAD2* m_ipaPad = nullptr;
};

} // namespace miraku
