#include "spoken.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace {

class NoticeBar : public QWidget {
  public:
    using QWidget::QWidget;
};
class NoticeText : public QWidget {
  public:
    using QWidget::QWidget;
};

QAccessibleInterface* NoticeInterfaces(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<NoticeBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* notice = dynamic_cast<NoticeText*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

// Of no size, so the window looks as it did.
template <class T> T* NoSizeChild(QWidget* parent) {
    auto* widget = new T(parent);
    widget->setGeometry(0, 0, 0, 0);
    return widget;
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// A button as Orca says it when it takes the focus.
QString ButtonSpoken(QAbstractButton* button, const QString& name) {
    if (qobject_cast<QCheckBox*>(button))
        return QStringLiteral("%1 check box %2")
            .arg(name,
                 button->isChecked() ? QStringLiteral("checked") : QStringLiteral("not checked"));
    if (qobject_cast<QRadioButton*>(button))
        return QStringLiteral("%1 radio button %2")
            .arg(name,
                 button->isChecked() ? QStringLiteral("selected") : QStringLiteral("not selected"));
    return QStringLiteral("%1 push button").arg(name);
}

bool TakesFocus(const QWidget* widget) {
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

SpokenNotices::SpokenNotices(QWidget* window, std::vector<QWidget*> answers)
    : QObject(window), window_(window), answers_(std::move(answers)) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeInterfaces);
        return true;
    }();
    (void)installed;
    auto* bar = NoSizeChild<NoticeBar>(window);
    bar->setObjectName(QStringLiteral("spokenBar"));
    notice_ = NoSizeChild<NoticeText>(bar);
    notice_->setObjectName(QStringLiteral("spokenNotice"));
    notice_->hide();
    window->installEventFilter(this);
    for (QWidget* control : answers_)
        if (auto* list = qobject_cast<QComboBox*>(control))
            // Orca 43 says nothing when the arrow keys change the item of a closed list.
            connect(list, &QComboBox::activated, this, [this, list] {
                if (!list->view()->isVisible())
                    Say(list->currentText(), {});
            });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusTo(now); });
}

void SpokenNotices::QuestionAsked(const QString& question) {
    QWidget* first = FirstAnswer();
    if (first && first != window_->focusWidget()) {
        // The reader speaks the control as it takes the focus, after the question.
        Say(question, {});
        first->setFocus(Qt::OtherFocusReason);
        return;
    }
    Say(question, {NewCaptionOfFocus()});
}

void SpokenNotices::AnswerJudged(const QString& verdict, const QString& more) {
    Say(verdict, {more, NewCaptionOfFocus()});
}

void SpokenNotices::QuizChosen(const QString& title, const QString& question) {
    Say(title, {question, NewCaptionOfFocus()});
}

void SpokenNotices::Say(const QString& text, QStringList more) {
    more.removeAll(QString());
    // The reader speaks a notice only as it starts showing, so each is shown afresh.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->setAccessibleDescription(more.join(QLatin1Char(' ')));
    if (window_->isVisible())
        notice_->show();
    else
        unheard_ = true;
}

void SpokenNotices::FocusTo(QWidget* now) {
    heardFocus_ = qobject_cast<QAbstractButton*>(now) && now->window() == window_ ? now : nullptr;
    heardName_.reset();
    // The reader fetches the name when it gets to the focus event, which is after the window has
    // done what it is doing now: a caption changed until then is heard with the focus.
    QTimer::singleShot(0, this, [this, focus = QPointer<QWidget>(now)] {
        if (focus && focus == heardFocus_)
            heardName_ = AccessibleName(focus);
    });
}

QString SpokenNotices::NewCaptionOfFocus() {
    auto* button = qobject_cast<QAbstractButton*>(heardFocus_.data());
    if (!button || button != window_->focusWidget() || !heardName_)
        return {};
    const QString name = AccessibleName(button);
    if (name == *heardName_)
        return {};
    heardName_ = name;
    return ButtonSpoken(button, name);
}

bool SpokenNotices::eventFilter(QObject* watched, QEvent* event) {
    // A notice given while the window was hidden (the quiz chosen at start) is said once the
    // window is active, after the reader has said the window and its focus.
    if (watched == window_ && event->type() == QEvent::WindowActivate && unheard_) {
        unheard_ = false;
        QTimer::singleShot(0, notice_, &QWidget::show);
    }
    return false;
}

QWidget* SpokenNotices::FirstAnswer() const {
    for (QWidget* control : answers_) {
        if (!TakesFocus(control))
            continue;
        // Tab enters a group of radio buttons at its checked one.
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio && !radio->isChecked())
            for (QWidget* other : answers_)
                if (auto* checked = qobject_cast<QRadioButton*>(other);
                    checked && checked->isChecked() && checked->parent() == radio->parent() &&
                    TakesFocus(checked))
                    return checked;
        return control;
    }
    return nullptr;
}
