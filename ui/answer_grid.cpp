#include "answer_grid.h"

#include "answer_box.h"
#include "design_scale.h"
#include "on_screen.h"
#include "question_label.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace {

// Between two columns, and between the boxes and the control beside them: the form's margin.
int Gap() {
    return DesignToLogical(10);
}

} // namespace

TAnswerGrid::TAnswerGrid(QMainWindow* window, TQuestionLabel* question,
                         const std::array<TAnswerBox*, 6>& boxes, QWidget* beside,
                         const std::vector<Follower>& followers)
    : QObject(window), window_(window), question_(question), questionPlace_(question->pos()),
      questionLine_(question->SizeFor(question->text(), INT_MAX).height()), boxes_(boxes),
      lineHeight_(boxes[0]->sizeHint().height()), chrome_(window->menuBar()->sizeHint().height()),
      rightLimit_(beside->x() - Gap()), formSize_(window->size()), chosenSize_(formSize_),
      askedSize_(formSize_) {
    for (int column = 0; column < 3; ++column)
        columns_[static_cast<std::size_t>(column)] = boxes[static_cast<std::size_t>(column)]->x();
    rows_ = {boxes[0]->y(), boxes[3]->y()};
    for (const Follower& follower : followers)
        followers_.emplace_back(follower, follower.control->pos());
    window->installEventFilter(this);
}

void TAnswerGrid::LayOut() {
    std::array<int, 3> need{};
    bool shown = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!boxes_[i]->isHidden()) {
            shown = true;
            need[i % 3] = std::max(need[i % 3], boxes_[i]->sizeHint().width());
        }
    // Any caption of the quiz may come to any box.
    if (held_)
        for (int& column : need)
            column = std::max(column, held_->widest);

    QPoint shift;
    std::array<int, 3> left = columns_;
    std::array<int, 3> width = need;
    if (shown) {
        // The form's columns, each moved right as far as a wider one before it needs.
        for (std::size_t c = 1; c < 3; ++c)
            left[c] = std::max(columns_[c], left[c - 1] + width[c - 1] + Gap());
        const int widest = rightLimit_ + std::max(0, WidestWindow() - formSize_.width());
        if (left[2] + width[2] > widest) {
            const int room = widest - columns_[0] - 2 * Gap();
            // Held, every column may have to show the longest caption: they share alike.
            width = held_ ? std::array<int, 3>{room / 3, room / 3, room / 3} : Shared(need, room);
            for (std::size_t c = 1; c < 3; ++c)
                left[c] = left[c - 1] + width[c - 1] + Gap();
        }
        shift.rx() = std::max(0, left[2] + width[2] - rightLimit_);
    }

    // The question wraps left of the evaluation grid, wherever that stands.
    const int questionWidth = rightLimit_ + shift.x() - questionPlace_.x();
    question_->move(questionPlace_);
    question_->Fit(questionWidth);
    int questionHeight = question_->height();
    if (held_)
        questionHeight = std::max(questionHeight, HeldQuestionHeight(questionWidth));
    const int below = std::max(0, questionHeight - questionLine_);
    shift.ry() = below;

    if (shown) {
        std::array<QSize, 6> sizes;
        std::array<int, 2> height{lineHeight_, lineHeight_};
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const int w = std::min(boxes_[i]->sizeHint().width(), width[i % 3]);
            sizes[i] = QSize(w, boxes_[i]->heightForWidth(w));
            if (!boxes_[i]->isHidden())
                height[i / 3] = std::max(height[i / 3], sizes[i].height());
        }
        if (held_) {
            const int tallest = HeldBoxHeight(*std::min_element(width.begin(), width.end()));
            height = {std::max(height[0], tallest), std::max(height[1], tallest)};
        }
        const int firstRow = rows_[0] + below;
        const int secondRow = rows_[1] + below + height[0] - lineHeight_;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            boxes_[i]->setGeometry(
                QRect(QPoint(left[i % 3], i < 3 ? firstRow : secondRow), sizes[i]));
        shift.ry() = secondRow + height[1] - lineHeight_ - rows_[1];
    }

    for (const auto& [follower, formPosition] : followers_) {
        QPoint moved = formPosition;
        switch (follower.follows) {
        case Follows::Right:
            moved.rx() += shift.x();
            break;
        case Follows::Down:
            moved.ry() += shift.y();
            break;
        case Follows::RightAndDown:
            moved += shift;
            break;
        case Follows::Centre:
            moved.rx() += shift.x() / 2;
            break;
        case Follows::BelowQuestion:
            moved.ry() += below;
            break;
        }
        follower.control->move(moved);
    }

    QSize size = chosenSize_;
    if (shift.x() > 0)
        size.setWidth(std::max(size.width(), formSize_.width() + shift.x()));
    if (shift.y() > 0)
        size.setHeight(std::max(size.height(), formSize_.height() + shift.y()));
    // Never larger than its screen, whatever the texts ask: the form then scrolls in the window.
    boxes_[0]->parentWidget()->setMinimumSize(formSize_.width() + shift.x(),
                                              formSize_.height() + shift.y() - chrome_);
    // A scroll bar takes room of its own, beside or under the form, where there is room for it.
    const QSize most = LargestClientSize(*window_);
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    const QSize content = formSize_ + QSize(shift.x(), shift.y());
    if (content.height() > most.height())
        size.setWidth(std::max(size.width(), content.width() + bar));
    if (content.width() > most.width())
        size.setHeight(std::max(size.height(), content.height() + bar));
    size = size.boundedTo(most);
    // Sized once for a quiz: a size the player gives it while the quiz runs stays.
    if (held_ && held_->sized)
        return;
    if (held_)
        held_->sized = true;
    if (size != window_->size())
        ResizeWindow(size);
}

