#pragma once

// One quiz of ten questions, without a window: the quiz type and the options it reads, the
// question pool and which of its gods have been asked, the counters, the expected answer and the
// phase the quiz is in; and the mistakes of the last quiz, which a shorter quiz can ask again.
// The window turns the player's clicks into calls of this class and its results into captions,
// so every rule of a quiz can be played and tested here.

#include "god.h"
#include "questions.h"
#include "quiz_type.h"
#include "random_source.h"
#include "shared_truths.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kQuestionsPerQuiz = 10;

// Ready: the next press of the action button starts a quiz. AwaitingAnswer: a question is shown.
// Answered: its verdict is shown and the next press asks the next question. Over: the quiz ended
// or was cancelled, and only choosing a quiz type (or repeating its mistakes) makes it ready again.
enum class Phase { Ready, AwaitingAnswer, Answered, Over };

// The title and texts of the boxes that end a quiz.
inline constexpr std::string_view kQuizBoxTitle = "Gods quiz";
inline constexpr std::string_view kQuizOverText =
    "This quiz is over. You may use the \"Quiz\" menu items to try another one.";
inline constexpr std::string_view kQuizCancelledText =
    "The quiz has been terminated by the user. You may use the \"Quiz\" menu items to try another "
    "one.";

class QuizRun {
  public:
    // An empty catalogue: nothing can be asked until Load.
    QuizRun();
    // The catalogue with its shared truths, and the options as a player first finds them: quiz
    // type 1, Greek names, the main gods only.
    void Load(TGods gods, SharedTruths truths = {});
    // The generator seeded from the clock at start, or a scripted one in tests.
    void SetRandomSource(std::unique_ptr<RandomSource> random);
    // The weakest-first draw: a weight for each god of the catalogue, in its order, with which
    // the next quiz that starts draws its gods (see DrawWeightedGod) instead of drawing them
    // all alike; empty for the draw alike. A repeat of mistakes asks the missed gods whatever
    // the weights, and weights that do not cover the quiz's pool are not used.
    void SetDrawWeights(std::vector<int> weights);

    // Options. They are for the player to change between quizzes (the window offers them only
    // then); the quiz that starts next reads them.
    void SetGodNames(std::string_view language);
    void SetMainGodsOnly(bool mainGodsOnly);
    const std::string& GodNames() const { return sGodNames; }
    bool MainGodsOnly() const { return bMainGodsOnly; }
    // The number of gods in use: the main gods, or the whole catalogue.
    int GodsMax() const { return iGodsMax; }
    // False from a quiz's start until it ends or is cancelled.
    bool OptionsUsable() const { return bOptionsUsable; }
    // What the names list holds for the chosen type under the options as they are now, as the
    // catalogue's bytes; empty for a type that asks for no name.
    std::vector<std::string> OfferedNames() const {
        return ::OfferedNames(Row(), aGods, sGodNames, iGodsMax);
    }

    // A quiz-type command: the quiz that starts next is of this type. A quiz that runs is left
    // unfinished, its counters and pool as they were until the next start.
    void ChooseQuiz(QuizType type);
    // Starts a quiz of the chosen type over its pool, with empty counters, and asks the first
    // question. Only when Ready.
    const Question& Start();
    // The next question, from a god of the pool not asked yet. Only when Answered.
    const Question& Next();
    // Judges the player's answer against the expected one, byte for byte; an answer that is not
    // matchable is wrong whatever its bytes. A wrong one joins Mistakes(). Only when
    // AwaitingAnswer. True when right; after the last question the quiz is Over.
    bool Judge(const GivenAnswer& given);
    // The same for bytes alone: a name among them reads as picked; nullopt stands for a typed
    // answer that matches nothing.
    bool Judge(const std::optional<std::string>& given);
    // Ends the quiz early. Only when AwaitingAnswer or Answered.
    void Cancel();

