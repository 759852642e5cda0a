// Writes a test upgrade package, to try the upgrade by hand in a simulated program:
//   orvane_make_upgrade_package <file.cross>            the standard package
//   orvane_make_upgrade_package <file.cross> <hostile>  one of the hostile packages
//   orvane_make_upgrade_package --list                  the names of the hostile packages
#include "support/UpgradePackageBuilder.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const TestPackages::Hostile& h : TestPackages::hostilePackages())
            std::printf("%s\n", qPrintable(h.name));
        return 0;
    }
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: %s <file.cross> [hostile name] | --list\n", argv[0]);
        return 2;
    }
    if (args.size() == 1) {
        QString error;
        if (!TestPackages::standardPackage().write(args[0], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    for (const TestPackages::Hostile& h : TestPackages::hostilePackages()) {
        if (h.name != args[1])
            continue;
        QFile f(args[0]);
        if (!f.open(QIODevice::WriteOnly) || f.write(h.bytes) != h.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[0]));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "no hostile package named %s (see --list)\n", qPrintable(args[1]));
    return 2;
}
