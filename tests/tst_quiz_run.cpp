#include "catalogue_lines.h"
#include "evaluation.h"
#include "god_name.h"
#include "quiz_run.h"
#include "read_gods.h"

#include "test_printing.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using fixture::Line;
using Ints = std::vector<int>;
using Answer = std::optional<std::string>;
Q_DECLARE_METATYPE(Ints)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(QuizType)
Q_DECLARE_METATYPE(GivenAnswer)

namespace {

constexpr int kGods = 16;

// Sixteen gods, each with realms and symbols of its own; the first three named after the gods
// whose questions read differently (Hera's realms, a goddess).
TGods Gods() {
    std::vector<std::string> lines{
        Line("Jupiter", "Zeus", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle"),
        Line("Juno", "Hera", 'f', "queen of the gods, goddess of marriage", 'O', "peacock, cow"),
        Line("Neptune", "Poseidon", 'm', "god of the sea and horses", 'O', "trident")};
    for (int i = 3; i < kGods; ++i) {
        const auto n = std::to_string(i);
        lines.push_back(Line("R" + n, "G" + n, i % 2 ? 'f' : 'm', "place " + n + " and time " + n,
                             i < 12 ? 'O' : '-', "thing " + n + ", mark " + n));
    }
    return ReadGodsFromBytes(fixture::Catalogue(lines));
}

// A run on Gods() whose draws follow script (then zeros).
QuizRun Run(Ints script = {}) {
    QuizRun run;
    run.Load(Gods());
    run.SetRandomSource(std::make_unique<ScriptedSource>(std::move(script)));
    return run;
}

// An answer judged false, by the answer control of the quiz that runs.
std::string Wrong(const QuizRun& run) {
    const QuizTypeRow& row = run.Row();
    std::string wrong = run.Answer();
    switch (row.answer) {
    case AnswerControl::Radios:
        return std::string(row.radioAnswers[row.radioAnswers[0] == wrong ? 1 : 0]);
    case AnswerControl::Name:
        return wrong + "x";
    case AnswerControl::Boxes:
        wrong[0] = wrong[0] == '1' ? '0' : '1';
        return wrong;
    }
    return wrong;
}

// A quiz played from its first question to its end.
struct Played {
    Ints gods;   // in the order asked
    Ints missed; // the gods answered wrong, in the order asked
    std::vector<Question> questions;
};

// Plays the quiz that awaits its first answer to its end, answering wrong at the question
// numbers in wrongAt and right elsewhere; no quiz is longer than an ordinary one.
Played PlayToEnd(QuizRun& run, const Ints& wrongAt) {
    Played played;
    for (int question = 1; question <= kQuestionsPerQuiz; ++question) {
        const bool wrong = std::ranges::find(wrongAt, question) != wrongAt.end();
        played.gods.push_back(run.God());
        played.questions.push_back(run.Current());
        if (wrong)
            played.missed.push_back(run.God());
        run.Judge(GivenAnswer{wrong ? Wrong(run) : run.Answer()});
        if (run.State() == Phase::Over)
            break;
        run.Next();
    }
    return played;
}

Ints GodsOf(const std::vector<Mistake>& mistakes) {
    Ints gods;
    for (const Mistake& mistake : mistakes)
        gods.push_back(mistake.god);
    return gods;
}

Ints Sorted(Ints gods) {
    std::ranges::sort(gods);
    return gods;
}

// Whether a multiple-choice question offers a text of a god beyond the first pool gods.
bool OffersBeyondPool(const Question& question, const TGods& gods, int pool) {
    if (!question.choices)
        return false;
    for (std::size_t god = static_cast<std::size_t>(pool); god < gods.size(); ++god)
        for (const auto* texts : {&gods[god].Realms, &gods[god].Symbols})
            for (const std::string& text : *texts)
                if (std::ranges::find(question.choices->captions, " " + text) !=
                    question.choices->captions.end())
                    return true;
    return false;
}

// Draws that spread a quiz over its pool instead of walking it from the start.
Ints Spread() {
    Ints script;
    for (int round = 0; round < 4; ++round)
        script.insert(script.end(), {13, 4, 9, 2, 11, 7, 0, 5, 8, 15, 1, 6, 3, 12, 10, 14});
    return script;
}

// The five captions and the pattern of a multiple-choice question, for sentences about boxes.
Question QuestionWith(QuizType type, const std::string& answer) {
    Question question{"", answer, std::nullopt};
    if (RowOf(type).answer == AnswerControl::Boxes)
        question.choices = ChoiceSet{
            {" god of love", " god of the sea", " god of war", " god of wine", " god of horses"},
            answer};
    return question;
}

} // namespace

// The quiz run without a window: what each press of the action button does to the quiz.
class TestQuizRun : public QObject {
    Q_OBJECT
  private slots:
    void optionsAtLoad();
    void wholeQuiz();
    void verdicts_data();
    void verdicts();
    void poolOfEachType_data();
    void poolOfEachType();
    void cancel_data();
    void cancel();
    void quizTypeChosenMidQuiz();
    void outOfTurnIsRefused_data();
    void outOfTurnIsRefused();
    void failedStartChangesNothing();
    void godDrawnAgain_data();
    void godDrawnAgain();
    void answerSentence_data();
    void answerSentence();
    void givenSentence_data();
    void givenSentence();
    void mistakesRecorded_data();
    void mistakesRecorded();
    void repeatAsksTheMissedGods_data();
    void repeatAsksTheMissedGods();
    void whatClearsTheRepeat_data();
    void whatClearsTheRepeat();
    void allRight();
    void failedRepeatStartChangesNothing();
    void offeredNames_data();
    void offeredNames();
    void weightedDrawPicks_data();
    void weightedDrawPicks();
    void weakestFirst_data();
    void weakestFirst();
    void withoutWeightsTheDrawIsUnchanged_data();
    void withoutWeightsTheDrawIsUnchanged();
    void repeatIgnoresWeights();
    void practiseAsksItsGods_data();
    void practiseAsksItsGods();
    void whatForgetsThePractice_data();
    void whatForgetsThePractice();
    void practiseRefuses_data();
    void practiseRefuses();
};

void TestQuizRun::optionsAtLoad() {
    QuizRun run = Run();
    QCOMPARE(run.State(), Phase::Ready);
    QCOMPARE(run.Type(), QuizType::Sex);
    QCOMPARE(run.GodNames(), std::string("greek"));
    QCOMPARE(run.GodsMax(), 14);
    QVERIFY(run.OptionsUsable());
    run.SetMainGodsOnly(false);
    QCOMPARE(run.GodsMax(), kGods);
    run.SetMainGodsOnly(true);
    QCOMPARE(run.GodsMax(), 14);
}

// Ten questions, each god once, the grid's figures after each verdict, then Over.
void TestQuizRun::wholeQuiz() {
    QuizRun run = Run({3, 3, 0, 5, 5, 5, 9, 1, 2, 13, 7, 4, 6});
    const Question& first = run.Start();
    QCOMPARE(first.caption, std::string("Is G3 a god or a goddess?"));
    QCOMPARE(run.State(), Phase::AwaitingAnswer);
    QVERIFY(!run.OptionsUsable());
    QCOMPARE(run.PoolSize(), 14);
    QCOMPARE(run.Evaluation(), (std::array<std::string, 4>{}));
    std::vector<int> asked{run.God()};
    const bool right[] = {true, false, true, true, false, true, true, true, false, true};
    int correct = 0;
    for (int question = 1; question <= 10; ++question) {
        QCOMPARE(run.QuestionNumber(), question);
        const bool ok = right[question - 1];
        QCOMPARE(run.Judge(ok ? run.Answer() : Wrong(run)), ok);
        correct += ok;
        QCOMPARE(run.Correct(), correct);
        QCOMPARE(run.Evaluation()[0], GridNumber(question, ""));
        QCOMPARE(run.Evaluation()[3], GridNumber(SuccessPercent(correct, question), "%"));
        if (question == 10)
            break;
        QCOMPARE(run.State(), Phase::Answered);
        QVERIFY(!run.OptionsUsable());
        run.Next();
        asked.push_back(run.God());
    }
    QCOMPARE(run.State(), Phase::Over);
    QVERIFY(run.OptionsUsable());
    QCOMPARE(run.Evaluation(), (std::array<std::string, 4>{"  10 ", "   7 ", "   3 ", "  70%"}));
    QCOMPARE(asked, (Ints{3, 0, 5, 9, 1, 2, 13, 7, 4, 6}));
    QCOMPARE(static_cast<int>(std::count(run.Done().begin(), run.Done().end(), true)), 10);
}

void TestQuizRun::verdicts_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<std::string>("roman"); // Hera's Roman name in the catalogue
    QTest::addColumn<Answer>("given");
    QTest::addColumn<bool>("right");
    const std::string juno = "Juno";
    // God 1 is Hera: a goddess, Olympian, Roman name Juno.
    QTest::addRow("the sex mark") << QuizType::Sex << juno << Answer("f") << true;
    QTest::addRow("the other sex") << QuizType::Sex << juno << Answer("m") << false;
    QTest::addRow("no radio button checked") << QuizType::Olympian << juno << Answer("") << false;
    QTest::addRow("the Roman name") << QuizType::Counterpart << juno << Answer("Juno") << true;
    QTest::addRow("another letter case")
        << QuizType::Counterpart << juno << Answer("juno") << false;
    QTest::addRow("a trailing blank") << QuizType::Counterpart << juno << Answer("Juno ") << false;
    QTest::addRow("a name the catalogue cannot hold")
        << QuizType::Counterpart << juno << Answer(std::nullopt) << false;
    // An answer that matches nothing is no answer at all, not an empty one.
    QTest::addRow("a name the catalogue cannot hold, for a blank name")
        << QuizType::Counterpart << std::string() << Answer(std::nullopt) << false;
    QTest::addRow("nothing typed, for a blank name")
        << QuizType::Counterpart << std::string() << Answer("") << true;
    QTest::addRow("the Greek name") << QuizType::Realms1 << juno << Answer("Hera") << true;
    QTest::addRow("no box ticked") << QuizType::Symbols2 << juno << Answer("000000") << false;
}

