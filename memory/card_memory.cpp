#include "card_memory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// The model is FSRS-5 as its authors publish it: the formulas of "The Algorithm" page of the
// open-spaced-repetition wiki (github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm,
// section FSRS-5) and the 19 default parameters that fsrs-rs, py-fsrs 5 and ts-fsrs 4 ship.
// The decay of the forgetting curve is FSRS-6's, a parameter, -0.5 by default as in FSRS-5.

namespace {

constexpr double kDecay = -0.5;
// Chosen so that R(S, S) = 0.9: (1 + 19/81)^-0.5 = 0.9.
constexpr double kFactor = 19.0 / 81.0;
// The bounds fsrs-rs keeps a card within.
constexpr double kMinStability = 0.01;
constexpr double kMaxStability = 36500;
constexpr double kMinDifficulty = 1;
constexpr double kMaxDifficulty = 10;

constexpr int kAgain = 1;
constexpr int kGood = 3;
constexpr int kEasy = 4;

double Days(Seconds from, Seconds to) {
    return to > from ? static_cast<double>(to - from) / kSecondsPerDay : 0.0;
}

double ClampStability(double s) {
    // A NaN from parameters out of their range would spread through every later answer.
    if (!(s >= kMinStability))
        return kMinStability;
    return std::min(s, kMaxStability);
}

double ClampDifficulty(double d) {
    if (!(d >= kMinDifficulty))
        return kMinDifficulty;
    return std::min(d, kMaxDifficulty);
}

// The decay within the bounds FSRS-6 keeps its w20 in.
double Decay(const FsrsParameters& p) {
    return std::isfinite(p.decay) ? std::clamp(p.decay, -0.8, -0.1) : kDecay;
}

// The factor f of R(t, S) = (1 + f t / S)^decay for which R(S, S) = 0.9.
double Factor(double decay) {
    return decay == kDecay ? kFactor : std::pow(0.9, 1 / decay) - 1;
}

double Forgetting(double days, double stability, double decay, double factor) {
    return std::pow(1 + factor * days / stability, decay);
}

double InitialDifficulty(const FsrsParameters& p, int grade) {
    return p.w[4] - std::exp(p.w[5] * (grade - 1)) + 1;
}

double NextDifficulty(const FsrsParameters& p, double d, int grade) {
    // Linear damping: the nearer the ceiling, the smaller the step towards it.
    const double delta = -p.w[6] * (grade - kGood);
    const double damped = d + delta * (kMaxDifficulty - d) / 9;
    // Mean reversion towards the difficulty of a first "easy".
    return ClampDifficulty(p.w[7] * InitialDifficulty(p, kEasy) + (1 - p.w[7]) * damped);
}

double RecallStability(const FsrsParameters& p, double d, double s, double r) {
    // The factors w15 (hard) and w16 (easy) do not arise: answers are only good or again.
    return s *
           (std::exp(p.w[8]) * (11 - d) * std::pow(s, -p.w[9]) * (std::exp(p.w[10] * (1 - r)) - 1) +
            1);
}

double ForgetStability(const FsrsParameters& p, double d, double s, double r) {
    const double forgotten = p.w[11] * std::pow(d, -p.w[12]) * (std::pow(s + 1, p.w[13]) - 1) *
                             std::exp(p.w[14] * (1 - r));
    return std::min(forgotten, s);
}

double SameDayStability(const FsrsParameters& p, double s, int grade) {
    return s * std::exp(p.w[17] * (grade - kGood + p.w[18]));
}

} // namespace

const FsrsParameters& DefaultFsrsParameters() {
    static const FsrsParameters parameters{{0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345,
                                            1.4604, 0.0046, 1.54575, 0.1192, 1.01925, 1.9395, 0.11,
                                            0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621},
                                           0.9};
    return parameters;
}

