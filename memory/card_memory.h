#pragma once

// The memory of every fact the quiz asks. A card is one god (Greek and Roman name, as the record
// keys it) in one quiz type. Its memory state is computed from its answers in time order with
// the three-component model of memory (difficulty, stability, retrievability) of the FSRS
// scheduler, with its published default parameters: a right answer is rated "good", a wrong
// one "again". Nothing here is stored: the answer log is the one truth, and the state of every
// card is worked out from it again whenever it is needed. Plain C++, fed plain values; it
// reads no file, no database and no clock of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Seconds since 1970-01-01 00:00 UTC.
using Seconds = std::int64_t;
inline constexpr Seconds kSecondsPerDay = 86400;

// One answer of one card.
struct Review {
    Seconds when = 0;
    // The player's own day of the answer (days since 1970-01-01 in local time): answers of one
    // card on one day follow the model's same-day rule.
    std::int64_t day = 0;
    bool right = false;
};

struct FsrsParameters {
    std::array<double, 19> w{};
    // Recall below which a card is due.
    double desiredRetention = 0.9;
    // The power of the forgetting curve R(t, S) = (1 + f t / S)^decay, f chosen so that
    // R(S, S) = 0.9. FSRS-5 fixes it at -0.5; FSRS-6 fits it to the player (its w20).
    double decay = -0.5;
};
// The model's published defaults.
const FsrsParameters& DefaultFsrsParameters();

struct MemoryState {
    double difficulty = 0; // 1 to 10
    double stability = 0;  // days until predicted recall falls to 90 %
    Seconds lastReview = 0;
    std::int64_t lastDay = 0;
    int reviews = 0;
    int lapses = 0; // wrong answers after the first
    bool lastRight = false;
};

// The state after these reviews, taken in time order (ties keep their order); nullopt for none.
std::optional<MemoryState> Replay(std::vector<Review> reviews,
                                  const FsrsParameters& p = DefaultFsrsParameters());
// The predicted chance of recalling the card at now; 1 at its last review. A now before the
// last review (a clock set back) counts as the moment of that review.
double Recall(const MemoryState& state, Seconds now,
              const FsrsParameters& p = DefaultFsrsParameters());
// When the predicted recall falls below the desired retention.
Seconds DueAt(const MemoryState& state, const FsrsParameters& p = DefaultFsrsParameters());

enum class CardState { New, Due, Known };

struct CardKey {
    int quizType = 0;
    std::string greekName;
    std::string romanName;
    auto operator<=>(const CardKey&) const = default;
};

// A god of a quiz type's pool, as the catalogue names it.
using PoolGod = std::pair<std::string, std::string>; // Greek name, Roman name

// One card of a pool, now.
struct CardView {
    int god = 0; // its index in the pool
    CardState state = CardState::New;
    double recall = 0; // predicted recall now; 0 for a new card
    Seconds due = 0;   // when it falls (or fell) due; 0 for a new card
    int answers = 0;
};

// Every card's answers, from the record.
class CardMemory {
  public:
    // Answers may come in any order. Those of a quiz type outside 1 to 7 are not kept.
    void Add(const CardKey& card, const Review& review);
    void Clear();
    // The state of one card now; nullopt when it was never answered.
    std::optional<MemoryState> State(const CardKey& card,
                                     const FsrsParameters& p = DefaultFsrsParameters()) const;
    // The cards of one quiz type over its pool, in pool order, at now.
    std::vector<CardView> Cards(int quizType, std::span<const PoolGod> pool, Seconds now,
                                const FsrsParameters& p = DefaultFsrsParameters()) const;

    // How many answers are kept.
    std::size_t Size() const;

  private:
    friend class MemoryFit;
    std::map<CardKey, std::vector<Review>> reviews_;
};

// How well parameters predict the player's own answers: each answer of a card asked on an
// earlier day is predicted from that card's answers before it, as FSRS's optimizer scores them.
struct PredictionScore {
    double logLoss = 0; // mean over the predicted answers; 0 for none
    int predicted = 0;  // answers predicted
    int answers = 0;    // answers replayed
};
PredictionScore ScorePredictions(const CardMemory& memory,
                                 const FsrsParameters& p = DefaultFsrsParameters());

// Parameters fitted to the player's own answers, as FSRS's optimizer ("Optimize" in Anki) does,
// but light: a search, one at a time and twice over, of the first stabilities of a wrong and of
// a right first answer, the growth of stability after a right answer, the stability after a
// lapse and the forgetting curve's decay, for the least log loss of ScorePredictions with a light
// pull towards start where the answers say little of a parameter. Start's other parameters and
// desired retention are kept. Start itself is returned while the record holds fewer than
// kFitLeastAnswers answers or kFitLeastRepeats of them predicted, and whenever the fit predicts no
// better than start. Over a long record the fit takes a spread of cards whose answers number about
// kFitMostAnswers, so that its cost has a ceiling.
inline constexpr int kFitLeastAnswers = 50;
inline constexpr int kFitLeastRepeats = 10;
inline constexpr int kFitMostAnswers = 20'000;
FsrsParameters FitParameters(const CardMemory& memory,
                             const FsrsParameters& start = DefaultFsrsParameters());

struct StateCounts {
    int known = 0;
    int due = 0;
    int fresh = 0; // new
    int Pool() const { return known + due + fresh; }
};
StateCounts CountStates(const std::vector<CardView>& cards);

// The quiz type to practise, 1 to 7, given each type's counts in menu order (index 0 is type
// 1): the one with the most due cards, or with none due the one with the most new cards, ties
// going to the earlier type; nullopt when no card is due or new.
std::optional<int> PractiseType(const std::array<StateCounts, 7>& counts);

// The pool indexes that a practice of this type asks, in the order asked: the due cards, lowest
// predicted recall first, and new cards, questions in all, each once.
std::vector<int> PractiseGods(const std::vector<CardView>& cards, int questions);

// How a practice balances due cards with new ones. The defaults are those the learner
// simulation (bench/learner_simulation.cpp) chose.
inline constexpr int kPractiseNewCards = 2;
struct PractisePlan {
    // New cards that a practice asks whenever the pool has them, however many cards are due;
    // more only to fill the questions.
    int newCards = kPractiseNewCards;
    // What fills the questions that due and capped new cards leave: more new cards (true) or
    // the known cards of lowest recall (false); the other kind after that.
    bool fillWithNew = true;
    // The due cards of highest predicted recall first (Anki's "Retrievability descending"
    // order), not lowest: not the program's rule, for the learner simulation's comparison.
    bool highestRecallFirst = false;
};
// The same for a given balance; PractiseGods(cards, questions) is this with PractisePlan{}.
std::vector<int> PractiseGods(const std::vector<CardView>& cards, int questions,
                              const PractisePlan& plan);

// The weights of "Weakest gods first" for a pool: a weight that rises as predicted recall falls,
// new cards among the highest. In hundredths, at least 1.
std::vector<int> MemoryWeights(const std::vector<CardView>& cards);
// A card at recall 1 weighs the least; a new card, or one at recall 0, the most.
inline constexpr int kMemoryWeightLeast = 100;
inline constexpr int kMemoryWeightMost = 1000;

// How many cards fall due on each of the next days days, day 0 being today (todayStart: the
// moment today began, local time); cards due already are not counted.
std::vector<int> DueForecast(const std::vector<CardView>& cards, Seconds now, Seconds todayStart,
                             int days);
