#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QMainWindow;
class QWidget;
class TAnswerBox;
class TQuestionLabel;

// The six answer boxes in two rows of three columns. While every caption fits its column on one
// line, the boxes stand where the form puts them and the window keeps its size. A longer caption
// pushes the columns after it apart, and the controls to the right of and below the boxes move on
// as the window grows, never wider than its screen; where the screen's width is not enough, the
// columns share the width there is, the long captions wrap (TAnswerBox) and their rows grow
// taller, the window with them. When the captions fit again, the window goes back to the size the
// player last gave it, or the form's: one long symbol must not leave a huge window behind, nor
// undo a size the player chose.
// The question above them wraps within the room left of the evaluation grid (TQuestionLabel); a
// question taller than the form's line moves the answer controls and everything below them down.
// While a quiz runs the grid holds the room its longest question and caption need, so that the
// window, the columns and the buttons stay where they are from one question to the next.
class TAnswerGrid : public QObject {
  public:
    // How a control outside the boxes keeps clear of the room they take. BelowQuestion: a
    // control on the boxes' first row, which moves down only with the question.
    enum class Follows { Right, Down, RightAndDown, Centre, BelowQuestion };
    struct Follower {
        QWidget* control;
        Follows follows;
    };

    // boxes: as they stand in the form, the first row before the second. beside: the control to
    // the right of the boxes, which they keep clear of.
    TAnswerGrid(QMainWindow* window, TQuestionLabel* question,
                const std::array<TAnswerBox*, 6>& boxes, QWidget* beside,
                const std::vector<Follower>& followers);

    // After the question or the captions changed, or which boxes show.
    void LayOut();
    // From a quiz's start to its end: room for every question and caption it can show. Release
    // gives back what the texts shown then do not need.
    void Hold(const QStringList& questions, const QStringList& captions);
    void Release();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<int, 3> Shared(const std::array<int, 3>& need, int room) const;
    int WidestWindow() const;
    void ResizeWindow(QSize size);
    int HeldBoxHeight(int width);
    int HeldQuestionHeight(int width);

    // The texts a running quiz can show, and what they need, worked out once per width.
    struct Held {
        QStringList questions;
        QStringList captions;
        std::vector<QSize> oneLine; // of each caption
        int widest = 0;
        std::pair<int, int> boxHeight{-1, 0};      // at a width
        std::pair<int, int> questionHeight{-1, 0}; // at a width
        bool sized = false;                        // the window, for the quiz
    };

    QMainWindow* window_;
    TQuestionLabel* question_;
    QPoint questionPlace_;
    int questionLine_; // the height of a one-line question
    std::array<TAnswerBox*, 6> boxes_;
    std::array<int, 3> columns_{}; // the form's lefts
    std::array<int, 2> rows_{};    // the form's tops
    int lineHeight_;               // of a box with a one-line caption
    int chrome_;                   // the menu bar's height, above the form
    int rightLimit_;
    std::vector<std::pair<Follower, QPoint>> followers_; // with the form's positions
    QSize formSize_;
    // The window's size as the player last left it, and as this grid last asked for it.
    QSize chosenSize_;
    QSize askedSize_;
    std::optional<Held> held_;
};
