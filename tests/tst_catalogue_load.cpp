#include "catalogue_lines.h"
#include "catalogue_load.h"

#include "test_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<CatalogueProblem>)

using fixture::Line;
using Problems = std::vector<CatalogueProblem>;

namespace {

std::string ShortLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "short\n";
    return text;
}

// One text of a catalogue in both encodings a file may come in.
struct Text {
    std::string windows1252;
    std::string utf8;
    const std::string& In(bool utf8File) const { return utf8File ? utf8 : windows1252; }
};
const Text kDemeter{"D\xe9m\xe9ter", "D\xc3\xa9m\xc3\xa9ter"};
const Text kSheaf{"gerbe de bl\xe9", "gerbe de bl\xc3\xa9"};

// Zeus, Athena and Demeter before the fillers, Demeter's name and symbol accented in the
// catalogue's encoding.
std::string Olympians(bool utf8) {
    return fixture::Catalogue(
        {Line("Jupiter", "Zeus", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle"),
         Line("Minerva", "Athena", 'f', "wisdom and war", 'O', "owl, olive"),
         Line("Ceres", kDemeter.In(utf8), 'f', "the harvest", 'O', "poppy, " + kSheaf.In(utf8))});
}

const std::string kFieldsReason = " fields; a shared truth has 3, separated by tabs: realm or "
                                  "symbol, the text, and the Greek names of the gods it is also "
                                  "true of";

// A shared truth as the tests name it: its kind, the god's Greek name and the text.
std::string Truth(TextKind kind, const std::string& god, const std::string& text) {
    return (kind == TextKind::Realm ? "realm " : "symbol ") + god + ": " + text;
}

const std::string kShortReason =
    "the line is 5 bytes long; a god's line needs at least 93, up to the Olympian mark in "
    "column 93";

} // namespace

// The loader is the one way from a file to a usable catalogue: whatever is wrong with the file
// comes back in the value, with the file's own line numbers.
class TestCatalogueLoad : public QObject {
    Q_OBJECT
  private slots:
    void problemsWhereTheyLie_data();
    void problemsWhereTheyLie();
    void report_data();
    void report();
    void keptAreTheFirst();
    void files_data();
    void files();
    void companionFileName_data();
    void companionFileName();
    void sharedTruths_data();
    void sharedTruths();
    void companionFiles_data();
    void companionFiles();
    void companionProblemsKept_data();
    void companionProblemsKept();
};

