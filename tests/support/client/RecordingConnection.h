#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "net/socket/IConnection.h"
#include "net/socket/IConnectionContext.h"

namespace gc_test {

// A room connection that only writes down what its owner does with it: every message sent, the polls and the
// close. It stays connected until closed.
class RecordingConnection final : public Net::IConnection {
public:
    using Json = nlohmann::ordered_json;

    Net::IConnectionContext* Context() const override { return context; }
    void SetContext(Net::IConnectionContext* inContext) override { context = inContext; }
    bool IsConnected() const override { return !closed; }
    void Send(const Json& data) override { sent.push_back(data); }
    void Poll() override { ++polls; }
    void Close() override { closed = true; }

    // The messages sent that carry the key, oldest first.
    std::vector<Json> Sent(const std::string& key) const {
        std::vector<Json> out;
        for (const Json& message : sent)
            if (message.contains(key)) out.push_back(message);
        return out;
    }

    Net::IConnectionContext* context = nullptr;
    std::vector<Json> sent;
    int polls = 0;
    bool closed = false;
};

} // namespace gc_test
