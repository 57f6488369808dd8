#include "catalogue_lines.h"
#include "read_gods.h"

#include "test_printing.h"
#include <QDir>
#include <QTemporaryDir>

#include <QTest>

#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(TGod)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<CatalogueProblem>)

using fixture::Line;

class TestReadGods : public QObject {
    Q_OBJECT
  private slots:
    void fields_data();
    void fields();
    void realmPhrases_data();
    void realmPhrases();
    void symbolPhrases_data();
    void symbolPhrases();
    void lineEnds_data();
    void lineEnds();
    void brokenCatalogues_data();
    void brokenCatalogues();
    void fileErrors();
};

void TestReadGods::fields_data() {
    QTest::addColumn<std::string>("line");
    QTest::addColumn<TGod>("expected");

    const TGod zeus = fixture::Zeus();
    QTest::addRow("ordinary line")
        << Line("Jupiter", "Zeus", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle") << zeus;
    QTest::addRow("blanks around names and texts are trimmed")
        << Line("   Jupiter", "  Zeus", 'm', "   king of the gods, sky  ", 'O',
                "  thunderbolt, eagle   ")
        << zeus;
    QTest::addRow("control bytes trim like blanks")
        << Line("\tJupiter\x01", "\x1fZeus", 'm', "king of the gods, sky\t", 'O',
                "thunderbolt, eagle\x7f")
        << TGod{"Zeus",
                "Jupiter",
                'm',
                'O',
                "king of the gods, sky",
                "thunderbolt, eagle\x7f",
                {"king of the gods", "god of sky"},
                {"thunderbolt", "eagle\x7f"}};
    QTest::addRow("names filling all 15 columns are whole")
        << Line("AbcdefghijklmnO", "PqrstuvwxyzabcD", 'f', "", '-')
        << TGod{"PqrstuvwxyzabcD", "AbcdefghijklmnO", 'f', '-', "", "", {}, {}};
    QTest::addRow("realms filling all 60 columns keep column 92")
        << Line("Mars", "Ares", 'm', std::string(59, 'w') + "z", 'O', "spear")
        << TGod{"Ares",
                "Mars",
                'm',
                'O',
                std::string(59, 'w') + "z",
                "spear",
                {"god of " + std::string(59, 'w') + "z"},
                {"spear"}};
    QTest::addRow("93 blanks") << std::string(93, ' ') << TGod{"", "", ' ', ' ', "", "", {}, {}};
    QTest::addRow("95 bytes with a symbol in column 95 have no symbols")
        << std::string(Line("Vesta", "Hestia", 'f', "hearth", 'O') + " x")
        << TGod{"Hestia", "Vesta", 'f', 'O', "hearth", "", {"goddess of hearth"}, {}};
    QTest::addRow("96 bytes take columns 95 and 96")
        << std::string(Line("Vesta", "Hestia", 'f', "hearth", 'O') + " xy")
        << TGod{"Hestia", "Vesta", 'f', 'O', "hearth", "xy", {"goddess of hearth"}, {"xy"}};
    QTest::addRow("column 32 and 94 are not read") << [] {
        auto line = Line("Vesta", "Hestia", 'f', "hearth", 'O', "fire");
        line[31] = '#';
        line[93] = '#';
        return line;
    }() << TGod{"Hestia", "Vesta", 'f', 'O', "hearth", "fire", {"goddess of hearth"}, {"fire"}};
    QTest::addRow("a capital sex letter is kept")
        << Line("Mars", "Ares", 'M', "war", 'O', "spear")
        << TGod{"Ares", "Mars", 'M', 'O', "war", "spear", {"goddess of war"}, {"spear"}};
    QTest::addRow("UTF-8 bytes are kept as they are") << Line("Ops",
                                                              "Rh\xc3\xa9"
                                                              "a",
                                                              'f', "fertility", '-', "key")
                                                      << TGod{"Rh\xc3\xa9"
                                                              "a",
                                                              "Ops",
                                                              'f',
                                                              '-',
                                                              "fertility",
                                                              "key",
                                                              {"goddess of fertility"},
                                                              {"key"}};
}

void TestReadGods::fields() {
    QFETCH(std::string, line);
    QFETCH(TGod, expected);
    const TGod god = ParseGodLine(line);
    QCOMPARE(god.RomanName, expected.RomanName);
    QCOMPARE(god.GreekName, expected.GreekName);
    QCOMPARE(god.Sex, expected.Sex);
    QCOMPARE(god.Olympian, expected.Olympian);
    QCOMPARE(god.RealmsText, expected.RealmsText);
    QCOMPARE(god.SymbolsText, expected.SymbolsText);
    QCOMPARE(god.Realms, expected.Realms);
    QCOMPARE(god.Symbols, expected.Symbols);
}

void TestReadGods::realmPhrases_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<char>("sex");
    QTest::addColumn<Strings>("expected");

    QTest::addRow("god: prefixed, and separates")
        << std::string("sea, storms and horses") << 'm'
        << Strings{"god of sea", "god of storms", "god of horses"};
    QTest::addRow("goddess: key word kept, rest prefixed")
        << std::string("queen of the gods, marriage") << 'f'
        << Strings{"queen of the gods", "goddess of marriage"};
    QTest::addRow("only the first and separates")
        << std::string("x and y and z") << 'm' << Strings{"god of x", "god of y and z"};
    QTest::addRow("and inside a phrase separates")
        << std::string("sky, law and order") << 'm'
        << Strings{"god of sky", "god of law", "god of order"};
    QTest::addRow("key words keep wording for a god")
        << std::string("king of the gods, goddess of love, messenger of the gods, ruler of Hades")
        << 'm'
        << Strings{"king of the gods", "goddess of love", "messenger of the gods",
                   "ruler of Hades"};
    QTest::addRow("key words keep wording for a goddess")
        << std::string("king of the gods, god of love") << 'f'
        << Strings{"king of the gods", "god of love"};
    QTest::addRow("messenger alone keeps the wording")
        << std::string("messenger of Hera, rainbow") << 'f'
        << Strings{"messenger of Hera", "goddess of rainbow"};
    QTest::addRow("key word inside a longer word")
        << std::string("kingship, godhood") << 'm' << Strings{"kingship", "godhood"};
    QTest::addRow("key words are case-sensitive")
        << std::string("Queen of heaven") << 'm' << Strings{"god of Queen of heaven"};
    QTest::addRow("blank sex is a goddess")
        << std::string("dawn") << ' ' << Strings{"goddess of dawn"};
    QTest::addRow("capital M is a goddess")
        << std::string("dawn") << 'M' << Strings{"goddess of dawn"};
    QTest::addRow("comma without blank does not separate")
        << std::string("bow,arrows") << 'm' << Strings{"god of bow,arrows"};
    QTest::addRow("trailing comma stays on the last item")
        << std::string("sea, storms,") << 'm' << Strings{"god of sea", "god of storms,"};
    QTest::addRow("two separators in a row make an empty item")
        << std::string("sea, , storms") << 'f'
        << Strings{"goddess of sea", "goddess of ", "goddess of storms"};
    QTest::addRow("a blank after a separator stays")
        << std::string("sea,  storms") << 'm' << Strings{"god of sea", "god of  storms"};
    QTest::addRow("empty text has no realms") << std::string() << 'm' << Strings{};
}

