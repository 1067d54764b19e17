/*
 * Drives TrainingGame through a scripted random source and a RecordingView that records what the
 * game shows and answers its confirm questions. Each Game writes a word book into a temporary
 * folder and loads it, so each judgement can be checked on disk with ParseWordBook as an
 * independent reader. Other tests cover the pure helpers: answer and syllable judging, result-line
 * rewriting, book listing, sheet layout, verdict rows and font fitting. A question only exists
 * after Start; Next moves on, DoorOpened counts the game, and the verdict timer starts only once
 * the tenth question has been judged.
 */
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "support/TempDir.h"
#include "training/Feedback.h"
#include "training/SheetLayout.h"
#include "training/TrainingCaptions.h"
#include "training/TrainingGame.h"
#include "wordbook/WordBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>

using namespace miraku;
namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

namespace {

/// Random numbers from a list, then 0 for ever.
class FixedRandom : public IRandomSource {
public:
    // Returns the listed values in order and then 0, so shuffles and picks can be traced by hand.
    explicit FixedRandom(std::deque<double> values = {}) : m_values(std::move(values)) {}
    double next() override {
        if (m_values.empty())
            return 0;
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<double> m_values;
};

/// Records what the game shows; answers questions with `answer`.
struct RecordingView : ITrainingView {
    void showGamesLeft(int n) override { gamesLeft = n; }
    void showProgress(int pos) override { progress = pos; }
    void showScore(int s) override { score = s; }
    void showQuestion(int index, const TrainingWord& w) override {
        questions.push_back(index);
        word = w;
    }
    void showJudgement(const Judgement& j, const std::vector<SyllableCheck>& c) override {
        judgements.push_back(j.right);
        checks = c;
    }
    void startVerdictTimer() override { ++verdictTimers; }
    bool confirm(const Caption& q) override {
        asked.push_back(q.en);
        return answer;
    }
    void closeDoor() override { ++doorsClosed; }
    void reportWriteFailure(const WriteResult&) override { ++failures; }

    // -1 marks a value the game never showed.
    int gamesLeft = -1, progress = -1, score = -1, verdictTimers = 0, doorsClosed = 0, failures = 0;
    bool answer = true;
    std::vector<int> questions;
    std::vector<bool> judgements;
    std::vector<std::u16string_view> asked;
    std::vector<SyllableCheck> checks;
    TrainingWord word;
};

// Six quoted fields: the word, IPA, kana, meaning, an empty fifth field and the training result;
// WordLine(3) gives "w3","ipa3","kana3","mean3","","".
std::u16string WordLine(int i, std::u16string_view sub = u"") {
    const std::u16string n = AsciiToUtf16(std::to_string(i));
    return u"\"w" + n + u"\",\"ipa" + n + u"\",\"kana" + n + u"\",\"mean" + n + u"\",\"\",\"" +
           std::u16string(sub) + u"\"";
}

std::string BookBytes(const std::vector<std::u16string>& wordLines) {
    // Title, group and the Japanese vocabulary type, then one line per word; written as UTF-16 LE
    // with a byte-order mark and CR LF ends.
    std::u16string text = u"Title\r\nGroup\r\n単語理解\r\n";
    for (const auto& line : wordLines)
        text += line + u"\r\n";
    return "\xFF\xFE" + EncodeUtf16Le(text);
}

std::string BookOf(int words) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < words; ++i)
        lines.push_back(WordLine(i));
    return BookBytes(lines);
}

/// The word lines of a book file as an independent reader sees them.
std::vector<WordEntry> WordsOnDisk(const fs::path& file) {
    return ParseWordBook(ReadBytes(file), 1).words;
}

