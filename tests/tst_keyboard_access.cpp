#include "catalogue_lines.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>

#include <algorithm>

using fixture::Line;

namespace {

// Sixteen gods whose realms hold "&", which a button caption must double to show it.
std::string AmpersandGods() {
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) {
        const auto n = std::to_string(i);
        lines.push_back(Line("Rm" + n, "Gk" + n, i % 2 ? 'f' : 'm',
                             "wind & rain " + n + " and field " + n, 'O', "sym " + n));
    }
    return fixture::Catalogue(lines, 16);
}

// Keys go where the keyboard sends them: to an open pop-up, which grabs the keyboard, else to
// the window; Qt hands them on to the focus widget.
class Keyboard {
  public:
    explicit Keyboard(WindowFixture& f) : f_(f) {}

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Target(), key, modifiers);
    }
    void Type(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(Target(), c.toLatin1());
    }
    // Tabs until one of targets has the focus; false when the tab chain never reaches them.
    bool TabTo(std::initializer_list<QWidget*> targets) {
        const auto reached = [&] {
            return std::find(targets.begin(), targets.end(), QApplication::focusWidget()) !=
                   targets.end();
        };
        for (int i = 0; i < 20 && !reached(); ++i)
            Press(Qt::Key_Tab);
        return reached();
    }

  private:
    QWindow* Target() const {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->windowHandle() : f_.window->windowHandle();
    }

    WindowFixture& f_;
};

bool ShowAndActivate(WindowFixture& f) {
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    return QTest::qWaitForWindowActive(f.window.get());
}

// Lays the window out for the quiz type of menu item, with typed names when manual is set.
void ChooseQuiz(WindowFixture& f, const QString& item, bool manual) {
    if (manual)
        f.Trigger("mOptionsInputManual");
    f.Trigger(item.toLatin1().constData());
}

// Puts answer into the controls of the running quiz with keys only. Returns what went wrong,
// or an empty string.
QString AnswerByKeys(WindowFixture& f, Keyboard& keys, const std::string& answer) {
    const auto& u = f.ui();
    const QuizTypeRow& row = f.window->Run().Row();
    switch (row.answer) {
    case AnswerControl::Radios: {
        // The two radio buttons are one tab stop; the arrow keys move between them.
        if (!keys.TabTo({u.rbAnswer1, u.rbAnswer2}))
            return QStringLiteral("Tab does not reach the radio buttons");
        QRadioButton* target = answer == row.radioAnswers[0] ? u.rbAnswer1 : u.rbAnswer2;
        if (QApplication::focusWidget() != target)
            keys.Press(target == u.rbAnswer2 ? Qt::Key_Right : Qt::Key_Left);
        if (QApplication::focusWidget() != target)
            return QStringLiteral("the arrow keys do not move between the radio buttons");
        keys.Press(Qt::Key_Space);
        return target->isChecked() ? QString() : QStringLiteral("Space sets no radio button");
    }
    case AnswerControl::Boxes:
        for (int i = 1; i <= 6; ++i) {
            QCheckBox* box = u.Box(i);
            if (!keys.TabTo({box}))
                return QStringLiteral("Tab does not reach check box %1").arg(i);
            if (box->isChecked() != (answer[i - 1] == '1'))
                keys.Press(Qt::Key_Space);
            if (box->isChecked() != (answer[i - 1] == '1'))
                return QStringLiteral("Space does not toggle check box %1").arg(i);
        }
        return {};
    case AnswerControl::Name:
        break;
    }
    const QString name = ShownName(*f.window, answer);
    if (f.MenuItem("mOptionsInputManual")->isChecked()) {
        if (!keys.TabTo({u.edName}))
            return QStringLiteral("Tab does not reach the name box");
        keys.Press(Qt::Key_A, Qt::ControlModifier);
        keys.Type(name);
        return u.edName->text() == name ? QString() : "typed " + u.edName->text();
    }
    if (!keys.TabTo({u.cobNames}))
        return QStringLiteral("Tab does not reach the names list");
    const int index = ListIndex(*f.window, answer);
    keys.Press(Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        keys.Press(Qt::Key_Down);
    return u.cobNames->currentText() == name ? QString() : "chose " + u.cobNames->currentText();
}

QStringList FocusNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << (w ? w->objectName() : QStringLiteral("(none)"));
    return names;
}

QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT
  private slots:
    void wholeQuizByKeyboard_data();
    void wholeQuizByKeyboard();
    void tabOrder_data();
    void tabOrder();
    void returnOnCancel_data();
    void returnOnCancel();
    void heldReturnPressesOnce();
    void returnWithModifiers_data();
    void returnWithModifiers();
    void returnInOpenNamesList();
    void helpByKeyboard();
    void accessibleNames_data();
    void accessibleNames();
    void ampersandsAreReadOnce();
    void verdictAndGridAreReadable();
    void gridCellsByArrowKeys();
};

void TestKeyboardAccess::wholeQuizByKeyboard_data() {
    // Alt puts the menu bar under the keyboard (the menus have no mnemonics); Return opens the
    // menu under it and chooses the item under it.
    QTest::addColumn<QList<int>>("menuKeys");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("manual");
    const int alt = Qt::Key_Alt, ret = Qt::Key_Return, down = Qt::Key_Down, right = Qt::Key_Right;
    QTest::addRow("1 sex") << QList<int>{alt, ret, ret} << "mQuizSex" << false;
    QTest::addRow("4 realms I, list")
        << QList<int>{alt, ret, down, down, down, ret} << "mQuizRealms1" << false;
    QTest::addRow("4 realms I, typed")
        << QList<int>{alt, right, ret, down, right, down, ret, alt, ret, down, down, down, ret}
        << "mQuizRealms1" << true;
    QTest::addRow("5 realms II") << QList<int>{alt, ret, down, down, down, down, ret}
                                 << "mQuizRealms2" << false;
}

void TestKeyboardAccess::wholeQuizByKeyboard() {
    QFETCH(QList<int>, menuKeys);
    QFETCH(QString, item);
    QFETCH(bool, manual);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    Keyboard keys(f);
    for (int key : menuKeys)
        keys.Press(static_cast<Qt::Key>(key));
    QCOMPARE(f.QuizItem(), item);
    QCOMPARE(f.MenuItem("mOptionsInputManual")->isChecked(), manual);
    QVERIFY(!QApplication::activePopupWidget());
    auto& u = f.ui();

    for (int question = 1; question <= 10; ++question) {
        keys.Press(question % 2 ? Qt::Key_Return : Qt::Key_Enter,
                   question % 2 ? Qt::NoModifier : Qt::KeypadModifier);
        QCOMPARE(u.btAction->text(), QStringLiteral("Answer"));
        QCOMPARE(f.window->Run().QuestionNumber(), question);
        const bool right = question % 2 == 1;
        const QString problem =
            AnswerByKeys(f, keys, right ? f.window->Run().Answer() : WrongAnswer(f.window->Run()));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        keys.Press(Qt::Key_Return);
        QCOMPARE(u.edEval->text(),
                 right ? QStringLiteral("This is correct!") : QStringLiteral("This is false!"));
    }
    QCOMPARE(f.boxes.size(), std::size_t(1));
    QCOMPARE(f.boxes[0].text, kOver);
    QCOMPARE(f.Cell(0), QStringLiteral("  10 "));
    QCOMPARE(f.Cell(1), QStringLiteral("   5 "));
    QCOMPARE(f.Cell(2), QStringLiteral("   5 "));
    QCOMPARE(f.Cell(3), QStringLiteral("  50%"));
    // Over: Return has no button left to press.
    QVERIFY(!u.btAction->isEnabled());
    keys.Press(Qt::Key_Return);
    QCOMPARE(f.boxes.size(), std::size_t(1));
}