void TestQuizRun::verdicts() {
    QFETCH(QuizType, type);
    QFETCH(std::string, roman);
    QFETCH(Answer, given);
    QFETCH(bool, right);
    TGods gods = Gods();
    gods[1].RomanName = roman;
    QuizRun run;
    run.Load(std::move(gods));
    run.SetRandomSource(std::make_unique<ScriptedSource>(Ints{1}));
    run.ChooseQuiz(type);
    run.Start();
    QCOMPARE(run.God(), 1);
    QCOMPARE(run.Judge(given), right);
    QCOMPARE(run.LastRight(), right);
    QCOMPARE(run.Evaluation(),
             (std::array<std::string, 4>{"   1 ", right ? "   1 " : "   0 ",
                                         right ? "   0 " : "   1 ", right ? " 100%" : "   0%"}));
}

void TestQuizRun::poolOfEachType_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<bool>("mainGodsOnly");
    QTest::addColumn<int>("pool");
    for (const auto& row : QuizTypes())
        for (const bool mainOnly : {true, false}) {
            const int pool = row.pool == PoolRule::WholeCatalogue ? kGods
                             : row.pool == PoolRule::MainGods     ? 14
                                                                  : (mainOnly ? 14 : kGods);
            QTest::addRow("type %d, main gods %s", Number(row.type), mainOnly ? "only" : "off")
                << row.type << mainOnly << pool;
        }
}

// The last god of the pool can be drawn, and none beyond it.
void TestQuizRun::poolOfEachType() {
    QFETCH(QuizType, type);
    QFETCH(bool, mainGodsOnly);
    QFETCH(int, pool);
    QuizRun run = Run({kGods - 1});
    run.SetMainGodsOnly(mainGodsOnly);
    run.ChooseQuiz(type);
    run.Start();
    QCOMPARE(run.PoolSize(), pool);
    QCOMPARE(static_cast<int>(run.Done().size()), pool);
    QCOMPARE(run.God(), (kGods - 1) % pool);
}

