#include "catalogue_limits.h"
#include "catalogue_lines.h"
#include "gods_table_model.h"
#include "lines_needed.h"
#include "right_marks.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>

using fixture::Line;

// What the player must read stays whole and in its place: the question wraps and never runs
// under another control or off the window, a quiz's window holds still from question to question,
// every window stands on its screen, the study table shows whole texts, and after a wrong answer
// the right one shows. CTest runs this at 1x and at 2x, on a screen of 1600 x 1000 pixels.

namespace {

// The longest texts the format allows: realms filling their 60 columns, and symbols texts of
// kMaxSymbolsText bytes, five symbols each, one of them with a word wider than any line.
std::string SymbolsText(int god) {
    std::string text;
    for (int symbol = 0; symbol < 5; ++symbol) {
        std::string one = symbol == 2 && god % 2 ? std::string(60, 'w') : "a golden cup";
        while (one.size() < 190)
            one += " of the feast of god " + std::to_string(god);
        text += (symbol ? ", " : "") + one;
    }
    // Cut, never padded: a text shorter than the limit would end in NUL bytes, which make the
    // file no text file at all.
    if (text.size() > static_cast<std::size_t>(kMaxSymbolsText))
        text.resize(static_cast<std::size_t>(kMaxSymbolsText));
    while (text.back() == ' ' || text.back() == ',')
        text.pop_back();
    return text;
}

std::string RealmsText(int god) {
    std::string text = "god of the winding roads over hills, rivers " + std::to_string(10 + god);
    text += ", fields";
    while (text.size() < 60)
        text += "s";
    return text.substr(0, 60);
}

std::string LongestTexts() {
    std::vector<std::string> lines;
    for (int god = 0; god < 14; ++god) {
        const auto n = std::to_string(10 + god);
        lines.push_back(Line("Longromanname" + n, "Longgreekname" + n, god % 2 ? 'f' : 'm',
                             RealmsText(god), 'O', SymbolsText(god)));
    }
    return fixture::Catalogue(lines);
}

bool ShowWindow(WindowFixture& f) {
    if (!f.window)
        return false;
    f.window->show();
    return QTest::qWaitForWindowExposed(f.window.get());
}

// What is wrong with the question as it stands, or nothing: cut, off the form, or over another
// control.
QString QuestionProblem(WindowFixture& f) {
    const auto& u = f.ui();
    const QLabel* question = u.laQuestion;
    const QRect g = question->geometry();
    QStringList problems;
    const QFontMetrics metrics(question->font());
    const int lines = LinesNeeded(QFontMetricsF(question->font()), question->text(), g.width());
    if (g.height() < metrics.height() + (lines - 1) * metrics.lineSpacing())
        problems << QStringLiteral("%1 lines in %2 pixels").arg(lines).arg(g.height());
    if (!u.centralWidget->rect().contains(g))
        problems << QStringLiteral("off the form");
    for (QWidget* control : u.centralWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != question && control->isVisible() && control->geometry().intersects(g))
            problems << QStringLiteral("over %1").arg(control->objectName());
    return problems.join(QLatin1String("; "));
}

// The form is whole: every control shown lies inside it.
QString ControlsOffTheForm(WindowFixture& f) {
    QStringList off;
    const QWidget* form = f.ui().centralWidget;
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !form->rect().contains(control->geometry()))
            off << control->objectName();
    return off.join(QLatin1String(", "));
}

// Whole within its screen's available area, frame included.
QString OffTheScreen(const QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (room.contains(frame))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(window.objectName().isEmpty() ? window.windowTitle() : window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(room.width())
        .arg(room.height());
}

QString Item(const QuizTypeRow& row) {
    return QString::fromUtf8(row.menuItem.data(), static_cast<qsizetype>(row.menuItem.size()));
}

// How many pixels of the right answer's mark lie in a band three pixels wide around control.
int MarkPixels(const QImage& form, const QWidget* control) {
    const qreal ratio = form.devicePixelRatio();
    const QRect inner = control->geometry();
    const QRect outer = inner.adjusted(-3, -3, 3, 3);
    const QColor mark = TRightMarks::Colour();
    int count = 0;
    for (int y = qRound(outer.top() * ratio); y < qRound((outer.bottom() + 1) * ratio); ++y)
        for (int x = qRound(outer.left() * ratio); x < qRound((outer.right() + 1) * ratio); ++x) {
            if (x < 0 || y < 0 || x >= form.width() || y >= form.height() ||
                inner.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))))
                continue;
            const QColor c = form.pixelColor(x, y);
            if (std::abs(c.red() - mark.red()) < 12 && std::abs(c.green() - mark.green()) < 12 &&
                std::abs(c.blue() - mark.blue()) < 12)
                ++count;
        }
    return count;
}