void TestKeyboardAccess::tabOrder_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QStringList>("chain");
    QTest::addRow("1 sex") << "mQuizSex" << false
                           << QStringList{"rbAnswer1", "sgEval", "btAction", "btCancel"};
    QTest::addRow("4 realms I, list")
        << "mQuizRealms1" << false << QStringList{"sgEval", "cobNames", "btAction", "btCancel"};
    QTest::addRow("4 realms I, typed")
        << "mQuizRealms1" << true << QStringList{"sgEval", "edName", "btAction", "btCancel"};
    QTest::addRow("5 realms II") << "mQuizRealms2" << false
                                 << QStringList{"sgEval",    "cbAnswer1", "cbAnswer2",
                                                "cbAnswer3", "cbAnswer4", "cbAnswer5",
                                                "cbAnswer6", "btAction",  "btCancel"};
}

void TestKeyboardAccess::tabOrder() {
    QFETCH(QString, item);
    QFETCH(bool, manual);
    QFETCH(QStringList, chain);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    ChooseQuiz(f, item, manual);
    Keyboard keys(f);
    keys.Press(Qt::Key_Return); // Start, so that Cancel takes part
    QVERIFY(f.ui().btCancel->isEnabled());

    f.ui().btCancel->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> forward;
    for (int i = 0; i < chain.size(); ++i) {
        keys.Press(Qt::Key_Tab);
        forward << QApplication::focusWidget();
    }
    QCOMPARE(FocusNames(forward), chain);

    QList<QWidget*> backward;
    for (int i = 0; i < chain.size(); ++i) {
        keys.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << QApplication::focusWidget();
    }
    QStringList reversed;
    for (int i = chain.size() - 2; i >= 0; --i)
        reversed << chain[i];
    reversed << chain.last();
    QCOMPARE(FocusNames(backward), reversed);
    QCOMPARE(f.window->Run().QuestionNumber(), 1);
    QVERIFY(f.boxes.empty());
}

void TestKeyboardAccess::returnOnCancel_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::addRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestKeyboardAccess::returnOnCancel() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    Keyboard keys(f);
    auto& u = f.ui();
    keys.Press(key, modifiers); // Start
    QCOMPARE(u.btAction->text(), QStringLiteral("Answer"));
    QVERIFY(keys.TabTo({u.btCancel}));
    keys.Press(key, modifiers);
    QCOMPARE(f.boxes.size(), std::size_t(1));
    QCOMPARE(f.boxes[0].text, kCancelled);
    QCOMPARE(u.edEval->text(), QString());
    QCOMPARE(f.Cell(0), QString());
    QCOMPARE(u.btAction->text(), QStringLiteral("Start"));
    QVERIFY(!u.btCancel->isEnabled());
}

void TestKeyboardAccess::heldReturnPressesOnce() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    for (bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        repeat);
        QApplication::sendEvent(focus, &press);
    }
    QCOMPARE(f.window->Run().QuestionNumber(), 1);
    QCOMPARE(f.ui().btAction->text(), QStringLiteral("Answer"));
    QCOMPARE(f.ui().edEval->text(), QString());
}

void TestKeyboardAccess::returnWithModifiers_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("presses");
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::addRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
    QTest::addRow("Enter on the keypad") << Qt::Key_Enter << keypad << true;
    QTest::addRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << false;
    QTest::addRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false;
    QTest::addRow("Alt+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false;
    QTest::addRow("Ctrl+Enter on the keypad")
        << Qt::Key_Enter << (keypad | Qt::ControlModifier) << false;
    QTest::addRow("Shift+Enter on the keypad")
        << Qt::Key_Enter << (keypad | Qt::ShiftModifier) << false;
}

