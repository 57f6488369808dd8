#include "catalogue_load.h"
#include "choice_kind.h"
#include "choices.h"
#include "quiz_type.h"
#include "random_source.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const CatalogueLoad& Load() {
    static const CatalogueLoad load = LoadCatalogue(MYTHORA_DATA_DIR "/gods.txt");
    return load;
}

const TGods& Shipped() {
    return Load().gods;
}

int IndexOf(const TGods& gods, const std::string& greekName) {
    const auto found = std::find_if(gods.begin(), gods.end(),
                                    [&](const TGod& god) { return god.GreekName == greekName; });
    return found == gods.end() ? -1 : static_cast<int>(found - gods.begin());
}

// What a player reads in a caption: letter case, articles and a plural ending do not tell two
// captions apart. "horses" and "horse" both end as "hors", "goddesses" and "goddess" as "goddess".
std::string ReadAlike(std::string_view caption) {
    std::istringstream words{std::string(caption)};
    std::string key;
    for (std::string word; words >> word;) {
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (word == "a" || word == "an" || word == "the")
            continue;
        if (word.size() > 2 && word.back() == 's' && word[word.size() - 2] != 's')
            word.pop_back();
        if (word.size() > 2 && word.back() == 'e')
            word.pop_back();
        key += word + ' ';
    }
    return key;
}

// The texts that caption reads as with one of its words left out: "Titan goddess of the moon"
// gives "goddess of the moon", "Titan of the moon" and the others.
std::vector<std::string> OneWordShort(std::string_view caption) {
    std::vector<std::string> words;
    std::istringstream in{std::string(caption)};
    for (std::string word; in >> word;)
        words.push_back(word);
    std::vector<std::string> shorter;
    for (std::size_t left = 0; words.size() > 1 && left < words.size(); ++left) {
        std::string text;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (i != left)
                text += (text.empty() ? "" : " ") + words[i];
        shorter.push_back(text);
    }
    return shorter;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Quiz 4 says "god" of every god and goddess but keeps "king" and "queen" as written.
std::string AsQuiz4Reads(std::string text) {
    for (auto at = text.find("goddess"); at != std::string::npos; at = text.find("goddess"))
        text.replace(at, 7, "god");
    return text;
}

bool HasWord(std::string_view text, std::string_view word) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

} // namespace

// The catalogue that ships with the program must load, be sound for every quiz, and never make
// the quiz call a true statement false.
class TestShippedCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void loadsAndPassesTheLimits();
    void trueTextsAreNeverWrongAnswers_data();
    void trueTextsAreNeverWrongAnswers();
    void readAlike_data();
    void readAlike();
    void oneQuestionNeverShowsTwoCaptionsThatReadAlike_data();
    void oneQuestionNeverShowsTwoCaptionsThatReadAlike();
    void realmQuestionsReadAsOnePerson();
    void realmsQuestionFitsOneGod_data();
    void realmsQuestionFitsOneGod();
    void symbolsQuestionFitsOneGod_data();
    void symbolsQuestionFitsOneGod();
    void oneWordShort_data();
    void oneWordShort();
    void noWrongAnswerIsATrueTextWithAWordAdded_data();
    void noWrongAnswerIsATrueTextWithAWordAdded();
    void goddessQuestionOpensWithHerOwnWords();
};

void TestShippedCatalogue::loadsAndPassesTheLimits() {
    const TGods& gods = Shipped();
    QVERIFY2(gods.size() >= 45, qPrintable(QString::number(gods.size())));
    std::string report;
    for (const auto& problem : Load().problems)
        report += problem.Text() + "\n";
    QVERIFY2(report.empty(), report.c_str());
    QVERIFY(!Load().truths.Empty());

    // The main gods are the twelve Olympians (Hestia and Dionysus both counted, as the ancient
    // lists differ), then Hades and Dionysus.
    const char* main[] = {"Zeus",   "Hera",    "Poseidon", "Demeter",   "Athena",
                          "Apollo", "Artemis", "Ares",     "Aphrodite", "Hephaestus",
                          "Hermes", "Hestia",  "Hades",    "Dionysus"};
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(gods[i].GreekName, std::string(main[i]));
        QCOMPARE(gods[i].Olympian, gods[i].GreekName == "Hades" ? '-' : 'O');
    }
    for (const char* name : {"Eros", "Persephone", "Nemesis", "Hecate"})
        QVERIFY2(IndexOf(gods, name) >= 14, name);
    QCOMPARE(gods[static_cast<std::size_t>(IndexOf(gods, "Hecate"))].RomanName,
             std::string("Hecate"));
    for (std::size_t i = 14; i < gods.size(); ++i)
        QVERIFY2(gods[i].Olympian == '-', gods[i].GreekName.c_str());
}

