#include "link/DeviceLink.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceAnswers.h"
#include "link/HidController.h"
#include "link/SendProgressView.h"
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {
constexpr int ReportDataSize = 64;
constexpr int OutputReportLength = ReportDataSize + 1; // report id 0 first
} // namespace

DeviceLink::DeviceLink(HidController* controller, QObject* parent)
    : QObject(parent), controller_(nullptr)
{
    setController(controller);
}

DeviceLink::~DeviceLink() = default;

void DeviceLink::setController(HidController* controller)
{
    if (controller_)
        disconnect(controller_, &HidController::scanned, this, nullptr);
    controller_ = controller;
    // A scan that changed nothing still matters while no transmitter is open: access may
    // have been granted since the last try.
    if (controller_)
        connect(controller_, &HidController::scanned, this, &DeviceLink::openTransmitter);
}

bool DeviceLink::hardwareless() const
{
    return CrossConfig().MasterCrossValue == HardwarelessMasterSerial;
}

void DeviceLink::HidCtlArrival(HidDevice* HidDev)
{
    if (!HidDev || !IsTransmitter(HidDev->VendorID(), HidDev->ProductID(), HidDev->ProductName()))
        return;
    if (current_ && current_ != HidDev) {
        // Taken over once the one in use goes.
        if (sequenceRunning())
            return;
        if (controller_)
            controller_->CheckIn(current_); // one transmitter in use at a time
    }
    current_ = HidDev;
}

void DeviceLink::HidCtlDeviceChange()
{
    openTransmitter();
}

void DeviceLink::openTransmitter()
{
    if (!controller_ || (current_ && current_->IsCheckedOut()))
        return;
    // The one chosen first, then every other transmitter plugged in.
    std::vector<HidDevice*> candidates;
    if (current_)
        candidates.push_back(current_);
    for (HidDevice* dev : controller_->devices())
        if (dev != current_ && IsTransmitter(dev->VendorID(), dev->ProductID(), dev->ProductName()))
            candidates.push_back(dev);
    current_ = nullptr;
    for (HidDevice* dev : candidates) {
        // Opened by its path, not by its ids: unrelated devices carry the same ids.
        if (controller_->CheckOut(dev)) {
            connect(dev, &HidDevice::OnData, this, &DeviceLink::ReceiveData, Qt::UniqueConnection);
            cannotOpen_.removeAll(dev->path());
            current_ = dev;
            return;
        }
        // Without this the program would wait on a device it cannot write to; with no device
        // a send says so at once. Said once: it is tried again at every scan.
        if (cannotOpen_.contains(dev->path()))
            continue;
        cannotOpen_.append(dev->path());
        const QString why = controller_->backend().lastError();
        log_.append(QStringLiteral("Transmitter %1 found but it cannot be opened (%2)")
                        .arg(QString::fromLocal8Bit(dev->path()),
                             why.isEmpty() ? QStringLiteral("access rights?") : why));
    }
}

void DeviceLink::HidCtlRemoval(HidDevice* HidDev)
{
    if (!HidDev || !IsTransmitter(HidDev->VendorID(), HidDev->ProductID(), HidDev->ProductName()))
        return;
    cannotOpen_.removeAll(HidDev->path());
    // Only the device in use matters: pulling out another one with the same identity must not
    // lose the one still plugged in.
    if (HidDev != current_)
        return;
    if (!HidDev->IsPluggedIn() && controller_)
        controller_->CheckIn(HidDev);
    current_ = nullptr;
    // The change notification that follows takes another one that is plugged in.
}

void DeviceLink::ReceiveData(HidDevice* HidDev, std::uint8_t ReportID, const QByteArray& Buffer)
{
    Q_UNUSED(ReportID);
    if (!HidDev)
        return;
    const std::size_t len = std::min<std::size_t>(Buffer.size(), 0xFFFF);
    ReceiveDataLogic(HidDev->VendorID(), HidDev->ProductID(), HidDev->ProductName(),
                     reinterpret_cast<const std::uint8_t*>(Buffer.constData()), len, log_);
    if (waitLoop_)
        scheduleAckCheck();
}

