#include "progress_model.h"

#include "progress_record.h"
#include "quiz_type.h"
#include "record_memory.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// "none", "one", or the figure: the sentence reads as words for the counts a player hears most.
QString Count(int n) {
    return n == 0 ? QStringLiteral("none") : n == 1 ? QStringLiteral("one") : QString::number(n);
}

int Percent(double share) {
    return static_cast<int>(std::lround(100.0 * std::clamp(share, 0.0, 1.0)));
}

CardCell Cell(const CardView& card, Seconds now) {
    CardCell cell;
    cell.inPool = true;
    cell.asked = card.state != CardState::New;
    if (!cell.asked) {
        cell.text = QStringLiteral("new");
        cell.spoken = QStringLiteral("new, never asked");
        return cell;
    }
    cell.recall = card.recall;
    cell.due = card.due;
    cell.dueNow = card.state == CardState::Due;
    cell.text = cell.dueNow ? QStringLiteral("due now") : DueText(card.due, now);
    cell.spoken = QStringLiteral("%1 % recall, %2").arg(Percent(card.recall)).arg(cell.text);
    return cell;
}

} // namespace

bool WeakerCell(const CardCell& a, const CardCell& b) {
    if (a.inPool != b.inPool)
        return a.inPool;
    if (a.asked != b.asked)
        return a.asked;
    return a.recall < b.recall;
}

QString DueText(Seconds due, Seconds now) {
    if (due <= now)
        return QStringLiteral("due now");
    const std::int64_t days = LocalDay(due) - LocalDay(now);
    if (days <= 0)
        return QStringLiteral("due later today");
    if (days == 1)
        return QStringLiteral("due tomorrow");
    return QStringLiteral("due in %1 days").arg(days);
}

QString KnownSentence(const std::vector<TypeStates>& types, bool anyAnswer) {
    StateCounts all;
    const TypeStates* mostDue = nullptr;
    for (const TypeStates& type : types) {
        all.known += type.counts.known;
        all.due += type.counts.due;
        all.fresh += type.counts.fresh;
        if (type.counts.due > 0 && (!mostDue || type.counts.due > mostDue->counts.due))
            mostDue = &type;
    }
    const int pool = all.Pool();
    const QString facts = pool == 1 ? QStringLiteral("fact") : QStringLiteral("facts");
    if (!anyAnswer)
        return pool == 1 ? QStringLiteral("Nothing is recorded yet: the one fact is new.")
                         : QStringLiteral("Nothing is recorded yet: all %1 facts are new.")
                               .arg(Count(pool));
    QString sentence =
        QStringLiteral("You know %1 of %2 %3; ").arg(Count(all.known)).arg(pool).arg(facts);
    if (all.due == 0)
        return sentence + QStringLiteral("none is due today.");
    if (all.due == 1)
        return sentence + QStringLiteral("one is due today, in %1.").arg(mostDue->caption);
    return sentence +
           QStringLiteral("%1 are due today, %2 in %3.")
               .arg(all.due)
               .arg(mostDue->counts.due == all.due ? QStringLiteral("all") : QStringLiteral("most"))
               .arg(mostDue->caption);
}