// data/gods.shared.tsv, the catalogue's companion, gives texts to more gods than those who carry
// them. The loader reads it with the catalogue; one row here per god and text that it names.
void TestShippedCatalogue::trueTextsAreNeverWrongAnswers_data() {
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("god");
    const TGods& gods = Shipped();
    int rows = 0;
    for (int god = 0; god < static_cast<int>(gods.size()); ++god)
        for (const bool symbol : {false, true})
            for (const auto& text : Load().truths.Of(symbol ? TextKind::Symbol : TextKind::Realm,
                                                     gods[std::size_t(god)].GreekName)) {
                QTest::addRow("%s, %s %s", gods[std::size_t(god)].GreekName.c_str(),
                              symbol ? "symbol" : "realm", text.c_str())
                    << symbol << text << god;
                ++rows;
            }
    QVERIFY(rows > 0);
}

// Whichever god a row names is asked, under any pool its quiz may use, the text is never among
// the wrong answers it can be offered, nor on a wrong box of the choice sets drawn.
void TestShippedCatalogue::trueTextsAreNeverWrongAnswers() {
    QFETCH(bool, symbol);
    QFETCH(std::string, text);
    QFETCH(int, god);
    const TGods& catalogue = Shipped();
    const SharedTruths& truths = Load().truths;
    const ChoiceKind& kind = symbol ? SymbolKind() : RealmKind();
    const TGod& asked = catalogue[static_cast<std::size_t>(god)];
    const std::string shown = ShownTo(kind, asked.Sex, text);

    std::vector<int> pools;
    if (god < kMainGods)
        pools.push_back(kMainGods);
    if (!symbol)
        pools.push_back(static_cast<int>(catalogue.size()));
    for (const int pool : pools) {
        for (const auto& wrong : WrongAnswerTexts(kind, catalogue, pool, god, truths))
            QVERIFY2(
                ShownTo(kind, asked.Sex, wrong) != shown,
                qPrintable(QStringLiteral("offered \"%1\" as a wrong answer (from \"%2\")")
                               .arg(QString::fromStdString(shown), QString::fromStdString(wrong))));
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            MersenneSource random(seed);
            const ChoiceSet set = symbol ? SymbolChoices(catalogue, pool, god, random, truths)
                                         : RealmChoices(catalogue, pool, god, random, truths);
            for (std::size_t box = 0; box < 5; ++box)
                QVERIFY2(set.pattern[box] == '1' || set.captions[box] != " " + shown,
                         qPrintable(QStringLiteral("seed %1, pool %2: \"%3\" on a wrong box")
                                        .arg(seed)
                                        .arg(pool)
                                        .arg(QString::fromStdString(shown))));
        }
    }
}

void TestShippedCatalogue::readAlike_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("alike");
    const auto row = [](const char* name, const char* first, const char* second, bool alike) {
        QTest::addRow("%s", name) << QString(first) << QString(second) << alike;
    };
    row("plural s", "bow and arrow", "bow and arrows", true);
    row("plural es after s", "horse", "horses", true);
    row("plural of a word in ss", "goddess of war", "goddesses of war", true);
    row("article", "god of the hunt", "god of hunt", true);
    row("letter case", "Lyre", "lyre", true);
    row("another word", "helmet", "invisibility helmet", false);
    row("another sex", "god of war", "goddess of war", false);
}

void TestShippedCatalogue::readAlike() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, alike);
    QCOMPARE(ReadAlike(first.toStdString()) == ReadAlike(second.toStdString()), alike);
}

void TestShippedCatalogue::oneQuestionNeverShowsTwoCaptionsThatReadAlike_data() {
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("mainGods");
    QTest::addRow("realms, main gods") << false << true;
    QTest::addRow("realms, whole catalogue") << false << false;
    QTest::addRow("symbols, main gods") << true << true;
}

// The boxes of one question show the asked god's own texts and the wrong answers it can be
// offered, worded for it; two of them that differ only as ReadAlike forgives leave the player
// guessing which one is meant.
void TestShippedCatalogue::oneQuestionNeverShowsTwoCaptionsThatReadAlike() {
    QFETCH(bool, symbol);
    QFETCH(bool, mainGods);
    const TGods& gods = Shipped();
    const ChoiceKind& kind = symbol ? SymbolKind() : RealmKind();
    const int pool = mainGods ? kMainGods : static_cast<int>(gods.size());
    std::string clashes;
    for (int god = 0; god < pool; ++god) {
        const TGod& asked = gods[static_cast<std::size_t>(god)];
        std::vector<std::string> texts = kind.texts(asked);
        for (auto& text : WrongAnswerTexts(kind, gods, pool, god))
            texts.push_back(std::move(text));
        std::map<std::string, std::string> captionOf;
        for (const auto& text : texts) {
            const std::string caption = ShownTo(kind, asked.Sex, text);
            const auto [seen, fresh] = captionOf.emplace(ReadAlike(caption), caption);
            if (!fresh && seen->second != caption)
                clashes += asked.GreekName + ": \"" + seen->second + "\", \"" + caption + "\"\n";
        }
    }
    QVERIFY2(clashes.empty(), clashes.c_str());
}

