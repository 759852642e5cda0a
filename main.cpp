// Start-up only: the command line and the configuration first, then the splash, the windows
// and the event loop, and a restart when an upgrade asked for one.
#include "app/AppWindows.h"
#include "app/GuiSetup.h"
#include "app/TMainFrm.h"
#include "app/TfrmStart.h"
#include "core/AllFunctionsOption.h"
#include "core/StartOptions.h"
#include "core/TIniCrossConfigOptions.h"
#include "core/WaitWithMessages.h"
#include "link/DeviceLink.h"
#include "link/SimTransmitter.h"
#include "ui/MessageBoxPrompter.h"
#ifdef ORVANE_HAVE_HIDAPI
#include "link/HidapiBackend.h"
#endif
#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv); // takes Qt's own options out of argv
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = parseStartOptions(args);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n\n%s", qPrintable(options.error),
                     qPrintable(startOptionsHelp()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(startOptionsHelp()), stdout);
        return 0;
    }

    CrossConfig().LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    const bool allFunctions = readAllFunctionsOption(TIniCrossConfigOptions::defaultFileName());
    MessageBoxPrompter boxes;
    setPrompter(&boxes);
    configureApplication();

    {
        TfrmStart splash;
        splash.show();
        splash.repaint();
        WaitWithMessages(TfrmStart::SplashMs);
    }

    // The transmitter outlives the windows: the controller closes its devices through it.
    std::unique_ptr<HidBackend> transmitter;
    SimTransmitter* simulated = nullptr;
    if (options.simulate) {
        auto sim = std::make_unique<SimTransmitter>();
        for (const QByteArray& serial : simulatedCrosses(options, CrossConfig().MasterCrossValue))
            sim->addCross(serial).delayMs = SimTransmitter::PeopleDelayMs;
        sim->plug();
        simulated = sim.get();
        transmitter = std::move(sim);
    } else {
#ifdef ORVANE_HAVE_HIDAPI
        transmitter = std::make_unique<HidapiBackend>();
#endif
    }

    bool restart = false;
    {
        AppWindows windows;
        TMainFrm* mainFrm = windows.mainFrm();
        mainFrm->setAllFunctions(allFunctions);
        if (simulated)
            mainFrm->deviceLink()->log().append(simulated->notice());
        if (transmitter)
            mainFrm->startHid(*transmitter);
        mainFrm->show();
        app.exec();
        restart = mainFrm->RestartProgram;
    }
    if (restart)
        QProcess::startDetached(
            QCoreApplication::applicationFilePath(),
            restartArguments(options, simulated ? simulated->serials() : QList<QByteArray>{}));
    return 0;
}