void TestQuizRun::cancel_data() {
    QTest::addColumn<bool>("answered");
    QTest::addRow("awaiting the second answer") << false;
    QTest::addRow("after the second answer") << true;
}

// Cancel drops an unanswered question: the grid keeps counting only what was judged.
void TestQuizRun::cancel() {
    QFETCH(bool, answered);
    QuizRun run = Run({0, 1});
    run.Start();
    run.Judge(run.Answer());
    run.Next();
    if (answered)
        run.Judge(Wrong(run));
    run.Cancel();
    QCOMPARE(run.State(), Phase::Over);
    QVERIFY(run.OptionsUsable());
    QCOMPARE(run.QuestionNumber(), 2);
    QCOMPARE(run.Evaluation()[0], GridNumber(answered ? 2 : 1, ""));
    QCOMPARE(run.Evaluation()[2], GridNumber(answered ? 1 : 0, ""));
}

// A quiz type chosen mid-quiz abandons the quiz; its figures stay until the next start, and
// the options stay locked until a quiz ends.
void TestQuizRun::quizTypeChosenMidQuiz() {
    QuizRun run = Run({4, 6});
    run.Start();
    run.Judge(run.Answer());
    run.ChooseQuiz(QuizType::Olympian);
    QCOMPARE(run.State(), Phase::Ready);
    QVERIFY(!run.OptionsUsable());
    QCOMPARE(run.QuestionNumber(), 1);
    QCOMPARE(run.Evaluation()[1], GridNumber(1, ""));
    run.Start();
    QCOMPARE(run.Type(), QuizType::Olympian);
    QCOMPARE(run.QuestionNumber(), 1);
    QCOMPARE(run.Correct(), 0);
    QCOMPARE(run.PoolSize(), kGods);
    QCOMPARE(run.God(), 6);
    QCOMPARE(static_cast<int>(std::count(run.Done().begin(), run.Done().end(), true)), 1);
    QCOMPARE(run.Evaluation(), (std::array<std::string, 4>{}));
}

void TestQuizRun::outOfTurnIsRefused_data() {
    QTest::addColumn<int>("steps"); // presses made first: 0 ready, 1 awaiting, 2 answered
    QTest::addColumn<QString>("operation");
    QTest::addRow("judge when ready") << 0 << "judge";
    QTest::addRow("next when ready") << 0 << "next";
    QTest::addRow("cancel when ready") << 0 << "cancel";
    QTest::addRow("start when awaiting") << 1 << "start";
    QTest::addRow("next when awaiting") << 1 << "next";
    QTest::addRow("judge when answered") << 2 << "judge";
    QTest::addRow("start when answered") << 2 << "start";
}

void TestQuizRun::outOfTurnIsRefused() {
    QFETCH(int, steps);
    QFETCH(QString, operation);
    QuizRun run = Run({2, 5});
    if (steps >= 1)
        run.Start();
    if (steps >= 2)
        run.Judge(run.Answer());
    const Phase phase = run.State();
    const int question = run.QuestionNumber();
    if (operation == QLatin1String("judge"))
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Judge(std::string("m")));
    else if (operation == QLatin1String("next"))
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Next());
    else if (operation == QLatin1String("start"))
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Start());
    else
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Cancel());
    QCOMPARE(run.State(), phase);
    QCOMPARE(run.QuestionNumber(), question);
}

// A catalogue that cannot give a choice set (the start-up check would refuse it): the start
// fails before anything of the run has changed.
void TestQuizRun::failedStartChangesNothing() {
    TGods gods = Gods();
    for (auto& god : gods)
        god.Symbols = {"the same"};
    QuizRun run;
    run.Load(std::move(gods));
    run.SetRandomSource(std::make_unique<ScriptedSource>(Ints{}));
    run.ChooseQuiz(QuizType::Symbols2);
    QVERIFY_THROWS_EXCEPTION(ChoiceError, run.Start());
    QCOMPARE(run.State(), Phase::Ready);
    QVERIFY(run.OptionsUsable());
    QCOMPARE(run.QuestionNumber(), 0);
    QVERIFY(run.Done().empty());
}

void TestQuizRun::godDrawnAgain_data() {
    QTest::addColumn<int>("taken"); // how often the asked god is drawn again for question 2
    QTest::addColumn<int>("value"); // the draw after those
    QTest::addColumn<int>("god");   // the god of question 2
    QTest::addRow("a taken god, then a free one") << 1 << 7 << 7;
    QTest::addRow("the last draw before the list of free gods") << kMaxRedraws - 1 << 7 << 7;
    // God 3 is taken, so the list of free gods runs 0, 1, 2, 4, ..., 13.
    QTest::addRow("then the list: its first") << kMaxRedraws << 0 << 0;
    QTest::addRow("then the list: its sixth") << kMaxRedraws << 5 << 6;
    QTest::addRow("then the list: its last") << kMaxRedraws << 12 << 13;
}

// A draw that keeps naming a god asked already ends after kMaxRedraws tries in a draw among the
// free gods, still at random.
void TestQuizRun::godDrawnAgain() {
    QFETCH(int, taken);
    QFETCH(int, value);
    QFETCH(int, god);
    Ints script{3};
    script.insert(script.end(), static_cast<std::size_t>(taken), 3);
    script.push_back(value);
    QuizRun run = Run(script);
    run.Start();
    QCOMPARE(run.God(), 3);
    run.Judge(run.Answer());
    run.Next();
    QCOMPARE(run.God(), god);
    QCOMPARE(static_cast<int>(std::count(run.Done().begin(), run.Done().end(), true)), 2);
}

