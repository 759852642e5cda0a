#include "app/AppWindows.h"
#include "app/MainEditorHost.h"
#include "app/TMainFrm.h"
#include "app/TfrmAboutWnd.h"
#include "app/TfrmLanguageWnd.h"
#include "core/AppPaths.h"
#include "core/GifExportChoice.h"
#include "core/LanguageFiles.h"
#include "cross/TfrmGifExport.h"
#include "cross/TfrmPlayProgram.h"
#include "editors/FrameAnimation.h"
#include "editors/FrameData.h"
#include "editors/FrameTemp.h"
#include "editors/FrameText1.h"
#include "editors/FrameTime.h"
#include "editors/FrmAnima.h"
#include "link/DeviceLink.h"
#include "link/TfrmDataMonitorWnd.h"
#include "link/TfrmTipsWnd.h"
#include "link/TfrmUpgrade.h"
#include "settings/FrmBrightness.h"
#include "settings/FrmCorrectionTemp.h"
#include "settings/FrmWorkingHour.h"
#include "settings/TFrmCrossSnListWnd.h"
#include "settings/TfrmRegisterWnd.h"
#include "settings/uFrmContour.h"
#include "ui/ApplyLanguage.h"
#include <QCoreApplication>
#include <QDir>

AppWindows::AppWindows()
{
    // Creation order: the main window first, then the others as start-up lists them.
    main_ = std::make_unique<TMainFrm>();
    editorHost_ = std::make_unique<MainEditorHost>(*main_);
    playProgram_ = std::make_unique<TfrmPlayProgram>(main_.get());
    DeviceLink* link = main_->deviceLink();
    register_ = std::make_unique<TfrmRegisterWnd>(link, main_.get());
    brightness_ = std::make_unique<TfrmBrightnessWnd>(link, main_.get());
    workingHour_ = std::make_unique<TfrmWorkingHourWnd>(link, main_.get());
    crossSnList_ = std::make_unique<TFrmCrossSnListWnd>(main_.get());
    dataMonitor_ = std::make_unique<TfrmDataMonitorWnd>(link->log(), main_.get());
    tips_ = std::make_unique<TfrmTipsWnd>(link, main_.get());
    correctionTemp_ = std::make_unique<TfrmCorrectionTempWnd>(link, main_.get());
    about_ = std::make_unique<TfrmAboutWnd>();
    animation_ = std::make_unique<TfrmAnimationWnd>(editorHost_.get(), main_.get());
    language_ = std::make_unique<TfrmLanguageWnd>(main_.get());
    // A window of its own: it is not translated, so it is no child of the main window's.
    upgrade_ = std::make_unique<TfrmUpgrade>(link);
    contour_ = std::make_unique<TfrmContour>(link, main_.get());
    gifExport_ = std::make_unique<TfrmGifExport>(main_.get());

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
        upgrade_->hide();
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

    // The settings windows: brightness and contour choose their crosses, then send.
    const auto chooseCrosses = [this] { return selectCrosses && selectCrosses(); };
    brightness_->selectCrosses = chooseCrosses;
    contour_->selectCrosses = chooseCrosses;
    main_->selectCrosses = chooseCrosses;
    main_->showBrightnessWnd = [this] { brightness_->execCentred(); };
    main_->showBrightnessWndToComplete = [this] { return brightness_->execCentred(); };
    main_->showContourWnd = [this] { contour_->execCentred(); };
    main_->showWorkingHourWnd = [this] { workingHour_->execCentred(); };
    main_->showCorrectionTempWnd = [this] { correctionTemp_->showCentredOn(main_.get()); };

    // PREVIEW MY PROGRAM plays the main window's list; a click on the preview closes it and
    // selects the first entry.
    playProgram_->setProgramList(&main_->programList());
    main_->showPreviewWnd = [this] { playProgram_->showCentredOn(main_.get()); };
    playProgram_->closedByClick = [this] { main_->previewClosed(); };
    // Tools > Save the preview as a GIF: the entries the preview plays, copied as they are now.
    main_->showGifExportWnd = [this] {
        const QString folder = AppPaths::userPath(QStringLiteral("Data"));
        QDir().mkpath(folder); // where the dialog starts without a program file
        gifExport_->showFor(main_->programList().entries(),
                            GifExportChoice::defaultFileName(main_->programFileName(), folder));
    };

    // ANIMATION and the end of CREATE A NEW PROGRAM: the animation window, modal. The editor
    // frame of each kind, for a clicked entry or a function button's new one.
    main_->showAnimationWnd = [this] { animation_->execCentred(); };
    main_->createEditorFrame = [this](TProgram kind) -> TEditorFrame* {
        switch (kind) {
        case TAnimation:
            return new TfrmAnimation(editorHost_.get());
        case TTime:
            return new TfrmTime(editorHost_.get());
        case TTem:
            return new TfrmTemp(editorHost_.get());
        case TDate:
            return new TfrmData(editorHost_.get());
        case TText1:
            return new TfrmText1(editorHost_.get());
        default:
            return nullptr;
        }
    };

    // After a completed upgrade the program ends and starts itself again.
    main_->showUpgradeWnd = [this] { upgrade_->execCentred(main_.get()); };
    upgrade_->restartProgram = [this] {
        main_->RestartProgram = true;
        // Once the upgrade window's own loop has been left.
        QMetaObject::invokeMethod(
            main_.get(), [this] { main_->close(); }, Qt::QueuedConnection);
    };
}

AppWindows::~AppWindows() = default;

std::vector<QWidget*> AppWindows::all() const
{
    return {main_.get(),           playProgram_.get(), register_.get(),    brightness_.get(),
            workingHour_.get(),    crossSnList_.get(), dataMonitor_.get(), tips_.get(),
            correctionTemp_.get(), about_.get(),       animation_.get(),   language_.get(),
            contour_.get(),        gifExport_.get()};
}

void AppWindows::SetLanguage(const QString& language)
{
    IniFile file;
    file.load(languageFile(language)); // read once for all windows; a missing file has no keys
    for (QWidget* w : all())
        ApplyLanguage(file, w);
}
