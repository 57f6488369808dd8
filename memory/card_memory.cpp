#include "card_memory.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The model is FSRS-5 as its authors publish it: the formulas of "The Algorithm" page of the
// open-spaced-repetition wiki (github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm,
// section FSRS-5) and the 19 default parameters that fsrs-rs, py-fsrs 5 and ts-fsrs 4 ship.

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

double Forgetting(double days, double stability) {
    return std::pow(1 + kFactor * days / stability, kDecay);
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

std::optional<MemoryState> Replay(std::vector<Review> reviews, const FsrsParameters& p) {
    if (reviews.empty())
        return std::nullopt;
    std::stable_sort(reviews.begin(), reviews.end(),
                     [](const Review& a, const Review& b) { return a.when < b.when; });
    MemoryState state;
    for (const Review& review : reviews) {
        const int grade = review.right ? kGood : kAgain;
        if (state.reviews == 0) {
            state.stability = ClampStability(p.w[static_cast<std::size_t>(grade - 1)]);
            state.difficulty = ClampDifficulty(InitialDifficulty(p, grade));
        } else {
            double s = state.stability;
            if (review.day == state.lastDay) {
                s = SameDayStability(p, s, grade);
            } else {
                const double r = Forgetting(Days(state.lastReview, review.when), s);
                s = review.right ? RecallStability(p, state.difficulty, s, r)
                                 : ForgetStability(p, state.difficulty, s, r);
            }
            state.stability = ClampStability(s);
            state.difficulty = NextDifficulty(p, state.difficulty, grade);
            if (!review.right)
                ++state.lapses;
        }
        state.lastReview = review.when;
        state.lastDay = review.day;
        ++state.reviews;
    }
    return state;
}

double Recall(const MemoryState& state, Seconds now, const FsrsParameters& p) {
    (void)p;
    return Forgetting(Days(state.lastReview, now), ClampStability(state.stability));
}

Seconds DueAt(const MemoryState& state, const FsrsParameters& p) {
    const double retention = std::clamp(p.desiredRetention, 0.01, 0.99);
    const double days =
        ClampStability(state.stability) / kFactor * (std::pow(retention, 1 / kDecay) - 1);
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

std::optional<MemoryState> CardMemory::State(const CardKey& card, const FsrsParameters& p) const {
    const auto found = reviews_.find(card);
    if (found == reviews_.end())
        return std::nullopt;
    return Replay(found->second, p);
}

std::vector<CardView> CardMemory::Cards(int quizType, const std::vector<PoolGod>& pool, Seconds now,
                                        const FsrsParameters& p) const {
    std::vector<CardView> cards;
    cards.reserve(pool.size());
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
                card.state = card.recall < p.desiredRetention ? CardState::Due : CardState::Known;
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
