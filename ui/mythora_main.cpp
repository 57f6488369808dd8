#include "mythora_main.h"

#include "catalogue_limits.h"
#include "design_scale.h"
#include "evaluation.h"
#include "god_name.h"
#include "mythora_help.h"
#include "questions.h"
#include "quiz_types.h"
#include "read_gods.h"
#include "spoken.h"
#include "ui_mythora_main.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

TfMythora* fMythora = nullptr;

namespace {

const QString kProgramName = QStringLiteral("Mythora");
const QString kQuizBoxTitle = QStringLiteral("Gods quiz");
constexpr int kMaxProblemsShown = 20;

TfMythora::MessageHook& Hook() {
    static TfMythora::MessageHook hook;
    return hook;
}

QString FromBytes(const std::string& text) {
    return QString::fromStdString(text);
}

// Catalogue text on a button would otherwise turn "&" into a keyboard shortcut.
QString ButtonCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void SetCaption(QAbstractButton* button, const QString& text) {
    button->setText(ButtonCaption(text));
    button->adjustSize();
}

int DesignToLogical(int designPixels) {
    return qRound(designPixels * kDesignToLogical);
}

// The names that cobNames shows, as the catalogue's bytes: a selected name is answered with
// these, so a name that is not valid UTF-8 still compares as itself.
std::vector<std::string>& ListedNames() {
    static std::vector<std::string> names;
    return names;
}

QString CatalogueReport(const QString& path, const std::vector<CatalogueProblem>& problems,
                        std::size_t problemCount) {
    QString text = QStringLiteral("The catalogue of gods cannot be used:\n%1\n\n").arg(path);
    const std::size_t shown = std::min<std::size_t>(problems.size(), kMaxProblemsShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += FromBytes(problems[i].Text()) + QLatin1Char('\n');
    if (problemCount > shown)
        text += QStringLiteral("... and %1 more.\n").arg(problemCount - shown);
    return text.trimmed();
}

// A main window has no default button, so Return and Enter would do nothing outside a line
// edit. This makes them press the action button from any control of the window, and press a
// push button that has the focus (Cancel) instead. The names list's pop-up is a window of its
// own and keeps them for choosing; an active menu bar keeps them for its menus.
class ReturnPressesAction : public QObject {
  public:
    ReturnPressesAction(QWidget* window, QPushButton* action)
        : QObject(window), window_(window), action_(action) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != window_ ||
            qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            return false;
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (!button || button->window() != window_)
            button = action_;
        if (!button->isEnabled() || !button->isVisible())
            return false;
        // A held key must not run through the questions.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

  private:
    QWidget* window_;
    QPushButton* action_;
};

} // namespace

TfMythora::TfMythora(QWidget* parent) : QMainWindow(parent), ui(new Ui::TfMythora) {
    fMythora = this;
    ui->setupUi(this);
    SetFormFrame(this);
    ApplyDesignFonts();
    resize(DesignToLogical(845), DesignToLogical(327) + menuBar()->sizeHint().height());

    auto* names = new QStringListModel(ui->cobNames);
    ui->cobNames->setModel(names);
    ui->cobNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* view = qobject_cast<QListView*>(ui->cobNames->view()))
        view->setUniformItemSizes(true);

