#include "quiz_run.h"

#include "evaluation.h"
#include "god_name.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::logic_error(what);
}

} // namespace

QuizRun::QuizRun() : sGodNames(kGreek) {}

void QuizRun::Load(TGods gods, SharedTruths truths) {
    aGods = std::move(gods);
    sharedTruths = std::move(truths);
    iQuiz = QuizType::Sex;
    sGodNames = kGreek;
    bMainGodsOnly = true;
    iGodsMax = kMainGods;
    ForgetMistakes();
}

void QuizRun::SetRandomSource(std::unique_ptr<RandomSource> random) {
    randomSource = std::move(random);
}

void QuizRun::SetDrawWeights(std::vector<int> weights) {
    aDrawWeights = std::move(weights);
}

void QuizRun::SetGodNames(std::string_view language) {
    sGodNames = language;
}

void QuizRun::SetMainGodsOnly(bool mainGodsOnly) {
    // A repeat must not ask a god outside the pool its quiz was drawn from.
    if (mainGodsOnly != bMainGodsOnly) {
        ForgetMistakes();
        aPractiseGods.clear();
    }
    bMainGodsOnly = mainGodsOnly;
    iGodsMax = mainGodsOnly ? kMainGods : static_cast<int>(aGods.size());
}

void QuizRun::ChooseQuiz(QuizType type) {
    iQuiz = type;
    phase = Phase::Ready;
    ForgetMistakes();
    aPractiseGods.clear();
}

void QuizRun::Practise(QuizType type, std::vector<int> gods) {
    const int pool = ::PoolSize(type, iGodsMax, static_cast<int>(aGods.size()));
    Require(!gods.empty() && gods.size() <= static_cast<std::size_t>(kQuestionsPerQuiz),
            "a practice asks one to ten gods");
    std::vector<bool> seen(static_cast<std::size_t>(pool), false);
    for (const int god : gods) {
        Require(god >= 0 && god < pool, "a practice asks the gods of its pool");
        Require(!seen[static_cast<std::size_t>(god)], "a practice asks each god once");
        seen[static_cast<std::size_t>(god)] = true;
    }
    ChooseQuiz(type);
    aPractiseGods = std::move(gods);
}

const Question& QuizRun::Start() {
    Require(phase == Phase::Ready, "a quiz starts only when ready");
    Plan plan = NextQuiz();
    // Draw and build the first question before anything changes, so that a failure leaves the
    // run as it was.
    Drawn drawn = Draw(plan.done, plan.pool, plan.weights, plan.order);
    bOptionsUsable = false;
    iGodsQuiz = plan.pool;
    aEvaluation = {};
    iQuestions = plan.questions;
    iQuestion = 0;
    iCorrect = 0;
    aMistakes.clear();
    bCanRepeat = false;
    bRepeatChosen = false;
    aQuizWeights = std::move(plan.weights);
    aQuizOrder = std::move(plan.order);
    aPractiseGods.clear();
    return Asked(std::move(plan.done), std::move(drawn));
}

QuizRun::Plan QuizRun::NextQuiz() const {
    if (!aPractiseGods.empty()) {
        const int pool = ::PoolSize(iQuiz, iGodsMax, static_cast<int>(aGods.size()));
        return {pool,
                std::vector<bool>(static_cast<std::size_t>(pool), false),
                static_cast<int>(aPractiseGods.size()),
                {},
                aPractiseGods};
    }
    if (!bRepeatChosen) {
        const int pool = ::PoolSize(iQuiz, iGodsMax, static_cast<int>(aGods.size()));
        const bool weighted = aDrawWeights.size() >= static_cast<std::size_t>(pool);
        return {pool,
                std::vector<bool>(static_cast<std::size_t>(pool), false),
                kQuestionsPerQuiz,
                weighted ? aDrawWeights : std::vector<int>(),
                {}};
    }
    // The pool stays that of the quiz the mistakes came from, so that the choices of a repeat
    // are drawn from the same gods; every god but the missed ones counts as asked.
    std::vector<bool> done(static_cast<std::size_t>(iGodsQuiz), true);
    for (const Mistake& mistake : aMistakes)
        done.at(static_cast<std::size_t>(mistake.god)) = false;
    const auto missed = static_cast<int>(std::count(done.begin(), done.end(), false));
    return {iGodsQuiz, std::move(done), missed, {}, {}};
}

