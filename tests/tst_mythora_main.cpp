#include "catalogue_lines.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QStringListModel>

using fixture::Line;

namespace {

// Sixteen gods whose file order differs from their order by Greek and by Roman name.
std::string SixteenGods() {
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) {
        const auto n = std::to_string(i);
        const int greek = 15 - i;
        const int roman = (i * 7) % 16;
        lines.push_back(Line("Rm" + std::string(roman < 10 ? "0" : "") + std::to_string(roman),
                             "Gk" + std::string(greek < 10 ? "0" : "") + std::to_string(greek),
                             i % 2 ? 'f' : 'm', "realm " + n + " and field " + n,
                             i < 12 ? 'O' : '-', "sym " + n + ", mark " + n));
    }
    return fixture::Catalogue(lines, 16);
}

QStringList ListItems(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The names "<prefix>NN" for the given numbers, in that order.
QStringList Names(const char* prefix, std::initializer_list<int> numbers) {
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

QStringList Range(const char* prefix, int from, int to) {
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << Names(prefix, {n});
    return names;
}

} // namespace

class TestMythoraMain : public QObject {
    Q_OBJECT
  private slots:
    void startupLayout();
    void quizTypeLayouts_data();
    void quizTypeLayouts();
    void namesList_data();
    void namesList();
    void layingOutAgainResets();
    void optionCommands();
    void helpWindow();
    void aboutBox();
    void unusableCatalogue_data();
    void unusableCatalogue();
    void exitClosesTheWindow();
};

void TestMythoraMain::startupLayout() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    auto& u = f.ui();
    QVERIFY(f.window);
    QVERIFY(f.boxes.empty());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Greek and Roman gods"));
    QCOMPARE(u.StaticText1->text(), QStringLiteral("Greek and Roman gods quiz."));
    QCOMPARE(u.laTitle->text(), QStringLiteral("Gods and goddesses."));
    QCOMPARE(u.laQuestion->text(), QStringLiteral("Is this a god or a goddess?"));
    QCOMPARE(u.rbAnswer1->text(), QStringLiteral(" God"));
    QCOMPARE(u.rbAnswer2->text(), QStringLiteral(" Goddess"));
    QVERIFY(!u.rbAnswer1->isHidden() && !u.rbAnswer2->isHidden());
    QVERIFY(!u.rbAnswer1->isChecked() && !u.rbAnswer2->isChecked());
    QVERIFY(u.edName->isHidden() && u.cobNames->isHidden());
    for (int i = 1; i <= 6; ++i)
        QVERIFY(f.ui().Box(i)->isHidden());
    QCOMPARE(u.cbAnswer6->text(), QStringLiteral(" --none--"));
    QCOMPARE(u.btAction->text(), QStringLiteral("Start"));
    QVERIFY(u.btAction->isEnabled());
    QVERIFY(!u.btCancel->isEnabled());
    QVERIFY(f.OptionsEnabled());
    for (int row = 0; row < 4; ++row)
        QCOMPARE(f.Cell(row), QString());
    QCOMPARE(u.sgEval->text(3, 0), QStringLiteral("Success"));
    QCOMPARE(u.edEval->text(), QString());
    QVERIFY(u.edEval->isReadOnly());
    QCOMPARE(u.edEval->focusPolicy(), Qt::NoFocus);

    QCOMPARE(f.window->Run().Type(), QuizType::Sex);
    QCOMPARE(f.window->Run().GodNames(), std::string("greek"));
    QCOMPARE(f.window->Run().GodsMax(), 14);
    QCOMPARE(f.window->Run().Gods().size(), std::size_t(16));
    QVERIFY(f.MenuItem("mOptionsNamesGreek")->isChecked());
    QVERIFY(!f.MenuItem("mOptionsNamesRoman")->isChecked());
    QVERIFY(f.MenuItem("mOptionsInputList")->isChecked());
    QVERIFY(!f.MenuItem("mOptionsInputManual")->isChecked());
    QVERIFY(f.MenuItem("mOptionsMainGods")->isChecked());
    QVERIFY(!f.MenuItem("mOptionsWeakest")->isChecked());
    const std::pair<const char*, const char*> captions[] = {
        {"mQuizSex", "Gods and goddesses"},
        {"mQuizCounterpart", "Greek and Roman gods"},
        {"mQuizOlymp", "Olympian gods"},
        {"mQuizRealms1", "Gods and their realms (I)"},
        {"mQuizRealms2", "Gods and their realms (II)"},
        {"mQuizSymbols1", "Gods and their symbols (I)"},
        {"mQuizSymbols2", "Gods and their symbols (II)"},
        {"mQuizRepeat", "Repeat mistakes"},
        {"mQuizPractise", "Practise"},
        {"mQuizProgress", "Your progress"},
        {"mQuizExit", "Exit"},
        {"mOptionsNamesGreek", "Greek"},
        {"mOptionsNamesRoman", "Roman"},
        {"mOptionsInputList", "List selection"},
        {"mOptionsInputManual", "Manual input"},
        {"mOptionsMainGods", "Main gods only"},
        {"mOptionsWeakest", "Weakest gods first"},
        {"mHelpHelp", "Help"},
        {"mHelpGlance", "Gods at a glance"},
        {"mHelpAbout", "About"},
    };
    for (const auto& [item, caption] : captions)
        QCOMPARE(f.MenuItem(item)->text(), QString::fromLatin1(caption));

    // The name controls and the check boxes were moved up to the radio buttons' row.
    QCOMPARE(u.cobNames->geometry(), u.edName->geometry());
    QCOMPARE(u.edName->y(), u.rbAnswer1->y());
    QCOMPARE(u.cbAnswer3->y(), u.rbAnswer1->y());
    QVERIFY(u.cbAnswer4->y() > u.cbAnswer1->y());
    QVERIFY(u.cbAnswer4->y() + u.cbAnswer4->height() <= u.edEval->y() + 2);
    QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestMythoraMain::quizTypeLayouts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<bool>("namesShown");
    QTest::addColumn<QString>("choiceWord");

    QTest::addRow("1 sex") << "mQuizSex"
                           << "Gods and goddesses."
                           << "Is this a god or a goddess?" << QStringList{" God", " Goddess"}
                           << false << QString();
    QTest::addRow("2 counterpart")
        << "mQuizCounterpart"
        << "Greek and Roman gods."
        << "What is the Roman name of this god?" << QStringList{} << true << QString();
    QTest::addRow("3 olympian") << "mQuizOlymp"
                                << "Olympian gods."
                                << "Is this an Olympian god?"
                                << QStringList{" Olympian", " Not Olympian"} << false << QString();
    QTest::addRow("4 realms I") << "mQuizRealms1"
                                << "Gods and their realms (I)."
                                << "Who is the god of these realms?" << QStringList{} << true
                                << QString();
    QTest::addRow("5 realms II") << "mQuizRealms2"
                                 << "Gods and their realms (II)."
                                 << "Which of these realms are associated with this god?"
                                 << QStringList{} << false << " Realm ";
    QTest::addRow("6 symbols I") << "mQuizSymbols1"
                                 << "Gods and their symbols (I)."
                                 << "Who is the god associated with these symbols?" << QStringList{}
                                 << true << QString();
    QTest::addRow("7 symbols II") << "mQuizSymbols2"
                                  << "Gods and their symbols (II)."
                                  << "Which of these symbols are associated with this god?"
                                  << QStringList{} << false << " Symbol ";
}

