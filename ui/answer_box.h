#pragma once

#include <QCheckBox>
#include <QStringList>

// A check box whose caption wraps onto further lines when the box is given less width than the
// caption needs on one line: at blanks, and inside a word only where the word alone is wider than
// the box. The wrapping lives in the painting and the height alone. text() stays the caption as
// it was set, so the accessible name that a screen reader speaks, the answer read back and every
// test that compares captions get it as one line, with no display breaks to strip first; inserting
// line breaks into the caption would have to be undone in every one of those places. A box at
// least as wide as its caption (sizeHint, which stays QCheckBox's one line) is QCheckBox as it is.
class TAnswerBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // What this box would need with another caption: on one line, and at width. The answer grid
    // asks for every caption a quiz can show before it shows them.
    QSize OneLineSize(const QString& caption) const;
    int HeightFor(const QString& caption, int width) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    bool Wrapped() const;
    int DecorationWidth() const;
    QStringList Lines(int textWidth) const;
    int TextHeight(int lines) const;
    int HeightFor(const QString& caption, QSize oneLine, int width) const;
};
