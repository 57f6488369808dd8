// Practise, the memory behind "Weakest gods first", and a record that can only be read or
// cannot be read just now, in the real window on a clock the test sets.

#include "card_memory.h"
#include "catalogue_lines.h"
#include "progress_store.h"
#include "record_keeper.h"
#include "record_memory.h"
#include "window_fixture.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <unistd.h>

#include <QMetaType>

#include <map>
#include <set>

namespace {

constexpr int kGods = 14;
// A moment of the test's clock: 2026-12-01 12:00 UTC.
constexpr Seconds kNow = 1796126400;

QString Greek(int god) {
    return QStringLiteral("Greek%1").arg(god);
}
QString Roman(int god) {
    return QStringLiteral("Roman%1").arg(god);
}

struct Given {
    int quizType;
    int god; // -1 and below: a god this catalogue does not have
    double daysAgo;
    bool right;
};

void Record(const QString& path, const std::vector<Given>& answers) {
    ProgressStore store(path);
    QVERIFY(!store.Open().error);
    int quiz = 0;
    for (const Given& a : answers) {
        const QString greek = a.god >= 0 ? Greek(a.god) : QStringLiteral("Gone%1").arg(-a.god);
        const QString roman = a.god >= 0 ? Roman(a.god) : QStringLiteral("Went%1").arg(-a.god);
        const QDateTime when = QDateTime::fromSecsSinceEpoch(
            kNow - static_cast<Seconds>(a.daysAgo * kSecondsPerDay), Qt::UTC);
        QCOMPARE(store.Record({when, a.quizType, greek, roman, a.right, ++quiz}), std::nullopt);
    }
}

// Every card of every quiz type answered right a moment ago: nothing due, nothing new.
std::vector<Given> AllKnown() {
    std::vector<Given> answers;
    for (const auto& row : QuizTypes())
        for (int god = 0; god < kGods; ++god)
            answers.push_back({Number(row.type), god, 0.01, true});
    return answers;
}

void ShowAndWaitForRecord(WindowFixture& f) {
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(f.MenuItem("mQuizPractise")->text() != QLatin1String("Practise") ||
                !f.boxes.empty());
}

// The gods a quiz asks, answering right, and the box that ends it.
std::vector<int> Play(WindowFixture& f) {
    std::vector<int> gods;
    while (f.window->Run().State() != Phase::Over) {
        f.Press();
        gods.push_back(f.window->Run().God());
        f.AnswerRight();
        f.Press();
    }
    return gods;
}

QString Caption(const WindowFixture& f, QuizType type) {
    const std::string_view item = RowOf(type).menuItem;
    return f.MenuItem(item)->text();
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

// Makes a folder unwritable, for root too (an immutable folder), and back.
bool LockFolder(const QString& folder, bool locked) {
    if (!RunningAsRoot())
        return QFile::setPermissions(folder,
                                     QFile::ReadOwner | QFile::ExeOwner |
                                         (locked ? QFile::Permissions() : QFile::WriteOwner));
    return QProcess::execute(QStringLiteral("chattr"),
                             {locked ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

qint64 Answers(const QString& path) {
    ProgressStore store(path);
    store.Open();
    std::vector<RecordedAnswer> answers;
    if (store.ReadAnswers(answers))
        return -1;
    return static_cast<qint64>(answers.size());
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Given>)

class TestPractiseWindow : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        TRecordKeeper::SetClock([] { return kNow; });
    }
    void practiseAsksTheDueGods();
    void fittedMemoryIsShared();
    void practiseCommandFollowsTheMemory_data();
    void practiseCommandFollowsTheMemory();
    void weakestFirstFavoursTheForgotten();
    void readOnlyRecordIsRead();
    void lockedRecordIsToldAsSuch();
    void blockedRecordIsToldOnce();
};

// Realms (I) has three due cards, Gods and goddesses one: Practise lays out Realms (I) and asks
// its due gods, lowest recall (the longest ago) first, then new ones, ten in all, each once.
// The end box says what is still due.
void TestPractiseWindow::practiseAsksTheDueGods() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    Record(f.RecordPath(), {{Number(QuizType::Realms1), 2, 10, true},
                            {Number(QuizType::Realms1), 0, 40, true},
                            {Number(QuizType::Realms1), 1, 20, true},
                            {Number(QuizType::Sex), 5, 10, true}});
    QAction* practise = f.MenuItem("mQuizPractise");
    QCOMPARE(practise->text(), QStringLiteral("Practise"));
    QVERIFY(!practise->isEnabled());
    ShowAndWaitForRecord(f);
    QCOMPARE(practise->text(), QStringLiteral("Practise (4 due)"));
    QVERIFY(practise->isEnabled());

    practise->trigger();
    QCOMPARE(f.window->Run().Type(), QuizType::Realms1);
    const std::string_view title = RowOf(QuizType::Realms1).title;
    QCOMPARE(f.ui().laTitle->text(),
             QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    const std::vector<int> asked = Play(f);
    QCOMPARE(asked.size(), std::size_t(10));
    QCOMPARE((std::vector<int>(asked.begin(), asked.begin() + 3)), (std::vector<int>{0, 1, 2}));
    QCOMPARE(std::set<int>(asked.begin(), asked.end()).size(), asked.size());
    // The rest were never asked in this quiz type.
    for (std::size_t i = 3; i < asked.size(); ++i)
        QVERIFY(asked[i] > 2);

    const MessageBoxSeen& end = f.boxes.back();
    QCOMPARE(end.text,
             kOver + QStringLiteral(" 1 card is still due, in %1.").arg(Caption(f, QuizType::Sex)));
    QCOMPARE(practise->text(), QStringLiteral("Practise (1 due)"));
    // An ordinary quiz ends with the design's sentence alone.
    f.Trigger("mQuizSex");
    Play(f);
    QCOMPARE(f.boxes.back().text, kOver);
}

// A player who forgets within a day: the model fitted to his answers finds due what its
// defaults still take for known, and the Practise command and Your progress count alike.
void TestPractiseWindow::fittedMemoryIsShared() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    std::vector<Given> given;
    // What he forgets: right, and wrong the next day, in two quiz types.
    for (const QuizType type : {QuizType::Sex, QuizType::Realms1})
        for (int god = 0; god < kGods; ++god) {
            given.push_back({Number(type), god, 20.0 - god, true});
            given.push_back({Number(type), god, 19.0 - god, false});
        }
    // What the model's defaults keep for three days, answered right a day and a half ago.
    for (int god = 0; god < kGods; ++god)
        given.push_back({Number(QuizType::Olympian), god, 1.5, true});
    const int types[] = {Number(QuizType::Sex), Number(QuizType::Realms1),
                         Number(QuizType::Olympian)};
    Record(f.RecordPath(), given);

    std::vector<RecordedAnswer> answers;
    {
        ProgressStore store(f.RecordPath());
        store.Open();
        QCOMPARE(store.ReadAnswers(answers), std::nullopt);
    }
    const CardMemory memory = MemoryOfAnswers(answers);
    std::vector<PoolGod> pool;
    for (int god = 0; god < kGods; ++god)
        pool.push_back(PoolNames(Greek(god), Roman(god)));
    const auto due = [&](const FsrsParameters& parameters) {
        int count = 0;
        for (const int type : types)
            count += CountStates(memory.Cards(type, pool, kNow, parameters)).due;
        return count;
    };
    const int fitted = due(FitParameters(memory));
    // Otherwise this record shows nothing about the fit.
    QVERIFY2(fitted != due(DefaultFsrsParameters()),
             qPrintable(QStringLiteral("%1 due either way").arg(fitted)));

    ShowAndWaitForRecord(f);
    QTRY_COMPARE(f.MenuItem("mQuizPractise")->text(),
                 QStringLiteral("Practise (%1 due)").arg(fitted));
    f.MenuItem("mQuizProgress")->trigger();
    auto* progress = f.window->findChild<QDialog*>(QStringLiteral("TfProgress"));
    QVERIFY(progress);
    const QString sentence = progress->findChild<QLabel*>(QStringLiteral("laMemory"))->text();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("; (\\d+|one) (are|is) due today")).match(sentence);
    QVERIFY2(match.hasMatch(), qPrintable(sentence));
    QCOMPARE(match.captured(1), fitted == 1 ? QStringLiteral("one") : QString::number(fitted));
    progress->close();
}

void TestPractiseWindow::practiseCommandFollowsTheMemory_data() {
    QTest::addColumn<std::vector<Given>>("extra");
    QTest::addColumn<bool>("allKnown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("firstGod"); // of the practice, in Gods and goddesses; -1 for none
    using G = std::vector<Given>;
    QTest::addRow("nothing recorded: every card new")
        << G{} << false << "Practise (0 due)" << true << -1;
    QTest::addRow("every card known: nothing to practise")
        << G{} << true << "Practise (0 due)" << false << -1;
    // Answers that no card of this catalogue may count.
    QTest::addRow("gods the catalogue no longer has")
        << G{{1, -1, 10, false}, {4, -2, 30, true}} << true << "Practise (0 due)" << false << -1;
    QTest::addRow("quiz types out of range")
        << G{{0, 3, 10, false}, {8, 3, 10, false}, {-1, 4, 12, true}} << true << "Practise (0 due)"
        << false << -1;
    QTest::addRow("an answer that the clock has not reached")
        << G{{1, 6, 10, true}, {1, 6, -3, false}} << true << "Practise (1 due)" << true << 6;
    QTest::addRow("one card due") << G{{1, 6, 10, true}} << true << "Practise (1 due)" << true << 6;
}

void TestPractiseWindow::practiseCommandFollowsTheMemory() {
    QFETCH(std::vector<Given>, extra);
    QFETCH(bool, allKnown);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(int, firstGod);
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    std::vector<Given> answers;
    if (allKnown)
        answers = AllKnown();
    // The due answer stands for the card's only one: AllKnown's of that card goes.
    for (const Given& e : extra)
        std::erase_if(answers, [&](const Given& a) {
            return e.god >= 0 && a.quizType == e.quizType && a.god == e.god;
        });
    answers.insert(answers.end(), extra.begin(), extra.end());
    if (!answers.empty())
        Record(f.RecordPath(), answers);
    ShowAndWaitForRecord(f);
    QAction* practise = f.MenuItem("mQuizPractise");
    QTRY_COMPARE(practise->text(), caption);
    QCOMPARE(practise->isEnabled(), enabled);
    if (firstGod >= 0) {
        practise->trigger();
        QCOMPARE(f.window->Run().Type(), QuizType::Sex);
        f.Press();
        QCOMPARE(f.window->Run().God(), firstGod);
        // Not usable while the practice runs.
        QVERIFY(!practise->isEnabled());
    }
}

// Over many seeds, the first god of a weakest-first quiz is more often one the player is
// forgetting or has never been asked than one answered right a moment ago.
void TestPractiseWindow::weakestFirstFavoursTheForgotten() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    std::vector<Given> answers;
    for (int god = 0; god < 5; ++god)
        answers.push_back({1, god, 0.01, true}); // known
    for (int god = 5; god < 10; ++god)
        answers.push_back({1, god, 30, false}); // long forgotten
    Record(f.RecordPath(), answers);            // 10 to 13 new
    ShowAndWaitForRecord(f);
    f.Trigger("mOptionsWeakest");
    std::map<int, int> drawn; // 0: known, 1: forgotten, 2: new
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        f.window->SetRandomSource(std::make_unique<MersenneSource>(seed));
        f.Trigger("mQuizSex");
        f.Press();
        const int god = f.window->Run().God();
        ++drawn[god < 5 ? 0 : god < 10 ? 1 : 2];
        f.Cancel();
    }
    // Five known, five forgotten, four new: alike, each kind would be drawn about as often.
    QVERIFY2(drawn[1] > 3 * drawn[0],
             qPrintable(QStringLiteral("%1 %2").arg(drawn[1]).arg(drawn[0])));
    QVERIFY2(drawn[2] > 2 * drawn[0],
             qPrintable(QStringLiteral("%1 %2").arg(drawn[2]).arg(drawn[0])));
    f.Trigger("mOptionsWeakest");
}