    // The wrong answers of the running quiz, or of the last one, in the order asked. A quiz-type
    // command, a new catalogue or a change of "Main gods only" empties the list.
    const std::vector<Mistake>& Mistakes() const { return aMistakes; }
    // True from the end of a quiz after its last question with at least one mistake until the
    // next start or anything that empties Mistakes(); never while a quiz runs, nor after Cancel.
    bool CanRepeat() const { return bCanRepeat; }
    // The run is Ready, and the next Start asks exactly the gods of Mistakes(), each once, in
    // random order: a quiz of their quiz's type and pool, as many questions as mistakes, worded by
    // the names option as it is at that Start. Only when CanRepeat; choosing it again changes
    // nothing.
    void RepeatMistakes();
    // Practice of what the player is forgetting: the run is Ready for a quiz of this type whose
    // next Start asks exactly these gods of its pool (indexes into the pool the options give
    // now), in this order, each once, as many questions as gods. Throws std::logic_error for
    // an empty list, one longer than a quiz, a god outside the pool or one given twice. Like a
    // quiz-type command it empties Mistakes(); a quiz-type command, Repeat mistakes, a change
    // of "Main gods only" or that quiz's start forget the list.
    void Practise(QuizType type, std::vector<int> gods);
    // True from Practise until the list is forgotten: the next Start asks it.
    bool PractiseChosen() const { return !aPractiseGods.empty(); }
    // True from the start of a practice until the next start: the quiz that runs, or ended
    // last, is a practice.
    bool IsPractice() const { return !aQuizOrder.empty(); }

    Phase State() const { return phase; }
    QuizType Type() const { return iQuiz; }
    const QuizTypeRow& Row() const { return RowOf(iQuiz); }
    const TGods& Gods() const { return aGods; }
    const SharedTruths& Truths() const { return sharedTruths; }
    int PoolSize() const { return iGodsQuiz; }
    int God() const { return iGod; }
    int Questions() const { return iQuestions; }
    int QuestionNumber() const { return iQuestion; }
    int Correct() const { return iCorrect; }
    // The expected answer of the current question.
    const std::string& Answer() const { return question.answer; }
    const std::vector<bool>& Done() const { return aGodsDone; }
    // The question asked last (its caption, expected answer and choices).
    const Question& Current() const { return question; }
    // Whether the last judged answer was right.
    bool LastRight() const { return bLastRight; }

    // The value column of the evaluation grid: questions judged, correct, false, success in per
    // cent, each as GridNumber writes it; empty from a quiz's start until its first verdict.
    const std::array<std::string, 4>& Evaluation() const { return aEvaluation; }

  private:
    struct Drawn {
        int god;
        Question question;
    };
    // Draws a god not yet done from the first `pool` gods of the catalogue, marks it in done, and
    // builds the question about it.
    // A practice takes the first god of its order not done instead of drawing one.
    Drawn Draw(std::vector<bool>& done, int pool, const std::vector<int>& weights,
               const std::vector<int>& order);
    // Makes the drawn question the current one.
    const Question& Asked(std::vector<bool> done, Drawn drawn);
    // What the next Start sets up: the pool, which of its gods count as asked already, and how
    // many questions the quiz asks.
    struct Plan {
        int pool;
        std::vector<bool> done;
        int questions;
        std::vector<int> weights;
        std::vector<int> order;
    };
    Plan NextQuiz() const;
    void ForgetMistakes();

    // Named as the window named its state: a letter for the kind (i integer, s string, a array,
    // b boolean) before the name. The phase, the current question, which holds the expected
    // answer, the random source and the shared truths are of none of those kinds and go by plain
    // names.
    QuizType iQuiz = QuizType::Sex;
    int iGodsMax = 0;
    int iGodsQuiz = 0;
    int iGod = 0;
    int iQuestions = 0;
    int iQuestion = 0;
    int iCorrect = 0;
    std::string sGodNames;
    TGods aGods;
    SharedTruths sharedTruths;
    std::vector<bool> aGodsDone;
    bool bMainGodsOnly = true;
    bool bOptionsUsable = true;
    bool bLastRight = false;
    std::array<std::string, 4> aEvaluation;
    Phase phase = Phase::Ready;
    Question question;
    std::unique_ptr<RandomSource> randomSource;
    std::vector<Mistake> aMistakes;
    bool bCanRepeat = false;
    bool bRepeatChosen = false;
    // Those set for the next quiz, and those the running quiz draws with (empty: alike).
    std::vector<int> aDrawWeights;
    std::vector<int> aQuizWeights;
    // The gods of the practice chosen for the next quiz, and those of the running one, in the
    // order asked (empty: drawn).
    std::vector<int> aPractiseGods;
    std::vector<int> aQuizOrder;
};

// Draws a pool index not yet done, marks it done and returns it. Throws std::logic_error when
// every index is done.
int DrawGod(std::vector<bool>& done, RandomSource& random);

// Draws a pool index not yet done with a chance in proportion to its weight, marks it done and
// returns it. One value of Random(the sum of the weights left) is walked through the indexes
// left in order, so that a scripted source picks exactly. weights must cover the pool; a
// weight below 1 counts as 1. Throws std::logic_error when every index is done.
int DrawWeightedGod(std::vector<bool>& done, const std::vector<int>& weights, RandomSource& random);
