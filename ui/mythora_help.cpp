#include "mythora_help.h"

#include "design_scale.h"
#include "ui_mythora_help.h"

#include <QFile>

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(new Ui::TfHelp) {
    ui->setupUi(this);
    SetFormFrame(this);
    // Closing the help window must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetDesignFont(this, 18);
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
}

TfHelp::~TfHelp() {
    delete ui;
}

void TfHelp::btCloseClick() {
    close();
}
