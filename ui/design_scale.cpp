#include "design_scale.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <map>
#include <tuple>

namespace {

// Monospaced faces in the order they are preferred: the design's own, then the narrow ones that
// fit its widths at its size (Inconsolata, Debian's fonts-inconsolata), then the common wide
// ones, which fit only when made smaller.
const QStringList& FixedFaces() {
    static const QStringList faces{QStringLiteral("Consolas"), QStringLiteral("Inconsolata"),
                                   QStringLiteral("DejaVu Sans Mono"),
                                   QStringLiteral("Liberation Mono")};
    return faces;
}

QFont ChooseFixedFont(int designPixels, const QString& widest, int width) {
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
    QFont preferred;
    bool found = false;
    for (const QString& face : FixedFaces()) {
        if (!installed.contains(face))
            continue;
        const QFont font = sized(QFont(face));
        if (fits(font))
            return font;
        if (!found)
            preferred = font;
        found = true;
    }
    const QFont system = sized(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (fits(system))
        return system;
    // No face fits at the design size: the preferred one, made smaller until it does.
    QFont font = found ? preferred : system;
    for (double points = font.pointSizeF(); points > 6.0 && !fits(font); points -= 0.2)
        font.setPointSizeF(points - 0.2);
    return font;
}

} // namespace

void SetDesignFont(QWidget* widget, int designPixels) {
    QFont font = widget->font();
    font.setPointSizeF(DesignPoints(designPixels));
    widget->setFont(font);
}

QFont FixedDesignFont(int designPixels, const QString& widest, int width) {
    // Both windows ask at start, and the answer cannot change while the program runs.
    static std::map<std::tuple<int, QString, int>, QFont> chosen;
    const auto key = std::make_tuple(designPixels, widest, width);
    if (const auto found = chosen.find(key); found != chosen.end())
        return found->second;
    return chosen[key] = ChooseFixedFont(designPixels, widest, width);
}

void SetFormFrame(QWidget* form) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
}
