#pragma once

// What a reader expects of wrapped text, worked out word by word, for tests that check that a
// caption or a question is shown whole.

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// How many lines text takes at width when broken at blanks, and inside a word only where the
// word alone is wider: the rule a reader expects of a wrapped caption, worked out word by word.
inline int LinesNeeded(const QFontMetricsF& metrics, const QString& text, qreal width) {
    const qsizetype indent = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        words[0].prepend(QString(indent, QLatin1Char(' ')));
    int lines = 1;
    QString line;
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            ++lines;
        while (metrics.horizontalAdvance(word) > width) {
            qsizetype fits = 1;
            while (metrics.horizontalAdvance(word.left(fits + 1)) <= width)
                ++fits;
            word.remove(0, fits);
            ++lines;
        }
        line = word;
    }
    return lines;
}
