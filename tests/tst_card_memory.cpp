// The card memory: the model against values worked out from FSRS-5's published formulas and
// default parameters, the states a clock gives, what a practice asks and how the draw weighs.

#include "card_memory.h"
#include "quiz_run.h"
#include "quiz_type.h"
#include "random_source.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

namespace {

// A day of the record at 09:00, far from 1970 so that no time is near zero.
constexpr std::int64_t kDay0 = 20'000;
constexpr Seconds kStart = kDay0 * kSecondsPerDay + 9 * 3600;

Seconds At(double days) {
    return kStart + static_cast<Seconds>(std::llround(days * kSecondsPerDay));
}

Review Answer(double days, bool right) {
    return {At(days), kDay0 + static_cast<std::int64_t>(std::floor(days + 9.0 / 24)), right};
}

// "good@0 again@30.5": answers, right or wrong, so many days after the first.
std::vector<Review> History(const QString& text) {
    std::vector<Review> reviews;
    for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('@');
        reviews.push_back(Answer(parts[1].toDouble(), parts[0] == "good"));
    }
    return reviews;
}

int TypeNumber(std::size_t row) {
    return Number(QuizTypes()[row].type);
}

const std::vector<PoolGod> kPool = {{"Zeus", "Jupiter"}, {"Hera", "Juno"}, {"Ares", "Mars"}};

CardView View(int god, CardState state, double recall) {
    CardView card;
    card.god = god;
    card.state = state;
    card.recall = state == CardState::New ? 0 : recall;
    card.answers = state == CardState::New ? 0 : 1;
    return card;
}

// "d.30 n k.95": a pool's cards in pool order, due, new or known, with their recall in hundredths.
std::vector<CardView> Pool(const QString& text) {
    std::vector<CardView> cards;
    for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) {
        const CardState state = item[0] == 'n'   ? CardState::New
                                : item[0] == 'd' ? CardState::Due
                                                 : CardState::Known;
        cards.push_back(View(static_cast<int>(cards.size()), state, item.mid(2).toDouble() / 100));
    }
    return cards;
}

// A player who forgets as truth says: cards answered at random gaps of up to maxGap days, each
// answer right with the recall truth predicts from that card's answers before it.
CardMemory SyntheticLog(const FsrsParameters& truth, int cards, int answers, double maxGap,
                        std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CardMemory memory;
    for (int card = 0; card < cards; ++card) {
        const CardKey key{TypeNumber(static_cast<std::size_t>(card) % QuizTypes().size()),
                          "Greek " + std::to_string(card), "Roman " + std::to_string(card)};
        std::vector<Review> reviews;
        double day = unit(random) * 10;
        for (int answer = 0; answer < answers; ++answer) {
            const double recall =
                reviews.empty() ? 0.5 : Recall(*Replay(reviews, truth), At(day), truth);
            reviews.push_back(Answer(day, unit(random) < recall));
            memory.Add(key, reviews.back());
            day += 0.1 + unit(random) * maxGap;
        }
    }
    return memory;
}

QList<int> Ints(const std::vector<int>& values) {
    return QList<int>(values.begin(), values.end());
}

} // namespace

class TestCardMemory : public QObject {
    Q_OBJECT

  private slots:
    void model_data();
    void model();
    void recallAndDue();
    void states_data();
    void states();
    void badInput();
    void practiseType_data();
    void practiseType();
    void practiseGods_data();
    void practiseGods();
    void practiseHighestRecallFirst();
    void weightsFavourLowRecallAndNew();
    void forecast();
    void fitRecoversStability_data();
    void fitRecoversStability();
    void fitNeedsEnoughAnswers_data();
    void fitNeedsEnoughAnswers();
    void fitOfBadInput();
};

