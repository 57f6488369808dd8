#include "answer_box.h"

#include "wrapped_text.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// The caption as QCheckBox shows it: "&&" is one "&", and a lone "&" only marks a shortcut.
QString WithoutMnemonics(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

} // namespace

bool TAnswerBox::Wrapped() const {
    return width() < sizeHint().width();
}

// Indicator, spacing and margins: what the style adds to a caption to make the box.
int TAnswerBox::DecorationWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, fontMetrics().height()), this)
        .width();
}

QStringList TAnswerBox::Lines(int textWidth) const {
    return WrappedLines(WithoutMnemonics(text()), font(), textWidth, layoutDirection());
}

int TAnswerBox::TextHeight(int lines) const {
    const QFontMetrics metrics = fontMetrics();
    return metrics.height() + (std::max(lines, 1) - 1) * metrics.lineSpacing();
}

int TAnswerBox::heightForWidth(int width) const {
    return HeightFor(text(), sizeHint(), width);
}

// As QCheckBox sizes itself to its caption.
QSize TAnswerBox::OneLineSize(const QString& caption) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption;
    const QSize text =
        style()->itemTextRect(fontMetrics(), QRect(), Qt::TextShowMnemonic, false, caption).size();
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, this);
}

int TAnswerBox::HeightFor(const QString& caption, int width) const {
    return HeightFor(caption, OneLineSize(caption), width);
}

int TAnswerBox::HeightFor(const QString& caption, QSize oneLine, int width) const {
    if (width >= oneLine.width())
        return oneLine.height();
    const int textWidth = width - DecorationWidth();
    QStyleOptionButton option;
    initStyleOption(&option);
    const int lines = static_cast<int>(
        WrappedLines(WithoutMnemonics(caption), font(), textWidth, layoutDirection()).size());
    const QSize text(textWidth, TextHeight(lines));
    return std::max(oneLine.height(),
                    style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, this).height());
}

// The style draws the indicator and each line, in the palette's colours, as it draws QCheckBox:
// the indicator beside the first line, the lines one under another.
void TAnswerBox::paintEvent(QPaintEvent* event) {
    if (!Wrapped()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QStringList lines = Lines(width() - DecorationWidth());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int top =
        contents.top() + (contents.height() - TextHeight(static_cast<int>(lines.size()))) / 2;

    QStyleOptionButton indicator = option;
    const int oneLine = sizeHint().height();
    indicator.rect = QRect(option.rect.left(), top - (oneLine - metrics.height()) / 2,
                           option.rect.width(), oneLine);
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &indicator, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const int alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop);
    QRect textRect;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect lineRect(contents.left(), top + static_cast<int>(i) * metrics.lineSpacing(),
                             contents.width(), metrics.height());
        painter.drawItemText(lineRect, alignment, option.palette, isEnabled(), lines[i],
                             QPalette::WindowText);
        textRect |= style()->itemTextRect(metrics, lineRect, alignment, isEnabled(), lines[i]);
    }
    if (option.state & QStyle::State_HasFocus) {
        // Around the text, with the margin that Qt's common style gives a one-line caption.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = textRect.adjusted(-3, -2, 3, 2).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// QCheckBox takes a click only on the indicator and a one-line band of text in the box's middle.
bool TAnswerBox::hitButton(const QPoint& pos) const {
    return Wrapped() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}
