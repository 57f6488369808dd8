#include "design_scale.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <vector>

void SetDesignFont(QWidget* widget, int designPixels) {
    QFont font = widget->font();
    font.setPointSizeF(DesignPoints(designPixels));
    widget->setFont(font);
}

// Monospaced faces in the order they are preferred: the design's own, then the narrow ones that
// fit its widths at its size (Inconsolata, Debian's fonts-inconsolata), then the common wide
// ones, which fit only when made smaller.
const QStringList& FixedFaces() {
    static const QStringList faces{QStringLiteral("Consolas"), QStringLiteral("Inconsolata"),
                                   QStringLiteral("DejaVu Sans Mono"),
                                   QStringLiteral("Liberation Mono")};
    return faces;
}

QFont FixedDesignFont(int designPixels, const QString& widest, int width) {
    const auto sized = [&](QFont font) {
        font.setPointSizeF(DesignPoints(designPixels));
        font.setStyleHint(QFont::TypeWriter);
        return font;
    };
    const auto fits = [&](const QFont& font) {
        return widest.isEmpty() || width <= 0 ||
               QFontMetrics(font).horizontalAdvance(widest) <= width;
    };
    const QStringList installed = QFontDatabase::families();
    std::vector<QFont> candidates;
    for (const QString& face : FixedFaces())
        if (installed.contains(face))
            candidates.push_back(sized(QFont(face)));
    candidates.push_back(sized(QFontDatabase::systemFont(QFontDatabase::FixedFont)));
    for (const QFont& font : candidates)
        if (fits(font))
            return font;
    // No face fits at the design size: the preferred one, made smaller until it does.
    QFont font = candidates.front();
    for (double points = font.pointSizeF(); points > 6.0 && !fits(font); points -= 0.2)
        font.setPointSizeF(points - 0.2);
    return font;
}

void SetFormFrame(QWidget* form) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
}
