#include "catalogue_lines.h"
#include "window_fixture.h"

#include "choices.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <random>
#include <set>

using fixture::Line;

// Teachers write their own gods.txt, so every way it can be broken must end in one error box
// that names the file and the reason, and every odd file that is still sound must give quizzes
// whose right answers are judged right.

namespace {

enum class Setup { NoFile, Folder, File };

constexpr std::size_t kTenMegabytes = 10u << 20;

// How long a player may wait for a broken file's report. Sanitizers make the reader some ten
// times slower, which a hang (a loop that never ends or one that is quadratic in the line's
// length) would still exceed by far.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kPatienceMs = 100000;
#else
constexpr qint64 kPatienceMs = 10000;
#endif

std::vector<std::string> Fillers(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const auto n = std::to_string(i);
        lines.push_back(Line("Roman" + n, "Greek" + n, i % 2 ? 'f' : 'm',
                             "place " + n + " and time " + n, i < 12 ? 'O' : '-',
                             "thing " + n + ", mark " + n));
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

// The first fourteen fillers with line `at` (0-based) replaced.
std::string WithLine(std::size_t at, const std::string& line) {
    auto lines = Fillers(14);
    lines[at] = line;
    return Join(lines);
}

// Answers ten questions of every quiz type right and checks that each was judged right. With
// a list answer the window hands back the catalogue's own bytes, so names that are not UTF-8
// must still be judged right when picked from the list.
void EveryQuizAnsweredRight(WindowFixture& f) {
    for (const QuizTypeRow& row : QuizTypes()) {
        const std::string item(row.menuItem);
        f.boxes.clear();
        f.Trigger(item);
        for (int question = 1; question <= 10; ++question) {
            f.Press();
            QVERIFY2(f.ui().btAction->text() == QStringLiteral("Answer"), item.c_str());
            f.AnswerRight();
            f.Press();
            QVERIFY2(f.ui().edEval->text() == QStringLiteral("This is correct!"),
                     qPrintable(QStringLiteral("%1, question %2: %3")
                                    .arg(QString::fromStdString(item))
                                    .arg(question)
                                    .arg(f.ui().laQuestion->text().left(200))));
        }
        QCOMPARE(f.Cell(1), QStringLiteral("  10 "));
        QCOMPARE(f.boxes.size(), std::size_t(1));
        QCOMPARE(f.boxes[0].text, kOver);
    }
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(std::string)

class TestBrokenCatalogues : public QObject {
    Q_OBJECT
  private slots:
    void refused_data();
    void refused();
    void loaded_data();
    void loaded();
    void notUtf8IsShownAndJudged();
    void realmWordsStayWhole();
    void companionHonoured_data();
    void companionHonoured();
    void companionRefused();
};

void TestBrokenCatalogues::refused_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<std::string>("data");
    QTest::addColumn<QStringList>("reasons");

    const auto lines14 = Fillers(14);
    QTest::addRow("no file") << Setup::NoFile << std::string() << QStringList{"File not found"};
    QTest::addRow("a folder named gods.txt")
        << Setup::Folder << std::string()
        << QStringList{QString::fromLocal8Bit(std::strerror(EISDIR))};
    QTest::addRow("empty file") << Setup::File << std::string()
                                << QStringList{"the catalogue holds 0 gods; at least 14"};
    QTest::addRow("only empty lines, every kind of line end")
        << Setup::File << std::string("\n\r\n\r\r\n\n")
        << QStringList{"the catalogue holds 0 gods; at least 14"};
    QTest::addRow("lines of blanks are short lines")
        << Setup::File << std::string("   \n\t\n")
        << QStringList{"the catalogue holds 2 gods; at least 14",
                       "line 1: the line is 3 bytes long",
                       "line 2: the line holds tabs where the columns need blanks"};
    // The box lists twenty problems and counts the rest, beyond the hundred the reader keeps.
    std::string broken;
    for (int i = 0; i < 150; ++i)
        broken += "short\n";
    QTest::addRow("150 short lines")
        << Setup::File << broken
        << QStringList{"line 20: the line is 5 bytes long", "... and 130 more."};
    // The file's own problem goes first, so that a box of twenty still tells it.
    std::vector<std::string> cut(lines14.begin(), lines14.begin() + 13);
    for (auto& line : cut)
        line = line.substr(0, 30) + "x";
    QTest::addRow("13 short lines with a wrong sex letter each, 26 problems and the count")
        << Setup::File << Join(cut)
        << QStringList{"gods.txt\n\nthe catalogue holds 13 gods; at least 14",
                       "line 9: Greek8 has \"x\" in column 31",
                       "line 10: the line is 31 bytes long", "... and 7 more."};
    QTest::addRow("13 gods") << Setup::File << Join(Fillers(13))
                             << QStringList{"the catalogue holds 13 gods; at least 14"};
    QTest::addRow("a short line among sound ones")
        << Setup::File << Join(lines14) + lines14[3].substr(0, 92) + "\n"
        << QStringList{"line 15: the line is 92 bytes long; a god's line needs at least 93"};
    QTest::addRow("a 10 MB line without a line end")
        << Setup::File << std::string(kTenMegabytes, 'x')
        << QStringList{"the catalogue holds 1 god; at least 14"};
    QTest::addRow("a 10 MB line of many symbols on a main god")
        << Setup::File
        << WithLine(0,
                    [] {
                        std::string line = Line("Jupiter", "Zeus", 'm', "sky", 'O', "bolt");
                        while (line.size() < kTenMegabytes)
                            line += ", bolt";
                        return line;
                    }())
        << QStringList{QStringLiteral("line 1: Zeus has %1 symbols; at most 5 fit the symbols quiz")
                           .arg(1 + (kTenMegabytes - 99 + 5) / 6)};
    QTest::addRow("a 10 MB symbol on a main god")
        << Setup::File
        << WithLine(3, Line("Ceres", "Demeter", 'f', "harvest", 'O',
                            "sheaf, " + std::string(kTenMegabytes, 'w')))
        << QStringList{QStringLiteral("line 4: Demeter's symbols are %1 bytes long; the symbols "
                                      "quizzes show at most 1000")
                           .arg(kTenMegabytes + 7)};
    // A file that is not text is told so in one line, before any of its columns.
    QTest::addRow("NUL bytes only")
        << Setup::File << std::string(4000, '\0')
        << QStringList{
               "this is not a text file: it holds NUL bytes (the first on line 1, column 1)"};
    QTest::addRow("a NUL byte as the sex")
        << Setup::File << WithLine(2, Line("Neptune", "Poseidon", '\0', "sea", 'O', "trident"))
        << QStringList{
               "this is not a text file: it holds NUL bytes (the first on line 3, column 31)"};
    auto nul = lines14;
    nul[0] = Line(std::string("Ju\0piter", 8), std::string("Ze\0us", 5), 'm', "sky", 'O',
                  std::string("bolt\0, eagle", 12));
    QTest::addRow("NUL bytes inside names and texts")
        << Setup::File << Join(nul)
        << QStringList{
               "this is not a text file: it holds NUL bytes (the first on line 1, column 3)"};
    std::mt19937 random(28);
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += static_cast<char>(random() & 0xff);
    QTest::addRow("random bytes") << Setup::File << binary
                                  << QStringList{"\n\nthis is not a text file: "};
    std::string utf16 = "\xFF\xFE";
    for (const char c : Join(lines14, "\r\n"))
        utf16 += std::string{c, '\0'};
    QTest::addRow("UTF-16, as Notepad saves Unicode")
        << Setup::File << utf16
        << QStringList{"this is UTF-16 text, and the columns count bytes: save the catalogue as "
                       "UTF-8 (or Windows-1252)"};
    std::vector<std::string> ten(lines14.begin(), lines14.begin() + 10);
    for (auto& line : ten)
        line[30] = 'x';
    QTest::addRow("10 gods with an x in column 31: each line and the count")
        << Setup::File << Join(ten)
        << QStringList{"the catalogue holds 10 gods; at least 14",
                       "line 1: Greek0 has \"x\" in column 31; it must be m or f",
                       "line 10: Greek9 has \"x\" in column 31; it must be m or f"};
    QTest::addRow("a Greek name lined up by letters")
        << Setup::File
        << WithLine(
               1, fixture::LineByLetters("Juno", "H\u0113r\u0101", 'f', "marriage", 'O', "peacock"))
        << QStringList{"line 2: the sex letter \"f\" stands in column 33, not 31: columns count "
                       "bytes; in UTF-8 \"\u0113\" and \"\u0101\" take 2 each: move what "
                       "follows 2 columns left"};
    QTest::addRow("a line written with tabs")
        << Setup::File
        << WithLine(4, "Apollo\tApollo\tm\tthe sun, music and prophecy\tO\tlyre, bow")
        << QStringList{"line 5: the line holds tabs where the columns need blanks"};
    QTest::addRow("a capital sex letter")
        << Setup::File << WithLine(4, Line("Mars", "Ares", 'M', "war", 'O', "spear"))
        << QStringList{"line 5: Ares has \"M\" in column 31; it must be m or f"};
    QTest::addRow("a blank Olympian mark on a later god")
        << Setup::File << Join(lines14) + Line("Aurora", "Eos", 'f', "dawn", ' ') + "\n"
        << QStringList{"line 15: Eos has a blank in column 93; it must be O or -"};
    QTest::addRow("a god with six realms")
        << Setup::File << WithLine(6, Line("Sol", "Helios", 'm', "a, b, c, d, e and f", '-', "x"))
        << QStringList{"line 7: Helios has 6 realms; at most 5 fit the realms quiz"};
    QTest::addRow("a main god without symbols")
        << Setup::File << WithLine(13, Line("Cupid", "Eros", 'm', "love", '-'))
        << QStringList{"line 14: Eros has no symbol; each of the first 14 gods needs 1 to 5"};
    std::vector<std::string> same;
    for (int i = 0; i < 14; ++i)
        same.push_back(Line("R" + std::to_string(i), "G" + std::to_string(i), 'm',
                            "sea " + std::to_string(i), 'O', "cup, rod"));
    // Both texts are every god's own: none may be shown to anyone as a wrong answer.
    QTest::addRow("too few distinct wrong answers")
        << Setup::File << Join(same)
        << QStringList{"line 1: the other gods of the main gods offer G0 only 0 symbols",
                       "line 14: the other gods of the main gods offer G13 only 0 symbols"};
}

void TestBrokenCatalogues::refused() {
    QFETCH(Setup, setup);
    QFETCH(std::string, data);
    QFETCH(QStringList, reasons);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).absoluteFilePath(QStringLiteral("gods.txt"));
    if (setup == Setup::Folder)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gods.txt")));
    if (setup == Setup::File) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data.data(), qint64(data.size())), qint64(data.size()));
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    std::vector<MessageBoxSeen> boxes;
    TfMythora::SetMessageHook([&](const MessageBoxSeen& box) {
        boxes.push_back(box);
        return QMessageBox::Ok;
    });
    QElapsedTimer clock;
    clock.start();
    const auto window = OpenMainWindow();
    const qint64 elapsed = clock.elapsed();
    TfMythora::SetMessageHook({});
    QDir::setCurrent(before);

    QVERIFY(!window);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title, QStringLiteral("Mythora"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    const QString& text = boxes[0].text;
    QVERIFY2(text.contains(path), qPrintable(text.left(2000)));
    for (const auto& reason : reasons)
        QVERIFY2(text.contains(reason), qPrintable(text.left(2000)));
    QVERIFY2(elapsed < kPatienceMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void TestBrokenCatalogues::loaded_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<int>("gods");

    const auto lines = Fillers(16);
    std::string crOnly;
    for (const auto& line : lines)
        crOnly += line + "\r";
    crOnly.pop_back();
    QTest::addRow("CR-only line ends, no end on the last") << crOnly << 16;
    const std::string afterEnd("\x1a broken\n\0 short\n", 17);
    QTest::addRow("Ctrl-Z in the middle ends the data")
        << Join(lines).insert(Join(Fillers(15)).size(), afterEnd) << 15;

    // Column 93 is the last a line needs; such a god has no symbols, which only a main god
    // must have.
    auto exact = lines;
    exact[14] = Line("Terminus", "Horos", 'm', "boundaries", '-');
    QVERIFY(exact[14].size() == 93);
    QTest::addRow("a line of exactly 93 bytes after line 14") << Join(exact) << 16;

    auto huge = lines;
    huge[15] = Line("Aurora", "Eos", 'f', "dawn", '-', std::string(kTenMegabytes, 'y'));
    QTest::addRow("a 10 MB line on a later god") << Join(huge) << 16;
    QTest::addRow("100 000 gods, 10 MB, all asked") << Join(Fillers(100000)) << 100000;
}

void TestBrokenCatalogues::loaded() {
    QFETCH(std::string, data);
    QFETCH(int, gods);
    WindowFixture f(&data);
    QVERIFY2(f.window, f.boxes.empty() ? "" : qPrintable(f.boxes[0].text.left(2000)));
    QVERIFY(f.boxes.empty());
    QCOMPARE(int(f.window->Run().Gods().size()), gods);
    f.window->SetRandomSource(std::make_unique<MersenneSource>(20260101));
    f.Trigger("mOptionsMainGods");
    EveryQuizAnsweredRight(f);
}

void TestBrokenCatalogues::notUtf8IsShownAndJudged() {
    // Latin-1 accents: each name has a byte that no UTF-8 text holds.
    std::vector<std::string> lines;
    for (int i = 0; i < 14; ++i) {
        const auto n = std::to_string(i);
        lines.push_back(Line("R\xe8" + n, "G\xe9" + n, i % 2 ? 'f' : 'm',
                             "f\xeate " + n + " and sky " + n, 'O',
                             "lyre " + n + ", c\xf4te " + n));
    }
    const std::string data = Join(lines);
    WindowFixture f(&data);
    QVERIFY(f.window);
    QCOMPARE(f.window->Run().Gods()[0].GreekName, std::string("G\xe9"
                                                              "0"));

    f.window->SetRandomSource(std::make_unique<MersenneSource>(7));
    f.Trigger("mQuizCounterpart");
    f.Press();
    // A file that is not UTF-8 is read as Windows-1252, where these bytes are Latin letters.
    const QString caption = f.ui().laQuestion->text();
    QVERIFY2(caption.startsWith(QStringLiteral("What is the Roman name of G\u00e9")),
             qPrintable(caption));
    QCOMPARE(f.ui().cobNames->count(), 14);
    QCOMPARE(f.ui().cobNames->itemText(0), QStringLiteral("R\u00e80"));
    f.Cancel();
    EveryQuizAnsweredRight(f);
}

// Realm captions are reworded for the asked god's sex. Words that hold "god", "goddess",
// "king" or "queen" without being them must come through whole: no "goddessdess" from a
// second "goddess", no "goddesss" from "gods", no "godes" from "goddesses", no "maqueen".
void TestBrokenCatalogues::realmWordsStayWhole() {
    auto lines = Fillers(16);
    lines[0] = Line("Juno", "Hera", 'f', "goddess of goddesses", 'O', "peacock");
    lines[1] = Line("Bacchus", "Dionysus", 'm', "wine making", 'O', "thyrsus");
    lines[2] = Line("Ops", "Rhea", 'f', "mother of goddesses", 'O', "lion");
    lines[3] = Line("Caelus", "Uranus", 'm', "gods of the gods", 'O', "stars");
    const std::string data = Join(lines);
    WindowFixture f(&data);
    QVERIFY(f.window);
    const TGods& gods = f.window->Run().Gods();

    const int pool = static_cast<int>(gods.size());
    std::set<std::pair<char, std::string>> shown; // the asked god's sex and a caption
    for (int god = 0; god < pool; ++god)
        for (std::uint32_t seed = 0; seed < 100; ++seed) {
            MersenneSource random(seed);
            const ChoiceSet set = RealmChoices(gods, pool, god, random);
            for (const auto& caption : set.captions) {
                for (const char* broken : {"goddessdess", "goddesss", "godes", "maqueen"})
                    QVERIFY2(caption.find(broken) == std::string::npos, caption.c_str());
                shown.insert({gods[std::size_t(god)].Sex, caption});
            }
        }
    const std::pair<char, std::string> expected[] = {
        {'f', " goddess of goddesses"}, {'m', " god of goddesses"}, {'f', " wine making"},
        {'m', " mother of goddesses"},  {'f', " gods of the gods"},
    };
    for (const auto& caption : expected)
        QVERIFY2(shown.count(caption), caption.second.c_str());
}

void TestBrokenCatalogues::companionHonoured_data() {
    QTest::addColumn<bool>("companion");
    QTest::addRow("with gods.shared.tsv") << true;
    QTest::addRow("without") << false;
}

// The window plays the catalogue with its companion file: a text that it gives to Greek0 is never
// on a wrong box of Greek0's realm questions, although without the file it shows there.
void TestBrokenCatalogues::companionHonoured() {
    QFETCH(bool, companion);
    const std::string data = Join(Fillers(14));
    const std::string shared = "# Greek1's realm, true of Greek0 and Greek2 too\n"
                               "realm\tgoddess of place 1\tGreek0, Greek2\n";
    WindowFixture f(&data, companion ? &shared : nullptr);
    QVERIFY(f.window);
    f.window->SetRandomSource(std::make_unique<MersenneSource>(2026));
    int shown = 0; // wrong boxes of Greek0 or Greek2 that read "god of place 1"
    int asked = 0;
    for (int quiz = 0; quiz < 20; ++quiz) {
        f.boxes.clear();
        f.Trigger("mQuizRealms2");
        for (int question = 1; question <= 10; ++question) {
            f.Press();
            const std::string& name = f.window->Run().Gods()[f.window->Run().God()].GreekName;
            if (name == "Greek0" || name == "Greek2") {
                ++asked;
                const std::string& pattern = f.window->Run().Answer();
                for (int box = 1; box <= 5; ++box)
                    shown += pattern[std::size_t(box - 1)] == '0' &&
                             f.ui().Box(box)->text() == QStringLiteral(" god of place 1");
            }
            f.AnswerRight();
            f.Press();
            QCOMPARE(f.ui().edEval->text(), QStringLiteral("This is correct!"));
        }
    }
    QVERIFY(asked > 10);
    if (companion)
        QCOMPARE(shown, 0);
    else
        QVERIFY(shown > 0);
}

// A companion that cannot be read makes the catalogue unusable: one box, which names the
// companion by its full path and says why.
void TestBrokenCatalogues::companionRefused() {
    const std::string data = Join(Fillers(14));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("gods.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data.data(), qint64(data.size())), qint64(data.size()));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir("gods.shared.tsv"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    std::vector<MessageBoxSeen> boxes;
    TfMythora::SetMessageHook([&](const MessageBoxSeen& box) {
        boxes.push_back(box);
        return QMessageBox::Ok;
    });
    const auto window = OpenMainWindow();
    TfMythora::SetMessageHook({});
    QDir::setCurrent(before);

    QVERIFY(!window);
    QCOMPARE(boxes.size(), std::size_t(1));
    const QString expected = QDir(dir.path()).absoluteFilePath("gods.shared.tsv") + ": " +
                             QString::fromLocal8Bit(std::strerror(EISDIR));
    QVERIFY2(boxes[0].text.contains(expected), qPrintable(boxes[0].text));
    QVERIFY2(boxes[0].text.contains(QDir(dir.path()).absoluteFilePath("gods.txt")),
             qPrintable(boxes[0].text));
}

QTEST_MAIN(TestBrokenCatalogues)
#include "tst_broken_catalogues.moc"
