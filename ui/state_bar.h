#pragma once

#include "card_memory.h"

#include <QWidget>

// One quiz type's cards as one bar: known, due and new side by side, each as long as its count,
// the whole as long as the pool against the longest pool shown. Colours that differ for
// colour-blind readers too; the figures stand beside it in words.
class StateBar : public QWidget {
  public:
    static const QColor kKnown;
    static const QColor kDue;
    static const QColor kNew;

    StateBar(StateCounts counts, int longestPool, QWidget* parent = nullptr);

    StateCounts Counts() const { return counts_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    StateCounts counts_;
    int longestPool_;
};