namespace {

// The state after one more answer, days after the last one (0 for the first).
void Advance(MemoryState& state, bool right, double days, bool sameDay, const FsrsParameters& p,
             double decay, double factor) {
    const int grade = right ? kGood : kAgain;
    if (state.reviews == 0) {
        state.stability = ClampStability(p.w[static_cast<std::size_t>(grade - 1)]);
        state.difficulty = ClampDifficulty(InitialDifficulty(p, grade));
    } else {
        double s = state.stability;
        if (sameDay) {
            s = SameDayStability(p, s, grade);
        } else {
            const double r = Forgetting(days, s, decay, factor);
            s = right ? RecallStability(p, state.difficulty, s, r)
                      : ForgetStability(p, state.difficulty, s, r);
        }
        state.stability = ClampStability(s);
        state.difficulty = NextDifficulty(p, state.difficulty, grade);
        if (!right)
            ++state.lapses;
    }
    state.lastRight = right;
    ++state.reviews;
}

void SortByTime(std::vector<Review>& reviews) {
    std::stable_sort(reviews.begin(), reviews.end(),
                     [](const Review& a, const Review& b) { return a.when < b.when; });
}

} // namespace

std::optional<MemoryState> Replay(std::vector<Review> reviews, const FsrsParameters& p) {
    if (reviews.empty())
        return std::nullopt;
    SortByTime(reviews);
    const double decay = Decay(p);
    const double factor = Factor(decay);
    MemoryState state;
    for (const Review& review : reviews) {
        const bool first = state.reviews == 0;
        Advance(state, review.right, first ? 0 : Days(state.lastReview, review.when),
                !first && review.day == state.lastDay, p, decay, factor);
        state.lastReview = review.when;
        state.lastDay = review.day;
    }
    return state;
}

double Recall(const MemoryState& state, Seconds now, const FsrsParameters& p) {
    const double decay = Decay(p);
    return Forgetting(Days(state.lastReview, now), ClampStability(state.stability), decay,
                      Factor(decay));
}

Seconds DueAt(const MemoryState& state, const FsrsParameters& p) {
    const double retention = std::clamp(p.desiredRetention, 0.01, 0.99);
    const double decay = Decay(p);
    const double days =
        ClampStability(state.stability) / Factor(decay) * (std::pow(retention, 1 / decay) - 1);
    const double seconds = std::round(days * kSecondsPerDay);
    const double latest = static_cast<double>(std::numeric_limits<Seconds>::max() / 2);
    if (static_cast<double>(state.lastReview) + seconds >= latest)
        return static_cast<Seconds>(latest);
    return state.lastReview + static_cast<Seconds>(seconds);
}

void CardMemory::Add(const CardKey& card, const Review& review) {
    if (card.quizType < 1 || card.quizType > 7)
        return;
    reviews_[card].push_back(review);
}

void CardMemory::Clear() {
    reviews_.clear();
}

std::size_t CardMemory::Size() const {
    return std::accumulate(
        reviews_.begin(), reviews_.end(), std::size_t{0},
        [](std::size_t sum, const auto& card) { return sum + card.second.size(); });
}

std::optional<MemoryState> CardMemory::State(const CardKey& card, const FsrsParameters& p) const {
    const auto found = reviews_.find(card);
    if (found == reviews_.end())
        return std::nullopt;
    return Replay(found->second, p);
}

std::vector<CardView> CardMemory::Cards(int quizType, std::span<const PoolGod> pool, Seconds now,
                                        const FsrsParameters& p) const {
    std::vector<CardView> cards;
    cards.reserve(pool.size());
    // A quiz type never answered has new cards only: a pool of 100,000 gods is not looked up
    // god by god.
    const auto first = reviews_.lower_bound(CardKey{quizType, {}, {}});
    if (first == reviews_.end() || first->first.quizType != quizType) {
        for (std::size_t god = 0; god < pool.size(); ++god)
            cards.push_back({static_cast<int>(god), CardState::New, 0, 0, 0});
        return cards;
    }
    CardKey key{quizType, {}, {}};
    std::vector<Review> counted;
    for (std::size_t god = 0; god < pool.size(); ++god) {
        CardView card;
        card.god = static_cast<int>(god);
        key.greekName = pool[god].first;
        key.romanName = pool[god].second;
        if (const auto found = reviews_.find(key); found != reviews_.end()) {
            // An answer dated after now was given under a clock since set back: it cannot have
            // happened yet, so it does not count.
            counted.clear();
            for (const Review& review : found->second)
                if (review.when <= now)
                    counted.push_back(review);
            if (const auto state = Replay(counted, p)) {
                card.recall = Recall(*state, now, p);
                card.due = DueAt(*state, p);
                // The model takes a wrong answer as one whose right answer has just been shown, so
                // it predicts the card recalled for some hours; but the player has just shown he
                // does not know it. Like a flash-card trainer's card in relearning, it stays due
                // until he answers it right.
                card.state = !state->lastRight || card.recall < p.desiredRetention
                                 ? CardState::Due
                                 : CardState::Known;
                if (!state->lastRight)
                    card.due = std::min(card.due, state->lastReview);
                card.answers = state->reviews;
            }
        }
        cards.push_back(card);
    }
    return cards;
}

