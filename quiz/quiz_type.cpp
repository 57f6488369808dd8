#include "quiz_type.h"

#include "choice_kind.h"
#include "god_name.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using enum QuizType;
using enum AnswerControl;
using enum PoolRule;

constexpr std::array<QuizTypeRow, kQuizTypes> kRows{{
    {Sex,
     "mQuizSex",
     "Gods and goddesses.",
     "Is this a god or a goddess?",
     "Is this a god or a goddess?",
     Radios,
     {" God", " Goddess"},
     {"m", "f"},
     NameControls::None,
     "",
     nullptr,
     GodsInUse,
     &AskSex},
    {Counterpart,
     "mQuizCounterpart",
     "Greek and Roman gods.",
     "What is the Roman name of this god?",
     "What is the Greek name of this god?",
     Name,
     {},
     {},
     NameControls::Counterpart,
     "",
     nullptr,
     GodsInUse,
     &AskCounterpart},
    {Olympian,
     "mQuizOlymp",
     "Olympian gods.",
     "Is this an Olympian god?",
     "Is this an Olympian god?",
     Radios,
     {" Olympian", " Not Olympian"},
     {"O", "-"},
     NameControls::None,
     "",
     nullptr,
     WholeCatalogue,
     &AskOlympian},
    {Realms1,
     "mQuizRealms1",
     "Gods and their realms (I).",
     "Who is the god of these realms?",
     "Who is the god of these realms?",
     Name,
     {},
     {},
     NameControls::Display,
     "",
     nullptr,
     GodsInUse,
     &AskRealms},
    {Realms2,
     "mQuizRealms2",
     "Gods and their realms (II).",
     "Which of these realms are associated with this god?",
     "Which of these realms are associated with this god?",
     Boxes,
     {},
     {},
     NameControls::None,
     " Realm ",
     &RealmKind,
     GodsInUse,
     &AskRealmChoices},
    {Symbols1,
     "mQuizSymbols1",
     "Gods and their symbols (I).",
     "Who is the god associated with these symbols?",
     "Who is the god associated with these symbols?",
     Name,
     {},
     {},
     NameControls::Display,
     "",
     nullptr,
     MainGods,
     &AskSymbols},
    {Symbols2,
     "mQuizSymbols2",
     "Gods and their symbols (II).",
     "Which of these symbols are associated with this god?",
     "Which of these symbols are associated with this god?",
     Boxes,
     {},
     {},
     NameControls::None,
     " Symbol ",
     &SymbolKind,
     MainGods,
     &AskSymbolChoices},
}};

} // namespace

std::span<const QuizTypeRow> QuizTypes() {
    return kRows;
}

int Number(QuizType type) {
    return static_cast<int>(type);
}

std::optional<QuizType> QuizTypeNumbered(int number) {
    if (number < 1 || number > kQuizTypes)
        return std::nullopt;
    return static_cast<QuizType>(number);
}

const QuizTypeRow& RowOf(QuizType type) {
    const int number = Number(type);
    if (number < 1 || number > kQuizTypes)
        throw std::out_of_range("no quiz type " + std::to_string(number));
    return kRows[static_cast<std::size_t>(number - 1)];
}

std::vector<std::string> OfferedNames(const QuizTypeRow& row, const TGods& gods,
                                      std::string_view godNames, int godsMax) {
    switch (row.names) {
    case NameControls::None:
        break;
    case NameControls::Counterpart:
        return SortedNames(gods, CounterpartLanguage(godNames), godsMax);
    case NameControls::Display:
        return SortedNames(gods, godNames, godsMax);
    }
    return {};
}

int PoolSize(QuizType type, int godsMax, int catalogueSize) {
    int size = godsMax;
    switch (RowOf(type).pool) {
    case GodsInUse:
        break;
    case WholeCatalogue:
        size = catalogueSize;
        break;
    case MainGods:
        size = kMainGods;
        break;
    }
    return std::clamp(size, 0, std::max(catalogueSize, 0));
}

Question AskQuestion(QuizType type, const TGods& gods, int god, std::string_view godNames,
                     int poolSize, RandomSource& random, const SharedTruths& truths) {
    return RowOf(type).ask({gods, god, godNames, poolSize, random, truths});
}

namespace {

// Captions begin with the blank that sets them off from their button; a sentence quotes them
// without it.
std::string Unpadded(std::string_view caption) {
    return std::string(caption.substr(caption.starts_with(' ') ? 1 : 0));
}

// The sixth box's caption " --none--" is the control's word; a sentence says it as the quiz does.
constexpr std::size_t kNoneBox = 5;
constexpr std::string_view kNoneOfThese = "none of these";

// The captions of the boxes a pattern ticks, joined by ", ".
std::string Ticked(const Question& question, std::string_view pattern) {
    std::string ticked;
    for (std::size_t box = 0; box < pattern.size() && box <= kNoneBox; ++box) {
        if (pattern[box] != '1')
            continue;
        const std::string caption = box == kNoneBox    ? std::string(kNoneOfThese)
                                    : question.choices ? Unpadded(question.choices->captions[box])
                                                       : std::string();
        ticked += (ticked.empty() ? "" : ", ") + caption;
    }
    return ticked;
}

} // namespace

