#include "record_keeper.h"

#include "progress_messages.h"
#include "progress_record.h"
#include "quiz_run.h"
#include "quiz_type.h"
#include "record_memory.h"
#include "record_module.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QPluginLoader>
#include <QWidget>

#include <limits>

namespace {

TRecordKeeper::Clock& TestClock() {
    static TRecordKeeper::Clock clock;
    return clock;
}

// The record module, from the program's folder by the way to where it is installed (the build
// tree has the same way from the program's and the tests' folders); loaded once, and kept.
RecordModule* LoadRecordModule(QString* error) {
    static QPluginLoader loader(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/" MYTHORA_RECORD_MODULE));
    auto* module = qobject_cast<RecordModule*>(loader.instance());
    if (!module)
        *error = QStringLiteral("the part of Mythora that keeps the record cannot be loaded: %1")
                     .arg(loader.errorString());
    return module;
}

} // namespace

void TRecordKeeper::SetClock(Clock clock) {
    TestClock() = std::move(clock);
}

TRecordKeeper::TRecordKeeper(QString path, std::function<Names()> names, Tell tell, QObject* parent)
    : QObject(parent), recordPath_(std::move(path)), names_(std::move(names)),
      tell_(std::move(tell)) {}

const TRecordKeeper::Names& TRecordKeeper::RecordNames() const {
    if (!aRecordNames)
        aRecordNames = names_();
    return *aRecordNames;
}

TRecordKeeper::~TRecordKeeper() = default;

Seconds TRecordKeeper::Now() const {
    return TestClock() ? TestClock()() : QDateTime::currentSecsSinceEpoch();
}

// Once in a window's life the module is loaded and what stands at the record's place is looked
// at; a file that is not a record of ours is told about as it is moved aside. A record that
// cannot be opened is looked at again at the next answer.
void TRecordKeeper::Open() {
    if (!store_) {
        if (bNotRecordedTold)
            return;
        if (recordPath_.isEmpty())
            recordPath_ = StandardRecordPath();
        QString error;
        RecordModule* module = LoadRecordModule(&error);
        if (!module) {
            TellNotRecorded(error);
            return;
        }
        store_ = module->MakeRecord(recordPath_);
    }
    if (store_->Opened())
        return;
    const OpenReport report = store_->Open();
    if (report.setAside)
        TellPlayer(SetAsideText(*report.setAside));
    if (report.readOnly && !bReadOnlyTold) {
        bReadOnlyTold = true;
        TellPlayer(ReadOnlyText(recordPath_, *report.readOnly));
    }
    if (report.error) {
        if (report.busy)
            TellUnreadable(*report.error, true);
        else
            TellNotRecorded(*report.error);
    }
    // Reading the memory tells whether anything is recorded; a failed read leaves that to the
    // cheaper question.
    if (store_->Opened() && !ReadMemory())
        Refresh();
    emit Changed();
}

void TRecordKeeper::Refresh() {
    if (!store_ || !store_->Opened())
        return;
    QString error;
    const bool has = store_->HasAnswers(&error);
    // A record that cannot be read now still holds what it held.
    if (error.isEmpty())
        bAnswersRecorded = has;
}

// The whole record is read once, when it is opened (and again after a failed read or when it
// is forgotten); after that each answer recorded here joins the memory as it is recorded.
// Answers of a quiz type the program does not know are left out by the memory, those of gods
// this catalogue does not have are never asked for, and those later than now (a clock set
// back) are kept but count only once the clock has passed them.
bool TRecordKeeper::ReadMemory(bool tellAlways) {
    memory_.Clear();
    parameters_ = DefaultFsrsParameters();
    bMemoryRead = false;
    // A file in the record's way has been told about: there is no record to read.
    if (!store_ || !store_->Opened() || store_->Blocked())
        return false;
    std::vector<RecordedAnswer> answers;
    if (const auto error = store_->ReadAnswers(answers)) {
        TellUnreadable(*error, false, tellAlways);
        return false;
    }
    memory_ = MemoryOfAnswers(answers);
    // Fitted once a reading: the model's defaults expect a first right answer to be kept for
    // three days, and players forget faster or slower than that. Practise, the draw and Your
    // progress count with the same parameters until the record is read again.
    parameters_ = FitParameters(memory_);
    bMemoryRead = true;
    bUnreadableTold = false;
    bAnswersRecorded = !answers.empty();
    return true;
}

// Every judged answer, each its own transaction; a fault is told once and the quiz goes on.
void TRecordKeeper::Record(int quizType, int god, bool right) {
    Open();
    // Told already: why it could not be opened, what stands in its way, or that it can only
    // be read.
    if (!store_ || !store_->Opened() || store_->Blocked() || store_->ReadOnly())
        return;
    const auto& [greek, roman] = RecordNames().at(static_cast<std::size_t>(god));
    const Seconds now = Now();
    // The system's clock to the millisecond, which orders one second's answers; a test's
    // clock to the second.
    const QDateTime when =
        TestClock() ? QDateTime::fromSecsSinceEpoch(now, Qt::UTC) : QDateTime::currentDateTimeUtc();
    if (const auto error = store_->Record({when, quizType, greek, roman, right, iQuizzesStarted})) {
        TellNotRecorded(*error);
        return;
    }
    bAnswersRecorded = true;
    // A memory that could not read the record learns nothing from one answer: it is read again
    // when it is next asked.
    if (bMemoryRead) {
        auto [greekName, romanName] = PoolNames(greek, roman);
        memory_.Add({quizType, std::move(greekName), std::move(romanName)},
                    {now, LocalDay(now), right});
    }
    emit Changed();
}

std::span<const PoolGod> TRecordKeeper::Pool(int quizType, int godsMax) const {
    const auto type = QuizTypeNumbered(quizType);
    if (!type)
        return {};
    if (!aPoolNames) {
        aPoolNames.emplace();
        aPoolNames->reserve(RecordNames().size());
        for (const auto& [greek, roman] : RecordNames())
            aPoolNames->push_back(PoolNames(greek, roman));
    }
    const int size = PoolSize(*type, godsMax, static_cast<int>(aPoolNames->size()));
    return std::span<const PoolGod>(*aPoolNames).first(static_cast<std::size_t>(std::max(0, size)));
}

std::vector<int> TRecordKeeper::DrawWeights(int quizType, int godsMax) {
    Open();
    if (store_ && store_->Opened() && !bMemoryRead)
        ReadMemory();
    if (!bMemoryRead)
        return {};
    return MemoryWeights(memory_.Cards(quizType, Pool(quizType, godsMax), Now(), parameters_));
}

std::array<StateCounts, 7> TRecordKeeper::CountsOfMemory(int godsMax) const {
    std::array<StateCounts, 7> counts{};
    const Seconds now = Now();
    for (const QuizTypeRow& row : QuizTypes()) {
        const int type = Number(row.type);
        counts[static_cast<std::size_t>(type - 1)] =
            CountStates(memory_.Cards(type, Pool(type, godsMax), now, parameters_));
    }
    return counts;
}

std::optional<std::array<StateCounts, 7>> TRecordKeeper::Counts(int godsMax) const {
    if (!bMemoryRead)
        return std::nullopt;
    return CountsOfMemory(godsMax);
}

std::optional<TRecordKeeper::Practice> TRecordKeeper::PractiseNow(int godsMax) const {
    if (!bMemoryRead)
        return std::nullopt;
    const auto type = PractiseType(CountsOfMemory(godsMax));
    if (!type)
        return std::nullopt;
    Practice practice{*type,
                      PractiseGods(memory_.Cards(*type, Pool(*type, godsMax), Now(), parameters_),
                                   kQuestionsPerQuiz)};
    if (practice.gods.empty())
        return std::nullopt;
    return practice;
}

QString TRecordKeeper::StillDueSentence(int godsMax,
                                        const std::function<QString(int)>& caption) const {
    if (!bMemoryRead)
        return {};
    const auto counts = CountsOfMemory(godsMax);
    int due = 0;
    std::size_t most = 0;
    for (std::size_t type = 0; type < counts.size(); ++type) {
        due += counts[type].due;
        if (counts[type].due > counts[most].due)
            most = type;
    }
    if (due == 0)
        return QStringLiteral("No card is due any more.");
    const QString where = caption(static_cast<int>(most) + 1);
    if (due == 1)
        return QStringLiteral("1 card is still due, in %1.").arg(where);
    return QStringLiteral("%1 cards are still due, most in %2.").arg(due).arg(where);
}

bool TRecordKeeper::ShowProgress(QWidget* parent, std::function<QString(int)> caption,
                                 int godsMax) {
    Open();
    if (!store_ || !store_->Opened())
        return false;
    // The window reads what it shows; a record that cannot be read now is told as such rather
    // than shown as an empty one.
    if (!bMemoryRead && !ReadMemory(true))
        return false;
    QString error;
    QDialog* progress = LoadRecordModule(&error)->MakeProgressWindow(
        *store_, std::move(caption),
        [this, godsMax](int quizType) {
            const auto pool = Pool(quizType, godsMax);
            return std::vector<PoolGod>(pool.begin(), pool.end());
        },
        [this] { return Now(); }, [this] { return parameters_; }, tell_,
        [this] {
            memory_.Clear();
            ReadMemory();
            Refresh();
            emit Changed();
        },
        parent);
    progress->show();
    return true;
}

void TRecordKeeper::TellPlayer(const QString& text) {
    tell_(nullptr, {QString::fromLatin1(kProgressTitle), text, QMessageBox::Warning, QString()});
}

void TRecordKeeper::TellNotRecorded(const QString& reason) {
    if (bNotRecordedTold)
        return;
    bNotRecordedTold = true;
    TellPlayer(NotRecordedText(recordPath_, reason));
}

void TRecordKeeper::TellUnreadable(const QString& reason, bool busy, bool always) {
    if (bUnreadableTold && !always)
        return;
    bUnreadableTold = true;
    TellPlayer(UnreadableText(reason, busy));
}
