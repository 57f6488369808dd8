// The card memory: the states of every card of a catalogue of 46 gods in every quiz type,
// worked out from a record of 100,000 answers, as "Your progress" and the Practise command need
// them. The answers are handed over and replayed each time, as the record is read back.

#include "card_memory.h"
#include "quiz_type.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kGods = 46;
constexpr int kAnswers = 100'000;

struct Answer {
    CardKey card;
    Review review;
};

std::vector<PoolGod> Pool() {
    std::vector<PoolGod> pool;
    for (int god = 0; god < kGods; ++god)
        pool.emplace_back("Greek god " + std::to_string(god), "Roman god " + std::to_string(god));
    return pool;
}

// A year of play, in time order: answers of every card, about three in four right.
std::vector<Answer> Record(const std::vector<PoolGod>& pool) {
    std::mt19937 random(26);
    std::vector<Answer> answers;
    answers.reserve(kAnswers);
    const Seconds start = 19'000 * kSecondsPerDay;
    const Seconds span = 365 * kSecondsPerDay;
    for (int i = 0; i < kAnswers; ++i) {
        const Seconds when = start + span * i / kAnswers;
        const auto& god = pool[random() % pool.size()];
        const int type = Number(QuizTypes()[random() % QuizTypes().size()].type);
        answers.push_back(
            {{type, god.first, god.second}, {when, when / kSecondsPerDay, random() % 4 != 0}});
    }
    return answers;
}

void CardStates100k(benchmark::State& state) {
    const std::vector<PoolGod> pool = Pool();
    const std::vector<Answer> answers = Record(pool);
    const Seconds now = answers.back().review.when + kSecondsPerDay;
    for (auto _ : state) {
        CardMemory memory;
        for (const Answer& answer : answers)
            memory.Add(answer.card, answer.review);
        int known = 0;
        for (const QuizTypeRow& row : QuizTypes())
            known += CountStates(memory.Cards(Number(row.type), pool, now)).known;
        benchmark::DoNotOptimize(known);
    }
    state.counters["cards"] = static_cast<double>(kGods * QuizTypes().size());
}
BENCHMARK(CardStates100k)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The parameters fitted to the same record, as the window fits them once when it opens the
// record; over a record this long the fit takes a spread of its cards (kFitMostAnswers).
void FitParameters100k(benchmark::State& state) {
    const std::vector<PoolGod> pool = Pool();
    CardMemory memory;
    for (const Answer& answer : Record(pool))
        memory.Add(answer.card, answer.review);
    for (auto _ : state) {
        const FsrsParameters fitted = FitParameters(memory);
        benchmark::DoNotOptimize(fitted.w[2]);
    }
}
BENCHMARK(FitParameters100k)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