void TestMythoraMain::quizTypeLayouts() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QStringList, radios);
    QFETCH(bool, namesShown);
    QFETCH(QString, choiceWord);

    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    auto& u = f.ui();
    // Start from another type, mid-quiz, so the command has something to undo.
    f.Trigger("mQuizRealms2");
    f.Press();
    f.ui().Box(2)->setChecked(true);
    f.Trigger(item.toLatin1().constData());

    QCOMPARE(u.laTitle->text(), title);
    QCOMPARE(u.laQuestion->text(), question);
    QCOMPARE(u.rbAnswer1->isHidden(), radios.isEmpty());
    QCOMPARE(u.rbAnswer2->isHidden(), radios.isEmpty());
    if (!radios.isEmpty()) {
        QCOMPARE(u.rbAnswer1->text(), radios[0]);
        QCOMPARE(u.rbAnswer2->text(), radios[1]);
    }
    QCOMPARE(u.cobNames->isHidden(), !namesShown);
    QVERIFY(u.edName->isHidden());
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(f.ui().Box(i)->isHidden(), choiceWord.isEmpty());
        if (!choiceWord.isEmpty())
            QCOMPARE(f.ui().Box(i)->text(),
                     i == 6 ? QStringLiteral(" --none--") : choiceWord + QString::number(i));
    }
    // Check states of the boxes are left alone.
    QVERIFY(f.ui().Box(2)->isChecked());
    QCOMPARE(u.btAction->text(), QStringLiteral("Start"));
    QVERIFY(u.btAction->isEnabled());
    QVERIFY(!u.btCancel->isEnabled());
    QCOMPARE(f.QuizItem(), item);
    // The abandoned quiz keeps the Options menu disabled until a quiz ends.
    QVERIFY(!f.OptionsEnabled());
}

