#pragma once

#include <QWidget>

namespace Ui {
class TfHelp;
}

// The help window: the program's user documentation, shown and hidden from the Help menu. The
// window exists from the start; its controls and text are made the first time it shows, so that
// a player who never opens it does not wait for them at start.
class TfHelp : public QWidget {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    void setVisible(bool visible) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void MakeForm();
    void KeepToEdges();
    void btCloseClick();

    Ui::TfHelp* ui = nullptr;
};
