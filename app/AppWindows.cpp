#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "app/TfrmAboutWnd.h"
#include "app/TfrmLanguageWnd.h"
#include "core/LanguageFiles.h"
#include "link/DeviceLink.h"
#include "link/TfrmDataMonitorWnd.h"
#include "link/TfrmTipsWnd.h"
#include "settings/TFrmCrossSnListWnd.h"
#include "settings/TfrmRegisterWnd.h"
#include "ui/ApplyLanguage.h"
#include <QCoreApplication>

AppWindows::AppWindows()
{
    // Creation order: the main window first, then the others as start-up lists them.
    main_ = std::make_unique<TMainFrm>();
    register_ = std::make_unique<TfrmRegisterWnd>(main_->deviceLink(), main_.get());
    crossSnList_ = std::make_unique<TFrmCrossSnListWnd>(main_.get());
    dataMonitor_ = std::make_unique<TfrmDataMonitorWnd>(main_->deviceLink()->log(), main_.get());
    tips_ = std::make_unique<TfrmTipsWnd>(main_->deviceLink(), main_.get());
    about_ = std::make_unique<TfrmAboutWnd>();
    language_ = std::make_unique<TfrmLanguageWnd>(main_.get());

    main_->showAboutWnd = [this] {
        about_->show();
        about_->raise();
    };
    main_->showLanguageWnd = [this] { language_->showCentredOn(main_.get()); };
    main_->setLanguageHook = [this](const QString& l) { SetLanguage(l); };
    language_->applyLanguage = [this](const QString& l) { SetLanguage(l); };
    main_->deviceLink()->setProgressView(tips_.get());
    endProgram = [] { QCoreApplication::quit(); };
    QObject::connect(main_.get(), &TMainFrm::closing, main_.get(), [this] {
        for (QWidget* w : all())
            if (w != main_.get())
                w->hide();
        if (endProgram)
            endProgram();
    });
    main_->showRegisterWndModeless = [this] { register_->showModeless(); };
    main_->showRegisterWnd = [this] { register_->showModal(); };
    register_->raiseProgressWnd = [this] {
        if (tips_->isVisible())
            tips_->raise();
    };
    selectCrosses = [this] { return crossSnList_->chooseCrosses(); };
    main_->showMonitorWnd = [this] {
        dataMonitor_->show();
        dataMonitor_->raise();
    };
}

AppWindows::~AppWindows() = default;

std::vector<QWidget*> AppWindows::all() const
{
    return {main_.get(), register_.get(), crossSnList_.get(), dataMonitor_.get(),
            tips_.get(), about_.get(),    language_.get()};
}

void AppWindows::SetLanguage(const QString& language)
{
    IniFile file;
    file.load(languageFile(language)); // read once for all windows; a missing file has no keys
    for (QWidget* w : all())
        ApplyLanguage(file, w);
}
