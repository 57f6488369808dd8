#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Shows the runs as the console reporter does and keeps each run's figures for the summary.
class KeepingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // CPU time per iteration in milliseconds of the run named name (with "_median" for the
    // median of repetitions); the median is used where it exists.
    std::optional<double> Ms(const std::string& name) const;
    std::optional<double> Counter(const std::string& name, const std::string& counter) const;

  private:
    struct Figures {
        double ms;
        std::map<std::string, double> counters;
    };
    const Figures* Find(const std::string& name) const;
    std::map<std::string, Figures> runs_;
};

// Prints each target with its figure and PASS or MISS, and the other figures as information.
// Returns the number of targets missed.
int PrintSummary(const KeepingReporter& runs);

} // namespace bench