void TestCardMemory::model_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("lapses");

    // S0 = w[G-1]; D0 = w4 - e^(w5 (G-1)) + 1.
    QTest::addRow("first answer right") << "good@0" << 3.173 << 5.28243 << 0;
    QTest::addRow("first answer wrong") << "again@0" << 0.40255 << 7.1949 << 0;
    // R = (1 + 19/81 * 30/3.173)^-0.5 = 0.557, then the recall stability.
    QTest::addRow("right after a long gap") << "good@0 good@30" << 45.4457 << 5.27297 << 0;
    QTest::addRow("right on the day it falls due")
        << "good@0 good@3.173" << 11.1313 << 5.27297 << 0;
    // The forget stability, below the stability of the streak.
    QTest::addRow("wrong after a long streak")
        << "good@0 good@3 good@10 good@30 again@100" << 5.08096 << 6.77793 << 1;
    QTest::addRow("wrong the next day") << "good@0 again@1" << 0.920602 << 6.79693 << 1;
    // Same day: S e^(w17 (G - 3 + w18)).
    QTest::addRow("right twice on one day") << "good@0 good@0.01" << 4.46686 << 5.27297 << 0;
    QTest::addRow("wrong then right on one day") << "again@0 good@0.01" << 0.566698 << 7.17664 << 0;
    QTest::addRow("the same answers given out of order")
        << "good@30 good@0" << 45.4457 << 5.27297 << 0;
}

void TestCardMemory::model() {
    QFETCH(QString, history);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, lapses);
    const std::vector<Review> reviews = History(history);
    const auto state = Replay(reviews);
    QVERIFY(state);
    QVERIFY2(std::abs(state->stability - stability) < 1e-4 * stability,
             qPrintable(QString::number(state->stability, 'g', 8)));
    QVERIFY2(std::abs(state->difficulty - difficulty) < 1e-4,
             qPrintable(QString::number(state->difficulty, 'g', 8)));
    QCOMPARE(state->reviews, static_cast<int>(reviews.size()));
    QCOMPARE(state->lapses, lapses);
    const Seconds last = std::max_element(reviews.begin(), reviews.end(), [](auto& a, auto& b) {
                             return a.when < b.when;
                         })->when;
    QCOMPARE(state->lastReview, last);
}

void TestCardMemory::recallAndDue() {
    const MemoryState state = *Replay(History("good@0"));
    // R(S, S) = 0.9 by the choice of the factor 19/81, so the card falls due S days after.
    QCOMPARE(DueAt(state), At(3.173));
    QVERIFY(std::abs(Recall(state, At(3.173)) - 0.9) < 1e-6);
    QCOMPARE(Recall(state, At(0)), 1.0);
    // A clock set back: no time has passed, not a recall above 1.
    QCOMPARE(Recall(state, At(-5)), 1.0);
    QVERIFY(std::abs(Recall(state, At(30)) - 0.557470) < 1e-6);
    QCOMPARE(Replay({}), std::nullopt);
}

void TestCardMemory::states_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("recall");

    const int fresh = static_cast<int>(CardState::New);
    const int due = static_cast<int>(CardState::Due);
    const int known = static_cast<int>(CardState::Known);
    QTest::addRow("never asked") << "" << 0.0 << fresh << 0.0;
    QTest::addRow("right, just now") << "good@0" << 0.0 << known << 1.0;
    QTest::addRow("right, three days later") << "good@0" << 3.0 << known << 0.904698;
    QTest::addRow("right, four days later") << "good@0" << 4.0 << due << 0.878510;
    QTest::addRow("wrong, one day later") << "again@0" << 1.0 << due << 0.794877;
    // Recalled as the model sees it, but missed last time: not known until answered right.
    QTest::addRow("wrong, an hour later") << "again@0" << 1.0 / 24 << due << 0.988077;
    // S = 0.40255 e^(w17 w18) = 0.56670 on the same day; R = (1 + 19/81 * 0.0417/0.5667)^-0.5.
    QTest::addRow("wrong, then right an hour later")
        << "again@0 good@0.0417" << 0.0834 << known << 0.991480;
    // Answers after now were given under a clock since set back: they have not happened yet.
    QTest::addRow("the only answer after now") << "good@2" << 1.0 << fresh << 0.0;
    QTest::addRow("a later answer after now") << "again@0 good@2" << 1.0 << due << 0.794877;
}

