#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class GuildActivityQuestSkillData;

// The guild activity skill requests ("GuildActivitySkillHandler.*"). Each reply replaces the account record's
// skill levels; a failed request changes nothing and calls back with null. Main thread only.
class GuildActivitySkillManager {
public:
    static constexpr const char* QueryDataRoute = "GuildActivitySkillHandler.QueryData";
    static constexpr const char* AddSkillRoute = "GuildActivitySkillHandler.AddSkill";
    // The body key of the skill id.
    static constexpr const char* SkillIDKey = "Skill";
    // The server's refusals: unknown skill, already at its highest level, not enough points.
    static constexpr const char* Error_SkillID = "Error_SkillID";
    static constexpr const char* Error_MaxLv = "Error_MaxLv";
    static constexpr const char* Error_PointNotEnough = "Error_PointNotEnough";

    using Callback = std::function<void(std::shared_ptr<GuildActivityQuestSkillData>)>;

    explicit GuildActivitySkillManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildActivitySkillManager(const GuildActivitySkillManager&) = delete;
    GuildActivitySkillManager& operator=(const GuildActivitySkillManager&) = delete;

    // Unforced with a held record: calls back with it at once and sends nothing.
    void QueryData(bool isForceUpdate, Callback callback);
    // Buys the skill's next level. The reply carries no item change, so the new level's Cost is taken off the
    // owned points item here, as the server took it.
    void AddSkill(const std::string& skillId, Callback callback);

    // The contribution points owned: the count of the first entry of item "20"; 0 when none is owned.
    int Points() const;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
