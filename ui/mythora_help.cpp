#include "mythora_help.h"

#include "design_scale.h"
#include "on_screen.h"
#include "ui_mythora_help.h"

#include <QFile>
#include <QScrollBar>
#include <QShortcut>

#include <utility>

TfHelp::TfHelp(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Greek and Roman gods"));
    SetFormFrame(this);
    // Closing the help window must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetDesignFont(this, 18);
    // Qt's form compiler sets only a top-level form's size, and the form is made later.
    move(DesignToLogical(303), DesignToLogical(143));
    resize(DesignToLogical(1006), DesignToLogical(603));
    // On a screen too small for the form the window shrinks onto it, and its controls keep to
    // its edges.
    new TOnScreen(this);
}

TfHelp::~TfHelp() {
    delete ui;
}

void TfHelp::setVisible(bool visible) {
    if (visible && !ui)
        MakeForm();
    QWidget::setVisible(visible);
}

void TfHelp::MakeForm() {
    ui = new Ui::TfHelp;
    const QSize size = this->size();
    ui->setupUi(this);
    resize(size);
    SetDesignFont(ui->Label1, 18);
    ui->Label1->adjustSize();
    ui->Memo1->setFont(FixedDesignFont(17));

    QFile text(QStringLiteral(":/help.txt"));
    if (text.open(QIODevice::ReadOnly)) {
        QString help = QString::fromUtf8(text.readAll());
        if (help.endsWith(QLatin1Char('\n')))
            help.chop(1);
        ui->Memo1->setPlainText(help);
    }
    connect(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TfHelp::btCloseClick);
    KeepToEdges();

    ui->Memo1->setAccessibleName(QStringLiteral("Help text"));
    // Outside a dialog a push button ignores Return unless told otherwise.
    ui->btClose->setAutoDefault(true);
    // The help text takes no focus, so the keys that scroll it work from anywhere in the window.
    const std::pair<QKeySequence, QAbstractSlider::SliderAction> scrollKeys[] = {
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    for (const auto& [keys, action] : scrollKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, action = action] { ui->Memo1->verticalScrollBar()->triggerAction(action); });
}

void TfHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (ui)
        KeepToEdges();
}

// The form's margins around the text and beside the button, at whatever size the window has:
// at the form's size these are the form's places.
void TfHelp::KeepToEdges() {
    const QSize form(DesignToLogical(1006), DesignToLogical(603));
    const QRect memo(DesignToLogical(9), DesignToLogical(48), DesignToLogical(988),
                     DesignToLogical(505));
    const QPoint close(DesignToLogical(903), DesignToLogical(568));
    const QSize grown = size() - form;
    ui->Memo1->setGeometry(QRect(memo.topLeft(), memo.size() + grown));
    ui->btClose->move(close + QPoint(grown.width(), grown.height()));
}

void TfHelp::btCloseClick() {
    close();
}
