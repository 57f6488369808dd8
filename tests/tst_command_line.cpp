#include "catalogue_lines.h"
#include "window_fixture.h"

#include <QProcess>

#include <cerrno>
#include <cstring>

using fixture::Line;

// The command line is checked on the real program, run as a user runs it from a terminal, on
// catalogues written to a temporary folder. --help, --version and --check must work where
// there is no display at all (a terminal over ssh, a build machine), so those rows run without
// one.

namespace {

// The fourteen gods of fixture::Catalogue, line `at` (0-based) replaced.
std::string FillersWith(qsizetype at, const std::string& line) {
    QList<QByteArray> lines = QByteArray::fromStdString(fixture::Catalogue({})).split('\n');
    lines[at] = QByteArray::fromStdString(line);
    return lines.join('\n').toStdString();
}

void Write(const QString& path, const std::string& data) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(data.data(), static_cast<qint64>(data.size())),
             static_cast<qint64>(data.size()));
}

QStringList Lines(const QByteArray& text) {
    QStringList lines = QString::fromLocal8Bit(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

const char kShortLine[] = "Jupiter        Zeus           m sky";
const QString kShortReason =
    QStringLiteral("the line is %1 long; a god's line needs at least 93, up to the Olympian mark "
                   "in column 93");

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void program_data();
    void program();
    void qtOptionsOpenTheWindow();
    void windowReadsTheNamedCatalogue_data();
    void windowReadsTheNamedCatalogue();

  private:
    QTemporaryDir dir_;
    QTemporaryDir runtimeDir_;
};

void TestCommandLine::initTestCase() {
    QVERIFY(dir_.isValid() && runtimeDir_.isValid());
    // gods.txt holds one god more than good.txt, so each shows which file was read.
    Write(dir_.filePath("gods.txt"), fixture::Catalogue({}, 15));
    Write(dir_.filePath("good.txt"), fixture::Catalogue({}));
    QVERIFY(QDir(dir_.path()).mkpath("no catalogue"));
    QVERIFY(QDir(dir_.path()).mkpath("folder.txt"));

    // Short lines stop the reader before the limits are checked.
    std::string shortLines = FillersWith(3, "   ");
    shortLines.insert(0, std::string(kShortLine) + "\n");
    Write(dir_.filePath("sub/short.txt"), shortLines);
    // The empty first line counts, so the line numbers are the file's, not the gods'.
    Write(dir_.filePath("limits.txt"),
          "\n" + FillersWith(2, Line("Roman2", "Greek2", 'x', "place 2", '-', "thing 2")) +
              Line("Roman14", "Greek14", 'm', "a, b, c, d, e and f", '-') + "\n");
    Write(dir_.filePath("few.txt"), fixture::Catalogue({}, 13));
    std::string many;
    for (int i = 0; i < 130; ++i)
        many += "short\n";
    Write(dir_.filePath("many.txt"), many);
    // An author's mistakes, each told in the words that help.
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten +=
            Line("R" + std::to_string(i), "G" + std::to_string(i), 'x', "sky", 'O', "rod") + "\n";
    Write(dir_.filePath("ten.txt"), ten);
    Write(dir_.filePath("binary.txt"), std::string("\x7f"
                                                   "ELF\x02\x01\x01\0\0\0\0",
                                                   11) +
                                           fixture::Catalogue({}));
    Write(dir_.filePath("hera.txt"),
          FillersWith(1, fixture::LineByLetters("Juno", "H\u0113r\u0101", 'f', "marriage", 'O',
                                                "peacock")));
    Write(dir_.filePath("tabs.txt"),
          FillersWith(4, "Apollo\tApollo\tm\tthe sun, music and prophecy\tO\tlyre, bow"));

    // Catalogues with companion files of shared truths, each found by its catalogue's name.
    const std::string badShared = "# Greek1's realm, and Greek2's symbol\n"
                                  "realms\tgoddess of place 1\tGreek0\n"
                                  "realm\tgod of place 0\tZeus\n"
                                  "symbol\tthing 2\tGreek3\n";
    Write(dir_.filePath("shared/gods.txt"), fixture::Catalogue({}));
    Write(dir_.filePath("shared/gods.shared.tsv"), badShared);
    Write(dir_.filePath("myths"), fixture::Catalogue({}));
    Write(dir_.filePath("myths.shared.tsv"), "symbol\tthing 2\n");
    Write(dir_.filePath("true.txt"), fixture::Catalogue({}));
    Write(dir_.filePath("true.shared.tsv"), "symbol\tthing 2\tGreek3, Greek4\n");
    Write(dir_.filePath("unread.txt"), fixture::Catalogue({}));
    QVERIFY(QDir(dir_.path()).mkpath("unread.shared.tsv"));
    Write(dir_.filePath("dark.qss"), "QWidget { background: #202020; color: #e0e0e0; }\n");
}

void TestCommandLine::program_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder"); // the working folder, in the temporary folder
    // Whether the row runs on Qt's offscreen platform: a command line that may open the window
    // makes a QApplication first, which takes Qt's own options out of the arguments.
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("outParts"); // empty: nothing on standard output
    // Standard error, line by line: each line starts with its expected text.
    QTest::addColumn<QStringList>("errLines");

    QTest::addRow("--version") << QStringList{"--version"} << "" << false << 0
                               << QStringList{"Mythora 1.0\n"} << QStringList{};
    QTest::addRow("-v") << QStringList{"-v"} << "" << false << 0 << QStringList{"Mythora 1.0\n"}
                        << QStringList{};
    QTest::addRow("--help") << QStringList{"--help"} << "" << false << 0
                            << QStringList{"Usage: ", " [options] [catalogue]", "--check",
                                           "--version", "instead of gods.txt"}
                            << QStringList{};
    QTest::addRow("-h") << QStringList{"-h"} << "" << false << 0
                        << QStringList{"Usage: ", " [options] [catalogue]"} << QStringList{};
    QTest::addRow("--help-all lists Qt's window options, without a display")
        << QStringList{"--help-all"} << "" << false << 0
        << QStringList{"--check", "--platform <platformName", "--qwindowtitle <title>", "--reverse"}
        << QStringList{};
    QTest::addRow("--help-all with a display")
        << QStringList{"--help-all"} << "" << true << 0
        << QStringList{"--check", "--platform <platformName"} << QStringList{};
    QTest::addRow("--help-all after Qt's options")
        << QStringList{"-platform", "xcb", "-reverse", "--help-all"} << "" << false << 0
        << QStringList{"--platform <platformName"} << QStringList{};

    // Qt's own options, a word after one dash, with the value they take: taken by Qt, never
    // refused letter by letter. An unknown option of the program's own stops it, and its message
    // names nothing else.
    const QString sheet = dir_.filePath("dark.qss");
    const QStringList qtOptions[] = {
        {"-stylesheet", sheet},
        {"-stylesheet=" + sheet},
        {"--stylesheet", sheet},
        {"-style", "fusion"},
        {"-style=fusion"},
        {"-reverse"},
        {"-widgetcount"},
        {"-qwindowgeometry", "300x200+10+10"},
        {"-qwindowtitle", "Gods"},
        {"-qwindowicon", "mythora"},
        {"-platformtheme", "none"},
        {"-session", "s1"},
        // The X11 platform's, which another platform leaves in the arguments.
        {"-display", ":99", "-geometry", "300x200", "-name", "m", "-title", "t"},
        {"-sync", "-nograb", "-dograb", "-visual", "v"},
    };
    for (const QStringList& options : qtOptions) {
        QTest::addRow("%s with a window", qPrintable(options.join(' ').replace(sheet, "dark.qss")))
            << options + QStringList{"--bogus"} << "" << true << 1 << QStringList{}
            << QStringList{"Mythora: Unknown option 'bogus'."};
        QTest::addRow("%s with --check, without a display",
                      qPrintable(options.join(' ').replace(sheet, "dark.qss")))
            << options + QStringList{"--check", "good.txt"} << "" << false << 0 << QStringList{}
            << QStringList{};
    }
    QTest::addRow("-platform chooses the platform without a display")
        << QStringList{"-platform", "offscreen", "--bogus"} << "" << false << 1 << QStringList{}
        << QStringList{"Mythora: Unknown option 'bogus'."};
    QTest::addRow("-platform=offscreen")
        << QStringList{"-platform=offscreen", "--bogus"} << "" << false << 1 << QStringList{}
        << QStringList{"Mythora: Unknown option 'bogus'."};
    QTest::addRow("-version") << QStringList{"-version"} << "" << false << 0
                              << QStringList{"Mythora 1.0\n"} << QStringList{};
    QTest::addRow("-check") << QStringList{"-check", "good.txt"} << "" << false << 0
                            << QStringList{} << QStringList{};
    QTest::addRow("letters together are no options of the program's")
        << QStringList{"-hv"} << "" << false << 1 << QStringList{}
        << QStringList{"Mythora: Unknown option 'hv'."};

    QTest::addRow("check a sound catalogue")
        << QStringList{"--check", "good.txt"} << "" << false << 0 << QStringList{} << QStringList{};
    QTest::addRow("check gods.txt of the working folder")
        << QStringList{"--check"} << "" << false << 0 << QStringList{} << QStringList{};
    QTest::addRow("check by absolute path from another folder")
        << QStringList{"--check", dir_.filePath("good.txt")} << "no catalogue" << false << 0
        << QStringList{} << QStringList{};
    QTest::addRow("check short lines")
        << QStringList{"--check", "sub/short.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"sub/short.txt:1: " + kShortReason.arg("35 bytes"),
                       "sub/short.txt:5: " + kShortReason.arg("3 bytes")};
    QTest::addRow("check limits")
        << QStringList{"--check", "limits.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"limits.txt:4: Greek2 has \"x\" in column 31; it must be m or f",
                       "limits.txt:16: Greek14 has 6 realms; at most 5"};
    QTest::addRow("check too few gods: no line number")
        << QStringList{"--check", "few.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"few.txt: the catalogue holds 13 gods; at least 14 are needed"};
    QStringList ten{"ten.txt: the catalogue holds 10 gods; at least 14 are needed"};
    for (int line = 1; line <= 10; ++line)
        ten << QStringLiteral("ten.txt:%1: G%2 has \"x\" in column 31; it must be m or f")
                   .arg(line)
                   .arg(line - 1);
    QTest::addRow("check 10 gods with an x in column 31: the count and every line")
        << QStringList{"--check", "ten.txt"} << "" << false << 1 << QStringList{} << ten;
    QTest::addRow("check a file that is not text: one line")
        << QStringList{"--check", "binary.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"binary.txt: this is not a text file: it holds NUL bytes (the first on "
                       "line 1, column 8)"};
    QTest::addRow("check a name lined up by letters")
        << QStringList{"--check", "hera.txt"} << "" << false << 1 << QStringList{}
        << QStringList{QStringLiteral("hera.txt:2: the sex letter \"f\" stands in column 33, not "
                                      "31: columns count bytes; in UTF-8 \"\u0113\" and "
                                      "\"\u0101\" take 2 each: move what follows 2 columns "
                                      "left")};
    QTest::addRow("check a line written with tabs")
        << QStringList{"--check", "tabs.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"tabs.txt:5: the line holds tabs where the columns need blanks: pad each "
                       "field with blanks, so that the sex letter stands in column 31 and the "
                       "Olympian mark in column 93"};
    QStringList many;
    for (int line = 1; line <= 100; ++line)
        many << QStringLiteral("many.txt:%1: ").arg(line) + kShortReason.arg("5 bytes");
    many << "many.txt: ... and 30 more.";
    QTest::addRow("check a file broken throughout: the count of the rest")
        << QStringList{"--check", "many.txt"} << "" << false << 1 << QStringList{} << many;
    QTest::addRow("check a missing file")
        << QStringList{"--check", "missing.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"missing.txt: File not found"};
    QTest::addRow("check without gods.txt in the working folder")
        << QStringList{"--check"} << "no catalogue" << false << 1 << QStringList{}
        << QStringList{"gods.txt: File not found"};
    QTest::addRow("check a folder")
        << QStringList{"folder.txt", "--check"} << "" << false << 1 << QStringList{}
        << QStringList{"folder.txt: " + QString::fromLocal8Bit(std::strerror(EISDIR))};
    const QStringList companion{
        "shared/gods.shared.tsv:2: the kind is \"realms\"; it must be realm or symbol",
        "shared/gods.shared.tsv:3: no god of the catalogue has the Greek name \"Zeus\""};
    QTest::addRow("check a catalogue's companion")
        << QStringList{"--check", "shared/gods.txt"} << "" << false << 1 << QStringList{}
        << companion;
    QTest::addRow("check gods.txt of the working folder and its companion")
        << QStringList{"--check"} << "shared" << false << 1 << QStringList{}
        << QStringList{companion[0].mid(7), companion[1].mid(7)};
    QTest::addRow("check a catalogue without an extension")
        << QStringList{"--check", "myths"} << "" << false << 1 << QStringList{}
        << QStringList{"myths.shared.tsv:1: the line has 2 fields"};
    QTest::addRow("check a sound companion")
        << QStringList{"--check", "true.txt"} << "" << false << 0 << QStringList{} << QStringList{};
    QTest::addRow("check a companion that is a folder")
        << QStringList{"--check", "unread.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"unread.shared.tsv: " + QString::fromLocal8Bit(std::strerror(EISDIR))};
    QTest::addRow("check two catalogues")
        << QStringList{"--check", "good.txt", "few.txt"} << "" << false << 1 << QStringList{}
        << QStringList{"Mythora: Too many arguments"};

    QTest::addRow("unknown option")
        << QStringList{"--bogus", "good.txt"} << "" << true << 1 << QStringList{}
        << QStringList{"Mythora: Unknown option 'bogus'."};
    QTest::addRow("unknown option with --check")
        << QStringList{"--check", "--bogus"} << "" << false << 1 << QStringList{}
        << QStringList{"Mythora: Unknown option 'bogus'."};
    QTest::addRow("two catalogues") << QStringList{"good.txt", "few.txt"} << "" << true << 1
                                    << QStringList{} << QStringList{"Mythora: Too many arguments"};
    QTest::addRow("an empty name") << QStringList{""} << "" << true << 1 << QStringList{}
                                   << QStringList{"Mythora: The catalogue's file name is empty."};
}

void TestCommandLine::program() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QStringList, outParts);
    QFETCH(QStringList, errLines);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without it Qt warns on standard error when the QApplication is made.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QDir(dir_.path()).filePath(folder));
    program.start(QStringLiteral(MYTHORA_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The window, or its error box, would wait for the player.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself: it opened a window");
    }
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, err.constData());

    if (outParts.isEmpty())
        QVERIFY2(out.isEmpty(), out.constData());
    for (const auto& part : outParts)
        QVERIFY2(QString::fromLocal8Bit(out).contains(part), out.constData());
    const QStringList lines = Lines(err);
    QVERIFY2(lines.size() == errLines.size(), err.constData());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(errLines[i]),
                 qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i])));
}