struct Game {
    explicit Game(std::string_view bytes, std::deque<double> random = {})
        : random(std::move(random)) {
        WriteBytes(file, bytes);
        loaded = game.LoadBook(file);
    }
    /// Answers the current question right or wrong.
    void answer(bool right) {
        const TrainingWord w = game.book().word(game.currentWord());
        // A right answer is typed as the stored Vietnamese, a wrong one as "nope".
        game.Judge(right ? w.vietnamese : u"nope", mode);
    }
    // Members are built in declaration order: dir before file, which is placed inside it, and view
    // and random before game, which is given both.
    TempDir dir;
    fs::path file = dir / "book.utx";
    RecordingView view;
    FixedRandom random;
    TrainingGame game{view, random};
    bool loaded = false;
    int mode = kEveryTime;
};

TEST(TrainingShuffle, FollowsTheWrittenExchanges) {
    // a = 4: j = trunc(0.5*4) = 2, swap 3,2; a = 3: j = 0, swap 2,0; a = 2: j = 1, swap 1,1.
    FixedRandom random({0.5, 0.0, 0.99});
    std::vector<int> v{0, 1, 2, 3};
    Shuffle(v, random);
    EXPECT_EQ(v, (std::vector<int>{3, 1, 0, 2}));
}

TEST(TrainingShuffle, ClockRandomStaysBelowOne) {
    ClockRandom random;
    for (int i = 0; i < 1000; ++i) {
        const double v = random.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(TrainingGameTest, TwentyFiveWordsGiveTwoGamesAndLeaveFiveUnasked) {
    // 25 words give two games of ten; five are left out of the cycle.
    Game g(BookOf(25), {0.3, 0.7, 0.1, 0.9, 0.5});
    ASSERT_TRUE(g.loaded);
    EXPECT_TRUE(g.game.bigBook());
    EXPECT_EQ(g.game.gamesTotal(), 2);
    EXPECT_EQ(g.view.gamesLeft, 2);
    g.game.Start(kEveryTime);
    // The games-left count drops only when DoorOpened is called.
    EXPECT_EQ(g.view.gamesLeft, 2) << "START alone does not count the game";
    g.game.DoorOpened();
    EXPECT_EQ(g.view.gamesLeft, 1);
    for (int game = 0; game < 2; ++game)
        for (int q = 0; q < 10; ++q) {
            g.answer(true);
            g.game.Next();
        }
    // The first finished game asks for the next game, the second asks for a retry; RecordingView
    // answers yes to both.
    EXPECT_EQ(g.view.asked, (std::vector<std::u16string_view>{caption::NextGameQuestion.en,
                                                              caption::RetryQuestion.en}));
    ASSERT_EQ(g.view.questions.size(), 20u);
    std::vector<int> asked = g.view.questions;
    std::sort(asked.begin(), asked.end());
    // std::unique leaves the end unchanged only when the sorted indices have no repeats.
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "no word twice in a cycle";
    EXPECT_EQ(g.view.doorsClosed, 1);
    EXPECT_EQ(g.view.gamesLeft, 2) << "a new cycle";
}

TEST(TrainingGameTest, ThreeWordsGiveOneGameAskingEachThreeOrFourTimes) {
    Game g(BookOf(3), {0.42, 0.17, 0.88, 0.5, 0.01, 0.63, 0.2, 0.77, 0.35});
    EXPECT_FALSE(g.game.bigBook());
    EXPECT_EQ(g.game.gamesTotal(), 1);
    g.game.Start(kEveryTime);
    // Start showed the first question; nine Next calls bring the total to ten, spread over three
    // words as 3, 3 and 4.
    for (int q = 1; q < 10; ++q)
        g.game.Next();
    std::map<int, int> times;
    for (int w : g.view.questions)
        ++times[w];
    ASSERT_EQ(times.size(), 3u);
    for (const auto& [word, n] : times)
        EXPECT_TRUE(n == 3 || n == 4) << word << " asked " << n << " times";
}

TEST(TrainingGameTest, ExactlyTenWordsAskForARetryAfterOneGame) {
    Game g(BookOf(10));
    g.game.Start(kEveryTime);
    g.game.DoorOpened();
    EXPECT_EQ(g.view.gamesLeft, 0);
    for (int q = 0; q < 10; ++q) {
        g.answer(false);
        g.game.Next();
    }
    EXPECT_EQ(g.view.asked, (std::vector<std::u16string_view>{caption::RetryQuestion.en}));
}

TEST(TrainingGameTest, NoLeavesTheFinishedGameOnScreen) {
    Game g(BookOf(20));
    // The view declines the question asked when the game ends.
    g.view.answer = false;
    g.game.Start(kEveryTime);
    g.game.DoorOpened();
    for (int q = 0; q < 9; ++q)
        g.game.Next();
    // The tenth Next ends the game; once the question is declined, position and question count
    // stay at ten.
    g.game.Next();
    EXPECT_EQ(g.game.gamePos(), 10);
    EXPECT_EQ(g.view.questions.size(), 10u);
}

TEST(TrainingGameTest, RightTwiceAddsTenOnceAndTheTenthStartsTheVerdict) {
    Game g(BookOf(10));
    g.game.Start(kEveryTime);
    g.answer(true);
    // Judging the same question right a second time adds no further points.
    g.answer(true);
    EXPECT_EQ(g.view.score, 10);
    EXPECT_EQ(g.view.judgements, (std::vector<bool>{true, true}));
    for (int q = 1; q < 10; ++q)
        g.game.Next();
    // The tenth question is on screen, but not yet judged.
    EXPECT_EQ(g.view.verdictTimers, 0);
    g.answer(true);
    g.answer(false);
    EXPECT_EQ(g.view.verdictTimers, 2) << "judging the tenth again shows the verdict again";
    EXPECT_EQ(g.view.score, 20);
}

TEST(TrainingGameTest, ResultModesOnDiskAfterEveryJudging) {
    Game g(BookOf(1));
    // The sixth field of the only word, as another reader sees it on disk.
    const auto resultOnDisk = [&] { return WordsOnDisk(g.file).at(0).Sub; };
    // Mode 2: right, then wrong, then right, each in a game of its own.
    g.mode = kAccumulate;
    for (const auto& [right, mark] :
         std::vector<std::pair<bool, std::u16string>>{{true, u"0"}, {false, u"1"}, {true, u"0"}}) {
        g.game.Start(kAccumulate);
        g.answer(right);
        EXPECT_EQ(resultOnDisk(), mark);
    }
    // Mode 1: START clears; a wrong first judging stays wrong when corrected.
    g.mode = kEveryTime;
    g.game.Start(kEveryTime);
    EXPECT_EQ(resultOnDisk(), u"");
    g.answer(false);
    g.answer(true);
    // The first judgement decides: wrong then right leaves "1" and no points.
    EXPECT_EQ(resultOnDisk(), u"1");
    EXPECT_EQ(g.view.score, 0);
    // Mode 0: START clears and nothing is recorded.
    g.mode = kNoMemorize;
    g.game.Start(kNoMemorize);
    g.answer(true);
    EXPECT_EQ(resultOnDisk(), u"");
}

TEST(TrainingGameTest, SevenFieldLinesAreTrainedButNeverMarked) {
    // A line with seven fields still gives a question but is never rewritten.
    const std::u16string seven = u"\"Việt\",\"\",\"\",\"Vietnam\",\"\",\"\",\"x\"";
    Game g(BookBytes({seven}));
    g.game.Start(kEveryTime);
    EXPECT_EQ(g.view.word.vietnamese, u"Việt");
    const std::string before = ReadBytes(g.file);
    g.answer(true);
    EXPECT_EQ(g.view.score, 10);
    // Byte for byte unchanged, although the answer scored.
    EXPECT_EQ(ReadBytes(g.file), before);
}

TEST(TrainingGameTest, BrokenLinesGiveEmptyQuestionsJudgedWrong) {
    Game g(BookBytes({u"just text"}));
    g.game.Start(kEveryTime);
    EXPECT_FALSE(g.view.word.valid);
    g.game.Judge(u"", kEveryTime);
    // An invalid word is judged wrong even when the typed text is the raw line itself.
    g.game.Judge(u"just text", kEveryTime);
    EXPECT_EQ(g.view.judgements, (std::vector<bool>{false, false}));
}

TEST(TrainingGameTest, ResultLineIsRebuiltFromTheFieldsAsStored) {
    // Encoded quotes and line breaks stay encoded; an unquoted field is quoted.
    EXPECT_EQ(LineWithResult(u"a,\"b#$22\",\"c#$0Dd\",\"e\",\"f\",\"1\"", TrainingResult::Right),
              u"\"a\",\"b#$22\",\"c#$0Dd\",\"e\",\"f\",\"0\"");
    EXPECT_EQ(LineWithResult(u"\"a\",\"\",\"\",\"\",\"\",\"0\"", TrainingResult::None),
              u"\"a\",\"\",\"\",\"\",\"\",\"\"");
    // A line with only five fields yields no rewritten line.
    EXPECT_FALSE(LineWithResult(u"\"a\",\"\",\"\",\"\",\"\"", TrainingResult::Wrong));
}

TEST(TrainingBookTest, WritesUtf16WithMarkAndCrLf) {
    Game g(BookOf(2));
    g.game.Start(kEveryTime);
    const std::string bytes = ReadBytes(g.file);
    ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));
    EXPECT_EQ(DecodeUtf16(std::string_view(bytes).substr(2), false),
              u"Title\r\nGroup\r\n単語理解\r\n" + WordLine(0) + u"\r\n" + WordLine(1) + u"\r\n");
}

