#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

// After a wrong answer, the controls that hold the right one wear a bold frame, drawn on the form
// around them until the next question. Drawn behind the controls, in the gap the form leaves
// around each, the mark changes neither their sizes nor their places nor what a screen reader
// reads of them; a frame is a shape, seen without telling colours apart, in a green that stands
// out from a light and from a dark window (3.0 : 1 and 4.6 : 1).
class TRightMarks : public QObject {
  public:
    explicit TRightMarks(QWidget* form);

    void Mark(const std::vector<QWidget*>& controls);
    void Clear();

    static QColor Colour() { return {0, 160, 60}; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* form_;
    std::vector<QPointer<QWidget>> marked_;
};
