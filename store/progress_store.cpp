#include "progress_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>

namespace {

const QByteArray kSqliteMagic("SQLite format 3\0", 16);
constexpr int kSqliteHeaderSize = 100;
// SQLite's primary result codes for a file that is not what it should be.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
// And for one that another connection holds just now.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// What SQLite keeps beside a database belongs to it: a fresh record must never meet the journal
// of the file that stood there before, so these move with it.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// The journal is a write-ahead log with commits that reach the operating system but are not
// forced to the disk: a killed program loses nothing committed (the system still writes it), a
// power cut may lose the last answers but leaves a record that opens, and an answer costs some
// 0.05 ms instead of the 16 to 19 ms of a rollback journal's forced writes on this machine. Two
// windows read and write the log at once, waiting for each other at most the busy timeout.
// (The mode is written into the file; the commits' strength is set per connection.)
const char* const kJournalMode = "PRAGMA journal_mode=WAL";
const char* const kCommitStrength = "PRAGMA synchronous=NORMAL";

const char* const kSchema[] = {
    "CREATE TABLE quizzes (id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT NOT NULL, "
    "quiz_type INTEGER NOT NULL)",
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, quiz_id INTEGER NOT NULL, "
    "answered TEXT NOT NULL, quiz_type INTEGER NOT NULL, greek_name TEXT NOT NULL, "
    "roman_name TEXT NOT NULL, correct INTEGER NOT NULL CHECK (correct IN (0, 1)))",
    // The chart reads a range of days, the table and the draw every god: each from its index
    // alone.
    "CREATE INDEX answers_by_time ON answers (answered, quiz_type, correct)",
    "CREATE INDEX answers_by_god ON answers (greek_name, roman_name, quiz_type, correct)",
};

// The columns this version reads and writes, by table.
const std::map<QString, std::set<QString>>& Columns() {
    static const std::map<QString, std::set<QString>> columns{
        {QStringLiteral("quizzes"), {"id", "started", "quiz_type"}},
        {QStringLiteral("answers"),
         {"id", "quiz_id", "answered", "quiz_type", "greek_name", "roman_name", "correct"}},
    };
    return columns;
}

int Code(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// Another program's transaction that outlasted the busy timeout: the same work may well succeed
// a moment later.
bool Passing(const QSqlError& error) {
    const int code = Code(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

QString Words(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString Stamp(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// Where something stands in the file system, also a link that leads nowhere.
bool Taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Moves from to to, never over something that is there. QFile::rename never replaces, but it
// will not move a link that leads nowhere, which the file system moves like any name.
bool MoveWithoutReplacing(const QString& from, const QString& to, QString* error) {
    if (Taken(to)) {
        *error = QStringLiteral("%1 is there already").arg(to);
        return false;
    }
    if (!QFileInfo(from).isSymLink()) {
        QFile file(from);
        if (file.rename(to))
            return true;
        *error = file.errorString();
        return false;
    }
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), code);
    if (code)
        *error = QString::fromStdString(code.message());
    return !code;
}

std::atomic<int> connections{0};

} // namespace

struct ProgressStore::Check {
    enum class Kind { Ours, Empty, Fault, Error } kind = Kind::Error;
    RecordFault fault = RecordFault::NotADatabase;
    QString reason;
    bool passing = false; // busy or locked: may pass

    static Check Of(Kind kind) { return {kind, RecordFault::NotADatabase, {}, false}; }
    static Check Faulty(RecordFault fault, QString reason = {}) {
        return {Kind::Fault, fault, std::move(reason), false};
    }
    static Check Failed(QString reason, bool passing = false) {
        return {Kind::Error, RecordFault::NotADatabase, std::move(reason), passing};
    }
};

struct ProgressStore::Failure {
    QString words;
    bool passing = false;

    static Failure Of(const QSqlError& error) { return {Words(error), Passing(error)}; }
};

ProgressStore::ProgressStore(QString path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs),
      // The address too: the program's record module and a test may each hold a copy of this
      // code, and of its count, in one process.
      connection_(QStringLiteral("mythora-progress-%1-%2")
                      .arg(reinterpret_cast<quintptr>(this), 0, 16)
                      .arg(connections.fetch_add(1))) {}

ProgressStore::~ProgressStore() {
    Disconnect();
}

OpenReport ProgressStore::Open() {
    Disconnect();
    state_ = State::NotOpened;
    if (!Taken(path_)) {
        state_ = State::Absent;
        return {};
    }
    // A record that cannot be written is still the player's: it is read, and never written.
    const std::optional<QString> unwritable = WhyUnwritable();
    const Check check = Examine(unwritable.has_value());
    switch (check.kind) {
    case Check::Kind::Ours:
        if (unwritable) {
            state_ = State::ReadOnly;
            readOnlyReason_ = *unwritable;
            return {{}, {}, false, unwritable};
        }
        if (auto failure = Prepare()) {
            Disconnect();
            return {{}, failure->words, failure->passing, {}};
        }
        state_ = State::Ready;
        return {};
    case Check::Kind::Empty:
        // An empty SQLite file holds nothing to lose: the first answer makes it a record.
        Disconnect();
        state_ = State::Absent;
        return {};
    case Check::Kind::Error:
        // Neither ours nor someone else's for all we know (locked, or a folder that lets us
        // read but not keep SQLite's shared memory): left alone, and looked at again next time.
        Disconnect();
        return {{}, check.reason, check.passing, {}};
    case Check::Kind::Fault:
        break;
    }
    Disconnect();
    SetAside aside = MoveAside(check.fault, check.reason);
    state_ = aside.moveError.isEmpty() ? State::Absent : State::Blocked;
    return {std::move(aside), {}, false, {}};
}

std::optional<QString> ProgressStore::WhyUnwritable() const {
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("its folder %1 cannot be written")
            .arg(QDir::toNativeSeparators(folder));
    if (file.isFile() && !file.isWritable())
        return QStringLiteral("the file %1 cannot be written").arg(QDir::toNativeSeparators(path_));
    return std::nullopt;
}

ProgressStore::Check ProgressStore::Examine(bool readOnly) {
    const QFileInfo info(path_);
    if (info.isDir())
        return Check::Faulty(RecordFault::Folder);
    if (info.exists() && !info.isFile())
        return Check::Faulty(RecordFault::Unreadable, QStringLiteral("it is not a regular file"));
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return Check::Faulty(RecordFault::Unreadable, file.errorString());
    file.close();
    if (auto header = CheckHeader())
        return *header;
    QString error;
    const auto look = [&](int mode) {
        if (!Connect(&error, mode))
            return Check::Failed(error);
        QSqlQuery query(db_);
        if (!query.exec(QStringLiteral("BEGIN")))
            return Check::Failed(Words(query.lastError()));
        Check check = CheckRecord();
        query.exec(QStringLiteral("ROLLBACK"));
        return check;
    };
    Check check = look(readOnly ? 1 : 0);
    // A record in a folder that cannot be written cannot have SQLite's working files made
    // beside it: read as a file that nobody changes, which it is.
    if (readOnly && check.kind == Check::Kind::Error && !check.passing)
        check = look(2);
    return check;
}

// What the file's first bytes say, before SQLite touches a file that is no database of any kind
// (it would take the journals beside it for its own). Read before connecting: closing a file
// ends every lock this process holds on it, SQLite's included. SQLite writes a new file's first
// page at once, so a record being made shows nothing here or its whole header.
std::optional<ProgressStore::Check> ProgressStore::CheckHeader() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(kSqliteHeaderSize);
    // SQLite takes an empty file for an empty database, and so do we.
    if (!head.isEmpty() && !head.startsWith(kSqliteMagic))
        return Check::Faulty(RecordFault::NotADatabase);
    if (!head.isEmpty() && head.size() < kSqliteHeaderSize)
        return Check::Faulty(RecordFault::Damaged, QStringLiteral("the file ends in its header"));
    return std::nullopt;
}

// Inside a transaction of the caller's: every look sees the file as one moment left it. Another
// program that makes the record commits its tables and its version at once, so a record half
// made (tables without a version, a version without tables) is never seen; looks taken one by
// one could see the version from before its commit and the tables from after, and take a record
// being made for another program's.
ProgressStore::Check ProgressStore::CheckRecord() {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    const auto failed = [&]() {
        const QSqlError error = query.lastError();
        switch (Code(error)) {
        case kSqliteNotADatabase:
            return Check::Faulty(RecordFault::NotADatabase);
        case kSqliteCorrupt:
            return Check::Faulty(RecordFault::Damaged, Words(error));
        case kSqliteBusy:
        case kSqliteLocked:
            return Check::Failed(Words(error), true);
        default:
            return Check::Failed(Words(error), Passing(error));
        }
    };
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
        return failed();
    if (const QString verdict = query.value(0).toString(); verdict != QLatin1String("ok"))
        return Check::Faulty(RecordFault::Damaged, verdict);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed();
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
        return Check::Faulty(RecordFault::NewerRecord,
                             QStringLiteral("its layout is version %1; this Mythora knows "
                                            "version %2")
                                 .arg(version)
                                 .arg(kSchemaVersion));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return failed();
    const int objects = query.value(0).toInt();
    if (version == 0)
        return objects == 0 ? Check::Of(Check::Kind::Empty)
                            : Check::Faulty(RecordFault::ForeignRecord);
    if (version != kSchemaVersion)
        return Check::Faulty(RecordFault::ForeignRecord);
    for (const auto& [table, wanted] : Columns()) {
        if (!query.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            return failed();
        std::set<QString> found;
        while (query.next())
            found.insert(query.value(0).toString());
        if (!std::includes(found.begin(), found.end(), wanted.begin(), wanted.end()))
            return Check::Faulty(RecordFault::ForeignRecord,
                                 QStringLiteral("its table %1 is not Mythora's").arg(table));
    }
    return Check::Of(Check::Kind::Ours);
}

bool ProgressStore::Connect(QString* error, int readOnly) {
    Disconnect();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid()) {
        *error = QStringLiteral("Qt's SQLite driver is not installed");
        return false;
    }
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_);
    if (readOnly == 0) {
        db_.setDatabaseName(path_);
    } else {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        db_.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            (readOnly == 1 ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1")));
    }
    db_.setConnectOptions(options);
    if (!db_.open()) {
        *error = Words(db_.lastError());
        return false;
    }
    return true;
}

void ProgressStore::Disconnect() {
    insertAnswer_.reset();
    insertQuiz_.reset();
    if (!db_.isValid())
        return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

std::optional<ProgressStore::Failure> ProgressStore::Prepare() {
    QSqlQuery query(db_);
    // A record that cannot be written keeps the journal it has.
    query.exec(QString::fromLatin1(kJournalMode));
    query.exec(QString::fromLatin1(kCommitStrength));
    // What the player asks to forget is overwritten, not only unlinked from the tables.
    query.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    insertAnswer_.emplace(db_);
    insertQuiz_.emplace(db_);
    if (!insertAnswer_->prepare(QStringLiteral(
            "INSERT INTO answers (quiz_id, answered, quiz_type, greek_name, roman_name, correct) "
            "VALUES (?, ?, ?, ?, ?, ?)")))
        return Failure::Of(insertAnswer_->lastError());
    // A quiz row comes with its first answer, in one transaction, so that no quiz is counted
    // without an answer. Every later answer writes it again if it has gone: another window
    // may have forgotten the record meanwhile. Its ids are never used twice (AUTOINCREMENT), so
    // a quiz that goes on after that cannot take another quiz's row.
    if (!insertQuiz_->prepare(QStringLiteral(
            "INSERT OR IGNORE INTO quizzes (id, started, quiz_type) VALUES (?, ?, ?)")))
        return Failure::Of(insertQuiz_->lastError());
    return std::nullopt;
}

std::optional<ProgressStore::Failure> ProgressStore::CreateRecord() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{
            QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder))};
    // Said in plain words before SQLite says it in its own.
    if (!QFileInfo(folder).isWritable())
        return Failure{QStringLiteral("its folder %1 cannot be written")
                           .arg(QDir::toNativeSeparators(folder))};
    // Something that is not a record of ours took its place since the first look: examined
    // properly, and set aside if need be, by the next Open.
    const auto changed = [&](const Check& check) {
        state_ = State::NotOpened;
        return Failure{check.reason.isEmpty() ? QStringLiteral("%1 changed while it was being made")
                                                    .arg(QDir::toNativeSeparators(path_))
                                              : check.reason};
    };
    if (auto header = CheckHeader())
        return changed(*header);
    QString error;
    if (!Connect(&error))
        return Failure{error};
    QSqlQuery query(db_);
    // The journal cannot change inside a transaction. Several programs may ask for it at once;
    // one that cannot have it now gets it from Prepare.
    query.exec(QString::fromLatin1(kJournalMode));
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const Failure failure = Failure::Of(query.lastError());
        Disconnect();
        return failure;
    }
    // Inside the write lock no other program makes or changes the record: the tables are made
    // in a file that is still empty, and a record that another program made since the first
    // look is taken as it is.
    const Check check = CheckRecord();
    std::optional<Failure> failure;
    switch (check.kind) {
    case Check::Kind::Empty:
        if (!std::all_of(std::begin(kSchema), std::end(kSchema),
                         [&](const char* statement) {
                             return query.exec(QString::fromLatin1(statement));
                         }) ||
            !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
            failure = Failure::Of(query.lastError());
        break;
    case Check::Kind::Ours:
        break;
    case Check::Kind::Error:
        failure = Failure{check.reason, check.passing};
        break;
    case Check::Kind::Fault:
        failure = changed(check);
        break;
    }
    if (!failure && !query.exec(QStringLiteral("COMMIT")))
        failure = Failure::Of(query.lastError());
    if (failure) {
        query.exec(QStringLiteral("ROLLBACK"));
        Disconnect();
        return failure;
    }
    if ((failure = Prepare()))
        Disconnect();
    return failure;
}

