#include "questions.h"

#include "god_name.h"
#include "quiz_types.h"
#include "text_edit.h"

#include <algorithm>
#include <stdexcept>

Question AskQuestion(int quizType, const TGods& gods, int god, std::string_view godNames,
                     int poolSize, RandomSource& random) {
    Question question;
    if (quizType < 1 || quizType > kQuizTypes)
        return question;
    const TGod& asked = gods.at(static_cast<std::size_t>(god));
    const std::string name = GodName(gods, god, godNames, false);
    switch (quizType) {
    case 1:
        question.caption = "Is " + name + " a god or a goddess?";
        question.answer = std::string(1, asked.Sex);
        break;
    case 2:
        question.caption = std::string(godNames == kGreek ? "What is the Roman name of "
                                                          : "What is the Greek name of ") +
                           name + "?";
        question.answer = GodName(gods, god, godNames, true);
        break;
    case 3:
        question.caption = "Is " + name + " an Olympian god?";
        if (asked.Sex == 'f')
            ReplaceFirst(question.caption, "god", "goddess");
        question.answer = std::string(1, asked.Olympian);
        break;
    case 4:
        // The realms are written for their god; the question asks for a "god" of them, except
        // that Hera's are asked for as they stand ("the queen of the gods, goddess of ...").
        question.caption = "Who is the " + asked.RealmsText + "?";
        if (asked.GreekName != "Hera")
            ReplaceFirst(question.caption, "goddess", "god");
        question.answer = name;
        break;
    case 5:
        question.caption = "Which of these realms are associated with " + name + "?";
        question.choices = RealmChoices(gods, poolSize, god, random);
        question.answer = question.choices->pattern;
        break;
    case 6:
        question.caption = "Who is the god associated with: " + asked.SymbolsText + "?";
        question.answer = name;
        break;
    case 7:
        question.caption = "Which of these symbols are associated with " + name + "?";
        question.choices = SymbolChoices(gods, poolSize, god, random);
        question.answer = question.choices->pattern;
        break;
    }
    return question;
}

int PoolSize(int quizType, int godsMax, int catalogueSize) {
    int size = godsMax;
    if (quizType == 3)
        size = catalogueSize;
    else if (quizType == 6 || quizType == 7)
        size = kMainGods;
    return std::clamp(size, 0, std::max(catalogueSize, 0));
}

int DrawGod(std::vector<bool>& done, RandomSource& random) {
    if (std::find(done.begin(), done.end(), false) == done.end())
        throw std::logic_error("every god of the pool has been asked");
    const int size = static_cast<int>(done.size());
    const auto take = [&](int index) {
        done[static_cast<std::size_t>(index)] = true;
        return index;
    };
    for (int tries = 0; tries < kMaxRedraws; ++tries)
        if (const int index = random.Random(size); !done[static_cast<std::size_t>(index)])
            return take(index);
    // A long run of done gods (late in a big pool, or a script) ends with a draw among the rest.
    std::vector<int> free;
    for (int index = 0; index < size; ++index)
        if (!done[static_cast<std::size_t>(index)])
            free.push_back(index);
    return take(free[static_cast<std::size_t>(random.Random(static_cast<int>(free.size())))]);
}