// Quiz 4 turns the first "goddess" of a goddess's realms into "god"; a question that still names
// her queen, mother or goddess then speaks of two people.
void TestShippedCatalogue::realmQuestionsReadAsOnePerson() {
    const TGods& gods = Shipped();
    ScriptedSource random({});
    std::string mixed;
    for (int god = 0; god < static_cast<int>(gods.size()); ++god) {
        const std::string caption = AskQuestion(QuizType::Realms1, gods, god, "greek",
                                                static_cast<int>(gods.size()), random)
                                        .caption;
        if (HasWord(caption, "god") && (HasWord(caption, "queen") || HasWord(caption, "mother") ||
                                        HasWord(caption, "goddess")))
            mixed += caption + "\n";
    }
    QVERIFY2(mixed.empty(), mixed.c_str());
}

void TestShippedCatalogue::realmsQuestionFitsOneGod_data() {
    QTest::addColumn<int>("god");
    const TGods& gods = Shipped();
    for (int god = 0; god < static_cast<int>(gods.size()); ++god)
        QTest::addRow("%s", gods[std::size_t(god)].GreekName.c_str()) << god;
}

// Quiz 4 asks "Who is the" + a god's whole realms text; with "Main gods only" off any god may be
// the answer. The question says "god" of every god and goddess but keeps "king" and "queen" as
// written, so phrases are compared as it reads them: "goddess of war" is "god of war", while
// "king of the Titans" is not Rhea's "queen of the Titans". Each other god must lack at least
// one of the asked god's phrases, read so: neither its own phrase nor a shared truth that names
// it. Else the player who names that god is told he is wrong, although every phrase of the
// question is true of his answer.
void TestShippedCatalogue::realmsQuestionFitsOneGod() {
    QFETCH(int, god);
    const TGods& gods = Shipped();
    const TGod& asked = gods[std::size_t(god)];
    std::string alsoFits;
    for (const TGod& other : gods) {
        if (&other == &asked)
            continue;
        std::vector<std::string> trueOfOther;
        for (const auto& text : other.Realms)
            trueOfOther.push_back(AsQuiz4Reads(text));
        for (const auto& text : Load().truths.Of(TextKind::Realm, other.GreekName))
            trueOfOther.push_back(AsQuiz4Reads(text));
        const bool fits = std::all_of(asked.Realms.begin(), asked.Realms.end(), [&](auto& realm) {
            return std::find(trueOfOther.begin(), trueOfOther.end(), AsQuiz4Reads(realm)) !=
                   trueOfOther.end();
        });
        if (fits)
            alsoFits += " " + other.GreekName;
    }
    QVERIFY2(alsoFits.empty(), ("\"" + asked.RealmsText + "\" also fits" + alsoFits).c_str());
}

void TestShippedCatalogue::symbolsQuestionFitsOneGod_data() {
    QTest::addColumn<int>("god");
    for (int god = 0; god < kMainGods; ++god)
        QTest::addRow("%s", Shipped()[std::size_t(god)].GreekName.c_str()) << god;
}

// Quiz 6 asks for the main god of a whole symbols text. Each other main god must lack at least
// two of its symbols (neither its own nor given it by a shared truth): one could be a slip of the
// catalogue, and a question answered by a single symbol teaches that symbol, not the god.
void TestShippedCatalogue::symbolsQuestionFitsOneGod() {
    QFETCH(int, god);
    const TGods& gods = Shipped();
    const TGod& asked = gods[std::size_t(god)];
    std::string alsoFits;
    for (int k = 0; k < kMainGods; ++k) {
        const TGod& other = gods[std::size_t(k)];
        if (k == god)
            continue;
        const auto trueOfOther = TrueCaptions(SymbolKind(), other, Load().truths);
        const auto notTrue =
            std::count_if(asked.Symbols.begin(), asked.Symbols.end(), [&](auto& symbol) {
                return std::find(trueOfOther.begin(), trueOfOther.end(), symbol) ==
                       trueOfOther.end();
            });
        if (notTrue < 2)
            alsoFits += " " + other.GreekName + " (" + std::to_string(notTrue) + " not true)";
    }
    QVERIFY2(alsoFits.empty(),
             ("\"" + asked.SymbolsText + "\" fits too nearly" + alsoFits).c_str());
}