void TestQuizRun::answerSentence_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<std::string>("answer");
    QTest::addColumn<std::string>("sentence");
    QTest::addRow("1") << QuizType::Sex << std::string("f")
                       << std::string("The answer was: Goddess.");
    QTest::addRow("2") << QuizType::Counterpart << std::string("Neptune")
                       << std::string("The answer was Neptune.");
    QTest::addRow("3") << QuizType::Olympian << std::string("-")
                       << std::string("The answer was: Not Olympian.");
    // The catalogue check keeps such marks out; should one come through, it is named as it is.
    QTest::addRow("1, a mark no button gives")
        << QuizType::Sex << std::string("x") << std::string("The answer was: x.");
    QTest::addRow("4") << QuizType::Realms1 << std::string("Poseidon")
                       << std::string("The answer was Poseidon.");
    QTest::addRow("5, two boxes") << QuizType::Realms2 << std::string("010010")
                                  << std::string("The answer was: god of the sea, god of horses.");
    QTest::addRow("6") << QuizType::Symbols1 << std::string("Hera")
                       << std::string("The answer was Hera.");
    QTest::addRow("7, none") << QuizType::Symbols2 << std::string("000001")
                             << std::string("The answer was: none of these.");
}

void TestQuizRun::answerSentence() {
    QFETCH(QuizType, type);
    QFETCH(std::string, answer);
    QFETCH(std::string, sentence);
    QCOMPARE(AnswerSentence(RowOf(type), QuestionWith(type, answer)), sentence);
}

void TestQuizRun::givenSentence_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<GivenAnswer>("given");
    QTest::addColumn<std::string>("sentence");
    const auto row = [](const char* name, QuizType type, GivenAnswer given, const char* sentence) {
        QTest::addRow("%s", name) << type << given << std::string(sentence);
    };
    row("radio button God", QuizType::Sex, {"m"}, "You answered God.");
    row("radio button Not Olympian", QuizType::Olympian, {"-"}, "You answered Not Olympian.");
    row("no radio button checked", QuizType::Sex, {""}, "You gave no answer.");
    row("typed name", QuizType::Counterpart, {"Neptun", true, true}, "You typed Neptun.");
    row("typed name the encoding cannot hold", QuizType::Counterpart, {"Nept?n", false, true},
        "You typed Nept?n.");
    row("picked name", QuizType::Realms1, {"Zeus", true, false}, "You picked Zeus.");
    row("nothing typed", QuizType::Symbols1, {"", true, true}, "You gave no answer.");
    row("nothing picked", QuizType::Realms1, {"", true, false}, "You gave no answer.");
    row("two boxes ticked", QuizType::Realms2, {"010010"},
        "You ticked: god of the sea, god of horses.");
    row("--none-- ticked", QuizType::Symbols2, {"000001"}, "You ticked: none of these.");
    row("a box and --none-- ticked", QuizType::Realms2, {"100001"},
        "You ticked: god of love, none of these.");
    row("no box ticked", QuizType::Symbols2, {"000000"}, "You gave no answer.");
}

void TestQuizRun::givenSentence() {
    QFETCH(QuizType, type);
    QFETCH(GivenAnswer, given);
    QFETCH(std::string, sentence);
    QCOMPARE(GivenSentence(RowOf(type), QuestionWith(type, "010010"), given), sentence);
}

void TestQuizRun::mistakesRecorded_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<GivenAnswer>("given");
    QTest::addColumn<std::string>("question");
    QTest::addColumn<std::string>("said");
    QTest::addColumn<std::string>("right");
    const auto row = [](const char* name, QuizType type, GivenAnswer given, const char* question,
                        const char* said, const char* right) {
        QTest::addRow("%s", name) << type << given << std::string(question) << std::string(said)
                                  << std::string(right);
    };
    // God 1 is Hera: a goddess, Olympian, Roman name Juno.
    row("radio button", QuizType::Sex, {"m"}, "Is Hera a god or a goddess?", "You answered God.",
        "The answer was: Goddess.");
    row("no radio button", QuizType::Olympian, {""}, "Is Hera an Olympian goddess?",
        "You gave no answer.", "The answer was: Olympian.");
    row("typed name", QuizType::Counterpart, {"Juni", true, true},
        "What is the Roman name of Hera?", "You typed Juni.", "The answer was Juno.");
    row("typed name that cannot match", QuizType::Counterpart, {"Juno", false, true},
        "What is the Roman name of Hera?", "You typed Juno.", "The answer was Juno.");
    row("picked name", QuizType::Realms1, {"Zeus", true, false},
        "Who is the queen of the gods, goddess of marriage?", "You picked Zeus.",
        "The answer was Hera.");
    row("nothing typed", QuizType::Symbols1, {"", true, true},
        "Who is the god associated with: peacock, cow?", "You gave no answer.",
        "The answer was Hera.");
    row("--none-- ticked", QuizType::Realms2, {"000001"},
        "Which of these realms are associated with Hera?", "You ticked: none of these.",
        "The answer was: queen of the gods.");
    row("no box ticked", QuizType::Symbols2, {"000000"},
        "Which of these symbols are associated with Hera?", "You gave no answer.",
        "The answer was: peacock.");
}

// A wrong answer is recorded as the question was shown, with what was given and what was right.
void TestQuizRun::mistakesRecorded() {
    QFETCH(QuizType, type);
    QFETCH(GivenAnswer, given);
    QFETCH(std::string, question);
    QFETCH(std::string, said);
    QFETCH(std::string, right);
    // God 1; for the boxes, five wrong texts of gods 2 to 6, then one right box, the first.
    QuizRun run = Run({1, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 1, 0});
    run.ChooseQuiz(type);
    run.Start();
    QCOMPARE(run.God(), 1);
    QVERIFY(!run.Judge(given));
    QCOMPARE(run.Mistakes().size(), std::size_t(1));
    const Mistake& mistake = run.Mistakes().front();
    QCOMPARE(mistake.god, 1);
    QCOMPARE(mistake.question, question);
    QCOMPARE(mistake.given, said);
    QCOMPARE(mistake.right, right);
    QCOMPARE(MistakeLine(mistake), question + " " + said + " " + right);
    QVERIFY(!run.CanRepeat());
}