void TestCatalogueLoad::problemsWhereTheyLie_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<Problems>("problems");
    QTest::addColumn<std::vector<int>>("lines"); // of the gods kept

    std::vector<int> fourteen;
    for (int line = 1; line <= 14; ++line)
        fourteen.push_back(line);
    QTest::addRow("sound") << fixture::Catalogue({}) << Problems{} << fourteen;
    QTest::addRow("a short line: refused by the reader, no gods")
        << fixture::Catalogue({Line("R0", "G0", 'm', "sea", 'O', "cup"), "short"})
        << Problems{{2, kShortReason}} << std::vector<int>{};
    // The empty first line moves every god one line down from its entry number.
    std::vector<int> fromTwo;
    for (int line = 2; line <= 15; ++line)
        fromTwo.push_back(line);
    QTest::addRow("a limit broken: the file's line, the gods kept")
        << "\n" + fixture::Catalogue({Line("R0", "G0", 'm', "sea", 'O', "cup"),
                                      Line("R1", "G1", 'x', "sky", 'O', "rod")})
        << Problems{{3, "G1 has \"x\" in column 31; it must be m or f"}} << fromTwo;

    // Every line is told, whatever else is wrong with the file.
    std::vector<std::string> ten;
    Problems tenProblems{{0, "the catalogue holds 10 gods; at least 14 are needed, the first 14 "
                             "being the main gods"}};
    for (int i = 0; i < 10; ++i) {
        const auto n = std::to_string(i);
        ten.push_back(Line("R" + n, "G" + n, 'x', "sky " + n, 'O', "rod " + n));
        tenProblems.push_back({i + 1, "G" + n + " has \"x\" in column 31; it must be m or f"});
    }
    QTest::addRow("10 gods with an x in column 31: each line and the count")
        << fixture::Catalogue(ten, 10) << tenProblems << std::vector<int>{};
    QTest::addRow("a short line with a wrong sex letter: both")
        << fixture::Catalogue({Line("R0", "G0", 'm', "sea", 'O', "cup"),
                               Line("R1", "G1", 'x', "sky", 'O').substr(0, 40)})
        << Problems{{2, "the line is 40 bytes long; a god's line needs at least 93, up to the "
                        "Olympian mark in column 93"},
                    {2, "G1 has \"x\" in column 31; it must be m or f"}}
        << std::vector<int>{};
    // A line out of its columns is told once, by what moved them, not by what stands there.
    QTest::addRow("a line written with tabs: its tabs, not its columns")
        << fixture::Catalogue({Line("R0", "G0", 'm', "sea", 'O', "cup"),
                               "Apollo\tApollo\tm\tthe sun, music\tO\tlyre, bow"})
        << Problems{{2, "the line holds tabs where the columns need blanks: pad each field "
                        "with blanks, so that the sex letter stands in column 31 and the "
                        "Olympian mark in column 93"}}
        << std::vector<int>{};
    const std::string hera =
        fixture::LineByLetters("Juno", "H\u0113ra", 'f', "marriage", 'O', "peacock");
    QTest::addRow("a name lined up by letters: told once")
        << fixture::Catalogue({Line("R0", "G0", 'm', "sea", 'O', "cup"), hera})
        << Problems{{2, "the sex letter \"f\" stands in column 32, not 31: columns count bytes; "
                        "in UTF-8 \"\u0113\" takes 2: move what follows 1 column left"}}
        << std::vector<int>{};
    // Without UTF-8 there are no letters of more bytes than one to count.
    QTest::addRow("the same line in a file that is not UTF-8")
        << fixture::Catalogue({Line("R\xe8", "G0", 'm', "sea", 'O', "cup"), hera})
        << Problems{{2, "H\u0113ra has a blank in column 31; it must be m or f"},
                    {2, "H\u0113ra has a blank in column 93; it must be O or -"}}
        << [] {
               std::vector<int> lines;
               for (int line = 1; line <= 14; ++line)
                   lines.push_back(line);
               return lines;
           }();
    // Notepad's UTF-8 begins with a byte-order mark, which its author never sees or counts.
    QTest::addRow("a UTF-8 byte-order mark: no part of the first line")
        << "\xEF\xBB\xBF" + fixture::Catalogue({Line("R\xC3\xA8", "G0", 'm', "sea", 'O', "cup")})
        << Problems{} << fourteen;
    QTest::addRow("stray control bytes and what follows a Ctrl-Z are text")
        << fixture::Catalogue({Line("R0\x01", "G0\x7f", 'm', "sea", 'O', "cup")}) +
               std::string("\x1a\0\x01", 3)
        << Problems{} << fourteen;
}

void TestCatalogueLoad::problemsWhereTheyLie() {
    QFETCH(std::string, data);
    QFETCH(Problems, problems);
    QFETCH(std::vector<int>, lines);
    const CatalogueLoad load = LoadCatalogueBytes(data, "teacher.txt");
    QCOMPARE(load.fileName, std::string("teacher.txt"));
    QCOMPARE(load.problems, problems);
    QCOMPARE(load.problemCount, problems.size());
    QCOMPARE(load.Usable(), problems.empty());
    QCOMPARE(load.lines, lines);
    QCOMPARE(load.gods.size(), lines.size());
}

