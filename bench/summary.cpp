#include "summary.h"

#include "quiz_type.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {

void KeepingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        Figures figures;
        figures.ms =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        for (const auto& [name, counter] : run.counters)
            figures.counters[name] = counter.value;
        // Keyed by function and arguments alone, without the suffixes that options such as
        // manual time or a minimum time add to the name.
        std::string key = run.run_name.function_name;
        if (!run.run_name.args.empty())
            key += "/" + run.run_name.args;
        if (!run.aggregate_name.empty())
            key += "_" + run.aggregate_name;
        runs_[key] = figures;
    }
    ConsoleReporter::ReportRuns(runs);
}

const KeepingReporter::Figures* KeepingReporter::Find(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
        const auto found = runs_.find(key);
        if (found != runs_.end())
            return &found->second;
    }
    return nullptr;
}

std::optional<double> KeepingReporter::Ms(const std::string& name) const {
    const Figures* figures = Find(name);
    return figures ? std::optional<double>(figures->ms) : std::nullopt;
}

std::optional<double> KeepingReporter::Counter(const std::string& name,
                                               const std::string& counter) const {
    const Figures* figures = Find(name);
    if (!figures)
        return std::nullopt;
    const auto found = figures->counters.find(counter);
    return found != figures->counters.end() ? std::optional<double>(found->second) : std::nullopt;
}

namespace {

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class Table {
  public:
    // A row without a verdict is information; a row with one is a target.
    void Row(const std::string& measure, const std::string& figure, const std::string& target,
             std::optional<bool> pass) {
        if (pass && !*pass)
            ++missed_;
        std::printf("| %s | %s | %s | %s |\n", measure.c_str(), figure.c_str(), target.c_str(),
                    pass ? (*pass ? "PASS" : "MISS") : "-");
    }
    // Left out by the options of this run (a filter, or no start-up rounds).
    void NotMeasured(const std::string& measure, const std::string& target) {
        ++unmeasured_;
        std::printf("| %s | not measured | %s | - |\n", measure.c_str(), target.c_str());
    }
    int Missed() const { return missed_; }
    int Unmeasured() const { return unmeasured_; }

  private:
    int missed_ = 0;
    int unmeasured_ = 0;
};

const char* const kSizes[] = {"10000", "100000", "1000000"};
const char* const kSizeNames[] = {"10,000", "100,000", "1,000,000"};

} // namespace

