#include "progress_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

Q_DECLARE_METATYPE(RecordFault)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

bool RunningAsRoot() {
    return geteuid() == 0;
}

// Runs statements on the SQLite file at path through a connection of its own, as another
// program would; returns the first column of the last row of the last statement.
QVariant Sql(const QString& path, const QStringList& statements) {
    static int next = 0;
    const QString name = QStringLiteral("fixture-%1").arg(next++);
    QVariant last;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s: %s", qPrintable(path), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            while (query.next())
                last = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return last;
}

AnsweredQuestion Answer(const QString& greek, const QString& roman, int type, bool right,
                        int quiz = 1, QDateTime when = QDateTime::currentDateTimeUtc()) {
    return {std::move(when), type, greek, roman, right, quiz};
}

// A record of ours with answers answers, closed, so that everything is in the file itself.
void MakeRecord(const QString& path, int answers) {
    ProgressStore store(path);
    QVERIFY(!store.Open().error);
    for (int i = 0; i < answers; ++i)
        QCOMPARE(
            store.Record(Answer(QStringLiteral("Greek %1").arg(i % 30),
                                QStringLiteral("Roman %1").arg(i % 30), i % 7 + 1, i % 2, i / 10)),
            std::nullopt);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool Taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What stands at a path, to be found unchanged where it was moved: a file's bytes, a folder's
// entries, a link's target.
QString Snapshot(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("folder of ") +
               QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).join(QLatin1Char(' '));
    return QString::fromLatin1(Bytes(path).toBase64());
}

int Count(const QString& path, const QString& table) {
    return Sql(path, {QStringLiteral("SELECT count(*) FROM %1").arg(table)}).toInt();
}

QString IntegrityCheck(const QString& path) {
    return Sql(path, {QStringLiteral("PRAGMA integrity_check")}).toString();
}

// The recorder's "committed N" lines: the last N, and whether any answer failed.
struct Recorded {
    long long committed = 0;
    int failed = 0;
};

Recorded ReadRecorded(const QByteArray& output) {
    Recorded recorded;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("committed "))
            recorded.committed = line.mid(10).toLongLong();
        else if (line.startsWith("failed: "))
            ++recorded.failed;
    }
    return recorded;
}

void StartRecorder(QProcess& process, const QString& path, long long count,
                   const QStringList& more = {}) {
    process.setProgram(QStringLiteral(PROGRESS_RECORDER));
    process.setArguments(QStringList{path, QString::number(count)} + more);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

enum class Broken {
    Text,
    TextWithJournal,
    Foreign,
    ForeignWithOurVersion,
    ForeignWithOurTables,
    Newer,
    CutShort,
    HeaderCutShort,
    DamagedPages,
    Folder,
    LinkToNothing,
    NoPermission
};

} // namespace

Q_DECLARE_METATYPE(Broken)

class TestProgressStore : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void standardPath();
    void recordAndFigures();
    void brokenRecords_data();
    void brokenRecords();
    void setAsideImpossible();
    void setAsideNeverReplaces_data();
    void setAsideNeverReplaces();
    void emptyFileBecomesARecord_data();
    void emptyFileBecomesARecord();
    void busyRecordIsTriedAgain_data();
    void busyRecordIsTriedAgain();
    void figuresWeakestFirst_data();
    void figuresWeakestFirst();
    void cannotBeWritten_data();
    void cannotBeWritten();
    void fullDisk();
    void killedWhileRecording();
    void twoProcessesAtOnce();
    void weights_data();
    void weights();
    void chartSummary_data();
    void chartSummary();
    void forget();
    void answersReadBack();
    void readOnlyRecordIsRead_data();
    void readOnlyRecordIsRead();
    void heldRecordIsToldApart();
    void failedReadsAreReported();

  private:
    QTemporaryDir dir_;
    int next_ = 0;
    // A path of its own for each case.
    QString NewPath() {
        const QString folder = dir_.filePath(QStringLiteral("case%1").arg(next_++));
        QDir().mkpath(folder);
        return folder + QStringLiteral("/progress.sqlite");
    }
};