    ui->sgEval->setFont(FixedDesignFont(17, QStringLiteral("Questions"), DesignToLogical(95) - 10));
    ui->sgEval->setTextElideMode(Qt::ElideNone);
    // Tab would otherwise walk the grid's cells for ever; the arrow keys still do.
    ui->sgEval->setTabKeyNavigation(false);
    ui->sgEval->setColumnWidth(0, DesignToLogical(95));
    ui->sgEval->setColumnWidth(1, DesignToLogical(60));
    for (int row = 0; row < ui->sgEval->rowCount(); ++row) {
        ui->sgEval->setRowHeight(row, DesignToLogical(30));
        auto* caption = ui->sgEval->item(row, 0);
        caption->setFlags(Qt::ItemIsEnabled);
        caption->setBackground(palette().button());
        ui->sgEval->setItem(row, 1, new QTableWidgetItem);
        ui->sgEval->item(row, 1)->setFlags(Qt::ItemIsEnabled);
    }
    for (QWidget* autoSized :
         {static_cast<QWidget*>(ui->laTitle), static_cast<QWidget*>(ui->laQuestion),
          static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->rbAnswer1),
          static_cast<QWidget*>(ui->rbAnswer2)})
        autoSized->adjustSize();
    SetVerdict(QString(), palette().color(QPalette::Window));

    const std::pair<QAction*, void (TfMythora::*)()> commands[] = {
        {ui->mQuizSex, &TfMythora::mQuizSexClick},
        {ui->mQuizCounterpart, &TfMythora::mQuizCounterpartClick},
        {ui->mQuizOlymp, &TfMythora::mQuizOlympClick},
        {ui->mQuizRealms1, &TfMythora::mQuizRealms1Click},
        {ui->mQuizRealms2, &TfMythora::mQuizRealms2Click},
        {ui->mQuizSymbols1, &TfMythora::mQuizSymbols1Click},
        {ui->mQuizSymbols2, &TfMythora::mQuizSymbols2Click},
        {ui->mQuizExit, &TfMythora::mQuizExitClick},
        {ui->mHelpHelp, &TfMythora::mHelpHelpClick},
        {ui->mHelpAbout, &TfMythora::mHelpAboutClick},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    // The option items carry check marks that only their commands set: Qt has already flipped
    // the mark when triggered arrives, so put it back before the command looks at it.
    const std::pair<QAction*, void (TfMythora::*)()> options[] = {
        {ui->mOptionsNamesGreek, &TfMythora::mOptionsNamesGreekClick},
        {ui->mOptionsNamesRoman, &TfMythora::mOptionsNamesRomanClick},
        {ui->mOptionsInputList, &TfMythora::mOptionsInputListClick},
        {ui->mOptionsInputManual, &TfMythora::mOptionsInputManualClick},
        {ui->mOptionsMainGods, &TfMythora::mOptionsMainGodsClick},
    };
    for (const auto& [action, handler] : options)
        connect(action, &QAction::triggered, this, [this, action = action, handler = handler] {
            action->setChecked(!action->isChecked());
            (this->*handler)();
        });
    connect(ui->btAction, &QPushButton::clicked, this, &TfMythora::btActionClick);
    connect(ui->btCancel, &QPushButton::clicked, this, &TfMythora::btCancelClick);
    qApp->installEventFilter(new ReturnPressesAction(this, ui->btAction));

    // Names for screen readers where no caption says what a control holds. Labels and buttons
    // are read by their captions.
    ui->edEval->setAccessibleName(QStringLiteral("Verdict"));
    ui->sgEval->setAccessibleName(QStringLiteral("Evaluation"));
    ui->edName->setAccessibleName(QStringLiteral("God's name"));
    // On Linux Qt reads a combo box by its current item and takes its name from a buddy label
    // instead; this label is never shown.
    auto* namesLabel = new QLabel(QStringLiteral("Names list"), ui->centralWidget);
    namesLabel->setObjectName(QStringLiteral("laNamesList"));
    namesLabel->hide();
    namesLabel->setBuddy(ui->cobNames);
    spoken_ = new SpokenNotices(this, {ui->rbAnswer1, ui->rbAnswer2, ui->cobNames, ui->edName,
                                       ui->cbAnswer1, ui->cbAnswer2, ui->cbAnswer3, ui->cbAnswer4,
                                       ui->cbAnswer5, ui->cbAnswer6});

    FormCreate();
}

TfMythora::~TfMythora() {
    if (fMythora == this)
        fMythora = nullptr;
    delete ui;
}

void TfMythora::ApplyDesignFonts() {
    SetDesignFont(this, 18);
    SetDesignFont(ui->StaticText1, 20);
    SetDesignFont(ui->laTitle, 17);
    for (QCheckBox* box :
         {ui->cbAnswer1, ui->cbAnswer2, ui->cbAnswer3, ui->cbAnswer4, ui->cbAnswer5, ui->cbAnswer6})
        SetDesignFont(box, 15);
}

