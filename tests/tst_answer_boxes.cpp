#include "catalogue_lines.h"
#include "design_scale.h"
#include "lines_needed.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

using fixture::Line;

// The check boxes of the multiple-choice quizzes, whatever the length of their captions: none
// overlaps another or is cut, all stand inside the window, and short captions stand where the
// form puts them. CTest runs this at 1x and again with QT_SCALE_FACTOR=2.

namespace {

// Gods 0 to 6 have long texts, 7 to 13 short ones, so a script chooses which boxes are long.
constexpr int kShortGod = 7;

// A realm phrase of 60 characters; without a ruler's word the quiz puts "god of " or
// "goddess of " in front of it.
std::string LongRealm(int god) {
    return std::string(god % 2 ? "the long roads which wind over the steep hills of Arcadia"
                               : "god of the long roads that wind over the hills of Arcadia") +
           " " + std::to_string(10 + god);
}

std::string LongSymbol(int god) {
    return "a bronze shield rimmed with silver and set with seven stones that shine like the "
           "stars at night " +
           std::to_string(10 + god);
}

// About 900 characters of words, and in their middle one word wider than any column.
std::string VeryLongSymbol() {
    std::string text = "a robe woven by the nymphs of the river";
    while (text.size() < 420)
        text += " with a border of ivy leaves in gold thread";
    for (int i = 0; i < 10; ++i)
        text += i ? "olympian" : " olympian";
    while (text.size() < 880)
        text += " and a hem of purple";
    return text;
}

// longTexts: gods 0 to 6 have long texts; otherwise every god has texts as short as 7 to 13.
std::string LongPhrases(bool longTexts = true) {
    std::vector<std::string> lines;
    for (int god = 0; god < 14; ++god) {
        const auto n = std::to_string(god);
        const char sex = god % 3 ? 'f' : 'm';
        if (longTexts && god < kShortGod)
            lines.push_back(
                Line("Long" + n, "Longus" + n, sex, LongRealm(god), 'O',
                     god == 0 ? VeryLongSymbol() + ", " + LongSymbol(god) : LongSymbol(god)));
        else
            lines.push_back(
                Line("Short" + n, "Brevis" + n, sex, "sea " + n, 'O', "owl " + n + ", oak " + n));
    }
    return fixture::Catalogue(lines);
}

// The draws of one question of quiz 5 or 7: the asked god, the gods of the five wrong answers
// (each the god's first text), and none of the asked god's own texts.
std::vector<int> Asking(int god, const std::array<int, 5>& wrongFrom) {
    std::vector<int> draws{god};
    for (const int other : wrongFrom) {
        draws.push_back(other);
        draws.push_back(0);
    }
    draws.push_back(0);
    return draws;
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// What box needs to show its caption whole at its width.
QSize Needed(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QFontMetrics metrics(box->font());
    QStyle* style = box->style();
    const auto boxFor = [&](QSize text) {
        return style->sizeFromContents(QStyle::CT_CheckBox, &option, text, box);
    };
    const QSize oneLine = boxFor(metrics.size(Qt::TextShowMnemonic, box->text()));
    if (box->width() >= oneLine.width())
        return oneLine;
    const int textWidth = box->width() - boxFor(QSize(0, metrics.height())).width();
    const int lines = LinesNeeded(QFontMetricsF(box->font()), AccessibleName(box), textWidth);
    return boxFor(QSize(textWidth, metrics.height() + (lines - 1) * metrics.lineSpacing()));
}

// What is wrong with the boxes as they stand, or nothing.
QString BoxesProblem(WindowFixture& f) {
    const auto& u = f.ui();
    const auto& choices = f.window->Run().Current().choices;
    QStringList problems;
    for (int i = 1; i <= 6; ++i) {
        QCheckBox* box = u.Box(i);
        if (!box->isVisible())
            return QStringLiteral("box %1 is hidden").arg(i);
        const QRect g = box->geometry();
        const QString name = AccessibleName(box);
        const QSize need = Needed(box);
        if (g.width() < need.width() || g.height() < need.height())
            problems << QStringLiteral("box %1 is %2x%3 and needs %4x%5")
                            .arg(i)
                            .arg(g.width())
                            .arg(g.height())
                            .arg(need.width())
                            .arg(need.height());
        if (!u.centralWidget->rect().contains(g))
            problems << QStringLiteral("box %1 at %2,%3 %4x%5 leaves the window's %6x%7")
                            .arg(i)
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(u.centralWidget->width())
                            .arg(u.centralWidget->height());
        for (int j = i + 1; j <= 6; ++j)
            if (g.intersects(u.Box(j)->geometry()))
                problems << QStringLiteral("boxes %1 and %2 overlap").arg(i).arg(j);
        // Columns moved apart keep the form's margin between them, so that two captions never
        // read as one.
        if (i % 3 != 0) {
            const int gap = u.Box(i + 1)->x() - (g.x() + g.width());
            if (gap < DesignToLogical(10))
                problems
                    << QStringLiteral("boxes %1 and %2 are %3 apart").arg(i).arg(i + 1).arg(gap);
        }
        for (QWidget* other : {static_cast<QWidget*>(u.sgEval), static_cast<QWidget*>(u.edEval),
                               static_cast<QWidget*>(u.btAction), static_cast<QWidget*>(u.btCancel),
                               static_cast<QWidget*>(u.Label1)})
            if (g.intersects(other->geometry()))
                problems << QStringLiteral("box %1 overlaps %2").arg(i).arg(other->objectName());
        // A screen reader hears the caption the quiz made, as one line.
        const QString made =
            i == 6    ? QStringLiteral(" --none--")
            : choices ? QString::fromStdString(choices->captions[static_cast<std::size_t>(i - 1)])
                      : name;
        if (name != made)
            problems
                << QStringLiteral("box %1 is read as \"%2\", not \"%3\"").arg(i).arg(name, made);
    }
    return problems.join(QLatin1String("; "));
}

// Where the form puts the boxes (in the design's pixels at 120 per inch), and the controls
// beside and below them, in the window's size.
QString AwayFromTheForm(WindowFixture& f, QSize windowSize) {
    const auto& u = f.ui();
    QStringList moved;
    const int top = u.rbAnswer1->y();
    const int lefts[] = {10, 219, 428};
    for (int i = 1; i <= 6; ++i) {
        const QPoint form(DesignToLogical(lefts[(i - 1) % 3]),
                          i <= 3 ? top : top + DesignToLogical(40));
        if (u.Box(i)->pos() != form)
            moved << QStringLiteral("box %1").arg(i);
    }
    const std::pair<QWidget*, QPoint> others[] = {
        {u.sgEval, {680, 144}},   {u.Label1, {680, 112}},   {u.edEval, {10, 235}},
        {u.btAction, {745, 289}}, {u.btCancel, {632, 289}}, {u.StaticText1, {187, 10}}};
    for (const auto& [control, design] : others)
        if (control->pos() != QPoint(DesignToLogical(design.x()), DesignToLogical(design.y())))
            moved << control->objectName();
    if (f.window->size() != windowSize)
        moved << QStringLiteral("the window, %1x%2 for %3x%4")
                     .arg(f.window->width())
                     .arg(f.window->height())
                     .arg(windowSize.width())
                     .arg(windowSize.height());
    return moved.join(QLatin1String(", "));
}

// The window grows wider than the form, or than the player made it (given), only as far as its
// screen allows.
bool WithinTheScreen(WindowFixture& f, QSize given) {
    return f.window->width() <= given.width() ||
           f.window->frameGeometry().width() <= f.window->screen()->availableGeometry().width();
}

bool ShowWindow(WindowFixture& f) {
    if (!f.window)
        return false;
    f.window->show();
    return QTest::qWaitForWindowExposed(f.window.get());
}

} // namespace

class TestAnswerBoxes : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void clearAndWhole_data();
    void clearAndWhole();
    void roomGoesToTheLongCaption_data();
    void roomGoesToTheLongCaption();
    void windowGivesBackItsSize_data();
    void windowGivesBackItsSize();
    void wrappedCaptionReadsOnItsPalette_data();
    void wrappedCaptionReadsOnItsPalette();
    void wrappedBoxTicksAsOne();
};