StateCounts CountStates(const std::vector<CardView>& cards) {
    StateCounts counts;
    for (const CardView& card : cards) {
        switch (card.state) {
        case CardState::New:
            ++counts.fresh;
            break;
        case CardState::Due:
            ++counts.due;
            break;
        case CardState::Known:
            ++counts.known;
            break;
        }
    }
    return counts;
}

std::optional<int> PractiseType(const std::array<StateCounts, 7>& counts) {
    int best = -1;
    for (int type = 0; type < 7; ++type)
        if (counts[type].due > 0 && (best < 0 || counts[type].due > counts[best].due))
            best = type;
    if (best < 0)
        for (int type = 0; type < 7; ++type)
            if (counts[type].fresh > 0 && (best < 0 || counts[type].fresh > counts[best].fresh))
                best = type;
    if (best < 0)
        return std::nullopt;
    return best + 1;
}

std::vector<int> PractiseGods(const std::vector<CardView>& cards, int questions) {
    return PractiseGods(cards, questions, PractisePlan{});
}

std::vector<int> PractiseGods(const std::vector<CardView>& cards, int questions,
                              const PractisePlan& plan) {
    const auto size = static_cast<int>(cards.size());
    questions = std::clamp(questions, 0, size);
    std::vector<const CardView*> due;
    std::vector<const CardView*> fresh;
    std::vector<const CardView*> known;
    std::vector<bool> seen(cards.size());
    for (const CardView& card : cards) {
        // A pool index out of range or twice over is a caller's mistake; it is asked once at most.
        if (card.god < 0 || card.god >= size || seen[static_cast<std::size_t>(card.god)])
            continue;
        seen[static_cast<std::size_t>(card.god)] = true;
        (card.state == CardState::New   ? fresh
         : card.state == CardState::Due ? due
                                        : known)
            .push_back(&card);
    }
    const auto lowestRecall = [](const CardView* a, const CardView* b) {
        return a->recall != b->recall ? a->recall < b->recall : a->god < b->god;
    };
    if (plan.highestRecallFirst)
        std::stable_sort(due.begin(), due.end(), [](const CardView* a, const CardView* b) {
            return a->recall != b->recall ? a->recall > b->recall : a->god < b->god;
        });
    else
        std::stable_sort(due.begin(), due.end(), lowestRecall);
    std::stable_sort(known.begin(), known.end(), lowestRecall);

    std::vector<int> asked;
    asked.reserve(static_cast<std::size_t>(questions));
    const auto take = [&](std::vector<const CardView*>& from, std::size_t& next, int most) {
        while (most-- > 0 && next < from.size() && static_cast<int>(asked.size()) < questions)
            asked.push_back(from[next++]->god);
    };
    // New cards keep their places however many are due, as flash-card trainers introduce so many
    // new cards a day whatever the reviews: else a long backlog would keep the rest of the
    // catalogue unseen. Never more than half the practice, so that a short one asks what is due.
    const int newPlaces =
        std::min({std::max(plan.newCards, 0), static_cast<int>(fresh.size()), questions / 2});
    std::size_t nextDue = 0, nextFresh = 0, nextKnown = 0;
    take(due, nextDue, questions - newPlaces);
    take(fresh, nextFresh, newPlaces);
    if (plan.fillWithNew) {
        take(fresh, nextFresh, questions);
        take(known, nextKnown, questions);
    } else {
        take(known, nextKnown, questions);
        take(fresh, nextFresh, questions);
    }
    return asked;
}

