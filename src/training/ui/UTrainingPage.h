#pragma once
// The Training page: the select box of word books, START, the remaining games,
// the question area with the score, the progress bar, "Next", the question
// sheet and the feedback, and the door that covers the area between games.
#include "training/Feedback.h"
#include "training/TrainingGame.h"
#include "training/ui/TrainingHost.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace miraku {

class TQSheet;
class TScoreStrip;

class TTrainingPage : public QWidget, public ITrainingView {
    Q_OBJECT
public:
    TTrainingPage(ITrainingHost& host, QWidget* parent = nullptr);
    ~TTrainingPage() override;

    void applyLanguage(bool japanese);
    /// Re-reads the training options.
    void applySettings();

    /// The main page control changed to the Training page, or away from it.
    void PageEntered();
    void PageLeft();
    /// F8: Call, while the sheet shows its "Supplement" page.
    bool CallWord();
    void setNumberMode(bool on);

    const TrainingGame& game() const { return *m_game; }
    TQSheet* sheet() const { return m_sheet; }
    /// The pictures the latest verdict chose.
    PictureChoice shownPictures() const { return m_pictures; }
    bool doorOpen() const;
    void setRandomSource(IRandomSource* random); ///< for tests: a fixed sequence

    // ITrainingView.
    void showGamesLeft(int gamesLeft) override;
    void showProgress(int gamePos) override;
    void showScore(int score) override;
    void showQuestion(int index, const TrainingWord& word) override;
    void showJudgement(const Judgement& judgement,
                       const std::vector<SyllableCheck>& checks) override;
    void startVerdictTimer() override;
    bool confirm(const Caption& question) override;
    void closeDoor() override;
    void reportWriteFailure(const WriteResult& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopStrip();
    void buildQuestionArea();
    void FillBookBox();
    void ComboBox3Change(int index);
    void CurtainTimerTimer();
    void CurtainOpened();
    void LoadBook();
    void StartBtnClick();
    void Button2Click();
    void Judge();
    void OpenTimerTimer();
    void ShowVerdict();
    void HideFeedback(bool placePictures);
    void ShowFeedbackLabels(const JudgementLabels& labels, const QColor& area, const QColor& upper,
                            const QColor& lower);
    void showLabel(QLabel* label, const FeedbackLabel& text, const QColor& colour, bool left);
    void setAreaColour(const QColor& colour);
    void showMistake(const QString& text);
    void layoutQuestionArea();
    void layoutSteps();
    void setDoorCaption(const QString& caption);
    bool doorClosed() const;

    ITrainingHost& m_host;
    ClockRandom m_clockRandom;
    IRandomSource* m_random = &m_clockRandom;
    std::unique_ptr<TrainingGame> m_game;
    std::vector<TrainingBookItem> m_bookFiles; // BookFiles
    bool m_japanese = true;
    bool m_curtainOpen = false;
    bool m_curtainClosing = false; ///< the curtain timer's next tick ends the closing
    int m_savedPageHeight = 256;   // SavedPageHeight
    bool m_touched = false;        // TrainingTouched
    bool m_callPending = false;
    int m_callWord = -1;
    PictureChoice m_pictures;
    bool m_mistakeShown = false; ///< the status bar shows where an answer went wrong

    QLabel* m_gamesCaption = nullptr; // Label5
    QFrame* m_gamesFrame = nullptr;   // Shape6
    QLabel* m_gamesNumber = nullptr;  // Label6
    QComboBox* m_bookBox = nullptr;   // ComboBox3
    QPushButton* m_startButton = nullptr;
    QWidget* m_area = nullptr;   // Panel12
    QWidget* m_centre = nullptr; // Panel13
    TScoreStrip* m_strip = nullptr;
    QPushButton* m_nextButton = nullptr; // Button2
    QWidget* m_sheetHost = nullptr;      // Panel15
    TQSheet* m_sheet = nullptr;
    std::array<QLabel*, 4> m_feedback{}; // Label10 ... Label13
    QLabel* m_woman = nullptr;           // WomanImage
    QLabel* m_man = nullptr;             // ManImage
    QWidget* m_door = nullptr;           // Panel16
    QString m_doorCaption;               // "↓" closed, "↑" open
    std::array<QLabel*, 3> m_steps{};
    QTimer* m_curtainTimer = nullptr; // CurtainTimer
    QTimer* m_doorTimer = nullptr;    // OpenTimer
    QTimer* m_verdictTimer = nullptr; // MantenTimer
};

} // namespace miraku
