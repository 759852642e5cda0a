// The main window's side of the transmitter: it owns the transport, forwards the HID
// controller's notifications to it, refuses input while a sequence runs, and lets the program
// close only once the running sequence has ended (its frames are still on the call stack).
#include "app/TMainFrm.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "link/HidController.h"
#include "link/SendInputGuard.h"
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

void TMainFrm::setupDeviceLink()
{
    link_ = new DeviceLink(nullptr, this);
    connect(link_, &DeviceLink::quitAllowed, this, &QWidget::close);

    sendGuard_ = new SendInputGuard(
        this, [this] { return SendRunning(); }, this);
    sendGuard_->exempt(menuBar()); // Exit stays reachable: it waits for the sequence

    // Menu items that open windows which send, disabled while a sequence runs.
    connect(Tools1, &QMenu::aboutToShow, this, [this] {
        const bool idle = !SendRunning();
        for (QAction* a : {actRegisteration1, actBrightness1, actContour1, actworkingHour1,
                           actSetTime1, actPort1, actUpgrade1})
            if (a)
                a->setEnabled(idle);
    });

    connect(actSetTime1, &QAction::triggered, this, &TMainFrm::actSetTime);

    actMonitor1 = new QAction(this);
    actMonitor1->setObjectName(QStringLiteral("actMonitor1"));
    actMonitor1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    actMonitor1->setShortcutContext(Qt::ApplicationShortcut);
    addAction(actMonitor1);
    connect(actMonitor1, &QAction::triggered, this, [this] {
        if (showMonitorWnd)
            showMonitorWnd();
    });
}

void TMainFrm::startHid(HidBackend& backend)
{
    if (HidCtl)
        return;
    HidCtl = new HidController(backend, this);
    link_->setController(HidCtl);
    connect(HidCtl, &HidController::OnArrival, this, &TMainFrm::HidCtlArrival);
    connect(HidCtl, &HidController::OnDeviceChange, this, &TMainFrm::HidCtlDeviceChange);
    connect(HidCtl, &HidController::OnRemoval, this, &TMainFrm::HidCtlRemoval);
    HidCtl->start();
}

HidDevice* TMainFrm::CurrentHidDevice() const
{
    return link_->CurrentHidDevice();
}
void TMainFrm::HidCtlArrival(HidDevice* HidDev)
{
    link_->HidCtlArrival(HidDev);
}
void TMainFrm::HidCtlDeviceChange()
{
    link_->HidCtlDeviceChange();
}
void TMainFrm::HidCtlRemoval(HidDevice* HidDev)
{
    link_->HidCtlRemoval(HidDev);
}

bool TMainFrm::WriteToLed(const std::vector<std::uint8_t>& pDataToWrite,
                          std::uint16_t dwSizeofDataToWrite, bool pvShowTip)
{
    return link_->WriteToLed(pDataToWrite, dwSizeofDataToWrite, pvShowTip);
}

bool TMainFrm::SendRunning() const
{
    return link_ && link_->sequenceRunning();
}

void TMainFrm::closeEvent(QCloseEvent* event)
{
    if (link_ && !link_->requestQuit()) {
        event->ignore(); // closed by quitAllowed once the sequence has ended
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closing();
}

namespace {
// Runs one sequence inside the link's guard; a payload that could not be built is shown once
// the sequence has ended, so the progress window is already released behind the message.
template <typename Run> void runSequence(DeviceLink& link, Run run)
{
    Sequences::Outcome outcome;
    {
        SendSequence sequence(link);
        if (!sequence.started())
            return;
        LinkSender sender(link);
        outcome = run(sender);
    }
    if (!outcome.error.isEmpty())
        prompter().message(outcome.error, {}, PromptIcon::Error);
}
} // namespace

void TMainFrm::SendProgram()
{
    std::vector<TCrossProgramData> entries = list_.entries();
    runSequence(*link_, [&](CommandSender& sender) {
        return Sequences::SendProgram(sender, TargetSerialList, std::move(entries));
    });
}

void TMainFrm::actSetTime()
{
    runSequence(*link_, [](CommandSender& sender) {
        return Sequences::SendClock(sender,
                                    CrossConfig().MasterCrossValue.toLatin1().toStdString());
    });
}