void TestReadGods::realmPhrases() {
    QFETCH(std::string, text);
    QFETCH(char, sex);
    QFETCH(Strings, expected);
    QCOMPARE(RealmPhrases(text, sex), expected);
}

void TestReadGods::symbolPhrases_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<Strings>("expected");
    QTest::addRow("and does not separate symbols")
        << std::string("trident, bow and arrow") << Strings{"trident", "bow and arrow"};
    QTest::addRow("empty item between separators")
        << std::string("lyre, , laurel") << Strings{"lyre", "", "laurel"};
    QTest::addRow("no prefix for symbols") << std::string("fire") << Strings{"fire"};
}

void TestReadGods::symbolPhrases() {
    QFETCH(std::string, text);
    QFETCH(Strings, expected);
    QCOMPARE(SplitPhrases(text), expected);
}

void TestReadGods::lineEnds_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<std::vector<int>>("lines");

    Strings gods;
    for (int i = 0; i < 14; ++i)
        gods.push_back(
            Line("R" + std::to_string(i), "G" + std::to_string(i), 'm', "sky", 'O', "eagle"));
    const auto join = [&](const std::string& end) {
        std::string text;
        for (const auto& g : gods)
            text += g + end;
        return text;
    };
    std::vector<int> oneToFourteen;
    for (int i = 1; i <= 14; ++i)
        oneToFourteen.push_back(i);

    QTest::addRow("LF") << join("\n") << oneToFourteen;
    QTest::addRow("CR LF") << join("\r\n") << oneToFourteen;
    QTest::addRow("CR only") << join("\r") << oneToFourteen;
    std::string mixed;
    const char* ends[] = {"\n", "\r", "\r\n"};
    for (std::size_t i = 0; i < gods.size(); ++i)
        mixed += gods[i] + ends[i % 3];
    QTest::addRow("LF, CR and CR LF mixed") << mixed << oneToFourteen;
    QTest::addRow("last line without end") << std::string(join("\n") + gods[0]) << [&] {
        auto l = oneToFourteen;
        l.push_back(15);
        return l;
    }();
    std::vector<int> everyOther;
    for (int i = 0; i < 14; ++i)
        everyOther.push_back(2 * i + 2);
    QTest::addRow("empty lines are skipped but counted")
        << join("\n\n").insert(0, "\n") << everyOther;
    std::vector<int> odd;
    for (int i = 0; i < 14; ++i)
        odd.push_back(2 * i + 1);
    QTest::addRow("LF CR is two line ends") << join("\n\r") << odd;
    QTest::addRow("Ctrl-Z ends the data")
        << std::string(join("\n") + "\x1a" + "garbage that is not a god\n") << oneToFourteen;
    QTest::addRow("Ctrl-Z in mid line cuts the rest")
        << std::string(join("\n") + gods[0].substr(0, 97) + "\x1a" + gods[0].substr(97)) << [&] {
               auto l = oneToFourteen;
               l.push_back(15);
               return l;
           }();
}