SetAside ProgressStore::MoveAside(RecordFault fault, const QString& reason) {
    SetAside aside{fault, path_, reason, {}, {}};
    const QString base =
        path_ + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    const auto free = [](const QString& name) {
        return !Taken(name) && std::none_of(std::begin(kCompanions), std::end(kCompanions),
                                            [&](const char* companion) {
                                                return Taken(name + QLatin1String(companion));
                                            });
    };
    QString target = base;
    for (int n = 2; !free(target); ++n)
        target = QStringLiteral("%1-%2").arg(base).arg(n);
    if (!MoveWithoutReplacing(path_, target, &aside.moveError))
        return aside;
    aside.keptAs = target;
    for (const char* companion : kCompanions) {
        const QString from = path_ + QLatin1String(companion);
        QString error;
        if (Taken(from) && !MoveWithoutReplacing(from, target + QLatin1String(companion), &error))
            aside.moveError = QStringLiteral("%1 could not be moved: %2")
                                  .arg(QDir::toNativeSeparators(from), error);
    }
    return aside;
}

std::optional<QString> ProgressStore::Record(const AnsweredQuestion& answer) {
    switch (state_) {
    case State::NotOpened:
        return QStringLiteral("the record has not been opened");
    case State::Blocked:
        return QStringLiteral("%1 stands where the record belongs")
            .arg(QDir::toNativeSeparators(path_));
    case State::ReadOnly:
        return QStringLiteral("the record can only be read: %1").arg(readOnlyReason_);
    case State::Absent:
    case State::Ready:
        break;
    }
    std::optional<Failure> failure = TryRecord(answer);
    // Once more after another program held the record past the busy timeout; whatever happens,
    // the next answer is tried again.
    if (failure && failure->passing && state_ != State::NotOpened)
        failure = TryRecord(answer);
    if (failure)
        return failure->words;
    return std::nullopt;
}