void TestCardMemory::states() {
    QFETCH(QString, history);
    QFETCH(double, now);
    QFETCH(int, state);
    QFETCH(double, recall);
    for (std::size_t row = 0; row < QuizTypes().size(); ++row) {
        CardMemory memory;
        for (const Review& review : History(history))
            memory.Add({TypeNumber(row), "Hera", "Juno"}, review);
        const std::vector<CardView> cards = memory.Cards(TypeNumber(row), kPool, At(now));
        QCOMPARE(cards.size(), kPool.size());
        QCOMPARE(static_cast<int>(cards[1].state), state);
        QVERIFY2(std::abs(cards[1].recall - recall) < 1e-5,
                 qPrintable(QString::number(cards[1].recall, 'g', 8)));
        QCOMPARE(cards[1].god, 1);
        // The other gods of the pool, and the same god in the other quiz types, are untouched.
        QCOMPARE(static_cast<int>(cards[0].state), static_cast<int>(CardState::New));
        const int other = TypeNumber((row + 1) % QuizTypes().size());
        QCOMPARE(CountStates(memory.Cards(other, kPool, At(now))).fresh, 3);
    }
}

void TestCardMemory::badInput() {
    CardMemory memory;
    const int type = TypeNumber(0);
    // Quiz type numbers the program does not have.
    for (const int number : {0, -1, kQuizTypes + 1, 1'000'000})
        memory.Add({number, "Zeus", "Jupiter"}, Answer(0, true));
    QCOMPARE(memory.State({0, "Zeus", "Jupiter"}), std::nullopt);
    QCOMPARE(memory.State({kQuizTypes + 1, "Zeus", "Jupiter"}), std::nullopt);
    // Gods the catalogue no longer has, and a god whose Roman name has changed.
    memory.Add({type, "Priapus", "Mutunus"}, Answer(0, false));
    memory.Add({type, "Zeus", "Iuppiter"}, Answer(0, false));
    // Times far in the future and before 1970, a day out of step with its time.
    memory.Add({type, "Hera", "Juno"}, {std::numeric_limits<Seconds>::max() / 4, 1, true});
    memory.Add({type, "Ares", "Mars"}, {std::numeric_limits<Seconds>::min() / 4, 0, false});
    memory.Add({type, "Ares", "Mars"}, {At(0), kDay0 - 400, true});
    memory.Add({type, "Ares", "Mars"}, {At(0), kDay0 + 400, true});

    const std::vector<CardView> cards = memory.Cards(type, kPool, At(1));
    const StateCounts counts = CountStates(cards);
    QCOMPARE(counts.Pool(), 3);
    QCOMPARE(static_cast<int>(cards[0].state), static_cast<int>(CardState::New));
    QCOMPARE(static_cast<int>(cards[1].state), static_cast<int>(CardState::New));
    QCOMPARE(cards[2].answers, 3);
    for (const CardView& card : cards) {
        QVERIFY(card.recall >= 0 && card.recall <= 1);
    }
    const auto ares = memory.State({type, "Ares", "Mars"});
    QVERIFY(ares);
    QVERIFY(ares->stability > 0);
    QVERIFY(ares->difficulty >= 1 && ares->difficulty <= 10);
    QCOMPARE(Recall(*ares, At(1)), Recall(*ares, At(1)));

    memory.Clear();
    QCOMPARE(CountStates(memory.Cards(type, kPool, At(1))).fresh, 3);
}

void TestCardMemory::practiseType_data() {
    QTest::addColumn<QList<int>>("due");
    QTest::addColumn<QList<int>>("fresh");
    QTest::addColumn<int>("type"); // its index in the quiz-type table; -1 for none

    QTest::addRow("the most due") << QList<int>{1, 0, 5, 2, 0, 0, 0}
                                  << QList<int>{9, 9, 9, 9, 9, 9, 40} << 2;
    QTest::addRow("a tie goes to the earlier type")
        << QList<int>{0, 3, 0, 3, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0} << 1;
    QTest::addRow("none due: the most new")
        << QList<int>{0, 0, 0, 0, 0, 0, 0} << QList<int>{14, 14, 46, 14, 14, 14, 14} << 2;
    QTest::addRow("none due, new tied")
        << QList<int>{0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 2, 2} << 5;
    QTest::addRow("all known") << QList<int>{0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0}
                               << -1;
}