void TestCatalogueLoad::report_data() {
    QTest::addColumn<int>("shortLines");
    QTest::addColumn<std::size_t>("most");
    QTest::addColumn<int>("listed");
    QTest::addColumn<std::string>("more");

    const std::size_t all = std::numeric_limits<std::size_t>::max();
    QTest::addRow("all listed") << 3 << kProblemsShown << 3 << std::string();
    QTest::addRow("exactly as many as a box shows") << 20 << kProblemsShown << 20 << std::string();
    QTest::addRow("a box cuts at 20")
        << 30 << kProblemsShown << 20 << std::string("... and 10 more.");
    // The reader keeps a hundred; the rest are only counted, in a box and in a terminal alike.
    QTest::addRow("a box, beyond what is kept")
        << 150 << kProblemsShown << 20 << std::string("... and 130 more.");
    QTest::addRow("all that are kept") << 150 << all << 100 << std::string("... and 50 more.");
    QTest::addRow("a sound catalogue lists nothing") << 0 << all << 0 << std::string();
}

void TestCatalogueLoad::report() {
    QFETCH(int, shortLines);
    QFETCH(std::size_t, most);
    QFETCH(int, listed);
    QFETCH(std::string, more);
    // The short lines follow fourteen gods, so that none is too few.
    const std::string data = fixture::Catalogue({}) + ShortLines(shortLines);
    const CatalogueLoad load = LoadCatalogueBytes(data);
    const ProblemReport report = load.Report(most);
    QCOMPARE(report.listed.size(), std::size_t(listed));
    for (std::size_t i = 0; i < report.listed.size(); ++i)
        QCOMPARE(report.listed[i], (CatalogueProblem{int(i) + 15, kShortReason}));
    QCOMPARE(report.more, more);
}

// The reader keeps its first hundred problems, and the limits are checked on every line: what
// a load keeps is the first problems of the file in line order, and it counts every one.
void TestCatalogueLoad::keptAreTheFirst() {
    auto lines = std::vector<std::string>{Line("R0", "G0", 'm', "sea", 'O', "cup"),
                                          Line("R1", "G1", 'x', "sky", 'O', "rod")};
    std::string data = fixture::Catalogue(lines) + ShortLines(120);
    data += Line("R2", "G2", 'x', "sky", 'O').substr(0, 40) + "\n";
    const CatalogueLoad load = LoadCatalogueBytes(data);
    QCOMPARE(load.problems.size(), CatalogueError::kMaxKept);
    QCOMPARE(load.problemCount, std::size_t(1 + 120 + 2));
    QCOMPARE(load.problems.front(),
             (CatalogueProblem{2, "G1 has \"x\" in column 31; it must be m or f"}));
    QCOMPARE(load.problems[1], (CatalogueProblem{15, kShortReason}));
    QCOMPARE(load.problems.back(), (CatalogueProblem{113, kShortReason}));
}

void TestCatalogueLoad::files_data() {
    QTest::addColumn<QString>("path");      // as given to the loader
    QTest::addColumn<QString>("catalogue"); // where a sound catalogue is written, if anywhere
    QTest::addColumn<bool>("folder");       // gods.txt is a folder
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<Problems>("problems");

    QTest::addRow("no path: gods.txt of the working folder")
        << QString() << "gods.txt" << false << std::string("gods.txt") << Problems{};
    QTest::addRow("no path and no gods.txt")
        << QString() << QString() << false << std::string("gods.txt")
        << Problems{{0, "File not found"}};
    QTest::addRow("a path in a subfolder")
        << "sub/olympians.txt"
        << "sub/olympians.txt" << false << std::string("sub/olympians.txt") << Problems{};
    QTest::addRow("a missing file")
        << "missing.txt"
        << "gods.txt" << false << std::string("missing.txt") << Problems{{0, "File not found"}};
    // The system's own words, in whatever language the locale gives them.
    QTest::addRow("a folder") << QString() << QString() << true << std::string("gods.txt")
                              << Problems{{0, std::strerror(EISDIR)}};
}

