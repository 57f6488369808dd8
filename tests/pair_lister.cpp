// Lists what a catalogue can put before a player, for a reader who checks it by hand: every quiz 4
// and quiz 6 question as the quiz words it, and every wrong answer that quizzes 5 and 7 can offer
// each god, worded for that god, after the exclusion pairs and the shared truths have kept theirs
// away. It draws nothing: the lists come from the functions the draws themselves use, over every
// pool the quiz can ask from, so a pair missing here can never be shown.
//
//   pair_lister [CATALOGUE]     (data/gods.txt of the source tree when none is named)
//
// Output, one tab-separated line each:
//   question  4  GREEK (ROMAN)  CAPTION
//   question  6  GREEK (ROMAN)  CAPTION
//   wrong     5  GREEK (ROMAN)  CAPTION  from GREEK, GREEK ...
//   wrong     7  GREEK (ROMAN)  CAPTION  from GREEK, GREEK ...
// and last a count of the lines of each kind on standard error.

#include "catalogue_load.h"
#include "choice_kind.h"
#include "quiz_type.h"
#include "random_source.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Name(const TGod& god) {
    return god.GreekName + " (" + god.RomanName + ")";
}

// The pools a quiz can ask from: with "Main gods only" and without.
std::set<int> Pools(QuizType type, int catalogueSize) {
    return {PoolSize(type, kMainGods, catalogueSize), PoolSize(type, catalogueSize, catalogueSize)};
}

// Which gods of the pool carry a text that reads as caption to the asked god.
std::string Sources(const ChoiceKind& kind, const TGods& gods, int pool, int god,
                    const std::string& caption) {
    const TGod& asked = gods[static_cast<std::size_t>(god)];
    std::string from;
    for (int k = 0; k < pool; ++k) {
        if (k == god)
            continue;
        const auto& texts = kind.texts(gods[static_cast<std::size_t>(k)]);
        if (std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return ShownTo(kind, asked.Sex, text) == caption;
            }))
            from += (from.empty() ? "" : ", ") + gods[static_cast<std::size_t>(k)].GreekName;
    }
    return from;
}

} // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : MYTHORA_DATA_DIR "/gods.txt";
    const CatalogueLoad load = LoadCatalogue(path);
    if (!load.Usable()) {
        for (const auto& problem : load.problems)
            std::cerr << problem.Text() << '\n';
        return 1;
    }
    const TGods& gods = load.gods;
    const int size = static_cast<int>(gods.size());
    std::map<int, int> counts;

    for (const QuizTypeRow& row : QuizTypes()) {
        if (row.answer != AnswerControl::Name || row.names != NameControls::Display)
            continue;
        const int pool = *Pools(row.type, size).rbegin();
        for (int god = 0; god < pool; ++god) {
            ScriptedSource random({});
            const Question question =
                AskQuestion(row.type, gods, god, "greek", pool, random, load.truths);
            std::cout << "question\t" << Number(row.type) << '\t'
                      << Name(gods[static_cast<std::size_t>(god)]) << '\t' << question.caption
                      << '\n';
            ++counts[Number(row.type)];
        }
    }

    for (const QuizTypeRow& row : QuizTypes()) {
        if (row.answer != AnswerControl::Boxes)
            continue;
        const ChoiceKind& kind = row.choiceKind();
        // A god asked in two pools is listed once, with every caption either pool offers it;
        // the larger pool holds every god of the smaller one.
        const std::set<int> pools = Pools(row.type, size);
        const int largest = *pools.rbegin();
        std::map<int, std::set<std::string>> offered;
        for (const int pool : pools)
            for (int god = 0; god < pool; ++god)
                for (const auto& text : WrongAnswerTexts(kind, gods, pool, god, load.truths))
                    offered[god].insert(
                        ShownTo(kind, gods[static_cast<std::size_t>(god)].Sex, text));
        for (const auto& [god, captions] : offered)
            for (const auto& caption : captions) {
                std::cout << "wrong\t" << Number(row.type) << '\t'
                          << Name(gods[static_cast<std::size_t>(god)]) << '\t' << caption
                          << "\tfrom " << Sources(kind, gods, largest, god, caption) << '\n';
                ++counts[Number(row.type)];
            }
    }

    for (const auto& [type, count] : counts)
        std::cerr << "quiz " << type << ": " << count
                  << (type == 4 || type == 6 ? " questions" : " pairs") << '\n';
    return 0;
}
