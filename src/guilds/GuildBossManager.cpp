#include "guilds/GuildBossManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "activities/ActivityManager.h"
#include "guilds/PlayerPVETotalPoint.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

void GuildBossManager::QueryGuildBossDatas(std::function<void(std::shared_ptr<nlohmann::ordered_json>)> callback) {
    Account.Request("GuildBossHandler.QueryGuildBossDatas", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) GuildBossDatas = data;
                        if (callback) callback(GuildBossDatas);
                    });
}

void GuildBossManager::QueryGuildPVEPlayerPoint(std::function<void()> callback) {
    Account.Request("PVEHandler.QueryGuildPVEPlayerPoint", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        std::shared_ptr<PlayerPVETotalPoint> point;
                        if (!error && data) point = JsonSerializer::Deserialize<PlayerPVETotalPoint>(*data);
                        if (Account.ActivityManager) Account.ActivityManager->PlayerPVETotalPoint = point;
                        if (callback) callback();
                    });
}

} // namespace Game
