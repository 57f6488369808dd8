#pragma once

#include "choices.h"
#include "god.h"
#include "random_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One question of a quiz: the caption of laQuestion, the expected answer, and for quiz types 5
// and 7 the choices on the check boxes.
struct Question {
    std::string caption;
    std::string answer;
    std::optional<ChoiceSet> choices;
};

// The question about gods[god] for quizType (1..7) under the display-names option godNames.
// poolSize is the running quiz's pool, from which types 5 and 7 draw their wrong answers.
// A quiz type outside 1..7 gives an empty question.
Question AskQuestion(int quizType, const TGods& gods, int god, std::string_view godNames,
                     int poolSize, RandomSource& random);

// Size of the question pool of quizType: the whole catalogue for type 3, the main gods for 6
// and 7, godsMax otherwise; never more than the catalogue holds.
int PoolSize(int quizType, int godsMax, int catalogueSize);

// Draws a pool index not yet done, marks it done and returns it. Throws std::logic_error when
// every index is done.
int DrawGod(std::vector<bool>& done, RandomSource& random);