// The answer controls the player answers a row's questions with.
std::vector<QWidget*> AnswerControls(WindowFixture& f, const QuizTypeRow& row) {
    const auto& u = f.ui();
    switch (row.answer) {
    case AnswerControl::Radios:
        return {u.rbAnswer1, u.rbAnswer2};
    case AnswerControl::Name:
        return {u.cobNames, u.edName};
    case AnswerControl::Boxes:
        return {u.cbAnswer1, u.cbAnswer2, u.cbAnswer3, u.cbAnswer4, u.cbAnswer5, u.cbAnswer6};
    }
    return {};
}

// The controls that hold the right answer of the current question, by the row's answer control.
std::vector<QWidget*> RightControls(WindowFixture& f, const QuizTypeRow& row) {
    const std::string& answer = f.window->Run().Answer();
    const auto& u = f.ui();
    std::vector<QWidget*> right;
    switch (row.answer) {
    case AnswerControl::Radios:
        right.push_back(answer == row.radioAnswers[0] ? u.rbAnswer1 : u.rbAnswer2);
        break;
    case AnswerControl::Name:
        break;
    case AnswerControl::Boxes:
        for (int i = 1; i <= 6; ++i)
            if (answer[static_cast<std::size_t>(i - 1)] == '1')
                right.push_back(u.Box(i));
        break;
    }
    return right;
}

QLabel* RightAnswerLine(WindowFixture& f) {
    return Found<QLabel>(*f.window, "laRightAnswer");
}

} // namespace

class TestWindowRoom : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void questionWhole_data();
    void questionWhole();
    void quizHoldsStill_data();
    void quizHoldsStill();
    void windowsOnTheScreen_data();
    void windowsOnTheScreen();
    void studyTableShowsWholeTexts();
    void rightAnswerShown_data();
    void rightAnswerShown();
    void typedAnswerSelected_data();
    void typedAnswerSelected();
    void namesListShowsWholeNames_data();
    void namesListShowsWholeNames();
    void escapeClosesHelp();
};

// This runs where the issue was seen: a screen of 1600 x 1000 pixels, at 1x and 2x.
void TestWindowRoom::initTestCase() {
    const qreal wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), wanted);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * wanted, QSize(1600, 1000));
}

void TestWindowRoom::questionWhole_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("longest");
    QTest::addColumn<int>("seed");
    // The quizzes that ask with a god's realms or symbols texts: those that show a god's name
    // under the names option and ask for it.
    for (const QuizTypeRow& row : QuizTypes()) {
        if (row.names != NameControls::Display)
            continue;
        for (const int seed : {1, 2}) {
            QTest::addRow("%s, longest texts, seed %d", row.menuItem.data(), seed)
                << Item(row) << true << seed;
            QTest::addRow("%s, shipped, seed %d", row.menuItem.data(), seed)
                << Item(row) << false << seed;
        }
    }
}

// At every question of a seeded quiz, the question is whole, on the form and over no other
// control, the form is whole, and the window stands on its screen.
void TestWindowRoom::questionWhole() {
    QFETCH(QString, item);
    QFETCH(bool, longest);
    QFETCH(int, seed);
    const auto gods = longest ? LongestTexts() : WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(f.window);
    QVERIFY(ShowWindow(f));
    f.Trigger(item.toLatin1().constData());
    f.window->SetRandomSource(std::make_unique<MersenneSource>(seed));
    for (int question = 1; question <= kQuestionsPerQuiz; ++question) {
        f.Press();
        const QString problem = QuestionProblem(f);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("question %1: %2: %3")
                                                   .arg(question)
                                                   .arg(f.ui().laQuestion->text().left(60))
                                                   .arg(problem)));
        QCOMPARE(ControlsOffTheForm(f), QString());
        QCOMPARE(OffTheScreen(*f.window), QString());
        QVERIFY(f.window->minimumSize().width() <= f.window->width());
        f.AnswerWrong();
        f.Press();
        QCOMPARE(QuestionProblem(f), QString());
        QCOMPARE(ControlsOffTheForm(f), QString());
    }
}