void TestQuizRun::repeatAsksTheMissedGods_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<bool>("mainGodsOnly");
    QTest::addColumn<Ints>("wrongAt");
    for (const auto& row : QuizTypes())
        for (const bool mainOnly : {true, false})
            QTest::addRow("type %d, main gods %s", Number(row.type), mainOnly ? "only" : "off")
                << row.type << mainOnly << Ints{2, 5, 6, 10};
    QTest::addRow("one mistake") << QuizType::Counterpart << true << Ints{7};
    QTest::addRow("every answer wrong")
        << QuizType::Realms2 << true << Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// The repeat asks each missed god once from the same pool; its own mistakes are the next list,
// and a repeat answered right leaves nothing to repeat.
void TestQuizRun::repeatAsksTheMissedGods() {
    QFETCH(QuizType, type);
    QFETCH(bool, mainGodsOnly);
    QFETCH(Ints, wrongAt);
    QuizRun run = Run(Spread());
    run.SetMainGodsOnly(mainGodsOnly);
    run.ChooseQuiz(type);
    run.Start();
    const int pool = run.PoolSize();
    const Played quiz = PlayToEnd(run, wrongAt);
    QCOMPARE(GodsOf(run.Mistakes()), quiz.missed);
    QVERIFY(run.CanRepeat());

    run.RepeatMistakes();
    QCOMPARE(run.State(), Phase::Ready);
    QCOMPARE(run.Type(), type);
    run.Start();
    QCOMPARE(run.Questions(), static_cast<int>(quiz.missed.size()));
    QCOMPARE(run.PoolSize(), pool);
    QCOMPARE(static_cast<int>(run.Done().size()), pool);
    QVERIFY(!run.CanRepeat());
    QVERIFY(run.Mistakes().empty());
    const Played repeat = PlayToEnd(run, {1});
    QCOMPARE(Sorted(repeat.gods), Sorted(quiz.missed));
    for (const Question& question : repeat.questions)
        QVERIFY2(!OffersBeyondPool(question, run.Gods(), pool), question.caption.c_str());
    QCOMPARE(run.Evaluation()[0], GridNumber(static_cast<int>(quiz.missed.size()), ""));
    QCOMPARE(GodsOf(run.Mistakes()), Ints{repeat.gods.front()});
    QVERIFY(run.CanRepeat());

    run.RepeatMistakes();
    run.Start();
    QCOMPARE(run.Questions(), 1);
    QCOMPARE(run.God(), repeat.gods.front());
    QVERIFY(run.Judge(GivenAnswer{run.Answer()}));
    QCOMPARE(run.State(), Phase::Over);
    QVERIFY(!run.CanRepeat());
    QVERIFY(run.Mistakes().empty());
}

void TestQuizRun::whatClearsTheRepeat_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("repeatFirst"); // the repeat is chosen before the change
    QTest::addColumn<bool>("repeatable");
    QTest::addColumn<int>("pool"); // of the quiz that starts next
    QTest::addRow("nothing changed") << "" << false << true << 14;
    QTest::addRow("repeat chosen twice") << "repeat" << true << true << 14;
    QTest::addRow("Roman names") << "roman" << false << true << 14;
    QTest::addRow("Roman names after choosing the repeat") << "roman" << true << true << 14;
    QTest::addRow("main gods only set as it was") << "main on" << false << true << 14;
    QTest::addRow("main gods only switched off") << "main off" << false << false << kGods;
    QTest::addRow("main gods only switched off after choosing the repeat")
        << "main off" << true << false << kGods;
    QTest::addRow("main gods only switched off and on") << "main off, on" << false << false << 14;
    QTest::addRow("the same quiz type chosen") << "type 1" << false << false << 14;
    QTest::addRow("another quiz type chosen after choosing the repeat")
        << "type 3" << true << false << kGods;
    QTest::addRow("the repeat cancelled") << "start, cancel" << true << false << 0;
}

// Only the names option leaves a repeat as it was: anything that changes the quiz type or its
// pool, or a cancelled repeat, leaves nothing to repeat, and the next start is an ordinary quiz.
void TestQuizRun::whatClearsTheRepeat() {
    QFETCH(QString, change);
    QFETCH(bool, repeatFirst);
    QFETCH(bool, repeatable);
    QFETCH(int, pool);
    QuizRun run = Run(Spread());
    run.Start();
    const Played quiz = PlayToEnd(run, {3, 4, 8});
    if (repeatFirst)
        run.RepeatMistakes();
    if (change == QLatin1String("repeat")) {
        run.RepeatMistakes();
    } else if (change == QLatin1String("roman")) {
        run.SetGodNames(kRoman);
    } else if (change.startsWith(QLatin1String("main"))) {
        run.SetMainGodsOnly(change == QLatin1String("main on"));
        if (change.endsWith(QLatin1String(", on")))
            run.SetMainGodsOnly(true);
    } else if (change.startsWith(QLatin1String("type"))) {
        run.ChooseQuiz(*QuizTypeNumbered(change.back().digitValue()));
    } else if (change == QLatin1String("start, cancel")) {
        run.Start();
        run.Judge(GivenAnswer{Wrong(run)});
        run.Cancel();
    }
    QCOMPARE(run.CanRepeat(), repeatable);
    if (repeatable)
        run.RepeatMistakes();
    else
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.RepeatMistakes());
    if (run.State() == Phase::Over)
        return;
    run.Start();
    QCOMPARE(run.PoolSize(), pool);
    if (!repeatable) {
        QCOMPARE(run.Questions(), kQuestionsPerQuiz);
        return;
    }
    QCOMPARE(run.Questions(), static_cast<int>(quiz.missed.size()));
    QVERIFY(std::ranges::find(quiz.missed, run.God()) != quiz.missed.end());
    // Asked afresh, in the names as they are now.
    QCOMPARE(run.Current().caption, "Is " + GodName(run.Gods(), run.God(), run.GodNames(), false) +
                                        " a god or a goddess?");
}

