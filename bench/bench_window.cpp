// The window's commands as the player meets them: each figure includes the repaint that the
// command causes, since the player waits for that too.

#include "generated_catalogue.h"
#include "window_controls.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

// A benchmark's quiz type is its argument, the type's number.
const QuizTypeRow& TypeArgument(std::int64_t number) {
    return RowOf(*QuizTypeNumbered(static_cast<int>(number)));
}

// The types whose command fills the names list, which is what costs with 100,000 gods.
void NameListTypes(benchmark::internal::Benchmark* benchmark) {
    for (const QuizTypeRow& row : QuizTypes())
        if (row.names != NameControls::None)
            benchmark->Arg(Number(row.type));
}

void BM_QuizTypeCommand(benchmark::State& state) {
    const QuizTypeRow& row = TypeArgument(state.range(0));
    auto& window = bench::LargeWindow();
    for (auto _ : state) {
        window.Trigger(row.menuItem);
        bench::Settle();
    }
    if (MainControls(window.Main()).cobNames->count() != bench::kLargeWindowGods)
        state.SkipWithError("the names list does not hold every god");
}
BENCHMARK(BM_QuizTypeCommand)
    ->Name("QuizTypeCommand100k")
    ->ArgName("type")
    ->Apply(NameListTypes)
    ->Unit(benchmark::kMillisecond);

enum Handler { kStart, kAnswer, kNext };
const QString kCaptions[] = {QStringLiteral("Start"), QStringLiteral("Answer"),
                             QStringLiteral("Next")};

void EveryTypeAndHandler(benchmark::internal::Benchmark* benchmark) {
    for (const QuizTypeRow& row : QuizTypes())
        for (const Handler handler : {kStart, kAnswer, kNext})
            benchmark->Args({Number(row.type), handler});
}

// One timed click per iteration; the untimed clicks between bring the quiz to where the
// button offers the handler again (Cancel for Start, Start for a new quiz after the tenth
// answer). Each Answer judges the right answer, as a player who knows the gods gives it.
void BM_QuizHandler(benchmark::State& state) {
    const QuizTypeRow& row = TypeArgument(state.range(0));
    const auto handler = static_cast<Handler>(state.range(1));
    auto& window = bench::ShippedWindow();
    const MainControls ui(window.Main());
    window.Trigger(row.menuItem);
    bench::Settle();
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!(ui.btAction->isEnabled() && ui.btAction->text() == kCaptions[handler])) {
            if (!ui.btAction->isEnabled())
                window.Trigger(row.menuItem);
            else if (handler == kStart)
                window.Click(ui.btCancel);
            else
                window.Click(ui.btAction);
            bench::Settle();
        }
        if (handler == kAnswer)
            PutAnswer(window.Main(), window.Main().Run().Answer());
        state.ResumeTiming();
        const auto start = Clock::now();
        window.Click(ui.btAction);
        bench::Settle();
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    // Wall time of the slowest click, for information: on a busy machine it mostly shows when
    // another process had the processor.
    state.counters["slowest_ms"] = slowest * 1e3;
}
BENCHMARK(BM_QuizHandler)
    ->Name("QuizHandler")
    ->ArgNames({"type", "handler"})
    ->Apply(EveryTypeAndHandler)
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

// Start on 100,000 gods with "Main gods only" off, for each quiz type: the names list filled, the
// room made for the longest question and caption of the pool, the first question asked.
void BM_QuizStart(benchmark::State& state) {
    const QuizTypeRow& row = TypeArgument(state.range(0));
    auto& window = bench::LargeWindow();
    const MainControls ui(window.Main());
    window.Trigger(row.menuItem);
    bench::Settle();
    for (auto _ : state) {
        window.Click(ui.btAction);
        bench::Settle();
        state.PauseTiming();
        window.Click(ui.btCancel);
        window.Trigger(row.menuItem);
        bench::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuizStart)
    ->Name("QuizStart100k")
    ->ArgName("type")
    ->DenseRange(1, kQuizTypes)
    ->Unit(benchmark::kMillisecond);

} // namespace