void TestWindowRoom::quizHoldsStill_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("longest");
    QTest::addColumn<int>("seed");
    for (const QuizTypeRow& row : QuizTypes()) {
        for (const int seed : {1, 2, 3})
            QTest::addRow("%s, shipped, seed %d", row.menuItem.data(), seed)
                << Item(row) << false << seed;
        QTest::addRow("%s, longest texts", row.menuItem.data()) << Item(row) << true << 4;
    }
}

// From the first question of a quiz to its last, the window's size, the answer controls and the
// buttons stay where they are; at its end they may go back.
void TestWindowRoom::quizHoldsStill() {
    QFETCH(QString, item);
    QFETCH(bool, longest);
    QFETCH(int, seed);
    const auto gods = longest ? LongestTexts() : WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    f.Trigger(item.toLatin1().constData());
    f.window->SetRandomSource(std::make_unique<MersenneSource>(seed));
    const QuizTypeRow& row = f.window->Run().Row();
    const auto places = [&] {
        QStringList where;
        where << QStringLiteral("window %1x%2").arg(f.window->width()).arg(f.window->height());
        for (QWidget* control : AnswerControls(f, row))
            where << QStringLiteral("%1 at %2,%3")
                         .arg(control->objectName())
                         .arg(control->x())
                         .arg(control->y());
        for (QWidget* button :
             std::initializer_list<QWidget*>{f.ui().btAction, f.ui().btCancel, f.ui().edEval})
            where << QStringLiteral("%1 at %2,%3")
                         .arg(button->objectName())
                         .arg(button->x())
                         .arg(button->y());
        return where.join(QLatin1String(", "));
    };
    f.Press();
    const QString first = places();
    for (int question = 1; question <= kQuestionsPerQuiz; ++question) {
        QCOMPARE(places(), first);
        if (question % 2)
            f.AnswerRight();
        else
            f.AnswerWrong();
        f.Press();
        if (question == kQuestionsPerQuiz)
            break;
        QCOMPARE(places(), first);
        f.Press();
    }
    QCOMPARE(f.window->Run().State(), Phase::Over);
}

void TestWindowRoom::windowsOnTheScreen_data() {
    QTest::addColumn<bool>("longest");
    QTest::addRow("shipped") << false;
    QTest::addRow("longest texts") << true;
}

// The main window, the help window and Gods at a glance open wholly on the screen, the main window
// also through a quiz of the longest texts: where the form is larger than the screen, the window
// stops at the screen's edge and the form scrolls inside.
void TestWindowRoom::windowsOnTheScreen() {
    QFETCH(bool, longest);
    const auto gods = longest ? LongestTexts() : WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    QCOMPARE(OffTheScreen(*f.window), QString());
    f.Trigger("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowExposed(f.Help()));
    QCOMPARE(OffTheScreen(*f.Help()), QString());
    // The help window's Close button stays within it, however small the window had to be.
    const HelpControls help(*f.Help());
    QVERIFY(f.Help()->rect().contains(help.btClose->geometry()));
    QVERIFY(f.Help()->rect().contains(help.Memo1->geometry()));
    f.Trigger("mHelpHelp");
    f.Trigger("mHelpGlance");
    QVERIFY(f.Glance());
    QVERIFY(QTest::qWaitForWindowExposed(f.Glance()));
    QCOMPARE(OffTheScreen(*f.Glance()), QString());
    f.Glance()->close();

    for (const QuizTypeRow& row : QuizTypes()) {
        f.Trigger(row.menuItem);
        f.Press();
        // The scroll area sets its scroll bars when the events of the new layout come round.
        QCoreApplication::processEvents();
        QCOMPARE(OffTheScreen(*f.window), QString());
        const QWidget* form = f.ui().centralWidget;
        // What the window cannot show, it scrolls to.
        const auto* scroll = qobject_cast<const QAbstractScrollArea*>(f.window->centralWidget());
        QVERIFY(scroll);
        if (form->height() > scroll->viewport()->height())
            QVERIFY2(scroll->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("form %1x%2, shown %3x%4, menu %5")
                                    .arg(form->width())
                                    .arg(form->height())
                                    .arg(scroll->viewport()->width())
                                    .arg(scroll->viewport()->height())
                                    .arg(f.window->menuBar()->height())));
        QCOMPARE(ControlsOffTheForm(f), QString());
        f.Cancel();
    }
}

