#include "catalogue_lines.h"
#include "progress_controls.h"
#include "progress_model.h"
#include "progress_store.h"
#include "progress_table.h"
#include "quiz_type.h"
#include "record_keeper.h"
#include "record_memory.h"
#include "record_module.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGridLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QPluginLoader>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QValueAxis>

using fixture::Line;

namespace {

// Fourteen gods, the first with an accent in his Greek name, which the record keeps as text.
std::string Gods() {
    return fixture::Catalogue(
        {Line("Jupiter", "Z\xc3\xa9us", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle")});
}

const QString kZeus = QStringLiteral("Z\u00e9us");

QString GreekName(int god) {
    return god == 0 ? kZeus : QStringLiteral("Greek%1").arg(god);
}
QString RomanName(int god) {
    return god == 0 ? QStringLiteral("Jupiter") : QStringLiteral("Roman%1").arg(god);
}

ProgressFigures Figures(const QString& path) {
    ProgressStore store(path);
    if (store.Open().error)
        return {};
    return store.Figures(QDate::currentDate(), 56);
}

// Plays the quiz of the type chosen from start to end, wrong at the questions in wrongAt;
// returns the gods asked, in order.
std::vector<int> PlayQuiz(WindowFixture& f, std::initializer_list<int> wrongAt,
                          int questions = 10) {
    std::vector<int> gods;
    for (int question = 1; question <= questions; ++question) {
        f.Press();
        gods.push_back(f.window->Run().God());
        if (std::find(wrongAt.begin(), wrongAt.end(), question) != wrongAt.end())
            f.AnswerWrong();
        else
            f.AnswerRight();
        f.Press();
    }
    return gods;
}

std::vector<MessageBoxSeen> RecordBoxes(const WindowFixture& f) {
    std::vector<MessageBoxSeen> found;
    for (const MessageBoxSeen& box : f.boxes)
        if (box.title == QLatin1String("Your progress"))
            found.push_back(box);
    return found;
}

void Record(const QString& path, const std::vector<AnsweredQuestion>& answers) {
    ProgressStore store(path);
    QVERIFY(!store.Open().error);
    for (const AnsweredQuestion& answer : answers)
        QCOMPARE(store.Record(answer), std::nullopt);
}

AnsweredQuestion Answered(const QString& greek, const QString& roman, int type, bool right) {
    return {QDateTime::currentDateTimeUtc(), type, greek, roman, right, 1};
}

// Opens "Your progress" from the Quiz menu.
QDialog* OpenProgress(WindowFixture& f) {
    QAction* item = f.MenuItem("mQuizProgress");
    if (!item->isEnabled())
        return nullptr;
    item->trigger();
    return ProgressWindow(*f.window);
}

// The table as the player sees it: a row of cell texts each.
QStringList Column(QTableView* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells << table->model()->index(row, column).data().toString();
    return cells;
}

QStringList Headers(QTableView* table) {
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    return headers;
}

// A quiz type's name, from its title in the quiz-type table: "Gods and goddesses".
QString Caption(int quizType) {
    const auto type = QuizTypeNumbered(quizType);
    if (!type)
        return {};
    const std::string_view title = RowOf(*type).title;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())).chopped(1);
}

// Noon of a March day, local time: no clock change within the fortnight ahead.
Seconds Noon() {
    return QDateTime(QDate(2027, 3, 10), QTime(12, 0)).toSecsSinceEpoch();
}

std::vector<PoolGod> FourGods(int) {
    return {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}};
}

ProgressInputs Inputs(Seconds now) {
    return {Caption, FourGods, now, 8, 14};
}

// The record module, as the program loads it.
RecordModule* Module() {
    static QPluginLoader loader(QStringLiteral(MYTHORA_RECORD_PLUGIN));
    auto* module = qobject_cast<RecordModule*>(loader.instance());
    if (!module)
        qWarning() << loader.errorString();
    return module;
}

// "Your progress" over store as the module makes it, shown, at a set clock.
std::unique_ptr<QDialog> OpenDirect(ProgressRecord& store, Seconds now,
                                    std::function<std::vector<PoolGod>(int)> pool) {
    RecordModule* module = Module();
    if (!module)
        return {};
    std::unique_ptr<QDialog> window(module->MakeProgressWindow(
        store, Caption, std::move(pool), [now] { return now; },
        [] { return DefaultFsrsParameters(); },
        [](QWidget*, const BoxMessage& message) { return message.defaultButton; }, [] {}, nullptr));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

// A record that is there but cannot be read.
class UnreadableRecord : public ProgressRecord {
  public:
    OpenReport Open() override { return {}; }
    bool Opened() const override { return true; }
    bool Blocked() const override { return false; }
    bool ReadOnly() const override { return false; }
    const QString& Path() const override { return path_; }
    std::optional<QString> Record(const AnsweredQuestion&) override { return kFault; }
    bool HasAnswers(QString* error) override { return Failed(error, true); }
    ProgressFigures Figures(const QDate&, int, QString* error) override {
        Failed(error, false);
        return {};
    }
    std::vector<int> Weights(int, const std::vector<std::pair<QString, QString>>& gods,
                             QString* error) override {
        Failed(error, false);
        return std::vector<int>(gods.size(), kUnseenWeight);
    }
    std::optional<QString> ReadAnswers(std::vector<RecordedAnswer>& answers) override {
        answers.clear();
        return kFault;
    }
    std::optional<QString> Forget() override { return kFault; }

  private:
    bool Failed(QString* error, bool result) const {
        if (error)
            *error = kFault;
        return result;
    }
    const QString kFault = QStringLiteral("database disk image is malformed");
    QString path_ = QStringLiteral("progress.sqlite");
};

// The names of the per-day chart's legend, in order.
QStringList LegendNames(const QDialog& progress) {
    QStringList names;
    auto* legend = Found<QWidget>(progress, "wgLegend");
    auto* grid = static_cast<QGridLayout*>(legend->layout());
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 1; column < grid->columnCount(); column += 2)
            if (QLayoutItem* item = grid->itemAtPosition(row, column))
                if (auto* label = qobject_cast<QLabel*>(item->widget()))
                    names << label->text();
    return names;
}

} // namespace