void TestReadGods::lineEnds() {
    QFETCH(std::string, data);
    QFETCH(std::vector<int>, lines);
    const GodsRead read = ReadGods(data);
    const TGods& gods = read.gods;
    QCOMPARE(read.lines, lines);
    QCOMPARE(gods.size(), lines.size());
    QCOMPARE(gods.front().GreekName, std::string("G0"));
    QCOMPARE(gods[13].Symbols, Strings{"eagle"});
    if (gods.size() == 15 && data.find('\x1a') != std::string::npos)
        QCOMPARE(gods.back().Symbols, Strings{"eag"});
}

void TestReadGods::brokenCatalogues_data() {
    QTest::addColumn<std::string>("data");
    QTest::addColumn<std::vector<CatalogueProblem>>("problems");

    const auto god = Line("Jupiter", "Zeus", 'm', "sky", 'O', "eagle");
    QTest::addRow("empty file") << std::string()
                                << std::vector<CatalogueProblem>{
                                       {0, "the catalogue holds 0 gods; at least 14 are needed, "
                                           "the first 14 being the main gods"}};
    QTest::addRow("only blank lines")
        << std::string("\n\r\n\r\n")
        << std::vector<CatalogueProblem>{{0, "the catalogue holds 0 gods; at least 14 are "
                                             "needed, the first 14 being the main gods"}};
    QTest::addRow("13 gods") << fixture::Catalogue({}, 13)
                             << std::vector<CatalogueProblem>{
                                    {0, "the catalogue holds 13 gods; at least 14 are needed, "
                                        "the first 14 being the main gods"}};
    QTest::addRow("one god") << std::string(god + "\n")
                             << std::vector<CatalogueProblem>{
                                    {0, "the catalogue holds 1 god; at least 14 are needed, "
                                        "the first 14 being the main gods"}};
    const std::string kTooFew13 =
        "the catalogue holds 13 gods; at least 14 are needed, the first 14 being the main gods";
    QTest::addRow("short lines name their line and length, and the count is told too")
        << fixture::Catalogue({god, god.substr(0, 92), "\n", god, "x"})
        << std::vector<CatalogueProblem>{
               {0, kTooFew13},
               {2, "the line is 92 bytes long; a god's line needs at least 93, up to the "
                   "Olympian mark in column 93"},
               {6, "the line is 1 byte long; a god's line needs at least 93, up to the "
                   "Olympian mark in column 93"}};

    // What is plainly no text is told in one line, and none of its columns.
    const std::string sound = fixture::Catalogue({});
    QTest::addRow("NUL bytes only")
        << std::string(4000, '\0')
        << std::vector<CatalogueProblem>{
               {0, "this is not a text file: it holds NUL bytes (the first on line 1, column 1)"}};
    QTest::addRow("a NUL byte in a sound catalogue: where it is")
        << std::string(sound).replace(sound.find("Greek3"), 1, 1, '\0')
        << std::vector<CatalogueProblem>{
               {0, "this is not a text file: it holds NUL bytes (the first on line 4, column 16)"}};
    std::string controls;
    for (int i = 0; i < 300; ++i)
        controls += std::string("\x01\x02\x1b\x7f") + (i % 10 ? "ab" : "\n");
    QTest::addRow("mostly control characters")
        << controls
        << std::vector<CatalogueProblem>{
               {0, "this is not a text file: 1200 of its 1770 bytes are control characters"}};
    // A binary file soon holds a Ctrl-Z; what follows it still shows what the file is.
    QTest::addRow("control characters past an early Ctrl-Z")
        << "ab\x1a" + std::string(100, '\x03')
        << std::vector<CatalogueProblem>{
               {0, "this is not a text file: 100 of its 103 bytes are control characters"}};
    QTest::addRow("a big file: its first 64 KiB tell")
        << std::string(70000, '\x02')
        << std::vector<CatalogueProblem>{
               {0, "this is not a text file: 65536 of its first 65536 bytes are control "
                   "characters"}};
    const auto utf16 = [&](bool bom) {
        std::string text = bom ? "\xFF\xFE" : "";
        for (const char c : sound)
            text += std::string{c, '\0'};
        return text;
    };
    const std::vector<CatalogueProblem> utf16Problem{
        {0, "this is UTF-16 text, and the columns count bytes: save the catalogue as UTF-8 (or "
            "Windows-1252)"}};
    QTest::addRow("UTF-16 with a byte-order mark") << utf16(true) << utf16Problem;
    QTest::addRow("UTF-16 without one") << utf16(false) << utf16Problem;

    // Tabs: the columns of the line are not what its author sees, and it is told so instead.
    const std::string tabs =
        "Apollo\tApollo\tm\tthe sun, music and prophecy\tO\tlyre, bow and arrows";
    const std::string tabReason =
        "the line holds tabs where the columns need blanks: pad each field with blanks, so "
        "that the sex letter stands in column 31 and the Olympian mark in column 93";
    QTest::addRow("a line written with tabs")
        << fixture::Catalogue({god, tabs}) << std::vector<CatalogueProblem>{{2, tabReason}};
    QTest::addRow("a tab for the blanks of a name: its tabs, not its length")
        << fixture::Catalogue({god, "Jupiter\t" + god.substr(15)})
        << std::vector<CatalogueProblem>{{2, tabReason}};

    // UTF-8 letters lined up by letters: the mark is found where the author put it.
    const auto byLetters = [&](const std::string& line) { return fixture::Catalogue({god, line}); };
    QTest::addRow("a Greek name lined up by letters")
        << byLetters(
               fixture::LineByLetters("Juno", "H\u0113r\u0101", 'f', "marriage", 'O', "peacock"))
        << std::vector<CatalogueProblem>{
               {2, "the sex letter \"f\" stands in column 33, not 31: columns count bytes; in "
                   "UTF-8 \"\u0113\" and \"\u0101\" take 2 each: move what follows 2 columns "
                   "left"}};
    QTest::addRow("one letter three times")
        << byLetters(fixture::LineByLetters("Ceres", "D\u0113m\u0113t\u0113r", 'f', "harvest", 'O',
                                            "sheaf"))
        << std::vector<CatalogueProblem>{
               {2, "the sex letter \"f\" stands in column 34, not 31: columns count bytes; in "
                   "UTF-8 \"\u0113\" takes 2: move what follows 3 columns left"}};
    QTest::addRow("realms lined up by letters move the Olympian mark")
        << byLetters(fixture::LineByLetters("Ceres", "Demeter", 'f', "the harvest \u2014 grain",
                                            'O', "sheaf"))
        << std::vector<CatalogueProblem>{
               {2, "the Olympian mark \"O\" stands in column 95, not 93: columns count bytes; in "
                   "UTF-8 \"\u2014\" takes 3: move what follows 2 columns left"}};
    // Moving what follows the name moves the Olympian mark too: only the realms' own bytes are
    // told for it.
    QTest::addRow("a name and realms lined up by letters, letters of 2 and 3 bytes")
        << byLetters(fixture::LineByLetters("Juno", "H\u0113ra", 'f',
                                            "marri\u00e4ge, \u00e9, \u2014", 'O', "peacock"))
        << std::vector<CatalogueProblem>{
               {2, "the sex letter \"f\" stands in column 32, not 31: columns count bytes; in "
                   "UTF-8 \"\u0113\" takes 2: move what follows 1 column left"},
               {2, "the Olympian mark \"O\" stands in column 98, not 93: columns count bytes; in "
                   "UTF-8 \"\u00e4\" and \"\u00e9\" take 2 each, \"\u2014\" takes 3: move what "
                   "follows 4 columns left"}};
}

