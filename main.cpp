// Start-up only: the configuration first, then the splash, the windows and the event loop,
// and a restart when an upgrade asked for one.
#include "app/AppWindows.h"
#include "app/GuiSetup.h"
#include "app/TMainFrm.h"
#include "app/TfrmStart.h"
#include "core/TIniCrossConfigOptions.h"
#include "core/WaitWithMessages.h"
#include "ui/MessageBoxPrompter.h"
#ifdef ORVANE_HAVE_HIDAPI
#include "link/HidapiBackend.h"
#endif
#include <QApplication>
#include <QProcess>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CrossConfig().LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    MessageBoxPrompter boxes;
    setPrompter(&boxes);
    configureApplication();

    {
        TfrmStart splash;
        splash.show();
        splash.repaint();
        WaitWithMessages(TfrmStart::SplashMs);
    }

    bool restart = false;
#ifdef ORVANE_HAVE_HIDAPI
    HidapiBackend transmitter; // outlives the windows: the controller closes its devices through it
#endif
    {
        AppWindows windows;
        TMainFrm* mainFrm = windows.mainFrm();
#ifdef ORVANE_HAVE_HIDAPI
        mainFrm->startHid(transmitter);
#endif
        mainFrm->show();
        app.exec();
        restart = mainFrm->RestartProgram;
    }
    if (restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("Restar")});
    return 0;
}