class TestProgressWindow : public QObject {
    Q_OBJECT
  private slots:
    void answersAreRecorded();
    void recordOpensAfterFirstPaint();
    void brokenRecordIsToldOnce_data();
    void brokenRecordIsToldOnce();
    void unwritableRecordIsToldOnce();
    void weakestOptionIsRemembered();
    void weakestFirstDrawsFromTheRecord_data();
    void weakestFirstDrawsFromTheRecord();
    void progressCommandFollowsTheRecord();
    void recordFromBeforeEnablesTheCommand();
    void progressWindowShowsTheRecord();
    void tableSortsByRecall_data();
    void tableSortsByRecall();
    void returnSortsByTheColumn();
    void sentence_data();
    void sentence();
    void statesPerType();
    void forecast();
    void tableCells_data();
    void tableCells();
    void windowReadsTheMemory();
    void unreadableRecordIsTold();
    void fitsTheScreen();
    void forget_data();
    void forget();
    void darkPalette();
};

// Each judged answer is in the record at once, with its quiz type, the god's names and the
// verdict; a quiz of Repeat mistakes counts as a quiz like another.
void TestProgressWindow::answersAreRecorded() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    f.window->SetRandomSource(
        std::make_unique<ScriptedSource>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
    f.Trigger("mQuizOlymp");
    f.Press();
    f.AnswerWrong();
    f.Press();
    QCOMPARE(Figures(f.RecordPath()).answers, (Tally{0, 1}));
    for (int question = 2; question <= 10; ++question) {
        f.Press();
        f.AnswerRight();
        f.Press();
    }
    ProgressFigures figures = Figures(f.RecordPath());
    QCOMPARE(figures.quizzes, 1);
    QCOMPARE(figures.answers, (Tally{9, 10}));
    QCOMPARE(figures.gods.size(), std::size_t(10));
    QCOMPARE(figures.gods.front().greekName, kZeus);
    QCOMPARE(figures.gods.front().romanName, QStringLiteral("Jupiter"));
    QCOMPARE(figures.gods.front().byType.at(3), (Tally{0, 1}));
    QCOMPARE(figures.days.size(), std::size_t(1));
    QCOMPARE(figures.days.front().quizType, 3);

    f.Trigger("mQuizRepeat");
    f.Press();
    f.AnswerRight();
    f.Press();
    figures = Figures(f.RecordPath());
    QCOMPARE(figures.quizzes, 2);
    QCOMPARE(figures.answers, (Tally{10, 11}));
    QCOMPARE(figures.gods.front().greekName, kZeus);
    QCOMPARE(figures.gods.front().byType.at(3), (Tally{1, 2}));
    QVERIFY(RecordBoxes(f).empty());
}

// The record is looked at once the window has painted itself, before any answer: here a file
// that is not a record, told at once.
void TestProgressWindow::recordOpensAfterFirstPaint() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    QVERIFY(QDir().mkpath(QFileInfo(f.RecordPath()).absolutePath()));
    QFile file(f.RecordPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a letter to Hermes");
    file.close();
    QCoreApplication::processEvents();
    QVERIFY(f.boxes.empty());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(RecordBoxes(f).size(), std::size_t(1));
    QVERIFY(!QFileInfo::exists(f.RecordPath()));
}

void TestProgressWindow::brokenRecordIsToldOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("found");
    QTest::addRow("not a database") << "text"
                                    << "is not a database";
    QTest::addRow("a folder") << "folder"
                              << "is a folder, not a file";
    QTest::addRow("another program's database") << "foreign"
                                                << "is another program's database";
}

// At the first answer: one box says what was found, where, and where it is now; the quiz goes
// on, and its answers go into a new record.
void TestProgressWindow::brokenRecordIsToldOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, found);
    const auto gods = Gods();
    WindowFixture f(&gods);
    const QString path = f.RecordPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a letter to Hermes");
    } else {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "foreign");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    }

    PlayQuiz(f, {4});
    const auto boxes = RecordBoxes(f);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    const QStringList kept = QDir(QFileInfo(path).absolutePath())
                                 .entryList({QStringLiteral("progress.sqlite.unreadable-*")});
    QCOMPARE(kept.size(), 1);
    const QString keptAs = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept[0];
    QCOMPARE(boxes[0].text,
             QStringLiteral("Your progress could not be read: %1 %2.\n\nIt has been kept, "
                            "unchanged, as %3, and a new record has been started.")
                 .arg(path, found, keptAs));
    // The end box still ends the quiz, after the whole quiz.
    QCOMPARE(f.boxes.back().text, kOver);
    QCOMPARE(Figures(path).answers, (Tally{9, 10}));
}