std::string AnswerSentence(const QuizTypeRow& row, const Question& question) {
    switch (row.answer) {
    case Name:
        return "The answer was " + question.answer + ".";
    case Radios:
        for (std::size_t i = 0; i < row.radioAnswers.size(); ++i)
            if (row.radioAnswers[i] == question.answer)
                return "The answer was: " + Unpadded(row.radioCaptions[i]) + ".";
        return "The answer was: " + question.answer + ".";
    case Boxes:
        break;
    }
    std::string right;
    if (question.choices)
        for (std::size_t box = 0; box < question.choices->captions.size(); ++box)
            if (question.answer.size() > box && question.answer[box] == '1')
                right += (right.empty() ? "" : ", ") + Unpadded(question.choices->captions[box]);
    return "The answer was: " + (right.empty() ? std::string(kNoneOfThese) : right) + ".";
}

std::string GivenSentence(const QuizTypeRow& row, const Question& question,
                          const GivenAnswer& given) {
    const std::string_view bytes = given.bytes;
    switch (row.answer) {
    case Radios:
        if (bytes.empty())
            break;
        for (std::size_t i = 0; i < row.radioAnswers.size(); ++i)
            if (row.radioAnswers[i] == bytes)
                return "You answered " + Unpadded(row.radioCaptions[i]) + ".";
        return "You answered " + given.bytes + ".";
    case Name:
        if (bytes.empty())
            break;
        return (given.typed ? "You typed " : "You picked ") + given.bytes + ".";
    case Boxes:
        if (const std::string ticked = Ticked(question, bytes); !ticked.empty())
            return "You ticked: " + ticked + ".";
        break;
    }
    return "You gave no answer.";
}

std::string MistakeLine(const Mistake& mistake) {
    return mistake.question + " " + mistake.given + " " + mistake.right;
}

namespace {

// The questions without a choice set draw nothing; one that would is a fault of this file.
class NoDraws : public RandomSource {
  public:
    int Random(int) override { throw std::logic_error("a question's caption drew a number"); }
};

// The `most` longest different texts offered, in bytes: a pool of 100,000 gods offers some
// million captions, and only the longest can be the widest on the screen. A text is built only
// when it may be kept.
class Longest {
  public:
    explicit Longest(std::size_t most) : most_(most) {}

    // Whether a text of this many bytes would be looked at.
    bool MayKeep(std::size_t size) const { return kept_.size() < most_ || size > shortest_; }

    void Add(std::string text) {
        if (!MayKeep(text.size()) || std::find(kept_.begin(), kept_.end(), text) != kept_.end())
            return;
        if (kept_.size() < most_)
            kept_.push_back(std::move(text));
        else
            *std::min_element(kept_.begin(), kept_.end(), Shorter) = std::move(text);
        if (kept_.size() == most_)
            shortest_ = std::min_element(kept_.begin(), kept_.end(), Shorter)->size();
    }

    std::vector<std::string> Texts() && { return std::move(kept_); }

  private:
    static bool Shorter(const std::string& a, const std::string& b) { return a.size() < b.size(); }

    std::size_t most_;
    std::size_t shortest_ = 0;
    std::vector<std::string> kept_;
};

} // namespace

PoolTexts TextsOfPool(QuizType type, const TGods& gods, std::string_view godNames, int poolSize,
                      std::size_t most) {
    const QuizTypeRow& row = RowOf(type);
    const int pool = std::clamp(poolSize, 0, static_cast<int>(gods.size()));
    PoolTexts texts;
    if (most == 0)
        return texts;
    Longest questions(most);
    NoDraws noDraws;
    for (int god = 0; god < pool; ++god) {
        const QuestionContext context{gods, god, godNames, pool, noDraws, SharedTruths::None()};
        questions.Add(row.choiceKind ? ChoicesCaption(row.choiceKind(), context)
                                     : row.ask(context).caption);
    }
    texts.questions = std::move(questions).Texts();
    if (!row.choiceKind)
        return texts;
    const ChoiceKind& kind = row.choiceKind();
    std::vector<char> sexes;
    for (int god = 0; god < pool; ++god)
        if (const char sex = gods[static_cast<std::size_t>(god)].Sex;
            std::find(sexes.begin(), sexes.end(), sex) == sexes.end())
            sexes.push_back(sex);
    // Worded for a god or a goddess, a text grows by at most "goddess" for "god" and "queen" for
    // "king".
    constexpr std::size_t kWordedGrowth = 5;
    Longest captions(most);
    captions.Add(kNoneCaption);
    for (int god = 0; god < pool; ++god)
        for (const std::string& text : kind.texts(gods[static_cast<std::size_t>(god)]))
            if (captions.MayKeep(1 + text.size() + (kind.worded ? kWordedGrowth : 0)))
                for (const char sex : sexes)
                    captions.Add(" " + ShownTo(kind, sex, text));
    texts.captions = std::move(captions).Texts();
    return texts;
}