TEST(TrainingBookTest, AResultNeverUndoesAChangeMadeMeanwhile) {
    Game g(BookOf(3));
    g.game.Start(kEveryTime);
    const int asked = g.game.currentWord();
    // Meanwhile the Word Book page inserts a word at the top and edits another.
    std::vector<std::u16string> lines = {u"\"new\",\"\",\"\",\"\",\"\",\"\""};
    for (int i = 0; i < 3; ++i)
        lines.push_back(i == asked ? WordLine(i) : WordLine(i).replace(1, 1, u"W"));
    WriteBytes(g.file, BookBytes(lines));
    // The result is written to the line that still holds the asked word, one line lower after the
    // insertion, and the other lines stay as edited.
    g.answer(false);
    const std::vector<WordEntry> words = WordsOnDisk(g.file);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].Vietnamese, u"new");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(words[i + 1].Vietnamese.substr(0, 1), i == asked ? u"w" : u"W");
        EXPECT_EQ(words[i + 1].Sub, i == asked ? u"1" : u"");
    }
}

TEST(TrainingBookTest, AFailedWriteIsReportedAndLeavesTheFile) {
    Game g(BookOf(2));
    g.game.Start(kAccumulate);
    const std::string before = ReadBytes(g.file);
    {
        // The limit holds only within this block, so the check below reads the file without it.
        test::FileSizeLimit full(64); // the disk fills half-way through the write
        g.answer(true);
    }
    EXPECT_EQ(g.view.failures, 1);
    // The failed write leaves the old contents in full.
    EXPECT_EQ(ReadBytes(g.file), before);
}

