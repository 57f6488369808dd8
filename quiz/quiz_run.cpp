#include "quiz_run.h"

#include "evaluation.h"
#include "god_name.h"

#include <algorithm>
#include <stdexcept>

namespace {

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::logic_error(what);
}

} // namespace

QuizRun::QuizRun() : sGodNames(kGreek) {}

void QuizRun::Load(TGods gods) {
    aGods = std::move(gods);
    iQuiz = QuizType::Sex;
    sGodNames = kGreek;
    bMainGodsOnly = true;
    iGodsMax = kMainGods;
}

void QuizRun::SetRandomSource(std::unique_ptr<RandomSource> random) {
    random_ = std::move(random);
}

void QuizRun::SetGodNames(std::string_view language) {
    sGodNames = language;
}

void QuizRun::SetMainGodsOnly(bool mainGodsOnly) {
    bMainGodsOnly = mainGodsOnly;
    iGodsMax = mainGodsOnly ? kMainGods : static_cast<int>(aGods.size());
}

void QuizRun::ChooseQuiz(QuizType type) {
    iQuiz = type;
    phase_ = Phase::Ready;
}

const Question& QuizRun::Start() {
    Require(phase_ == Phase::Ready, "a quiz starts only when ready");
    SetUp();
    return Ask();
}

const Question& QuizRun::Next() {
    Require(phase_ == Phase::Answered, "the next question comes only after an answer");
    return Ask();
}

void QuizRun::SetUp() {
    bOptionsUsable = false;
    iGodsQuiz = ::PoolSize(iQuiz, iGodsMax, static_cast<int>(aGods.size()));
    aGodsDone.assign(static_cast<std::size_t>(iGodsQuiz), false);
    evaluation_ = {};
    iQuestions = kQuestionsPerQuiz;
    iQuestion = 0;
    iCorrect = 0;
}

const Question& QuizRun::Ask() {
    Require(random_ != nullptr, "a quiz needs a random source");
    // Draw and build the question first, so the run changes only once both succeeded.
    auto done = aGodsDone;
    const int god = DrawGod(done, *random_);
    Question question = AskQuestion(iQuiz, aGods, god, sGodNames, iGodsQuiz, *random_);

    ++iQuestion;
    iGod = god;
    aGodsDone = std::move(done);
    sAnswer = question.answer;
    question_ = std::move(question);
    phase_ = Phase::AwaitingAnswer;
    return question_;
}

bool QuizRun::Judge(const std::optional<std::string>& given) {
    Require(phase_ == Phase::AwaitingAnswer, "only a question that awaits its answer is judged");
    bLastRight = given && *given == sAnswer;
    if (bLastRight)
        ++iCorrect;
    evaluation_ = {GridNumber(iQuestion, ""), GridNumber(iCorrect, ""),
                   GridNumber(iQuestion - iCorrect, ""),
                   GridNumber(SuccessPercent(iCorrect, iQuestion), "%")};
    if (iQuestion < iQuestions) {
        phase_ = Phase::Answered;
    } else {
        phase_ = Phase::Over;
        bOptionsUsable = true;
    }
    return bLastRight;
}

void QuizRun::Cancel() {
    Require(phase_ == Phase::AwaitingAnswer || phase_ == Phase::Answered,
            "only a running quiz is cancelled");
    phase_ = Phase::Over;
    bOptionsUsable = true;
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
