// The player's record: an answer recorded as the window records it, one transaction each, and
// "Your progress" opened over a large record. Both are wall time, since a write that waits for
// the disk keeps the player waiting as much as one that computes.

#include "generated_catalogue.h"
#include "progress_model.h"
#include "progress_store.h"
#include "quiz_type.h"
#include "window_controls.h"
#include "windows.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// The shipped catalogue's gods, so that the record's answers are the cards "Your progress"
// works out the memory of.
const TGod& God(long long i) {
    const TGods& gods = bench::ShippedLoad().gods;
    return gods[static_cast<std::size_t>(i) % gods.size()];
}

AnsweredQuestion Answer(long long i, const QDateTime& when) {
    return {when,
            static_cast<int>(i % 7) + 1,
            QString::fromStdString(God(i).GreekName),
            QString::fromStdString(God(i).RomanName),
            i % 3 != 0,
            static_cast<int>(i / 10)};
}

// 10,000 answers into a new record, each its own transaction, as ten answers a quiz. The
// record's making and the first answer's transaction are part of the first answer.
void BM_RecordAnswers(benchmark::State& state) {
    const auto answers = state.range(0);
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = std::make_unique<ProgressStore>(dir.filePath(QStringLiteral("p.sqlite")));
        if (store->Open().error)
            throw std::runtime_error("cannot open a new record");
        const QDateTime when = QDateTime::currentDateTimeUtc();
        state.ResumeTiming();
        for (long long i = 0; i < answers; ++i) {
            const auto start = Clock::now();
            if (const auto error = store->Record(Answer(i, when)))
                state.SkipWithError(qPrintable(*error));
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(BM_RecordAnswers)
    ->Name("RecordAnswers")
    ->Arg(10'000)
    ->UseRealTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A record of `answers` answers over the last sixteen weeks, every quiz type, the shipped
// catalogue's gods, ten to a quiz; written at once through SQLite after the store has made the
// record.
class LargeRecord {
  public:
    explicit LargeRecord(int answers) {
        if (!dir_.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        {
            ProgressStore store(Path());
            store.Open();
            if (store.Record(Answer(0, QDateTime::currentDateTimeUtc())))
                throw std::runtime_error("cannot make the record");
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-fill");
            db.setDatabaseName(Path());
            if (!db.open())
                throw std::runtime_error("cannot open the record");
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN"));
            query.prepare(QStringLiteral(
                "INSERT INTO answers (quiz_id, answered, quiz_type, greek_name, roman_name, "
                "correct) VALUES (?, ?, ?, ?, ?, ?)"));
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (int i = 1; i < answers; ++i) {
                const AnsweredQuestion a =
                    Answer(i, now.addSecs(-static_cast<qint64>(i) * 16 * 7 * 86400 / answers));
                query.addBindValue(i / 10 + 2);
                query.addBindValue(a.when.toString(Qt::ISODateWithMs));
                query.addBindValue(a.quizType);
                query.addBindValue(a.greekName);
                query.addBindValue(a.romanName);
                query.addBindValue(a.right ? 1 : 0);
                if (!query.exec())
                    throw std::runtime_error(qPrintable(query.lastError().text()));
            }
            QSqlQuery quizzes(db);
            quizzes.exec(QStringLiteral("INSERT INTO quizzes (id, started, quiz_type) SELECT "
                                        "quiz_id, min(answered), min(quiz_type) FROM answers "
                                        "WHERE quiz_id > 1 GROUP BY quiz_id"));
            query.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    }

    QString Path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }

  private:
    QTemporaryDir dir_;
};

LargeRecord& Record100k() {
    static LargeRecord record(100'000);
    return record;
}

// Looking at a record as the window does after its first paint: the integrity check, the
// version, the tables.
void BM_OpenRecord(benchmark::State& state) {
    const QString path = Record100k().Path();
    for (auto _ : state) {
        ProgressStore store(path);
        if (store.Open().error || !store.HasAnswers())
            state.SkipWithError("the record did not open");
    }
}
BENCHMARK(BM_OpenRecord)
    ->Name("OpenRecord")
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The parts of "Your progress" that grow with the record: every answer read back, and the
// window's figures worked out from them (the memory of every card over the shipped catalogue's
// pools with "Main gods only" on, the bars, the forecast, the table's rows).
void BM_ReadAnswers(benchmark::State& state) {
    ProgressStore store(Record100k().Path());
    if (store.Open().error)
        state.SkipWithError("the record did not open");
    std::vector<RecordedAnswer> answers;
    for (auto _ : state)
        if (store.ReadAnswers(answers))
            state.SkipWithError("the answers could not be read");
    state.counters["answers"] = static_cast<double>(answers.size());
}
BENCHMARK(BM_ReadAnswers)
    ->Name("ProgressReadAnswers")
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProgressModel(benchmark::State& state) {
    ProgressStore store(Record100k().Path());
    std::vector<RecordedAnswer> answers;
    if (store.Open().error || store.ReadAnswers(answers))
        state.SkipWithError("the answers could not be read");
    const TGods& gods = bench::ShippedLoad().gods;
    ProgressInputs inputs{[](int type) { return QStringLiteral("Quiz type %1").arg(type); },
                          [&gods](int type) {
                              const auto quizType = QuizTypeNumbered(type);
                              std::vector<PoolGod> pool;
                              const int size =
                                  PoolSize(*quizType, 14, static_cast<int>(gods.size()));
                              for (int god = 0; god < size; ++god)
                                  pool.push_back({gods[static_cast<std::size_t>(god)].GreekName,
                                                  gods[static_cast<std::size_t>(god)].RomanName});
                              return pool;
                          },
                          QDateTime::currentSecsSinceEpoch(), 8, 14};
    for (auto _ : state) {
        const ProgressModel model = MakeProgressModel({}, answers, std::nullopt, inputs);
        benchmark::DoNotOptimize(model.gods.size());
    }
}
BENCHMARK(BM_ProgressModel)
    ->Name("ProgressModel")
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// "Your progress" from the Quiz menu of the real window over the record: the figures and every
// answer read, the memory of every card worked out from them, the bars, charts and table made,
// the window shown and painted.
void BM_ProgressWindow(benchmark::State& state) {
    bench::OpenWindow window(bench::ShippedCatalogue(), &bench::ShippedSharedTruths(),
                             Record100k().Path());
    QAction* command = MenuItem(window.Main(), "mQuizProgress");
    // The window opens its record once it has painted itself.
    if (!QTest::qWaitFor([&] { return command->isEnabled(); }, 10000)) {
        state.SkipWithError("Your progress is not usable");
        return;
    }
    for (auto _ : state) {
        window.Trigger("mQuizProgress");
        auto* progress = window.Main().findChild<QDialog*>(QStringLiteral("TfProgress"));
        if (!progress) {
            state.SkipWithError("no progress window");
            break;
        }
        progress->repaint();
        bench::Settle();
        state.PauseTiming();
        progress->close();
        bench::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgressWindow)
    ->Name("ProgressWindow")
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
