#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The ranking manager: ranking lists and the per-role ranking map, empty at creation. The least form the account
// root builds; its own subsystem fills it in.
class RankingManager {
public:
    explicit RankingManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RankingManager(const RankingManager&) = delete;
    RankingManager& operator=(const RankingManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::shared_ptr<nlohmann::ordered_json>> PlayerFightValueRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> TotalFightValueRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> AchievementRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> GuildFightValueRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> GuildActivityRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> GuildBossActivityRanking;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> MemberBossActivityRanking;
    std::map<std::string, std::vector<std::shared_ptr<nlohmann::ordered_json>>> RoleRankingMap;
};

} // namespace Game