const Question& QuizRun::Next() {
    Require(phase == Phase::Answered, "the next question comes only after an answer");
    auto done = aGodsDone;
    Drawn drawn = Draw(done, iGodsQuiz, aQuizWeights, aQuizOrder);
    return Asked(std::move(done), std::move(drawn));
}

QuizRun::Drawn QuizRun::Draw(std::vector<bool>& done, int pool, const std::vector<int>& weights,
                             const std::vector<int>& order) {
    Require(randomSource != nullptr, "a quiz needs a random source");
    int god = 0;
    if (!order.empty()) {
        const auto next = std::find_if(order.begin(), order.end(), [&](int index) {
            return !done[static_cast<std::size_t>(index)];
        });
        Require(next != order.end(), "every god of the practice has been asked");
        god = *next;
        done[static_cast<std::size_t>(god)] = true;
    } else {
        god = weights.empty() ? DrawGod(done, *randomSource)
                              : DrawWeightedGod(done, weights, *randomSource);
    }
    return {god, AskQuestion(iQuiz, aGods, god, sGodNames, pool, *randomSource, sharedTruths)};
}

const Question& QuizRun::Asked(std::vector<bool> done, Drawn drawn) {
    ++iQuestion;
    iGod = drawn.god;
    aGodsDone = std::move(done);
    question = std::move(drawn.question);
    phase = Phase::AwaitingAnswer;
    return question;
}

bool QuizRun::Judge(const std::optional<std::string>& given) {
    return Judge(GivenAnswer{given.value_or(std::string()), given.has_value(), !given.has_value()});
}

bool QuizRun::Judge(const GivenAnswer& given) {
    Require(phase == Phase::AwaitingAnswer, "only a question that awaits its answer is judged");
    bLastRight = given.matchable && given.bytes == question.answer;
    if (bLastRight)
        ++iCorrect;
    else
        aMistakes.push_back({iGod, question.caption, GivenSentence(Row(), question, given),
                             AnswerSentence(Row(), question)});
    aEvaluation = {GridNumber(iQuestion, ""), GridNumber(iCorrect, ""),
                   GridNumber(iQuestion - iCorrect, ""),
                   GridNumber(SuccessPercent(iCorrect, iQuestion), "%")};
    if (iQuestion < iQuestions) {
        phase = Phase::Answered;
    } else {
        phase = Phase::Over;
        bOptionsUsable = true;
        bCanRepeat = !aMistakes.empty();
    }
    return bLastRight;
}

void QuizRun::Cancel() {
    Require(phase == Phase::AwaitingAnswer || phase == Phase::Answered,
            "only a running quiz is cancelled");
    phase = Phase::Over;
    bOptionsUsable = true;
}

void QuizRun::RepeatMistakes() {
    Require(bCanRepeat, "only the mistakes of a quiz that ended are repeated");
    bRepeatChosen = true;
    aPractiseGods.clear();
    phase = Phase::Ready;
}

void QuizRun::ForgetMistakes() {
    aMistakes.clear();
    bCanRepeat = false;
    bRepeatChosen = false;
}

int DrawGod(std::vector<bool>& done, RandomSource& random) {
    if (std::find(done.begin(), done.end(), false) == done.end())
        throw std::logic_error("every god of the pool has been asked");
    const int god = DrawUntaken(random, static_cast<int>(done.size()),
                                [&](int index) { return done[static_cast<std::size_t>(index)]; });
    done[static_cast<std::size_t>(god)] = true;
    return god;
}

int DrawWeightedGod(std::vector<bool>& done, const std::vector<int>& weights,
                    RandomSource& random) {
    Require(weights.size() >= done.size(), "the weights do not cover the pool");
    long long total = 0;
    for (std::size_t god = 0; god < done.size(); ++god)
        if (!done[god])
            total += std::max(weights[god], 1);
    if (total == 0)
        throw std::logic_error("every god of the pool has been asked");
    Require(total <= std::numeric_limits<int>::max(), "the weights are too large to draw from");
    long long value = random.Random(static_cast<int>(total));
    for (std::size_t god = 0; god < done.size(); ++god) {
        if (done[god])
            continue;
        value -= std::max(weights[god], 1);
        if (value < 0) {
            done[god] = true;
            return static_cast<int>(god);
        }
    }
    throw std::logic_error("the weighted draw ran past its gods");
}
