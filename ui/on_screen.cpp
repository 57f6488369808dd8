#include "on_screen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize LargestClientSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize frame = window.frameGeometry().size() - window.size();
    return screen->availableGeometry().size() - frame;
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window.size().boundedTo(LargestClientSize(window));
    if (size != window.size())
        window.resize(size);
    const QRect frame = window.frameGeometry();
    QPoint place = frame.topLeft();
    place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - frame.width())));
    place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - frame.height())));
    if (place != frame.topLeft())
        window.move(place);
}

TOnScreen::TOnScreen(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool TOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Show) {
        KeepOnScreen(*window_);
        // The window manager frames the window and places it after it shows.
        movesToWatch_ = 2;
    } else if (event->type() == QEvent::Move && movesToWatch_ > 0) {
        --movesToWatch_;
        KeepOnScreen(*window_);
    }
    return false;
}
