#pragma once

// What lives across quizzes beside the main window: the player's record (loaded from the record
// module once the window has painted itself), the memory of every card worked out from it
// (memory/card_memory.h) and kept up to date with each answer recorded here, the number of the
// quiz being played, and what the player has been told once about the record. The window asks
// it for the Practise list and count, the weights of "Weakest gods first" and the progress
// window, and hands it each judged answer; it keeps no quiz state of its own.

#include "card_memory.h"
#include "message_box.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ProgressRecord;
class QWidget;

class TRecordKeeper : public QObject {
    Q_OBJECT

  public:
    using Clock = std::function<Seconds()>;
    // Shows a box to the player, the main window's own way, over owner (null: the main window)
    // and returns the button chosen.
    using Tell =
        std::function<QMessageBox::StandardButton(QWidget* owner, const BoxMessage& message)>;
    // The test seam: the clock of keepers from now on (empty: the system's), so that "three
    // days later" is a test row.
    static void SetClock(Clock clock);

    using Names = std::vector<std::pair<QString, QString>>;
    // names gives the record's names (Greek, Roman, as the player reads them) of the
    // catalogue's gods, in its order, once, when they are first needed (after the first paint:
    // a large catalogue takes a while); path: the record's file, empty for the standard place.
    TRecordKeeper(QString path, std::function<Names()> names, Tell tell, QObject* parent = nullptr);
    ~TRecordKeeper() override;

    Seconds Now() const;

    // Loads the module and looks at the record, once; a record that could not be opened is
    // looked at again at the next call. Reads the memory from it.
    void Open();
    // Whether anything is recorded, asked of the record again (another window may have
    // recorded or forgotten since).
    void Refresh();
    bool HasAnswers() const { return bAnswersRecorded; }
    // Whether the memory knows the record: false before it is opened and after a failed read.
    bool MemoryKnown() const { return bMemoryRead; }

    // A quiz starts: the answers from now on belong to it.
    void QuizStarted() { ++iQuizzesStarted; }
    // One judged answer about the catalogue's god of that index.
    void Record(int quizType, int god, bool right);

    // The pool of a quiz type with godsMax gods in use, as the record names its gods.
    std::span<const PoolGod> Pool(int quizType, int godsMax) const;
    // The weights of "Weakest gods first" over that pool; empty when the memory does not know
    // the record, so that the quiz draws as the design draws.
    std::vector<int> DrawWeights(int quizType, int godsMax);
    // Known, due and new cards now, per quiz type in menu order (index 0 is quiz type 1), over
    // the pools of godsMax gods in use; nullopt when the memory does not know the record.
    std::optional<std::array<StateCounts, 7>> Counts(int godsMax) const;
    struct Practice {
        int quizType = 0;
        std::vector<int> gods; // pool indexes, in the order asked
    };
    // What Practise asks now; nullopt when nothing is due or new, or the memory does not know.
    std::optional<Practice> PractiseNow(int godsMax) const;
    // How many cards are still due, and where most of them are: for the end of a practice.
    // caption names a quiz type as the Quiz menu does. Empty when the memory does not know.
    QString StillDueSentence(int godsMax, const std::function<QString(int)>& caption) const;

    // "Your progress" over the record, a modal window of parent's; false when it cannot be
    // shown (told to the player).
    bool ShowProgress(QWidget* parent, std::function<QString(int)> caption, int godsMax);

  signals:
    // What the record or the memory know has changed: the commands that show them follow.
    void Changed();

  private:
    std::array<StateCounts, 7> CountsOfMemory(int godsMax) const;
    bool ReadMemory(bool tellAlways = false);
    void TellNotRecorded(const QString& reason);
    // always: told even if told before, as the player asked for what cannot be read.
    void TellUnreadable(const QString& reason, bool busy, bool always = false);
    void TellPlayer(const QString& text);

    QString recordPath_;
    const Names& RecordNames() const;

    std::function<Names()> names_;
    mutable std::optional<Names> aRecordNames;
    // The same as the memory keys them, made once: a pool is a leading stretch of them.
    mutable std::optional<std::vector<PoolGod>> aPoolNames;
    Tell tell_;
    std::unique_ptr<ProgressRecord> store_;
    CardMemory memory_;
    FsrsParameters parameters_ = DefaultFsrsParameters();
    int iQuizzesStarted = 0;
    bool bAnswersRecorded = false;
    bool bMemoryRead = false;
    // Told once in a run: that answers cannot be recorded, that the record can only be read.
    bool bNotRecordedTold = false;
    bool bReadOnlyTold = false;
    // Told once until the record can be read again.
    bool bUnreadableTold = false;
};
