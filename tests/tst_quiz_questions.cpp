#include "catalogue_lines.h"
#include "choice_kind.h"
#include "quiz_type.h"
#include "read_gods.h"

#include "test_printing.h"

#include <QTest>

#include <algorithm>

using fixture::Line;

namespace {

enum Index { kZeus, kHera, kAthena, kPersephone, kAgodia };

// Topped up with plain gods so types 5 and 7 find enough wrong answers.
TGods Gods() {
    return ReadGodsFromBytes(fixture::Catalogue({
        Line("Jupiter", "Zeus", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle"),
        Line("Juno", "Hera", 'f', "queen of the gods, goddess of marriage and women", 'O',
             "peacock, diadem"),
        Line("Minerva", "Athena", 'f', "goddess of wisdom, warfare and crafts", 'O',
             "owl, olive tree"),
        Line("Proserpina", "Persephone", 'f', "goddess of spring, goddess of the underworld", '-',
             "pomegranate"),
        Line("Agodia", "Agodeia", 'f', "goddess of the crossing", 'O', "key"),
    }));
}

} // namespace

class TestQuizQuestions : public QObject {
    Q_OBJECT
  private slots:
    void captionAndAnswer_data();
    void captionAndAnswer();
    void choiceQuestions_data();
    void choiceQuestions();
    void poolTextsCoverWhatIsShown_data();
    void poolTextsCoverWhatIsShown();
};

void TestQuizQuestions::captionAndAnswer_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("god");
    QTest::addColumn<std::string>("names");
    QTest::addColumn<std::string>("caption");
    QTest::addColumn<std::string>("answer");

    const std::string greek = "greek", roman = "roman";
    QTest::addRow("1: a god") << 1 << int(kZeus) << greek
                              << std::string("Is Zeus a god or a goddess?") << std::string("m");
    QTest::addRow("1: a goddess, roman name")
        << 1 << int(kHera) << roman << std::string("Is Juno a god or a goddess?")
        << std::string("f");

    QTest::addRow("2: greek asks for the roman name")
        << 2 << int(kZeus) << greek << std::string("What is the Roman name of Zeus?")
        << std::string("Jupiter");
    QTest::addRow("2: roman asks for the greek name")
        << 2 << int(kAthena) << roman << std::string("What is the Greek name of Minerva?")
        << std::string("Athena");
    QTest::addRow("2: any other option counts as roman")
        << 2 << int(kAthena) << std::string("Greek")
        << std::string("What is the Greek name of Minerva?") << std::string("Athena");

    QTest::addRow("3: a god") << 3 << int(kZeus) << greek << std::string("Is Zeus an Olympian god?")
                              << std::string("O");
    QTest::addRow("3: a goddess") << 3 << int(kAthena) << greek
                                  << std::string("Is Athena an Olympian goddess?")
                                  << std::string("O");
    QTest::addRow("3: a goddess not on Olympus, roman name")
        << 3 << int(kPersephone) << roman << std::string("Is Proserpina an Olympian goddess?")
        << std::string("-");
    // The first "god" of the whole caption is reworded, even inside the name.
    QTest::addRow("3: a goddess with god in her name")
        << 3 << int(kAgodia) << roman << std::string("Is Agoddessia an Olympian god?")
        << std::string("O");

    QTest::addRow("4: Hera's realms stand as written")
        << 4 << int(kHera) << greek
        << std::string("Who is the queen of the gods, goddess of marriage and women?")
        << std::string("Hera");
    QTest::addRow("4: Hera by her roman name")
        << 4 << int(kHera) << roman
        << std::string("Who is the queen of the gods, goddess of marriage and women?")
        << std::string("Juno");
    QTest::addRow("4: another goddess is asked as a god")
        << 4 << int(kAthena) << greek
        << std::string("Who is the god of wisdom, warfare and crafts?") << std::string("Athena");
    QTest::addRow("4: only the first goddess changes")
        << 4 << int(kPersephone) << roman
        << std::string("Who is the god of spring, goddess of the underworld?")
        << std::string("Proserpina");
    QTest::addRow("4: a god's realms unchanged")
        << 4 << int(kZeus) << greek << std::string("Who is the king of the gods, sky?")
        << std::string("Zeus");

    QTest::addRow("6: a god") << 6 << int(kZeus) << roman
                              << std::string("Who is the god associated with: thunderbolt, eagle?")
                              << std::string("Jupiter");
    QTest::addRow("6: a goddess keeps god")
        << 6 << int(kAthena) << greek
        << std::string("Who is the god associated with: owl, olive tree?") << std::string("Athena");
}

void TestQuizQuestions::captionAndAnswer() {
    QFETCH(int, type);
    QFETCH(int, god);
    QFETCH(std::string, names);
    QFETCH(std::string, caption);
    QFETCH(std::string, answer);
    ScriptedSource random({1, 2, 3});
    const Question question = AskQuestion(*QuizTypeNumbered(type), Gods(), god, names, 14, random);
    QCOMPARE(question.caption, caption);
    QCOMPARE(question.answer, answer);
    QVERIFY(!question.choices);
    QCOMPARE(random.Used(), std::size_t{0});
}

