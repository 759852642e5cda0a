// Start-up only: the configuration first, then the windows, then the event loop.
#include "app/GuiSetup.h"
#include "app/MessageBoxPrompter.h"
#include "app/TIniCrossConfigOptions.h"
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CrossConfig().LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    MessageBoxPrompter boxes;
    setPrompter(&boxes);
    installFontSubstitutions();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvane"));
    window.resize(708, 519);
    window.show();
    return app.exec();
}
