#pragma once

// What "Your progress" shows, as plain values: the window draws them and computes nothing. Made
// from the record's figures (totals, days) and its answers (the memory of every card) at one
// moment, now, over the pools the quiz types use with today's options.

#include "card_memory.h"
#include "progress_figures.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ProgressRecord;
struct RecordedAnswer;

// One quiz type's cards: known, due and new out of its pool.
struct TypeStates {
    int quizType = 0;
    QString caption;
    StateCounts counts;
    QString figures; // "12 known, 2 due, 32 new"
    QString line;    // "Gods and goddesses: 12 known, 2 due, 32 new"
};

// The cards that fall due on one of the coming days.
struct ForecastDay {
    QDate day;
    QString label; // as the chart's axis names it: "today", "Tue 5"
    int cards = 0;
};

// One cell of the gods table.
struct CardCell {
    bool inPool = false; // false: the god is not asked in this quiz type today
    bool asked = false;  // false: new
    bool dueNow = false;
    double recall = 0; // predicted recall now, 0 to 1
    Seconds due = 0;   // when it falls (or fell) due
    QString text;      // "due now", "due in 3 days", "new"
    QString spoken;    // what a screen reader reads
};

struct GodRow {
    QString name; // "Zeus (Jupiter)"
    // Index 0: the god's weakest card in any quiz type; then one per quiz type, in menu order.
    std::vector<CardCell> cells;
};

struct ProgressModel {
    // Why the record cannot be read; everything else is empty then.
    std::optional<QString> unreadable;
    bool anyAnswer = false;
    bool canForget = false; // a readable record with answers
    QString totals;         // "Quizzes played: 2. Answers: 20. Right: 85 %."
    QString sentence;       // "You know 34 of 322 facts; 12 are due today, most in ..."

    std::vector<TypeStates> types; // quiz types 1 to 7
    QString statesSpoken;          // the bars in words

    std::vector<ForecastDay> forecast; // today first
    QString forecastSpoken;

    ProgressFigures figures; // the per-day chart
    QString daysSummary;     // its sentence

    QStringList headers;      // of the gods table: "God", "All quizzes", one per quiz type
    std::vector<GodRow> gods; // gods of today's pools with an answer, weakest first
};

struct ProgressInputs {
    std::function<QString(int quizType)> caption;
    std::function<std::vector<PoolGod>(int quizType)> pool;
    Seconds now = 0;
    int weeks = 8;         // of the per-day chart
    int forecastDays = 14; // of the forecast
    FsrsParameters parameters = DefaultFsrsParameters();
};

// figures and answers as the record gave them; readError: why it could not give its answers.
ProgressModel MakeProgressModel(const ProgressFigures& figures,
                                const std::vector<RecordedAnswer>& answers,
                                const std::optional<QString>& readError,
                                const ProgressInputs& inputs);

// The order of the gods table's cells, weakest first: asked cards by predicted recall, then new
// cards, then gods the quiz type does not ask today.
bool WeakerCell(const CardCell& a, const CardCell& b);

// The same read from the record at inputs.now: its answers, and its figures over the weeks up to
// that day.
ProgressModel ReadProgressModel(ProgressRecord& record, const ProgressInputs& inputs);

// The sentence for the screen reader over the types' counts.
QString KnownSentence(const std::vector<TypeStates>& types, bool anyAnswer);
// How long until a card falls due, as a cell says it: "due now", "due later today", "due
// tomorrow", "due in 3 days" (counted in the player's local days).
QString DueText(Seconds due, Seconds now);