void TestReadGods::brokenCatalogues() {
    QFETCH(std::string, data);
    QFETCH(std::vector<CatalogueProblem>, problems);
    try {
        ReadGodsFromBytes(data, "teacher.txt");
        QFAIL("the catalogue was accepted");
    } catch (const CatalogueError& error) {
        QCOMPARE(error.FileName(), std::string("teacher.txt"));
        QCOMPARE(error.Problems(), problems);
        QCOMPARE(error.ProblemCount(), problems.size());
        QVERIFY(std::string(error.what()).starts_with("teacher.txt: "));
    }
}

void TestReadGods::fileErrors() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string missing = dir.filePath("nowhere/gods.txt").toStdString();
    try {
        ReadCatalogueBytes(missing);
        QFAIL("a missing file was read");
    } catch (const CatalogueError& error) {
        QCOMPARE(error.FileName(), missing);
        QCOMPARE(error.Problems(), (std::vector<CatalogueProblem>{{0, "File not found"}}));
    }
    QVERIFY(QDir(dir.path()).mkdir("gods.txt"));
    try {
        ReadCatalogueBytes(dir.filePath("gods.txt").toStdString());
        QFAIL("a folder was read as a catalogue");
    } catch (const CatalogueError& error) {
        // The system's own words, in whatever language the locale gives them.
        QCOMPARE(error.Problems(), (std::vector<CatalogueProblem>{{0, std::strerror(EISDIR)}}));
    }

    // Many broken lines keep only the first reports, but count them all.
    std::string manyShort;
    for (int i = 0; i < 5000; ++i)
        manyShort += "short\n";
    try {
        ReadGodsFromBytes(manyShort);
        QFAIL("short lines were accepted");
    } catch (const CatalogueError& error) {
        QCOMPARE(error.Problems().size(), CatalogueError::kMaxKept);
        QCOMPARE(error.ProblemCount(), std::size_t(5000));
        QCOMPARE(error.Problems().back().line, int(CatalogueError::kMaxKept));
    }
}

QTEST_GUILESS_MAIN(TestReadGods)
#include "tst_read_gods.moc"
