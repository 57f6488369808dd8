#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// The largest client area a top-level window may have: its screen's available area less the
// window's frame; unbounded for a window on no screen.
QSize LargestClientSize(const QWidget& window);

// Keeps a top-level window wholly within its screen's available area: made no larger than that,
// and moved onto it where its place would put a part of it off. A window that fits where it
// stands stays there, so the forms' places hold on a screen large enough for them.
void KeepOnScreen(QWidget& window);

// Keeps its window on the screen each time the window shows, and again once the window manager
// has framed it (the frame's size is known only then).
class TOnScreen : public QObject {
  public:
    explicit TOnScreen(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    int movesToWatch_ = 0;
};