// Nothing can be made where the record belongs: told once in the run, at the first answer, and
// every quiz plays to its end.
void TestProgressWindow::unwritableRecordIsToldOnce() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    const QString folder = QFileInfo(f.RecordPath()).absolutePath();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    PlayQuiz(f, {1, 2});
    f.Trigger("mQuizRepeat");
    PlayQuiz(f, {}, 2);
    const auto boxes = RecordBoxes(f);
    QCOMPARE(boxes.size(), std::size_t(1));
    QVERIFY2(boxes[0].text.startsWith(
                 QStringLiteral("Your answers cannot be recorded in %1 (").arg(f.RecordPath())),
             qPrintable(boxes[0].text));
    QVERIFY(boxes[0].text.endsWith(QStringLiteral("The quiz goes on without recording them.")));
    QCOMPARE(f.boxes.size(), std::size_t(3)); // and the two end boxes
    QCOMPARE(f.window->Run().State(), Phase::Over);
}

void TestProgressWindow::weakestOptionIsRemembered() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    QAction* weakest = f.MenuItem("mOptionsWeakest");
    QCOMPARE(weakest->text(), QStringLiteral("Weakest gods first"));
    QVERIFY(weakest->isCheckable());
    QVERIFY(!weakest->isChecked());
    f.Trigger("mOptionsWeakest");
    QVERIFY(weakest->isChecked());
    // Written to the disk once the event loop comes round, for the next run to read.
    const auto saved = [&] {
        QFile settings(f.DirPath() + QStringLiteral("/config/Mythora.conf"));
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    };
    QTRY_VERIFY(saved().contains("WeakestGodsFirst=true"));

    // The next run reads it once its window has painted itself, or when the Options menu
    // opens before that.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(f.DirPath());
    auto second = OpenMainWindow();
    second->show();
    QTRY_VERIFY(MenuItem(*second, "mOptionsWeakest")->isChecked());
    f.Trigger("mOptionsWeakest");
    QTRY_VERIFY(saved().contains("WeakestGodsFirst=false"));
    auto third = OpenMainWindow();
    QMenu* options = Found<QMenu>(*third, "mOptions");
    MenuItem(*third, "mOptionsWeakest")->setChecked(true); // as no run has left it
    options->popup(QPoint(0, 0));
    options->hide();
    QVERIFY(!MenuItem(*third, "mOptionsWeakest")->isChecked());
    QDir::setCurrent(previous);
}

void TestProgressWindow::weakestFirstDrawsFromTheRecord_data() {
    QTest::addColumn<bool>("weakest");
    QTest::addColumn<int>("value"); // the scripted draw of the first god
    QTest::addColumn<int>("god");
    // Gods 0 to 11 answered right a moment ago weigh the least each (recall 1), 12 and 13,
    // never asked, the most: the weights run through the first twelve, then god 12, then 13.
    constexpr int least = kMemoryWeightLeast;
    constexpr int most = kMemoryWeightMost;
    QTest::addRow("on: a god just answered right") << true << 12 * least - 1 << 11;
    QTest::addRow("on: a god never asked") << true << 12 * least << 12;
    QTest::addRow("on: the other god never asked") << true << 12 * least + most << 13;
    QTest::addRow("on: the last value") << true << 12 * least + 2 * most - 1 << 13;
    // Off: a god of fourteen, the value modulo 14, as always.
    QTest::addRow("off: the draw alike") << false << 1500 << 1500 % 14;
}

void TestProgressWindow::weakestFirstDrawsFromTheRecord() {
    QFETCH(bool, weakest);
    QFETCH(int, value);
    QFETCH(int, god);
    const auto gods = Gods();
    WindowFixture f(&gods);
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(-10);
    TRecordKeeper::SetClock([now] { return now.toSecsSinceEpoch(); });
    {
        ProgressStore store(f.RecordPath());
        QVERIFY(!store.Open().error);
        for (int g = 0; g < 12; ++g)
            QCOMPARE(store.Record({now, 1, GreekName(g), RomanName(g), true, 1}), std::nullopt);
        // Another quiz type's answers weigh nothing here.
        QCOMPARE(store.Record({now, 2, GreekName(12), RomanName(12), true, 1}), std::nullopt);
    }
    if (weakest)
        f.Trigger("mOptionsWeakest");
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(std::vector<int>{value}));
    f.Trigger("mQuizSex");
    f.Press();
    QCOMPARE(f.window->Run().God(), god);
}