int PrintSummary(const KeepingReporter& runs) {
    Table table;
    std::printf("\n| Measure | Figure | Target | Result |\n| --- | --- | --- | --- |\n");

    for (int i = 0; i < 3; ++i) {
        const std::string size = kSizes[i];
        const auto read = runs.Ms("ReadGods/" + size);
        const auto split = runs.Ms("SplitLines/" + size);
        const std::string measure =
            std::string("ReadGods / line split, ") + kSizeNames[i] + " lines";
        if (read && split)
            table.Row(measure + " (" + Format("%.2f", *read) + " / " + Format("%.2f", *split) +
                          " ms)",
                      Format("%.2f x", *read / *split), "<= 3 x", *read / *split <= 3);
        else
            table.NotMeasured(measure, "<= 3 x");
    }
    if (const auto large = runs.Ms("ReadGods/1000000"), small = runs.Ms("ReadGods/100000");
        large && small)
        table.Row("ReadGods 1,000,000 lines / 100,000 lines", Format("%.2f x", *large / *small),
                  "<= 11 x", *large / *small <= 11);
    else
        table.NotMeasured("ReadGods 1,000,000 lines / 100,000 lines", "<= 11 x");

    for (const QuizTypeRow& row : QuizTypes()) {
        if (row.names == NameControls::None)
            continue;
        const std::string type = std::to_string(Number(row.type));
        const std::string measure =
            "Quiz type " + type + " command, 100,000 gods, \"Main gods only\" off";
        if (const auto ms = runs.Ms("QuizTypeCommand100k/type:" + type))
            table.Row(measure, Format("%.1f ms", *ms), "< 50 ms", *ms < 50);
        else
            table.NotMeasured(measure, "< 50 ms");
    }
    if (const auto ms = runs.Ms("SortedNames/1000000"))
        table.Row("SortedNames, 1,000,000 names", Format("%.0f ms", *ms), "< 1000 ms", *ms < 1000);
    else
        table.NotMeasured("SortedNames, 1,000,000 names", "< 1000 ms");

    const char* const handlers[] = {"Start", "Answer", "Next"};
    for (int handler = 0; handler < 3; ++handler) {
        double worst = -1;
        double slowestCall = 0;
        int worstType = 0;
        for (const QuizTypeRow& row : QuizTypes()) {
            const int type = Number(row.type);
            const std::string name =
                "QuizHandler/type:" + std::to_string(type) + "/handler:" + std::to_string(handler);
            if (const auto ms = runs.Ms(name); ms && *ms > worst) {
                worst = *ms;
                worstType = type;
            }
            slowestCall = std::max(slowestCall, runs.Counter(name, "slowest_ms").value_or(0));
        }
        const std::string measure = std::string("Quiz handler ") + handlers[handler] +
                                    ", shipped catalogue, slowest quiz type's mean";
        if (worst >= 0)
            table.Row(measure + " (type " + std::to_string(worstType) +
                          "; slowest single click of any type, wall time: " +
                          Format("%.2f", slowestCall) + " ms)",
                      Format("%.3f ms", worst), "< 5 ms", worst < 5);
        else
            table.NotMeasured(measure, "< 5 ms");
    }

    const std::string open = "Gods at a glance opens and paints, 10,000 gods";
    if (const auto ms = runs.Ms("GlanceOpen10k"))
        table.Row(open, Format("%.1f ms", *ms), "< 300 ms", *ms < 300);
    else
        table.NotMeasured(open, "< 300 ms");
    {
        // The slowest of the kinds of keystroke (bench_glance.cpp): a letter typed into an empty
        // filter, a second and a third letter, Backspace to two letters and to none.
        double worst = -1;
        double slowestKey = 0;
        int worstKind = 0;
        for (int kind = 0; kind < 5; ++kind) {
            const std::string name = "GlanceKeystroke10k/kind:" + std::to_string(kind);
            if (const auto ms = runs.Ms(name); ms && *ms > worst) {
                worst = *ms;
                worstKind = kind;
            }
            slowestKey = std::max(slowestKey, runs.Counter(name, "slowest_ms").value_or(0));
        }
        const std::string measure =
            "Gods at a glance, one keystroke in the filter, 10,000 gods, slowest kind's mean";
        if (worst >= 0)
            table.Row(measure + " (kind " + std::to_string(worstKind) +
                          "; slowest single keystroke, wall time: " + Format("%.1f", slowestKey) +
                          " ms)",
                      Format("%.1f ms", worst), "< 30 ms", worst < 30);
        else
            table.NotMeasured(measure, "< 30 ms");
    }
    {
        const std::string measure = "Record an answer, 10,000 answers each its own transaction, "
                                    "wall time per answer";
        if (const auto ms = runs.Ms("RecordAnswers/10000"))
            table.Row(
                measure + " (slowest single answer: " +
                    Format("%.1f", runs.Counter("RecordAnswers/10000", "slowest_ms").value_or(0)) +
                    " ms)",
                Format("%.3f ms", *ms / 10'000), "< 5 ms", *ms / 10'000 < 5);
        else
            table.NotMeasured(measure, "< 5 ms");
    }
    {
        const std::string measure =
            "Your progress opened over 100,000 answers (read, made, shown, painted), wall time";
        if (const auto ms = runs.Ms("ProgressWindow/100000"))
            table.Row(measure, Format("%.0f ms", *ms), "< 500 ms", *ms < 500);
        else
            table.NotMeasured(measure, "< 500 ms");
    }
    {
        const std::string measure =
            "Memory states of every card (46 gods x 7 quiz types) from 100,000 answers";
        if (const auto ms = runs.Ms("CardStates100k"))
            table.Row(measure, Format("%.1f ms", *ms), "< 50 ms", *ms < 50);
        else
            table.NotMeasured(measure, "< 50 ms");
    }
    if (const auto ms = runs.Ms("FitParameters100k"))
        table.Row("Memory parameters fitted to the player's 100,000 answers (once, on opening)",
                  Format("%.0f ms", *ms), "-", std::nullopt);
    if (const auto ms = runs.Ms("OpenRecord/100000"))
        table.Row("Record of 100,000 answers looked at and opened (after the first paint)",
                  Format("%.0f ms", *ms), "-", std::nullopt);

    for (int i = 0; i < 3; ++i) {
        const auto check = runs.Ms(std::string("CheckLimits/") + kSizes[i]);
        const auto split = runs.Ms(std::string("SplitLines/") + kSizes[i]);
        if (check && split)
            table.Row(std::string("CheckLimits, ") + kSizeNames[i] +
                          " gods (/ line split: " + Format("%.2f x", *check / *split) + ")",
                      Format("%.2f ms", *check), "-", std::nullopt);
        if (const auto shared = runs.Ms(std::string("CheckLimitsShared/") + kSizes[i]))
            table.Row(std::string("CheckLimits with shared truths for every tenth god, ") +
                          kSizeNames[i] + " gods",
                      Format("%.2f ms", *shared), "-", std::nullopt);
        if (const auto load = runs.Ms(std::string("LoadCatalogue/") + kSizes[i]))
            table.Row(std::string("LoadCatalogue (read, encoding, limits), ") + kSizeNames[i] +
                          " lines",
                      Format("%.2f ms", *load), "-", std::nullopt);
    }
    if (const auto ms = runs.Ms("SortedNames/100000"))
        table.Row("SortedNames, 100,000 names", Format("%.1f ms", *ms), "-", std::nullopt);
    for (const auto& [name, label] :
         {std::pair<const char*, const char*>{"RealmChoices/14", "RealmChoices per call, pool 14"},
          {"RealmChoices/42", "RealmChoices per call, pool 42"},
          {"SymbolChoices/14", "SymbolChoices per call, pool 14"}})
        if (const auto ms = runs.Ms(name))
            table.Row(label, Format("%.2f us", *ms * 1e3), "-", std::nullopt);

    std::printf("\nTargets missed: %d", table.Missed());
    if (table.Unmeasured() > 0)
        std::printf("; not measured in this run: %d", table.Unmeasured());
    std::printf("\n");
    return table.Missed();
}

} // namespace bench