void TestMythoraMain::namesList_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("roman");
    QTest::addColumn<bool>("allGods");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("question");

    // Lines 0..15 hold Greek names Gk15..Gk00 and Roman names Rm(7i mod 16).
    const QStringList romanMain = Names("Rm", {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15});
    QTest::addRow("type 2, greek, main gods: roman names")
        << "mQuizCounterpart" << false << false << romanMain
        << "What is the Roman name of this god?";
    QTest::addRow("type 2, roman, main gods: greek names")
        << "mQuizCounterpart" << true << false << Range("Gk", 2, 15)
        << "What is the Greek name of this god?";
    QTest::addRow("type 2, roman, all gods")
        << "mQuizCounterpart" << true << true << Range("Gk", 0, 15)
        << "What is the Greek name of this god?";
    QTest::addRow("type 4, greek, main gods")
        << "mQuizRealms1" << false << false << Range("Gk", 2, 15)
        << "Who is the god of these realms?";
    QTest::addRow("type 4, roman, all gods") << "mQuizRealms1" << true << true << Range("Rm", 0, 15)
                                             << "Who is the god of these realms?";
    QTest::addRow("type 6, roman, main gods") << "mQuizSymbols1" << true << false << romanMain
                                              << "Who is the god associated with these symbols?";
    QTest::addRow("type 6, greek, all gods")
        << "mQuizSymbols1" << false << true << Range("Gk", 0, 15)
        << "Who is the god associated with these symbols?";
}

void TestMythoraMain::namesList() {
    QFETCH(QString, item);
    QFETCH(bool, roman);
    QFETCH(bool, allGods);
    QFETCH(QStringList, names);
    QFETCH(QString, question);

    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    if (roman)
        f.Trigger("mOptionsNamesRoman");
    if (allGods)
        f.Trigger("mOptionsMainGods");
    f.Trigger(item.toLatin1().constData());
    auto& u = f.ui();
    QCOMPARE(ListItems(u.cobNames), names);
    QCOMPARE(u.cobNames->currentIndex(), 0);
    QCOMPARE(u.cobNames->currentText(), names.first());
    QCOMPARE(u.laQuestion->text(), question);
    QVERIFY(!u.cobNames->isHidden());
    QVERIFY(!u.cobNames->isEditable());
}

void TestMythoraMain::layingOutAgainResets() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    auto& u = f.ui();
    f.Trigger("mQuizOlymp");
    u.rbAnswer2->setChecked(true);
    f.Trigger("mQuizOlymp");
    QVERIFY(!u.rbAnswer1->isChecked() && !u.rbAnswer2->isChecked());

    f.Trigger("mQuizRealms1");
    u.cobNames->setCurrentIndex(5);
    f.Trigger("mQuizRealms1");
    QCOMPARE(u.cobNames->currentIndex(), 0);

    f.Trigger("mOptionsInputManual");
    f.Trigger("mQuizRealms1");
    QVERIFY(!u.edName->isHidden());
    QVERIFY(u.cobNames->isHidden());
    u.edName->setText("Gk03");
    f.Trigger("mQuizRealms1");
    QCOMPARE(u.edName->text(), QString());
}