// Usable between quizzes once anything is recorded, here or by another window.
void TestProgressWindow::progressCommandFollowsTheRecord() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    QAction* progress = f.MenuItem("mQuizProgress");
    QCOMPARE(progress->text(), QStringLiteral("Your progress"));
    QVERIFY(!progress->isEnabled());
    f.Press();
    f.AnswerRight();
    f.Press();
    QVERIFY2(!progress->isEnabled(), "usable during a quiz");
    f.Cancel();
    QVERIFY(progress->isEnabled());
    f.Trigger("mQuizOlymp");
    QVERIFY(progress->isEnabled());
    f.Press();
    QVERIFY(!progress->isEnabled());
    f.Cancel();
    QVERIFY(progress->isEnabled());

    // Another window forgets the record: the Quiz menu finds out when it opens.
    ProgressStore other(f.RecordPath());
    QVERIFY(!other.Open().error);
    QCOMPARE(other.Forget(), std::nullopt);
    QMenu* quiz = Found<QMenu>(*f.window, "mQuiz");
    quiz->popup(QPoint(0, 0));
    quiz->hide();
    QVERIFY(!progress->isEnabled());
}

void TestProgressWindow::recordFromBeforeEnablesTheCommand() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    Record(f.RecordPath(), {Answered(kZeus, QStringLiteral("Jupiter"), 1, true)});
    QAction* progress = f.MenuItem("mQuizProgress");
    QVERIFY(!progress->isEnabled());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(progress->isEnabled());
}

// After two quizzes played in the window: the totals, the sentences, the chart's lines, and the
// gods asked, each cell as a screen reader reads it, with its column's header.
void TestProgressWindow::progressWindowShowsTheRecord() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    const std::vector<int> firstTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(firstTen));
    PlayQuiz(f, {1, 2});
    f.Trigger("mQuizOlymp");
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(firstTen));
    PlayQuiz(f, {1});

    QDialog* progress = OpenProgress(f);
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QVERIFY(progress->isModal());
    QCOMPARE(progress->windowTitle(), QStringLiteral("Your progress"));
    const ProgressControls p(*progress);
    QCOMPARE(p.laTotals->text(), QStringLiteral("Quizzes played: 2. Answers: 20. Right: 85 %."));
    // Every card was answered a moment ago: known if answered right, until it fades; due if
    // answered wrong (two in Gods and goddesses, one in Olympian gods). The fourteen gods are
    // asked in each of the seven quiz types.
    QCOMPARE(p.laMemory->text(), QStringLiteral("You know 17 of 98 facts; 3 are due today, most "
                                                "in Gods and goddesses."));
    QCOMPARE(p.laSummary->text(),
             QStringLiteral("Over the last 8 weeks you answered 80 % right in Gods and "
                            "goddesses, on one day; 90 % right in Olympian gods, on one day."));
    QCOMPARE(p.chProgress->accessibleDescription(), p.laSummary->text());

    const QList<QAbstractSeries*> series = p.chProgress->chart()->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(series[0]->name(), QStringLiteral("Gods and goddesses"));
    QCOMPARE(series[1]->name(), QStringLiteral("Olympian gods"));
    QCOMPARE(static_cast<QLineSeries*>(series[0])->points().size(), 1);
    QCOMPARE(static_cast<QLineSeries*>(series[0])->at(0).y(), 80.0);
    QCOMPARE(static_cast<QLineSeries*>(series[1])->at(0).y(), 90.0);
    // The legend is the window's: the whole names, each beside a line of its own colour.
    QCOMPARE(LegendNames(*progress), (QStringList{"Gods and goddesses", "Olympian gods"}));
    QVERIFY(!p.chProgress->chart()->legend()->isVisible());
    QVERIFY(static_cast<QLineSeries*>(series[0])->color() !=
            static_cast<QLineSeries*>(series[1])->color());

    QTableView* table = p.tvGods;
    QStringList headers{"God", "All quizzes"};
    for (const QuizTypeRow& row : QuizTypes())
        headers << f.MenuItem(row.menuItem)->text();
    QCOMPARE(Headers(table), headers);
    QStringList names{kZeus + " (Jupiter)"};
    for (int god = 1; god < 10; ++god)
        names << QStringLiteral("Greek%1 (Roman%1)").arg(god);
    QStringList shown = Column(table, 0);
    shown.sort();
    names.sort();
    QCOMPARE(shown, names);
    QCOMPARE(progress->focusWidget(), table);
    // The arrow keys move between the cells; Tab leaves the table for the buttons.
    QVERIFY(!table->tabKeyNavigation());

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view && view->tableInterface());
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Gods, weakest first"));
    QAccessibleInterface* cell = view->tableInterface()->cellAt(1, 2);
    QVERIFY(cell && cell->tableCellInterface());
    QVERIFY2(cell->text(QAccessible::Name).startsWith(QStringLiteral("100 % recall, due ")),
             qPrintable(cell->text(QAccessible::Name)));
    const QList<QAccessibleInterface*> cellHeaders =
        cell->tableCellInterface()->columnHeaderCells();
    // Made for the caller: registered, Qt's cache deletes them with the table, as it does the
    // cells.
    for (QAccessibleInterface* header : cellHeaders)
        QAccessible::registerAccessibleInterface(header);
    QCOMPARE(cellHeaders.size(), 1);
    QCOMPARE(cellHeaders[0]->text(QAccessible::Name), QStringLiteral("Gods and goddesses"));

    QTest::mouseClick(p.btClose, Qt::LeftButton);
    QTRY_VERIFY(!ProgressWindow(*f.window));
}

