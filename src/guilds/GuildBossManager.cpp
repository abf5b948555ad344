#include "guilds/GuildBossManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"

namespace Game {

void GuildBossManager::QueryGuildBossDatas(std::function<void(std::shared_ptr<nlohmann::ordered_json>)> callback) {
    Account.Request("GuildBossHandler.QueryGuildBossDatas", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) GuildBossDatas = data;
                        if (callback) callback(GuildBossDatas);
                    });
}

} // namespace Game
