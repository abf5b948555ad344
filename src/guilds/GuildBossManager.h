#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The guild boss manager: the held guild boss records and a per-boss query cool-down. The least form the
// account root builds.
class GuildBossManager {
public:
    explicit GuildBossManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildBossManager(const GuildBossManager&) = delete;
    GuildBossManager& operator=(const GuildBossManager&) = delete;

    // "GuildBossHandler.QueryGuildBossDatas" with an empty body; a reply replaces the held records; calls back
    // with the held records.
    void QueryGuildBossDatas(std::function<void(std::shared_ptr<nlohmann::ordered_json>)> callback = {});

    // "PVEHandler.QueryGuildPVEPlayerPoint" with an empty body: the reply, read as the player's point record,
    // becomes ActivityManager.PlayerPVETotalPoint (none after an error or an unreadable reply); then calls back.
    void QueryGuildPVEPlayerPoint(std::function<void()> callback = {});

    AccountManager& Account;
    std::shared_ptr<nlohmann::ordered_json> GuildBossDatas;
    std::map<std::string, eng::DateTime> QueryCoolDownMap;
};

} // namespace Game
