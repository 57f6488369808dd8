#pragma once

#include <QFont>
#include <QWidget>

// The forms are designed at 120 pixels per inch; Qt's logical pixel is 1/96 inch.
inline constexpr double kDesignToLogical = 96.0 / 120.0;

// A font whose characters are designPixels high at the design density (18 pixels: 10.8 pt).
inline double DesignPoints(int designPixels) {
    return designPixels * 72.0 / 120.0;
}

void SetDesignFont(QWidget* widget, int designPixels);
// A monospaced font for aligned figures: Consolas where installed, else the system's fixed font,
// made smaller where needed so that widest fits in width logical pixels (other fixed fonts
// run wider than Consolas).
QFont FixedDesignFont(int designPixels, const QString& widest = {}, int width = 0);
// Title bar with system menu, minimize and close, no maximize.
void SetFormFrame(QWidget* form);