// Only a plain Return or Enter stands for the action button; with a modifier held the key is
// meant for something else, and must not start or answer a question.
void TestKeyboardAccess::returnWithModifiers() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, presses);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    auto* action = f.window->findChild<QPushButton*>(QStringLiteral("btAction"));
    QVERIFY(action);
    QCOMPARE(f.window->Run().State(), Phase::Ready);
    Keyboard keys(f);
    keys.Press(key, modifiers);
    QCOMPARE(f.window->Run().State(), presses ? Phase::AwaitingAnswer : Phase::Ready);
    QCOMPARE(f.window->Run().QuestionNumber(), presses ? 1 : 0);
    QCOMPARE(action->text(), presses ? QStringLiteral("Answer") : QStringLiteral("Start"));
    QVERIFY(f.boxes.empty());
}

void TestKeyboardAccess::returnInOpenNamesList() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    f.Trigger("mQuizRealms1");
    Keyboard keys(f);
    auto& u = f.ui();
    keys.Press(Qt::Key_Return); // Start
    QVERIFY(keys.TabTo({u.cobNames}));
    keys.Press(Qt::Key_Home);
    keys.Press(Qt::Key_F4);
    QTRY_VERIFY(u.cobNames->view()->isVisible());
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Return);
    QTRY_VERIFY(!u.cobNames->view()->isVisible());
    QCOMPARE(u.cobNames->currentIndex(), 2);
    QCOMPARE(u.btAction->text(), QStringLiteral("Answer"));
    QCOMPARE(u.edEval->text(), QString());
    QCOMPARE(f.Cell(0), QString());
    // Closed again, the list passes Return on to Answer.
    QCOMPARE(QApplication::focusWidget(), u.cobNames);
    keys.Press(Qt::Key_Return);
    QVERIFY(!u.edEval->text().isEmpty());
    QCOMPARE(f.Cell(0), QStringLiteral("   1 "));
}

void TestKeyboardAccess::helpByKeyboard() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    f.Trigger("mHelpHelp");
    TfHelp& help = *f.Help();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    const HelpControls h(help);
    QCOMPARE(QApplication::focusWidget(), h.btClose);
    QScrollBar* bar = h.Memo1->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the help text fits; nothing to scroll");
    QCOMPARE(bar->value(), 0);
    QWindow* window = help.windowHandle();
    QTest::keyClick(window, Qt::Key_Down);
    const int line = bar->value();
    QVERIFY(line > 0);
    QTest::keyClick(window, Qt::Key_PageDown);
    QVERIFY(bar->value() > line);
    QTest::keyClick(window, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(window, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(window, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(QApplication::focusWidget(), h.btClose);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!help.isVisible());
}

void TestKeyboardAccess::accessibleNames_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("manual");
    QTest::addRow("1 sex") << "mQuizSex" << false;
    QTest::addRow("4 realms I, list") << "mQuizRealms1" << false;
    QTest::addRow("4 realms I, typed") << "mQuizRealms1" << true;
    QTest::addRow("5 realms II") << "mQuizRealms2" << false;
}

void TestKeyboardAccess::accessibleNames() {
    QFETCH(QString, item);
    QFETCH(bool, manual);
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    ChooseQuiz(f, item, manual);
    f.Press();
    auto& u = f.ui();

    const QList<QWidget*> controls =
        u.centralWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 20);
    for (QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        const QString name = AccessibleName(control);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
        // A label is read by its text; a name of its own would hide the text.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->accessibleName(), QString());
            QCOMPARE(name, label->text());
        }
    }
    QCOMPARE(AccessibleName(u.edEval), QStringLiteral("Verdict"));
    QCOMPARE(AccessibleName(u.sgEval), QStringLiteral("Evaluation"));
    QCOMPARE(AccessibleName(u.edName), QStringLiteral("God's name"));
    // Qt names a combo box by its label on every platform; on Linux its name is its current item.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(u.cobNames);
    const auto labels = list->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("Names list"));
    QCOMPARE(list->text(QAccessible::Value), u.cobNames->currentText());
    QCOMPARE(AccessibleName(u.btAction), QStringLiteral("Answer"));
    QCOMPARE(AccessibleName(u.btCancel), QStringLiteral("Cancel"));
    if (u.rbAnswer1->isVisible()) {
        QCOMPARE(AccessibleName(u.rbAnswer1).trimmed(), QStringLiteral("God"));
        QCOMPARE(AccessibleName(u.rbAnswer2).trimmed(), QStringLiteral("Goddess"));
    }

    f.Trigger("mHelpHelp");
    const HelpControls h(*f.Help());
    QCOMPARE(AccessibleName(h.Memo1), QStringLiteral("Help text"));
    QCOMPARE(AccessibleName(h.btClose), QStringLiteral("Close"));
    QCOMPARE(AccessibleName(h.Label1), h.Label1->text());
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(h.Memo1);
    QVERIFY(text && text->textInterface());
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
             h.Memo1->toPlainText());
}