// The 2x run must really be one.
void TestAnswerBoxes::initTestCase() {
    const qreal wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), wanted);
    qInfo("device pixel ratio %g", wanted);
}

void TestAnswerBoxes::clearAndWhole_data() {
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<QString>("item");
    QTest::addColumn<std::vector<int>>("draws"); // one question; empty: a seeded whole quiz
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("shown"); // on some box, so the draws did what the row says
    QTest::addColumn<bool>("formPlaces");

    const QString realms = QStringLiteral("mQuizRealms2");
    const QString symbols = QStringLiteral("mQuizSymbols2");
    const QString arcadia = QStringLiteral("Arcadia");
    const QString olympian = QStringLiteral("olympianolympian");
    QTest::addRow("realms, short") << false << realms << Asking(kShortGod, {8, 9, 10, 11, 12}) << 0
                                   << QStringLiteral("sea 9") << true;
    QTest::addRow("symbols, short") << false << symbols << Asking(kShortGod, {8, 9, 10, 11, 12})
                                    << 0 << QStringLiteral("owl 12") << true;
    QTest::addRow("realms, all long")
        << false << realms << Asking(0, {1, 2, 3, 4, 5}) << 0 << arcadia << false;
    QTest::addRow("realms, long in the second column")
        << false << realms << Asking(kShortGod, {8, 1, 9, 10, 11}) << 0 << arcadia << false;
    QTest::addRow("realms, long in the third column")
        << false << realms << Asking(kShortGod, {8, 9, 2, 10, 11}) << 0 << arcadia << false;
    QTest::addRow("realms, long in the second row")
        << false << realms << Asking(kShortGod, {8, 9, 10, 3, 11}) << 0 << arcadia << false;
    QTest::addRow("symbols, all long, 900 characters first")
        << false << symbols << Asking(1, {0, 2, 3, 4, 5}) << 0 << olympian << false;
    QTest::addRow("symbols, all long, 900 characters in the third column")
        << false << symbols << Asking(1, {2, 3, 0, 4, 5}) << 0 << olympian << false;
    QTest::addRow("symbols, all long, 900 characters in the second row")
        << false << symbols << Asking(1, {2, 3, 4, 5, 0}) << 0 << olympian << false;
    QTest::addRow("symbols, 900 characters among short ones")
        << false << symbols << Asking(kShortGod, {8, 9, 0, 10, 11}) << 0 << olympian << false;
    for (const int seed : {1, 2, 3}) {
        QTest::addRow("shipped realms, seed %d", seed)
            << true << realms << std::vector<int>() << seed << QString() << false;
        QTest::addRow("shipped symbols, seed %d", seed)
            << true << symbols << std::vector<int>() << seed << QString() << false;
    }
}