void TestCatalogueLoad::files() {
    QFETCH(QString, path);
    QFETCH(QString, catalogue);
    QFETCH(bool, folder);
    QFETCH(std::string, fileName);
    QFETCH(Problems, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string data =
        fixture::Catalogue({Line("Diana", "Artemis", 'f', "the hunt", 'O', "bow and arrow")});
    if (!catalogue.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(catalogue)).path()));
        QFile file(dir.filePath(catalogue));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data.data(), qint64(data.size())), qint64(data.size()));
    }
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir("gods.txt"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const CatalogueLoad load = LoadCatalogue(path.toStdString());
    QDir::setCurrent(before);

    QCOMPARE(load.fileName, fileName);
    QCOMPARE(load.problems, problems);
    QCOMPARE(load.problemCount, problems.size());
    if (!problems.empty()) {
        QVERIFY(load.gods.empty());
        return;
    }
    QCOMPARE(load.gods.size(), std::size_t(14));
    QCOMPARE(load.gods[0].Realms, Strings{"goddess of the hunt"});
    QCOMPARE(load.gods[0].Symbols, Strings{"bow and arrow"});
}

void TestCatalogueLoad::companionFileName_data() {
    QTest::addColumn<std::string>("catalogue");
    QTest::addColumn<std::string>("companion");
    QTest::addRow("gods.txt") << std::string("gods.txt") << std::string("gods.shared.tsv");
    QTest::addRow("in a folder") << std::string("dir/olympians.txt")
                                 << std::string("dir/olympians.shared.tsv");
    QTest::addRow("no extension") << std::string("myths") << std::string("myths.shared.tsv");
    QTest::addRow("only the last extension")
        << std::string("old.gods.txt") << std::string("old.gods.shared.tsv");
    QTest::addRow("a dot in the folder, none in the name")
        << std::string("my.dir/myths") << std::string("my.dir/myths.shared.tsv");
    QTest::addRow("a name that begins with its only dot")
        << std::string("dir/.gods") << std::string("dir/.gods.shared.tsv");
    QTest::addRow("an absolute path up a folder")
        << std::string("/home/x/../gods.txt") << std::string("/home/x/../gods.shared.tsv");
}

void TestCatalogueLoad::companionFileName() {
    QFETCH(std::string, catalogue);
    QFETCH(std::string, companion);
    QCOMPARE(SharedTruthsFileName(catalogue), companion);
}