void TestKeyboardAccess::ampersandsAreReadOnce() {
    const auto gods = AmpersandGods();
    WindowFixture f(&gods);
    QVERIFY(f.window);
    QVERIFY(ShowAndActivate(f));
    f.Trigger("mQuizRealms2");
    for (int question = 0; question < 3; ++question) {
        f.Press(); // Start or Next
        int withAmpersand = 0;
        for (int i = 1; i <= 5; ++i) {
            QCheckBox* box = f.ui().Box(i);
            const QString name = AccessibleName(box);
            QVERIFY2(!name.contains(QLatin1String("&&")), qPrintable(name));
            QVERIFY2(name.trimmed().startsWith(QLatin1String("god")), qPrintable(name));
            if (name.contains(QLatin1String("wind & rain")))
                ++withAmpersand;
        }
        QVERIFY(withAmpersand > 0);
        f.AnswerRight();
        f.Press();
    }
}

void TestKeyboardAccess::verdictAndGridAreReadable() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    auto& u = f.ui();
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(u.edEval);
    QVERIFY(verdict && verdict->textInterface());
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("Verdict"));
    // What a reader fetches when the line edit reports a change of its text.
    const auto told = [&] {
        const QString text =
            verdict->textInterface()->text(0, verdict->textInterface()->characterCount());
        return text == verdict->text(QAccessible::Value) ? text : "value differs: " + text;
    };
    f.Press();
    QCOMPARE(told(), QString());
    f.AnswerRight();
    f.Press();
    QCOMPARE(told(), QStringLiteral("This is correct!"));
    f.Press();
    QCOMPARE(told(), QString());
    f.AnswerWrong();
    f.Press();
    QCOMPARE(told(), QStringLiteral("This is false!"));

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(u.sgEval);
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface* table = grid->tableInterface();
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 2);
    const QString cells[4][2] = {
        {"Questions", "   2 "}, {"Correct", "   1 "}, {"False", "   1 "}, {"Success", "  50%"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), cells[row][column]);
        }
}

// In the evaluation grid the arrow keys walk the cells, which a screen reader follows as the
// table's focused cell; Tab leaves the grid.
void TestKeyboardAccess::gridCellsByArrowKeys() {
    const auto gods = WindowFixture::ShippedCatalogue();
    WindowFixture f(&gods);
    QVERIFY(ShowAndActivate(f));
    auto& u = f.ui();
    Keyboard keys(f);
    QVERIFY(keys.TabTo({u.sgEval}));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(u.sgEval);
    QVERIFY(grid);
    const auto focused = [&] {
        QAccessibleInterface* cell = grid->focusChild();
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
    };
    QCOMPARE(focused(), QStringLiteral("Questions"));
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("False"));
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Down);
    QCOMPARE(u.sgEval->currentRow(), 3);
    QCOMPARE(focused(), QStringLiteral("Success"));
    keys.Press(Qt::Key_Right);
    QCOMPARE(u.sgEval->currentColumn(), 1);
    QCOMPARE(grid->focusChild(), grid->tableInterface()->cellAt(3, 1));
    keys.Press(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != u.sgEval);
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