void TAnswerGrid::Hold(const QStringList& questions, const QStringList& captions) {
    Held held{questions, captions, {}, 0, {-1, 0}, {-1, 0}, false};
    held.oneLine.reserve(static_cast<std::size_t>(captions.size()));
    for (const QString& caption : captions) {
        held.oneLine.push_back(boxes_[0]->OneLineSize(caption));
        held.widest = std::max(held.widest, held.oneLine.back().width());
    }
    held_ = std::move(held);
}

void TAnswerGrid::Release() {
    held_.reset();
    LayOut();
}

// The tallest any caption of the quiz makes a box of this width.
int TAnswerGrid::HeldBoxHeight(int width) {
    auto& [at, height] = held_->boxHeight;
    if (at != width) {
        at = width;
        height = lineHeight_;
        for (qsizetype i = 0; i < held_->captions.size(); ++i) {
            const QSize oneLine = held_->oneLine[static_cast<std::size_t>(i)];
            height = std::max(height, oneLine.width() <= width
                                          ? oneLine.height()
                                          : boxes_[0]->HeightFor(held_->captions[i], width));
        }
    }
    return height;
}

int TAnswerGrid::HeldQuestionHeight(int width) {
    auto& [at, height] = held_->questionHeight;
    if (at != width) {
        at = width;
        height = 0;
        for (const QString& question : held_->questions)
            height = std::max(height, question_->SizeFor(question, width).height());
    }
    return height;
}

// The widest the window may grow: its screen's width for programs, less the window's frame; or
// wider, where the player made it so.
int TAnswerGrid::WidestWindow() const {
    const QScreen* screen = window_->screen();
    const int frame = window_->frameGeometry().width() - window_->width();
    return std::max(chosenSize_.width(), screen ? screen->availableGeometry().width() - frame : 0);
}

