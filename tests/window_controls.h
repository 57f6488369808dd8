#pragma once

// The windows' controls as tests and benchmarks reach them: by the object names their forms give
// them, so that nothing outside the window needs its generated form. And the one way to put an
// answer into the controls of the running quiz.

#include "gods_glance.h"
#include "mythora_help.h"
#include "mythora_main.h"
#include "quiz_answers.h"
#include "string_grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

// The object of type T named name under parent. A missing one stops the run with its name, where
// a null pointer would crash a later step without saying why.
template <class T> T* Found(const QObject& parent, std::string_view name) {
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    T* found = parent.findChild<T*>(objectName);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}

// The main window's controls, under the names of the form.
struct MainControls {
    explicit MainControls(const TfMythora& window)
        : centralWidget(Found<QWidget>(window, "centralWidget")),
          StaticText1(Found<QLabel>(window, "StaticText1")),
          laTitle(Found<QLabel>(window, "laTitle")),
          laQuestion(Found<QLabel>(window, "laQuestion")), Label1(Found<QLabel>(window, "Label1")),
          rbAnswer1(Found<QRadioButton>(window, "rbAnswer1")),
          rbAnswer2(Found<QRadioButton>(window, "rbAnswer2")),
          edName(Found<QLineEdit>(window, "edName")),
          cobNames(Found<QComboBox>(window, "cobNames")),
          cbAnswer1(Found<QCheckBox>(window, "cbAnswer1")),
          cbAnswer2(Found<QCheckBox>(window, "cbAnswer2")),
          cbAnswer3(Found<QCheckBox>(window, "cbAnswer3")),
          cbAnswer4(Found<QCheckBox>(window, "cbAnswer4")),
          cbAnswer5(Found<QCheckBox>(window, "cbAnswer5")),
          cbAnswer6(Found<QCheckBox>(window, "cbAnswer6")),
          edEval(Found<QLineEdit>(window, "edEval")), sgEval(Found<TStringGrid>(window, "sgEval")),
          btAction(Found<QPushButton>(window, "btAction")),
          btCancel(Found<QPushButton>(window, "btCancel")),
          mOptions(Found<QMenu>(window, "mOptions")) {}

    // Check box 1 to 6.
    QCheckBox* Box(int box) const {
        const std::array<QCheckBox*, 6> boxes{cbAnswer1, cbAnswer2, cbAnswer3,
                                              cbAnswer4, cbAnswer5, cbAnswer6};
        return boxes.at(static_cast<std::size_t>(box - 1));
    }

    QWidget* centralWidget; // the form, which the window shows or scrolls
    QLabel* StaticText1;
    QLabel* laTitle;
    QLabel* laQuestion;
    QLabel* Label1;
    QRadioButton* rbAnswer1;
    QRadioButton* rbAnswer2;
    QLineEdit* edName;
    QComboBox* cobNames;
    QCheckBox* cbAnswer1;
    QCheckBox* cbAnswer2;
    QCheckBox* cbAnswer3;
    QCheckBox* cbAnswer4;
    QCheckBox* cbAnswer5;
    QCheckBox* cbAnswer6;
    QLineEdit* edEval;
    TStringGrid* sgEval;
    QPushButton* btAction;
    QPushButton* btCancel;
    QMenu* mOptions;
};

// The help window's controls, which it makes the first time it shows.
struct HelpControls {
    explicit HelpControls(const TfHelp& help)
        : Label1(Found<QLabel>(help, "Label1")), Memo1(Found<QPlainTextEdit>(help, "Memo1")),
          btClose(Found<QPushButton>(help, "btClose")) {}

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QPushButton* btClose;
};

// The help window of the one main window there is: a window of its own, found among the
// application's windows as the player finds it on the screen.
inline TfHelp& HelpWindow() {
    TfHelp* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TfHelp*>(window)) {
            if (help)
                qFatal("more than one help window");
            help = found;
        }
    if (!help)
        qFatal("no help window");
    return *help;
}

// The Gods at a glance window's controls.
struct GlanceControls {
    explicit GlanceControls(const TfGlance& glance)
        : laFilter(Found<QLabel>(glance, "laFilter")),
          edFilter(Found<QLineEdit>(glance, "edFilter")),
          laMatches(Found<QLabel>(glance, "laMatches")),
          sgGods(Found<QTableView>(glance, "sgGods")),
          btClose(Found<QPushButton>(glance, "btClose")) {}

    QLabel* laFilter;
    QLineEdit* edFilter;
    QLabel* laMatches;
    QTableView* sgGods;
    QPushButton* btClose;
};

// The Gods at a glance window, found among the application's windows; null until the main
// window has made it.
inline TfGlance* GlanceWindow() {
    TfGlance* glance = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TfGlance*>(window)) {
            if (glance)
                qFatal("more than one Gods at a glance window");
            glance = found;
        }
    return glance;
}

inline QAction* MenuItem(const TfMythora& window, std::string_view item) {
    return Found<QAction>(window, item);
}

// Where the names list holds name: it holds the names the run offers, in their order; -1 for a
// name it does not hold.
inline int ListIndex(const TfMythora& window, const std::string& name) {
    const auto names = window.Run().OfferedNames();
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

// A name as the player sees it, taken from the list; one the list does not hold is read as
// UTF-8 text.
inline QString ShownName(const TfMythora& window, const std::string& name) {
    const int index = ListIndex(window, name);
    return index < 0 ? QString::fromStdString(name)
                     : MainControls(window).cobNames->itemText(index);
}

// Puts answer, in the run's encoding of answers, into the controls that the running quiz type
// answers with: a radio button, the names list or the typing field (as the input option says),
// or the check boxes.
inline void PutAnswer(const TfMythora& window, const std::string& answer) {
    const MainControls u(window);
    const QuizTypeRow& row = window.Run().Row();
    switch (row.answer) {
    case AnswerControl::Radios:
        (answer == row.radioAnswers[0] ? u.rbAnswer1 : u.rbAnswer2)->setChecked(true);
        break;
    case AnswerControl::Name:
        if (MenuItem(window, "mOptionsInputManual")->isChecked())
            u.edName->setText(ShownName(window, answer));
        else
            u.cobNames->setCurrentIndex(ListIndex(window, answer));
        break;
    case AnswerControl::Boxes:
        for (int i = 1; i <= 6; ++i)
            u.Box(i)->setChecked(answer.size() == 6 &&
                                 answer[static_cast<std::size_t>(i - 1)] == '1');
        break;
    }
}
