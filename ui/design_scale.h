#pragma once

#include <QFont>
#include <QWidget>

// The forms are designed at 120 pixels per inch; Qt's logical pixel is 1/96 inch.
inline constexpr double kDesignToLogical = 96.0 / 120.0;

inline int DesignToLogical(int designPixels) {
    return static_cast<int>(designPixels * kDesignToLogical + 0.5);
}

// A font whose characters are designPixels high at the design density (18 pixels: 10.8 pt).
inline double DesignPoints(int designPixels) {
    return designPixels * 72.0 / 120.0;
}

void SetDesignFont(QWidget* widget, int designPixels);
// A monospaced font for aligned figures, designPixels high: the first of Consolas, Inconsolata,
// DejaVu Sans Mono, Liberation Mono and the system's fixed font that is installed and in which
// widest fits in width logical pixels; when none fits, the first installed, made smaller.
QFont FixedDesignFont(int designPixels, const QString& widest = {}, int width = 0);
// Title bar with system menu, minimize and close, no maximize.
void SetFormFrame(QWidget* form);
