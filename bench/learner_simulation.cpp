// learner_simulation: simulated players who take one quiz of ten questions a day for 60 days,
// under each way of choosing the questions, on the shipped catalogue with "Main gods only" on.
// The players forget by models of their own that the card memory does not know, so the card
// memory's schedule is judged by what they remember, not by its own predictions.
//
//   learner_simulation [--seeds N] [--days N] [--plot FILE.png] [--sweep]
//
// Prints the table of the README; --sweep also prints the practices with every cap of new
// cards, by which the cap of the library (kPractiseNewCards) was chosen.

#include "card_memory.h"
#include "catalogue_load.h"
#include "god_name.h"
#include "progress_figures.h"
#include "quiz_run.h"
#include "quiz_type.h"
#include "random_source.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kQuestions = 10;
constexpr int kThreads = 4;
// Day 0 at 18:00: the player takes his quiz at the same hour every day.
constexpr Seconds kFirstQuiz = 20'000 * kSecondsPerDay + 18 * 3600;
constexpr double kKnownRecall = 0.9;

// One card of the simulation: a god of a quiz type's pool and the chance of guessing it blind.
struct SimCard {
    int type = 0; // its index in QuizTypes()
    int god = 0;
    double guess = 0;
};

struct Catalogue {
    std::vector<std::vector<PoolGod>> pools; // per row of QuizTypes()
    std::vector<SimCard> cards;
    std::vector<std::vector<int>> cardOf; // [type][god] -> index into cards
};

double GuessChance(const QuizTypeRow& row, const TGods& gods) {
    switch (row.answer) {
    case AnswerControl::Radios:
        return 0.5;
    case AnswerControl::Name:
        return 1.0 / static_cast<double>(OfferedNames(row, gods, kGreek, kMainGods).size());
    case AnswerControl::Boxes:
        // Six boxes, each ticked or not, but the player knows that one to five realms or
        // symbols are right; a blind guess is right about one time in ten.
        return 0.1;
    }
    return 0;
}

Catalogue LoadShipped() {
    const CatalogueLoad load = LoadCatalogue(MYTHORA_DATA_DIR "/gods.txt");
    if (!load.Usable()) {
        std::fprintf(stderr, "The shipped catalogue cannot be used: %s\n",
                     load.problems.empty() ? "?" : load.problems.front().Text().c_str());
        std::exit(1);
    }
    Catalogue catalogue;
    const int size = static_cast<int>(load.gods.size());
    for (const QuizTypeRow& row : QuizTypes()) {
        const int type = static_cast<int>(catalogue.pools.size());
        std::vector<PoolGod> pool;
        std::vector<int> cardOf;
        const double guess = GuessChance(row, load.gods);
        for (int god = 0; god < PoolSize(row.type, kMainGods, size); ++god) {
            pool.emplace_back(load.gods[god].GreekName, load.gods[god].RomanName);
            cardOf.push_back(static_cast<int>(catalogue.cards.size()));
            catalogue.cards.push_back({type, god, guess});
        }
        catalogue.pools.push_back(std::move(pool));
        catalogue.cardOf.push_back(std::move(cardOf));
    }
    return catalogue;
}

enum class LearnerModel { Exponential, PowerLaw };
const char* const kModelNames[] = {"(A) exponential", "(B) power law"};

// What one simulated player truly remembers of one card.
struct TrueMemory {
    bool asked = false;
    Seconds last = 0;
    double firstHalfLife = 0; // (A)
    double halfLife = 0;      // (A), days
    double difficulty = 0;    // (B)
    double stability = 0;     // (B), days
};

class Learner {
  public:
    Learner(LearnerModel model, const Catalogue& catalogue, std::uint32_t seed)
        : model_(model), catalogue_(catalogue), memories_(catalogue.cards.size()) {
        std::mt19937 draw(seed);
        std::uniform_real_distribution<double> halfLife(0.3, 2.0);
        std::uniform_real_distribution<double> difficulty(0.5, 1.5);
        for (TrueMemory& memory : memories_) {
            memory.firstHalfLife = halfLife(draw);
            memory.difficulty = difficulty(draw);
        }
    }

