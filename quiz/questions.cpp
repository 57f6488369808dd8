#include "questions.h"

#include "choice_kind.h"
#include "god_name.h"
#include "replace_first.h"

namespace {

const TGod& Asked(const QuestionContext& context) {
    return context.gods.at(static_cast<std::size_t>(context.god));
}

std::string DisplayName(const QuestionContext& context) {
    return GodName(context.gods, context.god, context.godNames, false);
}

} // namespace

Question AskSex(const QuestionContext& context) {
    return {"Is " + DisplayName(context) + " a god or a goddess?",
            std::string(1, Asked(context).Sex),
            {}};
}

Question AskCounterpart(const QuestionContext& context) {
    return {std::string(context.godNames == kGreek ? "What is the Roman name of "
                                                   : "What is the Greek name of ") +
                DisplayName(context) + "?",
            GodName(context.gods, context.god, context.godNames, true),
            {}};
}

Question AskOlympian(const QuestionContext& context) {
    std::string caption = "Is " + DisplayName(context) + " an Olympian god?";
    if (Asked(context).Sex == 'f')
        ReplaceFirst(caption, "god", "goddess");
    return {std::move(caption), std::string(1, Asked(context).Olympian), {}};
}

// The realms are written for their god; the question asks for a "god" of them, except that
// Hera's are asked for as they stand ("the queen of the gods, goddess of ...").
Question AskRealms(const QuestionContext& context) {
    std::string caption = "Who is the " + Asked(context).RealmsText + "?";
    if (Asked(context).GreekName != "Hera")
        ReplaceFirst(caption, "goddess", "god");
    return {std::move(caption), DisplayName(context), {}};
}

std::string ChoicesCaption(const ChoiceKind& kind, const QuestionContext& context) {
    return "Which of these " + std::string(kind.plural) + " are associated with " +
           DisplayName(context) + "?";
}

Question AskRealmChoices(const QuestionContext& context) {
    Question question{
        ChoicesCaption(RealmKind(), context),
        {},
        RealmChoices(context.gods, context.poolSize, context.god, context.random, context.truths)};
    question.answer = question.choices->pattern;
    return question;
}

Question AskSymbols(const QuestionContext& context) {
    return {"Who is the god associated with: " + Asked(context).SymbolsText + "?",
            DisplayName(context),
            {}};
}

Question AskSymbolChoices(const QuestionContext& context) {
    Question question{
        ChoicesCaption(SymbolKind(), context),
        {},
        SymbolChoices(context.gods, context.poolSize, context.god, context.random, context.truths)};
    question.answer = question.choices->pattern;
    return question;
}