std::optional<ProgressStore::Failure> ProgressStore::TryRecord(const AnsweredQuestion& answer) {
    if (state_ == State::Absent) {
        if (auto failure = CreateRecord())
            return failure;
        state_ = State::Ready;
    }
    return Insert(answer);
}

std::optional<ProgressStore::Failure> ProgressStore::Insert(const AnsweredQuestion& answer) {
    QSqlQuery transaction(db_);
    if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Failure::Of(transaction.lastError());
    const QString when = Stamp(answer.when);
    const bool sameQuiz = lastQuiz_ && lastQuiz_->first == answer.quiz;
    insertQuiz_->bindValue(0, sameQuiz ? QVariant(lastQuiz_->second) : QVariant());
    insertQuiz_->bindValue(1, when);
    insertQuiz_->bindValue(2, answer.quizType);
    bool ok = insertQuiz_->exec();
    const qint64 quizId = sameQuiz ? lastQuiz_->second : insertQuiz_->lastInsertId().toLongLong();
    std::optional<Failure> failure;
    if (!ok)
        failure = Failure::Of(insertQuiz_->lastError());
    if (ok) {
        insertAnswer_->bindValue(0, quizId);
        insertAnswer_->bindValue(1, when);
        insertAnswer_->bindValue(2, answer.quizType);
        insertAnswer_->bindValue(3, answer.greekName);
        insertAnswer_->bindValue(4, answer.romanName);
        insertAnswer_->bindValue(5, answer.right ? 1 : 0);
        ok = insertAnswer_->exec();
        if (!ok)
            failure = Failure::Of(insertAnswer_->lastError());
    }
    if (ok && !transaction.exec(QStringLiteral("COMMIT"))) {
        ok = false;
        failure = Failure::Of(transaction.lastError());
    }
    if (!ok) {
        transaction.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    lastQuiz_ = {answer.quiz, quizId};
    return std::nullopt;
}

bool ProgressStore::HasAnswers(QString* error) {
    if (!Readable())
        return false;
    QSqlQuery query(db_);
    if (query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM answers)")) && query.next())
        return query.value(0).toBool();
    if (error)
        *error = Words(query.lastError());
    return false;
}

ProgressFigures ProgressStore::Figures(const QDate& today, int days, QString* error) {
    ProgressFigures figures;
    figures.from = today.addDays(1 - days);
    if (!Readable())
        return figures;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // A read that fails leaves figures that know nothing, and says why.
    const auto failed = [&] {
        if (error)
            *error = Words(query.lastError());
        ProgressFigures none;
        none.from = figures.from;
        return none;
    };
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM quizzes), count(*), "
                                   "total(correct) FROM answers")) ||
        !query.next())
        return failed();
    figures.quizzes = query.value(0).toInt();
    figures.answers = {query.value(2).toInt(), query.value(1).toInt()};

    // Days as the player lives them, in local time, as SQLite's 'localtime' and QDate agree.
    query.prepare(QStringLiteral(
        "SELECT date(answered, 'localtime') AS day, quiz_type, total(correct), count(*) "
        "FROM answers WHERE answered >= ? AND answered < ? "
        "GROUP BY day, quiz_type ORDER BY day, quiz_type"));
    query.addBindValue(Stamp(figures.from.startOfDay()));
    query.addBindValue(Stamp(today.addDays(1).startOfDay()));
    if (!query.exec())
        return failed();
    while (query.next())
        figures.days.push_back({QDate::fromString(query.value(0).toString(), Qt::ISODate),
                                query.value(1).toInt(),
                                {query.value(2).toInt(), query.value(3).toInt()}});
    if (query.lastError().isValid())
        return failed();

    if (!query.exec(QStringLiteral("SELECT greek_name, roman_name, quiz_type, total(correct), "
                                   "count(*) FROM answers GROUP BY greek_name, roman_name, "
                                   "quiz_type")))
        return failed();
    while (query.next()) {
        const QString greek = query.value(0).toString();
        const QString roman = query.value(1).toString();
        if (figures.gods.empty() || figures.gods.back().greekName != greek ||
            figures.gods.back().romanName != roman)
            figures.gods.push_back({greek, roman, {}, {}});
        GodTally& god = figures.gods.back();
        const Tally tally{query.value(3).toInt(), query.value(4).toInt()};
        god.byType[query.value(2).toInt()] = tally;
        god.all.right += tally.right;
        god.all.asked += tally.asked;
    }
    if (query.lastError().isValid())
        return failed();
    std::sort(figures.gods.begin(), figures.gods.end(), WeakerFirst);
    return figures;
}