bool DeviceLink::WriteToLed(const std::vector<std::uint8_t>& pDataToWrite,
                            std::uint16_t dwSizeofDataToWrite, bool pvShowTip)
{
    // A click handled during the wait must not start a second sequence whose frames would
    // interleave with this one.
    if (writeDepth_ > 0)
        return false;
    ++writeDepth_;
    struct DepthGuard
    {
        DeviceLink* self;
        ~DepthGuard()
        {
            --self->writeDepth_;
            self->scheduleQuitCheck();
        }
    } guard{this};

    if (pvShowTip && view_ && !view_->isShowing())
        view_->showSending();

    const std::size_t logLen = std::min<std::size_t>(dwSizeofDataToWrite, pDataToWrite.size());
    const QString line = HexSendText(pDataToWrite.data(), logLen);
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        log_.append(line);
        if (!hardwareless())
            WriteData(pDataToWrite, dwSizeofDataToWrite);
        if (WaitForAck()) {
            if (view_)
                view_->setProgress(100);
            return true;
        }
        if (view_)
            view_->setProgress(20 * attempt);
    }
    // Given up: what is still unwritten of the last attempt must not reach the cross later.
    if (HidDevice* dev = current_)
        dev->DiscardWrites();
    if (view_)
        view_->showAnswerError();
    return false;
}

void DeviceLink::WriteData(const std::vector<std::uint8_t>& pDataToWrite,
                           std::uint16_t dwSizeofDataToWrite)
{
    HidDevice* dev = current_;
    if (!dev)
        return;
    // Only the 64-byte report of the transmitter is known; anything else would cut frames
    // wrongly.
    if (dev->outputReportLength() != OutputReportLength)
        return;
    const std::size_t len = std::min<std::size_t>(dwSizeofDataToWrite, pDataToWrite.size());
    QList<QByteArray> reports;
    for (std::size_t offset = 0; offset < len; offset += ReportDataSize) {
        const std::size_t n = std::min<std::size_t>(ReportDataSize, len - offset);
        QByteArray report(OutputReportLength, '\0');
        std::memcpy(report.data() + 1, pDataToWrite.data() + offset, n);
        reports << report;
    }
    // Back to back, without waiting; errors show as a missing acknowledgement.
    dev->WriteReports(reports);
}

bool DeviceLink::WaitForAck()
{
    if (hardwareless())
        return true;
    QEventLoop loop;
    QEventLoop* outer = waitLoop_;
    waitLoop_ = &loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    bound.start(ackTimeoutMs_);
    // First look once what is queued now has been handled; later looks follow each answer.
    scheduleAckCheck();
    const int rc = loop.exec();
    waitLoop_ = outer;
    return rc == 1;
}

void DeviceLink::scheduleAckCheck()
{
    if (ackCheckPending_)
        return;
    ackCheckPending_ = true;
    // Queued behind the reports already delivered, so a negative answer in the same burst
    // is seen before the flag is read.
    QMetaObject::invokeMethod(
        this,
        [this] {
            ackCheckPending_ = false;
            checkAck();
        },
        Qt::QueuedConnection);
}

void DeviceLink::checkAck()
{
    if (!waitLoop_)
        return;
    bool ack;
    {
        std::lock_guard<std::mutex> lock(AckMutex);
        ack = AckReceived;
    }
    if (ack)
        waitLoop_->exit(1);
}

bool DeviceLink::beginSequence()
{
    if (sequenceRunning())
        return false;
    sequence_ = true;
    SendBusy = true;
    return true;
}

void DeviceLink::endSequence(SequenceEnd how)
{
    sequence_ = false;
    SendBusy = false;
    if (how == SequenceEnd::SendDone && view_)
        view_->WM_SENDDONE();
    scheduleQuitCheck();
}

bool DeviceLink::sequenceRunning() const
{
    return sequence_ || writeDepth_ > 0;
}

bool DeviceLink::requestQuit()
{
    if (!sequenceRunning())
        return true;
    quitPending_ = true;
    return false;
}

void DeviceLink::scheduleQuitCheck()
{
    if (!quitPending_)
        return;
    // Looked at once the caller has returned: the sequence may still be on the stack now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (quitPending_ && !sequenceRunning()) {
                quitPending_ = false;
                emit quitAllowed();
            }
        },
        Qt::QueuedConnection);
}