void TestQuizRun::allRight() {
    QuizRun run = Run(Spread());
    run.ChooseQuiz(QuizType::Symbols2);
    run.Start();
    PlayToEnd(run, {});
    QCOMPARE(run.State(), Phase::Over);
    QVERIFY(run.Mistakes().empty());
    QVERIFY(!run.CanRepeat());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, run.RepeatMistakes());
    QCOMPARE(std::string(kAllRightLine), std::string("You answered every question right."));
}

// A repeat that cannot start keeps the mistakes and the choice to repeat them.
void TestQuizRun::failedRepeatStartChangesNothing() {
    QuizRun run = Run(Spread());
    run.Start();
    const Played quiz = PlayToEnd(run, {1, 9});
    run.RepeatMistakes();
    run.SetRandomSource(nullptr);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Start());
    QCOMPARE(run.State(), Phase::Ready);
    QVERIFY(run.CanRepeat());
    QCOMPARE(GodsOf(run.Mistakes()), quiz.missed);
    run.SetRandomSource(std::make_unique<ScriptedSource>(Ints{}));
    run.Start();
    QCOMPARE(run.Questions(), 2);
}

void TestQuizRun::offeredNames_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<bool>("roman");
    QTest::addColumn<bool>("mainGodsOnly");
    QTest::addColumn<Strings>("names");
    // Sorted by bytes: "G10" before "G3".
    const Strings greekMain{"G10", "G11", "G12", "G13", "G3",   "G4",       "G5",
                            "G6",  "G7",  "G8",  "G9",  "Hera", "Poseidon", "Zeus"};
    const Strings romanMain{"Juno", "Jupiter", "Neptune", "R10", "R11", "R12", "R13",
                            "R3",   "R4",      "R5",      "R6",  "R7",  "R8",  "R9"};
    const Strings greekAll{"G10", "G11", "G12", "G13", "G14", "G15",  "G3",       "G4",
                           "G5",  "G6",  "G7",  "G8",  "G9",  "Hera", "Poseidon", "Zeus"};
    QTest::addRow("counterpart, Greek shown: the Roman names answer")
        << QuizType::Counterpart << false << true << romanMain;
    QTest::addRow("counterpart, Roman shown: the Greek names answer")
        << QuizType::Counterpart << true << true << greekMain;
    QTest::addRow("realms I, Greek names") << QuizType::Realms1 << false << true << greekMain;
    QTest::addRow("realms I, Roman names") << QuizType::Realms1 << true << true << romanMain;
    // Its pool stays with the main gods, but the list offers every god in use.
    QTest::addRow("symbols I, all gods") << QuizType::Symbols1 << false << false << greekAll;
    QTest::addRow("sex: no names") << QuizType::Sex << false << true << Strings{};
    QTest::addRow("symbols II: no names") << QuizType::Symbols2 << true << false << Strings{};
}

// The options are read as they are when asked, not as they were when the type was chosen.
void TestQuizRun::offeredNames() {
    QFETCH(QuizType, type);
    QFETCH(bool, roman);
    QFETCH(bool, mainGodsOnly);
    QFETCH(Strings, names);
    QuizRun run = Run();
    run.ChooseQuiz(type);
    run.SetGodNames(roman ? kRoman : kGreek);
    run.SetMainGodsOnly(mainGodsOnly);
    QCOMPARE(run.OfferedNames(), names);
}

void TestQuizRun::weightedDrawPicks_data() {
    QTest::addColumn<Ints>("weights"); // of the pool's gods
    QTest::addColumn<Ints>("asked");   // gods asked already
    QTest::addColumn<int>("value");    // the draw, in [0, the weights left)
    QTest::addColumn<int>("god");
    const Ints oneHeavy{100, 500, 100, 100, 100};
    QTest::addRow("the first value") << oneHeavy << Ints{} << 0 << 0;
    QTest::addRow("the heavy god's first value") << oneHeavy << Ints{} << 100 << 1;
    QTest::addRow("the heavy god's last value") << oneHeavy << Ints{} << 599 << 1;
    QTest::addRow("the god after it") << oneHeavy << Ints{} << 600 << 2;
    QTest::addRow("the last value") << oneHeavy << Ints{} << 899 << 4;
    QTest::addRow("a god asked takes no values") << oneHeavy << Ints{1} << 150 << 2;
    QTest::addRow("only one god left") << oneHeavy << Ints{0, 1, 2, 4} << 99 << 3;
    QTest::addRow("a weight below 1 counts as 1") << Ints{0, -5, 100} << Ints{} << 1 << 1;
}

// One value of the source, walked through the weights of the gods not asked, in their order.
void TestQuizRun::weightedDrawPicks() {
    QFETCH(Ints, weights);
    QFETCH(Ints, asked);
    QFETCH(int, value);
    QFETCH(int, god);
    std::vector<bool> done(weights.size(), false);
    for (int a : asked)
        done[static_cast<std::size_t>(a)] = true;
    ScriptedSource source({value});
    QCOMPARE(DrawWeightedGod(done, weights, source), god);
    QCOMPARE(source.Used(), std::size_t(1));
    QVERIFY(done[static_cast<std::size_t>(god)]);
    QCOMPARE(static_cast<std::size_t>(std::count(done.begin(), done.end(), true)),
             asked.size() + 1);
    std::fill(done.begin(), done.end(), true);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, DrawWeightedGod(done, weights, source));
}

void TestQuizRun::weakestFirst_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<bool>("mainGodsOnly");
    QTest::addColumn<Ints>("weak"); // weighing 500, every other god 100
    // Gods 14 and 15 lie outside a pool of the main gods: heavy as they are, never drawn there.
    QTest::addRow("four weak main gods, a pool of the main gods")
        << QuizType::Sex << true << Ints{3, 7, 11, 13, 14, 15};
    QTest::addRow("one weak god") << QuizType::Realms1 << true << Ints{5};
    QTest::addRow("weak gods beyond the main gods, a pool of all")
        << QuizType::Olympian << true << Ints{14, 15};
    QTest::addRow("the first and the last god, every god in use")
        << QuizType::Counterpart << false << Ints{0, 15};
    QTest::addRow("symbols: the main gods whatever the option")
        << QuizType::Symbols2 << false << Ints{1, 2, 14, 15};
}