    double Memory(int card, Seconds now) const {
        const TrueMemory& memory = memories_[static_cast<std::size_t>(card)];
        if (!memory.asked)
            return 0;
        const double days = static_cast<double>(std::max<Seconds>(now - memory.last, 0)) /
                            static_cast<double>(kSecondsPerDay);
        if (model_ == LearnerModel::Exponential)
            return std::exp2(-days / memory.halfLife);
        return std::pow(1 + days / (5 * memory.stability), -0.7);
    }
    // The chance of answering right: a guess, or remembered.
    double Recall(int card, Seconds now) const {
        const double guess = catalogue_.cards[static_cast<std::size_t>(card)].guess;
        return guess + (1 - guess) * Memory(card, now);
    }

    // Answers the card at now with the chance u in [0, 1) and learns from it (the program
    // shows the right answer after a wrong one).
    bool Answer(int card, Seconds now, double u) {
        const double recall = Recall(card, now);
        const bool right = u < recall;
        TrueMemory& memory = memories_[static_cast<std::size_t>(card)];
        if (model_ == LearnerModel::Exponential) {
            if (!memory.asked)
                memory.halfLife = memory.firstHalfLife * (right ? 2 : 1);
            else
                memory.halfLife =
                    right ? memory.halfLife * 2.5 : std::max(memory.halfLife * 0.5, 0.2);
        } else {
            if (!memory.asked)
                memory.stability = 0.5 / memory.difficulty;
            else if (right)
                memory.stability *= 1 + 2 * (1 - recall) / memory.difficulty;
            else
                memory.stability = std::max(memory.stability * 0.4, 0.2);
        }
        memory.asked = true;
        memory.last = now;
        return right;
    }

  private:
    LearnerModel model_;
    const Catalogue& catalogue_;
    std::vector<TrueMemory> memories_;
};

enum class PolicyKind { RandomDraw, ShareWeakest, MemoryWeakest, Practise };

struct Policy {
    PolicyKind kind;
    std::string name;
    PractisePlan plan{};
    bool typeByDueAndNew = false; // not the program's rule: see --sweep
    // The card memory's parameters fitted to the player's answers once a day (FitParameters),
    // as the program fits them when the record is opened; else FSRS's defaults.
    bool fit = false;
};

// The figures of one run (one policy, one learner model, one seed).
struct Run {
    std::vector<int> known;       // per day, after that day's quiz
    std::vector<double> recall;   // mean true recall per day
    std::vector<double> logLoss;  // the card memory's, summed over the answers up to the day
    std::vector<double> baseLoss; // always the share right up to the day
    std::vector<int> seen;        // cards asked at least once
    FsrsParameters last;          // the parameters of the last day
};

double Clamped(double p) {
    return std::clamp(p, 1e-3, 1 - 1e-3);
}
double LogLoss(double p, bool right) {
    return -std::log(right ? Clamped(p) : 1 - Clamped(p));
}