void TestCatalogueLoad::sharedTruths_data() {
    QTest::addColumn<bool>("utf8");             // the catalogue's encoding
    QTest::addColumn<std::string>("catalogue"); // empty: Olympians(utf8)
    QTest::addColumn<std::string>("companion");
    QTest::addColumn<Problems>("problems");
    QTest::addColumn<Strings>("truths");

    const auto row = [](const char* name, const std::string& companion, Problems problems,
                        Strings truths = {}) {
        QTest::addRow("%s", name) << true << std::string() << companion << problems << truths;
    };
    const auto problem = [](int line, std::string reason) {
        return CatalogueProblem{line, std::move(reason), "dir/olympians.shared.tsv"};
    };
    const auto symbol = [](std::string god, std::string text) {
        return Truth(TextKind::Symbol, god, text);
    };
    const auto realm = [](std::string god, std::string text) {
        return Truth(TextKind::Realm, god, text);
    };

    row("empty: no rows", "", {});
    row("only comments and empty lines", "# realm\tnothing\tNobody\n\n#\n\r\n", {});
    row("good rows, names trimmed, the carrier named too",
        "# Olympians\nsymbol\tthunderbolt\tAthena\nrealm\tgoddess of war\t Zeus , Athena \n", {},
        {symbol("Athena", "thunderbolt"), realm("Zeus", "goddess of war"),
         realm("Athena", "goddess of war")});
    row("CR LF and CR line ends, no end on the last line",
        "symbol\towl\tZeus\r\nsymbol\teagle\tAthena\rrealm\tgod of sky\tAthena", {},
        {symbol("Zeus", "owl"), symbol("Athena", "eagle"), realm("Athena", "god of sky")});
    // A problem names its line as an editor counts them: a CR LF is one line end.
    row("a problem after CR LF line ends", "symbol\towl\tZeus\r\n\r\n# note\r\nsymbol\towl\r\n",
        {problem(4, "the line has 2" + kFieldsReason)}, {symbol("Zeus", "owl")});
    row("a problem after CR line ends", "\rsymbol\towl\tZeus\rsymbol\towl\r",
        {problem(3, "the line has 2" + kFieldsReason)}, {symbol("Zeus", "owl")});
    row("a problem after an LF CR pair, which is two line ends", "\n\rsymbol\towl\n",
        {problem(3, "the line has 2" + kFieldsReason)});
    row("a Ctrl-Z ends the data", "symbol\towl\tZeus\n\x1a broken\n", {}, {symbol("Zeus", "owl")});
    row("a byte-order mark before the first line", "\xef\xbb\xbfsymbol\towl\tZeus\n", {},
        {symbol("Zeus", "owl")});
    row("the same truth twice", "symbol\towl\tZeus\nsymbol\towl\tZeus, Zeus\n", {},
        {symbol("Zeus", "owl"), symbol("Zeus", "owl"), symbol("Zeus", "owl")});

    row("two fields", "\nsymbol\towl, Zeus\n", {problem(2, "the line has 2" + kFieldsReason)});
    row("four fields", "symbol\towl\tZeus\tAthena\n",
        {problem(1, "the line has 4" + kFieldsReason)});
    row("a line of blanks", "  \n", {problem(1, "the line has 1 field" + kFieldsReason.substr(7))});
    row("an empty kind", "\towl\tZeus\n",
        {problem(1, "the kind is empty; it must be realm or symbol")});
    row("an unknown kind", "symbols\towl\tZeus\n",
        {problem(1, "the kind is \"symbols\"; it must be realm or symbol")});
    row("an empty text", "symbol\t\tZeus\n", {problem(1, "the text is empty")});
    row("no god named", "symbol\towl\t  \n", {problem(1, "no god is named")});
    row("an empty name between commas", "symbol\towl\tZeus,,Athena\n",
        {problem(1, "a name between commas is empty")});
    row("an unknown god, the known one kept", "symbol\towl\tZeus, Zues\n",
        {problem(1, "no god of the catalogue has the Greek name \"Zues\"")},
        {symbol("Zeus", "owl")});
    row("a Roman name", "symbol\towl\tJupiter\n",
        {problem(1, "no god of the catalogue has the Greek name \"Jupiter\"")});
    row("a text no god carries", "symbol\towls\tZeus\n",
        {problem(1, "no god of the catalogue has the symbol \"owls\"")});
    row("a symbol given as a realm", "realm\towl\tZeus\n",
        {problem(1, "no god of the catalogue has the realm \"owl\"")});
    row("a realm without its prefix", "realm\twar\tZeus\n",
        {problem(1, "no god of the catalogue has the realm \"war\"")});
    row("problems in the order of their lines, good rows kept",
        "realm\tgod of war\tAres\nsymbol\towl\nsymbol\tolive\tZeus\n",
        {problem(1, "no god of the catalogue has the realm \"god of war\""),
         problem(1, "no god of the catalogue has the Greek name \"Ares\""),
         problem(2, "the line has 2" + kFieldsReason)},
        {symbol("Zeus", "olive")});

    // The companion's bytes are decided by themselves, then turned into the catalogue's.
    const auto encoded = [](const char* name, bool utf8, const std::string& companion,
                            Problems problems, Strings truths) {
        QTest::addRow("%s", name) << utf8 << std::string() << companion << problems << truths;
    };
    const std::string demeterRow = "symbol\tthunderbolt\t" + kDemeter.windows1252 + "\n" +
                                   "symbol\t" + kSheaf.windows1252 + "\tZeus\n";
    const std::string demeterRowUtf8 =
        "symbol\tthunderbolt\t" + kDemeter.utf8 + "\nsymbol\t" + kSheaf.utf8 + "\tZeus\n";
    const Strings demeter{symbol(kDemeter.utf8, "thunderbolt"), symbol("Zeus", kSheaf.utf8)};
    const Strings demeter1252{symbol(kDemeter.windows1252, "thunderbolt"),
                              symbol("Zeus", kSheaf.windows1252)};
    encoded("Windows-1252 companion, UTF-8 catalogue", true, demeterRow, {}, demeter);
    encoded("UTF-8 companion, UTF-8 catalogue", true, demeterRowUtf8, {}, demeter);
    encoded("UTF-8 companion, Windows-1252 catalogue", false, demeterRowUtf8, {}, demeter1252);
    encoded("Windows-1252 companion, Windows-1252 catalogue", false, demeterRow, {}, demeter1252);
    encoded("a letter Windows-1252 cannot hold, for a Windows-1252 catalogue", false,
            "symbol\towl\tAphrod\xc4\xabte\nsymbol\towl\tZeus\n",
            {problem(1, "the line holds the character U+012B, which Windows-1252, the encoding of "
                        "the catalogue, cannot hold")},
            {symbol("Zeus", "owl")});
    encoded("a byte Windows-1252 leaves undefined, for a UTF-8 catalogue", true,
            "symbol\towl\t" + kDemeter.windows1252 + "\nsymbol\towl\tZeus\x81\n",
            {problem(2, "the line holds the byte 0x81, which is no character in Windows-1252, the "
                        "encoding of this file (its bytes are not all UTF-8)")},
            {symbol(kDemeter.utf8, "owl")});
    encoded("a character beyond the Basic Multilingual Plane", false,
            "symbol\t\xf0\x9f\x94\xb1\tZeus\n",
            {problem(1, "the line holds the character U+1F531, which Windows-1252, the encoding "
                        "of the catalogue, cannot hold")},
            {});
    encoded("a comment Windows-1252 cannot hold is no problem", false,
            "# \xf0\x9f\x94\xb1 trident\nsymbol\towl\tZeus\n", {}, {symbol("Zeus", "owl")});

    // A catalogue that the reader refuses has no names or texts to check the rows against.
    QTest::addRow("a refused catalogue: only the form of the rows")
        << true << std::string("short\n") << std::string("symbols\towl\tZeus\nsymbol\tx\tY\n")
        << Problems{{0, "the catalogue holds 1 god; at least 14 are needed, the first 14 "
                        "being the main gods"},
                    {1, kShortReason},
                    problem(1, "the kind is \"symbols\"; it must be realm or symbol")}
        << Strings{};
    auto limits = fixture::Catalogue({Line("Jupiter", "Zeus", 'x', "sky", 'O', "owl, oak")});
    QTest::addRow("the catalogue's problems first")
        << true << limits << std::string("symbol\toak\tZues\n")
        << Problems{{1, "Zeus has \"x\" in column 31; it must be m or f"},
                    problem(1, "no god of the catalogue has the Greek name \"Zues\"")}
        << Strings{};
}