void TestMythoraMain::optionCommands() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    auto* greek = f.MenuItem("mOptionsNamesGreek");
    auto* roman = f.MenuItem("mOptionsNamesRoman");
    auto* list = f.MenuItem("mOptionsInputList");
    auto* manual = f.MenuItem("mOptionsInputManual");
    auto* mainGods = f.MenuItem("mOptionsMainGods");

    // Choosing the option that is already checked changes nothing.
    f.Trigger("mOptionsNamesGreek");
    QVERIFY(greek->isChecked() && !roman->isChecked());
    QCOMPARE(f.window->Run().GodNames(), std::string("greek"));
    f.Trigger("mOptionsInputList");
    QVERIFY(list->isChecked() && !manual->isChecked());

    f.Trigger("mOptionsNamesRoman");
    QVERIFY(!greek->isChecked() && roman->isChecked());
    QCOMPARE(f.window->Run().GodNames(), std::string("roman"));
    f.Trigger("mOptionsNamesRoman");
    QVERIFY(!greek->isChecked() && roman->isChecked());
    f.Trigger("mOptionsInputManual");
    QVERIFY(!list->isChecked() && manual->isChecked());
    f.Trigger("mOptionsInputManual");
    QVERIFY(!list->isChecked() && manual->isChecked());

    f.Trigger("mOptionsMainGods");
    QVERIFY(!mainGods->isChecked());
    QCOMPARE(f.window->Run().GodsMax(), 16);
    f.Trigger("mOptionsMainGods");
    QVERIFY(mainGods->isChecked());
    QCOMPARE(f.window->Run().GodsMax(), 14);

    // Options are read when a quiz-type command lays the window out, not before.
    f.Trigger("mQuizRealms1");
    QVERIFY(!f.ui().edName->isHidden());
    QVERIFY(f.ui().cobNames->isHidden());
}

void TestMythoraMain::helpWindow() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    TfHelp* help = f.Help();
    QVERIFY(!help->isVisible());
    QVERIFY2(!help->findChild<QPlainTextEdit*>(), "the help text was made before it was needed");
    f.Trigger("mHelpHelp");
    QVERIFY(help->isVisible());
    f.window->show();
    f.window->raise(); // covered by the main window: still visible, so Help hides it
    f.Trigger("mHelpHelp");
    QVERIFY(!help->isVisible());
    f.Trigger("mHelpHelp");
    QVERIFY(help->isVisible());
    const HelpControls h(*help);
    QTest::mouseClick(h.btClose, Qt::LeftButton);
    QVERIFY(!help->isVisible());

    QCOMPARE(help->windowTitle(), QStringLiteral("Greek and Roman gods"));
    QCOMPARE(h.Label1->text(), QStringLiteral("\"Mythora\" application help."));
    QVERIFY(h.Memo1->isReadOnly());
    QCOMPARE(h.Memo1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(h.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(h.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(h.btClose->focusPolicy() & Qt::TabFocus);
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QStringList lines = h.Memo1->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 87);
    QCOMPARE(lines[0],
             QStringLiteral("\"Mythora\" is a PC quiz application concerning ancient "
                            "Greek and Roman gods. There are 7 types of quiz available:"));
    QCOMPARE(lines[1],
             QStringLiteral("  1. Gods and goddesses: Guess if a given god is male or female."));
    QCOMPARE(lines[3],
             QStringLiteral("  3. Olympian Gods: Guess if a given god lived on Olympus or not."));
    QCOMPARE(lines[8], QString());
    QCOMPARE(lines[22],
             QStringLiteral("Start a type 3 quiz. As most of the main gods are Olympian gods, this "
                            "quiz always uses the full gods list. The display names of the gods "
                            "will depend on the corresponding option selected."));
    QCOMPARE(lines[10], QStringLiteral("============"));
    QCOMPARE(lines[30],
             QStringLiteral("Start a type 5 quiz. The application displays 5 realms, from which "
                            "you'll have to select those that are associated with the god given "
                            "(god list and god names depending on the options selected). If none "
                            "of the realms is associated with this god, select the \"--none--\" "
                            "checkbox."));
    QCOMPARE(lines[40], QStringLiteral("Repeat mistakes."));
    QCOMPARE(lines[41], QStringLiteral("----------------"));
    QCOMPARE(lines[44], QStringLiteral("Practise."));
    QCOMPARE(lines[45], QStringLiteral("---------"));
    QVERIFY(lines[46].contains(QStringLiteral("e.g. \"Practise (12 due)\"")));
    QCOMPARE(lines[48], QStringLiteral("Your progress."));
    QCOMPARE(lines[49], QStringLiteral("--------------"));
    QVERIFY(lines[50].contains(QStringLiteral("~/.local/share/Mythora")));
    QVERIFY(lines[50].contains(QStringLiteral("\"Forget my progress\" deletes the record")));
    QCOMPARE(lines[52], QStringLiteral("Menu \"Options\"."));
    QCOMPARE(lines[69], QStringLiteral("Weakest gods first."));
    QVERIFY(lines[71].contains(QStringLiteral("a weight that rises as your predicted chance")));
    QCOMPARE(lines[73], QStringLiteral("Menu \"Help\"."));
    QCOMPARE(lines[80], QStringLiteral("Gods at a glance."));
    QCOMPARE(lines[81], QStringLiteral("-----------------"));
    QVERIFY(lines[82].contains(QLatin1String("(Ctrl+G)")));
    QCOMPARE(lines[84], QStringLiteral("About."));
    QCOMPARE(lines[86], QStringLiteral("Display of the \"Mythora\" application author, version "
                                       "and date-written."));
}

void TestMythoraMain::aboutBox() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    f.Trigger("mQuizSymbols2");
    f.Press();
    const auto question = f.ui().laQuestion->text();
    f.Trigger("mHelpAbout");
    QCOMPARE(f.boxes.size(), std::size_t(1));
    QCOMPARE(f.boxes[0].title, QStringLiteral("About \"Mythora\""));
    QCOMPARE(f.boxes[0].text,
             QStringLiteral("Greek and Roman gods quiz.\r\n\r\nVersion 1.0, December 2026"));
    QCOMPARE(f.boxes[0].icon, QMessageBox::Information);
    // A quiz in progress is untouched by About.
    QCOMPARE(f.ui().btAction->text(), QStringLiteral("Answer"));
    QCOMPARE(f.ui().laQuestion->text(), question);
    QVERIFY(f.ui().btCancel->isEnabled());
}

