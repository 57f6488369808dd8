#include "mythora_help.h"
#include "mythora_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets a Wayland compositor match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mythora.Mythora"));
    TfMythora main;
    if (!main.CatalogueLoaded())
        return EXIT_FAILURE;
    TfHelp help;
    fHelp = &help;
    main.show();
    return app.exec();
}
