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
    const QString& Path() const override { return path_; }
    std::optional<QString> Record(const AnsweredQuestion& answer) override;
    bool HasAnswers() override;
    ProgressFigures Figures(const QDate& today, int days) override;
    std::vector<int> Weights(int quizType,
                             const std::vector<std::pair<QString, QString>>& gods) override;
    std::optional<QString> ReadAnswers(std::vector<RecordedAnswer>& answers) override;
    std::optional<QString> Forget() override;

  private:
    enum class State { NotOpened, Absent, Ready, Blocked };
    struct Check;
    // Why something could not be done, and whether it may succeed a moment later.
    struct Failure;

    Check Examine();
    bool Connect(QString* error);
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
    std::optional<QSqlQuery> insertAnswer_;
    std::optional<QSqlQuery> insertQuiz_;
    // The caller's quiz number whose quiz row was written last, and that row.
    std::optional<std::pair<int, qint64>> lastQuiz_;
};
