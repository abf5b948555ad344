#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/PanelKit.h"
#include "guilds/data/GuildPVEActivityRewardInfo.h"
#include "items/ItemIconControl.h"

namespace Game {

class GuildPVEActivityRankInfo;
class GuildPVEActivityRankInfoList;

// One row of the guild activity ranking panel, in one of three forms: a guild, a guild member, or a reward
// bracket with its three items.
class GuildRankPanelObject final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_GUILD_RANK_PANEL_OBJECT_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, RankText, Name, Score, RewardText)                                                      \
    F(eng::Ref<eng::ui::Image>, Pic, Frame, Flag, BG)                                                                  \
    F(eng::Ref<Game::ItemIconControl>, Reward1, Reward2, Reward3)
    ENG_DECLARE_FIELDS(GC_GUILD_RANK_PANEL_OBJECT_FIELDS)

    std::string_view TypeName() const override {
        return "GuildRankPanelObject";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

    // The ranking parts show exactly when not showing rewards, the reward parts exactly when showing them.
    void ShowReward(bool isShowReward);
    void SetGuildData(const GuildPVEActivityRankInfo& inInfo);
    void SetData(const GuildPVEActivityRankInfo& inInfo);
    void SetRewardInfo(const GuildPVEActivityRewardInfo& inInfo);

    // Draws a guild icon text "sign[-frame[-background]]" from "Icon/Guild/": the sign always; the frame and
    // background images are shown only with more than one part, and each part present is loaded. An empty text
    // changes nothing.
    static void ShowGuildIcon(const std::string& inIcon, eng::ui::Image* inSign, eng::ui::Image* inFrame,
                              eng::ui::Image* inBG);
};
ENG_RECORD_DECLARE(GuildRankPanelObject)
ENG_REGISTER_COMPONENT(GuildRankPanelObject)

// The guild activity ranking page of the limited-time guild activity: the guild ranking with the own guild's
// summary, the member ranking and the rank rewards of the current guild boss activity, in one list; each ranking
// is asked for at most once per 50 s of engine time, the held one shown in between. The go button opens the stage
// hub and, once the activity's first scene is passed, the activity's page.
class GuildPVEPanel final : public Panel<GuildPVEPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildPVEPanel";
    // Seconds of engine time a ranking is reused.
    static constexpr double UpdateCD = 50.0;

    enum class RankType { GuildActivePVE = 0, GuildMemberActivePVE = 1 };

#define GC_GUILD_PVE_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::RecyclingList>, RankList)                                                                      \
    F(eng::Ref<eng::GameObject>, GuildRankPanelObject, SelfGuildInfo, GoActivityButton)                                \
    F(eng::Ref<eng::ui::Text>, SelfGuildScore, SelfGuildRank, SelfGuildName)                                           \
    F(eng::Ref<eng::ui::Image>, SelfGuildPic, SelfGuildFrame, SelfGuildBG)                                             \
    F(eng::Ref<eng::ui::Button>, GuildActiveButton, GuildMemberActiveButton, GuildActiveRewardButton)
    ENG_DECLARE_FIELDS(GC_GUILD_PVE_PANEL_FIELDS)

    std::shared_ptr<GuildPVEActivityRankInfoList> NowRankDatas;
    GuildPVEActivityRewardInfoList RewardList;
    RankType _RankType = RankType::GuildActivePVE;
    int TypeIndex = 0;
    double GuildActiveUpdateTime = 0;
    double GuildMemberActiveUpdateTime = 0;

    void Start() override;

    void OnGuildActive();
    void OnGuildMemberActive();
    void OnGuildActiveReward();
    void OnGuildActivity();
    void ShowGuildData();
    void ShowPlayerData();
    void ShowReward();
    void DisplayGuildItem(eng::GameObject& cell, int index);
    void DisplayMemberItem(eng::GameObject& cell, int index);
    void DisplayReward(eng::GameObject& cell, int index);

protected:
    void OnAwake() override;

private:
    void OnGuildRanking(std::shared_ptr<GuildPVEActivityRankInfoList> inList);
    void OnMemberRanking(std::shared_ptr<GuildPVEActivityRankInfoList> inList);
    void Fill(void (GuildPVEPanel::*inFill)(eng::GameObject&, int), int inCount);
};
ENG_RECORD_DECLARE(GuildPVEPanel)
ENG_REGISTER_COMPONENT(GuildPVEPanel)

} // namespace Game
