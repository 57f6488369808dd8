#include "catalogue_limits.h"

#include "choice_kind.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// How the problems of each kind of text are told.
struct KindWords {
    const ChoiceKind& kind;
    const char* quiz; // the quiz that needs the texts
    const char* who;  // the gods that need them
};

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127)
        return std::string("\"") + c + "\"";
    if (byte == ' ')
        return "a blank";
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

std::string Count(std::size_t n, const ChoiceKind& kind) {
    return std::to_string(n) + " " + std::string(n == 1 ? kind.singular : kind.plural);
}

class Checker {
  public:
    Checker(const TGods& gods, const std::vector<int>& lineNumbers,
            const std::vector<OutOfColumns>& outOfColumns, const SharedTruths& truths)
        : gods_(gods), lines_(lineNumbers), outOfColumns_(outOfColumns), truths_(truths) {}

    void CheckCounts(const KindWords& words, std::size_t poolSize) {
        const ChoiceKind& kind = words.kind;
        for (std::size_t i = 0; i < poolSize; ++i) {
            if (InPlace(i) != kAll)
                continue;
            const auto n = kind.texts(gods_[i]).size();
            if (n == 0)
                Add(i, Describe(gods_[i]) + " has no " + std::string(kind.singular) + "; " +
                           words.who + " needs 1 to " + std::to_string(kChoiceCount) + " for the " +
                           words.quiz + " quiz");
            else if (n > static_cast<std::size_t>(kChoiceCount))
                Add(i, Describe(gods_[i]) + " has " + Count(n, kind) + "; at most " +
                           std::to_string(kChoiceCount) + " fit the " + words.quiz + " quiz");
        }
    }

    // Quizzes 1 and 3 offer exactly these marks as answers; any other byte in the column would
    // make the god's question one that no answer gets right.
    void CheckMark(std::size_t column, char TGod::*mark, std::string_view allowed) {
        for (std::size_t i = 0; i < gods_.size(); ++i) {
            const char value = gods_[i].*mark;
            if (InPlace(i) >= column && allowed.find(value) == std::string_view::npos)
                Add(i, Describe(gods_[i]) + " has " + Shown(value) + " in column " +
                           std::to_string(column) + "; it must be " + allowed[0] + " or " +
                           allowed[1]);
        }
    }

    // Quiz 6 shows a main god's symbols text as its question and quiz 7 each symbol on a check
    // box: one line of the window. Qt takes seconds to lay out a text of megabytes, so a line
    // that lost its line ends would freeze the quiz at every such question.
    void CheckSymbolsLength(std::size_t poolSize) {
        for (std::size_t i = 0; i < poolSize; ++i) {
            if (InPlace(i) != kAll)
                continue;
            const auto length = gods_[i].SymbolsText.size();
            if (length > static_cast<std::size_t>(kMaxSymbolsText))
                Add(i, Describe(gods_[i]) + "'s symbols are " + std::to_string(length) +
                           " bytes long; the symbols quizzes show at most " +
                           std::to_string(kMaxSymbolsText));
        }
    }