void TestShippedCatalogue::oneWordShort_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shorter");
    QTest::addRow("a qualifier in front")
        << "Titan goddess of the moon"
        << QStringList{"goddess of the moon", "Titan of the moon", "Titan goddess the moon",
                       "Titan goddess of moon", "Titan goddess of the"};
    QTest::addRow("two words") << "invisibility helmet" << QStringList{"helmet", "invisibility"};
    QTest::addRow("one word") << "trident" << QStringList{};
}

void TestShippedCatalogue::oneWordShort() {
    QFETCH(QString, caption);
    QFETCH(QStringList, shorter);
    QStringList got;
    for (const auto& text : OneWordShort(caption.toStdString()))
        got << QString::fromStdString(text);
    QCOMPARE(got, shorter);
}

void TestShippedCatalogue::noWrongAnswerIsATrueTextWithAWordAdded_data() {
    oneQuestionNeverShowsTwoCaptionsThatReadAlike_data();
}

// A wrong answer that is one of the asked god's own texts with one word more ("Titan goddess of
// the moon" to the goddess of the moon, "invisibility helmet" to a god of the helmet) is false
// only by a word that points to another god: a player who knows the god by its headline is told
// he is wrong for knowing it. Such a text is kept away from the god by a shared truth, or worded
// otherwise. (A qualifier on what is only a shared truth of the god, "Titan goddess of
// motherhood" to Hera, is plainly false of it and may be offered.)
void TestShippedCatalogue::noWrongAnswerIsATrueTextWithAWordAdded() {
    QFETCH(bool, symbol);
    QFETCH(bool, mainGods);
    const TGods& gods = Shipped();
    const ChoiceKind& kind = symbol ? SymbolKind() : RealmKind();
    const int pool = mainGods ? kMainGods : static_cast<int>(gods.size());
    std::string traps;
    for (int god = 0; god < pool; ++god) {
        const TGod& asked = gods[static_cast<std::size_t>(god)];
        std::vector<std::string> own;
        for (const auto& text : kind.texts(asked))
            own.push_back(ShownTo(kind, asked.Sex, text));
        for (const auto& text : WrongAnswerTexts(kind, gods, pool, god, Load().truths)) {
            const std::string caption = ShownTo(kind, asked.Sex, text);
            for (const auto& shorter : OneWordShort(caption))
                if (Contains(own, shorter))
                    traps += asked.GreekName + ": \"" + caption + "\" (\"" + shorter + "\")\n";
        }
    }
    QVERIFY2(traps.empty(), traps.c_str());
}

// Quiz 4 turns a goddess's first "goddess" into "god", so the first words of her question must be
// hers: her first realm, read so, is no other god's own realm, not even with a word in front
// ("winged god of love" is Cupid's title), and no god has both her first two realms, one of them
// as his own ("god of justice, law" is Jupiter's).
void TestShippedCatalogue::goddessQuestionOpensWithHerOwnWords() {
    const TGods& gods = Shipped();
    std::string astray;
    for (const TGod& asked : gods) {
        if (asked.Sex != 'f' || asked.GreekName == "Hera" || asked.Realms.empty())
            continue;
        const std::string first = AsQuiz4Reads(asked.Realms[0]);
        for (const TGod& other : gods) {
            if (&other == &asked)
                continue;
            std::vector<std::string> own;
            for (const auto& text : other.Realms)
                own.push_back(AsQuiz4Reads(text));
            for (const auto& text : own)
                if (text == first || Contains(OneWordShort(text), first))
                    astray += asked.GreekName + " opens with " + other.GreekName + "'s \"" + text +
                              "\"\n";
            if (other.Sex != 'm' || asked.Realms.size() < 2)
                continue;
            const std::string second = AsQuiz4Reads(asked.Realms[1]);
            std::vector<std::string> trueOfOther = own;
            for (const auto& text : Load().truths.Of(TextKind::Realm, other.GreekName))
                trueOfOther.push_back(AsQuiz4Reads(text));
            if (Contains(trueOfOther, first) && Contains(trueOfOther, second) &&
                (Contains(own, first) || Contains(own, second)))
                astray += asked.GreekName + "'s first two realms fit " + other.GreekName + "\n";
        }
    }
    QVERIFY2(astray.empty(), astray.c_str());
}

QTEST_GUILESS_MAIN(TestShippedCatalogue)
#include "tst_shipped_catalogue.moc"
