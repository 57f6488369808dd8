#include "catalogue_load.h"

#include "catalogue_limits.h"
#include "shared_truths.h"
#include "text_encoding.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

void Refused(CatalogueLoad& load, const CatalogueError& error) {
    load.problems = error.Problems();
    load.problemCount = error.ProblemCount();
}

} // namespace

ProblemReport CatalogueLoad::Report(std::size_t most) const {
    ProblemReport report;
    report.listed = std::span(problems).first(std::min(most, problems.size()));
    if (problemCount > report.listed.size())
        report.more = "... and " + std::to_string(problemCount - report.listed.size()) + " more.";
    return report;
}

namespace {

// The reader's problems (the file's own first, then by line; of count, only the first are kept)
// and those of the limits (by line), as one list in the order of the lines, the file's own first.
// Where the reader kept only some, a limit of a line after the last it kept goes too, so that
// what is kept is the first problems of the file.
std::vector<CatalogueProblem> MergedByLine(std::vector<CatalogueProblem> read, std::size_t count,
                                           std::vector<CatalogueProblem> limits) {
    const int lastKept = read.empty() ? 0 : read.back().line;
    const bool cut = count > read.size();
    std::vector<CatalogueProblem> merged = std::move(read);
    for (auto& problem : limits) {
        if (cut && problem.line > lastKept)
            break;
        merged.push_back(std::move(problem));
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    if (merged.size() > CatalogueError::kMaxKept)
        merged.resize(CatalogueError::kMaxKept);
    return merged;
}

// The problems of the companion come after the catalogue's, within what a load keeps.
void AddProblems(CatalogueLoad& load, std::vector<CatalogueProblem> problems, std::size_t count) {
    for (auto& problem : problems) {
        if (load.problems.size() >= CatalogueError::kMaxKept)
            break;
        load.problems.push_back(std::move(problem));
    }
    load.problemCount += count;
}

// unreadable: the companion's problem when it is there but cannot be read; its bytes then count
// as none.
CatalogueLoad Load(std::string_view bytes, std::string fileName, std::string_view sharedBytes,
                   std::optional<CatalogueProblem> unreadable) {
    CatalogueLoad load;
    load.fileName = std::move(fileName);
    // Told before the read, so that a refused file's problems are shown in its own encoding too.
    load.utf8 = IsUtf8(CatalogueData(bytes));
    GodsScan scan = ScanGods(bytes, load.utf8);
    const bool read = scan.problemCount == 0;
    if (read) {
        GodsRead& gods = load;
        gods = std::move(scan);
    }
    SharedTruthsRead shared = ReadSharedTruths(sharedBytes, SharedTruthsFileName(load.fileName),
                                               load.utf8, read ? &load.gods : nullptr);
    if (read) {
        load.problems = CheckLimits(load, shared.truths);
        load.problemCount = load.problems.size();
    } else {
        // Every line is checked, whatever else is wrong with the file, so that its author is
        // told all at once.
        std::vector<CatalogueProblem> limits = CheckLimits(scan, shared.truths);
        load.problemCount = scan.problemCount + limits.size();
        load.problems =
            MergedByLine(std::move(scan.problems), scan.problemCount, std::move(limits));
    }
    if (unreadable)
        AddProblems(load, {std::move(*unreadable)}, 1);
    AddProblems(load, std::move(shared.problems), shared.problemCount);
    load.truths = std::move(shared.truths);
    return load;
}

} // namespace

CatalogueLoad LoadCatalogue(const std::string& path) {
    std::string fileName = path.empty() ? std::string(kGodsFileName) : path;
    std::string bytes;
    try {
        bytes = ReadCatalogueBytes(fileName);
    } catch (const CatalogueError& error) {
        CatalogueLoad load;
        load.fileName = std::move(fileName);
        Refused(load, error);
        return load;
    }
    // A catalogue need not have a companion: only one that is there and cannot be read (a
    // folder, a file the player may not read) is a problem.
    const std::string sharedName = SharedTruthsFileName(fileName);
    std::string sharedBytes;
    std::optional<CatalogueProblem> unreadable;
    try {
        sharedBytes = ReadCatalogueBytes(sharedName);
    } catch (const CatalogueError& error) {
        const std::string& reason = error.Problems().front().reason;
        if (reason != kFileNotFound)
            unreadable = CatalogueProblem{0, reason, sharedName};
    }
    return Load(bytes, std::move(fileName), sharedBytes, std::move(unreadable));
}

CatalogueLoad LoadCatalogueBytes(std::string_view bytes, std::string fileName,
                                 std::string_view sharedBytes) {
    return Load(bytes, std::move(fileName), sharedBytes, std::nullopt);
}