    // For each asked god in [first, poolSize): the different captions that the other gods of the
    // pool may show it as wrong answers (WrongAnswerTexts) must be at least five. Counted rather
    // than listed, so that a catalogue of a million gods is checked in one pass: for a god ('m')
    // and for every other sex, each caption the pool's texts show, with the texts that show it.
    // A caption that reads like one of the asked god's own is never offered, and every other
    // caption comes from a text of another god; only an exclusion pair or a shared truth that
    // names the god can take one more away (a pair only when it keeps every text of the caption
    // away, a shared truth always, as it goes by the caption).
    void CheckDistractors(const KindWords& words, std::size_t first, std::size_t poolSize) {
        const ChoiceKind& kind = words.kind;
        std::unordered_set<std::string_view> texts;
        for (std::size_t i = 0; i < poolSize; ++i)
            for (const auto& text : kind.texts(gods_[i]))
                texts.insert(text);

        const auto sexClass = [](char sex) { return sex == 'm' ? 0 : 1; };
        bool asked[2] = {false, false};
        for (std::size_t i = first; i < poolSize; ++i)
            asked[sexClass(gods_[i].Sex)] = true;
        std::unordered_map<std::string, std::vector<std::string_view>> captions[2];
        for (const int sex : {0, 1})
            if (asked[sex])
                for (const auto text : texts)
                    captions[sex][ShownTo(kind, sex == 0 ? 'm' : 'f', text)].push_back(text);

        for (std::size_t i = first; i < poolSize; ++i) {
            const TGod& god = gods_[i];
            const auto& shown = captions[sexClass(god.Sex)];
            std::vector<std::string> own;
            for (const auto& text : kind.texts(god))
                own.push_back(ShownTo(kind, god.Sex, text));
            std::sort(own.begin(), own.end());
            own.erase(std::unique(own.begin(), own.end()), own.end());
            const auto isOwn = [&](const std::string& caption) {
                return std::binary_search(own.begin(), own.end(), caption);
            };
            const auto excluded = [&](std::string_view text) {
                return IsExcluded(kind.exclusions, god.GreekName, text);
            };
            std::vector<std::string_view> lost; // captions that are never offered
            const auto unique = [&lost] {
                std::sort(lost.begin(), lost.end());
                lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
                return lost.size();
            };
            for (const auto& pair : kind.exclusions) {
                if (pair.greekName != god.GreekName)
                    continue;
                const auto found = shown.find(ShownTo(kind, god.Sex, pair.text));
                if (found != shown.end() && !isOwn(found->first) &&
                    std::all_of(found->second.begin(), found->second.end(), excluded))
                    lost.push_back(found->first);
            }
            const std::size_t lostToPairs = unique();
            for (const auto& caption : truths_.ShownTo(kind.textKind, god.GreekName, god.Sex)) {
                const auto found = shown.find(caption);
                if (found != shown.end() && !isOwn(found->first))
                    lost.push_back(found->first);
            }
            const std::size_t lostToTruths = unique() - lostToPairs;
            const std::size_t available = shown.size() - own.size() - lost.size();
            if (available < static_cast<std::size_t>(kChoiceCount))
                Add(i, "the other gods " +
                           std::string(poolSize == static_cast<std::size_t>(kMainGods)
                                           ? "of the main gods"
                                           : "of the catalogue") +
                           " offer " + Describe(god) + " only " + Count(available, kind) +
                           " to show as wrong answers" +
                           (lostToTruths > 0 ? " (the shared truths keep " +
                                                   std::to_string(lostToTruths) + " more away)"
                                             : "") +
                           "; the " + words.quiz + " quiz needs " + std::to_string(kChoiceCount) +
                           " different ones");
        }
    }

    std::vector<CatalogueProblem> Take() {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        return std::move(problems_);
    }

    static constexpr std::size_t kAll = std::string_view::npos;

  private:
    // How many of the god's first bytes stand in their columns (OutOfColumns).
    std::size_t InPlace(std::size_t index) const {
        const auto found = std::lower_bound(
            outOfColumns_.begin(), outOfColumns_.end(), index,
            [](const OutOfColumns& out, std::size_t god) { return out.god < god; });
        return found != outOfColumns_.end() && found->god == index ? found->columns : kAll;
    }

    void Add(std::size_t index, std::string reason) {
        if (index < lines_.size())
            problems_.push_back({lines_[index], std::move(reason)});
        else
            problems_.push_back({0, "entry " + std::to_string(index + 1) + ": " + reason});
    }

    const TGods& gods_;
    const std::vector<int>& lines_;
    const std::vector<OutOfColumns>& outOfColumns_;
    const SharedTruths& truths_;
    std::vector<CatalogueProblem> problems_;
};

std::vector<CatalogueProblem> Check(const TGods& gods, const std::vector<int>& lineNumbers,
                                    const std::vector<OutOfColumns>& outOfColumns,
                                    bool linesLeftOut, const SharedTruths& truths) {
    const KindWords realms{RealmKind(), "realms", "every god"};
    const KindWords symbols{SymbolKind(), "symbols", "each of the first 14 gods"};
    const std::size_t all = gods.size();
    const std::size_t main = std::min<std::size_t>(all, kMainGods);

    Checker checker(gods, lineNumbers, outOfColumns, truths);
    checker.CheckMark(kSexColumn, &TGod::Sex, kSexLetters);
    checker.CheckMark(kOlympianColumn, &TGod::Olympian, kOlympianMarks);
    // The realms quiz asks about every god once "Main gods only" is off; the symbols quiz
    // only ever asks about the main gods.
    checker.CheckCounts(realms, all);
    checker.CheckCounts(symbols, main);
    checker.CheckSymbolsLength(main);
    // The wrong answers a god may be offered depend on every other god of its pool: while gods
    // are missing or some line's texts are not where its columns say, they would be counted on
    // a catalogue that is not the one its author is writing.
    if (all < static_cast<std::size_t>(kMainGods) || !outOfColumns.empty() || linesLeftOut)
        return checker.Take();
    checker.CheckDistractors(realms, 0, main);
    checker.CheckDistractors(realms, main, all);
    checker.CheckDistractors(symbols, 0, main);
    return checker.Take();
}

} // namespace

std::vector<CatalogueProblem> CheckLimits(const GodsRead& catalogue, const SharedTruths& truths) {
    return Check(catalogue.gods, catalogue.lines, catalogue.outOfColumns,
                 catalogue.linesLeftOut > 0, truths);
}

std::vector<CatalogueProblem> CheckLimits(const TGods& gods, const SharedTruths& truths) {
    return Check(gods, {}, {}, false, truths);
}