void TestProgressStore::initTestCase() {
    QVERIFY(dir_.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Mythora"));
}

void TestProgressStore::standardPath() {
    QStandardPaths::setTestModeEnabled(true);
    const QString path = StandardRecordPath();
    QStandardPaths::setTestModeEnabled(false);
    QVERIFY2(path.endsWith(QStringLiteral("/Mythora/progress.sqlite")), qPrintable(path));
    QVERIFY2(path.contains(QStringLiteral("qttest")), qPrintable(path));
}

void TestProgressStore::recordAndFigures() {
    const QString path = NewPath();
    ProgressStore store(path);
    QCOMPARE(store.Open().error, std::nullopt);
    QVERIFY2(!Taken(path), "a first look made the file");
    QVERIFY(!store.HasAnswers());

    const QDate today = QDate::currentDate();
    const auto at = [&](int daysAgo, int hour) {
        return QDateTime(today.addDays(-daysAgo), QTime(hour, 0)).toUTC();
    };
    const QString zeus = QStringLiteral("Zeus"), jupiter = QStringLiteral("Jupiter");
    const QString hera = QStringLiteral("Hera"), juno = QStringLiteral("Juno");
    const QString ares = QStringLiteral("Ares"), mars = QStringLiteral("Mars");
    const AnsweredQuestion answers[] = {
        Answer(zeus, jupiter, 1, true, 1, at(70, 10)), // before the chart's weeks
        Answer(hera, juno, 1, false, 1, at(70, 10)),   Answer(zeus, jupiter, 1, true, 2, at(3, 9)),
        Answer(hera, juno, 1, false, 2, at(3, 9)),     Answer(ares, mars, 1, false, 2, at(3, 9)),
        Answer(hera, juno, 4, true, 3, at(3, 22)),     Answer(zeus, jupiter, 1, true, 4, at(0, 8)),
        Answer(ares, mars, 1, true, 4, at(0, 8)),
    };
    for (const AnsweredQuestion& answer : answers)
        QCOMPARE(store.Record(answer), std::nullopt);
    QVERIFY(store.HasAnswers());
    QCOMPARE(Sql(path, {QStringLiteral("PRAGMA user_version")}).toInt(),
             ProgressStore::kSchemaVersion);
    QCOMPARE(Sql(path, {QStringLiteral("PRAGMA journal_mode")}).toString(), QStringLiteral("wal"));

    const ProgressFigures figures = store.Figures(today, 56);
    QCOMPARE(figures.quizzes, 4);
    QCOMPARE(figures.answers, (Tally{5, 8}));
    QCOMPARE(figures.from, today.addDays(-55));
    const std::vector<DayTally> days{
        {today.addDays(-3), 1, {1, 3}}, {today.addDays(-3), 4, {1, 1}}, {today, 1, {2, 2}}};
    QCOMPARE(figures.days, days);
    // Weakest first: Hera 1 of 3, Ares 1 of 2, Zeus 3 of 3.
    QCOMPARE(figures.gods.size(), std::size_t(3));
    QCOMPARE(figures.gods[0].greekName, hera);
    QCOMPARE(figures.gods[0].romanName, juno);
    QCOMPARE(figures.gods[0].all, (Tally{1, 3}));
    QCOMPARE(figures.gods[0].byType.at(1), (Tally{0, 2}));
    QCOMPARE(figures.gods[0].byType.at(4), (Tally{1, 1}));
    QCOMPARE(figures.gods[1].greekName, ares);
    QCOMPARE(figures.gods[2].greekName, zeus);
    QCOMPARE(figures.gods[2].byType.size(), std::size_t(1));

    // A second store on the same file, as a second window, reads the first one's answers and
    // counts its own quiz 1 as a quiz of its own.
    ProgressStore second(path);
    QCOMPARE(second.Open().error, std::nullopt);
    QVERIFY(second.HasAnswers());
    QCOMPARE(second.Record(Answer(zeus, jupiter, 2, true, 1)), std::nullopt);
    QCOMPARE(second.Figures(today, 56).quizzes, 5);
    QCOMPARE(store.Figures(today, 56).answers, (Tally{6, 9}));
}

void TestProgressStore::brokenRecords_data() {
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<RecordFault>("fault");
    QTest::addRow("not a database") << Broken::Text << RecordFault::NotADatabase;
    QTest::addRow("not a database, with journals beside it")
        << Broken::TextWithJournal << RecordFault::NotADatabase;
    QTest::addRow("another program's database") << Broken::Foreign << RecordFault::ForeignRecord;
    QTest::addRow("another program's database with our version number")
        << Broken::ForeignWithOurVersion << RecordFault::ForeignRecord;
    QTest::addRow("another program's quizzes and answers with our version number")
        << Broken::ForeignWithOurTables << RecordFault::ForeignRecord;
    QTest::addRow("a newer record") << Broken::Newer << RecordFault::NewerRecord;
    QTest::addRow("a record cut short") << Broken::CutShort << RecordFault::Damaged;
    QTest::addRow("a header cut short") << Broken::HeaderCutShort << RecordFault::Damaged;
    QTest::addRow("a record with damaged pages") << Broken::DamagedPages << RecordFault::Damaged;
    QTest::addRow("a folder") << Broken::Folder << RecordFault::Folder;
    QTest::addRow("a link that leads nowhere") << Broken::LinkToNothing << RecordFault::Unreadable;
    QTest::addRow("a file without read permission")
        << Broken::NoPermission << RecordFault::Unreadable;
}

// Whatever stands at the record's place is moved aside as it is, under a name that says so,
// with SQLite's companions; the store says what and where once; a fresh record starts there
// and takes answers; the file set aside is never written.
void TestProgressStore::brokenRecords() {
    QFETCH(Broken, broken);
    QFETCH(RecordFault, fault);
    if (broken == Broken::NoPermission && RunningAsRoot())
        QSKIP("root reads any file");
    const QString path = NewPath();
    QStringList companions;
    switch (broken) {
    case Broken::Text:
    case Broken::TextWithJournal:
        Write(path, QByteArray("Milk, bread, olives, honey.\n").repeated(200));
        if (broken == Broken::TextWithJournal) {
            companions = {QStringLiteral("-journal"), QStringLiteral("-wal")};
            for (const QString& companion : companions)
                Write(path + companion, "leftover " + companion.toLatin1());
        }
        break;
    case Broken::Foreign:
        Sql(path, {QStringLiteral("CREATE TABLE cards (front TEXT, back TEXT)"),
                   QStringLiteral("INSERT INTO cards VALUES ('Zeus', 'Jupiter')")});
        break;
    case Broken::ForeignWithOurVersion:
        Sql(path, {QStringLiteral("CREATE TABLE answers (text TEXT)"),
                   QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::kSchemaVersion)});
        break;
    case Broken::ForeignWithOurTables:
        // Our tables' names, and some of our columns, but not all.
        Sql(path, {QStringLiteral("CREATE TABLE quizzes (id INTEGER PRIMARY KEY, started TEXT, "
                                  "quiz_type INTEGER)"),
                   QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, quiz_id INTEGER, "
                                  "question TEXT, reply TEXT)"),
                   QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::kSchemaVersion)});
        break;
    case Broken::Newer:
        MakeRecord(path, 5);
        Sql(path,
            {QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::kSchemaVersion + 1)});
        break;
    case Broken::CutShort:
    case Broken::HeaderCutShort:
    case Broken::DamagedPages: {
        MakeRecord(path, 3000);
        QByteArray bytes = Bytes(path);
        QVERIFY(bytes.size() > 8 * 4096);
        if (broken == Broken::CutShort)
            bytes.truncate(bytes.size() / 2);
        else if (broken == Broken::HeaderCutShort)
            bytes.truncate(60);
        else
            bytes.replace(3 * 4096, 4 * 4096, QByteArray(4 * 4096, '\x5a'));
        Write(path, bytes);
        break;
    }
    case Broken::Folder:
        QVERIFY(QDir().mkpath(path));
        Write(path + QStringLiteral("/notes.txt"), "mine");
        break;
    case Broken::LinkToNothing:
        QVERIFY(QFile::link(QStringLiteral("nowhere/at/all"), path));
        break;
    case Broken::NoPermission:
        Write(path, "private");
        break;
    }
    const QString before = Snapshot(path);
    if (broken == Broken::NoPermission)
        QVERIFY(QFile::setPermissions(path, {}));

    ProgressStore store(path);
    const OpenReport report = store.Open();
    QCOMPARE(report.error, std::nullopt);
    QVERIFY(report.setAside);
    const SetAside& aside = *report.setAside;
    QCOMPARE(aside.fault, fault);
    QCOMPARE(aside.path, path);
    QCOMPARE(aside.moveError, QString());
    QVERIFY2(aside.keptAs.startsWith(path + QStringLiteral(".unreadable-")),
             qPrintable(aside.keptAs));
    QVERIFY(!store.Blocked());
    if (broken == Broken::NoPermission)
        QVERIFY(QFile::setPermissions(aside.keptAs, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(Snapshot(aside.keptAs), before);
    for (const QString& companion : companions) {
        QVERIFY(!Taken(path + companion));
        QCOMPARE(Bytes(aside.keptAs + companion), "leftover " + companion.toLatin1());
    }

    // Play goes on, in a fresh record.
    QCOMPARE(store.Record(Answer(QStringLiteral("Zeus"), QStringLiteral("Jupiter"), 3, true)),
             std::nullopt);
    QVERIFY(store.HasAnswers());
    QCOMPARE(Snapshot(aside.keptAs), before);
    // Told once: the next look finds the new record.
    ProgressStore again(path);
    const OpenReport second = again.Open();
    QVERIFY(!second.setAside);
    QCOMPARE(second.error, std::nullopt);
    QCOMPARE(again.Figures(QDate::currentDate(), 56).answers, (Tally{1, 1}));
}

// A folder whose entries cannot change: a read-only one, or for root (whom permissions do not
// stop) an immutable one where the system allows it. The file stays as it is, and nothing is
// recorded for as long as it stands there.
void TestProgressStore::setAsideImpossible() {
    const QString path = NewPath();
    const QString folder = QFileInfo(path).absolutePath();
    Write(path, "not a record");
    const auto lock = [&](bool locked) {
        if (!RunningAsRoot())
            return QFile::setPermissions(folder,
                                         QFile::ReadOwner | QFile::ExeOwner |
                                             (locked ? QFile::Permissions() : QFile::WriteOwner));
        return QProcess::execute(QStringLiteral("chattr"),
                                 {locked ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) ==
               0;
    };
    if (!lock(true))
        QSKIP("this system lets root change any folder");
    const auto unlock = qScopeGuard([&] { lock(false); });

    ProgressStore store(path);
    const OpenReport report = store.Open();
    QVERIFY(report.setAside);
    QCOMPARE(report.setAside->fault, RecordFault::NotADatabase);
    QCOMPARE(report.setAside->keptAs, QString());
    QVERIFY(!report.setAside->moveError.isEmpty());
    QVERIFY(store.Blocked());
    QVERIFY(store.Record(Answer(QStringLiteral("Zeus"), QStringLiteral("Jupiter"), 1, true)));
    QCOMPARE(Bytes(path), QByteArray("not a record"));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("progress.sqlite")});
}

