/*
 * Runs the training: it shuffles word indices into a cycle of ten-question games, puts questions
 * on the view, scores the first judging of each question and records its result in the book.
 * LoadBook prepares the first cycle. Start opens a game, Judge scores the current question, and
 * Next moves to the next question, the next game or a new cycle.
 */
#include "training/TrainingGame.h"

#include "training/TrainingCaptions.h"

#include <chrono>
#include <numeric>

namespace miraku {

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

double ClockRandom::next() {
    // 53 random bits: every value is below 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

// Each step picks j among the a entries not yet placed. Example: with a = 10 and next() = 0.37, j
// = 3, and entries 9 and 3 are swapped.
void Shuffle(std::vector<int>& entries, IRandomSource& random) {
    for (size_t a = entries.size(); a >= 2; --a) {
        auto j = static_cast<size_t>(random.next() * static_cast<double>(a));
        if (j >= a) // a source that breaks its promise of [0, 1)
            j = a - 1;
        std::swap(entries[a - 1], entries[j]);
    }
}

bool TrainingGame::LoadBook(const std::filesystem::path& path) {
    TrainingBook book;
    m_loaded = book.Load(path);
    // A failed load leaves an empty book, so wordCount() is 0 and Start and Next do nothing.
    m_book = m_loaded ? std::move(book) : TrainingBook();
    if (m_loaded)
        PrepareCycle();
    return m_loaded;
}

void TrainingGame::PrepareCycle() {
    const int n = wordCount();
    if (n <= 0)
        return;
    if (bigBook()) {
        // Example: 25 words give 2 games; all 25 are shuffled, but only the first 20 of the order
        // are ever asked in this cycle.
        m_gamesTotal = m_gamesLeft = n / kQuestionsPerGame;
        m_wordOrder.resize(static_cast<size_t>(n));
    } else {
        m_gamesTotal = m_gamesLeft = 1;
        // A book of fewer than ten words shuffles 0-9 and takes each modulo n. For n = 4, words 0
        // and 1 come three times and words 2 and 3 twice.
        m_wordOrder.resize(kQuestionsPerGame);
    }
    std::iota(m_wordOrder.begin(), m_wordOrder.end(), 0);
    Shuffle(m_wordOrder, m_random);
    for (size_t i = 0; i < m_gameWords.size(); ++i)
        m_gameWords[i] = m_wordOrder[i] % n;
    m_view.showGamesLeft(m_gamesLeft);
}

void TrainingGame::showQuestionAt(int pos) {
    m_currentWord = m_gameWords[static_cast<size_t>(pos)];
    m_view.showQuestion(m_currentWord, m_book.word(m_currentWord));
    // Only the first judging of a question scores and records a result.
    m_unjudged = true;
    m_gamePos = pos + 1;
    m_view.showProgress(m_gamePos);
}

void TrainingGame::Start(int trsMode) {
    m_gamePos = 0;
    m_currentWord = 0;
    m_score = 0;
    // In any mode but Accumulate the book's results are cleared first; a failed clear is reported
    // and the game still starts.
    if (trsMode != kAccumulate)
        if (WriteResult cleared = m_book.ClearResults(); !cleared)
            m_view.reportWriteFailure(cleared);
    m_view.showProgress(m_gamePos);
    m_view.showScore(m_score);
    if (!m_loaded || wordCount() <= 0)
        return;
    showQuestionAt(0);
}

void TrainingGame::DoorOpened() {
    // The count stops at zero. Next relies on this decrement to find which block of ten the
    // following game takes.
    if (m_gamesLeft > 0)
        m_view.showGamesLeft(--m_gamesLeft);
}

void TrainingGame::record(TrainingResult result, int trsMode) {
    // No Memorize never writes to the book.
    if (trsMode == kNoMemorize)
        return;
    if (WriteResult written = m_book.RecordResult(m_currentWord, result); !written)
        m_view.reportWriteFailure(written);
}

Judgement TrainingGame::Judge(std::u16string_view typed, int trsMode) {
    const TrainingWord word = m_book.word(m_currentWord);
    Judgement judgement = JudgeAnswer(typed, word.vietnamese);
    if (m_unjudged) {
        if (judgement.right) {
            m_score += kPointsPerQuestion;
            m_view.showScore(m_score);
        }
        record(judgement.right ? TrainingResult::Right : TrainingResult::Wrong, trsMode);
    }
    m_unjudged = false;
    const std::vector<SyllableCheck> checks =
        judgement.right ? std::vector<SyllableCheck>{}
                        : CompareSyllables(judgement.answer, judgement.correct);
    m_view.showJudgement(judgement, checks);
    // Every judging while the tenth question is shown starts the verdict timer, not only the
    // first.
    if (m_gamePos == kQuestionsPerGame)
        m_view.startVerdictTimer();
    return judgement;
}

void TrainingGame::Next() {
    if (!m_loaded || wordCount() <= 0)
        return;
    if (m_gamePos != kQuestionsPerGame) {
        showQuestionAt(m_gamePos);
        return;
    }
    if (m_gamesLeft > 0) {
        if (!m_view.confirm(caption::NextGameQuestion))
            return;
        // Example: with 3 games in total, 1 left after the door and one game played, games left is
        // 1, so first = (3 - 1) × 10 = 20 and the third block of ten is taken.
        const size_t first = static_cast<size_t>(m_gamesTotal - m_gamesLeft) * kQuestionsPerGame;
        for (size_t i = 0; i < m_gameWords.size(); ++i)
            m_gameWords[i] = m_wordOrder[first + i];
        m_view.showGamesLeft(--m_gamesLeft);
        // The score counts one game only and starts again at zero.
        m_score = 0;
        m_view.showScore(m_score);
        showQuestionAt(0);
        return;
    }
    if (!m_view.confirm(caption::RetryQuestion))
        return;
    // After the last game a Yes reshuffles the whole book and resets the game counts before the
    // door closes.
    PrepareCycle();
    m_view.closeDoor();
}

} // namespace miraku