std::vector<int> ProgressStore::Weights(int quizType,
                                        const std::vector<std::pair<QString, QString>>& gods,
                                        QString* error) {
    std::map<std::pair<QString, QString>, Tally> tallies;
    if (Readable()) {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT greek_name, roman_name, total(correct), count(*) "
                                     "FROM answers WHERE quiz_type = ? "
                                     "GROUP BY greek_name, roman_name"));
        query.addBindValue(quizType);
        if (query.exec())
            while (query.next())
                tallies[{query.value(0).toString(), query.value(1).toString()}] = {
                    query.value(2).toInt(), query.value(3).toInt()};
        if (query.lastError().isValid()) {
            if (error)
                *error = Words(query.lastError());
            tallies.clear();
        }
    }
    std::vector<int> weights;
    weights.reserve(gods.size());
    for (const auto& god : gods) {
        const auto found = tallies.find(god);
        weights.push_back(WeakestFirstWeight(
            found == tallies.end() ? std::nullopt : std::optional<Tally>(found->second)));
    }
    return weights;
}

std::optional<QString> ProgressStore::ReadAnswers(std::vector<RecordedAnswer>& answers) {
    answers.clear();
    switch (state_) {
    case State::Absent:
        return std::nullopt;
    case State::NotOpened:
    case State::Blocked:
        return QStringLiteral("the record is not open");
    case State::Ready:
    case State::ReadOnly:
        break;
    }
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Time order is the order the answers were given in: the id breaks ties of one millisecond.
    // SQLite turns the stamps into seconds itself: parsing each with QDateTime took most of the
    // time of reading 100,000 answers. A stamp it cannot read gives NULL and is left out.
    if (!query.exec(QStringLiteral("SELECT CAST(strftime('%s', answered) AS INTEGER), quiz_type, "
                                   "greek_name, roman_name, correct FROM answers "
                                   "WHERE strftime('%s', answered) IS NOT NULL "
                                   "ORDER BY answered, id")))
        return Words(query.lastError());
    while (query.next())
        answers.push_back({query.value(0).toLongLong(), query.value(1).toInt(),
                           query.value(2).toString(), query.value(3).toString(),
                           query.value(4).toInt() == 1});
    if (query.lastError().isValid()) {
        answers.clear();
        return Words(query.lastError());
    }
    return std::nullopt;
}

std::optional<QString> ProgressStore::Forget() {
    switch (state_) {
    case State::Absent:
        return std::nullopt;
    case State::NotOpened:
    case State::Blocked:
        return QStringLiteral("the record is not open");
    case State::ReadOnly:
        return QStringLiteral("the record can only be read: %1").arg(readOnlyReason_);
    case State::Ready:
        break;
    }
    QSqlQuery query(db_);
    for (const char* statement :
         {"BEGIN IMMEDIATE", "DELETE FROM answers", "DELETE FROM quizzes", "COMMIT"})
        if (!query.exec(QString::fromLatin1(statement))) {
            const QString error = Words(query.lastError());
            query.exec(QStringLiteral("ROLLBACK"));
            return error;
        }
    // The log still holds the answers' pages until they are copied back; another window that
    // reads at this moment may keep some there until its next write.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return std::nullopt;
}
