#pragma once

#include "catalogue_text.h"
#include "god.h"

#include <QWidget>

class GodsFilterProxy;
class GodsTableModel;
class SpokenNotices;

namespace Ui {
class TfGlance;
}

// Gods at a glance: the whole catalogue as a table to study between quizzes, a god a row, with
// a filter line above it. The table reads the catalogue the main window loaded, through a model
// made once with the window (gods_table_model.h); typing in the filter and clicking a header
// change only which rows the proxy shows and in which order.
class TfGlance : public QWidget {
    Q_OBJECT

  public:
    // gods: the catalogue the main window loaded, read once as the window is made.
    TfGlance(const TGods& gods, const CatalogueText& encoding, QWidget* parent = nullptr);
    ~TfGlance() override;

    // Shows the window in front, or brings it there, with the focus in the filter line.
    void Open();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SizeToContents();
    void FitColumns();
    void FitRowsInView();
    void ShowMatches();
    bool EnterTable();
    void edFilterChange(const QString& text);
    void btCloseClick();

    Ui::TfGlance* ui;
    GodsTableModel* model_;
    GodsFilterProxy* proxy_;
    SpokenNotices* spoken_;
    bool noMatch_ = false;
    bool fitting_ = false;
    int column_ = 0; // of the table's current cell, or of the last one
};