void TfMythora::FormCreate() {
    cbAnswers = {nullptr,       ui->cbAnswer1, ui->cbAnswer2, ui->cbAnswer3,
                 ui->cbAnswer4, ui->cbAnswer5, ui->cbAnswer6};
    // The name controls and the check boxes share the row of the radio buttons; which of them
    // shows is the quiz type's business.
    const int top = ui->rbAnswer1->y();
    ui->edName->move(ui->edName->x(), top);
    ui->cobNames->move(DesignToLogical(10), top);
    for (int i = 1; i <= 6; ++i) {
        cbAnswers[i]->move(cbAnswers[i]->x(), i <= 3 ? top : top + DesignToLogical(40));
        cbAnswers[i]->adjustSize();
    }

    LoadCatalogue();
    if (!bCatalogueLoaded)
        return;
    random_ = std::make_unique<MersenneSource>(
        static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    iQuiz = 1;
    sGodNames = kGreek;
    iGodsMax = kMainGods;
    ui->mQuizSex->trigger();
}

void TfMythora::LoadCatalogue() {
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kGodsFileName));
    aGods.clear();
    try {
        std::vector<int> lines;
        TGods gods = ReadGodsFromFile(QFile::encodeName(path).toStdString(), &lines);
        const auto problems = CheckLimits(gods, lines);
        if (!problems.empty()) {
            ShowMessage(kProgramName, CatalogueReport(path, problems, problems.size()),
                        QMessageBox::Critical);
            return;
        }
        aGods = std::move(gods);
        bCatalogueLoaded = true;
    } catch (const CatalogueError& error) {
        ShowMessage(kProgramName, CatalogueReport(path, error.Problems(), error.ProblemCount()),
                    QMessageBox::Critical);
    }
}

void TfMythora::SetRandomSource(std::unique_ptr<RandomSource> random) {
    random_ = std::move(random);
}

void TfMythora::SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

