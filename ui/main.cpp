#include "mythora_help.h"
#include "mythora_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TfMythora main;
    if (!main.CatalogueLoaded())
        return EXIT_FAILURE;
    TfHelp help;
    fHelp = &help;
    main.show();
    return app.exec();
}