// Every row in view is as tall as its realms and symbols need wrapped in their columns: at the top,
// after scrolling, and after a filter.
void TestWindowRoom::studyTableShowsWholeTexts() {
    const auto gods = LongestTexts();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    f.Trigger("mHelpGlance");
    QVERIFY(QTest::qWaitForWindowExposed(f.Glance()));
    const GlanceControls g(*f.Glance());
    QTableView* table = g.sgGods;
    const auto problems = [&] {
        QStringList cut;
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QFontMetrics metrics(table->font());
        int seen = 0;
        for (int row = std::max(0, table->rowAt(0)); row < table->model()->rowCount(); ++row) {
            if (table->rowViewportPosition(row) >= table->viewport()->height())
                break;
            ++seen;
            for (const int column : {GodsTableModel::Realms, GodsTableModel::Symbols}) {
                const QString text = table->model()->index(row, column).data().toString();
                const int width = table->columnWidth(column) - 2 * margin;
                const int lines = LinesNeeded(QFontMetricsF(table->font()), text, width);
                const int needed = metrics.height() + (lines - 1) * metrics.lineSpacing();
                if (table->rowHeight(row) < needed)
                    cut << QStringLiteral("row %1 column %2: %3 lines in %4 pixels")
                               .arg(row)
                               .arg(column)
                               .arg(lines)
                               .arg(table->rowHeight(row));
            }
        }
        if (seen == 0)
            cut << QStringLiteral("no row in view");
        return cut.join(QLatin1String("; "));
    };
    QCOMPARE(problems(), QString());
    // Whole texts make the rows tall.
    QVERIFY(table->rowHeight(0) > 3 * QFontMetrics(table->font()).lineSpacing());
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    QCOMPARE(problems(), QString());
    QTest::keyClicks(g.edFilter, QStringLiteral("name1"));
    QCOMPARE(problems(), QString());
    g.edFilter->clear();
    QCOMPARE(problems(), QString());
}

void TestWindowRoom::rightAnswerShown_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("dark");
    for (const QuizTypeRow& row : QuizTypes())
        for (const bool dark : {false, true})
            QTest::addRow("%s, %s", row.menuItem.data(), dark ? "dark" : "light")
                << Item(row) << dark;
}

// After a wrong answer the controls that give the right one are framed, or a line under the
// verdict names the right god; nothing is marked after a right answer, and the marks go with the
// next question. The verdict itself stays as it was.
void TestWindowRoom::rightAnswerShown() {
    QFETCH(QString, item);
    QFETCH(bool, dark);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    if (dark) {
        QPalette colours = f.window->palette();
        colours.setColor(QPalette::Window, QColor(35, 35, 38));
        colours.setColor(QPalette::WindowText, QColor(240, 240, 240));
        colours.setColor(QPalette::Base, QColor(45, 45, 48));
        colours.setColor(QPalette::Text, QColor(240, 240, 240));
        colours.setColor(QPalette::Button, QColor(50, 50, 54));
        colours.setColor(QPalette::ButtonText, QColor(240, 240, 240));
        f.window->setPalette(colours);
    }
    QVERIFY(ShowWindow(f));
    f.Trigger(item.toLatin1().constData());
    f.window->SetRandomSource(std::make_unique<MersenneSource>(7));
    const QuizTypeRow& row = f.window->Run().Row();
    QLabel* line = RightAnswerLine(f);
    const auto marked = [&] {
        const QImage form = f.ui().centralWidget->grab().toImage();
        std::vector<QWidget*> marks;
        for (QWidget* control : AnswerControls(f, row)) {
            const int pixels = MarkPixels(form, control);
            const int around = control->width() + control->height();
            if (pixels > around)
                marks.push_back(control);
            else if (pixels > around / 8)
                qWarning("a part of a mark around %s", qPrintable(control->objectName()));
        }
        return marks;
    };

    for (int question = 1; question <= 4; ++question) {
        f.Press();
        QVERIFY(marked().empty());
        QVERIFY(!line->isVisible());
        const bool right = question % 2 == 0;
        if (right)
            f.AnswerRight();
        else
            f.AnswerWrong();
        f.Press();
        QCOMPARE(f.ui().edEval->text(),
                 right ? QStringLiteral("This is correct!") : QStringLiteral("This is false!"));
        const std::vector<QWidget*> expected =
            right ? std::vector<QWidget*>{} : RightControls(f, row);
        QCOMPARE(marked(), expected);
        const bool named = !right && row.answer == AnswerControl::Name;
        QCOMPARE(line->isVisible(), named);
        if (named) {
            const QString name = ShownName(*f.window, f.window->Run().Answer());
            QVERIFY2(line->text().contains(name), qPrintable(line->text()));
            QVERIFY(!line->geometry().intersects(f.ui().edEval->geometry()));
            QVERIFY(line->y() > f.ui().edEval->y());
            QVERIFY(f.ui().centralWidget->rect().contains(line->geometry()));
        }
    }
    f.Press();
    QVERIFY(marked().empty());
    QVERIFY(!line->isVisible());
}

