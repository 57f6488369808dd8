#include "catalogue_limits.h"

#include "exclusion_pairs.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

struct TextKind {
    const std::vector<std::string>& (*texts)(const TGod&);
    std::span<const ExclusionPair> exclusions;
    const char* singular;
    const char* plural;
    const char* quiz;
    const char* who;
};

const std::vector<std::string>& RealmsOf(const TGod& god) {
    return god.Realms;
}
const std::vector<std::string>& SymbolsOf(const TGod& god) {
    return god.Symbols;
}

std::string Describe(const TGod& god) {
    if (!god.GreekName.empty())
        return god.GreekName;
    if (!god.RomanName.empty())
        return god.RomanName;
    return "the god without a name";
}

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127)
        return std::string("\"") + c + "\"";
    if (byte == ' ')
        return "a blank";
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

std::string Count(std::size_t n, const TextKind& kind) {
    return std::to_string(n) + " " + (n == 1 ? kind.singular : kind.plural);
}

class Checker {
  public:
    Checker(const TGods& gods, const std::vector<int>& lineNumbers)
        : gods_(gods), lines_(lineNumbers) {}

    void CheckCounts(const TextKind& kind, std::size_t poolSize) {
        for (std::size_t i = 0; i < poolSize; ++i) {
            const auto n = kind.texts(gods_[i]).size();
            if (n == 0)
                Add(i, Describe(gods_[i]) + " has no " + kind.singular + "; " + kind.who +
                           " needs 1 to " + std::to_string(kChoiceCount) + " for the " + kind.quiz +
                           " quiz");
            else if (n > static_cast<std::size_t>(kChoiceCount))
                Add(i, Describe(gods_[i]) + " has " + Count(n, kind) + "; at most " +
                           std::to_string(kChoiceCount) + " fit the " + kind.quiz + " quiz");
        }
    }

    // Quizzes 1 and 3 offer exactly these marks as answers; any other byte in the column would
    // make the god's question one that no answer gets right.
    void CheckMark(std::size_t column, char TGod::*mark, const char* allowed) {
        for (std::size_t i = 0; i < gods_.size(); ++i) {
            const char value = gods_[i].*mark;
            if (value != allowed[0] && value != allowed[1])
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
            const auto length = gods_[i].SymbolsText.size();
            if (length > static_cast<std::size_t>(kMaxSymbolsText))
                Add(i, Describe(gods_[i]) + "'s symbols are " + std::to_string(length) +
                           " bytes long; the symbols quizzes show at most " +
                           std::to_string(kMaxSymbolsText));
        }
    }

    // For each asked god in [first, poolSize): the different texts that the other gods of the
    // pool offer, less those an exclusion pair keeps from this god, must be at least five.
    void CheckDistractors(const TextKind& kind, std::size_t first, std::size_t poolSize) {
        std::unordered_map<std::string_view, std::size_t> offeredBy;
        for (std::size_t i = 0; i < poolSize; ++i)
            for (const auto& text : Distinct(kind.texts(gods_[i])))
                ++offeredBy[text];
        for (std::size_t i = first; i < poolSize; ++i) {
            const TGod& god = gods_[i];
            const auto own = Distinct(kind.texts(god));
            std::size_t available = offeredBy.size();
            for (const auto& text : own)
                if (offeredBy[text] == 1)
                    --available;
            for (const auto& pair : kind.exclusions) {
                if (pair.greekName != god.GreekName)
                    continue;
                const auto found = offeredBy.find(pair.text);
                const bool ownText = std::find(own.begin(), own.end(), pair.text) != own.end();
                if (found != offeredBy.end() && found->second > (ownText ? 1u : 0u))
                    --available;
            }
            if (available < static_cast<std::size_t>(kChoiceCount))
                Add(i, "the other gods " +
                           std::string(poolSize == static_cast<std::size_t>(kMainGods)
                                           ? "of the main gods"
                                           : "of the catalogue") +
                           " offer " + Describe(god) + " only " + Count(available, kind) +
                           " to show as wrong answers; the " + kind.quiz + " quiz needs " +
                           std::to_string(kChoiceCount) + " different ones");
        }
    }

    std::vector<CatalogueProblem> Take() {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        return std::move(problems_);
    }

  private:
    static std::vector<std::string_view> Distinct(const std::vector<std::string>& texts) {
        std::vector<std::string_view> distinct(texts.begin(), texts.end());
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        return distinct;
    }

    void Add(std::size_t index, std::string reason) {
        if (index < lines_.size())
            problems_.push_back({lines_[index], std::move(reason)});
        else
            problems_.push_back({0, "entry " + std::to_string(index + 1) + ": " + reason});
    }

    const TGods& gods_;
    const std::vector<int>& lines_;
    std::vector<CatalogueProblem> problems_;
};

} // namespace

std::vector<CatalogueProblem> CheckLimits(const TGods& gods, const std::vector<int>& lineNumbers) {
    const TextKind realms{&RealmsOf, RealmExclusions(), "realm", "realms", "realms", "every god"};
    const TextKind symbols{&SymbolsOf, SymbolExclusions(), "symbol",
                           "symbols",  "symbols",          "each of the first 14 gods"};
    const std::size_t all = gods.size();
    const std::size_t main = std::min<std::size_t>(all, kMainGods);

    Checker checker(gods, lineNumbers);
    checker.CheckMark(31, &TGod::Sex, "mf");
    checker.CheckMark(93, &TGod::Olympian, "O-");
    // The realms quiz asks about every god once "Main gods only" is off; the symbols quiz
    // only ever asks about the main gods.
    checker.CheckCounts(realms, all);
    checker.CheckCounts(symbols, main);
    checker.CheckSymbolsLength(main);
    checker.CheckDistractors(realms, 0, main);
    checker.CheckDistractors(realms, main, all);
    checker.CheckDistractors(symbols, 0, main);
    return checker.Take();
}
