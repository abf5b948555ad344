#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountManager;
class GuildCheckinRewardPanel;
class GuildData;
class GuildIconSelectPanel;
class GuildManager;
class GuildMembersResult;
class WWWError;

// The guild screen of the lobby ("UI/Guild/GuildPanel"). Its template holds every guild page: without a guild the
// join list and the creation page (NoGuildUIs), with one the guild's pages (GuildUIs: entry 0 shows beside every
// in-guild page, entry 1 is the default), some tabs only for the leader and the vice leader. While it is shown it
// asks for the member list every _QueryTime seconds of real time and switches layouts when a join was accepted
// meanwhile. A tab object named "<page>Button" opens the page of that name.
class GuildPanel final : public Panel<GuildPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildPanel";

    enum class EOpenFunction { Normal = 0, Boss = 1 };
    // A request to open on the guild boss page: read and reset by the panel's set-up.
    static inline EOpenFunction OpenFunction = EOpenFunction::Normal;

#define GC_GUILD_PANEL_FIELDS(F)                                                                                       \
    F(std::vector<eng::Ref<eng::GameObject>>, NoGuildUIs, GuildUIs, NoGuildButtons, GuildUIButtons,                    \
      GuildUILeaderButtons)                                                                                            \
    F(eng::Ref<Game::GuildIconSelectPanel>, GuildIconSelectPanel)                                                      \
    F(eng::Ref<Game::GuildCheckinRewardPanel>, GuildCheckinRewardPanel)                                                \
    F(eng::Ref<eng::GameObject>, GuildBossButton, GuildCheckinRemind, GuildJoinRecord)                                 \
    F(eng::Ref<eng::ui::Button>, ShopButton, CoActivityButton)
    ENG_DECLARE_FIELDS(GC_GUILD_PANEL_FIELDS)

    // Seconds of real time between member queries.
    float _QueryTime = 20.0f;
    // Real time after which the next member query is due; 0 at creation, so the first frame asks.
    double _LastUpdateTime = 0.0;

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowGuildPanel(std::function<void(GuildPanel*)> inCallback);
    // The panel (made, not shown, when it does not exist yet) without touching the history; null without a canvas
    // or template.
    static void GetGuildPanel(std::function<void(GuildPanel*)> inCallback);

    // What the guild pages read of the account record: the player's id, the guild (null without one) and whether
    // the account belongs to a guild (its summary names one).
    static std::string OwnId();
    static std::shared_ptr<Game::GuildData> GuildData();
    static bool HasGuild();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    // The member poll.
    void Update() override;

    // Lays the panel out for the account's membership: the no-guild tabs and their first page, or the guild's
    // tabs (the leaders' ones for the leader and the vice leader only) and the guild's default page.
    void ResetFunctionByGuild();
    // The account has just become (or turned out to be) a member: drops its open join requests, loads the
    // members, toasts the guild's name when the reply holds a guild, and lays the panel out (also after an error).
    void ProcessHaveGuild();
    // Hides every page, shows the in-guild common page when the account has a guild, then the given page.
    void OnUISelect(eng::GameObject* inPage);
    // The two red points: not checked in today, players asking to join.
    void RefreshRemind();
    void OnOpenStore();
    void OnCoActivity();
    void OnGuildSkill(eng::GameObject* inPage);
    void ProcessSkillButtonShowHide();

protected:
    void OnAwake() override;

private:
    void BindTabs(const std::vector<eng::Ref<eng::GameObject>>& inButtons);
    eng::GameObject* PageNamed(const std::string& inName) const;
    void OnPollReply(bool inHadGuild, std::shared_ptr<WWWError> error, std::shared_ptr<GuildMembersResult> result);

    // Set by the set-up, cleared by the showing that follows it.
    bool _SetUpShowing = false;
};
ENG_RECORD_DECLARE(GuildPanel)
ENG_REGISTER_COMPONENT(GuildPanel)

} // namespace Game