// A record in a folder that cannot be written is read: Your progress and Practise work from
// it, the player is told once in the program's words, and nothing is written.
void TestPractiseWindow::readOnlyRecordIsRead() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    Record(f.RecordPath(), {{1, 3, 10, true}, {1, 4, 0.01, true}});
    const QString folder = QFileInfo(f.RecordPath()).absolutePath();
    QFile record(f.RecordPath());
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QByteArray before = record.readAll();
    record.close();
    if (!LockFolder(folder, true))
        QSKIP("this system lets root change any folder");
    const auto unlock = qScopeGuard([&] { LockFolder(folder, false); });

    ShowAndWaitForRecord(f);
    QTRY_COMPARE(f.MenuItem("mQuizPractise")->text(), QStringLiteral("Practise (1 due)"));
    QTRY_VERIFY(f.MenuItem("mQuizProgress")->isEnabled());
    QCOMPARE(f.boxes.size(), std::size_t(1));
    const QString told = f.boxes.front().text;
    QVERIFY2(told.startsWith(QStringLiteral("Your answers cannot be recorded: %1 can be read, but "
                                            "its folder %2 cannot be written.")
                                 .arg(f.RecordPath(), folder)),
             qPrintable(told));
    QVERIFY(!told.contains(QLatin1String("readonly")));

    f.MenuItem("mQuizPractise")->trigger();
    f.Press();
    QCOMPARE(f.window->Run().God(), 3);
    f.Cancel();
    f.Trigger("mQuizSex");
    Play(f);
    // The end boxes, and nothing more about the record.
    QCOMPARE(f.boxes.size(), std::size_t(3));
    f.MenuItem("mQuizProgress")->trigger();
    auto* progress = f.window->findChild<QDialog*>(QStringLiteral("TfProgress"));
    QVERIFY(progress);
    progress->close();

    LockFolder(folder, false);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("progress.sqlite")});
}