// Over many quizzes drawn with a seeded generator: never a god twice, never one outside the
// pool; the weak gods come first as often as their weights say, and more often than the others.
void TestQuizRun::weakestFirst() {
    QFETCH(QuizType, type);
    QFETCH(bool, mainGodsOnly);
    QFETCH(Ints, weak);
    constexpr int kQuizzes = 3000;
    QuizRun run;
    run.Load(Gods());
    run.SetRandomSource(std::make_unique<MersenneSource>(20261215));
    run.SetMainGodsOnly(mainGodsOnly);
    Ints weights(kGods, 100);
    for (int god : weak)
        weights[static_cast<std::size_t>(god)] = 500;
    run.SetDrawWeights(weights);
    run.ChooseQuiz(type);

    std::vector<int> asked(kGods, 0);
    std::vector<long long> positions(kGods, 0);
    int firstWeak = 0;
    int pool = 0;
    for (int quiz = 0; quiz < kQuizzes; ++quiz) {
        run.ChooseQuiz(type);
        run.Start();
        pool = run.PoolSize();
        const Played played = PlayToEnd(run, {});
        QCOMPARE(played.gods.size(), std::size_t(kQuestionsPerQuiz));
        Ints unique = Sorted(played.gods);
        QVERIFY(std::ranges::adjacent_find(unique) == unique.end());
        for (int position = 0; position < kQuestionsPerQuiz; ++position) {
            const int god = played.gods[static_cast<std::size_t>(position)];
            QVERIFY2(god >= 0 && god < pool, qPrintable(QString::number(god)));
            ++asked[static_cast<std::size_t>(god)];
            positions[static_cast<std::size_t>(god)] += position;
        }
        firstWeak += std::ranges::count(weak, played.gods.front()) > 0;
    }
    const auto isWeak = [&](int god) { return std::ranges::count(weak, god) > 0; };
    int weakInPool = 0;
    int leastWeak = kQuizzes;
    int mostStrong = 0;
    double weakPosition = 0;
    double strongPosition = 0;
    for (int god = 0; god < pool; ++god) {
        const auto index = static_cast<std::size_t>(god);
        const double meanPosition = static_cast<double>(positions[index]) / asked[index];
        if (isWeak(god)) {
            ++weakInPool;
            leastWeak = std::min(leastWeak, asked[index]);
            weakPosition = std::max(weakPosition, meanPosition);
        } else {
            mostStrong = std::max(mostStrong, asked[index]);
            strongPosition =
                strongPosition == 0 ? meanPosition : std::min(strongPosition, meanPosition);
        }
    }
    for (int god = pool; god < kGods; ++god)
        QCOMPARE(asked[static_cast<std::size_t>(god)], 0);
    QVERIFY2(leastWeak > mostStrong, qPrintable(QStringLiteral("a weak god asked %1 times, a "
                                                               "strong one %2")
                                                    .arg(leastWeak)
                                                    .arg(mostStrong)));
    QVERIFY2(weakPosition < strongPosition,
             qPrintable(
                 QStringLiteral("mean positions %1 and %2").arg(weakPosition).arg(strongPosition)));
    // The first god is weak with the weak gods' share of the weights, within four standard
    // deviations.
    const double expected = 500.0 * weakInPool / (500.0 * weakInPool + 100.0 * (pool - weakInPool));
    const double seen = static_cast<double>(firstWeak) / kQuizzes;
    const double spread = 4 * std::sqrt(expected * (1 - expected) / kQuizzes);
    QVERIFY2(std::abs(seen - expected) <= spread,
             qPrintable(QStringLiteral("first god weak %1, expected %2").arg(seen).arg(expected)));
}

void TestQuizRun::withoutWeightsTheDrawIsUnchanged_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<QString>("weights");
    for (const auto& row : QuizTypes()) {
        QTest::addRow("type %d, weights set and taken back", Number(row.type))
            << row.type << "taken back";
        QTest::addRow("type %d, weights short of the pool", Number(row.type))
            << row.type << "too short";
    }
}

// With the option off the draw is the one of every quiz before it: the same seed asks the same
// gods with the same questions.
void TestQuizRun::withoutWeightsTheDrawIsUnchanged() {
    QFETCH(QuizType, type);
    QFETCH(QString, weights);
    const auto play = [&](bool withWeights) {
        QuizRun run;
        run.Load(Gods());
        run.SetRandomSource(std::make_unique<MersenneSource>(7));
        run.SetMainGodsOnly(false);
        if (withWeights) {
            if (weights == QLatin1String("taken back")) {
                run.SetDrawWeights(Ints(kGods, 300));
                run.SetDrawWeights({});
            } else {
                run.SetDrawWeights(Ints(13, 500));
            }
        }
        std::vector<std::string> asked;
        for (int quiz = 0; quiz < 3; ++quiz) {
            run.ChooseQuiz(type);
            run.Start();
            for (const Question& question : PlayToEnd(run, {2, 3}).questions)
                asked.push_back(question.caption + " " + question.answer);
        }
        return asked;
    };
    QCOMPARE(play(true), play(false));
}

// A repeat asks exactly the gods missed, however heavy the others weigh.
void TestQuizRun::repeatIgnoresWeights() {
    QuizRun run = Run(Spread());
    Ints weights(kGods, 100);
    run.SetDrawWeights(weights);
    run.Start();
    const Played quiz = PlayToEnd(run, {1, 4, 9});
    weights.assign(kGods, 500);
    for (int god : quiz.missed)
        weights[static_cast<std::size_t>(god)] = 1;
    run.SetDrawWeights(weights);
    run.RepeatMistakes();
    run.Start();
    QCOMPARE(Sorted(PlayToEnd(run, {}).gods), Sorted(quiz.missed));
}