// With Qt's options and a sound catalogue, the window opens and waits for the player as it does
// without them: the program is still running once it has had time to refuse them.
void TestCommandLine::qtOptionsOpenTheWindow() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath("data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath("config"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir_.path());
    program.start(QStringLiteral(MYTHORA_PROGRAM),
                  {"-stylesheet", dir_.filePath("dark.qss"), "-style", "fusion", "-reverse",
                   "-qwindowtitle", "Gods", "-qwindowgeometry", "700x500+0+0", "-widgetcount",
                   "good.txt"});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const bool ended = program.waitForFinished(3000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(!ended, program.readAllStandardError().constData());
}

void TestCommandLine::windowReadsTheNamedCatalogue_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("reason"); // in the error box, after the file's absolute path

    // The working folder holds a sound gods.txt of 15 gods, which a window that ignored its
    // parameter would load.
    QTest::addRow("relative path, sound catalogue") << "good.txt" << true << QString();
    QTest::addRow("relative path in a subfolder, short lines")
        << "sub/short.txt" << false << "line 1: " + kShortReason.arg("35 bytes");
    QTest::addRow("missing file") << "missing.txt" << false << "File not found";
    QTest::addRow("absolute path, limits")
        << dir_.filePath("limits.txt") << false << "line 4: Greek2 has \"x\" in column 31";
    // The companion beside the named catalogue, not beside the working folder's gods.txt.
    QTest::addRow("relative path in a subfolder, its companion's problems")
        << "shared/gods.txt" << false
        << QDir(dir_.path()).absoluteFilePath("shared/gods.shared.tsv") +
               ", line 2: the kind is \"realms\"";
}

void TestCommandLine::windowReadsTheNamedCatalogue() {
    QFETCH(QString, catalogue);
    QFETCH(bool, loaded);
    QFETCH(QString, reason);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    std::vector<MessageBoxSeen> boxes;
    TfMythora::SetMessageHook([&boxes](const MessageBoxSeen& box) {
        boxes.push_back(box);
        return QMessageBox::Ok;
    });
    const auto window = OpenMainWindow(catalogue);
    TfMythora::SetMessageHook({});
    QDir::setCurrent(previous);

    QCOMPARE(bool(window), loaded);
    if (loaded) {
        QVERIFY(boxes.empty());
        QCOMPARE(window->Run().Gods().size(), std::size_t(14));
        QCOMPARE(window->Run().Gods()[0].GreekName, std::string("Greek0"));
        return;
    }
    QCOMPARE(boxes.size(), std::size_t(1));
    const QString path = QDir(dir_.path()).absoluteFilePath(catalogue);
    QVERIFY2(boxes[0].text.contains(path + "\n\n" + reason), qPrintable(boxes[0].text));
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