Run Simulate(const Catalogue& catalogue, const Policy& policy, LearnerModel model,
             std::uint32_t seed, int days) {
    Learner learner(model, catalogue, seed);
    MersenneSource draws(seed * 7919u + 17u);
    std::mt19937 answers(seed * 104729u + 3u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CardMemory memory;
    std::vector<Tally> tallies(catalogue.cards.size());
    const int types = static_cast<int>(catalogue.pools.size());

    Run run;
    std::vector<std::pair<double, bool>> predictions; // the memory's recall, and the answer
    double lossSum = 0;
    int rightCount = 0;
    int seenCount = 0;
    for (int day = 0; day < days; ++day) {
        const Seconds now = kFirstQuiz + day * kSecondsPerDay;
        const FsrsParameters params = policy.fit ? FitParameters(memory) : DefaultFsrsParameters();
        std::vector<std::vector<CardView>> views;
        for (int type = 0; type < types; ++type)
            views.push_back(memory.Cards(type + 1, catalogue.pools[type], now, params));
        run.last = params;

        int type = day % types;
        std::vector<int> asked;
        const auto draw = [&](const std::vector<int>* weights) {
            std::vector<bool> done(catalogue.pools[type].size());
            for (int question = 0; question < kQuestions; ++question)
                asked.push_back(weights ? DrawWeightedGod(done, *weights, draws)
                                        : DrawGod(done, draws));
        };
        switch (policy.kind) {
        case PolicyKind::RandomDraw:
            draw(nullptr);
            break;
        case PolicyKind::ShareWeakest: {
            std::vector<int> weights;
            for (int god : catalogue.cardOf[type]) {
                const Tally& tally = tallies[static_cast<std::size_t>(god)];
                weights.push_back(WeakestFirstWeight(tally));
            }
            draw(&weights);
            break;
        }
        case PolicyKind::MemoryWeakest: {
            const std::vector<int> weights = MemoryWeights(views[type]);
            draw(&weights);
            break;
        }
        case PolicyKind::Practise: {
            std::array<StateCounts, 7> counts{};
            for (int t = 0; t < types && t < 7; ++t)
                counts[t] = CountStates(views[t]);
            if (policy.typeByDueAndNew)
                for (StateCounts& c : counts)
                    c.due += std::min(c.fresh, policy.plan.newCards);
            if (const auto practised = PractiseType(counts)) {
                type = *practised - 1;
                asked = PractiseGods(views[type], kQuestions, policy.plan);
            } else {
                draw(nullptr); // nothing due or new: a quiz as any other
            }
            break;
        }
        }

        for (std::size_t question = 0; question < asked.size(); ++question) {
            const int god = asked[question];
            const int card = catalogue.cardOf[type][god];
            const Seconds when = now + static_cast<Seconds>(question) * 20;
            const CardView& view = views[type][god];
            if (view.state == CardState::New)
                ++seenCount;
            const bool right = learner.Answer(card, when, unit(answers));
            if (view.state != CardState::New) {
                lossSum += LogLoss(view.recall, right);
                predictions.emplace_back(view.recall, right);
                rightCount += right;
            }
            Tally& tally = tallies[static_cast<std::size_t>(card)];
            ++tally.asked;
            tally.right += right;
            const QuizTypeRow& row = QuizTypes()[static_cast<std::size_t>(type)];
            memory.Add({Number(row.type), catalogue.pools[type][god].first,
                        catalogue.pools[type][god].second},
                       {when, day, right});
        }

        // What he knows when he sits down to the next quiz.
        const Seconds next = now + kSecondsPerDay;
        int known = 0;
        double recallSum = 0;
        for (int card = 0; card < static_cast<int>(catalogue.cards.size()); ++card) {
            const double recall = learner.Recall(card, next);
            known += recall >= kKnownRecall;
            recallSum += recall;
        }
        run.known.push_back(known);
        run.recall.push_back(recallSum / static_cast<double>(catalogue.cards.size()));
        const double n = static_cast<double>(predictions.size());
        const double share = n > 0 ? rightCount / n : 0.5;
        double baseSum = 0;
        for (const auto& [p, right] : predictions)
            baseSum += LogLoss(share, right);
        run.logLoss.push_back(n > 0 ? lossSum / n : 0);
        run.baseLoss.push_back(n > 0 ? baseSum / n : 0);
        run.seen.push_back(seenCount);
    }
    return run;
}

struct Spread {
    double mean = 0;
    double sd = 0;
};

template <typename Get> Spread Over(const std::vector<Run>& runs, Get get) {
    Spread spread;
    for (const Run& run : runs)
        spread.mean += get(run);
    spread.mean /= static_cast<double>(runs.size());
    for (const Run& run : runs)
        spread.sd += (get(run) - spread.mean) * (get(run) - spread.mean);
    spread.sd =
        std::sqrt(spread.sd / static_cast<double>(std::max<std::size_t>(runs.size() - 1, 1)));
    return spread;
}

std::string Show(Spread s, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, s.mean, s.sd);
    return text;
}

std::vector<Run> RunSeeds(const Catalogue& catalogue, const Policy& policy, LearnerModel model,
                          int seeds, int days) {
    // Seeds are independent, and a fit a day makes a run cost a tenth of a second: four at once.
    std::vector<Run> runs(static_cast<std::size_t>(seeds));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int seed; (seed = next++) < seeds;)
            runs[static_cast<std::size_t>(seed)] =
                Simulate(catalogue, policy, model, static_cast<std::uint32_t>(seed + 1), days);
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    return runs;
}