// Every row of the companion is the shared truth it states, or a problem that names the file as
// the catalogue's name gives it and the line; a problem of the companion makes the catalogue
// unusable as one of its own.
void TestCatalogueLoad::sharedTruths() {
    QFETCH(bool, utf8);
    QFETCH(std::string, catalogue);
    QFETCH(std::string, companion);
    QFETCH(Problems, problems);
    QFETCH(Strings, truths);
    if (catalogue.empty())
        catalogue = Olympians(utf8);
    const CatalogueLoad load = LoadCatalogueBytes(catalogue, "dir/olympians.txt", companion);
    QCOMPARE(load.utf8, utf8);
    QCOMPARE(load.problems, problems);
    QCOMPARE(load.problemCount, problems.size());
    QCOMPARE(load.Usable(), problems.empty());

    Strings found;
    std::set<std::string> names;
    for (const auto& god : load.gods)
        names.insert(god.GreekName);
    for (const auto& name : names)
        for (const TextKind kind : {TextKind::Realm, TextKind::Symbol})
            for (const auto& text : load.truths.Of(kind, name))
                found.push_back(Truth(kind, name, text));
    std::sort(found.begin(), found.end());
    std::sort(truths.begin(), truths.end());
    QCOMPARE(found, truths);
    QCOMPARE(load.truths.Empty(), truths.empty());
}