void TAnswerGrid::ResizeWindow(QSize size) {
    const QSize before = window_->size();
    askedSize_ = size;
    window_->resize(size);
    const QScreen* screen = window_->screen();
    if (!window_->isVisible() || !screen)
        return;
    // A window that grew past its screen's edge moves back onto it, as far as it can.
    const QRect frame = window_->frameGeometry();
    const QRect room = screen->availableGeometry();
    QPoint back;
    if (size.width() > before.width() && frame.right() > room.right())
        back.rx() =
            -std::min(frame.right() - room.right(), std::max(0, frame.left() - room.left()));
    if (size.height() > before.height() && frame.bottom() > room.bottom())
        back.ry() =
            -std::min(frame.bottom() - room.bottom(), std::max(0, frame.top() - room.top()));
    if (!back.isNull())
        window_->move(window_->pos() + back);
}

// A size this grid did not ask for is the player's (or the window manager's on the player's
// behalf): the window keeps at least that from now on.
bool TAnswerGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (size != askedSize_)
            chosenSize_ = size;
    }
    return false;
}

// The room shared among the columns when the form's columns, moved apart, do not fit: the widths
// that make the two rows together lowest, tried in steps of a 32nd of the room and at what each
// column needs (so captions that fit side by side once packed to the left are not wrapped). A
// long caption so gets what its neighbours can spare, rather than an equal share that would make
// it a tall, narrow column beside two short ones. No column takes more than it needs, nor less
// than a quarter of the room (or what it needs, if less), so a caption of a few words is not
// broken up to give a very long one a little more; what is left goes to the columns that still
// wrap, the widest first.
std::array<int, 3> TAnswerGrid::Shared(const std::array<int, 3>& need, int room) const {
    constexpr int kSteps = 32;
    const int step = std::max(1, room / kSteps);
    const auto width = [&](std::size_t column, int steps) {
        return std::min(need[column], std::max(room / 4, steps * step));
    };
    // The heights of each column's two boxes at each number of steps.
    std::array<std::array<std::array<int, 2>, kSteps + 1>, 3> heights{};
    for (std::size_t column = 0; column < 3; ++column)
        for (int steps = 1; steps <= kSteps; ++steps)
            for (std::size_t row = 0; row < 2; ++row) {
                const TAnswerBox* box = boxes_[row * 3 + column];
                heights[column][static_cast<std::size_t>(steps)][row] =
                    box->isHidden() ? 0 : box->heightForWidth(width(column, steps));
            }
    // Of the sharings that make the rows equally low, the one that wraps the fewest lines: a
    // short caption is not wrapped only because its row is tall anyway.
    std::pair<int, int> lowest{INT_MAX, INT_MAX};
    std::array<int, 3> best{kSteps / 3, kSteps / 3, kSteps / 3};
    for (int first = 1; first <= kSteps; ++first)
        for (int second = 1; second <= kSteps; ++second)
            for (int third = 1; third <= kSteps; ++third) {
                const std::array<int, 3> steps{first, second, third};
                if (width(0, first) + width(1, second) + width(2, third) > room)
                    continue;
                std::pair<int, int> height{0, 0};
                for (std::size_t row = 0; row < 2; ++row) {
                    int tallest = 0;
                    for (std::size_t column = 0; column < 3; ++column) {
                        const int box =
                            heights[column][static_cast<std::size_t>(steps[column])][row];
                        tallest = std::max(tallest, box);
                        height.second += box;
                    }
                    height.first += tallest;
                }
                if (height < lowest) {
                    lowest = height;
                    best = steps;
                }
            }

    std::array<int, 3> widths{};
    for (std::size_t column = 0; column < 3; ++column)
        widths[column] = width(column, best[column]);
    std::array<std::size_t, 3> widestFirst{0, 1, 2};
    std::sort(widestFirst.begin(), widestFirst.end(),
              [&](std::size_t a, std::size_t b) { return need[a] > need[b]; });
    int left = room - widths[0] - widths[1] - widths[2];
    for (const std::size_t column : widestFirst) {
        const int more = std::max(0, std::min(left, need[column] - widths[column]));
        widths[column] += more;
        left -= more;
    }
    return widths;
}