void TestAnswerBoxes::clearAndWhole() {
    QFETCH(bool, shipped);
    QFETCH(QString, item);
    QFETCH(std::vector<int>, draws);
    QFETCH(int, seed);
    QFETCH(QString, shown);
    QFETCH(bool, formPlaces);
    // A quiz makes room for the longest caption its pool can show: short captions stand where the
    // form puts them over a catalogue of short texts.
    const auto gods = shipped ? WindowFixture::ShippedCatalogue() : LongPhrases(!formPlaces);
    WindowFixture f(&gods);
    QVERIFY(f.window);
    QVERIFY(ShowWindow(f));
    const QSize formSize = f.window->size();
    f.Trigger(item.toLatin1().constData());
    // The quiz's own captions, " Realm 1" and so on, fit where the form puts them.
    QCOMPARE(AwayFromTheForm(f, formSize), QString());
    if (draws.empty())
        f.window->SetRandomSource(std::make_unique<MersenneSource>(seed));
    else
        f.window->SetRandomSource(std::make_unique<ScriptedSource>(draws));

    const int questions = draws.empty() ? kQuestionsPerQuiz : 1;
    for (int question = 1; question <= questions; ++question) {
        f.Press(); // Start or Next
        QCOMPARE(f.ui().btAction->text(), QStringLiteral("Answer"));
        const QString problem = BoxesProblem(f);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("question %1: %2").arg(question).arg(problem)));
        QVERIFY2(WithinTheScreen(f, formSize), qPrintable(QString::number(f.window->width())));
        if (formPlaces)
            QCOMPARE(AwayFromTheForm(f, formSize), QString());
        // The shipped phrases are a few words each: the columns make room for them, and none
        // has to wrap (box 6, " --none--", is one line high).
        if (shipped)
            for (int i = 1; i <= 5; ++i)
                QVERIFY2(f.ui().Box(i)->height() == f.ui().Box(6)->height(),
                         qPrintable(f.ui().Box(i)->text() + QStringLiteral(" wraps")));
        f.AnswerRight();
        f.Press();
        QCOMPARE(f.ui().edEval->text(), QStringLiteral("This is correct!"));
    }
    if (!shown.isEmpty()) {
        bool found = false;
        for (int i = 1; i <= 5; ++i)
            found = found || f.ui().Box(i)->text().contains(shown);
        QVERIFY(found);
    }
}