TEST(TrainingBookTest, ListsBooksWithWordsSortedByName) {
    TempDir dir;
    WriteBytes(dir / "b.utx", BookOf(2));
    WriteBytes(dir / "A.utx", BookOf(12));
    WriteBytes(dir / "empty.utx", BookOf(0));
    WriteBytes(dir / "notes.txt", BookOf(3));
    // Only .utx files with at least one word are listed; true gives the Japanese type name, false
    // the English one.
    const auto items = ListTrainingBooks(dir.path(), true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fileName, u"A.utx");
    EXPECT_EQ(items[0].text, u"・Title [Group] ･･･ [単語理解] （12個）");
    EXPECT_EQ(items[1].fileName, u"b.utx");
    EXPECT_EQ(ListTrainingBooks(dir.path(), false)[1].text,
              u"・Title [Group] ･･･ [Vocabulary_Building] （2個）");
}

struct JudgeCase {
    std::u16string typed, correct;
    bool right;
};

TEST(TrainingJudging, TrimsComposesAndComparesExactly) {
    const std::vector<JudgeCase> cases = {
        {u"Viê\u0323t", u"Việt", true}, // typed on the pad, decomposed
        {u"Việt", u"Viê\u0323t", true}, // stored decomposed
        {u" \r\n Việt\t ", u"Việt", true},
        {u"Viêt", u"Việt", false},
        {u"việt", u"Việt", false},
        {u"Việt Nam", u"Việt", false},
        {u"Việt  Nam", u"Việt Nam", false},
        {u"", u"", false},
        {u"   ", u"", false},
        {u"\u3000Việt", u"Việt", false}, // only U+0000-U+0020 is trimmed
    };
    for (const JudgeCase& c : cases)
        EXPECT_EQ(JudgeAnswer(c.typed, c.correct).right, c.right)
            << Utf16ToUtf8(c.typed) << " / " << Utf16ToUtf8(c.correct);
}