void TestMythoraMain::unusableCatalogue_data() {
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<std::string>("data");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("missing file") << false << std::string()
                                  << QStringList{"gods.txt", "File not found"};
    std::string shortLine = SixteenGods();
    shortLine.insert(0, "Jupiter        Zeus           m sky\n");
    QTest::addRow("short line")
        << true << shortLine
        << QStringList{"line 1: the line is 35 bytes long; a god's line needs at least 93"};
    std::vector<std::string> lines;
    for (int i = 0; i < 14; ++i)
        lines.push_back(
            Line("R" + std::to_string(i), "G" + std::to_string(i), 'm',
                 "a, b, c, d, e and f" + std::string(i == 0 ? "" : " " + std::to_string(i)), 'O',
                 "x" + std::to_string(i)));
    QTest::addRow("limits problem")
        << true << fixture::Catalogue(lines)
        << QStringList{"line 1: G0 has 6 realms; at most 5 fit the realms quiz",
                       "line 14: G13 has 6 realms"};
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "short\n";
    QTest::addRow("many problems: first 20 and a count")
        << true << many << QStringList{"line 20: the line is 5", "... and 10 more."};
}

void TestMythoraMain::unusableCatalogue() {
    QFETCH(bool, hasFile);
    QFETCH(std::string, data);
    QFETCH(QStringList, expected);
    WindowFixture f(hasFile ? &data : nullptr);
    QVERIFY(!f.window);
    QCOMPARE(f.boxes.size(), std::size_t(1));
    QCOMPARE(f.boxes[0].title, QStringLiteral("Mythora"));
    QCOMPARE(f.boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(f.boxes[0].text.contains(QDir(f.DirPath()).absoluteFilePath("gods.txt")),
             qPrintable(f.boxes[0].text));
    for (const auto& part : expected)
        QVERIFY2(f.boxes[0].text.contains(part), qPrintable(f.boxes[0].text));
    QVERIFY(!f.boxes[0].text.contains("line 21:"));
}

void TestMythoraMain::exitClosesTheWindow() {
    const auto gods = SixteenGods();
    WindowFixture f(&gods);
    f.window->show();
    f.Trigger("mQuizSex");
    f.Press();
    QVERIFY(f.window->isVisible());
    f.Trigger("mQuizExit");
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.boxes.empty());
}

QTEST_MAIN(TestMythoraMain)
#include "tst_mythora_main.moc"