std::vector<int> MemoryWeights(const std::vector<CardView>& cards) {
    std::vector<int> weights;
    weights.reserve(cards.size());
    for (const CardView& card : cards) {
        double recall = card.state == CardState::New ? 0.0 : card.recall;
        if (!(recall >= 0)) // NaN too
            recall = 0;
        recall = std::min(recall, 1.0);
        weights.push_back(
            kMemoryWeightLeast +
            static_cast<int>(std::lround((kMemoryWeightMost - kMemoryWeightLeast) * (1 - recall))));
    }
    return weights;
}

std::vector<int> DueForecast(const std::vector<CardView>& cards, Seconds now, Seconds todayStart,
                             int days) {
    std::vector<int> forecast(static_cast<std::size_t>(std::max(days, 0)));
    for (const CardView& card : cards) {
        if (card.state != CardState::Known || card.due < now || card.due < todayStart)
            continue;
        const Seconds day = (card.due - todayStart) / kSecondsPerDay;
        if (day < static_cast<Seconds>(forecast.size()))
            ++forecast[static_cast<std::size_t>(day)];
    }
    return forecast;
}

// The fit replays the answers many times over, so it takes them once into a flat list of steps.
class MemoryFit {
  public:
    struct Step {
        double days = 0; // since the card's last answer
        bool first = false;
        bool sameDay = false;
        bool right = false;
    };

    // Every card's answers in time order, or over a long record a spread of the cards.
    MemoryFit(const CardMemory& memory, std::size_t most) {
        const std::size_t total = memory.Size();
        std::size_t share = 0;
        std::vector<Review> sorted;
        for (const auto& [card, reviews] : memory.reviews_) {
            // Every card while the record is short; else about most of total answers' worth.
            share += std::min(most, total);
            if (share < total)
                continue;
            share -= total;
            sorted = reviews;
            SortByTime(sorted);
            for (std::size_t i = 0; i < sorted.size(); ++i) {
                Step step;
                step.first = i == 0;
                step.right = sorted[i].right;
                if (i > 0) {
                    step.days = Days(sorted[i - 1].when, sorted[i].when);
                    step.sameDay = sorted[i].day == sorted[i - 1].day;
                    repeats_ += !step.sameDay;
                }
                steps_.push_back(step);
            }
        }
    }

    int Answers() const { return static_cast<int>(steps_.size()); }
    int Repeats() const { return repeats_; }

    PredictionScore Score(const FsrsParameters& p) const {
        const double decay = Decay(p);
        const double factor = Factor(decay);
        PredictionScore score;
        score.answers = Answers();
        double loss = 0;
        MemoryState state;
        for (const Step& step : steps_) {
            if (step.first) {
                state = MemoryState{};
            } else if (!step.sameDay) {
                const double r = Forgetting(step.days, state.stability, decay, factor);
                // Clamped as the optimizer's loss is, so that one sure miss cannot outweigh all.
                const double q = std::clamp(step.right ? r : 1 - r, 1e-4, 1.0);
                loss -= std::log(q);
                ++score.predicted;
            }
            Advance(state, step.right, step.days, step.sameDay, p, decay, factor);
        }
        score.logLoss = score.predicted > 0 ? loss / score.predicted : 0;
        return score;
    }

  private:
    std::vector<Step> steps_;
    int repeats_ = 0;
};

PredictionScore ScorePredictions(const CardMemory& memory, const FsrsParameters& p) {
    return MemoryFit(memory, std::numeric_limits<std::size_t>::max()).Score(p);
}