// Known cards per day, mean over the seeds, one panel per learner model.
void Plot(const std::vector<Policy>& policies,
          const std::vector<std::vector<std::vector<Run>>>& results, int days, int cards,
          const char* file) {
    const int panelWidth = 620, height = 470, margin = 60;
    QImage image(panelWidth * 2, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    const QColor colours[] = {QColor(0x80, 0x80, 0x80), QColor(0xd9, 0x5f, 0x02),
                              QColor(0x1b, 0x9e, 0x77), QColor(0x2b, 0x4c, 0xc8)};
    for (int model = 0; model < 2; ++model) {
        const int left = model * panelWidth + margin;
        const int top = 40;
        const int width = panelWidth - margin - 20;
        const int plotHeight = height - top - 60;
        const auto x = [&](double day) { return left + width * day / days; };
        const auto y = [&](double known) { return top + plotHeight * (1 - known / cards); };
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, 8, width, 24), Qt::AlignCenter,
                         QString("Learner model ") + kModelNames[model]);
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
        for (int known = 0; known <= cards; known += 10)
            painter.drawLine(QPointF(left, y(known)), QPointF(left + width, y(known)));
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(left, top, width, plotHeight));
        for (int known = 0; known <= cards; known += 20)
            painter.drawText(QRectF(left - 50, y(known) - 10, 44, 20),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(known));
        for (int day = 0; day <= days; day += 10)
            painter.drawText(QRectF(x(day) - 20, top + plotHeight + 4, 40, 20), Qt::AlignCenter,
                             QString::number(day));
        painter.drawText(QRectF(left, top + plotHeight + 24, width, 20), Qt::AlignCenter, "Day");
        painter.save();
        painter.translate(left - 44, top + plotHeight / 2.0);
        painter.rotate(-90);
        painter.drawText(QRectF(-150, -20, 300, 20), Qt::AlignCenter,
                         QString("Cards known at 90 %, of %1").arg(cards));
        painter.restore();
        for (std::size_t policy = 0; policy < policies.size(); ++policy) {
            const auto& runs = results[policy][static_cast<std::size_t>(model)];
            QPainterPath path(QPointF(x(0), y(0)));
            for (int day = 0; day < days; ++day) {
                double sum = 0;
                for (const Run& run : runs)
                    sum += run.known[static_cast<std::size_t>(day)];
                path.lineTo(x(day + 1), y(sum / static_cast<double>(runs.size())));
            }
            // One colour a way of choosing; FSRS's defaults dashed beside their fit.
            const Policy& drawn = policies[policy];
            QPen pen(colours[static_cast<int>(drawn.kind) % 4], 2.5);
            if (!drawn.fit &&
                (drawn.kind == PolicyKind::MemoryWeakest || drawn.kind == PolicyKind::Practise))
                pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            const double legendY = top + 14 + 22 * static_cast<double>(policy);
            painter.drawLine(QPointF(left + 12, legendY), QPointF(left + 40, legendY));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left + 46, legendY - 10, width - 60, 20),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromStdString(policies[policy].name));
        }
    }
    painter.end();
    if (!image.save(file))
        std::fprintf(stderr, "Could not write %s\n", file);
    else
        std::printf("\nPlot: %s\n", file);
}

} // namespace