void TestProgressWindow::tableSortsByRecall_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("gods"); // by their names, top to bottom
    // In the first quiz type A was answered right 10 days ago, B 5 days ago, C 1 day ago; in
    // the third C 8 days ago and D now. Each god is in every pool.
    QTest::addRow("as it opens: all quizzes, weakest card first")
        << -1 << Qt::AscendingOrder << "ACBD";
    QTest::addRow("all quizzes, strongest first") << 1 << Qt::DescendingOrder << "DBCA";
    QTest::addRow("one quiz type: new after the asked") << 2 << Qt::AscendingOrder << "ABCD";
    QTest::addRow("another: new ones by name") << 4 << Qt::AscendingOrder << "CDAB";
    QTest::addRow("a type not played: all new, by name") << 3 << Qt::AscendingOrder << "ABCD";
    QTest::addRow("by name") << 0 << Qt::AscendingOrder << "ABCD";
    QTest::addRow("by name, backwards") << 0 << Qt::DescendingOrder << "DCBA";
}

void TestProgressWindow::tableSortsByRecall() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, gods);
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(!store.Open().error);
    const Seconds now = Noon();
    const auto add = [&](const char* god, QuizType type, double daysAgo) {
        QCOMPARE(store.Record({QDateTime::fromSecsSinceEpoch(
                                   now - static_cast<Seconds>(daysAgo * kSecondsPerDay)),
                               Number(type), QString::fromLatin1(god),
                               QString::fromLatin1(god).toLower(), true, 1}),
                 std::nullopt);
    };
    const QuizType first = QuizTypes()[0].type;
    const QuizType third = QuizTypes()[2].type;
    add("A", first, 10);
    add("B", first, 5);
    add("C", first, 1);
    add("C", third, 8);
    add("D", third, 0);
    const auto window = OpenDirect(store, now, [](int) {
        return std::vector<PoolGod>{{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}};
    });
    QTableView* table = ProgressControls(*window).tvGods;
    if (column >= 0)
        table->sortByColumn(column, order);
    QString seen;
    for (const QString& name : Column(table, 0))
        seen += name.at(0);
    QCOMPARE(seen, gods);
}