namespace {

// One parameter of the fit: how to read and write it as a coordinate of the search, and the
// range it is searched over.
struct Coordinate {
    double (*get)(const FsrsParameters&);
    void (*set)(FsrsParameters&, double);
    double low;
    double high;
};

double LogOf(double value) {
    return std::log(std::max(value, 1e-6));
}

// The ranges reach beyond those fsrs-rs keeps its parameters in where a player forgets much
// faster than its defaults expect (a first stability of hours, hardly any growth after a right
// answer), since such a player is the one the fit is for.
const std::array<Coordinate, 5> kCoordinates = {{
    // The first stability after a wrong first answer (w0).
    {[](const FsrsParameters& p) { return LogOf(p.w[0]); },
     [](FsrsParameters& p, double x) { p.w[0] = std::exp(x); }, std::log(0.01), std::log(100.0)},
    // After a right one (w2); those of "hard" and "easy" keep their ratios to it.
    {[](const FsrsParameters& p) { return LogOf(p.w[2]); },
     [](FsrsParameters& p, double x) {
         const double scale = std::isfinite(p.w[2]) && p.w[2] > 0 ? std::exp(x) / p.w[2] : 1.0;
         p.w[1] *= scale;
         p.w[2] = std::exp(x);
         p.w[3] *= scale;
     },
     std::log(0.01), std::log(100.0)},
    // The growth of stability after a right answer (w8, the log of its scale).
    {[](const FsrsParameters& p) { return p.w[8]; },
     [](FsrsParameters& p, double x) { p.w[8] = x; }, -3.0, 4.5},
    // The stability after a lapse (w11).
    {[](const FsrsParameters& p) { return LogOf(p.w[11]); },
     [](FsrsParameters& p, double x) { p.w[11] = std::exp(x); }, std::log(0.01), std::log(10.0)},
    // The forgetting curve.
    {[](const FsrsParameters& p) { return p.decay; },
     [](FsrsParameters& p, double x) { p.decay = x; }, -0.8, -0.1},
}};

} // namespace

FsrsParameters FitParameters(const CardMemory& memory, const FsrsParameters& start) {
    const MemoryFit fit(memory, kFitMostAnswers);
    if (fit.Answers() < kFitLeastAnswers || fit.Repeats() < kFitLeastRepeats)
        return start;
    FsrsParameters best = start;
    double bestLoss = fit.Score(best).logLoss; // the pull is nothing at start
    if (!std::isfinite(bestLoss))
        return start;
    const double startLoss = bestLoss;
    // A pull towards start, as if five answers' worth of evidence stood behind it: where the
    // answers say little of a parameter (few first answers right, say), the search would
    // otherwise run to an end of its range on a difference lost in the noise. The learner
    // simulation's fits spread less with it, and its players know as much.
    constexpr double kPrior = 5;
    const auto objective = [&](const FsrsParameters& p) {
        const PredictionScore score = fit.Score(p);
        double pull = 0;
        for (const Coordinate& c : kCoordinates) {
            const double d = (c.get(p) - c.get(start)) / (c.high - c.low);
            if (std::isfinite(d))
                pull += d * d;
        }
        return score.logLoss + kPrior * pull / std::max(score.predicted, 1);
    };
    const auto loss = [&](const Coordinate& c, double x) {
        FsrsParameters p = best;
        c.set(p, std::clamp(x, c.low, c.high));
        const double l = objective(p);
        return std::isfinite(l) ? l : std::numeric_limits<double>::infinity();
    };
    // Each parameter in turn, twice over: a coarse grid finds the valley, a golden-section
    // search its floor. A step is taken only when it predicts better.
    constexpr int kPasses = 2;
    constexpr int kGrid = 9;
    constexpr int kGolden = 8;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int pass = 0; pass < kPasses; ++pass)
        for (const Coordinate& c : kCoordinates) {
            const double step = (c.high - c.low) / (kGrid - 1);
            double bestX = c.get(best);
            double bestHere = bestLoss;
            for (int i = 0; i < kGrid; ++i) {
                const double x = c.low + step * i;
                if (const double l = loss(c, x); l < bestHere) {
                    bestHere = l;
                    bestX = x;
                }
            }
            double a = std::max(bestX - step, c.low);
            double b = std::min(bestX + step, c.high);
            double x1 = b - golden * (b - a);
            double x2 = a + golden * (b - a);
            double l1 = loss(c, x1);
            double l2 = loss(c, x2);
            for (int i = 0; i < kGolden; ++i) {
                if (l1 < l2) {
                    b = x2;
                    x2 = x1;
                    l2 = l1;
                    x1 = b - golden * (b - a);
                    l1 = loss(c, x1);
                } else {
                    a = x1;
                    x1 = x2;
                    l1 = l2;
                    x2 = a + golden * (b - a);
                    l2 = loss(c, x2);
                }
            }
            if (l1 < bestHere) {
                bestHere = l1;
                bestX = x1;
            }
            if (l2 < bestHere) {
                bestHere = l2;
                bestX = x2;
            }
            if (bestHere < bestLoss) {
                c.set(best, std::clamp(bestX, c.low, c.high));
                bestLoss = bestHere;
            }
        }
    return bestLoss < startLoss ? best : start;
}
