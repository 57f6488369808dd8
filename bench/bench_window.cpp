// The window's commands as the player meets them: each figure includes the repaint that the
// command causes, since the player waits for that too.

#include "generated_catalogue.h"
#include "god_name.h"
#include "ui_mythora_main.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kQuizItems[] = {nullptr,         "mQuizSex",     "mQuizCounterpart",
                                      "mQuizOlymp",    "mQuizRealms1", "mQuizRealms2",
                                      "mQuizSymbols1", "mQuizSymbols2"};

void BM_QuizTypeCommand(benchmark::State& state) {
    const auto type = static_cast<int>(state.range(0));
    auto& window = bench::LargeWindow();
    for (auto _ : state) {
        window.Trigger(kQuizItems[type]);
        bench::Settle();
    }
    if (window.Main().Form().cobNames->count() != bench::kLargeWindowGods)
        state.SkipWithError("the names list does not hold every god");
}
BENCHMARK(BM_QuizTypeCommand)
    ->Name("QuizTypeCommand100k")
    ->ArgName("type")
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond);

enum Handler { kStart, kAnswer, kNext };
const QString kCaptions[] = {QStringLiteral("Start"), QStringLiteral("Answer"),
                             QStringLiteral("Next")};

// One timed click per iteration; the untimed clicks between bring the quiz to where the
// button offers the handler again (Cancel for Start, Start for a new quiz after the tenth
// answer).
void BM_QuizHandler(benchmark::State& state) {
    const auto type = static_cast<int>(state.range(0));
    const auto handler = static_cast<Handler>(state.range(1));
    auto& window = bench::ShippedWindow();
    auto& ui = window.Main().Form();
    window.Trigger(kQuizItems[type]);
    bench::Settle();
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (!(ui.btAction->isEnabled() && ui.btAction->text() == kCaptions[handler])) {
            if (!ui.btAction->isEnabled())
                window.Trigger(kQuizItems[type]);
            else if (handler == kStart)
                window.Click(ui.btCancel);
            else
                window.Click(ui.btAction);
            bench::Settle();
        }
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
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {kStart, kAnswer, kNext}})
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

} // namespace
