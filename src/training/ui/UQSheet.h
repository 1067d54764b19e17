#pragma once
// The question sheet: the meaning, the second text (hint, question sentence or
// direction), the answer field with the keyboard pad below it, and after a
// judging the correct answer, the word's note and the Call button.
#include "lib/FontOptions.h"
#include "training/Judging.h"
#include "training/SheetLayout.h"
#include "training/TrainingBook.h"
#include "training/TrainingOptions.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace miraku {

class TLang_Tabs;

class TQSheet : public QWidget {
    Q_OBJECT
public:
    TQSheet(const FontOptions& fonts, TrainingOptions& options, QWidget* parent = nullptr);

    /// Captions, read-only fields and the direction lines for a book's question type.
    void SetupSheet(bool japanese, SheetKind kind);
    /// Fits sizes and fonts to the sheet's size and the main window's height.
    void LayoutSheet();
    /// Puts word `index` on the sheet.
    void ShowQuestion(int index, const TrainingWord& word);
    /// After a judging: the correct answer, its mistaken syllables coloured,
    /// and the bottom pages of a judged question.
    void ShowJudged(const Judgement& judgement, const std::vector<SyllableCheck>& checks);

    QString answerText() const;
    void focusAnswer();
    /// The bottom page shown at START (the one remembered at the last judging).
    void showStartPages();
    /// The "Supplement" page is the active bottom page.
    bool supplementActive() const;
    /// The number in the word-number field (1-based), 0 when none.
    int wordNumber() const;
    void initPads();
    void layoutPads();
    void setCapsLockQuery(std::function<bool()> capsLockOn);
    void setNumberMode(bool on);

signals:
    void judgeRequested();
    void answerFocused();
    void callRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUpper();
    void buildBottom();
    void placeUpper();
    void fitDirection();
    void showPages(bool judged);
    QFont fitted(const std::u16string& family, const QString& sample, double factor, int limit,
                 bool byWidth = false) const;
    QFont meaningFont(int height, double englishFactor) const;

    const FontOptions& m_fonts;
    TrainingOptions& m_options;
    bool m_japanese = true;
    SheetKind m_kind = SheetKind::Vocabulary;
    std::u16string m_correct;
    std::u16string m_hint;
    std::u16string m_reading;
    int m_rememberedPage = 0;

    QSplitter* m_splitter = nullptr;
    QWidget* m_upper = nullptr; // Panel2
    std::array<QLabel*, 4> m_captions{};
    QPlainTextEdit* m_meaning = nullptr;      // Memo1
    QPlainTextEdit* m_second = nullptr;       // Memo2
    QPlainTextEdit* m_answer = nullptr;       // Memo3
    QPlainTextEdit* m_correctField = nullptr; // Memo4
    QPushButton* m_hintButton = nullptr;      // SpeedButton2
    QPushButton* m_judgeButton = nullptr;     // Button1
    QLabel* m_smallLabel = nullptr;           // Label8
    QCheckBox* m_smallCheck = nullptr;        // CheckBox1
    QTabWidget* m_pages = nullptr;            // PageControl1
    QWidget* m_directionPage = nullptr;
    QWidget* m_padPage = nullptr;
    QWidget* m_supplementPage = nullptr;
    QLabel* m_direction = nullptr;    // Label5
    QLabel* m_subDirection = nullptr; // Label6
    TLang_Tabs* m_pads = nullptr;
    QPlainTextEdit* m_padHints = nullptr; // Memo6
    QPushButton* m_callButton = nullptr;  // SpeedButton1
    QPlainTextEdit* m_note = nullptr;     // Memo5
    QLineEdit* m_wordNumber = nullptr;    // Edit1
};

} // namespace miraku
