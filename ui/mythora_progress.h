#pragma once

#include "card_memory.h"
#include "record_module.h"

#include <QDialog>
#include <QModelIndex>

#include <functional>
#include <vector>

class ProgressRecord;
class ProgressSortModel;
class ProgressTableModel;
struct ProgressModel;

namespace Ui {
class TfProgress;
}

// "Your progress": the player's record read back as the memory of the facts (progress_model.h
// gives every figure and sentence; this window only draws them). The totals and one sentence of
// what is known and due; per quiz type its known, due and new cards as a stacked bar; the cards
// falling due on each of the next days; the share of right answers per day, with a legend of its
// own so that no name is cut; the gods weakest first (progress_table.h); and "Forget my
// progress", which deletes the record after asking. Everything but the buttons scrolls, and the
// window never outgrows the screen. The figures are read when the window opens, which is modal,
// so no answer comes in while it shows.
class TfProgress : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWeeks = 8;
    static constexpr int kForecastDays = 14;

    // caption gives a quiz type's name as the Quiz menu shows it, pool its pool today, now the
    // clock, parameters the memory model's; show shows a box.
    TfProgress(ProgressRecord& store, std::function<QString(int quizType)> caption,
               std::function<std::vector<PoolGod>(int quizType)> pool, std::function<Seconds()> now,
               std::function<FsrsParameters()> parameters, RecordModule::ShowBox show,
               QWidget* parent = nullptr);
    ~TfProgress() override;

  signals:
    // The record has been forgotten.
    void Forgotten();

  private:
    void ShowFigures();
    void ShowStates(const ProgressModel& model);
    void ShowForecast(const ProgressModel& model);
    void ShowChart(const ProgressModel& model);
    void btForgetClick();
    void tvGodsActivated(const QModelIndex& index);

    Ui::TfProgress* ui;
    ProgressRecord& store_;
    std::function<QString(int)> caption_;
    std::function<std::vector<PoolGod>(int)> pool_;
    std::function<Seconds()> now_;
    std::function<FsrsParameters()> parameters_;
    RecordModule::ShowBox show_;
    ProgressTableModel* model_;
    ProgressSortModel* sorted_;
};
