#include "command_line.h"
#include "mythora_main.h"
#include "open_main_window.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    // --version prints these as "Mythora 1.0".
    QCoreApplication::setApplicationName(QStringLiteral("Mythora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MYTHORA_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (ApplicationFor(arguments)) {
    case Application::Core: {
        QCoreApplication app(argc, argv);
        return RunWithoutWindow(ReadCommandLine(app.arguments()), std::cerr);
    }
    case Application::Offscreen: {
        // Made only to list Qt's options; the player's own arguments are read as given.
        char platform[] = "-platform";
        char offscreen[] = "offscreen";
        char* offscreenArgv[] = {argv[0], platform, offscreen, nullptr};
        int offscreenArgc = 3;
        QApplication app(offscreenArgc, offscreenArgv);
        return RunWithoutWindow(ReadCommandLine(arguments), std::cerr);
    }
    case Application::Window:
        break;
    }

    QApplication app(argc, argv);
    const CommandLine command = ReadCommandLine(app.arguments());
    if (command.action != CommandLine::Action::OpenWindow)
        return RunWithoutWindow(command, std::cerr);
    // Lets a Wayland compositor match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mythora.Mythora"));
    const std::unique_ptr<TfMythora> fMythora = OpenMainWindow(command.catalogue);
    if (!fMythora)
        return EXIT_FAILURE;
    fMythora->show();
    return app.exec();
}
