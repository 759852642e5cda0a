#pragma once
// The main window: three areas side by side (start and cross, functions and editor frame,
// the program list), the Tools and Language menus.
#include "core/ProgramList.h"
#include "editors/EditorFrame.h"
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <vector>

class DeviceLink;
class HidBackend;
class HidController;
class HidDevice;
class QAction;
class QCloseEvent;
class SendInputGuard;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TCrossLed;
class TFLCrossImage;

class TMainFrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    static constexpr int ClientWidth = 708;
    static constexpr int ClientHeight = 519;

    // Areas and their controls, named as the language files know them.
    QFrame* Area_A = nullptr;
    QFrame* Area_B = nullptr;
    QFrame* Area_C = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* btn3 = nullptr;
    TCrossLed* crsld1 = nullptr;     // the simulated cross, under the corner masks
    TFLCrossImage* imgGif = nullptr; // the clip player at the cross's place, under the masks
    QFrame* cornerMasks[4] = {};
    QLabel* imgLogo = nullptr;
    QLabel* pnl13 = nullptr;
    QFrame* pnl1 = nullptr;
    QPushButton* btnfunc[7] = {}; // btnfunc[1] … btnfunc[6]
    QFrame* pnl2 = nullptr;
    QLabel* lbl4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* pnl3 = nullptr;
    QListWidget* chklst1 = nullptr;
    QToolButton* btnlist[5] = {}; // btnlist[1] … btnlist[4]
    QPushButton* btnlist5 = nullptr;
    QPushButton* btnlist6 = nullptr;

    QMenu* Tools1 = nullptr;
    QAction* actRegisteration1 = nullptr;
    QAction* actBrightness1 = nullptr;
    QAction* actContour1 = nullptr;
    QAction* actworkingHour1 = nullptr;
    QAction* actSetTime1 = nullptr;
    QAction* actPort1 = nullptr;
    QAction* actFAQ1 = nullptr;
    QAction* actUpgrade1 = nullptr;
    QAction* actContact1 = nullptr;
    QAction* actGifExport1 = nullptr; // enabled while the list has entries
    QAction* actExit1 = nullptr;
    QAction* Language1 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* AnimTimer = nullptr;

    bool RestartProgram = false;
    QString FCurrentfrmClassName;
    TEditorFrame* FCurrentfrm = nullptr;

    // The user's program.
    ProgramList& programList() { return list_; }
    bool AddToList(const TDataClass& MyProgram);
    void OpenData_AddToList(PCrossProgramData MyDataInit);
    void FreshList(const TDataClass& MyProgram);
    void ClearProgramList();
    void ChgBtnColr(int flag);
    // Applies a language to every window of the program (the main window alone when no other
    // windows are wired in).
    void SetLanguage(const QString& LanguageName);
    // Shows a new editor frame in pnl2, centred; the frame shown before is destroyed.
    void ShowEditorFrame(TEditorFrame* frame, const QString& className);
    void InitProgram(const TDataClass& entry);
    // Mirrors the program list into chklst1.
    void refreshListView();

    // The window name the language files use.
    static QString windowName() { return QStringLiteral("MainFrm"); }

    // Hooks for windows that later parts bring; unset hooks do nothing.
    std::function<void()> showRegisterWndModeless;
    // Tools > Register (modal).
    std::function<void()> showRegisterWnd;
    std::function<void()> showLanguageWnd;
    std::function<void()> showAboutWnd;
    std::function<TEditorFrame*(TProgram kind)> createEditorFrame;
    // COMPLETE MY PROGRAM: the brightness window in store-only mode (true for OK), storing the
    // program file in a folder, and sending the program to the targets.
    std::function<bool()> showBrightnessWndToComplete;
    // Tools: the brightness and contour windows (modal), the temperature correction (modeless).
    std::function<void()> showBrightnessWnd;
    std::function<void()> showContourWnd;
    // Tools: the working hours (modal).
    std::function<void()> showWorkingHourWnd;
    std::function<void()> showCorrectionTempWnd;
    // Tools: the upgrade window (modal).
    std::function<void()> showUpgradeWnd;
    std::function<void(const QString& folder)> saveData;
    std::function<void()> sendProgram;

    // --- program files (app/TMainFrmFiles.cpp) -----------------------------------------------
    // `path` is a folder of the app folder ("Data"), where the dialogs start.
    bool SaveData(const QString& path);
    bool OpenData(const QString& path);
    // The file the program was last opened from or saved to; empty once the list is cleared.
    QString programFileName() const { return programFile_; }
    // The file dialogs, given their start folder: the chosen file, empty when cancelled.
    // Tests replace them.
    std::function<QString(const QString& folder)> SaveDialog1;
    std::function<QString(const QString& folder)> OpenDialog1;
    std::function<void(const QString& languageValue)> setLanguageHook;
    // CREATE A NEW PROGRAM and OPEN AN EXISTING PROGRAM: the cross selection window shown
    // modally, true when it was confirmed (unset: nothing chosen); then, for a new program,
    // the random-animation window of btnfunc1.
    std::function<bool()> selectCrosses;
    std::function<void()> showAnimationWnd;
    // PREVIEW MY PROGRAM: the preview window, modeless, centred over this one.
    std::function<void()> showPreviewWnd;
    // Tools > Save the preview as a GIF: the export window for the list as it is now.
    std::function<void()> showGifExportWnd;
    // Opens a document or link; tests replace it.
    std::function<bool(const QUrl&)> openUrl;

    // --- the transmitter (app/TMainFrmLink.cpp) ---------------------------------------------
    HidController* HidCtl = nullptr;
    QAction* actMonitor1 = nullptr; // Ctrl+Shift+M: the communication monitor, for support
    std::function<void()> showMonitorWnd;
    DeviceLink* deviceLink() const { return link_; }
    // Starts the HID controller over a backend that outlives this window.
    void startHid(HidBackend& backend);
    HidDevice* CurrentHidDevice() const;
    void HidCtlArrival(HidDevice* HidDev);
    void HidCtlDeviceChange();
    void HidCtlRemoval(HidDevice* HidDev);
    bool WriteToLed(const std::vector<std::uint8_t>& pDataToWrite,
                    std::uint16_t dwSizeofDataToWrite, bool pvShowTip);
    // A send sequence runs: controls that would start another one or change the list refuse.
    bool SendRunning() const;
    // The program and the settings to every target (the sendProgram hook of COMPLETE MY
    // PROGRAM); a payload that cannot be built is shown once the sequence has ended.
    void SendProgram();

    // [Options] AllFunctions, read once at start-up: the hidden Tools items show, and
    // CREATE A NEW PROGRAM and OPEN AN EXISTING PROGRAM enable TIME, DATA, TEMP. and TEXT1.
    void setAllFunctions(bool on);
    bool allFunctions() const { return allFunctions_; }