void TestQuizRun::practiseAsksItsGods_data() {
    QTest::addColumn<QuizType>("type");
    QTest::addColumn<bool>("mainGodsOnly");
    QTest::addColumn<Ints>("gods");
    for (const auto& row : QuizTypes())
        for (const bool mainOnly : {true, false})
            QTest::addRow("type %d, main gods %s", Number(row.type), mainOnly ? "only" : "off")
                << row.type << mainOnly << Ints{13, 0, 7, 2, 11, 5, 9, 1, 12, 3};
    QTest::addRow("fewer than ten") << QuizType::Counterpart << true << Ints{4, 1, 8};
    QTest::addRow("one god") << QuizType::Realms1 << true << Ints{6};
    QTest::addRow("beyond the main gods") << QuizType::Olympian << true << Ints{15, 14, 0};
}

// The practice asks its gods in its order, whatever the weights say, over the pool the options
// give; its mistakes can be repeated like any quiz's, and the quiz after it is drawn again.
void TestQuizRun::practiseAsksItsGods() {
    QFETCH(QuizType, type);
    QFETCH(bool, mainGodsOnly);
    QFETCH(Ints, gods);
    QuizRun run = Run(Spread());
    run.SetMainGodsOnly(mainGodsOnly);
    run.SetDrawWeights(Ints(kGods, 100));
    run.Practise(type, gods);
    QVERIFY(run.PractiseChosen());
    QCOMPARE(run.State(), Phase::Ready);
    QCOMPARE(run.Type(), type);
    QVERIFY(!run.IsPractice());
    run.Start();
    QVERIFY(!run.PractiseChosen());
    QVERIFY(run.IsPractice());
    QCOMPARE(run.Questions(), static_cast<int>(gods.size()));
    QCOMPARE(run.PoolSize(), PoolSize(type, mainGodsOnly ? kMainGods : kGods, kGods));
    const Played practice = PlayToEnd(run, {1});
    QCOMPARE(practice.gods, gods);
    QCOMPARE(run.State(), Phase::Over);
    QCOMPARE(run.Evaluation()[0], GridNumber(static_cast<int>(gods.size()), ""));
    for (const Question& question : practice.questions)
        QVERIFY2(!OffersBeyondPool(question, run.Gods(), run.PoolSize()), question.caption.c_str());
    QCOMPARE(GodsOf(run.Mistakes()), Ints{gods.front()});

    QVERIFY(run.IsPractice());
    run.RepeatMistakes();
    run.Start();
    QVERIFY(!run.IsPractice());
    QCOMPARE(run.Questions(), 1);
    QCOMPARE(run.God(), gods.front());
    run.Judge(GivenAnswer{run.Answer()});
    run.ChooseQuiz(type);
    run.Start();
    QCOMPARE(run.Questions(), kQuestionsPerQuiz);
}

void TestQuizRun::whatForgetsThePractice_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::addRow("nothing") << "" << true;
    QTest::addRow("Roman names") << "roman" << true;
    QTest::addRow("main gods only set as it was") << "main on" << true;
    QTest::addRow("main gods only switched off") << "main off" << false;
    QTest::addRow("the same quiz type chosen") << "type 4" << false;
    QTest::addRow("Repeat mistakes") << "repeat" << false;
    QTest::addRow("the practice started and cancelled") << "start, cancel" << false;
}

// Like a repeat, a practice is a list of one pool: a change of that pool forgets it.
void TestQuizRun::whatForgetsThePractice() {
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QuizRun run = Run(Spread());
    run.Start();
    PlayToEnd(run, {3});
    const Ints gods{5, 3, 1};
    if (change == QLatin1String("repeat")) {
        // Repeat mistakes is offered only after a quiz; a practice chosen then goes.
        run.Practise(QuizType::Realms1, gods);
        QVERIFY(!run.CanRepeat());
        run.ChooseQuiz(QuizType::Sex);
        run.Start();
        PlayToEnd(run, {3});
        run.Practise(QuizType::Realms1, gods);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run.RepeatMistakes());
        return;
    }
    run.Practise(QuizType::Realms1, gods);
    if (change == QLatin1String("roman")) {
        run.SetGodNames(kRoman);
    } else if (change.startsWith(QLatin1String("main"))) {
        run.SetMainGodsOnly(change == QLatin1String("main on"));
    } else if (change.startsWith(QLatin1String("type"))) {
        run.ChooseQuiz(*QuizTypeNumbered(change.back().digitValue()));
    } else if (change == QLatin1String("start, cancel")) {
        run.Start();
        run.Cancel();
        run.ChooseQuiz(QuizType::Realms1);
    }
    QCOMPARE(run.PractiseChosen(), kept);
    run.Start();
    QCOMPARE(run.Questions(), kept ? 3 : kQuestionsPerQuiz);
    if (kept)
        QCOMPARE(PlayToEnd(run, {}).gods, gods);
}

void TestQuizRun::practiseRefuses_data() {
    QTest::addColumn<Ints>("gods");
    QTest::addRow("no god") << Ints{};
    QTest::addRow("eleven gods") << Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::addRow("a god beyond the main gods") << Ints{2, 14};
    QTest::addRow("a negative index") << Ints{-1};
    QTest::addRow("a god twice") << Ints{3, 4, 3};
}

// A list the run cannot ask leaves the run as it was.
void TestQuizRun::practiseRefuses() {
    QFETCH(Ints, gods);
    QuizRun run = Run(Spread());
    run.ChooseQuiz(QuizType::Counterpart);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, run.Practise(QuizType::Realms1, gods));
    QVERIFY(!run.PractiseChosen());
    QCOMPARE(run.Type(), QuizType::Counterpart);
    run.Start();
    QCOMPARE(run.Questions(), kQuestionsPerQuiz);
}

QTEST_GUILESS_MAIN(TestQuizRun)
#include "tst_quiz_run.moc"