void TestAnswerBoxes::roomGoesToTheLongCaption_data() {
    QTest::addColumn<std::vector<int>>("draws");
    QTest::addRow("first") << Asking(1, {0, 2, 3, 4, 5});
    QTest::addRow("in the third column") << Asking(1, {2, 3, 0, 4, 5});
    QTest::addRow("in the second row") << Asking(1, {2, 3, 4, 5, 0});
    QTest::addRow("among short ones") << Asking(kShortGod, {8, 0, 9, 10, 11});
    QTest::addRow("beside a long one") << Asking(kShortGod, {8, 0, 9, 2, 10});
}

// Where the columns must share too little width for the captions shown, the caption of 900
// characters gets half as much again as any box of another column, rather than an equal share;
// and a caption of a word or two is never wrapped for it. (While the quiz runs, any column may
// have to show the longest caption of its pool, and they share alike; the quiz's end gives the
// room back to the captions shown.)
void TestAnswerBoxes::roomGoesToTheLongCaption() {
    QFETCH(std::vector<int>, draws);
    const auto gods = LongPhrases();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    f.Trigger("mQuizSymbols2");
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(draws));
    f.Press();
    QCOMPARE(BoxesProblem(f), QString());
    f.Cancel();
    QCOMPARE(BoxesProblem(f), QString());
    QCheckBox* longest = nullptr;
    for (int i = 1; i <= 5; ++i)
        if (f.ui().Box(i)->text().contains(QStringLiteral("olympian")))
            longest = f.ui().Box(i);
    QVERIFY(longest);
    const int oneLine = f.ui().cbAnswer6->height();
    for (int i = 1; i <= 6; ++i) {
        QCheckBox* box = f.ui().Box(i);
        if (box->x() != longest->x())
            QVERIFY2(box->width() * 3 / 2 <= longest->width(), qPrintable(box->objectName()));
        if (box->text().size() <= 10)
            QVERIFY2(box->height() == oneLine, qPrintable(box->objectName()));
    }
}

void TestAnswerBoxes::windowGivesBackItsSize_data() {
    // How the player resizes the window, if at all: before the quiz, from the form's size; and
    // once it has grown.
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("grown");
    QTest::addRow("the form's size") << QSize(0, 0) << QSize(0, 0);
    QTest::addRow("made larger by the player") << QSize(120, 60) << QSize(0, 0);
    QTest::addRow("made smaller by the player") << QSize(-100, -40) << QSize(0, 0);
    QTest::addRow("grown window resized by the player") << QSize(0, 0) << QSize(-30, 20);
}