void TestQuizQuestions::choiceQuestions_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("god");
    QTest::addColumn<std::string>("names");
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<std::string>("caption");

    QTest::addRow("5: realms, greek")
        << 5 << int(kHera) << std::string("greek") << 11
        << std::string("Which of these realms are associated with Hera?");
    QTest::addRow("5: realms, roman, whole catalogue")
        << 5 << int(kZeus) << std::string("roman") << 14
        << std::string("Which of these realms are associated with Jupiter?");
    QTest::addRow("7: symbols, greek")
        << 7 << int(kAthena) << std::string("greek") << 14
        << std::string("Which of these symbols are associated with Athena?");
    QTest::addRow("7: symbols, roman, small pool")
        << 7 << int(kPersephone) << std::string("roman") << 8
        << std::string("Which of these symbols are associated with Proserpina?");
}

// The choices are those RealmChoices or SymbolChoices give for the same draws, within the pool
// the quiz passes, and the answer is their pattern.
void TestQuizQuestions::choiceQuestions() {
    QFETCH(int, type);
    QFETCH(int, god);
    QFETCH(std::string, names);
    QFETCH(int, poolSize);
    QFETCH(std::string, caption);
    const TGods gods = Gods();
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        MersenneSource asked(seed);
        MersenneSource direct(seed);
        const Question question =
            AskQuestion(*QuizTypeNumbered(type), gods, god, names, poolSize, asked);
        const ChoiceSet expected = type == 5 ? RealmChoices(gods, poolSize, god, direct)
                                             : SymbolChoices(gods, poolSize, god, direct);
        QCOMPARE(question.caption, caption);
        QVERIFY(question.choices);
        QCOMPARE(question.choices->captions, expected.captions);
        QCOMPARE(question.choices->pattern, expected.pattern);
        QCOMPARE(question.answer, expected.pattern);
        QCOMPARE(asked.Random(1000000), direct.Random(1000000));
    }
}

void TestQuizQuestions::poolTextsCoverWhatIsShown_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("names");
    for (const QuizTypeRow& row : QuizTypes())
        for (const char* names : {"greek", "roman"})
            QTest::addRow("%s, %s names", row.menuItem.data(), names)
                << Number(row.type) << QString::fromLatin1(names);
}

// The window makes room once, at a quiz's start, for the texts of its pool: every question and
// every caption a question of the pool shows must be among them, worded as shown, and there is
// nothing else.
void TestQuizQuestions::poolTextsCoverWhatIsShown() {
    QFETCH(int, type);
    QFETCH(QString, names);
    const QuizType quiz = *QuizTypeNumbered(type);
    const TGods gods = Gods();
    const std::string godNames = names.toStdString();
    const int pool = static_cast<int>(gods.size());
    const PoolTexts texts = TextsOfPool(quiz, gods, godNames, pool, 1000);
    QCOMPARE(static_cast<int>(texts.questions.size()), pool);
    QCOMPARE(texts.captions.empty(), RowOf(quiz).choiceKind == nullptr);
    const auto holds = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    for (int seed = 1; seed <= 20; ++seed)
        for (int god = 0; god < pool; ++god) {
            MersenneSource random(static_cast<std::uint32_t>(seed));
            const Question question = AskQuestion(quiz, gods, god, godNames, pool, random);
            QVERIFY2(holds(texts.questions, question.caption), question.caption.c_str());
            if (!question.choices)
                continue;
            for (const std::string& caption : question.choices->captions) {
                QVERIFY2(holds(texts.captions, caption), caption.c_str());
            }
        }
    // Of many texts, the longest: as long as the longest of all.
    const auto lengths = [](std::vector<std::string> list, std::size_t most) {
        std::vector<std::size_t> sizes;
        for (const std::string& text : list)
            sizes.push_back(text.size());
        std::sort(sizes.rbegin(), sizes.rend());
        sizes.resize(std::min(sizes.size(), most));
        return sizes;
    };
    const PoolTexts longest = TextsOfPool(quiz, gods, godNames, pool, 3);
    QCOMPARE(lengths(longest.questions, 3), lengths(texts.questions, 3));
    QCOMPARE(lengths(longest.captions, 3), lengths(texts.captions, 3));
    for (const std::string& caption : longest.captions)
        QVERIFY(holds(texts.captions, caption));
    if (RowOf(quiz).choiceKind) {
        QVERIFY(holds(texts.captions, kNoneCaption));
        // Realms are worded for both sexes: "goddess of the crossing" also reads "god of the
        // crossing" to a god, though no god owns it.
        if (RowOf(quiz).choiceKind().worded)
            QVERIFY(holds(texts.captions, " god of the crossing"));
    }
}

QTEST_GUILESS_MAIN(TestQuizQuestions)
#include "tst_quiz_questions.moc"
