// Any input report, of any length, from the transmitter: no crash, no read outside it, and
// the flag only ever set by an answer long enough to carry one.
#include "core/SendState.h"
#include "link/DeviceAnswers.h"
#include "link/MonitorLog.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MonitorLog log(16);
    AckReceived = false;
    const AnswerOutcome outcome = ReceiveDataLogic(TransmitterVendorID, TransmitterProductID,
                                                   TransmitterProductName, data, size, log);
    if (size < 19 && outcome != AnswerOutcome::LoggedOnly)
        std::abort();
    if (AckReceived && outcome != AnswerOutcome::Acknowledged &&
        outcome != AnswerOutcome::HardwareVersion)
        std::abort();
    if (log.last().size() != (size == 0 ? 0 : qsizetype(size * 3 - 1)))
        std::abort();
    return 0;
}
