#pragma once

#include "choices.h"
#include "god.h"
#include "random_source.h"
#include "shared_truths.h"

#include <optional>
#include <string>
#include <string_view>

// One question of a quiz: the caption of the question label, the expected answer, and for the
// multiple-choice quizzes what the check boxes show.
struct Question {
    std::string caption;
    std::string answer;
    std::optional<ChoiceSet> choices;
};

// What a question is made from: the asked god gods[god], the display-names option, and the pool
// of the running quiz, from which the multiple-choice quizzes draw their wrong answers, keeping
// away what the catalogue's shared truths give the god.
struct QuestionContext {
    const TGods& gods;
    int god;
    std::string_view godNames;
    int poolSize;
    RandomSource& random;
    const SharedTruths& truths;
};

struct ChoiceKind;

// The caption of a multiple-choice question (quizzes 5 and 7), which draws nothing.
std::string ChoicesCaption(const ChoiceKind& kind, const QuestionContext& context);

// The question of each quiz type, by the number of its type.
Question AskSex(const QuestionContext& context);           // 1
Question AskCounterpart(const QuestionContext& context);   // 2
Question AskOlympian(const QuestionContext& context);      // 3
Question AskRealms(const QuestionContext& context);        // 4
Question AskRealmChoices(const QuestionContext& context);  // 5
Question AskSymbols(const QuestionContext& context);       // 6
Question AskSymbolChoices(const QuestionContext& context); // 7
