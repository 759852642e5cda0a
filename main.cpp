// Start-up only: the command line and the configuration first, then the splash, the windows
// and the event loop, and a restart when an upgrade asked for one. An export to a GIF from
// the command line opens no window and needs no display.
#include "app/AppWindows.h"
#include "app/GifExportCommand.h"
#include "app/GuiSetup.h"
#include "app/TMainFrm.h"
#include "app/TfrmStart.h"
#include "core/AllFunctionsOption.h"
#include "core/IniFile.h"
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
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

int exportGifAndExit(int& argc, char* argv[], const StartOptions& options)
{
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(options.error));
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the platform says while it starts (no runtime folder, say) is no concern of a
    // command that makes no window: the user gets our one line.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "orvane: %s\n", qPrintable(m));
            if (type == QtFatalMsg)
                std::abort();
        });
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(before);
    configureApplication();
    ConsolePrompter console;
    setPrompter(&console);
    const GifExportCommandResult r = exportGifCommand(options);
    std::fprintf(r.exitStatus == 0 ? stdout : stderr, "orvane: %s\n", qPrintable(r.message));
    setPrompter(nullptr);
    return r.exitStatus;
}
} // namespace

int main(int argc, char* argv[])
{
    // Our options are read before any application object is made: an export or the help need
    // no display. Qt's own options (-platform ...) are then taken out of argv by QApplication,
    // and what is left is read again.
    const StartOptions early = parseStartOptions(argumentsOf(argc, argv));
    if (early.exportGif)
        return exportGifAndExit(argc, argv, early);
    if (early.help && early.error.isEmpty()) {
        std::fputs(qPrintable(startOptionsHelp()), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    const StartOptions options = parseStartOptions(argumentsOf(argc, argv));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n\n%s", qPrintable(options.error),
                     qPrintable(startOptionsHelp()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(startOptionsHelp()), stdout);
        return 0;
    }

    // The configuration file read once for the settings and the AllFunctions switch.
    IniFile config;
    config.load(TIniCrossConfigOptions::defaultFileName()); // unreadable: every key at its default
    CrossConfig().LoadSettings(&config);
    const bool allFunctions = readAllFunctionsOption(config);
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
