#pragma once

#include <QLabel>

// The question label. Where the question fits on one line in the room it is given, it is the
// form's label, as wide as its text; a longer one wraps within that room (at blanks, and inside a
// word only where the word alone is wider) and the label grows taller, never wider. text() stays
// the question as one line, as a screen reader reads it.
class TQuestionLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // The label's size with question as its text within width.
    QSize SizeFor(const QString& question, int width) const;
    // Sizes the label to its text within width.
    void Fit(int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize OneLine(const QString& question) const;
    bool Wrapped() const;
};