int main(int argc, char* argv[]) {
    int seeds = 30;
    int days = 60;
    const char* plot = nullptr;
    bool sweep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc)
            seeds = std::max(std::atoi(argv[++i]), 2);
        else if (!std::strcmp(argv[i], "--days") && i + 1 < argc)
            days = std::clamp(std::atoi(argv[++i]), 30, 3650);
        else if (!std::strcmp(argv[i], "--plot") && i + 1 < argc)
            plot = argv[++i];
        else if (!std::strcmp(argv[i], "--sweep"))
            sweep = true;
        else {
            std::fprintf(stderr, "usage: %s [--seeds N] [--days N] [--plot FILE.png] [--sweep]\n",
                         argv[0]);
            return 2;
        }
    }

    const Catalogue catalogue = LoadShipped();
    const int cards = static_cast<int>(catalogue.cards.size());
    const std::vector<Policy> policies = {
        {PolicyKind::RandomDraw, "Random draw", {}},
        {PolicyKind::ShareWeakest, "Weakest first by share wrong (today)", {}},
        {PolicyKind::MemoryWeakest, "Weakest first by memory, FSRS defaults", {}},
        {PolicyKind::MemoryWeakest, "Weakest first by memory, fitted", {}, false, true},
        {PolicyKind::Practise, "Practise daily, FSRS defaults", {}},
        {PolicyKind::Practise, "Practise daily, fitted", {}, false, true},
    };
    // The program's Practise: its parameters fitted to the player.
    const std::size_t practise = policies.size() - 1;
    std::printf("%d cards, %d seeds, one quiz of %d questions a day for %d days\n\n", cards, seeds,
                kQuestions, days);

    std::vector<std::vector<std::vector<Run>>> results(policies.size());
    for (std::size_t policy = 0; policy < policies.size(); ++policy)
        for (int model = 0; model < 2; ++model)
            results[policy].push_back(RunSeeds(catalogue, policies[policy],
                                               static_cast<LearnerModel>(model), seeds, days));
    std::printf("| Learner | Policy | Day | Known at 90 %% | Mean true recall | Cards asked | "
                "Log loss (memory / share right) |\n| --- | --- | --- | --- | --- | --- | --- |\n");
    for (int model = 0; model < 2; ++model)
        for (std::size_t policy = 0; policy < policies.size(); ++policy)
            for (int day : {30, days}) {
                const auto& runs = results[policy][static_cast<std::size_t>(model)];
                const auto at = static_cast<std::size_t>(day - 1);
                std::printf(
                    "| %s | %s | %d | %s | %s | %s | %s / %s |\n", kModelNames[model],
                    policies[policy].name.c_str(), day,
                    Show(Over(runs, [&](const Run& r) { return r.known[at]; }), "%.1f ± %.1f")
                        .c_str(),
                    Show(Over(runs, [&](const Run& r) { return r.recall[at]; }), "%.3f ± %.3f")
                        .c_str(),
                    Show(Over(runs, [&](const Run& r) { return r.seen[at]; }), "%.0f ± %.0f")
                        .c_str(),
                    Show(Over(runs, [&](const Run& r) { return r.logLoss[at]; }), "%.3f").c_str(),
                    Show(Over(runs, [&](const Run& r) { return r.baseLoss[at]; }), "%.3f").c_str());
            }

    // What the fit learnt of each learner by the last day, median over the seeds.
    std::printf("\nParameters fitted for %s at day %d (median of the seeds; FSRS's defaults: "
                "w0 %.3f, w2 %.3f, w8 %.3f, w11 %.3f, decay %.2f):\n",
                policies[practise].name.c_str(), days, DefaultFsrsParameters().w[0],
                DefaultFsrsParameters().w[2], DefaultFsrsParameters().w[8],
                DefaultFsrsParameters().w[11], DefaultFsrsParameters().decay);
    for (int model = 0; model < 2; ++model) {
        const auto median = [&](auto get) {
            std::vector<double> values;
            for (const Run& run : results[practise][static_cast<std::size_t>(model)])
                values.push_back(get(run.last));
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return values[values.size() / 2];
        };
        std::printf("  %s: w0 %.3f, w2 %.3f, w8 %.3f, w11 %.3f, decay %.2f\n", kModelNames[model],
                    median([](const FsrsParameters& p) { return p.w[0]; }),
                    median([](const FsrsParameters& p) { return p.w[2]; }),
                    median([](const FsrsParameters& p) { return p.w[8]; }),
                    median([](const FsrsParameters& p) { return p.w[11]; }),
                    median([](const FsrsParameters& p) { return p.decay; }));
    }

    std::printf("\nTargets at day %d (Practise knows at least 1.25 x as many cards):\n", days);
    bool met = true;
    const auto last = static_cast<std::size_t>(days - 1);
    const auto knownAt = [&](std::size_t policy, int model) {
        return Over(results[policy][static_cast<std::size_t>(model)],
                    [&](const Run& r) { return r.known[last]; })
            .mean;
    };
    const auto recallAt = [&](std::size_t policy, int model) {
        return Over(results[policy][static_cast<std::size_t>(model)],
                    [&](const Run& r) { return r.recall[last]; })
            .mean;
    };
    for (int model = 0; model < 2; ++model)
        for (std::size_t against : {std::size_t{0}, std::size_t{1}}) {
            const double ratio = knownAt(practise, model) / std::max(knownAt(against, model), 1e-9);
            met = met && ratio >= 1.25;
            std::printf("  %s, against %s: %.2f x %s; mean recall %.3f against %.3f (%+.1f %%)\n",
                        kModelNames[model], policies[against].name.c_str(), ratio,
                        ratio >= 1.25 ? "PASS" : "MISS", recallAt(practise, model),
                        recallAt(against, model),
                        100 * (recallAt(practise, model) / recallAt(against, model) - 1));
        }

    if (sweep) {
        // The cap of new cards: the largest whose practice knows, at the last day and over both
        // learner models together, within 2 % as many cards as the best cap's. Known cards
        // barely depend on the cap, so new cards get their places at a cost lost in the noise.
        // What fills the rest is new cards: filling with known cards leaves the catalogue unseen.
        // Caps differ by less than the spread of 30 seeds; more seeds make the choice stable.
        const int sweepSeeds = std::max(seeds, 100);
        std::printf("\nPractise by cap of new cards (day %d, mean of %d seeds): known A / B, mean "
                    "recall A / B, cards asked A / B\n",
                    days, sweepSeeds);
        const auto measure = [&](const Policy& policy, const char* label) {
            double known = 0;
            std::printf("  %s:", label);
            for (int model = 0; model < 2; ++model) {
                const auto runs =
                    RunSeeds(catalogue, policy, static_cast<LearnerModel>(model), sweepSeeds, days);
                const double k = Over(runs, [&](const Run& r) { return r.known[last]; }).mean;
                std::printf(" %5.1f %.3f %3.0f%s", k,
                            Over(runs, [&](const Run& r) { return r.recall[last]; }).mean,
                            Over(runs, [&](const Run& r) { return r.seen[last]; }).mean,
                            model == 0 ? " |" : "\n");
                known += k;
            }
            return known;
        };
        std::vector<double> known;
        for (bool fillWithNew : {true, false})
            for (int cap = 0; cap <= kQuestions; ++cap) {
                const std::string label = "cap " + std::to_string(cap) + ", fill with " +
                                          (fillWithNew ? "new  " : "known");
                const double k = measure(
                    {PolicyKind::Practise, "", {cap, fillWithNew}, false, true}, label.c_str());
                if (fillWithNew)
                    known.push_back(k);
            }
        // Not the program's rule, for comparison: the type with the most due and capped new
        // cards together.
        for (int cap : {1, 2, 3})
            measure({PolicyKind::Practise, "", {cap, true}, true, true},
                    ("type by due + new, cap " + std::to_string(cap)).c_str());
        // Nor is this: the due cards most likely still remembered first.
        for (int cap : {0, 2})
            measure({PolicyKind::Practise, "", {cap, true, true}, false, true},
                    ("due cards highest recall first, cap " + std::to_string(cap)).c_str());
        const double best = *std::max_element(known.begin(), known.end());
        int chosen = 0;
        for (int cap = 0; cap <= kQuestions; ++cap)
            if (known[static_cast<std::size_t>(cap)] >= 0.98 * best)
                chosen = cap;
        std::printf("  chosen: cap %d, fill with new (the library's: cap %d, fill with %s)\n",
                    chosen, kPractiseNewCards, PractisePlan{}.fillWithNew ? "new" : "known");
    }

    if (plot) {
        // Fonts need a GUI application, which the offscreen platform gives without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        std::fflush(stdout);
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        Plot(policies, results, days, cards, plot);
    }
    return met ? 0 : 1;
}