ProgressModel MakeProgressModel(const ProgressFigures& figures,
                                const std::vector<RecordedAnswer>& answers,
                                const std::optional<QString>& readError,
                                const ProgressInputs& inputs) {
    ProgressModel model;
    if (readError) {
        model.unreadable = readError;
        model.totals = QStringLiteral("Your progress cannot be read just now: %1.").arg(*readError);
        return model;
    }
    const Tally& tally = figures.answers;
    model.anyAnswer = !answers.empty();
    model.totals = tally.asked == 0 && answers.empty()
                       ? QStringLiteral("Nothing is recorded yet.")
                       : QStringLiteral("Quizzes played: %1. Answers: %2. Right: %3 %.")
                             .arg(figures.quizzes)
                             .arg(tally.asked)
                             .arg(::Percent(tally));
    model.canForget = tally.asked > 0 || !answers.empty();
    model.figures = figures;
    model.daysSummary = ChartSummary(figures, inputs.weeks, inputs.caption);

    const CardMemory memory = MemoryOfAnswers(answers);
    const Seconds now = inputs.now;
    const Seconds todayStart = LocalDayStart(now);
    std::vector<int> forecast(static_cast<std::size_t>(std::max(0, inputs.forecastDays)), 0);
    // The gods of every pool, each once, in the order first met.
    std::map<PoolGod, std::size_t> rowOf;
    std::vector<PoolGod> rowGods;
    std::vector<std::vector<CardCell>> cells; // per god, per quiz type
    const auto types = QuizTypes();
    QStringList states;
    model.headers = QStringList{QStringLiteral("God"), QStringLiteral("All quizzes")};
    for (std::size_t t = 0; t < types.size(); ++t) {
        const int type = Number(types[t].type);
        const std::vector<PoolGod> pool = inputs.pool(type);
        const std::vector<CardView> cards = memory.Cards(type, pool, now, inputs.parameters);
        TypeStates typeStates{type, inputs.caption(type), CountStates(cards), {}, {}};
        typeStates.figures = QStringLiteral("%1 known, %2 due, %3 new")
                                 .arg(typeStates.counts.known)
                                 .arg(typeStates.counts.due)
                                 .arg(typeStates.counts.fresh);
        model.headers << typeStates.caption;
        typeStates.line = typeStates.caption + QStringLiteral(": ") + typeStates.figures;
        states << typeStates.line;
        model.types.push_back(std::move(typeStates));
        const std::vector<int> falling = DueForecast(cards, now, todayStart, inputs.forecastDays);
        for (std::size_t day = 0; day < forecast.size() && day < falling.size(); ++day)
            forecast[day] += falling[day];
        for (const CardView& card : cards) {
            const PoolGod& god = pool[static_cast<std::size_t>(card.god)];
            auto [found, added] = rowOf.try_emplace(god, rowGods.size());
            if (added) {
                rowGods.push_back(god);
                cells.emplace_back(types.size());
            }
            cells[found->second][t] = Cell(card, now);
        }
    }
    model.statesSpoken = states.join(QStringLiteral("; ")) + QLatin1Char('.');
    model.sentence = KnownSentence(model.types, model.anyAnswer);

    QStringList falling;
    int fallingAll = 0;
    for (std::size_t day = 0; day < forecast.size(); ++day) {
        const QDate date =
            QDateTime::fromSecsSinceEpoch(todayStart).date().addDays(static_cast<qint64>(day));
        const QString label =
            day == 0 ? QStringLiteral("today") : date.toString(QStringLiteral("ddd d"));
        model.forecast.push_back({date, label, forecast[day]});
        fallingAll += forecast[day];
        if (forecast[day] > 0)
            falling << QStringLiteral("%1 %2")
                           .arg(forecast[day])
                           .arg(day == 0   ? QStringLiteral("later today")
                                : day == 1 ? QStringLiteral("tomorrow")
                                           : date.toString(QStringLiteral("'on' dddd d MMMM")));
    }
    model.forecastSpoken =
        fallingAll == 0
            ? QStringLiteral("No card falls due in the next %1 days.").arg(forecast.size())
            : QStringLiteral("Cards falling due in the next %1 days: %2.")
                  .arg(forecast.size())
                  .arg(falling.join(QStringLiteral(", ")));

    for (std::size_t g = 0; g < rowGods.size(); ++g) {
        std::vector<CardCell>& godCells = cells[g];
        // The weakest of the god's cards stands for all quizzes.
        const CardCell* weakest = nullptr;
        for (const CardCell& cell : godCells)
            if (cell.inPool && cell.asked && (!weakest || cell.recall < weakest->recall))
                weakest = &cell;
        if (!weakest)
            continue; // never asked: all new, nothing to show yet
        CardCell all = *weakest;
        int dueCards = 0;
        Seconds firstDue = weakest->due;
        for (const CardCell& cell : godCells)
            if (cell.inPool && cell.asked) {
                firstDue = std::min(firstDue, cell.due);
                dueCards += cell.dueNow ? 1 : 0;
            }
        all.due = firstDue;
        all.dueNow = dueCards > 0;
        all.text = dueCards > 1   ? QStringLiteral("%1 due now").arg(dueCards)
                   : dueCards > 0 ? QStringLiteral("due now")
                                  : DueText(firstDue, now);
        all.spoken =
            QStringLiteral("weakest %1 % recall, %2").arg(Percent(all.recall)).arg(all.text);
        GodRow row;
        row.name = QStringLiteral("%1 (%2)").arg(QString::fromStdString(rowGods[g].first),
                                                 QString::fromStdString(rowGods[g].second));
        row.cells.reserve(godCells.size() + 1);
        row.cells.push_back(std::move(all));
        for (CardCell& cell : godCells) {
            if (!cell.inPool)
                cell.spoken = QStringLiteral("not in this quiz today");
            row.cells.push_back(std::move(cell));
        }
        model.gods.push_back(std::move(row));
    }
    std::stable_sort(model.gods.begin(), model.gods.end(), [](const GodRow& a, const GodRow& b) {
        if (WeakerCell(a.cells[0], b.cells[0]) != WeakerCell(b.cells[0], a.cells[0]))
            return WeakerCell(a.cells[0], b.cells[0]);
        return a.name < b.name;
    });
    return model;
}

ProgressModel ReadProgressModel(ProgressRecord& record, const ProgressInputs& inputs) {
    std::vector<RecordedAnswer> answers;
    const std::optional<QString> error = record.ReadAnswers(answers);
    const QDate today = QDateTime::fromSecsSinceEpoch(inputs.now).date();
    return MakeProgressModel(error ? ProgressFigures{} : record.Figures(today, inputs.weeks * 7),
                             answers, error, inputs);
}