void TestWindowRoom::namesListShowsWholeNames_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("longest");
    for (const QuizTypeRow& row : QuizTypes())
        if (row.names != NameControls::None) {
            QTest::addRow("%s, shipped", row.menuItem.data()) << Item(row) << false;
            QTest::addRow("%s, longest texts", row.menuItem.data()) << Item(row) << true;
        }
}

// Every name of the list, picked, shows whole in the closed list, in Roman and Greek names:
// fifteen letters of a teacher's catalogue as well as the shipped ones.
void TestWindowRoom::namesListShowsWholeNames() {
    QFETCH(QString, item);
    QFETCH(bool, longest);
    const auto gods = longest ? LongestTexts() : WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    f.Trigger("mOptionsMainGods");
    for (const char* names : {"mOptionsNamesGreek", "mOptionsNamesRoman"}) {
        f.Trigger(names);
        f.Trigger(item.toLatin1().constData());
        QComboBox* list = f.ui().cobNames;
        QVERIFY(list->isVisible());
        QVERIFY(list->count() > 0);
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(metrics.horizontalAdvance(list->itemText(i)) <= field.width(),
                     qPrintable(
                         QStringLiteral("%1 in %2 px").arg(list->itemText(i)).arg(field.width())));
        QCOMPARE(ControlsOffTheForm(f), QString());
    }
}

void TestWindowRoom::typedAnswerSelected_data() {
    QTest::addColumn<QString>("item");
    for (const QuizTypeRow& row : QuizTypes())
        if (row.answer == AnswerControl::Name)
            QTest::addRow("%s", row.menuItem.data()) << Item(row);
}

// Typed answers: the edit box keeps the last one, selected and focused at each new question, so
// typing replaces it and Return alone answers with it.
void TestWindowRoom::typedAnswerSelected() {
    QFETCH(QString, item);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.Trigger(item.toLatin1().constData());
    f.Trigger("mOptionsInputManual");
    QLineEdit* typed = f.ui().edName;
    f.Press();
    QVERIFY(typed->hasFocus());
    QTest::keyClicks(typed, QStringLiteral("Hermes"));
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(f.ui().btAction->text(), QStringLiteral("Next"));
    f.Press();
    QCOMPARE(typed->text(), QStringLiteral("Hermes"));
    QVERIFY(typed->hasFocus());
    QCOMPARE(typed->selectedText(), QStringLiteral("Hermes"));
    QTest::keyClicks(typed, QStringLiteral("Apollo"));
    QCOMPARE(typed->text(), QStringLiteral("Apollo"));
    QTest::keyClick(typed, Qt::Key_Return);
    f.Press();
    QCOMPARE(typed->selectedText(), QStringLiteral("Apollo"));
    // Return alone answers with the kept name.
    const int judged = f.window->Run().QuestionNumber();
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(f.ui().btAction->text(), QStringLiteral("Next"));
    QCOMPARE(f.window->Run().QuestionNumber(), judged);
    QCOMPARE(f.ui().sgEval->text(0, 1).trimmed(), QString::number(judged));
    const bool apolloRight = f.window->Run().Answer() == "Apollo";
    QCOMPARE(f.ui().edEval->text(),
             apolloRight ? QStringLiteral("This is correct!") : QStringLiteral("This is false!"));
}

void TestWindowRoom::escapeClosesHelp() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    f.Trigger("mHelpHelp");
    TfHelp* help = f.Help();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QApplication::setActiveWindow(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    // And it opens again as before.
    f.Trigger("mHelpHelp");
    QVERIFY(help->isVisible());
}

QTEST_MAIN(TestWindowRoom)
#include "tst_window_room.moc"
