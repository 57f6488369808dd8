#pragma once

// The record's answers handed to the memory of the facts. The record keeps a god's names as the
// player reads them (QString); the memory keys a card by the same names in UTF-8, so a pool
// given to it must name its gods in UTF-8 too (PoolNames).

#include "card_memory.h"
#include "progress_record.h"

#include <QString>

#include <string>
#include <vector>

// Every answer as a review of its card, on the player's local day of it.
CardMemory MemoryOfAnswers(const std::vector<RecordedAnswer>& answers);

// A god's names as the memory keys them.
PoolGod PoolNames(const QString& greekName, const QString& romanName);

// The local day of a moment: days since 1970-01-01 in local time.
std::int64_t LocalDay(Seconds when);
// The moment the local day of when began.
Seconds LocalDayStart(Seconds when);
