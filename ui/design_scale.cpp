#include "design_scale.h"

#include <QFontDatabase>

void SetDesignFont(QWidget* widget, int designPixels) {
    QFont font = widget->font();
    font.setPointSizeF(DesignPoints(designPixels));
    widget->setFont(font);
}

QFont FixedDesignFont(int designPixels) {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(DesignPoints(designPixels));
    return font;
}

void SetFormFrame(QWidget* form) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
}
