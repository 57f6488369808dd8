#include "command_line.h"

#include "catalogue_load.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <ostream>

namespace {

QCommandLineOption CheckOption() {
    return QCommandLineOption(
        QStringLiteral("check"),
        QStringLiteral("Check the catalogue without opening a window: print each problem to "
                       "standard error as FILE:LINE: message and end with status 0 when the "
                       "catalogue can be used, 1 when not."));
}

// The options of every Qt Widgets program on Linux, as QGuiApplication, QApplication and the X11
// platform take them (Qt's documentation of QGuiApplication and QApplication), with whether a
// value follows. --help-all lists them, from Qt itself.
struct QtOption {
    const char* name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"qmljsdebugger", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"fontengine", true},
    {"dialogs", true},
};

void SetUp(QCommandLineParser& parser, const QCommandLineOption& check) {
    parser.setApplicationDescription(
        QStringLiteral("A quiz about the gods of ancient Greece and Rome."));
    // As Qt reads its own: -stylesheet is one option, and so is -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(check);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("catalogue"),
        QStringLiteral("The catalogue of gods to read instead of %1 in the working folder.")
            .arg(QLatin1String(kGodsFileName)),
        QStringLiteral("[catalogue]"));
}

CommandLine Failure(const QString& error) {
    CommandLine command;
    command.action = CommandLine::Action::Fail;
    command.error = error;
    return command;
}

} // namespace

Application ApplicationFor(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption check = CheckOption();
    SetUp(parser, check);
    // A command line that does not parse is told so before anything else, without a display.
    if (!parser.parse(arguments) || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("version")))
        return Application::Core;
    if (parser.isSet(QStringLiteral("help-all")))
        return Application::Offscreen;
    return parser.isSet(check) ? Application::Core : Application::Window;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption check = CheckOption();
    SetUp(parser, check);
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Failure(QStringLiteral("Too many arguments: give at most one catalogue file."));
    // An empty name would make the working folder itself the catalogue.
    if (!files.isEmpty() && files.front().isEmpty())
        return Failure(QStringLiteral("The catalogue's file name is empty."));
    CommandLine command;
    command.action =
        parser.isSet(check) ? CommandLine::Action::Check : CommandLine::Action::OpenWindow;
    if (!files.isEmpty())
        command.catalogue = files.front();
    return command;
}

int CheckCatalogue(const QString& catalogue, std::ostream& out) {
    const CatalogueLoad load = LoadCatalogue(QFile::encodeName(catalogue).toStdString());
    const ProblemReport report = load.Report();
    for (const auto& problem : report.listed) {
        out << (problem.file.empty() ? load.fileName : problem.file) << ':';
        if (problem.line > 0)
            out << problem.line << ':';
        out << ' ' << problem.reason << '\n';
    }
    if (!report.more.empty())
        out << load.fileName << ": " << report.more << '\n';
    out.flush();
    return load.Usable() ? 0 : 1;
}

int RunWithoutWindow(const CommandLine& command, std::ostream& errors) {
    if (command.action == CommandLine::Action::Check)
        return CheckCatalogue(command.catalogue, errors);
    errors << QCoreApplication::applicationName().toLocal8Bit().toStdString() << ": "
           << command.error.toLocal8Bit().toStdString() << '\n';
    errors.flush();
    return 1;
}