// A question with long captions grows the window; once the quiz is over and the quiz type lays the
// window out again with short captions, the room goes back, down to the size the player last gave
// the window, and no further. (Within a quiz the window holds its size.)
void TestAnswerBoxes::windowGivesBackItsSize() {
    QFETCH(QSize, before);
    QFETCH(QSize, grown);
    const auto gods = LongPhrases();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    const QSize formSize = f.window->size();
    QSize chosen = formSize;
    if (!before.isNull()) {
        chosen += before;
        f.window->resize(chosen);
    }
    f.Trigger("mQuizSymbols2");
    std::vector<int> draws = Asking(1, {0, 2, 3, 4, 5});
    const auto second = Asking(kShortGod, {8, 9, 10, 11, 12});
    draws.insert(draws.end(), second.begin(), second.end());
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(draws));

    f.Press();
    QCOMPARE(BoxesProblem(f), QString());
    QVERIFY(WithinTheScreen(f, chosen.expandedTo(formSize)));
    QVERIFY2(f.window->height() > std::max(chosen.height(), formSize.height()),
             "900 characters take more than two lines");
    QVERIFY(f.window->width() >= chosen.width());
    if (!grown.isNull()) {
        chosen = f.window->size() + grown;
        f.window->resize(chosen);
    }
    f.AnswerRight();
    f.Press();
    const QSize held = f.window->size();
    f.Press();
    QCOMPARE(f.window->Run().God(), kShortGod);
    QCOMPARE(f.window->size(), held);
    f.Cancel();
    f.Trigger("mQuizSymbols2");
    // Never larger than the screen, whatever size it was given.
    const QSize frame = f.window->frameGeometry().size() - f.window->size();
    QCOMPARE(AwayFromTheForm(
                 f, chosen.boundedTo(f.window->screen()->availableGeometry().size() - frame)),
             QString());
}

void TestAnswerBoxes::wrappedCaptionReadsOnItsPalette_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addRow("light") << QColor(239, 239, 239) << QColor(Qt::black);
    QTest::addRow("dark") << QColor(35, 35, 38) << QColor(240, 240, 240);
}

// A wrapped caption is painted line under line in the palette's text colour: its first and last
// lines both show text, light on a dark scheme and dark on a light one.
void TestAnswerBoxes::wrappedCaptionReadsOnItsPalette() {
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    const auto gods = LongPhrases();
    WindowFixture f(&gods);
    QPalette colours = f.window->palette();
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Base, window);
    colours.setColor(QPalette::Button, window);
    colours.setColor(QPalette::ButtonText, text);
    f.window->setPalette(colours);
    QVERIFY(ShowWindow(f));
    f.Trigger("mQuizSymbols2");
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(Asking(1, {0, 2, 3, 4, 5})));
    f.Press();
    QCheckBox* box = f.ui().cbAnswer1;
    QVERIFY(box->text().contains(QStringLiteral("olympian")));
    const int line = QFontMetrics(box->font()).lineSpacing();
    QVERIFY2(box->height() > 3 * line, "the long caption wraps");

    const QImage image = f.ui().centralWidget->grab(box->geometry()).toImage();
    const qreal ratio = image.devicePixelRatio();
    // Right of the indicator, which stands beside the first line.
    const auto textPixels = [&](int left, int top, int bottom) {
        int count = 0;
        for (int y = qRound(top * ratio); y < qRound(bottom * ratio); ++y)
            for (int x = qRound(left * ratio); x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.lightness() - text.lightness()) < 60)
                    ++count;
            }
        return count;
    };
    QVERIFY2(textPixels(box->width() / 4, 0, line + 2) > 20, "first line");
    QVERIFY2(textPixels(0, box->height() - line - 2, box->height()) > 20, "last line");
}

// A wrapped box is one box: a click on its last line ticks it, Space unticks it, and a screen
// reader reads its caption as one line.
void TestAnswerBoxes::wrappedBoxTicksAsOne() {
    const auto gods = LongPhrases();
    WindowFixture f(&gods);
    QVERIFY(ShowWindow(f));
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.Trigger("mQuizSymbols2");
    f.window->SetRandomSource(std::make_unique<ScriptedSource>(Asking(1, {2, 3, 0, 4, 5})));
    f.Press();
    QCheckBox* box = f.ui().cbAnswer3;
    QCOMPARE(AccessibleName(box), QString::fromStdString(" " + VeryLongSymbol()));
    QVERIFY(box->height() > 3 * QFontMetrics(box->font()).lineSpacing());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() * 3 / 4, box->height() - 4));
    QVERIFY(box->isChecked());
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
}

QTEST_MAIN(TestAnswerBoxes)
#include "tst_answer_boxes.moc"
