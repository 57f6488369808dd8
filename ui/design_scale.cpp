#include "design_scale.h"

#include <QFontDatabase>
#include <QFontMetrics>

void SetDesignFont(QWidget* widget, int designPixels) {
    QFont font = widget->font();
    font.setPointSizeF(DesignPoints(designPixels));
    widget->setFont(font);
}

QFont FixedDesignFont(int designPixels, const QString& widest, int width) {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(DesignPoints(designPixels));
    if (widest.isEmpty() || width <= 0)
        return font;
    for (double points = font.pointSizeF(); points > 6.0; points -= 0.2) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(widest) <= width)
            break;
    }
    return font;
}

void SetFormFrame(QWidget* form) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
}
