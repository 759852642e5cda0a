#pragma once
// The transmitter as the rest of the program sees it: which device is in use, sending a frame
// with acknowledgement and retry, and the answers that come back. Owned by the main window,
// which forwards the controller's HidCtlArrival, HidCtlDeviceChange and HidCtlRemoval here.
#include "link/HidController.h"
#include "link/MonitorLog.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QEventLoop;
class SendProgressView;

// Window message number of the send-finished notice to the progress window.
constexpr int WM_SENDDONE_ID = 0x0A6F;

class DeviceLink : public QObject
{
    Q_OBJECT
public:
    // Bound of one acknowledgement wait.
    static constexpr int AckTimeoutMs = 5000;
    static constexpr int MaxAttempts = 5;
    // A master serial that makes the program run without hardware: frames are logged, never
    // written, and every wait succeeds.
    static inline const QString HardwarelessMasterSerial = QStringLiteral("24613-5790");

    explicit DeviceLink(HidController* controller = nullptr, QObject* parent = nullptr);
    ~DeviceLink() override;

    void setProgressView(SendProgressView* view) { view_ = view; }
    SendProgressView* progressView() const { return view_; }
    // Tests shorten the wait.
    void setAckTimeout(int ms) { ackTimeoutMs_ = ms; }
    int ackTimeout() const { return ackTimeoutMs_; }

    MonitorLog& log() { return log_; }
    // The controller whose devices the handlers below receive; none: no device ever.
    void setController(HidController* controller);
    HidController* controller() const { return controller_; }

    HidDevice* CurrentHidDevice() const { return current_.data(); }

    // Handlers of the controller's notifications. A matching arrival becomes the device in
    // use, except while a sequence runs: then the one in use stays (switching would close it
    // under a frame waiting for its answer). While none is open, every matching transmitter
    // is tried at each change and each scan of the controller until one opens.
    void HidCtlArrival(HidDevice* HidDev);
    void HidCtlDeviceChange();
    void HidCtlRemoval(HidDevice* HidDev);
    // Data handler of the device in use.
    void ReceiveData(HidDevice* HidDev, std::uint8_t ReportID, const QByteArray& Buffer);

    // Sends one stuffed frame and waits for its acknowledgement, up to MaxAttempts times.
    // dwSizeofDataToWrite is the frame length the caller passes (bytes logged and written).
    bool WriteToLed(const std::vector<std::uint8_t>& pDataToWrite,
                    std::uint16_t dwSizeofDataToWrite, bool pvShowTip);
    // Writes the frame as output reports to the device in use; nothing without one.
    void WriteData(const std::vector<std::uint8_t>& pDataToWrite,
                   std::uint16_t dwSizeofDataToWrite);
    bool WaitForAck();
    // A send sequence runs from before its first frame to its end, and only one at a time.
    // Senders use SendSequence below rather than these two.
    enum class SequenceEnd {
        // WM_SENDDONE: SendBusy cleared, the progress window's OK enabled and a failure's
        // AnswerError panel left in view; the window is never hidden.
        SendDone,
        // SendBusy cleared, nothing told to the progress window: a sequence whose selection was
        // cancelled (it sent nothing), and the broadcast serial query.
        WithoutSendDone,
    };
    // False, and nothing changes, while another sequence runs.
    bool beginSequence();
    void endSequence(SequenceEnd how);

    // True while a sequence is under way (or a frame outstanding): nothing that starts another
    // sequence or changes the program list may run then.
    bool sequenceRunning() const;
    bool insideWriteToLed() const { return writeDepth_ > 0; }

    // Asked before the main window closes. True: close now. False: the close has to wait for
    // the running sequence; quitAllowed() is emitted once it has ended.
    bool requestQuit();

signals:
    void quitAllowed();

private:
    bool hardwareless() const;
    void openTransmitter();
    void scheduleAckCheck();
    void checkAck();
    void scheduleQuitCheck();

    HidController* controller_;
    MonitorLog log_;
    SendProgressView* view_ = nullptr;
    QPointer<HidDevice> current_;
    QList<QByteArray> cannotOpen_; // logged once until they open or go
    int ackTimeoutMs_ = AckTimeoutMs;
    QEventLoop* waitLoop_ = nullptr;
    bool ackCheckPending_ = false;
    int writeDepth_ = 0;
    bool quitPending_ = false;
    bool sequence_ = false;
};

// Scoped send sequence: begun on construction, ended on every way out of the sender (a
// refusal, a failed frame, an exception). When another sequence already runs it does not
// start, and the sender must send nothing.
class SendSequence
{
public:
    explicit SendSequence(DeviceLink& link) : link_(link), started_(link.beginSequence()) {}
    ~SendSequence()
    {
        if (started_)
            link_.endSequence(end_);
    }
    SendSequence(const SendSequence&) = delete;
    SendSequence& operator=(const SendSequence&) = delete;

    bool started() const { return started_; }
    // Ends without WM_SENDDONE: the selection was cancelled and nothing was sent, or the
    // broadcast query, which only clears SendBusy.
    void endWithoutSendDone() { end_ = DeviceLink::SequenceEnd::WithoutSendDone; }

private:
    DeviceLink& link_;
    bool started_;
    DeviceLink::SequenceEnd end_ = DeviceLink::SequenceEnd::SendDone;
};
