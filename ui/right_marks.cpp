#include "right_marks.h"

#include "design_scale.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

TRightMarks::TRightMarks(QWidget* form) : QObject(form), form_(form) {
    form->installEventFilter(this);
}

void TRightMarks::Mark(const std::vector<QWidget*>& controls) {
    marked_.assign(controls.begin(), controls.end());
    form_->update();
}

void TRightMarks::Clear() {
    if (marked_.empty())
        return;
    marked_.clear();
    form_->update();
}

// The form paints before its controls, which cover the inside of each frame.
bool TRightMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_ || event->type() != QEvent::Paint || marked_.empty())
        return false;
    QPainter painter(form_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = DesignToLogical(3);
    painter.setPen(QPen(Colour(), pen));
    painter.setBrush(Qt::NoBrush);
    const qreal away = DesignToLogical(3) + pen / 2;
    for (const QPointer<QWidget>& control : marked_)
        if (control && control->isVisible())
            painter.drawRoundedRect(QRectF(control->geometry()).adjusted(-away, -away, away, away),
                                    pen, pen);
    return false;
}