// The keyboard's way to sort: Return on a cell sorts by its column, again the other way.
void TestProgressWindow::returnSortsByTheColumn() {
    const auto gods = Gods();
    WindowFixture f(&gods);
    f.window->SetRandomSource(
        std::make_unique<ScriptedSource>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    PlayQuiz(f, {1, 2});
    QDialog* progress = OpenProgress(f);
    QVERIFY(progress);
    QTableView* table = ProgressControls(*progress).tvGods;
    const QHeaderView* header = table->horizontalHeader();
    table->setCurrentIndex(table->model()->index(3, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(Column(table, 0).first(), QStringLiteral("Greek1 (Roman1)"));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(Column(table, 0).first(), kZeus + QStringLiteral(" (Jupiter)"));
    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_Enter);
    QCOMPARE(header->sortIndicatorSection(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    double previous = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const double recall =
            table->model()->index(row, 2).data(ProgressTableModel::ShareRole).toDouble();
        QVERIFY(recall >= previous);
        previous = recall;
    }
}

void TestProgressWindow::sentence_data() {
    QTest::addColumn<QList<int>>("known"); // per quiz type in menu order
    QTest::addColumn<QList<int>>("due");
    QTest::addColumn<bool>("anyAnswer");
    QTest::addColumn<QString>("sentence");
    const QList<int> none{0, 0, 0, 0, 0, 0, 0};
    QTest::addRow("no record yet")
        << none << none << false << "Nothing is recorded yet: all 322 facts are new.";
    QTest::addRow("answers, but nothing known or due")
        << none << none << true << "You know none of 322 facts; none is due today.";
    QTest::addRow("one known, one due")
        << QList<int>{0, 1, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 1, 0, 0, 0} << true
        << "You know one of 322 facts; one is due today, in Gods and their realms (I).";
    QTest::addRow("due in several types, most in one")
        << QList<int>{10, 4, 20, 0, 0, 0, 0} << QList<int>{2, 0, 1, 7, 0, 2, 0} << true
        << "You know 34 of 322 facts; 12 are due today, most in Gods and their realms (I).";
    QTest::addRow("all due in one type")
        << QList<int>{3, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 5, 0, 0, 0, 0} << true
        << "You know 3 of 322 facts; 5 are due today, all in Olympian gods.";
    QTest::addRow("a tie: the earlier quiz type")
        << none << QList<int>{0, 0, 0, 0, 4, 0, 4} << true
        << "You know none of 322 facts; 8 are due today, most in Gods and their realms (II).";
}

// Over the shipped catalogue's pools of 46 gods in each quiz type.
void TestProgressWindow::sentence() {
    QFETCH(QList<int>, known);
    QFETCH(QList<int>, due);
    QFETCH(bool, anyAnswer);
    QFETCH(QString, sentence);
    std::vector<TypeStates> types;
    for (const QuizTypeRow& row : QuizTypes()) {
        const auto i = static_cast<qsizetype>(types.size());
        types.push_back({Number(row.type),
                         Caption(Number(row.type)),
                         {known[i], due[i], 46 - known[i] - due[i]},
                         {},
                         {}});
    }
    QCOMPARE(KnownSentence(types, anyAnswer), sentence);
}

// A record built by hand, per quiz type: a god answered right an hour ago (known), one right a
// month ago and one wrong a month ago (both due), one never asked (new); answers of a god not in
// the pool and of a quiz type that does not exist count for no card.
void TestProgressWindow::statesPerType() {
    const Seconds now = Noon();
    std::vector<RecordedAnswer> answers;
    const auto add = [&](const char* god, int type, Seconds ago, bool right) {
        answers.push_back(
            {now - ago, type, QString::fromLatin1(god), QString::fromLatin1(god).toLower(), right});
    };
    for (const QuizTypeRow& row : QuizTypes()) {
        add("A", Number(row.type), 3600, true);
        add("B", Number(row.type), 30 * kSecondsPerDay, true);
        add("C", Number(row.type), 30 * kSecondsPerDay, false);
        add("Z", Number(row.type), 30 * kSecondsPerDay, false);
    }
    add("D", 9, 30 * kSecondsPerDay, false);
    add("D", 0, 30 * kSecondsPerDay, false);
    std::sort(answers.begin(), answers.end(),
              [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
    const ProgressModel model = MakeProgressModel({}, answers, std::nullopt, Inputs(now));
    QCOMPARE(model.types.size(), QuizTypes().size());
    for (std::size_t t = 0; t < model.types.size(); ++t) {
        const TypeStates& type = model.types[t];
        QCOMPARE(type.quizType, Number(QuizTypes()[t].type));
        QCOMPARE(type.caption, Caption(type.quizType));
        QCOMPARE(type.counts.known, 1);
        QCOMPARE(type.counts.due, 2);
        QCOMPARE(type.counts.fresh, 1);
        QCOMPARE(type.figures, QStringLiteral("1 known, 2 due, 1 new"));
    }
    QCOMPARE(model.sentence,
             QStringLiteral("You know 7 of 28 facts; 14 are due today, most in Gods and "
                            "goddesses."));
    // The gods asked, weakest first: the wrong answer's card, then the right one's, then the
    // one of an hour ago; D never in a pool and Z never in one either.
    QStringList names;
    for (const GodRow& row : model.gods)
        names << row.name;
    QCOMPARE(names, (QStringList{"C (c)", "B (b)", "A (a)"}));
}

// Answered right once, a card falls due when its stability, FSRS's initial stability of a
// "good" answer (w2, 3.17 days), has passed: at noon k days ago, it falls due on day 3 - k at
// four in the afternoon. Cards due already are not in the forecast.
void TestProgressWindow::forecast() {
    QVERIFY(DefaultFsrsParameters().w[2] > 3 && DefaultFsrsParameters().w[2] < 3.5);
    const Seconds now = Noon();
    std::vector<RecordedAnswer> answers;
    const int first = Number(QuizTypes()[0].type);
    const int last = Number(QuizTypes().back().type);
    for (const auto& [god, type, daysAgo] :
         {std::tuple{"A", first, 0}, std::tuple{"A", last, 0}, std::tuple{"B", first, 1},
          std::tuple{"C", first, 2}, std::tuple{"D", last, 3}, std::tuple{"B", last, 4}})
        answers.push_back({now - daysAgo * kSecondsPerDay, type, QString::fromLatin1(god),
                           QString::fromLatin1(god).toLower(), true});
    std::sort(answers.begin(), answers.end(),
              [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
    const ProgressModel model = MakeProgressModel({}, answers, std::nullopt, Inputs(now));
    QList<int> counts;
    for (const ForecastDay& day : model.forecast)
        counts << day.cards;
    QCOMPARE(counts, (QList<int>{1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(model.forecast[0].label, QStringLiteral("today"));
    QCOMPARE(model.forecast[1].label, QStringLiteral("Thu 11"));
    QCOMPARE(model.forecast[1].day, QDate(2027, 3, 11));
    QCOMPARE(model.forecastSpoken,
             QStringLiteral("Cards falling due in the next 14 days: 1 later today, 1 tomorrow, "
                            "1 on Friday 12 March, 2 on Saturday 13 March."));
}

void TestProgressWindow::tableCells_data() {
    QTest::addColumn<double>("daysAgo"); // the one right answer; negative: never asked
    QTest::addColumn<bool>("inPool");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    // Recall after t days at stability S: (1 + 19/81 t/S)^-0.5 (FSRS), S = 3.173 days.
    QTest::addRow("just now") << 0.0 << true << "due in 3 days"
                              << "100 % recall, due in 3 days";
    QTest::addRow("a day ago") << 1.0 << true << "due in 2 days"
                               << "96 % recall, due in 2 days";
    QTest::addRow("two days ago") << 2.0 << true << "due tomorrow"
                                  << "93 % recall, due tomorrow";
    QTest::addRow("three days ago") << 3.0 << true << "due later today"
                                    << "90 % recall, due later today";
    QTest::addRow("ten days ago") << 10.0 << true << "due now"
                                  << "76 % recall, due now";
    QTest::addRow("never") << -1.0 << true << "new"
                           << "new, never asked";
    QTest::addRow("not in today's pool") << 1.0 << false << ""
                                         << "not in this quiz today";
}

// A cell of the first quiz type as the player sees it and as a screen reader reads it.
void TestProgressWindow::tableCells() {
    QFETCH(double, daysAgo);
    QFETCH(bool, inPool);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    const Seconds now = Noon();
    const int first = Number(QuizTypes()[0].type);
    const int second = Number(QuizTypes()[1].type);
    // Another quiz type keeps the god in the table when his card of this one is new.
    std::vector<RecordedAnswer> answers{{now - kSecondsPerDay, second, "A", "a", true}};
    if (daysAgo >= 0)
        answers.insert(answers.begin(), {now - static_cast<Seconds>(daysAgo * kSecondsPerDay),
                                         first, "A", "a", true});
    std::sort(answers.begin(), answers.end(),
              [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
    ProgressInputs inputs = Inputs(now);
    inputs.pool = [&](int type) {
        return type == first && !inPool ? std::vector<PoolGod>{} : std::vector<PoolGod>{{"A", "a"}};
    };
    const ProgressModel model = MakeProgressModel({}, answers, std::nullopt, inputs);
    QCOMPARE(model.gods.size(), std::size_t(1));
    const CardCell& cell = model.gods[0].cells[1];
    QCOMPARE(cell.text, text);
    QCOMPARE(cell.spoken, spoken);
}

// The window over a record at a set clock, opened as the record module makes it: the sentence,
// the bars' figures per quiz type, the forecast's bars, and a cell read with its header.
void TestProgressWindow::windowReadsTheMemory() {
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(!store.Open().error);
    const Seconds now = Noon();
    const QuizType realms = QuizTypes()[3].type;
    for (const auto& [god, ago] : {std::pair{"A", 0}, std::pair{"B", 10}, std::pair{"C", 10}})
        QCOMPARE(
            store.Record({QDateTime::fromSecsSinceEpoch(now - ago * kSecondsPerDay), Number(realms),
                          QString::fromLatin1(god), QString::fromLatin1(god).toLower(), true, 1}),
            std::nullopt);
    const auto window = OpenDirect(store, now, FourGods);
    const ProgressControls p(*window);
    QCOMPARE(p.laTotals->text(), QStringLiteral("Quizzes played: 1. Answers: 3. Right: 100 %."));
    QCOMPARE(p.laMemory->text(),
             QStringLiteral("You know one of 28 facts; 2 are due today, all in Gods and their "
                            "realms (I)."));
    for (const QuizTypeRow& row : QuizTypes()) {
        const auto* figures =
            window->findChild<QLabel*>(QStringLiteral("laStates%1").arg(Number(row.type)));
        QVERIFY(figures);
        QCOMPARE(figures->text(),
                 Caption(Number(row.type)) + (row.type == realms
                                                  ? QStringLiteral(": 1 known, 2 due, 1 new")
                                                  : QStringLiteral(": 0 known, 0 due, 4 new")));
    }
    QChart* forecast = Found<QChartView>(*window, "chForecast")->chart();
    QCOMPARE(forecast->series().size(), 1);
    QBarSet* cards = static_cast<QBarSeries*>(forecast->series()[0])->barSets().at(0);
    QCOMPARE(cards->count(), 14);
    QCOMPARE(cards->at(3), 1.0);
    QCOMPARE(cards->sum(), 1.0);
    // Cards are whole: the counts' axis has its ticks on whole numbers (not "0, 0, 1, 1, 2").
    const auto counted = forecast->axes(Qt::Vertical);
    QCOMPARE(counted.size(), 1);
    const auto* axis = static_cast<const QValueAxis*>(counted[0]);
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(axis->tickAnchor(), 0.0);
    QCOMPARE(axis->tickInterval(), 1.0);
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), 2.0);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(p.tvGods);
    QVERIFY(view && view->tableInterface());
    // Row 0, the weakest god (B, by name before C); the column of the realms quiz.
    QAccessibleInterface* cell = view->tableInterface()->cellAt(0, 2 + 3);
    QVERIFY(cell && cell->tableCellInterface());
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("76 % recall, due now"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    for (QAccessibleInterface* header : headers)
        QAccessible::registerAccessibleInterface(header);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers[0]->text(QAccessible::Name), Caption(Number(realms)));
}

// A record that is there but cannot be read says so, and never that nothing is recorded.
void TestProgressWindow::unreadableRecordIsTold() {
    UnreadableRecord store;
    const auto window = OpenDirect(store, Noon(), FourGods);
    const ProgressControls p(*window);
    QCOMPARE(p.laTotals->text(),
             QStringLiteral("Your progress cannot be read just now: database disk image is "
                            "malformed."));
    QVERIFY(p.laTotals->isVisible());
    for (QWidget* part : std::initializer_list<QWidget*>{p.laMemory, p.tvGods, p.chProgress})
        QVERIFY(!part->isVisible());
    QVERIFY(!p.btForget->isEnabled());
    QVERIFY(p.btClose->isEnabled());
}

// Never larger than the screen's free area, and wholly on it, at 1x and 2x (CTest runs this at
// both); what does not fit scrolls inside, the buttons stay in view.
void TestProgressWindow::fitsTheScreen() {
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    QVERIFY(!store.Open().error);
    const Seconds now = Noon();
    for (int god = 0; god < 46; ++god)
        for (const QuizTypeRow& row : QuizTypes())
            QCOMPARE(
                store.Record({QDateTime::fromSecsSinceEpoch(now - god * 3600), Number(row.type),
                              GreekName(god), RomanName(god), god % 3 != 0, 1}),
                std::nullopt);
    const auto window = OpenDirect(store, now, [](int) {
        std::vector<PoolGod> pool;
        for (int god = 0; god < 46; ++god)
            pool.push_back(PoolNames(GreekName(god), RomanName(god)));
        return pool;
    });
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect room = window->screen()->availableGeometry();
    QVERIFY2(room.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    const ProgressControls p(*window);
    for (QWidget* button : {static_cast<QWidget*>(p.btForget), static_cast<QWidget*>(p.btClose)})
        QVERIFY(window->rect().contains(
            QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size())));
    auto* scroll = Found<QScrollArea>(*window, "saProgress");
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // The whole names of the legend, never cut.
    for (auto* name : Found<QWidget>(*window, "wgLegend")->findChildren<QLabel*>())
        if (!name->text().isEmpty())
            QVERIFY(name->width() >= name->minimumSizeHint().width());
}

void TestProgressWindow::forget_data() {
    QTest::addColumn<QList<int>>("replies"); // QMessageBox::StandardButton; none: Return
    QTest::addColumn<bool>("forgotten");
    QTest::addRow("Yes forgets") << QList<int>{QMessageBox::Yes} << true;
    QTest::addRow("No keeps") << QList<int>{QMessageBox::No} << false;
    QTest::addRow("Return keeps: No is the default") << QList<int>{} << false;
}

// Forget my progress asks first; Yes empties the record, the window and the Quiz menu follow.
void TestProgressWindow::forget() {
    QFETCH(QList<int>, replies);
    QFETCH(bool, forgotten);
    const auto gods = Gods();
    WindowFixture f(&gods);
    PlayQuiz(f, {3});
    QDialog* progress = OpenProgress(f);
    QVERIFY(progress);
    const ProgressControls p(*progress);
    QVERIFY(p.btForget->isEnabled());
    const auto boxesBefore = f.boxes.size();
    for (int reply : replies)
        f.replies.push_back(static_cast<QMessageBox::StandardButton>(reply));
    QTest::mouseClick(p.btForget, Qt::LeftButton);

    QCOMPARE(f.boxes.size(), boxesBefore + 1);
    const MessageBoxSeen& box = f.boxes.back();
    QCOMPARE(box.title, QStringLiteral("Forget my progress"));
    QCOMPARE(box.text, QStringLiteral("Forget your progress? Every answer recorded so far will be "
                                      "deleted, and this cannot be undone."));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::No);

    QCOMPARE(Figures(f.RecordPath()).answers.asked, forgotten ? 0 : 10);
    QCOMPARE(p.tvGods->model()->rowCount(), forgotten ? 0 : 10);
    QCOMPARE(p.laTotals->text(), forgotten ? QStringLiteral("Nothing is recorded yet.")
                                           : QStringLiteral("Quizzes played: 1. Answers: 10. "
                                                            "Right: 90 %."));
    QCOMPARE(p.laMemory->text(),
             forgotten ? QStringLiteral("Nothing is recorded yet: all 98 facts are new.")
                       : QStringLiteral("You know 9 of 98 facts; one is due today, in Gods and "
                                        "goddesses."));
    QCOMPARE(p.btForget->isEnabled(), !forgotten);
    QCOMPARE(f.MenuItem("mQuizProgress")->isEnabled(), !forgotten);
    QVERIFY(QFileInfo::exists(f.RecordPath()));
}

// On a dark theme the chart takes the window's colours, not the light chart's own.
void TestProgressWindow::darkPalette() {
    const QPalette previous = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(previous); });
    const auto gods = Gods();
    WindowFixture f(&gods);
    PlayQuiz(f, {});
    QDialog* progress = OpenProgress(f);
    QVERIFY(progress);
    QChart* chart = ProgressControls(*progress).chProgress->chart();
    QCOMPARE(chart->theme(), QChart::ChartThemeDark);
    // The dark theme leaves the window's font on the chart's texts.
    QCOMPARE(chart->titleFont(), progress->font());
    QCOMPARE(chart->legend()->font(), progress->font());
    QCOMPARE(chart->backgroundBrush().color(), dark.color(QPalette::Window));
    QCOMPARE(chart->titleBrush().color(), QColor(Qt::white));
    QCOMPARE(chart->legend()->labelColor(), QColor(Qt::white));
    for (QAbstractAxis* axis : chart->axes())
        QCOMPARE(axis->labelsBrush().color(), QColor(Qt::white));
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progress_window.moc"