void TestCatalogueLoad::companionFiles_data() {
    QTest::addColumn<QString>("path");      // the catalogue, as given to the loader
    QTest::addColumn<QString>("companion"); // where a companion is written, if anywhere
    QTest::addColumn<bool>("folder");       // the companion is a folder
    QTest::addColumn<Problems>("problems");
    QTest::addColumn<bool>("truths"); // the companion's row was read

    QTest::addRow("gods.shared.tsv beside gods.txt")
        << QString() << "gods.shared.tsv" << false << Problems{} << true;
    QTest::addRow("none") << QString() << QString() << false << Problems{} << false;
    QTest::addRow("a catalogue in a subfolder finds its own")
        << "sub/olympians.txt"
        << "sub/olympians.shared.tsv" << false << Problems{} << true;
    QTest::addRow("the working folder's companion is not another catalogue's")
        << "sub/olympians.txt"
        << "olympians.shared.tsv" << false << Problems{} << false;
    QTest::addRow("a companion that is a folder")
        << "sub/olympians.txt"
        << "sub/olympians.shared.tsv" << true
        << Problems{{0, std::strerror(EISDIR), "sub/olympians.shared.tsv"}} << false;
}

void TestCatalogueLoad::companionFiles() {
    QFETCH(QString, path);
    QFETCH(QString, companion);
    QFETCH(bool, folder);
    QFETCH(Problems, problems);
    QFETCH(bool, truths);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const QString& name, const std::string& data) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data.data(), qint64(data.size())), qint64(data.size()));
    };
    write(path.isEmpty() ? QStringLiteral("gods.txt") : path, Olympians(true));
    if (folder)
        QVERIFY(QDir(dir.path()).mkpath(companion));
    else if (!companion.isEmpty())
        write(companion, "symbol\towl\tZeus\n");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const CatalogueLoad load = LoadCatalogue(path.toStdString());
    QDir::setCurrent(before);

    QCOMPARE(load.problems, problems);
    QCOMPARE(load.problemCount, problems.size());
    QCOMPARE(load.gods.size(), std::size_t(14));
    QCOMPARE(load.truths.Of(TextKind::Symbol, "Zeus").size(), std::size_t(truths ? 1 : 0));
}

void TestCatalogueLoad::companionProblemsKept_data() {
    QTest::addColumn<int>("shortLines"); // of the catalogue; 0 for a sound one
    QTest::addColumn<int>("badLines");   // of the companion
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("fromCompanion"); // of those kept
    QTest::addRow("a companion broken throughout") << 0 << 150 << 100 << 100;
    QTest::addRow("a catalogue broken throughout, then its companion") << 150 << 3 << 100 << 0;
    QTest::addRow("both, within what is kept") << 40 << 80 << 100 << 60;
}

// A load keeps the first hundred problems, the catalogue's before its companion's, and counts
// them all, as a report then tells ("... and N more.").
void TestCatalogueLoad::companionProblemsKept() {
    QFETCH(int, shortLines);
    QFETCH(int, badLines);
    QFETCH(int, kept);
    QFETCH(int, fromCompanion);
    std::string companion;
    for (int i = 0; i < badLines; ++i)
        companion += "symbols\towl\tZeus\n";
    const CatalogueLoad load = LoadCatalogueBytes(
        shortLines > 0 ? ShortLines(shortLines) : Olympians(true), kGodsFileName, companion);
    QCOMPARE(load.problems.size(), std::size_t(kept));
    QCOMPARE(load.problemCount, std::size_t(shortLines + badLines));
    const auto companionFirst = std::find_if(load.problems.begin(), load.problems.end(),
                                             [](const auto& p) { return !p.file.empty(); });
    QCOMPARE(int(load.problems.end() - companionFirst), fromCompanion);
    for (auto at = companionFirst; at != load.problems.end(); ++at)
        QCOMPARE(at->line, int(at - companionFirst) + 1);
}

QTEST_GUILESS_MAIN(TestCatalogueLoad)
#include "tst_catalogue_load.moc"
