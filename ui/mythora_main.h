#pragma once

// The main window: a view of one quiz run. The stored form (mythora_main.ui) holds the controls
// and menus. A Quiz menu command chooses the type in the run (quiz/quiz_run.h), then lays the form
// out from the run's row, with the names the run offers in the names list; the Options menu's
// commands set the run's options; btActionClick hands the player's answer, read from the controls
// as the catalogue's bytes, to the run and writes back what it asks and judges: question, check
// box captions, verdict, evaluation grid, and after a wrong answer the right one (framed by
// TRightMarks, or named under the verdict); the question and the check boxes then stand where
// their texts fit (TAnswerGrid), which holds the room a quiz needs from its start to its end. The
// catalogue's bytes become text, and typed text bytes, only through the catalogue's encoding
// (catalogue_text.h). Help shows the window's own help window (TfHelp), and Gods at a glance a
// table of the run's catalogue to study between quizzes (TfGlance), made the first time it is asked
// for. The window is made only on a catalogue that has been loaded and found usable
// (open_main_window.h). What lives across quizzes, the player's record and the memory of every
// card worked out from it, sits beside the window in TRecordKeeper (record_keeper.h), which the
// window opens once it has painted itself: the window hands it every judged answer and asks it
// for "Your progress" (TfProgress), for the gods that Practise asks and its count, and for the
// weights that "Weakest gods first", an option the window remembers between runs, hands the run.

#include "catalogue_text.h"
#include "message_box.h"
#include "quiz_run.h"
#include "random_source.h"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QColor;
class QLabel;
class QSettings;
class SpokenNotices;
class TAnswerGrid;
class TRightMarks;
class TfGlance;
class TfHelp;
class TRecordKeeper;
struct CatalogueLoad;

namespace Ui {
class TfMythora;
}

class TfMythora : public QMainWindow {
    Q_OBJECT

  public:
    // catalogue: a usable one (OpenMainWindow makes the window only on such a catalogue).
    explicit TfMythora(CatalogueLoad catalogue, QWidget* parent = nullptr);
    ~TfMythora() override;

    // What tests and benchmarks reach beyond the controls, which they find by object name: the
    // run the window shows, read-only; the generator, which tests script; where the player's
    // record and options are kept; and the message boxes.
    const QuizRun& Run() const { return run_; }
    // Replaces the generator that FormCreate seeded from the clock.
    void SetRandomSource(std::unique_ptr<RandomSource> random);
    // Where windows made from now on keep the player's record and the options they remember;
    // empty for the standard places (StandardRecordPath, and Mythora.conf in the
    // application's configuration folder). Tests point them into folders of their own.
    static void SetStoragePaths(const QString& record, const QString& settings);
    // Every message box of the program goes through ShowMessage, the window's own with the window
    // as their owner once it shows. A hook, when set, receives the box instead of the player, so
    // tests read and close boxes this way.
    // ShowMessage returns the button chosen, and a hook returns the one it chooses.
    using Message = BoxMessage;
    using MessageHook = std::function<QMessageBox::StandardButton(const Message& message)>;
    static void SetMessageHook(MessageHook hook);
    static QMessageBox::StandardButton ShowMessage(QWidget* owner, const Message& message);

  private:
    void ShowMessage(const QString& title, const QString& text, const QString& details = {});
    QString MistakesText() const;
    void FormCreate(TGods gods, SharedTruths truths);
    void ApplyDesignFonts();
    void QuizTypeCommand(QuizType type);
    void LayOutQuiz();
    void FillNames(std::vector<std::string> names);
    void SizeNamesList(const QStringList& items);
    void LayOutNames();
    void CheckOne(QAction* chosen, QAction* other);
    std::string CheckedPattern() const;
    ::GivenAnswer ReadAnswer() const;
    ::GivenAnswer TypedAnswer(const QString& text) const;
    void HoldRoom();
    void ShowQuestion(const Question& question);
    void ShowVerdict();
    void ShowRightAnswer();
    void ClearRightAnswer();
    void ShowEvaluation();
    void ShowRunState();
    void SetVerdict(const QString& text, const QColor& background, const QColor& colour);
    QString Shown(std::string_view bytes) const;
    void LoadOptions();
    void ShowProgressCommand();
    void ShowPractiseCommand();
    QString QuizCaption(int quizType) const;

    void mQuizSexClick();
    void mQuizCounterpartClick();
    void mQuizOlympClick();
    void mQuizRealms1Click();
    void mQuizRealms2Click();
    void mQuizSymbols1Click();
    void mQuizSymbols2Click();
    void mQuizRepeatClick();
    void mQuizPractiseClick();
    void mQuizProgressClick();
    void mQuizExitClick();
    void mOptionsNamesGreekClick();
    void mOptionsNamesRomanClick();
    void mOptionsInputListClick();
    void mOptionsInputManualClick();
    void mOptionsMainGodsClick();
    void mOptionsWeakestClick();
    void mHelpHelpClick();
    void mHelpGlanceClick();
    void mHelpAboutClick();
    void btActionClick();
    void btCancelClick();

    Ui::TfMythora* ui;
    std::array<QCheckBox*, 7> cbAnswers{}; // indexed 1 to 6
    QuizRun run_;
    CatalogueText encoding_;
    // The names that cobNames shows, as the catalogue's bytes: a picked name is answered with
    // these, so it compares as itself whatever the encoding.
    std::vector<std::string> listedNames_;
    SpokenNotices* spoken_ = nullptr;   // a child of the window
    TAnswerGrid* answerGrid_ = nullptr; // a child of the window
    TRightMarks* rightMarks_ = nullptr; // a child of the window
    QLabel* laRightAnswer = nullptr;    // under the verdict
    // A window of its own, which the main window may cover; made with it, shown from Help.
    std::unique_ptr<TfHelp> fHelp;
    // Null until first asked for; then kept, hidden when closed, for as long as the window.
    std::unique_ptr<TfGlance> fGlance;
    // A child of the window.
    TRecordKeeper* keeper_ = nullptr;
    // Read by LoadOptions; written back when the event loop comes round to it, and when the
    // window goes: a file forced to the disk at every click of an option would hold it up.
    QString settingsPath_;
    std::unique_ptr<QSettings> settings_;
};
