#include "record_memory.h"

#include <QDateTime>

#include <tuple>

namespace {

const QDate kEpochDay(1970, 1, 1);

} // namespace

std::int64_t LocalDay(Seconds when) {
    return kEpochDay.daysTo(QDateTime::fromSecsSinceEpoch(when).date());
}

Seconds LocalDayStart(Seconds when) {
    return QDateTime::fromSecsSinceEpoch(when).date().startOfDay().toSecsSinceEpoch();
}

PoolGod PoolNames(const QString& greekName, const QString& romanName) {
    return {greekName.toStdString(), romanName.toStdString()};
}

CardMemory MemoryOfAnswers(const std::vector<RecordedAnswer>& answers) {
    CardMemory memory;
    // The record gives its answers in time order and names few gods many times over: a day's
    // bounds and each run of names are worked out once, not for every answer.
    bool named = false;
    QString greek;
    QString roman;
    CardKey key;
    Seconds dayStart = 0;
    Seconds dayEnd = 0;
    std::int64_t day = 0;
    for (const RecordedAnswer& answer : answers) {
        if (!named || answer.greekName != greek || answer.romanName != roman) {
            named = true;
            greek = answer.greekName;
            roman = answer.romanName;
            std::tie(key.greekName, key.romanName) = PoolNames(greek, roman);
        }
        if (answer.when < dayStart || answer.when >= dayEnd) {
            const QDate date = QDateTime::fromSecsSinceEpoch(answer.when).date();
            day = kEpochDay.daysTo(date);
            dayStart = date.startOfDay().toSecsSinceEpoch();
            dayEnd = date.addDays(1).startOfDay().toSecsSinceEpoch();
        }
        key.quizType = answer.quizType;
        memory.Add(key, {answer.when, day, answer.right});
    }
    return memory;
}
