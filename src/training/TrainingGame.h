#pragma once
// The training game: a cycle of games of ten questions drawn from one shuffle
// of a word book, the score, the judging and the result marks. It talks to the
// Training page only through ITrainingView, so the whole game runs without
// widgets.
#include "lib/Caption.h"
#include "training/Judging.h"
#include "training/TrainingBook.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace miraku {

/// Uniform random numbers in [0, 1).
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual double next() = 0;
};

/// The program's random source: a 64-bit Mersenne twister seeded from the clock.
class ClockRandom : public IRandomSource {
public:
    ClockRandom();
    double next() override;

private:
    std::mt19937_64 m_engine;
};

/// Shuffles the entries: for a from n down to 2, j := trunc(random × a) and
/// entries a − 1 and j are exchanged.
void Shuffle(std::vector<int>& entries, IRandomSource& random);

/// What the game asks of the Training page.
class ITrainingView {
public:
    virtual ~ITrainingView() = default;
    virtual void showGamesLeft(int gamesLeft) = 0;
    virtual void showProgress(int gamePos) = 0;
    virtual void showScore(int score) = 0;
    /// Puts word `index` on the question sheet; the feedback is hidden.
    virtual void showQuestion(int index, const TrainingWord& word) = 0;
    /// The feedback of a judging, with the syllables a wrong answer missed.
    virtual void showJudgement(const Judgement& judgement,
                               const std::vector<SyllableCheck>& checks) = 0;
    /// The tenth question was judged: the verdict follows shortly.
    virtual void startVerdictTimer() = 0;
    /// A Yes/No question; true for Yes.
    virtual bool confirm(const Caption& question) = 0;
    /// A new cycle was prepared after the last game: the door closes.
    virtual void closeDoor() = 0;
    /// A result could not be written to the book.
    virtual void reportWriteFailure(const WriteResult& result) = 0;
};

/// The result modes of the Training Option panel.
enum ResultMode { kNoMemorize = 0, kEveryTime = 1, kAccumulate = 2 };

inline constexpr int kQuestionsPerGame = 10;
inline constexpr int kPointsPerQuestion = 10;

class TrainingGame {
public:
    TrainingGame(ITrainingView& view, IRandomSource& random) : m_view(view), m_random(random) {}

    /// Loads the book and prepares a cycle; false when it cannot be read.
    bool LoadBook(const std::filesystem::path& path);
    bool loaded() const { return m_loaded; }
    const TrainingBook& book() const { return m_book; }
    int wordCount() const { return m_book.wordCount(); }
    bool bigBook() const { return wordCount() >= kQuestionsPerGame; }

    /// A new shuffle of the whole book and its games.
    void PrepareCycle();
    /// START: a new game from the first game word. Unless `trsMode` is
    /// Accumulate, the book's results are cleared first.
    void Start(int trsMode);
    /// The door has opened on a started game: it counts as begun.
    void DoorOpened();
    /// Judges the typed answer to the current question.
    Judgement Judge(std::u16string_view typed, int trsMode);
    /// "Next": the next question, or the question for the next game or a new cycle.
    void Next();

    int gamePos() const { return m_gamePos; }
    int gamesTotal() const { return m_gamesTotal; }
    int gamesLeft() const { return m_gamesLeft; }
    int score() const { return m_score; }
    int currentWord() const { return m_currentWord; }
    bool unjudged() const { return m_unjudged; }
    const std::vector<int>& wordOrder() const { return m_wordOrder; }
    const std::array<int, kQuestionsPerGame>& gameWords() const { return m_gameWords; }

private:
    void showQuestionAt(int pos);
    void record(TrainingResult result, int trsMode);

    ITrainingView& m_view;
    IRandomSource& m_random;
    TrainingBook m_book;
    bool m_loaded = false;
    std::vector<int> m_wordOrder;
    std::array<int, kQuestionsPerGame> m_gameWords{};
    int m_gamePos = 0;
    int m_gamesTotal = 0;
    int m_gamesLeft = 0;
    int m_score = 0;
    int m_currentWord = 0;
    bool m_unjudged = false;
};

} // namespace miraku
