#pragma once

// The program's command line: `mythora [--check] [CATALOGUE]`, with Qt's --help and --version.

#include <QString>
#include <QStringList>

#include <iosfwd>

struct CommandLine {
    enum class Action { OpenWindow, Check, Fail };

    Action action = Action::OpenWindow;
    // The catalogue file as the user named it (relative to the working folder); empty when none
    // was named, for the loader's default.
    QString catalogue;
    // Fail: the message for standard error; the program ends with status 1.
    QString error;
};

// The application the program makes before it reads its command line for good.
enum class Application {
    // Help, the version or a check: no display is needed, and none is asked for.
    Core,
    // --help-all, which lists Qt's own options: only the application that takes them knows
    // them all. It is made on the offscreen platform, so no display is needed either.
    Offscreen,
    // Everything else: QApplication takes Qt's own options (-platform, -style, ...) out of the
    // arguments before the program reads the rest.
    Window,
};
Application ApplicationFor(const QStringList& arguments);

// Reads the program's arguments (arguments[0] is the program). --help, --help-all, --version and
// unknown options are answered the way every Qt program answers them: the text is printed and
// the process ends here. Qt's own options are taken as Qt takes them, a word after one dash
// (-stylesheet, not -s -t -y ...), and passed over where Qt left them in the arguments (those of
// the X11 platform on another platform, all of them when no window is opened).
CommandLine ReadCommandLine(const QStringList& arguments);

// Loads the catalogue as the window does at start and writes each problem to out, one a line,
// as `FILE:LINE: message` (or `FILE: message` for the file as a whole), FILE as catalogue names
// it (gods.txt when empty). Returns the exit status: 0 when the catalogue can be used, 1 when not.
int CheckCatalogue(const QString& catalogue, std::ostream& out);

// Runs a command line whose action is Check or Fail; returns the exit status.
int RunWithoutWindow(const CommandLine& command, std::ostream& errors);
