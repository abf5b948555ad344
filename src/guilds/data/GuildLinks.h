#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

class AccountManager;
class ActivityStaticData;
class GuildActivityQuest_MemberInfo;

// What the other folders ask of the guild managers and the guild shop page: joining a player's guild, the
// guild-boss point query, the member's guild quest (for quest progress) and the activity shop page that the
// store's template holds. Each call on a model without the manager does nothing (and answers none). A client
// service (ClientServices); InstallGuilds installs the guild managers' answer. Main thread only.
class GuildLinks {
public:
    static constexpr std::string_view ServiceName = "GuildLinks";
    class Default;

    virtual ~GuildLinks() = default;

    // Asks to join the guild of the named player; done gets whether it was asked and the error text of a refusal.
    using JoinDone = std::function<void(bool, const std::string*)>;
    virtual void JoinPlayerGuild(AccountManager& account, const std::string& playerName, JoinDone done) = 0;
    // Asks the player's guild-boss points (the reply is kept by the guild-boss manager).
    virtual void QueryBossPoints(AccountManager& account) = 0;

    // The member's guild quests as held, and whether the model has the guild quest manager at all.
    struct MemberQuests {
        bool managed = false;
        std::shared_ptr<GuildActivityQuest_MemberInfo> held;
    };
    virtual MemberQuests HeldMemberQuests(AccountManager& account) = 0;
    // Asks the member's guild quests; done gets the reply (none on failure). Not called without the manager.
    using MemberDone = std::function<void(std::shared_ptr<GuildActivityQuest_MemberInfo>)>;
    virtual void QueryMemberQuests(AccountManager& account, MemberDone done) = 0;

    // The guild shop page on that object takes the activity; false when the object holds no such page.
    virtual bool SetActivityShop(eng::GameObject& page, const std::shared_ptr<ActivityStaticData>& activity) = 0;
    // Shows the guild shop page on that object again (rebuilding it).
    virtual void ShowActivityShop(eng::GameObject& page) = 0;
};

// No guilds: nothing is asked, no quests are held, no shop page is found.
class GuildLinks::Default final : public GuildLinks {
public:
    void JoinPlayerGuild(AccountManager&, const std::string&, JoinDone) override {}
    void QueryBossPoints(AccountManager&) override {}
    MemberQuests HeldMemberQuests(AccountManager&) override { return {}; }
    void QueryMemberQuests(AccountManager&, MemberDone) override {}
    bool SetActivityShop(eng::GameObject&, const std::shared_ptr<ActivityStaticData>&) override { return false; }
    void ShowActivityShop(eng::GameObject&) override {}
};

} // namespace Game