void TfMythora::ShowMessage(const QString& title, const QString& text, QMessageBox::Icon icon) {
    if (Hook()) {
        Hook()(title, text, icon);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TfMythora::OptionsEnabled() const {
    return ui->mOptions->menuAction()->isEnabled();
}

QAction* TfMythora::MenuItem(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

void FillNames(const TGods& gods, const std::string& language, int count) {
    auto& listed = ListedNames();
    listed = SortedNames(gods, language, count);
    QStringList items;
    items.reserve(static_cast<qsizetype>(listed.size()));
    for (const auto& name : listed)
        items.append(FromBytes(name));
    QComboBox* list = fMythora->ui->cobNames;
    static_cast<QStringListModel*>(list->model())->setStringList(items);
    list->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

std::string CheckedPattern() {
    std::array<bool, 6> checked{};
    for (int i = 1; i <= 6; ++i)
        checked[i - 1] = fMythora->cbAnswers[i]->isChecked();
    return ::CheckedPattern(checked);
}

namespace {

// The name controls follow the options, which may change after the quiz-type command as long
// as no quiz runs: so the quiz's start lays them out again, or a list of the main gods would
// be offered for a pool of all, Greek names for Roman questions, or a hidden typing field.
void LayOutNames(TfMythora& window, const QuizLayout& layout) {
    auto* ui = window.ui;
    if (layout.names != NameControls::None)
        FillNames(window.aGods,
                  std::string(layout.names == NameControls::Counterpart
                                  ? CounterpartLanguage(window.sGodNames)
                                  : std::string_view(window.sGodNames)),
                  window.iGodsMax);
    if (layout.names == NameControls::None) {
        ui->edName->hide();
        ui->cobNames->hide();
    } else if (ui->mOptionsInputList->isChecked()) {
        ui->edName->hide();
        ui->cobNames->show();
    } else {
        ui->edName->show();
        ui->edName->clear();
        ui->cobNames->hide();
    }
}

} // namespace

void TfMythora::QuizTypeCommand(int quizType) {
    const QuizLayout& layout = LayoutOf(quizType);
    SetCaption(ui->laTitle, QString::fromUtf8(layout.title));
    SetCaption(ui->laQuestion,
               QString::fromUtf8(quizType == 2 && sGodNames != kGreek ? layout.questionRoman
                                                                      : layout.question));
    LayOutNames(*this, layout);

    const bool radios = !layout.radio1.empty();
    for (QRadioButton* button : {ui->rbAnswer1, ui->rbAnswer2}) {
        button->setVisible(radios);
        if (!radios)
            continue;
        SetCaption(button,
                   QString::fromUtf8(button == ui->rbAnswer1 ? layout.radio1 : layout.radio2));
        // An exclusive group never lets its last checked button go by itself.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }

    const bool choices = !layout.choiceWord.empty();
    for (int i = 1; i <= 6; ++i) {
        cbAnswers[i]->setVisible(choices);
        if (choices && i <= 5)
            SetCaption(cbAnswers[i], QString::fromUtf8(layout.choiceWord) + QString::number(i));
    }

    iQuiz = quizType;
    ui->btAction->setText(QStringLiteral("Start"));
    ui->btAction->setEnabled(true);
    ui->btCancel->setEnabled(false);
    spoken_->QuizChosen(ui->laTitle->text(), ui->laQuestion->text());
}

void TfMythora::mQuizSexClick() {
    QuizTypeCommand(1);
}
void TfMythora::mQuizCounterpartClick() {
    QuizTypeCommand(2);
}
void TfMythora::mQuizOlympClick() {
    QuizTypeCommand(3);
}
void TfMythora::mQuizRealms1Click() {
    QuizTypeCommand(4);
}
void TfMythora::mQuizRealms2Click() {
    QuizTypeCommand(5);
}
void TfMythora::mQuizSymbols1Click() {
    QuizTypeCommand(6);
}
void TfMythora::mQuizSymbols2Click() {
    QuizTypeCommand(7);
}
void TfMythora::mQuizExitClick() {
    close();
}

void TfMythora::mOptionsNamesGreekClick() {
    ui->mOptionsNamesGreek->setChecked(true);
    ui->mOptionsNamesRoman->setChecked(false);
    sGodNames = kGreek;
}

void TfMythora::mOptionsNamesRomanClick() {
    ui->mOptionsNamesGreek->setChecked(false);
    ui->mOptionsNamesRoman->setChecked(true);
    sGodNames = kRoman;
}

void TfMythora::mOptionsInputListClick() {
    ui->mOptionsInputList->setChecked(true);
    ui->mOptionsInputManual->setChecked(false);
}

void TfMythora::mOptionsInputManualClick() {
    ui->mOptionsInputList->setChecked(false);
    ui->mOptionsInputManual->setChecked(true);
}

void TfMythora::mOptionsMainGodsClick() {
    if (ui->mOptionsMainGods->isChecked()) {
        ui->mOptionsMainGods->setChecked(false);
        iGodsMax = static_cast<int>(aGods.size());
    } else {
        ui->mOptionsMainGods->setChecked(true);
        iGodsMax = kMainGods;
    }
}

void TfMythora::mHelpHelpClick() {
    if (!fHelp)
        return;
    if (fHelp->isVisible()) {
        fHelp->close();
    } else {
        fHelp->show();
        fHelp->raise();
        fHelp->activateWindow();
    }
}

void TfMythora::mHelpAboutClick() {
    ShowMessage(QStringLiteral("About \"Mythora\""),
                QStringLiteral("Greek and Roman gods quiz.\r\n\r\nVersion 1.0, December 2026"));
}

void TfMythora::btActionClick() {
    const QString caption = ui->btAction->text();
    if (caption == QLatin1String("Start")) {
        SetUp();
        Ask();
    } else if (caption == QLatin1String("Next")) {
        Ask();
    } else {
        Judge();
    }
}

void TfMythora::SetUp() {
    ui->mOptions->menuAction()->setEnabled(false);
    LayOutNames(*this, LayoutOf(iQuiz));
    iGodsQuiz = PoolSize(iQuiz, iGodsMax, static_cast<int>(aGods.size()));
    aGodsDone.assign(static_cast<std::size_t>(iGodsQuiz), false);
    for (int row = 0; row < 4; ++row)
        ui->sgEval->item(row, 1)->setText(QString());
    iQuestions = kQuestionsPerQuiz;
    iQuestion = 0;
    iCorrect = 0;
    ui->btCancel->setEnabled(true);
}

void TfMythora::Ask() {
    // Draw and build the question first, so the window changes only once both succeeded.
    auto done = aGodsDone;
    const int god = DrawGod(done, *random_);
    Question question = AskQuestion(iQuiz, aGods, god, sGodNames, iGodsQuiz, *random_);

    ++iQuestion;
    iGod = god;
    aGodsDone = std::move(done);
    SetCaption(ui->laQuestion, FromBytes(question.caption));
    if (question.choices) {
        for (int i = 1; i <= 6; ++i)
            cbAnswers[i]->setChecked(false);
        for (int i = 1; i <= 5; ++i)
            SetCaption(cbAnswers[i], FromBytes(question.choices->captions[i - 1]));
    }
    sAnswer = std::move(question.answer);
    SetVerdict(QString(), palette().color(QPalette::Window));
    ui->btAction->setText(QStringLiteral("Answer"));
    spoken_->QuestionAsked(ui->laQuestion->text());
}

std::string TfMythora::GivenAnswer() const {
    switch (iQuiz) {
    case 1:
    case 3:
        if (ui->rbAnswer1->isChecked())
            return iQuiz == 1 ? "m" : "O";
        if (ui->rbAnswer2->isChecked())
            return iQuiz == 1 ? "f" : "-";
        return {};
    case 2:
    case 4:
    case 6: {
        if (ui->mOptionsInputManual->isChecked())
            return ui->edName->text().toStdString();
        const int index = ui->cobNames->currentIndex();
        const auto& listed = ListedNames();
        return index >= 0 && static_cast<std::size_t>(index) < listed.size()
                   ? listed[static_cast<std::size_t>(index)]
                   : std::string();
    }
    case 5:
    case 7:
        return CheckedPattern();
    default:
        return {};
    }
}

void TfMythora::Judge() {
    if (GivenAnswer() == sAnswer) {
        SetVerdict(QStringLiteral("This is correct!"), QColor(0, 255, 0));
        ++iCorrect;
    } else {
        SetVerdict(QStringLiteral("This is false!"), QColor(255, 0, 0));
    }
    const std::string values[] = {GridNumber(iQuestion, ""), GridNumber(iCorrect, ""),
                                  GridNumber(iQuestion - iCorrect, ""),
                                  GridNumber(SuccessPercent(iCorrect, iQuestion), "%")};
    for (int row = 0; row < 4; ++row)
        ui->sgEval->item(row, 1)->setText(FromBytes(values[row]));

    const bool over = iQuestion >= iQuestions;
    if (!over)
        ui->btAction->setText(QStringLiteral("Next"));
    // Before the end box, so that the verdict is heard before the box.
    spoken_->AnswerJudged(ui->edEval->text(), ui->edEval->toolTip());
    if (over)
        EndQuiz(QStringLiteral(
            "This quiz is over. You may use the \"Quiz\" menu items to try another one."));
}

void TfMythora::btCancelClick() {
    EndQuiz(QStringLiteral("The quiz has been terminated by the user. You may use the \"Quiz\" "
                           "menu items to try another one."));
}

void TfMythora::EndQuiz(const QString& message) {
    ShowMessage(kQuizBoxTitle, message);
    ui->btAction->setText(QStringLiteral("Start"));
    ui->mOptions->menuAction()->setEnabled(true);
    ui->btAction->setEnabled(false);
    ui->btCancel->setEnabled(false);
}

void TfMythora::SetVerdict(const QString& text, const QColor& colour) {
    ui->edEval->setText(text);
    QPalette colours = ui->edEval->palette();
    colours.setColor(QPalette::Base, colour);
    ui->edEval->setPalette(colours);
}
