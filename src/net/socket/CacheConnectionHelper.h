#pragma once

#include "net/socket/CacheData.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace Net {

class IConnection;

// Per-type send throttling: at most one message of a type every CacheTime seconds. A message that comes too soon
// waits, and a later one of the same type replaces it, so only the newest state goes out. Time comes from the
// owner through Update. Single-threaded.
class CacheConnectionHelper {
public:
    // The connection is not owned and must outlive the helper.
    explicit CacheConnectionHelper(IConnection* inConnection) : Connection(inConnection) {}

    void Send(const std::string& inType, const nlohmann::ordered_json& inData);
    // Stores the time (seconds) and sends every pending message whose time has come.
    void Update(double inNowTime);

    double CacheTime = 0.2;

private:
    IConnection* Connection;
    std::map<std::string, CacheData> CacheDataMap;
    double NowTime = 0.0;
};

} // namespace Net
