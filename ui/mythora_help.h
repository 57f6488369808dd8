#pragma once

#include <QWidget>

namespace Ui {
class TfHelp;
}

// The help window: the program's user documentation, shown and hidden from the Help menu.
class TfHelp : public QWidget {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    Ui::TfHelp* ui;

  private:
    void btCloseClick();
};

extern TfHelp* fHelp;