void TestCardMemory::practiseType() {
    QFETCH(QList<int>, due);
    QFETCH(QList<int>, fresh);
    QFETCH(int, type);
    std::array<StateCounts, 7> counts{};
    for (std::size_t row = 0; row < QuizTypes().size(); ++row)
        counts[row] = {3, due[static_cast<qsizetype>(row)], fresh[static_cast<qsizetype>(row)]};
    const auto chosen = PractiseType(counts);
    QCOMPARE(chosen.has_value(), type >= 0);
    if (chosen)
        QCOMPARE(*chosen, TypeNumber(static_cast<std::size_t>(type)));
}

void TestCardMemory::practiseGods_data() {
    QTest::addColumn<QString>("pool");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<int>>("asked");

    QTest::addRow("due lowest recall first, then new, then more new")
        << "k.95 d.50 n d.20 n k.91 n n d.85 n n n n n" << 10
        << QList<int>{3, 1, 8, 2, 4, 6, 7, 9, 10, 11};
    // kPractiseNewCards new cards keep their places however many are due.
    QTest::addRow("more due than questions")
        << "d.10 d.20 d.30 d.40 d.50 d.60 d.70 d.80 d.85 d.89 d.15 n n n" << 10
        << QList<int>{0, 10, 1, 2, 3, 4, 5, 6, 11, 12};
    QTest::addRow("few due, no new: the known of lowest recall")
        << "k.99 d.50 k.90 k.95 k.97 k.92 k.93 k.94 k.96 k.98 k.91 k.99" << 10
        << QList<int>{1, 2, 10, 5, 6, 7, 3, 8, 4, 9};
    QTest::addRow("a pool smaller than the questions")
        << "n d.30 k.92 n" << 10 << QList<int>{1, 0, 3, 2};
    QTest::addRow("one question: the due card") << "n d.30 n n" << 1 << QList<int>{1};
    QTest::addRow("no questions") << "n d.30" << 0 << QList<int>{};
    QTest::addRow("negative questions") << "n d.30" << -3 << QList<int>{};
    QTest::addRow("an empty pool") << "" << 10 << QList<int>{};
}

void TestCardMemory::practiseGods() {
    QFETCH(QString, pool);
    QFETCH(int, questions);
    QFETCH(QList<int>, asked);
    QCOMPARE(Ints(PractiseGods(Pool(pool), questions)), asked);
}

void TestCardMemory::practiseHighestRecallFirst() {
    // The order the simulation compares with the program's: the due cards of highest recall first.
    const std::vector<CardView> cards = Pool("d.50 d.20 k.95 d.85 n");
    QCOMPARE(Ints(PractiseGods(cards, 4, {0, true, true})), (QList<int>{3, 0, 1, 4}));
    QCOMPARE(Ints(PractiseGods(cards, 4, {0, true, false})), (QList<int>{1, 0, 3, 4}));
}

