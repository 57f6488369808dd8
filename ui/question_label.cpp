#include "question_label.h"

#include "wrapped_text.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

// As a plain-text QLabel measures itself.
QSize TQuestionLabel::OneLine(const QString& question) const {
    const QMargins margins = contentsMargins();
    return fontMetrics()
               .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, question)
               .size() +
           QSize(margins.left() + margins.right() + 2 * margin(),
                 margins.top() + margins.bottom() + 2 * margin());
}

QSize TQuestionLabel::SizeFor(const QString& question, int width) const {
    const QSize oneLine = OneLine(question);
    if (oneLine.width() <= width)
        return oneLine;
    const QFontMetrics metrics = fontMetrics();
    const auto lines =
        static_cast<int>(WrappedLines(question, font(), width, layoutDirection()).size());
    return {width, oneLine.height() + (std::max(lines, 1) - 1) * metrics.lineSpacing()};
}

void TQuestionLabel::Fit(int width) {
    resize(SizeFor(text(), width));
}

bool TQuestionLabel::Wrapped() const {
    return width() < OneLine(text()).width();
}

void TQuestionLabel::paintEvent(QPaintEvent* event) {
    if (!Wrapped()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics = fontMetrics();
    const QStringList lines = WrappedLines(text(), font(), room.width(), layoutDirection());
    const int alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop);
    for (qsizetype i = 0; i < lines.size(); ++i)
        style()->drawItemText(&painter,
                              QRect(room.left(),
                                    room.top() + static_cast<int>(i) * metrics.lineSpacing(),
                                    room.width(), metrics.height()),
                              alignment, palette(), isEnabled(), lines[i], foregroundRole());
}