public slots:
    void btn1Click();
    void btnfunc1Click();
    void btnfunc2Click();
    void btnfunc3Click();
    void btnfunc4Click();
    void btnfunc5Click();
    void actSetTime();
    void actFAQ();
    void actExit();
    void actContact();
    void btn2Click();
    void chklst1Click();
    void btnlist1Click();
    void btnlist2Click();
    void btnlist3Click();
    void btnlist4Click();
    void btnlist5Click();
    void btnlist6Click();
    // A click closed the preview: the cross shows again, and the first entry is selected and
    // clicked.
    void previewClosed();
    void crsld1ReceiveState(QObject* Sender, bool State);

signals:
    // Timer1 decided that the enrolment window is due.
    void registerWindowRequested();
    // The window has accepted to close: the program ends.
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Timer1Timer();
    void buildAreaA(QWidget* client);
    void buildAreaB(QWidget* client);
    void buildAreaC(QWidget* client);
    void buildMenus();
    void loadAnimationCatalogue();
    void enableProgramArea();
    void closeBoundFrame();
    // With AllFunctions on: TIME, DATA, TEMP. and TEXT1 join ANIMATION.
    void enableFunctionButtons();
    // A function button's new entry: its editor frame, the entry's first values, the button
    // marked as the current one.
    void startNewEntry(TProgram kind);

    void setupDeviceLink();
    void setupProgramFiles();
    DeviceLink* link_ = nullptr;
    SendInputGuard* sendGuard_ = nullptr;

    ProgramList list_;
    QString programFile_;
    bool allFunctions_ = false;
    bool shownOnce_ = false;
    bool syncingList_ = false;
};
