// A Qt generic plugin, loaded into the unpacked package's own program by the CI
// (QT_QPA_GENERIC_PLUGINS=orvanefirstrun) and never shipped: it plays a user's first start.
// Once the main window has shown, it chooses Language in the menu and presses the language
// window's OK, which saves the settings, then closes the main window. Any message box that
// appears meanwhile (a folder that cannot be made, a file that cannot be written) is printed
// and ends the program with status 1.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int WatchMs = 100;
constexpr int DeadlineMs = 60000; // the splash alone takes 3.5 s

void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "orvane-first-run: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 qPrintable(detail));
    std::fflush(stderr);
    std::_Exit(1);
}

QWidget* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

class FirstRunDriver : public QObject
{
public:
    FirstRunDriver()
    {
        qApp->installEventFilter(this);
        // Message boxes are modal: they are found from this timer, which runs in their loop.
        connect(&watch_, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    fail("a message box appeared", box->text());
        });
        watch_.start(WatchMs);
        QTimer::singleShot(DeadlineMs, this, [] { fail("the main window did not show in time"); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!started_ && event->type() == QEvent::Show &&
            watched->objectName() == QLatin1String("MainFrm")) {
            started_ = true;
            // After the window's own start-up steps, which run in its show event.
            QTimer::singleShot(0, this, &FirstRunDriver::saveSettings);
        }
        return false;
    }

private:
    void saveSettings()
    {
        QWidget* main = topLevel("MainFrm");
        if (!main || !main->isVisible())
            fail("the main window is not visible");
        std::printf("orvane-first-run: the main window shows\n");
        auto* language = main->findChild<QAction*>(QStringLiteral("Language1"));
        if (!language)
            fail("no Language menu item");
        language->trigger();
        QWidget* window = topLevel("frmLanguageWnd");
        if (!window || !window->isVisible())
            fail("the language window did not show");
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!ok || !ok->isEnabled())
            fail("the language window's OK cannot be pressed");
        ok->click();
        std::printf("orvane-first-run: the language window's OK was pressed\n");
        std::fflush(stdout);
        main->close();
    }

    QTimer watch_;
    bool started_ = false;
};

} // namespace

class FirstRunPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_run.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        return key.compare(QLatin1String("orvanefirstrun"), Qt::CaseInsensitive) == 0
                   ? new FirstRunDriver
                   : nullptr;
    }
};

#include "FirstRunDriver.moc"
