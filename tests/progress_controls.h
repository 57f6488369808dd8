#pragma once

// The progress window's controls, as tests reach them: the window is the record module's, so it
// is found by its object name, and its controls by theirs.

#include "window_controls.h"

#include <QDialog>
#include <QTableView>
#include <QtCharts/QChartView>

struct ProgressControls {
    explicit ProgressControls(const QDialog& progress)
        : laTotals(Found<QLabel>(progress, "laTotals")),
          laMemory(Found<QLabel>(progress, "laMemory")),
          laSummary(Found<QLabel>(progress, "laSummary")),
          chProgress(Found<QChartView>(progress, "chProgress")),
          tvGods(Found<QTableView>(progress, "tvGods")),
          btForget(Found<QPushButton>(progress, "btForget")),
          btClose(Found<QPushButton>(progress, "btClose")) {}

    QLabel* laTotals;
    QLabel* laMemory;
    QLabel* laSummary;
    QChartView* chProgress;
    QTableView* tvGods;
    QPushButton* btForget;
    QPushButton* btClose;
};

// The progress window that "Your progress" opened over the main window, or null.
inline QDialog* ProgressWindow(const TfMythora& window) {
    return window.findChild<QDialog*>(QStringLiteral("TfProgress"));
}