void TestCardMemory::weightsFavourLowRecallAndNew() {
    // Pools of every size a quiz type may have, of cards at random recall, drawn as a quiz of
    // "Weakest gods first" draws: a card of lower recall comes earlier, new cards among the first.
    const std::vector<int> sizes = {1, 14, 46};
    for (int seed = 1; seed <= 300; ++seed) {
        MersenneSource random(static_cast<std::uint32_t>(seed));
        const int size = sizes[static_cast<std::size_t>(seed) % sizes.size()];
        std::vector<CardView> cards;
        for (int god = 0; god < size; ++god) {
            const int kind = random.Random(3);
            const double recall = random.Random(10'001) / 10'000.0;
            cards.push_back(View(god,
                                 kind == 0      ? CardState::New
                                 : recall < 0.9 ? CardState::Due
                                                : CardState::Known,
                                 recall));
        }
        const std::vector<int> weights = MemoryWeights(cards);
        QCOMPARE(weights.size(), cards.size());
        const int heaviest = *std::max_element(weights.begin(), weights.end());
        for (std::size_t a = 0; a < cards.size(); ++a) {
            QVERIFY(weights[a] >= 1);
            if (cards[a].state == CardState::New)
                QCOMPARE(weights[a], heaviest);
            for (std::size_t b = 0; b < cards.size(); ++b)
                if (cards[a].state != CardState::New && cards[b].state != CardState::New &&
                    cards[a].recall < cards[b].recall)
                    QVERIFY(weights[a] >= weights[b]);
        }
    }

    // Drawn: in a pool of known, due and new cards, the first five drawn are mostly due or new.
    std::vector<CardView> cards;
    for (int god = 0; god < 14; ++god)
        cards.push_back(View(god,
                             god < 5    ? CardState::Known
                             : god < 10 ? CardState::Due
                                        : CardState::New,
                             god < 5 ? 0.97 : 0.3));
    const std::vector<int> weights = MemoryWeights(cards);
    std::array<int, 3> firstFive{}; // known, due, new
    for (int seed = 1; seed <= 1000; ++seed) {
        MersenneSource random(static_cast<std::uint32_t>(seed));
        std::vector<bool> done(cards.size());
        for (int question = 0; question < 5; ++question)
            ++firstFive[static_cast<std::size_t>(
                cards[static_cast<std::size_t>(DrawWeightedGod(done, weights, random))].state)];
    }
    const int fresh = firstFive[static_cast<std::size_t>(CardState::New)];
    const int due = firstFive[static_cast<std::size_t>(CardState::Due)];
    const int known = firstFive[static_cast<std::size_t>(CardState::Known)];
    // Per card: new above due above known, by a margin no seed's luck explains.
    QVERIFY2(fresh / 4.0 > 1.1 * due / 5.0, qPrintable(QString("%1 %2").arg(fresh).arg(due)));
    QVERIFY2(due / 5.0 > 3 * known / 5.0, qPrintable(QString("%1 %2").arg(due).arg(known)));
}

void TestCardMemory::forecast() {
    // Known cards falling due at 0.5, 1.2, 1.9 and 20 days from now, one due already, one new.
    const Seconds now = At(0);
    const Seconds todayStart = now - 9 * 3600;
    std::vector<CardView> cards = Pool("k.95 k.95 k.95 k.95 d.50 n");
    cards[0].due = At(0.5);
    cards[1].due = At(1.2);
    cards[2].due = At(1.9);
    cards[3].due = At(20);
    cards[4].due = At(-1);
    QCOMPARE(Ints(DueForecast(cards, now, todayStart, 4)), (QList<int>{1, 1, 1, 0}));
    QCOMPARE(Ints(DueForecast(cards, now, todayStart, 0)), QList<int>{});

    // Worked from the model: a right answer today falls due in 3.173 days.
    CardMemory memory;
    memory.Add({TypeNumber(0), "Zeus", "Jupiter"}, Answer(0, true));
    QCOMPARE(Ints(DueForecast(memory.Cards(TypeNumber(0), kPool, now), now, todayStart, 5)),
             (QList<int>{0, 0, 0, 1, 0}));
}

void TestCardMemory::fitRecoversStability_data() {
    QTest::addColumn<double>("firstRight"); // the first stability after a right first answer
    QTest::addColumn<double>("decay");

    // The learner of the simulation forgets a first answer in about half a day; others keep it
    // longer than FSRS's default of 3.173 days expects.
    QTest::addRow("a player who forgets fast") << 0.5 << -0.5;
    QTest::addRow("a player who keeps a first answer long") << 12.0 << -0.5;
    QTest::addRow("a steeper forgetting curve") << 1.0 << -0.7;
}

void TestCardMemory::fitRecoversStability() {
    QFETCH(double, firstRight);
    QFETCH(double, decay);
    FsrsParameters truth = DefaultFsrsParameters();
    truth.w[2] = firstRight;
    truth.decay = decay;
    const CardMemory memory = SyntheticLog(truth, 300, 6, 2 * firstRight, 26);

    const FsrsParameters fitted = FitParameters(memory);
    QVERIFY2(std::abs(std::log(fitted.w[2] / firstRight)) < std::log(1.3),
             qPrintable(QString::number(fitted.w[2])));
    // The decay is not checked: over gaps this short a curve of another decay with another
    // growth after a right answer predicts as well, and the fit may take it.
    // It predicts the answers better than the defaults do, nearly as well as the truth.
    const PredictionScore before = ScorePredictions(memory);
    const PredictionScore after = ScorePredictions(memory, fitted);
    QCOMPARE(after.answers, 1800);
    QCOMPARE(after.predicted, before.predicted);
    QVERIFY(after.logLoss < before.logLoss);
    QVERIFY2(after.logLoss < ScorePredictions(memory, truth).logLoss + 0.01,
             qPrintable(QString::number(after.logLoss)));
    QCOMPARE(fitted.desiredRetention, DefaultFsrsParameters().desiredRetention);
    // Whatever the decay, a card falls due when its predicted recall reaches 90 %.
    const MemoryState state = *Replay(History("good@0"), fitted);
    QVERIFY(std::abs(Recall(state, DueAt(state, fitted), fitted) - 0.9) < 1e-4);
}

void TestCardMemory::fitNeedsEnoughAnswers_data() {
    QTest::addColumn<int>("once");     // cards answered once
    QTest::addColumn<int>("repeated"); // cards answered twice
    QTest::addColumn<bool>("sameDay"); // the second time on the day of the first
    QTest::addColumn<bool>("fits");

    QTest::addRow("no answers") << 0 << 0 << false << false;
    QTest::addRow("49 answers, 10 repeats") << 29 << 10 << false << false;
    QTest::addRow("60 answers, 9 repeats") << 42 << 9 << false << false;
    QTest::addRow("answers repeated only on their own day") << 0 << 40 << true << false;
    QTest::addRow("50 answers, 10 repeats") << 30 << 10 << false << true;
    QTest::addRow("a long record") << 0 << 200 << false << true;
}

void TestCardMemory::fitNeedsEnoughAnswers() {
    QFETCH(int, once);
    QFETCH(int, repeated);
    QFETCH(bool, sameDay);
    QFETCH(bool, fits);
    // A player who forgets much faster than the defaults expect: right, then wrong a day on.
    CardMemory memory;
    for (int card = 0; card < once + repeated; ++card) {
        const CardKey key{TypeNumber(0), "G" + std::to_string(card), "R"};
        memory.Add(key, Answer(0, true));
        if (card >= once)
            memory.Add(key, Answer(sameDay ? 0.01 : 1, false));
    }
    FsrsParameters start = DefaultFsrsParameters();
    start.desiredRetention = 0.85;
    const FsrsParameters fitted = FitParameters(memory, start);
    QCOMPARE(fitted.w == start.w && fitted.decay == start.decay, !fits);
    if (fits)
        QVERIFY(fitted.w[2] < start.w[2]);
    QCOMPARE(fitted.desiredRetention, 0.85);
}

void TestCardMemory::fitOfBadInput() {
    CardMemory memory;
    const int type = TypeNumber(2);
    // Times far in the future and before 1970, days out of step with their times, several
    // answers at one moment, out of order.
    for (int card = 0; card < 30; ++card) {
        const CardKey key{type, "G" + std::to_string(card), "R"};
        memory.Add(key, {std::numeric_limits<Seconds>::max() / 4, 1, card % 2 == 0});
        memory.Add(key, {std::numeric_limits<Seconds>::min() / 4, 0, false});
        memory.Add(key, {At(0), kDay0 + 400, true});
        memory.Add(key, {At(0), kDay0 - 400, card % 3 == 0});
        memory.Add(key, Answer(card, card % 5 != 0));
    }
    const FsrsParameters fitted = FitParameters(memory);
    for (const double w : fitted.w)
        QVERIFY(std::isfinite(w));
    QVERIFY(fitted.decay >= -0.8 && fitted.decay <= -0.1);
    const PredictionScore score = ScorePredictions(memory, fitted);
    QVERIFY(std::isfinite(score.logLoss) && score.logLoss >= 0);
    for (const CardView& card :
         memory.Cards(type, std::vector<PoolGod>{{"G1", "R"}, {"G2", "R"}}, At(40), fitted))
        QVERIFY(card.recall >= 0 && card.recall <= 1);

    // Parameters that are no numbers come back as they went in, and predict nothing wrong.
    FsrsParameters broken = DefaultFsrsParameters();
    broken.w[2] = std::numeric_limits<double>::quiet_NaN();
    broken.decay = std::numeric_limits<double>::infinity();
    const FsrsParameters refitted = FitParameters(memory, broken);
    QVERIFY(std::isfinite(refitted.w[0]));
    for (const CardView& card :
         memory.Cards(type, std::vector<PoolGod>{{"G1", "R"}}, At(40), refitted))
        QVERIFY(card.recall >= 0 && card.recall <= 1);
}

QTEST_GUILESS_MAIN(TestCardMemory)
#include "tst_card_memory.moc"