void TestProgressStore::setAsideNeverReplaces_data() {
    QTest::addColumn<QString>("taken"); // what is taken beside each name the move could choose
    QTest::addRow("the name itself") << "";
    QTest::addRow("the name's -wal") << "-wal";
    QTest::addRow("the name's -shm") << "-shm";
    QTest::addRow("the name's -journal") << "-journal";
}

// The file goes with its companions, so a name is free only when its companions' names are.
void TestProgressStore::setAsideNeverReplaces() {
    QFETCH(QString, taken);
    const QString path = NewPath();
    Write(path, "not a record");
    const QStringList companions{QStringLiteral("-wal"), QStringLiteral("-shm"),
                                 QStringLiteral("-journal")};
    for (const QString& companion : companions)
        Write(path + companion, "leftover " + companion.toLatin1());
    // Every name the move could choose in the next seconds is taken already.
    QStringList names;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = -1; second <= 3; ++second) {
        const QString name = path + QStringLiteral(".unreadable-") +
                             now.addSecs(second).toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
        names << name + taken << name + QStringLiteral("-2-wal");
    }
    for (const QString& name : names)
        Write(name, name.toUtf8());

    ProgressStore store(path);
    const OpenReport report = store.Open();
    QVERIFY(report.setAside);
    const SetAside& aside = *report.setAside;
    QCOMPARE(aside.moveError, QString());
    QVERIFY(!aside.keptAs.isEmpty());
    QCOMPARE(Bytes(aside.keptAs), QByteArray("not a record"));
    for (const QString& companion : companions) {
        QVERIFY2(!names.contains(aside.keptAs + companion), qPrintable(aside.keptAs + companion));
        QCOMPARE(Bytes(aside.keptAs + companion), "leftover " + companion.toLatin1());
        QVERIFY(!Taken(path + companion));
    }
    for (const QString& name : names)
        QCOMPARE(Bytes(name), name.toUtf8());
}