// Another program holds the record: the window says it cannot be read just now (not that
// nothing is recorded), Weakest gods first draws as the design draws, Practise names no number,
// and nothing is written; once it is free again, the record is read.
void TestPractiseWindow::lockedRecordIsToldAsSuch() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    Record(f.RecordPath(), {{1, 3, 10, false}});
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(f.RecordPath());
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // Without shared memory, a write transaction keeps every reader out.
        QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("DELETE FROM answers WHERE 0")));

        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(f.boxes.size(), std::size_t(1), 10000);
        QVERIFY2(f.boxes.front().text.startsWith(
                     QStringLiteral("Your progress cannot be read just now: another program is "
                                    "using the record")),
                 qPrintable(f.boxes.front().text));
        QCOMPARE(f.MenuItem("mQuizPractise")->text(), QStringLiteral("Practise"));
        QVERIFY(!f.MenuItem("mQuizPractise")->isEnabled());
        QVERIFY(!f.MenuItem("mQuizProgress")->isEnabled());

        f.Trigger("mOptionsWeakest");
        f.window->SetRandomSource(std::make_unique<ScriptedSource>(std::vector<int>{17}));
        f.Trigger("mQuizSex");
        f.Press();
        QCOMPARE(f.window->Run().God(), 17 % kGods);
        f.Cancel();
        QCOMPARE(f.boxes.size(), std::size_t(2)); // and the box of the cancelled quiz
        lock.exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(Answers(f.RecordPath()), qint64(1));

    f.Trigger("mQuizSex");
    f.Press();
    f.AnswerRight();
    f.Press();
    QCOMPARE(Answers(f.RecordPath()), qint64(2));
    f.Cancel();
    QTRY_COMPARE(f.MenuItem("mQuizPractise")->text(), QStringLiteral("Practise (1 due)"));
    f.Trigger("mOptionsWeakest");
}

// A file in the record's way that cannot be moved aside is told once: there is nothing to read
// either, and no second box says so.
void TestPractiseWindow::blockedRecordIsToldOnce() {
    const auto gods = fixture::Catalogue({});
    WindowFixture f(&gods);
    const QString folder = QFileInfo(f.RecordPath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    {
        QFile blocker(f.RecordPath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a record");
    }
    if (!LockFolder(folder, true))
        QSKIP("this system lets root change any folder");
    const auto unlock = qScopeGuard([&] { LockFolder(folder, false); });
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(f.boxes.size(), std::size_t(1));
    QVERIFY2(f.boxes.front().text.contains(QStringLiteral("It could not be moved aside")),
             qPrintable(f.boxes.front().text));
    f.Trigger("mOptionsWeakest");
    f.Trigger("mQuizSex");
    Play(f);
    QCOMPARE(f.boxes.size(), std::size_t(2)); // and the end box
    QCOMPARE(f.MenuItem("mQuizPractise")->text(), QStringLiteral("Practise"));
    QVERIFY(!f.MenuItem("mQuizPractise")->isEnabled());
    f.Trigger("mOptionsWeakest");
}

QTEST_MAIN(TestPractiseWindow)
#include "tst_practise_window.moc"
