#include "net/socket/CacheConnectionHelper.h"

#include "net/socket/IConnection.h"

#include <nlohmann/json.hpp>

namespace Net {

void CacheConnectionHelper::Send(const std::string& inType, const nlohmann::ordered_json& inData) {
    CacheData& entry = CacheDataMap[inType];
    if (NowTime >= entry.SendTime) {
        if (Connection) Connection->Send(inData);
        entry.SendTime = NowTime + CacheTime;
        entry.Data.reset();
    } else {
        entry.Data = std::make_shared<nlohmann::ordered_json>(inData);
    }
}

void CacheConnectionHelper::Update(double inNowTime) {
    NowTime = inNowTime;
    for (auto& [type, entry] : CacheDataMap) {
        if (!entry.Data || NowTime < entry.SendTime) continue;
        const auto data = std::move(entry.Data);
        entry.Data.reset();
        entry.SendTime = NowTime + CacheTime;
        if (Connection) Connection->Send(*data);
    }
}

} // namespace Net
