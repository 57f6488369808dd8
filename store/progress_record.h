#pragma once

// The player's record as the rest of the program sees it: every judged answer kept, read back
// as figures for the progress window and as the weights of the weakest-first draw, and what is
// told when the file at its place cannot be used. Qt Core only: the record itself
// (ProgressStore, on Qt SQL) is made by the record module, which the program loads once its
// window has painted itself.

#include "progress_figures.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// One judged answer.
struct AnsweredQuestion {
    QDateTime when; // kept in UTC
    int quizType = 0;
    QString greekName;
    QString romanName;
    bool right = false;
    // The caller's own number of the quiz the answer belongs to: answers with one number, given
    // one after the other, count as one quiz played.
    int quiz = 0;
};

// One answer as the record keeps it, for the memory of the facts.
struct RecordedAnswer {
    qint64 when = 0; // seconds since 1970-01-01 UTC
    int quizType = 0;
    QString greekName;
    QString romanName;
    bool right = false;
};

// What lay at the record's place and could not be used as a record.
enum class RecordFault {
    NotADatabase,  // a file that is no SQLite database at all
    ForeignRecord, // an SQLite database with tables that are not Mythora's
    NewerRecord,   // a record written by a later Mythora, whose layout this one does not know
    Damaged,       // a record of ours that SQLite finds damaged or cut short
    Unreadable,    // a file that cannot be read (permissions, a link that leads nowhere)
    Folder,        // a folder
};

// A file found at the record's place and kept aside.
struct SetAside {
    RecordFault fault = RecordFault::NotADatabase;
    QString path;   // where it was found
    QString reason; // the system's or SQLite's words, where they add something
    QString keptAs; // where it is now; empty when it could not be moved
    QString moveError;
};

struct OpenReport {
    std::optional<SetAside> setAside;
    // Why nothing can be recorded for now, in plain words.
    std::optional<QString> error;
    // True when error is that the record is in use by another program beyond the wait: it is
    // looked at again later, and nothing is known of what it holds until then.
    bool busy = false;
    // Why the record can be read but not written: it is open for reading only.
    std::optional<QString> readOnly;
};

class ProgressRecord {
  public:
    virtual ~ProgressRecord() = default;

    // Looks at the record's place: a record of ours is opened; nothing there is left for the
    // first answer to create; anything else is moved aside (and reported) and a new record will
    // be started. Reading only: a first look creates nothing. Opening again after a failure
    // looks again.
    virtual OpenReport Open() = 0;
    virtual bool Opened() const = 0;
    // True once a file that could not be moved aside stands in the way: nothing is recorded
    // then, for as long as this record lives.
    virtual bool Blocked() const = 0;
    // True once the record has been opened for reading only (OpenReport::readOnly says why):
    // it is read as any record, and nothing is ever written to it.
    virtual bool ReadOnly() const = 0;
    virtual const QString& Path() const = 0;

    // Adds one answer as a transaction of its own, creating the record (and its folder) if
    // there is none yet. Returns why it could not; an unopened record records nothing.
    virtual std::optional<QString> Record(const AnsweredQuestion& answer) = 0;

    // The reads below tell, in error when it is given, why the record could not be read (busy
    // beyond the wait, an input/output error); what they return then knows nothing, and is not
    // to be taken for an empty record.
    virtual bool HasAnswers(QString* error = nullptr) = 0;
    // Totals, the days from today - days + 1 to today (local days) and every god asked.
    virtual ProgressFigures Figures(const QDate& today, int days, QString* error = nullptr) = 0;
    // The weights of the weakest-first draw for a quiz of this type, one per god in the order
    // given (Greek and Roman name): see WeakestFirstWeight. Every god counts as unseen when
    // there is no record.
    virtual std::vector<int> Weights(int quizType,
                                     const std::vector<std::pair<QString, QString>>& gods,
                                     QString* error = nullptr) = 0;
    // Every answer, oldest first, into answers; returns why the record cannot be read (answers
    // then holds nothing). No record yet is an empty one.
    virtual std::optional<QString> ReadAnswers(std::vector<RecordedAnswer>& answers) = 0;
    // Deletes every answer; the file stays, an empty record. Returns why it could not.
    virtual std::optional<QString> Forget() = 0;
};

// Where the program keeps it: progress.sqlite in the application's data folder.
QString StandardRecordPath();
