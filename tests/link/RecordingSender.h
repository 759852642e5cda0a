#pragma once
// A CommandSender that records what it is asked to send, for reading the order of a sequence
// without a transport.
#include "HexBytes.h"
#include "link/CommandSequences.h"
#include <functional>
#include <string>
#include <vector>

struct Sent
{
    TProgramSendCmd cmd;
    ByteArray payload;
    std::string serial;
    bool showProgress;
};

class RecordingSender final : public CommandSender
{
public:
    std::vector<Sent> sent;
    // Whether the cross acknowledges; everything is acknowledged by default.
    std::function<bool(const Sent&)> acknowledges = [](const Sent&) { return true; };

    bool send(TProgramSendCmd cmd, const ByteArray& payload, const std::string& serial,
              bool showProgress) override
    {
        sent.push_back({cmd, payload, serial, showProgress});
        return acknowledges(sent.back());
    }
    std::vector<TProgramSendCmd> commands() const
    {
        std::vector<TProgramSendCmd> out;
        for (const Sent& s : sent)
            out.push_back(s.cmd);
        return out;
    }
    std::vector<std::string> serials() const
    {
        std::vector<std::string> out;
        for (const Sent& s : sent)
            out.push_back(s.serial);
        return out;
    }
    // "QV0:D4" per frame: the serial's model and the wire byte.
    std::vector<std::string> trace() const
    {
        std::vector<std::string> out;
        for (const Sent& s : sent)
            out.push_back(s.serial.substr(0, 3) + ":" + hexText({GetCmd2Byte(s.cmd)}));
        return out;
    }
};
