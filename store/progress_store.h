#pragma once

// The player's record in an SQLite database of its own, one transaction per answer, so that a
// program killed at any moment keeps every answer recorded before it. A file at the record's
// place that is not a record of ours is never written: it is moved aside under a name that says
// so, and a new record is started.

#include "progress_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>

class ProgressStore final : public ProgressRecord {
  public:
    static constexpr int kSchemaVersion = 1;
    // Long enough for another window's transaction, which takes a millisecond or so, and short
    // enough that a record locked by something else for good does not freeze the quiz for long.
    static constexpr int kBusyTimeoutMs = 3000;

    // The record in the file at path; nothing is touched before Open. Another program's hold on
    // the file is waited out for busyTimeoutMs at a time.
    explicit ProgressStore(QString path, int busyTimeoutMs = kBusyTimeoutMs);
    ~ProgressStore() override;
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    OpenReport Open() override;
    bool Opened() const override { return state_ != State::NotOpened; }
    bool Blocked() const override { return state_ == State::Blocked; }
    bool ReadOnly() const override { return state_ == State::ReadOnly; }
    const QString& Path() const override { return path_; }
    std::optional<QString> Record(const AnsweredQuestion& answer) override;
    bool HasAnswers(QString* error = nullptr) override;
    ProgressFigures Figures(const QDate& today, int days, QString* error = nullptr) override;
    std::vector<int> Weights(int quizType, const std::vector<std::pair<QString, QString>>& gods,
                             QString* error = nullptr) override;
    std::optional<QString> ReadAnswers(std::vector<RecordedAnswer>& answers) override;
    std::optional<QString> Forget() override;

  private:
    enum class State { NotOpened, Absent, Ready, ReadOnly, Blocked };
    // Ready or ReadOnly: there is a record to read.
    bool Readable() const { return state_ == State::Ready || state_ == State::ReadOnly; }
    struct Check;
    // Why something could not be done, and whether it may succeed a moment later.
    struct Failure;

    Check Examine(bool readOnly);
    std::optional<QString> WhyUnwritable() const;
    // readOnly: 0 to read and write, 1 to read only, 2 to read a file that nobody can change
    // (SQLite then keeps no working files beside it, which a folder that cannot be written
    // needs).
    bool Connect(QString* error, int readOnly = 0);
    void Disconnect();
    Check CheckRecord();
    std::optional<Check> CheckHeader() const;
    std::optional<Failure> CreateRecord();
    std::optional<Failure> Prepare();
    SetAside MoveAside(RecordFault fault, const QString& reason);
    std::optional<Failure> TryRecord(const AnsweredQuestion& answer);
    std::optional<Failure> Insert(const AnsweredQuestion& answer);

    QString path_;
    int busyTimeoutMs_;
    QString connection_;
    QSqlDatabase db_;
    State state_ = State::NotOpened;
    QString readOnlyReason_;
    std::optional<QSqlQuery> insertAnswer_;
    std::optional<QSqlQuery> insertQuiz_;
    // The caller's quiz number whose quiz row was written last, and that row.
    std::optional<std::pair<int, qint64>> lastQuiz_;
};