void TestProgressStore::emptyFileBecomesARecord_data() {
    QTest::addColumn<QString>("before"); // what stands at the record's place when it is opened
    QTest::addColumn<int>("answers");    // the answers it holds
    // An empty file is what SQLite leaves when it is stopped before its first write.
    QTest::addRow("an empty file") << "empty" << 0;
    // What another program that makes the record leaves before it makes the tables.
    QTest::addRow("a file with its journal set and no tables") << "journal only" << 0;
    // Another program made the record after the first look and recorded into it.
    QTest::addRow("a record made since the first look") << "made since" << 1;
}

// Nothing to keep aside: the first answer makes or takes the record, and every answer stays.
void TestProgressStore::emptyFileBecomesARecord() {
    QFETCH(QString, before);
    QFETCH(int, answers);
    const QString path = NewPath();
    if (before == QLatin1String("empty"))
        Write(path, {});
    else if (before == QLatin1String("journal only"))
        QCOMPARE(Sql(path, {QStringLiteral("PRAGMA journal_mode=WAL")}).toString(),
                 QStringLiteral("wal"));
    ProgressStore store(path);
    const OpenReport report = store.Open();
    QVERIFY(!report.setAside);
    QCOMPARE(report.error, std::nullopt);
    if (before == QLatin1String("made since")) {
        ProgressStore other(path);
        QVERIFY(!other.Open().error);
        QCOMPARE(other.Record(Answer(QStringLiteral("Janus"), QStringLiteral("Janus"), 1, true)),
                 std::nullopt);
    }
    QCOMPARE(store.Record(Answer(QStringLiteral("Hestia"), QStringLiteral("Vesta"), 1, true)),
             std::nullopt);
    QCOMPARE(Count(path, QStringLiteral("answers")), answers + 1);
    QCOMPARE(QDir(QFileInfo(path).absolutePath())
                 .entryList({QStringLiteral("*.unreadable-*")}, QDir::AllEntries),
             QStringList());
    ProgressStore again(path);
    QVERIFY(!again.Open().setAside);
    QVERIFY(again.HasAnswers());
}

void TestProgressStore::busyRecordIsTriedAgain_data() {
    QTest::addColumn<bool>("made");   // the record exists before the store opens it
    QTest::addColumn<double>("held"); // how long another connection holds it, in busy timeouts
    QTest::addColumn<bool>("recorded");
    // Past one timeout, within the second try's.
    QTest::addRow("a record held past one timeout") << true << 1.5 << true;
    QTest::addRow("a record held past both tries") << true << 5.0 << false;
    QTest::addRow("a new record held while it is made") << false << 1.5 << true;
    // Making it waits for the journal and for the write lock, twice over.
    QTest::addRow("a new record held past every try") << false << 6.0 << false;
}