struct SyllableCase {
    std::u16string typed, correct;
    std::vector<SyllableMark> marks;
    std::u16string status; // English
};

TEST(TrainingJudging, ShowsWhereAWrongAnswerWentWrong) {
    using M = SyllableMark;
    const std::vector<SyllableCase> cases = {
        {u"nghi\u0309 ngơi", u"nghỉ ngơi", {M::Right, M::Right}, u""},
        {u"nghĩ ngơi", u"nghỉ ngơi", {M::Tone, M::Right}, u"Wrong tone: ngã → hỏi"},
        {u"nghỉ", u"nghỉ ngơi", {M::Right, M::Letters}, u"Wrong spelling: ngơi"},
        {u"nghi ngoi", u"nghỉ ngơi", {M::Tone, M::Letters}, u"Wrong tone: ngang → hỏi"},
        {u"Ha Nội", u"Hà Nội", {M::Tone, M::Right}, u"Wrong tone: ngang → huyền"},
        {u"hà nội", u"Hà Nội", {M::Letters, M::Letters}, u"Wrong spelling: Hà Nội"},
    };
    for (const SyllableCase& c : cases) {
        const Judgement j = JudgeAnswer(c.typed, c.correct);
        const auto checks = CompareSyllables(j.answer, j.correct);
        std::vector<M> marks;
        for (const auto& check : checks)
            marks.push_back(check.mark);
        EXPECT_EQ(marks, c.marks) << Utf16ToUtf8(c.typed);
        EXPECT_EQ(MistakeText(checks, j.correct, false), c.status) << Utf16ToUtf8(c.typed);
    }
    // The Japanese interface names the tones as the phonetic symbol notes do.
    const std::u16string japanese[][3] = {
        {u"nghĩ ngơi", u"nghỉ ngơi", u"声調の誤り: タインガー → タインホイ"},
        {u"Ha Nội", u"Hà Nội", u"声調の誤り: ngang → タインフエン"},
        {u"sách mẹ", u"sạch mẹ", u"声調の誤り: タインサック → タインナン"},
    };
    for (const auto& [typed, correct, status] : japanese) {
        const Judgement j = JudgeAnswer(typed, correct);
        EXPECT_EQ(MistakeText(CompareSyllables(j.answer, j.correct), j.correct, true), status);
    }
    // start and length place a syllable within the second text: "yy" starts at index 2 of "x yy"
    // and is 2 units long.
    const auto checks = CompareSyllables(u"a  bb", u"x yy");
    EXPECT_EQ(checks[1].start, 2u);
    EXPECT_EQ(checks[1].length, 2u);
}

