#include "catalogue_lines.h"
#include "progress_controls.h"
#include "progress_store.h"
#include "record_keeper.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QChart>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QScopeGuard>
#include <QSettings>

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
    void tableSortsByShare_data();
    void tableSortsByShare();
    void returnSortsByTheColumn();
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

// After two quizzes played in the window: the totals, the sentence for the chart, the chart's
// lines, and the gods weakest first, each cell as the player sees it and as a screen reader
// reads it, with its column's header.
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

    QTableView* table = p.tvGods;
    QCOMPARE(Headers(table),
             (QStringList{"God", "All quizzes", "Gods and goddesses", "Olympian gods"}));
    QStringList names{kZeus + " (Jupiter)"};
    for (int god = 1; god < 10; ++god)
        names << QStringLiteral("Greek%1 (Roman%1)").arg(god);
    QCOMPARE(Column(table, 0), names);
    QCOMPARE(Column(table, 1).mid(0, 3), (QStringList{"0 / 2", "1 / 2", "2 / 2"}));
    QCOMPARE(Column(table, 3).mid(0, 3), (QStringList{"0 / 1", "1 / 1", "1 / 1"}));
    QCOMPARE(progress->focusWidget(), table);
    // The arrow keys move between the cells; Tab leaves the table for the buttons.
    QVERIFY(!table->tabKeyNavigation());

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view && view->tableInterface());
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Gods, weakest first"));
    QAccessibleInterface* cell = view->tableInterface()->cellAt(1, 2);
    QVERIFY(cell && cell->tableCellInterface());
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("0 of 1 right"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    // Made for the caller: registered, Qt's cache deletes them with the table, as it does the
    // cells.
    for (QAccessibleInterface* header : headers)
        QAccessible::registerAccessibleInterface(header);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers[0]->text(QAccessible::Name), QStringLiteral("Gods and goddesses"));

    QTest::mouseClick(p.btClose, Qt::LeftButton);
    QTRY_VERIFY(!ProgressWindow(*f.window));
}

void TestProgressWindow::tableSortsByShare_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("gods"); // by the first letter of their names, top to bottom
    // A 1 of 3 and B 2 of 6 in type 1: the same share, B asked more; C 1 of 2 in type 1 and
    // 3 of 3 in type 3; D 4 of 4 in type 3 only.
    QTest::addRow("as it opens: all quizzes, weakest first") << -1 << Qt::AscendingOrder << "BACD";
    QTest::addRow("all quizzes, strongest first") << 1 << Qt::DescendingOrder << "DCAB";
    QTest::addRow("one quiz type: not asked comes last") << 2 << Qt::AscendingOrder << "BACD";
    QTest::addRow("another: the same share, the more asked first")
        << 3 << Qt::AscendingOrder << "DCBA";
    QTest::addRow("by name") << 0 << Qt::AscendingOrder << "ABCD";
    QTest::addRow("by name, backwards") << 0 << Qt::DescendingOrder << "DCBA";
}

void TestProgressWindow::tableSortsByShare() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, gods);
    const auto catalogue = Gods();
    WindowFixture f(&catalogue);
    std::vector<AnsweredQuestion> answers;
    const auto add = [&](const char* god, int type, int right, int asked) {
        for (int i = 0; i < asked; ++i)
            answers.push_back(Answered(QString::fromLatin1(god), QString::fromLatin1(god).toLower(),
                                       type, i < right));
    };
    add("A", 1, 1, 3);
    add("B", 1, 2, 6);
    add("C", 1, 1, 2);
    add("C", 3, 3, 3);
    add("D", 3, 4, 4);
    Record(f.RecordPath(), answers);
    f.window->show();
    QTRY_VERIFY(f.MenuItem("mQuizProgress")->isEnabled());
    QDialog* progress = OpenProgress(f);
    QVERIFY(progress);
    QTableView* table = ProgressControls(*progress).tvGods;
    QCOMPARE(Headers(table),
             (QStringList{"God", "All quizzes", "Gods and goddesses", "Olympian gods"}));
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
    QCOMPARE(Column(table, 2).mid(0, 2), (QStringList{"0 / 1", "0 / 1"}));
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