// A moment in which another program holds the record costs at most the answer given then: the
// answer is tried once more before it is given up, and the next one is tried afresh.
void TestProgressStore::busyRecordIsTriedAgain() {
    QFETCH(bool, made);
    QFETCH(double, held);
    QFETCH(bool, recorded);
    constexpr int kTimeoutMs = 250;
    const QString path = NewPath();
    if (made)
        MakeRecord(path, 1);
    ProgressStore store(path, kTimeoutMs);
    QVERIFY(!store.Open().error);

    std::promise<void> holding;
    std::thread holder([&, name = QStringLiteral("holder-%1").arg(next_)] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(int(held * kTimeoutMs)));
            query.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(name);
    });
    holding.get_future().wait();
    const auto first =
        store.Record(Answer(QStringLiteral("Zeus"), QStringLiteral("Jupiter"), 1, true));
    holder.join();
    QCOMPARE(!first, recorded);
    if (first)
        QVERIFY2(first->contains(QStringLiteral("locked")), qPrintable(*first));
    QCOMPARE(store.Record(Answer(QStringLiteral("Hera"), QStringLiteral("Juno"), 1, true)),
             std::nullopt);
    QCOMPARE(Count(path, QStringLiteral("answers")), (made ? 1 : 0) + (recorded ? 2 : 1));
}

void TestProgressStore::figuresWeakestFirst_data() {
    QTest::addColumn<QStringList>("answers"); // "god right asked", god a letter A..D
    QTest::addColumn<QString>("order");
    QTest::addRow("the lower share first") << QStringList{"A 2 3", "B 1 3"} << "BA";
    QTest::addRow("shares compared exactly, not rounded")
        << QStringList{"A 333 1000", "B 1 3"} << "AB";
    QTest::addRow("the same share: the more asked first")
        << QStringList{"A 1 2", "B 2 4", "C 3 6"} << "CBA";
    QTest::addRow("the same share, asked as often: by name")
        << QStringList{"C 1 2", "A 1 2", "B 1 2"} << "ABC";
    QTest::addRow("never right: the more asked first") << QStringList{"A 0 1", "B 0 3"} << "BA";
}

// The order the progress window and Weakest gods first read the gods in.
void TestProgressStore::figuresWeakestFirst() {
    QFETCH(QStringList, answers);
    QFETCH(QString, order);
    ProgressStore store(NewPath());
    QVERIFY(!store.Open().error);
    for (const QString& line : answers) {
        const QStringList fields = line.split(QLatin1Char(' '));
        const int right = fields[1].toInt();
        for (int i = 0; i < fields[2].toInt(); ++i)
            QCOMPARE(store.Record(Answer(fields[0], fields[0].toLower(), 1, i < right)),
                     std::nullopt);
    }
    QString seen;
    for (const GodTally& god : store.Figures(QDate::currentDate(), 56).gods)
        seen += god.greekName;
    QCOMPARE(seen, order);
}

void TestProgressStore::cannotBeWritten_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("needsPermissions");
    // A file where the record's folder should be stops root as it stops anyone.
    QTest::addRow("a file in place of its folder") << "file for folder" << false;
    QTest::addRow("a read-only folder") << "read-only folder" << true;
    QTest::addRow("a read-only record") << "read-only record" << true;
}

// Nothing is set aside or overwritten: every answer says why it was not recorded, and the
// quiz, which asks the store for nothing else, goes on.
void TestProgressStore::cannotBeWritten() {
    QFETCH(QString, setUp);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && RunningAsRoot())
        QSKIP("root writes where permissions forbid it");
    QString path = NewPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (setUp == QLatin1String("file for folder")) {
        Write(folder + QStringLiteral("/Mythora"), "a file");
        path = folder + QStringLiteral("/Mythora/progress.sqlite");
    } else if (setUp == QLatin1String("read-only folder")) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        MakeRecord(path, 3);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }
    const QString before = Snapshot(path);

    ProgressStore store(path);
    const OpenReport report = store.Open();
    QVERIFY(!report.setAside);
    for (int i = 0; i < 3; ++i) {
        const auto error =
            store.Record(Answer(QStringLiteral("Zeus"), QStringLiteral("Jupiter"), 1, true));
        QVERIFY(error);
        QVERIFY(!error->isEmpty());
    }
    QCOMPARE(Snapshot(path), before);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A file size limit fails the writes as a full disk does, and works for root too. The recorder
// goes on answering; every answer it was told was committed is in the record, and no other.
void TestProgressStore::fullDisk() {
    const QString path = NewPath();
    QProcess recorder;
    StartRecorder(recorder, path, 300, {QStringLiteral("200000")});
    QVERIFY(recorder.waitForFinished(60000));
    QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
    QCOMPARE(recorder.exitCode(), 0);
    const Recorded recorded = ReadRecorded(recorder.readAllStandardOutput());
    QVERIFY2(recorded.committed > 0 && recorded.failed > 0,
             qPrintable(QStringLiteral("%1 committed, %2 failed")
                            .arg(recorded.committed)
                            .arg(recorded.failed)));
    QCOMPARE(recorded.committed + recorded.failed, 300);
    QCOMPARE(IntegrityCheck(path), QStringLiteral("ok"));
    QCOMPARE(Count(path, QStringLiteral("answers")), recorded.committed);
    qInfo("full disk: %lld answers committed, %d refused, record intact", recorded.committed,
          recorded.failed);
}