TEST(TrainingSheet, UnlistedTypesKeepTheDesignedLayout) {
    const std::pair<std::u16string, SheetKind> kinds[] = {
        {u"", SheetKind::Vocabulary},
        {u"単語理解", SheetKind::Vocabulary},
        {u"Fill_in_the_Blank", SheetKind::Blank},
        {u"作文問題", SheetKind::Composition},
        {u"Listening", SheetKind::Unlisted},
        {u"単語理解 ", SheetKind::Unlisted},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(SheetKindOf(name), kind) << Utf16ToUtf8(name);
    const auto tops = [](const SheetFields& f) {
        return std::vector<int>{f.meaning.top, f.meaning.height, f.second.top,  f.second.height,
                                f.answer.top,  f.answer.height,  f.correct.top, f.correct.height};
    };
    // 183 is the height that the unlisted layout must match; the loop below shows it does not
    // change with height, while the vocabulary layout does.
    const SheetFields designed = SheetFieldLayout(SheetKind::Unlisted, 183);
    EXPECT_EQ(tops(designed), tops(SheetFieldLayout(SheetKind::Vocabulary, 183)));
    for (const int height : {150, 400, 900})
        EXPECT_EQ(tops(SheetFieldLayout(SheetKind::Unlisted, height)), tops(designed)) << height;
    EXPECT_NE(tops(SheetFieldLayout(SheetKind::Vocabulary, 400)), tops(designed));
}

TEST(TrainingFeedback, VerdictTableAndPictures) {
    // The values are drawn in order across every VerdictPictures call below, so the rows and the
    // two perfect-score picks share one sequence.
    FixedRandom random({0.0, 0.99, 0.5, 0.4});
    struct Row {
        int score;
        std::u16string_view upper, lower;
        int picture;
    };
    for (const Row& r : std::vector<Row>{{0, u"ﾁｮｯﾄ!", u"怒るよ", 0},
                                         {30, u"駄目!", u"もっと", 1},
                                         {50, u"ガンバ", u"復習", 2},
                                         {80, u"順調だ", u"続けて!", 3},
                                         {90, u"惜しい!", u"もう1度", 4}}) {
        const VerdictRow* row = VerdictFor(r.score);
        ASSERT_NE(row, nullptr) << r.score;
        EXPECT_EQ(row->upper.text.ja, r.upper);
        EXPECT_EQ(row->lower.text.ja, r.lower);
        const PictureChoice p = VerdictPictures(*row, random);
        EXPECT_EQ(p.woman, r.picture);
        EXPECT_EQ(p.man, r.picture);
    }
    const VerdictRow* perfect = VerdictFor(100);
    ASSERT_NE(perfect, nullptr);
    EXPECT_EQ(perfect->upper.text.ja, u"満点!");
    EXPECT_EQ(perfect->lower.text.ja, u"完璧");
    PictureChoice p = VerdictPictures(*perfect, random);
    EXPECT_EQ(p.woman, 5);
    EXPECT_EQ(p.man, 7);
    p = VerdictPictures(*perfect, random);
    EXPECT_EQ(p.woman, 6);
    EXPECT_EQ(p.man, 6);
    // 35 and 110 have no row of their own.
    EXPECT_EQ(VerdictFor(35), nullptr);
    EXPECT_EQ(VerdictFor(110), nullptr);
}

TEST(TrainingFeedback, FitFontSizeTakesTheLargestThatFits) {
    const auto twice = [](int size) { return size * 2; };
    EXPECT_EQ(FitByHeight(40, 0.9, twice), 18); // 36 allowed
    // With doubling the limit would allow 50, yet 20 comes back, and FitByWidth below gives 30, so
    // limits of the fitting code's own apply beyond the measure.
    EXPECT_EQ(FitByHeight(100, 1.0, twice), 20);
    EXPECT_EQ(FitByWidth(100, 0.95, twice), 30);
    EXPECT_EQ(FitByWidth(10, 0.95, twice), 8);
    EXPECT_DOUBLE_EQ(JapaneseFitFactor(u"メイリオ"), 0.86);
    EXPECT_DOUBLE_EQ(JapaneseFitFactor(u"游ゴシック Medium"), 0.82);
    EXPECT_DOUBLE_EQ(JapaneseFitFactor(u"Noto Sans CJK JP"), 0.57);
}

} // namespace
