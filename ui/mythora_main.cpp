#include "mythora_main.h"

#include "answer_box.h"
#include "answer_grid.h"
#include "catalogue_load.h"
#include "design_scale.h"
#include "god_name.h"
#include "gods_glance.h"
#include "mythora_help.h"
#include "on_screen.h"
#include "question_label.h"
#include "record_keeper.h"
#include "right_marks.h"
#include "spoken.h"
#include "ui_mythora_main.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QListView>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>

namespace {

TfMythora::MessageHook& Hook() {
    static TfMythora::MessageHook hook;
    return hook;
}

struct StoragePaths {
    QString record;
    QString settings;
};

StoragePaths& Storage() {
    static StoragePaths paths;
    return paths;
}

const QString kWeakestSetting = QStringLiteral("Options/WeakestGodsFirst");

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// Opening the record loads the record module with Qt's SQL and chart libraries and reads a file,
// and the remembered options are read: that waits until the window has painted itself, so that
// the player does not wait for it to appear.

class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, then_);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

TfMythora::TfMythora(CatalogueLoad catalogue, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::TfMythora), encoding_(CatalogueText::Of(catalogue)),
      fHelp(std::make_unique<TfHelp>()), settingsPath_(Storage().settings) {
    // The controls take the window's font as they are made, rather than each being told again.
    SetDesignFont(this, 18);
    ui->setupUi(this);
    // The form in a scroll area that shows nothing of itself while the window holds the form: on
    // a screen too small for a question and captions of the longest texts, the window stops at
    // the screen's edge and the form scrolls inside it.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("saForm"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(takeCentralWidget());
    setCentralWidget(scroll);
    SetFormFrame(this);
    ApplyDesignFonts();
    // Qt's form compiler sets only a top-level form's size; a window manager that honours a
    // program's placement gets the stored position too.
    move(DesignToLogical(367), DesignToLogical(243));
    resize(DesignToLogical(845), DesignToLogical(327) + menuBar()->sizeHint().height());
    // Where the stored place would put a part of the window off a smaller screen, or at a larger
    // scale, the window moves onto it.
    new TOnScreen(this);

    auto* names = new QStringListModel(ui->cobNames);
    ui->cobNames->setModel(names);
    ui->cobNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* view = qobject_cast<QListView*>(ui->cobNames->view()))
        view->setUniformItemSizes(true);

    // The evaluation grid: captions in its fixed first column, figures beside them.
    ui->sgEval->setFont(FixedDesignFont(17, QStringLiteral("Questions"), DesignToLogical(95) - 10));
    ui->sgEval->setSize(4, 2);
    ui->sgEval->setColumnWidth(0, DesignToLogical(95));
    ui->sgEval->setColumnWidth(1, DesignToLogical(60));
    const char* const captions[] = {"Questions", "Correct", "False", "Success"};
    for (int row = 0; row < 4; ++row) {
        ui->sgEval->setRowHeight(row, DesignToLogical(30));
        ui->sgEval->setText(row, 0, QString::fromLatin1(captions[row]));
    }
    for (QWidget* autoSized :
         {static_cast<QWidget*>(ui->laTitle), static_cast<QWidget*>(ui->laQuestion),
          static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->rbAnswer1),
          static_cast<QWidget*>(ui->rbAnswer2)})
        autoSized->adjustSize();
    SetVerdict(QString(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    // After a wrong answer, the right one: framed among the answer controls, or named under the
    // verdict where the answer is a name.
    rightMarks_ = new TRightMarks(ui->centralWidget);
    laRightAnswer = new QLabel(ui->centralWidget);
    laRightAnswer->setObjectName(QStringLiteral("laRightAnswer"));
    laRightAnswer->setTextFormat(Qt::PlainText);
    QFont bold = laRightAnswer->font();
    bold.setBold(true);
    laRightAnswer->setFont(bold);
    laRightAnswer->move(ui->edEval->x(),
                        ui->edEval->y() + ui->edEval->height() + DesignToLogical(4));
    laRightAnswer->hide();

    const std::pair<QAction*, void (TfMythora::*)()> commands[] = {
        {ui->mQuizSex, &TfMythora::mQuizSexClick},
        {ui->mQuizCounterpart, &TfMythora::mQuizCounterpartClick},
        {ui->mQuizOlymp, &TfMythora::mQuizOlympClick},
        {ui->mQuizRealms1, &TfMythora::mQuizRealms1Click},
        {ui->mQuizRealms2, &TfMythora::mQuizRealms2Click},
        {ui->mQuizSymbols1, &TfMythora::mQuizSymbols1Click},
        {ui->mQuizSymbols2, &TfMythora::mQuizSymbols2Click},
        {ui->mQuizRepeat, &TfMythora::mQuizRepeatClick},
        {ui->mQuizPractise, &TfMythora::mQuizPractiseClick},
        {ui->mQuizProgress, &TfMythora::mQuizProgressClick},
        {ui->mQuizExit, &TfMythora::mQuizExitClick},
        {ui->mHelpHelp, &TfMythora::mHelpHelpClick},
        {ui->mHelpGlance, &TfMythora::mHelpGlanceClick},
        {ui->mHelpAbout, &TfMythora::mHelpAboutClick},
        {ui->mOptionsNamesGreek, &TfMythora::mOptionsNamesGreekClick},
        {ui->mOptionsNamesRoman, &TfMythora::mOptionsNamesRomanClick},
        {ui->mOptionsInputList, &TfMythora::mOptionsInputListClick},
        {ui->mOptionsInputManual, &TfMythora::mOptionsInputManualClick},
        {ui->mOptionsMainGods, &TfMythora::mOptionsMainGodsClick},
        {ui->mOptionsWeakest, &TfMythora::mOptionsWeakestClick},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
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

    FormCreate(std::move(catalogue.gods), std::move(catalogue.truths));

    // The record knows a god by its names as the player reads them, so that one god's answers
    // follow it into another catalogue that names it alike.
    keeper_ = new TRecordKeeper(
        Storage().record,
        [this] {
            TRecordKeeper::Names names;
            names.reserve(run_.Gods().size());
            for (const TGod& god : run_.Gods())
                names.emplace_back(Shown(god.GreekName), Shown(god.RomanName));
            return names;
        },
        [this](QWidget* owner, const BoxMessage& message) {
            return ShowMessage(owner ? owner : isVisible() ? this : nullptr, message);
        },
        this);
    connect(keeper_, &TRecordKeeper::Changed, this, &TfMythora::ShowProgressCommand);
    new AfterFirstPaint(this, [this] {
        LoadOptions();
        keeper_->Open();
    });
    connect(ui->mOptions, &QMenu::aboutToShow, this, &TfMythora::LoadOptions);
    // Another window may have recorded, or forgotten, since, and cards fall due as time goes.
    connect(ui->mQuiz, &QMenu::aboutToShow, this, [this] {
        keeper_->Refresh();
        ShowProgressCommand();
    });
}

TfMythora::~TfMythora() {
    delete ui;
}

void TfMythora::ApplyDesignFonts() {
    SetDesignFont(ui->StaticText1, 20);
    SetDesignFont(ui->laTitle, 17);
    for (QCheckBox* box :
         {ui->cbAnswer1, ui->cbAnswer2, ui->cbAnswer3, ui->cbAnswer4, ui->cbAnswer5, ui->cbAnswer6})
        SetDesignFont(box, 15);
}

void TfMythora::FormCreate(TGods gods, SharedTruths truths) {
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
    // A caption too long for its column would run into the next box: the grid makes room.
    using Follows = TAnswerGrid::Follows;
    answerGrid_ = new TAnswerGrid(
        this, ui->laQuestion,
        {ui->cbAnswer1, ui->cbAnswer2, ui->cbAnswer3, ui->cbAnswer4, ui->cbAnswer5, ui->cbAnswer6},
        ui->sgEval,
        {{ui->StaticText1, Follows::Centre},
         {ui->Label1, Follows::Right},
         {ui->sgEval, Follows::Right},
         {ui->edEval, Follows::Down},
         {laRightAnswer, Follows::Down},
         {ui->rbAnswer1, Follows::BelowQuestion},
         {ui->rbAnswer2, Follows::BelowQuestion},
         {ui->edName, Follows::BelowQuestion},
         {ui->cobNames, Follows::BelowQuestion},
         {ui->btAction, Follows::RightAndDown},
         {ui->btCancel, Follows::RightAndDown}});

    run_.Load(std::move(gods), std::move(truths));
    run_.SetRandomSource(std::make_unique<MersenneSource>(
        static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    ui->mQuizSex->trigger();
}

void TfMythora::SetRandomSource(std::unique_ptr<RandomSource> random) {
    run_.SetRandomSource(std::move(random));
}

void TfMythora::SetStoragePaths(const QString& record, const QString& settings) {
    Storage() = {record, settings};
}

void TfMythora::SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

QMessageBox::StandardButton TfMythora::ShowMessage(QWidget* owner, const Message& message) {
    if (Hook())
        return Hook()(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, owner);
    box.setTextFormat(Qt::PlainText);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    // The informative text is a label of the box like its text: seen at once, and read by a
    // screen reader with the rest of the box, where a detailed text would wait behind a button.
    if (!message.details.isEmpty())
        box.setInformativeText(
            message.details.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TfMythora::ShowMessage(const QString& title, const QString& text, const QString& details) {
    ShowMessage(isVisible() ? this : nullptr,
                Message{title, text, QMessageBox::Information, details});
}

// The quiz just ended, a line a wrong answer in the order asked: the question, what was given
// and what was right, in the catalogue's encoding.
QString TfMythora::MistakesText() const {
    if (run_.Mistakes().empty())
        return FromView(kAllRightLine);
    QStringList lines;
    for (const Mistake& mistake : run_.Mistakes())
        lines << Shown(MistakeLine(mistake));
    return lines.join(QLatin1Char('\n'));
}

QString TfMythora::Shown(std::string_view bytes) const {
    return encoding_.Decode(bytes);
}

void TfMythora::FillNames(std::vector<std::string> names) {
    listedNames_ = std::move(names);
    QStringList items;
    items.reserve(static_cast<qsizetype>(listedNames_.size()));
    for (const auto& name : listedNames_)
        items.append(Shown(name));
    static_cast<QStringListModel*>(ui->cobNames->model())->setStringList(items);
    ui->cobNames->setCurrentIndex(items.isEmpty() ? -1 : 0);
    SizeNamesList(items);
}

// The design's width holds wherever the names fit; a catalogue's longer names (a name may fill
// its fifteen columns) widen the closed list, so that the name picked is never cut. Only the
// longest names by letters are measured: a list of 100,000 names is not measured whole.
void TfMythora::SizeNamesList(const QStringList& items) {
    qsizetype longest = 0;
    for (const QString& item : items)
        longest = std::max(longest, item.size());
    const QFontMetrics metrics(ui->cobNames->font());
    int text = 0;
    int measured = 0;
    constexpr int kMostMeasured = 500;
    for (const QString& item : items)
        if (item.size() + 3 >= longest && measured++ < kMostMeasured)
            text = std::max(text, metrics.horizontalAdvance(item));
    QStyleOptionComboBox option;
    option.initFrom(ui->cobNames);
    const QSize needed = ui->cobNames->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), ui->cobNames);
    ui->cobNames->resize(std::max(DesignToLogical(140), needed.width()), ui->cobNames->height());
}

std::string TfMythora::CheckedPattern() const {
    std::array<bool, 6> checked{};
    for (int i = 1; i <= 6; ++i)
        checked[static_cast<std::size_t>(i - 1)] =
            cbAnswers[static_cast<std::size_t>(i)]->isChecked();
    return ::CheckedPattern(checked);
}

// The name controls follow the options, which may change after the quiz-type command as long
// as no quiz runs: so the quiz's start lays them out again, or a list of the main gods would
// be offered for a pool of all, Greek names for Roman questions, or a hidden typing field.
void TfMythora::LayOutNames() {
    const bool names = run_.Row().names != NameControls::None;
    if (names)
        FillNames(run_.OfferedNames());
    const bool typed = names && ui->mOptionsInputManual->isChecked();
    ui->edName->setVisible(typed);
    ui->cobNames->setVisible(names && !typed);
    if (typed)
        ui->edName->clear();
}

void TfMythora::QuizTypeCommand(QuizType type) {
    run_.ChooseQuiz(type);
    LayOutQuiz();
}

// The form as the run's quiz type wants it, whether a quiz-type command or Repeat mistakes chose
// the type.
void TfMythora::LayOutQuiz() {
    const QuizTypeRow& row = run_.Row();
    SetCaption(ui->laTitle, FromView(row.title));
    SetCaption(ui->laQuestion,
               FromView(run_.GodNames() == kGreek ? row.question : row.questionRoman));
    LayOutNames();

    const bool radios = row.answer == AnswerControl::Radios;
    for (int i = 0; i < 2; ++i) {
        QRadioButton* button = i == 0 ? ui->rbAnswer1 : ui->rbAnswer2;
        button->setVisible(radios);
        if (!radios)
            continue;
        SetCaption(button, FromView(row.radioCaptions[static_cast<std::size_t>(i)]));
        // An exclusive group never lets its last checked button go by itself.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }

    const bool choices = row.answer == AnswerControl::Boxes;
    for (int i = 1; i <= 6; ++i) {
        cbAnswers[i]->setVisible(choices);
        if (choices && i <= 5)
            SetCaption(cbAnswers[i], FromView(row.choiceWord) + QString::number(i));
    }
    ClearRightAnswer();
    answerGrid_->Release();

    ShowRunState();
    spoken_->QuizChosen(ui->laTitle->text(), ui->laQuestion->text());
}

void TfMythora::mQuizSexClick() {
    QuizTypeCommand(QuizType::Sex);
}
void TfMythora::mQuizCounterpartClick() {
    QuizTypeCommand(QuizType::Counterpart);
}
void TfMythora::mQuizOlympClick() {
    QuizTypeCommand(QuizType::Olympian);
}
void TfMythora::mQuizRealms1Click() {
    QuizTypeCommand(QuizType::Realms1);
}
void TfMythora::mQuizRealms2Click() {
    QuizTypeCommand(QuizType::Realms2);
}
void TfMythora::mQuizSymbols1Click() {
    QuizTypeCommand(QuizType::Symbols1);
}
void TfMythora::mQuizSymbols2Click() {
    QuizTypeCommand(QuizType::Symbols2);
}
void TfMythora::mQuizRepeatClick() {
    run_.RepeatMistakes();
    LayOutQuiz();
}
// The window as the type to practise wants it; the next Start asks the practice's gods.
void TfMythora::mQuizPractiseClick() {
    const auto practice = keeper_->PractiseNow(run_.GodsMax());
    if (!practice)
        return;
    run_.Practise(*QuizTypeNumbered(practice->quizType), practice->gods);
    LayOutQuiz();
}

void TfMythora::mQuizProgressClick() {
    keeper_->ShowProgress(
        this, [this](int quizType) { return QuizCaption(quizType); }, run_.GodsMax());
}

QString TfMythora::QuizCaption(int quizType) const {
    const auto type = QuizTypeNumbered(quizType);
    const QAction* item = type ? findChild<QAction*>(FromView(RowOf(*type).menuItem)) : nullptr;
    return item ? item->text() : QStringLiteral("Quiz type %1").arg(quizType);
}

void TfMythora::mQuizExitClick() {
    close();
}

// The option items are plain checkable items: Qt has turned the chosen one's mark over by the
// time its command runs, and the command sets both marks of its pair as they must end up.
void TfMythora::CheckOne(QAction* chosen, QAction* other) {
    chosen->setChecked(true);
    other->setChecked(false);
}

void TfMythora::mOptionsNamesGreekClick() {
    CheckOne(ui->mOptionsNamesGreek, ui->mOptionsNamesRoman);
    run_.SetGodNames(kGreek);
}

void TfMythora::mOptionsNamesRomanClick() {
    CheckOne(ui->mOptionsNamesRoman, ui->mOptionsNamesGreek);
    run_.SetGodNames(kRoman);
}

void TfMythora::mOptionsInputListClick() {
    CheckOne(ui->mOptionsInputList, ui->mOptionsInputManual);
}

void TfMythora::mOptionsInputManualClick() {
    CheckOne(ui->mOptionsInputManual, ui->mOptionsInputList);
}

void TfMythora::mOptionsMainGodsClick() {
    run_.SetMainGodsOnly(ui->mOptionsMainGods->isChecked());
    // Another pool: the last quiz's mistakes, or the practice chosen, can no longer be asked
    // from it, and the count of due cards is another.
    ShowRunState();
}

// The options remembered between runs. Reading them costs the start-up some milliseconds of
// file look-ups, so they are read after the first paint, or when they are first needed.
void TfMythora::LoadOptions() {
    if (settings_)
        return;
    if (settingsPath_.isEmpty())
        settingsPath_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                        QStringLiteral("/Mythora.conf");
    settings_ = std::make_unique<QSettings>(settingsPath_, QSettings::IniFormat);
    ui->mOptionsWeakest->setChecked(settings_->value(kWeakestSetting, false).toBool());
}

void TfMythora::mOptionsWeakestClick() {
    const bool weakest = ui->mOptionsWeakest->isChecked();
    LoadOptions();
    ui->mOptionsWeakest->setChecked(weakest);
    // A configuration that cannot be written forgets the option at the end of the run, and the
    // quiz does not suffer for it.
    settings_->setValue(kWeakestSetting, weakest);
}

void TfMythora::mHelpHelpClick() {
    if (fHelp->isVisible()) {
        fHelp->close();
    } else {
        fHelp->show();
        fHelp->raise();
        fHelp->activateWindow();
    }
}

// A study table, not a crib: it opens only between quizzes, and Start closes it.
void TfMythora::mHelpGlanceClick() {
    if (!run_.OptionsUsable())
        return;
    if (!fGlance)
        fGlance = std::make_unique<TfGlance>(run_.Gods(), encoding_);
    fGlance->Open();
}

void TfMythora::mHelpAboutClick() {
    ShowMessage(QStringLiteral("About \"Mythora\""),
                QStringLiteral("Greek and Roman gods quiz.\r\n\r\nVersion 1.0, December 2026"));
}

void TfMythora::btActionClick() {
    switch (run_.State()) {
    case Phase::Ready:
        if (fGlance)
            fGlance->close();
        LayOutNames();
        LoadOptions();
        run_.SetDrawWeights(ui->mOptionsWeakest->isChecked()
                                ? keeper_->DrawWeights(Number(run_.Type()), run_.GodsMax())
                                : std::vector<int>());
        keeper_->QuizStarted();
        run_.Start();
        HoldRoom();
        ShowQuestion(run_.Current());
        break;
    case Phase::Answered:
        ShowQuestion(run_.Next());
        break;
    case Phase::AwaitingAnswer:
        run_.Judge(ReadAnswer());
        ShowVerdict();
        keeper_->Record(Number(run_.Type()), run_.God(), run_.LastRight());
        if (run_.State() == Phase::Over) {
            // Heard before the end box, which then has the reader's attention.
            spoken_->AnswerJudged(ui->edEval->text(), ui->edEval->toolTip());
            QString text = FromView(kQuizOverText);
            // After a practice: what is left to practise.
            if (run_.IsPractice())
                if (const QString due = keeper_->StillDueSentence(
                        run_.GodsMax(), [this](int quizType) { return QuizCaption(quizType); });
                    !due.isEmpty())
                    text += QLatin1Char(' ') + due;
            ShowMessage(FromView(kQuizBoxTitle), text, MistakesText());
            answerGrid_->Release();
            ShowRunState();
        } else {
            ShowRunState();
            spoken_->AnswerJudged(ui->edEval->text(), ui->edEval->toolTip());
        }
        return;
    case Phase::Over:
        return;
    }
    ShowRunState();
    spoken_->QuestionAsked(ui->laQuestion->text());
}

void TfMythora::btCancelClick() {
    run_.Cancel();
    ShowMessage(FromView(kQuizBoxTitle), FromView(kQuizCancelledText));
    answerGrid_->Release();
    ShowRunState();
}

// Room for the longest question and caption of the quiz that starts, made once, so that nothing
// moves under the mouse from one question to the next.
void TfMythora::HoldRoom() {
    // The longest in bytes are, as good as always, the widest on the screen; a text a little
    // wider among the others still shows whole, and moves the columns once.
    constexpr std::size_t kLongestTexts = 100;
    const PoolTexts texts =
        TextsOfPool(run_.Type(), run_.Gods(), run_.GodNames(), run_.PoolSize(), kLongestTexts);
    QStringList questions;
    for (const std::string& question : texts.questions)
        questions << Shown(question);
    QStringList captions;
    for (const std::string& caption : texts.captions)
        captions << ButtonCaption(Shown(caption));
    answerGrid_->Hold(questions, captions);
}

void TfMythora::ShowQuestion(const Question& question) {
    ClearRightAnswer();
    SetCaption(ui->laQuestion, Shown(question.caption));
    if (question.choices) {
        for (int i = 1; i <= 6; ++i)
            cbAnswers[i]->setChecked(false);
        for (int i = 1; i <= 5; ++i)
            SetCaption(cbAnswers[i],
                       Shown(question.choices->captions[static_cast<std::size_t>(i - 1)]));
    }
    answerGrid_->LayOut();
    SetVerdict(QString(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    ui->edEval->setToolTip(QString());
    // The last answer stays, as the player typed it, ready to be typed over or given again.
    if (!ui->edName->isHidden()) {
        ui->edName->setFocus(Qt::OtherFocusReason);
        ui->edName->selectAll();
    }
}

// Black reads on both verdict colours under any colour scheme: 15.3 : 1 on the green, 5.3 : 1 on
// the red (white would give 1.4 and 4.0). A wrong answer also tells, in the box's tooltip, what
// the right one was, so the player can learn from it, and shows it in the window.
void TfMythora::ShowVerdict() {
    if (run_.LastRight()) {
        SetVerdict(QStringLiteral("This is correct!"), QColor(0, 255, 0), Qt::black);
        ui->edEval->setToolTip(QString());
    } else {
        SetVerdict(QStringLiteral("This is false!"), QColor(255, 0, 0), Qt::black);
        ui->edEval->setToolTip(Shown(AnswerSentence(run_.Row(), run_.Current())));
        ShowRightAnswer();
    }
    ShowEvaluation();
}

// The controls that give the right answer are framed: the right radio button, the right boxes
// (" --none--" when none of the five was right). A name is written under the verdict.
void TfMythora::ShowRightAnswer() {
    const QuizTypeRow& row = run_.Row();
    const std::string& answer = run_.Answer();
    std::vector<QWidget*> marked;
    switch (row.answer) {
    case AnswerControl::Radios:
        for (std::size_t i = 0; i < 2; ++i)
            if (answer == row.radioAnswers[i])
                marked.push_back(i == 0 ? ui->rbAnswer1 : ui->rbAnswer2);
        break;
    case AnswerControl::Boxes:
        for (std::size_t i = 0; i < 6 && i < answer.size(); ++i)
            if (answer[i] == '1')
                marked.push_back(cbAnswers[i + 1]);
        break;
    case AnswerControl::Name:
        laRightAnswer->setText(Shown(AnswerSentence(row, run_.Current())));
        laRightAnswer->adjustSize();
        laRightAnswer->show();
        break;
    }
    rightMarks_->Mark(marked);
}

void TfMythora::ClearRightAnswer() {
    rightMarks_->Clear();
    laRightAnswer->hide();
    // A tooltip with the last answer's right one must not stay over the new question.
    QToolTip::hideText();
}

void TfMythora::ShowEvaluation() {
    const auto& values = run_.Evaluation();
    for (int row = 0; row < 4; ++row)
        ui->sgEval->setText(row, 1, FromView(values[static_cast<std::size_t>(row)]));
}

// The buttons, the Options menu and the grid follow the run's phase: the action button's
// caption names what its next press does.
void TfMythora::ShowRunState() {
    const Phase phase = run_.State();
    ui->btAction->setText(phase == Phase::AwaitingAnswer ? QStringLiteral("Answer")
                          : phase == Phase::Answered     ? QStringLiteral("Next")
                                                         : QStringLiteral("Start"));
    ui->btAction->setEnabled(phase != Phase::Over);
    ui->btCancel->setEnabled(phase == Phase::AwaitingAnswer || phase == Phase::Answered);
    ui->mOptions->menuAction()->setEnabled(run_.OptionsUsable());
    ui->mHelpGlance->setEnabled(run_.OptionsUsable());
    ui->mQuizRepeat->setEnabled(run_.CanRepeat());
    ShowProgressCommand();
    ShowEvaluation();
}

// Usable between quizzes, once anything is recorded.
void TfMythora::ShowProgressCommand() {
    const Phase phase = run_.State();
    ui->mQuizProgress->setEnabled(keeper_ && keeper_->HasAnswers() &&
                                  phase != Phase::AwaitingAnswer && phase != Phase::Answered);
    ShowPractiseCommand();
}

// Usable between quizzes whenever a card is due or new; its caption counts the due cards over
// every quiz type, and says no number it does not know. Worked out only between quizzes, where
// the player can use it.
void TfMythora::ShowPractiseCommand() {
    const Phase phase = run_.State();
    if (phase == Phase::AwaitingAnswer || phase == Phase::Answered) {
        ui->mQuizPractise->setEnabled(false);
        return;
    }
    const auto counts = keeper_ ? keeper_->Counts(run_.GodsMax()) : std::nullopt;
    int due = 0;
    for (const StateCounts& type : counts.value_or(std::array<StateCounts, 7>{}))
        due += type.due;
    ui->mQuizPractise->setText(counts ? QStringLiteral("Practise (%1 due)").arg(due)
                                      : QStringLiteral("Practise"));
    ui->mQuizPractise->setEnabled(counts && PractiseType(*counts).has_value());
}

::GivenAnswer TfMythora::ReadAnswer() const {
    const QuizTypeRow& row = run_.Row();
    switch (row.answer) {
    case AnswerControl::Radios:
        if (ui->rbAnswer1->isChecked())
            return {std::string(row.radioAnswers[0])};
        if (ui->rbAnswer2->isChecked())
            return {std::string(row.radioAnswers[1])};
        return {};
    case AnswerControl::Name: {
        if (ui->mOptionsInputManual->isChecked())
            return TypedAnswer(ui->edName->text());
        const int index = ui->cobNames->currentIndex();
        return {index >= 0 && static_cast<std::size_t>(index) < listedNames_.size()
                    ? listedNames_[static_cast<std::size_t>(index)]
                    : std::string()};
    }
    case AnswerControl::Boxes:
        return {CheckedPattern()};
    }
    return {};
}

// A typed name with a letter the catalogue's encoding cannot hold matches no name; the list of
// mistakes still shows what was typed, with "?" for each such letter.
::GivenAnswer TfMythora::TypedAnswer(const QString& text) const {
    if (auto bytes = encoding_.Encode(text))
        return {std::move(*bytes), true, true};
    QString marked;
    for (const QChar c : text)
        marked += encoding_.Encode(QString(c)) ? c : QLatin1Char('?');
    return {encoding_.Encode(marked).value_or(std::string()), false, true};
}

void TfMythora::SetVerdict(const QString& text, const QColor& background, const QColor& colour) {
    ui->edEval->setText(text);
    QPalette colours = ui->edEval->palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, colour);
    ui->edEval->setPalette(colours);
}