// Killed at random moments, from its start (making the record) to the middle of its answers,
// the recorder leaves a record that opens and holds at least every answer it reported
// committed, and at most one more per kill (committed, not yet reported).
void TestProgressStore::killedWhileRecording() {
    const QString path = NewPath();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    constexpr int kKills = 50;
    long long reported = 0;
    QElapsedTimer timer;
    timer.start();
    for (int kill = 1; kill <= kKills; ++kill) {
        QProcess recorder;
        StartRecorder(recorder, path, 1'000'000'000);
        // Every fifth kill comes before the first answer is reported: while the program starts,
        // opens or makes the record.
        if (kill % 5 != 1)
            QVERIFY(recorder.waitForReadyRead(10000));
        QThread::usleep(random.bounded(30'000u));
        recorder.kill();
        QVERIFY(recorder.waitForFinished(10000));
        reported += ReadRecorded(recorder.readAllStandardOutput()).committed;

        ProgressStore store(path);
        const OpenReport report = store.Open();
        QVERIFY2(!report.setAside && !report.error,
                 qPrintable(QStringLiteral("kill %1 (seed %2): %3")
                                .arg(kill)
                                .arg(seed)
                                .arg(report.error.value_or(QStringLiteral("set aside")))));
        if (!Taken(path))
            continue;
        QCOMPARE(IntegrityCheck(path), QStringLiteral("ok"));
        const int held = store.Figures(QDate::currentDate(), 56).answers.asked;
        QVERIFY2(held >= reported && held <= reported + kill,
                 qPrintable(QStringLiteral("kill %1 (seed %2): %3 answers held, %4 reported")
                                .arg(kill)
                                .arg(seed)
                                .arg(held)
                                .arg(reported)));
    }
    QVERIFY(reported > 0);
    qInfo("%d kills in %lld ms: %lld answers reported committed, %d held, integrity ok each time",
          kKills, timer.elapsed(), reported, Count(path, QStringLiteral("answers")));
}

// Two programs make the record and write it at once: neither loses an answer, and each
// program's quizzes count as its own.
void TestProgressStore::twoProcessesAtOnce() {
    const QString path = NewPath();
    QProcess first;
    QProcess second;
    QElapsedTimer timer;
    timer.start();
    StartRecorder(first, path, 1000);
    StartRecorder(second, path, 1000);
    for (QProcess* recorder : {&first, &second}) {
        QVERIFY(recorder->waitForFinished(120000));
        QCOMPARE(recorder->exitCode(), 0);
        const Recorded recorded = ReadRecorded(recorder->readAllStandardOutput());
        QCOMPARE(recorded.failed, 0);
        QCOMPARE(recorded.committed, 1000);
    }
    QCOMPARE(Count(path, QStringLiteral("answers")), 2000);
    QCOMPARE(Count(path, QStringLiteral("quizzes")), 200);
    QCOMPARE(IntegrityCheck(path), QStringLiteral("ok"));
    qInfo("two programs, 1,000 answers each at once: 2,000 recorded in %lld ms", timer.elapsed());
}

void TestProgressStore::weights_data() {
    QTest::addColumn<QStringList>("answers"); // "god type right", god a letter A..D
    QTest::addColumn<int>("quizType");
    QTest::addColumn<std::vector<int>>("weights"); // for A, B, C, D
    QTest::addRow("nothing recorded") << QStringList{} << 1 << std::vector<int>{500, 500, 500, 500};
    QTest::addRow("always right, always wrong, half, unseen")
        << QStringList{"A 1 1", "A 1 1", "B 1 0", "C 1 1", "C 1 0"} << 1
        << std::vector<int>{100, 500, 300, 500};
    QTest::addRow("one in three right rounds to the nearest hundredth")
        << QStringList{"A 2 1", "A 2 0", "A 2 0", "B 2 1", "B 2 1", "B 2 0"} << 2
        << std::vector<int>{367, 233, 500, 500};
    QTest::addRow("answers of another quiz type do not count")
        << QStringList{"A 1 1", "B 1 0", "B 2 1"} << 2 << std::vector<int>{500, 100, 500, 500};
    QTest::addRow("a god is its Greek and its Roman name")
        << QStringList{"D 3 1", "A 3 0"} << 3 << std::vector<int>{500, 500, 500, 100};
}

void TestProgressStore::weights() {
    QFETCH(QStringList, answers);
    QFETCH(int, quizType);
    QFETCH(std::vector<int>, weights);
    // D shares A's Greek name under another Roman name: another god to the record.
    const std::vector<std::pair<QString, QString>> gods{
        {QStringLiteral("Zeus"), QStringLiteral("Jupiter")},
        {QStringLiteral("Hera"), QStringLiteral("Juno")},
        {QStringLiteral("Ares"), QStringLiteral("Mars")},
        {QStringLiteral("Zeus"), QStringLiteral("Iuppiter")}};
    ProgressStore store(NewPath());
    QVERIFY(!store.Open().error);
    for (const QString& answer : answers) {
        const QStringList fields = answer.split(QLatin1Char(' '));
        const auto& god = gods.at(static_cast<std::size_t>(fields[0].at(0).unicode() - 'A'));
        QCOMPARE(store.Record(Answer(god.first, god.second, fields[1].toInt(), fields[2] == "1")),
                 std::nullopt);
    }
    QCOMPARE(store.Weights(quizType, gods), weights);
}

void TestProgressStore::chartSummary_data() {
    QTest::addColumn<QStringList>("days"); // "daysAgo type right asked"
    QTest::addColumn<QString>("summary");
    QTest::addRow("nothing in the weeks shown")
        << QStringList{} << "You answered no questions in the last 8 weeks.";
    QTest::addRow("one type rising")
        << QStringList{"20 4 11 20", "10 4 12 16", "1 4 16 20"}
        << "Over the last 8 weeks you answered 70 % right in Gods and their realms (I), rising "
           "from 55 % to 80 %.";
    QTest::addRow("two types, one falling, one on one day")
        << QStringList{"9 1 9 10", "9 3 7 10", "2 1 6 10"}
        << "Over the last 8 weeks you answered 75 % right in Gods and goddesses, falling from "
           "90 % to 60 %; 70 % right in Olympian gods, on one day.";
    QTest::addRow("steady") << QStringList{"5 7 1 2", "3 7 2 4"}
                            << "Over the last 8 weeks you answered 50 % right in Gods and their "
                               "symbols (II), steady at 50 %.";
}

void TestProgressStore::chartSummary() {
    QFETCH(QStringList, days);
    QFETCH(QString, summary);
    const QDate today(2026, 12, 15);
    ProgressFigures figures;
    for (const QString& day : days) {
        const QStringList f = day.split(QLatin1Char(' '));
        figures.days.push_back(
            {today.addDays(-f[0].toInt()), f[1].toInt(), {f[2].toInt(), f[3].toInt()}});
    }
    const QStringList captions{
        "Gods and goddesses",         "Greek and Roman gods",       "Olympian gods",
        "Gods and their realms (I)",  "Gods and their realms (II)", "Gods and their symbols (I)",
        "Gods and their symbols (II)"};
    QCOMPARE(ChartSummary(figures, 8, [&](int type) { return captions.at(type - 1); }), summary);
}

void TestProgressStore::forget() {
    const QString path = NewPath();
    MakeRecord(path, 40);
    ProgressStore store(path);
    QVERIFY(!store.Open().error);
    QVERIFY(store.HasAnswers());
    QCOMPARE(store.Forget(), std::nullopt);
    QVERIFY(!store.HasAnswers());
    const ProgressFigures figures = store.Figures(QDate::currentDate(), 56);
    QCOMPARE(figures.quizzes, 0);
    QCOMPARE(figures.answers, Tally{});
    QVERIFY(figures.gods.empty());
    QVERIFY(QFileInfo::exists(path));
    // The forgotten names are not left in the file's free pages either.
    QVERIFY(!Bytes(path).contains("Roman 7"));
    QVERIFY(!Bytes(path + QStringLiteral("-wal")).contains("Roman 7"));

    QCOMPARE(store.Record(Answer(QStringLiteral("Hermes"), QStringLiteral("Mercury"), 2, false)),
             std::nullopt);
    QCOMPARE(store.Figures(QDate::currentDate(), 56).quizzes, 1);
    QCOMPARE(Count(path, QStringLiteral("answers")), 1);
}

// The memory of the facts replays every answer in the order given, with its time to the second.
void TestProgressStore::answersReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    ProgressStore store(path);
    QVERIFY(!store.Open().error);
    std::vector<RecordedAnswer> answers{{1, 0, {}, {}, false}};
    QCOMPARE(store.ReadAnswers(answers), std::nullopt);
    QVERIFY(answers.empty());

    const QDateTime first = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // Two answers in one millisecond keep the order they were given in.
    QCOMPARE(store.Record(Answer("Zeus", "Jupiter", 4, true, 1, first.addSecs(3600))),
             std::nullopt);
    QCOMPARE(store.Record(Answer("Hera", "Juno", 5, false, 1, first.addSecs(3600))), std::nullopt);
    QCOMPARE(store.Record(Answer("Ares", "Mars", 1, true, 2, first)), std::nullopt);
    QCOMPARE(store.ReadAnswers(answers), std::nullopt);
    QCOMPARE(answers.size(), size_t(3));
    QCOMPARE(answers[0].when, qint64(1'800'000'000));
    QCOMPARE(answers[0].greekName, QStringLiteral("Ares"));
    QCOMPARE(answers[0].quizType, 1);
    QVERIFY(answers[0].right);
    QCOMPARE(answers[1].when, qint64(1'800'003'600));
    QCOMPARE(answers[1].greekName, QStringLiteral("Zeus"));
    QCOMPARE(answers[2].romanName, QStringLiteral("Juno"));
    QCOMPARE(answers[2].quizType, 5);
    QVERIFY(!answers[2].right);

    // A stamp another program wrote that is no time at all is left out, not read as 1970.
    Sql(path,
        {QStringLiteral("INSERT INTO answers (quiz_id, answered, quiz_type, greek_name, "
                        "roman_name, correct) VALUES (1, 'yesterday', 2, 'Eos', 'Aurora', 1)")});
    QCOMPARE(store.ReadAnswers(answers), std::nullopt);
    QCOMPARE(answers.size(), size_t(3));
}

void TestProgressStore::readOnlyRecordIsRead_data() {
    QTest::addColumn<bool>("folder"); // the folder cannot be written, or else the file
    QTest::addRow("a folder that cannot be written") << true;
    QTest::addRow("a record file that cannot be written") << false;
}

// Read as any record, written never: its answers, figures and weights are there, a recording
// or Forget says why not, and not a byte of the folder changes.
void TestProgressStore::readOnlyRecordIsRead() {
    QFETCH(bool, folder);
    const QString path = NewPath();
    MakeRecord(path, 12);
    const QString locked = folder ? QFileInfo(path).absolutePath() : path;
    const auto lock = [&](bool on) {
        if (!RunningAsRoot())
            return QFile::setPermissions(
                locked, QFile::ReadOwner | (folder ? QFile::ExeOwner : QFile::Permissions()) |
                            (on ? QFile::Permissions() : QFile::WriteOwner));
        return QProcess::execute(QStringLiteral("chattr"),
                                 {on ? QStringLiteral("+i") : QStringLiteral("-i"), locked}) == 0;
    };
    if (!lock(true))
        QSKIP("this system lets root change any folder");
    const auto unlock = qScopeGuard([&] { lock(false); });
    const QString before = Snapshot(path);

    {
        ProgressStore store(path);
        const OpenReport report = store.Open();
        QCOMPARE(report.error, std::nullopt);
        QVERIFY(!report.setAside);
        QVERIFY(report.readOnly);
        QVERIFY2(report.readOnly->contains(QStringLiteral("cannot be written")),
                 qPrintable(*report.readOnly));
        QVERIFY(store.ReadOnly());
        QString error;
        QVERIFY(store.HasAnswers(&error));
        QCOMPARE(error, QString());
        std::vector<RecordedAnswer> answers;
        QCOMPARE(store.ReadAnswers(answers), std::nullopt);
        QCOMPARE(answers.size(), std::size_t(12));
        QCOMPARE(store.Figures(QDate::currentDate(), 56, &error).answers.asked, 12);
        QCOMPARE(error, QString());
        const auto refused =
            store.Record(Answer(QStringLiteral("Zeus"), QStringLiteral("Jupiter"), 1, true));
        QVERIFY(refused);
        QVERIFY2(refused->startsWith(QStringLiteral("the record can only be read: ")),
                 qPrintable(*refused));
        QVERIFY(store.Forget());
    }
    QCOMPARE(Snapshot(path), before);
}

// A record that another program holds beyond the wait is neither taken for a broken one nor
// for an empty one: the open says it is busy, and the next open reads it.
void TestProgressStore::heldRecordIsToldApart() {
    const QString path = NewPath();
    MakeRecord(path, 5);
    ProgressStore store(path);
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery hold(other);
        QVERIFY(hold.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(hold.exec(QStringLiteral("DELETE FROM answers WHERE 0")));
        const OpenReport report = store.Open();
        QVERIFY(report.busy);
        QVERIFY(report.error);
        QVERIFY(!report.setAside);
        QVERIFY(!store.Opened());
        QString error;
        QVERIFY(!store.HasAnswers(&error));
        hold.exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const OpenReport again = store.Open();
    QCOMPARE(again.error, std::nullopt);
    QVERIFY(!again.busy);
    QVERIFY(store.HasAnswers());
    QCOMPARE(Count(path, QStringLiteral("answers")), 5);
}

// A read that fails says why, in each of the reads, instead of passing for an empty record.
void TestProgressStore::failedReadsAreReported() {
    const QString path = NewPath();
    MakeRecord(path, 40);
    ProgressStore store(path);
    QCOMPARE(store.Open().error, std::nullopt);
    // The file cut short under the open record, as a failing disk would leave it.
    QVERIFY(QFile::resize(path, 100));
    QString hasError;
    QString figuresError;
    QString weightsError;
    QVERIFY(!store.HasAnswers(&hasError));
    store.Figures(QDate::currentDate(), 56, &figuresError);
    store.Weights(1, {{QStringLiteral("Greek 1"), QStringLiteral("Roman 1")}}, &weightsError);
    std::vector<RecordedAnswer> answers;
    const auto readError = store.ReadAnswers(answers);
    QVERIFY2(!hasError.isEmpty(), "HasAnswers");
    QVERIFY2(!figuresError.isEmpty(), "Figures");
    QVERIFY2(!weightsError.isEmpty(), "Weights");
    QVERIFY(readError);
    QVERIFY(answers.empty());
}

QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progress_store.moc"
