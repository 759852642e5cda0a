#pragma once
// Every window of the program, created once, in start-up order, and wired together.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

class TMainFrm;
class TfrmAboutWnd;
class TfrmLanguageWnd;
class TfrmDataMonitorWnd;
class TfrmTipsWnd;
class TfrmRegisterWnd;
class TfrmBrightnessWnd;
class TfrmWorkingHourWnd;
class TFrmCrossSnListWnd;
class TfrmCorrectionTempWnd;
class TfrmContour;
class TfrmAnimationWnd;
class TfrmPlayProgram;
class MainEditorHost;
class TfrmUpgrade;
class TfrmGifExport;

class AppWindows
{
public:
    AppWindows();
    ~AppWindows();

    TMainFrm* mainFrm() const { return main_.get(); }
    TfrmPlayProgram* playProgramWnd() const { return playProgram_.get(); }
    TfrmAboutWnd* aboutWnd() const { return about_.get(); }
    TfrmLanguageWnd* languageWnd() const { return language_.get(); }
    TfrmDataMonitorWnd* dataMonitorWnd() const { return dataMonitor_.get(); }
    TfrmTipsWnd* tipsWnd() const { return tips_.get(); }
    TfrmRegisterWnd* registerWnd() const { return register_.get(); }
    TfrmBrightnessWnd* brightnessWnd() const { return brightness_.get(); }
    TfrmWorkingHourWnd* workingHourWnd() const { return workingHour_.get(); }
    TFrmCrossSnListWnd* crossSnListWnd() const { return crossSnList_.get(); }
    TfrmCorrectionTempWnd* correctionTempWnd() const { return correctionTemp_.get(); }
    TfrmContour* contourWnd() const { return contour_.get(); }
    TfrmAnimationWnd* animationWnd() const { return animation_.get(); }
    // The main window as the editors see it.
    MainEditorHost* editorHost() const { return editorHost_.get(); }
    TfrmUpgrade* upgradeWnd() const { return upgrade_.get(); }
    TfrmGifExport* gifExportWnd() const { return gifExport_.get(); }

    // Every window the language is applied to, in that order. The upgrade window is not
    // translated and is not among them.
    std::vector<QWidget*> all() const;

    // Applies the language to every window, in the order the language files expect.
    void SetLanguage(const QString& language);

    // Ends the program once the main window has closed, whatever other window is still open.
    std::function<void()> endProgram;
    // The cross selection, shown modally before a send: true when the user confirmed it
    // (TargetSerialList then holds the chosen crosses).
    std::function<bool()> selectCrosses;

private:
    std::unique_ptr<TMainFrm> main_;
    std::unique_ptr<MainEditorHost> editorHost_;
    std::unique_ptr<TfrmPlayProgram> playProgram_;
    std::unique_ptr<TfrmRegisterWnd> register_;
    std::unique_ptr<TfrmBrightnessWnd> brightness_;
    std::unique_ptr<TfrmWorkingHourWnd> workingHour_;
    std::unique_ptr<TFrmCrossSnListWnd> crossSnList_;
    std::unique_ptr<TfrmDataMonitorWnd> dataMonitor_;
    std::unique_ptr<TfrmTipsWnd> tips_;
    std::unique_ptr<TfrmCorrectionTempWnd> correctionTemp_;
    std::unique_ptr<TfrmAboutWnd> about_;
    std::unique_ptr<TfrmAnimationWnd> animation_;
    std::unique_ptr<TfrmLanguageWnd> language_;
    std::unique_ptr<TfrmUpgrade> upgrade_;
    std::unique_ptr<TfrmContour> contour_;
    std::unique_ptr<TfrmGifExport> gifExport_;
};
