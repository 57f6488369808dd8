#pragma once

// The main window. The stored form (mythora_main.ui) holds the controls and menus; the quiz-type
// and option commands lay it out and set the options; btActionClick runs a quiz: it draws a god
// from the pool, asks the core (quiz/) for the question and expected answer, reads the answer
// from the controls in the same encoding and writes the verdict and the evaluation grid.
// FillNames and the message box helper are the only other ways the program touches the window.

#include "god.h"
#include "random_source.h"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class SpokenNotices;

namespace Ui {
class TfMythora;
}

class TfMythora : public QMainWindow {
    Q_OBJECT

  public:
    explicit TfMythora(QWidget* parent = nullptr);
    ~TfMythora() override;

    // False when the catalogue could not be used; its error box has been shown then.
    bool CatalogueLoaded() const { return bCatalogueLoaded; }

    // Tests replace the generator that FormCreate seeded from the clock.
    void SetRandomSource(std::unique_ptr<RandomSource> random);

    // Every message box of the window goes through here. A hook, when set, receives the box
    // instead of the player (tests read and close boxes this way).
    using MessageHook =
        std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>;
    static void SetMessageHook(MessageHook hook);
    void ShowMessage(const QString& title, const QString& text,
                     QMessageBox::Icon icon = QMessageBox::Information);

    // Options menu state, as the player sees it.
    bool OptionsEnabled() const;
    QAction* MenuItem(const char* name) const;

    // The window's state fields.
    int iQuiz = 0;
    int iGodsMax = 0;
    int iGodsQuiz = 0;
    int iGod = 0;
    int iQuestions = 0;
    int iQuestion = 0;
    int iCorrect = 0;
    std::string sGodNames;
    std::string sAnswer;
    TGods aGods;
    std::vector<bool> aGodsDone;
    std::array<QCheckBox*, 7> cbAnswers{}; // indexed 1 to 6

    Ui::TfMythora* ui;

  private:
    void FormCreate();
    void LoadCatalogue();
    void ApplyDesignFonts();
    void QuizTypeCommand(int quizType);

    void mQuizSexClick();
    void mQuizCounterpartClick();
    void mQuizOlympClick();
    void mQuizRealms1Click();
    void mQuizRealms2Click();
    void mQuizSymbols1Click();
    void mQuizSymbols2Click();
    void mQuizExitClick();
    void mOptionsNamesGreekClick();
    void mOptionsNamesRomanClick();
    void mOptionsInputListClick();
    void mOptionsInputManualClick();
    void mOptionsMainGodsClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void btActionClick();
    void btCancelClick();

    void SetUp();
    void Ask();
    void Judge();
    void EndQuiz(const QString& message);
    std::string GivenAnswer() const;
    void SetVerdict(const QString& text, const QColor& colour);

    bool bCatalogueLoaded = false;
    std::unique_ptr<RandomSource> random_;
    SpokenNotices* spoken_ = nullptr; // a child of the window
};

extern TfMythora* fMythora;

// Fills the names list with the names of the first count gods in language, sorted.
void FillNames(const TGods& gods, const std::string& language, int count);
// The answer pattern of the six check boxes.
std::string CheckedPattern();
