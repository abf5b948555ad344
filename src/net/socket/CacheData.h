#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Net {

// The throttle state of one message type in CacheConnectionHelper.
struct CacheData {
    double SendTime = 0.0;                        // seconds; the earliest time the next message may go
    std::shared_ptr<nlohmann::ordered_json> Data; // the pending message, none when nothing waits
};

} // namespace Net
