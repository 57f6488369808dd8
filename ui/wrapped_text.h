#pragma once

#include <QFont>
#include <QStringList>

// text broken into lines no wider than width in font: at blanks, and inside a word only where the
// word alone is wider than the line. The answer boxes and the question label wrap alike.
QStringList WrappedLines(const QString& text, const QFont& font, int width,
                         Qt::LayoutDirection direction = Qt::LeftToRight);
