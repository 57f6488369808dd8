#include "card_memory.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

// Input: records of 11 bytes, each one answer: the quiz type number (any byte, so out of range
// too), the god (one of a few names, some not in the pool), the time as a signed 32-bit offset
// in minutes from a fixed day (so before and after now, a clock set back), the day as a signed
// 32-bit offset (out of step with the time at will), and right or wrong. The last record's
// time is now.

namespace {

const std::vector<PoolGod> kPool = {{"Zeus", "Jupiter"},
                                    {"Hera", "Juno"},
                                    {"Ares", "Mars"},
                                    {"Hermes", "Mercury"},
                                    {"Hestia", "Vesta"}};
// Names the pool does not hold, as a record of an older catalogue would.
const PoolGod kGone = {"Priapus", "Mutunus"};
constexpr Seconds kBase = 20'000 * kSecondsPerDay;
constexpr std::size_t kRecord = 11;

std::int32_t Int32(const std::uint8_t* bytes) {
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<std::int32_t>(value);
}

void CheckState(const MemoryState& state) {
    FUZZ_REQUIRE(state.stability > 0 && std::isfinite(state.stability));
    FUZZ_REQUIRE(state.difficulty >= 1 && state.difficulty <= 10);
    FUZZ_REQUIRE(state.reviews >= 1 && state.lapses >= 0 && state.lapses < state.reviews);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CardMemory memory;
    std::vector<Review> all;
    Seconds now = kBase;
    for (std::size_t at = 0; at + kRecord <= size; at += kRecord) {
        const std::uint8_t* record = data + at;
        const int type = static_cast<std::int8_t>(record[0]);
        const std::size_t god = record[1] % (kPool.size() + 1);
        const PoolGod& name = god < kPool.size() ? kPool[god] : kGone;
        const Review review{kBase + static_cast<Seconds>(Int32(record + 2)) * 60,
                            20'000 + Int32(record + 6) / 1440, (record[10] & 1) != 0};
        memory.Add({type, name.first, name.second}, review);
        all.push_back(review);
        now = review.when;
    }

    if (const auto state = Replay(all)) {
        CheckState(*state);
        const double recall = Recall(*state, now);
        FUZZ_REQUIRE(recall >= 0 && recall <= 1);
        FUZZ_REQUIRE(DueAt(*state) >= state->lastReview);
    }

    // Parameters fitted to whatever the record holds stay numbers within the model's bounds.
    const FsrsParameters fitted = FitParameters(memory);
    for (const double w : fitted.w)
        FUZZ_REQUIRE(std::isfinite(w));
    FUZZ_REQUIRE(fitted.decay >= -0.8 && fitted.decay <= -0.1);
    const PredictionScore score = ScorePredictions(memory, fitted);
    FUZZ_REQUIRE(std::isfinite(score.logLoss) && score.logLoss >= 0);
    FUZZ_REQUIRE(score.predicted <= score.answers);
    for (int type = 1; type <= 7; ++type)
        for (const CardView& card : memory.Cards(type, kPool, now, fitted))
            FUZZ_REQUIRE(card.recall >= 0 && card.recall <= 1);

    std::array<StateCounts, 7> counts{};
    for (int type = 1; type <= 7; ++type) {
        for (const PoolGod& god : kPool)
            if (const auto state = memory.State({type, god.first, god.second}))
                CheckState(*state);
        const std::vector<CardView> cards = memory.Cards(type, kPool, now);
        FUZZ_REQUIRE(cards.size() == kPool.size());
        for (const CardView& card : cards) {
            FUZZ_REQUIRE(card.recall >= 0 && card.recall <= 1);
            FUZZ_REQUIRE((card.state == CardState::New) == (card.answers == 0));
        }
        counts[static_cast<std::size_t>(type - 1)] = CountStates(cards);
        FUZZ_REQUIRE(counts[static_cast<std::size_t>(type - 1)].Pool() ==
                     static_cast<int>(kPool.size()));

        for (const int questions : {10, 3, 1, 0}) {
            for (const PractisePlan& plan : {PractisePlan{}, PractisePlan{0, false, true}}) {
                const std::vector<int> asked = PractiseGods(cards, questions, plan);
                FUZZ_REQUIRE(asked.size() == std::min<std::size_t>(questions, kPool.size()));
                FUZZ_REQUIRE(std::set<int>(asked.begin(), asked.end()).size() == asked.size());
                for (const int god : asked)
                    FUZZ_REQUIRE(god >= 0 && god < static_cast<int>(kPool.size()));
            }
        }
        const std::vector<int> weights = MemoryWeights(cards);
        FUZZ_REQUIRE(weights.size() == cards.size());
        for (const int weight : weights)
            FUZZ_REQUIRE(weight >= 1);
        int forecast = 0;
        for (const int due : DueForecast(cards, now, now - now % kSecondsPerDay, 14))
            forecast += due;
        FUZZ_REQUIRE(forecast >= 0 && forecast <= counts[static_cast<std::size_t>(type - 1)].known);
    }
    if (const auto type = PractiseType(counts))
        FUZZ_REQUIRE(*type >= 1 && *type <= 7 &&
                     (counts[static_cast<std::size_t>(*type - 1)].due > 0 ||
                      counts[static_cast<std::size_t>(*type - 1)].fresh > 0));
    return 0;
}
