#include "state_bar.h"

#include <QPainter>

#include <algorithm>

// From Okabe and Ito's palette for colour-blind readers ("Color Universal Design", 2008).
const QColor StateBar::kKnown(0x00, 0x9E, 0x73);
const QColor StateBar::kDue(0xD5, 0x5E, 0x00);
const QColor StateBar::kNew(0xBB, 0xBB, 0xBB);

StateBar::StateBar(StateCounts counts, int longestPool, QWidget* parent)
    : QWidget(parent), counts_(counts), longestPool_(std::max(1, longestPool)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StateBar::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40, fontMetrics().height()};
}

QSize StateBar::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10, fontMetrics().height()};
}

void StateBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF room = QRectF(rect()).adjusted(0, height() / 6.0, 0, -height() / 6.0);
    const double perCard = room.width() / longestPool_;
    double x = room.left();
    for (const auto& [count, colour] :
         {std::pair{counts_.known, kKnown}, std::pair{counts_.due, kDue},
          std::pair{counts_.fresh, kNew}}) {
        const QRectF part(x, room.top(), perCard * count, room.height());
        painter.fillRect(part, colour);
        x = part.right();
    }
    // The pool's end, so that a pool of new cards alone reads as a bar on any background.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(QRectF(room.left(), room.top(), x - room.left(), room.height())
                         .adjusted(0.5, 0.5, -0.5, -0.5));
}
